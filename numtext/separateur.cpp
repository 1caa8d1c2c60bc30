// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/numtext.h"

// No regional-settings announcement reaches a Linux program, so the comma the
// window sets at start-up is also the value before it.
char separateur_decimal = ',';
