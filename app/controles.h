// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every control of the window as it is stored: kind, place, size, start
// visibility, caption and tab order, in the order they are stacked; and the
// other facts about the window that the desktop and the web page share. No Qt
// here: both front-ends read this table.
#pragma once

#include "exercise/vue.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum class Genre : std::uint8_t { image, etiquette, fleche, edition, liste, bouton, panneau, memo };

struct DescriptionControle {
    Controle id;
    Genre genre;
    int gauche, haut, largeur, hauteur;
    bool visible;
    const char* texte;    // UTF-8 caption, "" when none
    int ordre_tabulation; // -1: takes no part in the tab order
    const char* bulle;    // UTF-8 tooltip, "" when none
};

extern const std::array<DescriptionControle, nombre_controles> controles;

// The text of the introduction box (Button3Click), in Windows-1252 like
// every text the boxes show.
extern const std::string_view texte_introduction;

// The three lines of Memo1.
extern const std::array<const char*, 3> lignes_memo;

// The eleven units of info4, in order.
extern const std::array<const char*, 11> unites;

// Fonts: every control uses the window's font but the two rows below.
inline constexpr const char* familles_police[] = {"Comic Sans MS", "Comic Neue"};
inline constexpr int hauteur_police = 13;        // pixels
inline constexpr int hauteur_police_grande = 16; // question and Memo1

// Colours as 0xRRGGBB.
inline constexpr unsigned rouge = 0xFF0000;              // clRed: the arrow and a red area
inline constexpr unsigned blanc_panneau = 0xFFFFFF;      // the question panel
inline constexpr unsigned gris_ombre_panneau = 0xA0A0A0; // its bevel's lower and right lines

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

// What a screen reader says: names for the controls whose caption does not
// say what they are, descriptions for the nine answer labels.
struct TexteAccessible {
    Controle id;
    const char* texte; // UTF-8
};
extern const std::array<TexteAccessible, 10> noms_accessibles;
extern const std::array<TexteAccessible, 9> descriptions_accessibles;

// What the arrow points at for questions 1 to 11, at index question - 1.
extern const std::array<const char*, 11> cibles_questions;
// The arrow's accessible name is this prefix and the question's target.
inline constexpr const char* prefixe_nom_fleche = "Flèche rouge sur ";

// The error box's text: a full stop is added when the message's last
// character sorts after the full stop.
std::string texte_erreur(std::string message);
