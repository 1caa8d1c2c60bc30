// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each question of the sequence in one row: what its answer is checked
// against, where the accepted answer goes, what accepting it does, when it is
// skipped or asked only, and the hint for a wrong answer. Where the arrow
// points and what the panel asks are the form's (design/questions.h).
#pragma once

#include "design/controles.h"
#include "design/windows1252.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// What an answer is checked against. Button4 ("Je n'y arrive pas"), shown
// from the first area on, reveals the expected area or root.
enum class Attente : std::uint8_t {
    angle_droit,    // the right angle's letter as the set-up has it
    sommet,         // a vertex of the hypotenuse
    dernier_sommet, // the vertex of the hypotenuse other than sommet1
    longueur,       // a number whose square fits; the hypotenuse longer than the known leg
    aire,           // the text of the square on the side, as nombre_en_texte writes it
    racine,         // the root of the sought side's square, or within a tenth when approximate
};

// What accepting the answer does before the advance moves on.
enum class Suite : std::uint8_t {
    rien,
    oriente_cotes, // side 1 becomes the leg to the vertex just named, on the left
    mesure,        // the side's length and square are kept
    carre_cherche, // the sought leg's square becomes the difference of the other two
};

// The hints for a wrong answer.
constexpr std::string_view indice_angle_droit =
    "Ce sommet est celui de l'angle droit. Regarde la consigne : le triangle est rectangle en "
    "... ?";
constexpr std::string_view indice_sommet =
    "Ecris le nom d'un sommet qui n'est pas celui de l'angle droit.";
constexpr std::string_view indice_dernier_sommet = "Ecris le nom du dernier sommet du triangle.";
constexpr std::string_view pas_un_nombre =
    u8"Il semble que tu n'as pas écrit une valeur numérique. N'écris pas d'espace."_cp1252;
constexpr std::string_view pas_une_longueur =
    u8"Il semble que tu n'as pas écrit une longueur, avec ou sans unité. N'écris pas "
    "d'espace."_cp1252;
constexpr std::string_view aire_mal_calculee =
    u8"L'aire n'a pas été bien calculée. L'aire d'un carré se calcule en faisant \"côté fois "
    "côté\"."_cp1252;
constexpr std::string_view somme_des_aires =
    u8"Additionne les deux aires que tu as trouvées pour les deux petits carrés."_cp1252;
constexpr std::string_view difference_des_aires =
    u8"Calcule la différence des aires que tu as déjà trouvées pour les deux autres carrés."_cp1252;
constexpr std::string_view indice_racine =
    u8"Utilise la touche \"racine carrée\" de la calculatrice et donne éventuellement une "
    "valeur approchée au dixième près."_cp1252;

struct Question {
    Attente attente;
    // The side (0 hypotenuse, 1 side 1, 2 side 2) whose length or area is asked.
    std::uint8_t cote;
    // The label that shows the accepted answer.
    std::optional<Controle> etiquette;
    Suite suite;
    // A side label that goes on arriving here, once the pupil has used it
    // for its square.
    std::optional<Controle> cachee;
    // With that side sought the question is skipped, though what arriving
    // shows still takes effect.
    std::optional<std::uint8_t> sautee_si;
    // Asked only with that side sought; otherwise passed over before anything.
    std::optional<std::uint8_t> seulement_si;
    // The hint for a wrong answer; for a square, the one for a text that is
    // no number is pas_un_nombre.
    std::string_view indice;
    // The hint instead when the side is the sought one: with the hypotenuse
    // sought its square is a sum.
    std::string_view indice_si_cherche = {};
};

// Questions 1 to 12, at index question - 1. Questions 10 and 11 ask again for
// the squares of 7 and 8, found by difference; 12 asks for the sought side on
// the final screen.
inline constexpr std::array<Question, 12> questions = [] {
    using enum Attente;
    using enum Controle;
    using enum Suite;
    // clang-format off
    return std::array<Question, 12>{{
    //   attente         cote etiquette suite          cachee sautee_si seulement_si indice
        {angle_droit,    0,   sommet0,  rien,          {},    {},       {},          indice_angle_droit},
        {sommet,         0,   sommet1,  oriente_cotes, {},    {},       {},          indice_sommet},
        {dernier_sommet, 0,   sommet2,  rien,          {},    {},       {},          indice_dernier_sommet},
        {longueur,       1,   cote1,    mesure,        {},    1,        {},          pas_un_nombre},
        {longueur,       2,   cote2,    mesure,        {},    2,        {},          pas_un_nombre},
        {longueur,       0,   cote0,    mesure,        {},    0,        {},          pas_une_longueur},
        {aire,           1,   aire1,    rien,          {},    1,        {},          aire_mal_calculee},
        {aire,           2,   aire2,    rien,          cote1, 2,        {},          aire_mal_calculee},
        {aire,           0,   aire0,    carre_cherche, cote2, {},       {},          aire_mal_calculee, somme_des_aires},
        {aire,           1,   {},       rien,          cote1, {},       1,           difference_des_aires},
        {aire,           2,   {},       rien,          cote2, {},       2,           difference_des_aires},
        {racine,         0,   {},       rien,          cote0, {},       {},          indice_racine},
    }};
    // clang-format on
}();

constexpr const Question& question(int q) {
    return questions.at(static_cast<std::size_t>(q - 1));
}

// The label of questions 1 to 9.
constexpr Controle etiquette(int q) {
    return *question(q).etiquette;
}
