// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says of the window: names for the edit boxes, the
// sketch and the arrow, descriptions for the answer labels.
#pragma once

#include "design/controles.h"

#include <functional>

class QAccessibleEvent;
class QString;
class QWidget;

// Where the window's accessibility events go: to assistive technology, or to
// a test that listens (Qt itself sends none while no assistive technology
// listens, as on the offscreen platform).
class Annonces {
  public:
    virtual ~Annonces() = default;
    virtual void signale(QAccessibleEvent* evenement) = 0;
};

// To assistive technology, through Qt.
class AnnoncesQt : public Annonces {
  public:
    void signale(QAccessibleEvent* evenement) override;
};

// Gives a control a new accessible name and announces it, once, through
// annonces; an unchanged name is not announced.
void renomme(QWidget* controle, const QString& nom, Annonces& annonces);

// The same for an accessible description.
void redecrit(QWidget* controle, const QString& description, Annonces& annonces);

// Gives every control its accessible name or description. Labels and buttons
// keep their visible text as their name.
void decrit_controles(const std::function<QWidget*(Controle)>& controle);

// The sketch and the arrow are pictures to assistive technology.
void installe_fabrique_accessible();
