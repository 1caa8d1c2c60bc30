// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The modal boxes of the window, behind one small seam so that tests can
// record them and answer Yes or No without a nested event loop.
#pragma once

#include <QString>
#include <cstdint>

enum class TypeBoite : std::uint8_t {
    message,       // no sign, OK
    avertissement, // exclamation sign, Yes (default) and No (escape)
    information,   // information sign, OK
    erreur,        // stop sign, OK
};

class Boites {
  public:
    virtual ~Boites() = default;
    // Shows a modal box and returns true only when Yes was pressed.
    virtual bool affiche(TypeBoite type, const QString& titre, const QString& texte) = 0;
};

// The real boxes: QMessageBox centred on the screen, its text wrapped to at
// most half the screen's width, the focus given back to the control that held
// it.
class BoitesQt : public Boites {
  public:
    bool affiche(TypeBoite type, const QString& titre, const QString& texte) override;
};
