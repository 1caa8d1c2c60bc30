// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where each question stands on the sketch and what the panel asks. The logic
// places the controls from here; the front-ends name the answer box from the
// same table.
#pragma once

#include "design/croquis.h"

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

struct PlaceQuestion {
    Point fleche; // the arrow's Left and Top in client-area pixels
    SorteQuestion sorte;
    const char* cible; // what the arrow points at, UTF-8
};

// Questions 1 to 11, at index question - 1. Questions 10 and 11 ask again
// about the squares of 7 and 8, found by difference.
inline constexpr std::array<PlaceQuestion, 11> places_questions{{
    {{468, 134}, SorteQuestion::sommet, "le sommet de l'angle droit"},
    {{432, 232}, SorteQuestion::sommet, "le sommet de gauche"},
    {{598, 184}, SorteQuestion::sommet, "le sommet de droite"},
    {{444, 200}, SorteQuestion::longueur, "le côté de gauche"},
    {{532, 160}, SorteQuestion::longueur, "le côté de droite"},
    {{516, 212}, SorteQuestion::longueur, "l'hypoténuse"},
    {{404, 172}, SorteQuestion::aire, "le carré construit sur le côté de gauche"},
    {{556, 108}, SorteQuestion::aire, "le carré construit sur le côté de droite"},
    {{540, 292}, SorteQuestion::aire, "le carré construit sur l'hypoténuse"},
    {{404, 172}, SorteQuestion::aire, "le carré construit sur le côté de gauche"},
    {{556, 108}, SorteQuestion::aire, "le carré construit sur le côté de droite"},
}};

// The arrow's width while a question is shown. The answer box stands right
// above the arrow, at its Left; the unit box on the answer box's line, this
// far to the right of its Left.
inline constexpr int largeur_fleche = 26;
inline constexpr int case_reponse_au_dessus = 28;
inline constexpr int unite_a_droite = 103;

// The unit box beside resultat on the final screen: {Left, Top}.
inline constexpr Point place_unite_finale{368, 392};
