// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts a refused or accepted answer brings, in UTF-8, from the tests'
// texts fixture (tests/support/textes.json), which the window's and the page's
// tests read too: constants written while configuring, since these programs
// also run where no file can be read.
#pragma once

#include "textes_attendus.inc"

// The hints a refused answer brings.
namespace indice = textes::indice;

// What success says, and the notice that follows it when the root was
// approximate.
using textes::bravo;
using textes::valeur_approchee;
