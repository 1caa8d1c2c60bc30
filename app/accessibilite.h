// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says of the window: names for the edit boxes, the
// sketch and the arrow, descriptions for the answer labels.
#pragma once

#include "exercise/vue.h"

#include <QPoint>
#include <QString>
#include <functional>

class QAccessibleEvent;
class QWidget;

// Where the window's own accessibility events go: to assistive technology,
// or to a test that listens.
extern void (*signale_accessibilite)(QAccessibleEvent* evenement);

// Gives every control its accessible name or description. Labels and buttons
// keep their visible text as their name.
void decrit_controles(const std::function<QWidget*(Controle)>& controle);

// What the arrow points at when its top-left corner is there; empty between
// two questions' places.
QString cible_fleche(QPoint place);

// The sketch and the arrow are pictures to assistive technology.
void installe_fabrique_accessible();
