// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The spots of the sketch that the questions are about, and what the panel
// asks there. The exercise's table of questions points each question at its
// spot; the logic places the controls from it, and the front-ends name the
// answer box after it.
#pragma once

#include "design/dessin.h"

#include <array>
#include <cstdint>

// What a question asks for; the panel's text and the answer box's width go
// with it.
enum class SorteQuestion : std::uint8_t { sommet, longueur, aire };

struct TexteQuestion {
    const char* texte; // UTF-8
    int largeur_reponse;
};
inline constexpr std::array<TexteQuestion, 3> textes_questions{{
    {"Comment s'appelle ce sommet ?", 29},
    {"Combien mesure ce côté ?", 93},
    {"Quelle est l'aire de ce carré ?", 93},
}};

constexpr const TexteQuestion& texte_question(SorteQuestion s) {
    return textes_questions[static_cast<std::size_t>(s)];
}

// The first question asks for a vertex: the panel's stored text, the answer
// box's first width and first name, and its first keyboard on a phone are
// that kind's.
inline constexpr SorteQuestion premiere_sorte = SorteQuestion::sommet;

// One spot of the sketch: a vertex, a side or the square on a side.
struct Repere {
    Point fleche; // the arrow's Left and Top in client-area pixels
    SorteQuestion sorte;
    const char* cible; // what the arrow points at, UTF-8
};

namespace reperes {
using enum SorteQuestion;
inline constexpr Repere sommet_angle_droit{{468, 134}, sommet, "le sommet de l'angle droit"};
inline constexpr Repere sommet_gauche{{432, 232}, sommet, "le sommet de gauche"};
inline constexpr Repere sommet_droit{{598, 184}, sommet, "le sommet de droite"};
inline constexpr Repere cote_gauche{{444, 200}, longueur, "le côté de gauche"};
inline constexpr Repere cote_droit{{532, 160}, longueur, "le côté de droite"};
inline constexpr Repere hypotenuse{{516, 212}, longueur, "l'hypoténuse"};
inline constexpr Repere carre_gauche{{404, 172}, aire, "le carré construit sur le côté de gauche"};
inline constexpr Repere carre_droit{{556, 108}, aire, "le carré construit sur le côté de droite"};
inline constexpr Repere carre_hypotenuse{{540, 292}, aire, "le carré construit sur l'hypoténuse"};

inline constexpr std::array<const Repere*, 9> tous{
    &sommet_angle_droit, &sommet_gauche, &sommet_droit, &cote_gauche,      &cote_droit,
    &hypotenuse,         &carre_gauche,  &carre_droit,  &carre_hypotenuse,
};
} // namespace reperes

// The arrow's width while a question is shown. The answer box stands right
// above the arrow, at its Left; the unit box on the answer box's line, this
// far to the right of its Left.
inline constexpr int largeur_fleche = 26;
inline constexpr int case_reponse_au_dessus = 28;
inline constexpr int unite_a_droite = 103;

// The unit box beside resultat on the final screen: {Left, Top}.
inline constexpr Point place_unite_finale{368, 392};
