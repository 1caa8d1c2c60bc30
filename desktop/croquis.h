// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fixed sketch and the red arrow, drawn as vectors so that they stay
// sharp at every screen scale.
#pragma once

#include "design/dessin.h"

#include <QPoint>
#include <QWidget>
#include <array>

// The corners of the figure in the picture's own pixels (origin at its
// top-left pixel); the picture sits at (344, 32) in the window.
namespace figure {
constexpr QPoint en_qpoint(Point p) {
    return {p.x, p.y};
}
inline constexpr std::array<QPoint, 12> coins = {en_qpoint(dessin::angle_droit),
                                                 en_qpoint(dessin::sommet_gauche),
                                                 en_qpoint(dessin::sommet_droit),
                                                 en_qpoint(dessin::carre_gauche_bas),
                                                 en_qpoint(dessin::carre_gauche_haut),
                                                 en_qpoint(dessin::carre_droit_bas),
                                                 en_qpoint(dessin::carre_droit_haut),
                                                 en_qpoint(dessin::carre_hypotenuse_droit),
                                                 en_qpoint(dessin::carre_hypotenuse_gauche),
                                                 en_qpoint(dessin::marque_gauche),
                                                 en_qpoint(dessin::marque_interieur),
                                                 en_qpoint(dessin::marque_droit)};
} // namespace figure

// Black lines on nothing: the window's colour shows through.
class Croquis : public QWidget {
    Q_OBJECT

  public:
    explicit Croquis(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;
};

// A heavy red arrow pointing down, its tip at the middle of its lower edge.
class Fleche : public QWidget {
    Q_OBJECT

  public:
    explicit Fleche(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;
};
