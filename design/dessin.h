// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sketch and the arrow's shape, in pixels. Both front-ends draw them from
// here.
#pragma once

#include <array>

struct Point {
    int x, y;
};

// The sketch, in the picture's own pixels (origin at its top-left pixel); the
// picture sits at Image1's place. Lines run through pixel centres, so a
// corner given as a pixel is that pixel.
namespace dessin {
inline constexpr Point angle_droit{138, 132};
inline constexpr Point sommet_gauche{100, 229};
inline constexpr Point sommet_droit{266, 180};
inline constexpr Point carre_gauche_bas{3, 193};
inline constexpr Point carre_gauche_haut{40, 95};
inline constexpr Point carre_droit_bas{316, 52};
inline constexpr Point carre_droit_haut{187, 2};
inline constexpr Point carre_hypotenuse_droit{315, 347};
inline constexpr Point carre_hypotenuse_gauche{150, 396};
inline constexpr Point marque_gauche{133, 143};
inline constexpr Point marque_interieur{143, 146};
inline constexpr Point marque_droit{149, 136};

// One black line through up to four corners.
struct Trait {
    std::array<Point, 4> points;
    int nombre_points;
    int epaisseur;
};

// The triangle, the three squares drawn outward on its sides and the
// right-angle mark; the two outer edges of the left square that meet at its
// top corner are the thicker ones.
inline constexpr std::array<Trait, 6> traits = {{
    {{angle_droit, sommet_gauche, sommet_droit, angle_droit}, 4, 2},
    {{sommet_gauche, carre_gauche_bas}, 2, 2},
    {{carre_gauche_bas, carre_gauche_haut, angle_droit}, 3, 3},
    {{sommet_droit, carre_droit_bas, carre_droit_haut, angle_droit}, 4, 2},
    {{sommet_gauche, carre_hypotenuse_gauche, carre_hypotenuse_droit, sommet_droit}, 4, 2},
    {{marque_gauche, marque_interieur, marque_droit}, 3, 2},
}};

// The heavy red arrow, 24 by 30, as offsets from the middle of the label's
// top edge: whatever width the logic gives the label, the arrow stays centred
// and its tip is the middle of the lower edge.
inline constexpr std::array<Point, 7> fleche = {
    {{-5, 1}, {5, 1}, {5, 15}, {11, 15}, {0, 30}, {-11, 15}, {-5, 15}}};
} // namespace dessin
