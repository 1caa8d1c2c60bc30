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

constexpr std::string_view pas_un_nombre =
    u8"Il semble que tu n'as pas écrit une valeur numérique. N'écris pas d'espace."_cp1252;
constexpr std::string_view aire_mal_calculee =
    u8"L'aire n'a pas été bien calculée. L'aire d'un carré se calcule en faisant \"côté fois "
    "côté\"."_cp1252;
constexpr std::string_view difference_des_aires =
    u8"Calcule la différence des aires que tu as déjà trouvées pour les deux autres carrés."_cp1252;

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
inline constexpr std::array<Question, 12> questions{{
    {Attente::angle_droit,
     0,
     Controle::sommet0,
     Suite::rien,
     {},
     {},
     {},
     "Ce sommet est celui de l'angle droit. Regarde la consigne : le triangle est rectangle en "
     "... ?"},
    {Attente::sommet,
     0,
     Controle::sommet1,
     Suite::oriente_cotes,
     {},
     {},
     {},
     "Ecris le nom d'un sommet qui n'est pas celui de l'angle droit."},
    {Attente::dernier_sommet,
     0,
     Controle::sommet2,
     Suite::rien,
     {},
     {},
     {},
     "Ecris le nom du dernier sommet du triangle."},
    {Attente::longueur, 1, Controle::cote1, Suite::mesure, {}, 1, {}, pas_un_nombre},
    {Attente::longueur, 2, Controle::cote2, Suite::mesure, {}, 2, {}, pas_un_nombre},
    {Attente::longueur,
     0,
     Controle::cote0,
     Suite::mesure,
     {},
     0,
     {},
     u8"Il semble que tu n'as pas écrit une longueur, avec ou sans unité. N'écris pas "
     "d'espace."_cp1252},
    {Attente::aire, 1, Controle::aire1, Suite::rien, {}, 1, {}, aire_mal_calculee},
    {Attente::aire, 2, Controle::aire2, Suite::rien, Controle::cote1, 2, {}, aire_mal_calculee},
    {Attente::aire,
     0,
     Controle::aire0,
     Suite::carre_cherche,
     Controle::cote2,
     {},
     {},
     aire_mal_calculee,
     u8"Additionne les deux aires que tu as trouvées pour les deux petits carrés."_cp1252},
    {Attente::aire, 1, {}, Suite::rien, Controle::cote1, {}, 1, difference_des_aires},
    {Attente::aire, 2, {}, Suite::rien, Controle::cote2, {}, 2, difference_des_aires},
    {Attente::racine,
     0,
     {},
     Suite::rien,
     Controle::cote0,
     {},
     {},
     u8"Utilise la touche \"racine carrée\" de la calculatrice et donne éventuellement une "
     "valeur approchée au dixième près."_cp1252},
}};

constexpr const Question& question(int q) {
    return questions.at(static_cast<std::size_t>(q - 1));
}

// The label of questions 1 to 9.
constexpr Controle etiquette(int q) {
    return *question(q).etiquette;
}
