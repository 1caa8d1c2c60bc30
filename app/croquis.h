// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fixed sketch and the red arrow, drawn as vectors so that they stay
// sharp at every screen scale.
#pragma once

#include <QPoint>
#include <QWidget>
#include <array>

// The corners of the figure in the picture's own pixels (origin at its
// top-left pixel); the picture sits at (344, 32) in the window.
namespace figure {
inline constexpr QPoint angle_droit{138, 132};
inline constexpr QPoint sommet_gauche{100, 229};
inline constexpr QPoint sommet_droit{266, 180};
inline constexpr QPoint carre_gauche_bas{3, 193};
inline constexpr QPoint carre_gauche_haut{40, 95};
inline constexpr QPoint carre_droit_bas{316, 52};
inline constexpr QPoint carre_droit_haut{187, 2};
inline constexpr QPoint carre_hypotenuse_droit{315, 347};
inline constexpr QPoint carre_hypotenuse_gauche{150, 396};
inline constexpr QPoint marque_gauche{133, 143};
inline constexpr QPoint marque_interieur{143, 146};
inline constexpr QPoint marque_droit{149, 136};

inline constexpr std::array<QPoint, 12> coins = {
    angle_droit,      sommet_gauche,          sommet_droit,
    carre_gauche_bas, carre_gauche_haut,      carre_droit_bas,
    carre_droit_haut, carre_hypotenuse_droit, carre_hypotenuse_gauche,
    marque_gauche,    marque_interieur,       marque_droit};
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
