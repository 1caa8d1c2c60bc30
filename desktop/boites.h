// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The modal boxes of the window, behind one small seam so that tests can
// record them and answer Yes or No without a nested event loop.
#pragma once

#include "design/controles.h"

#include <QString>

class Boites {
  public:
    virtual ~Boites() = default;
    // Shows a modal box and returns true only when Yes was pressed: a message
    // has no sign and OK, a warning the exclamation sign, Yes (default) and No
    // (escape), an information its sign and OK, an error the stop sign and OK.
    virtual bool affiche(GenreBoite genre, const QString& titre, const QString& texte) = 0;
};

// The real boxes: QMessageBox centred on the screen, its text wrapped to at
// most half the screen's width, the focus given back to the control that held
// it.
class BoitesQt : public Boites {
  public:
    bool affiche(GenreBoite type, const QString& titre, const QString& texte) override;
};
