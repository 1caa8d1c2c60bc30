// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each question of the sequence in one row: what its answer is checked
// against, where the accepted answer goes, what accepting it does, when it is
// skipped or asked only, and the hint for a wrong answer; where the arrow
// points (a spot of the form, design/questions.h) and how a report names it.
#pragma once

#include "design/controles.h"
#include "design/questions.h"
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
    // The spot the arrow points at; none for the sought length, asked on the
    // final screen in resultat.
    const Repere* repere;
    // The step's name in a report, the same for every pupil and every
    // exercise: the question's number and what it asks, side 1 being the leg
    // on the left of the sketch. Letters, digits and "_" only, as a SCORM 1.2
    // identifier takes them.
    const char* etape;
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

// The questions in the order they are asked, question q at index q - 1: one
// row each, and nothing else in the program counts them. The last asks for
// the sought side on the final screen; 10 and 11 ask again for the squares of
// 7 and 8, found by difference.
inline constexpr auto questions = [] {
    using enum Attente;
    using enum Controle;
    using enum Suite;
    using namespace reperes;
    // clang-format off
    return std::array{
    //            repere               etape                                   attente         cote etiquette suite          cachee sautee_si seulement_si indice
        Question{&sommet_angle_droit, "q01_sommet_angle_droit",               angle_droit,    0,   sommet0,  rien,          {},    {},       {},          indice_angle_droit},
        Question{&sommet_gauche,      "q02_sommet_gauche",                    sommet,         0,   sommet1,  oriente_cotes, {},    {},       {},          indice_sommet},
        Question{&sommet_droit,       "q03_sommet_droit",                     dernier_sommet, 0,   sommet2,  rien,          {},    {},       {},          indice_dernier_sommet},
        Question{&cote_gauche,        "q04_longueur_cote_gauche",             longueur,       1,   cote1,    mesure,        {},    1,        {},          pas_un_nombre},
        Question{&cote_droit,         "q05_longueur_cote_droit",              longueur,       2,   cote2,    mesure,        {},    2,        {},          pas_un_nombre},
        Question{&hypotenuse,         "q06_longueur_hypotenuse",              longueur,       0,   cote0,    mesure,        {},    0,        {},          pas_une_longueur},
        Question{&carre_gauche,       "q07_aire_carre_gauche",                aire,           1,   aire1,    rien,          {},    1,        {},          aire_mal_calculee},
        Question{&carre_droit,        "q08_aire_carre_droit",                 aire,           2,   aire2,    rien,          cote1, 2,        {},          aire_mal_calculee},
        Question{&carre_hypotenuse,   "q09_aire_carre_hypotenuse",            aire,           0,   aire0,    carre_cherche, cote2, {},       {},          aire_mal_calculee, somme_des_aires},
        Question{&carre_gauche,       "q10_aire_carre_gauche_par_difference", aire,           1,   {},       rien,          cote1, {},       1,           difference_des_aires},
        Question{&carre_droit,        "q11_aire_carre_droit_par_difference",  aire,           2,   {},       rien,          cote2, {},       2,           difference_des_aires},
        Question{nullptr,             "q12_longueur_cherchee",                racine,         0,   {},       rien,          cote0, {},       {},          indice_racine},
    };
    // clang-format on
}();

// The number of the last question, the sought length on the final screen.
inline constexpr auto derniere_question = static_cast<std::uint8_t>(questions.size());

constexpr const Question& question(int q) {
    return questions.at(static_cast<std::size_t>(q - 1));
}

// Where the pupil types the answer: the box above the arrow, or resultat on
// the final screen.
constexpr Controle boite_reponse(const Question& q) {
    return q.repere != nullptr ? Controle::case_reponse : Controle::resultat;
}

// What a question's check reads: the kind of its spot, or the root on the
// final screen.
constexpr bool attente_de_sorte(Attente a, SorteQuestion s) {
    switch (a) {
    case Attente::angle_droit:
    case Attente::sommet:
    case Attente::dernier_sommet:
        return s == SorteQuestion::sommet;
    case Attente::longueur:
        return s == SorteQuestion::longueur;
    case Attente::aire:
        return s == SorteQuestion::aire;
    case Attente::racine:
        return false;
    }
    return false;
}

// The number of the first question of a kind, by what its check reads
// (which the rows agree with, below): comparing a spot's address is no
// constant expression under the sanitizers.
constexpr std::uint8_t premiere_question(SorteQuestion s) {
    for (std::uint8_t q = 1; q <= derniere_question; ++q) {
        if (attente_de_sorte(question(q).attente, s)) {
            return q;
        }
    }
    return 0;
}

// The rows agree with the form: every question before the last points at a
// spot whose kind its check reads (a row with no spot fails to compile
// here), the last is the root on the final screen, written on no label, and
// the first is of the kind the form starts with.
static_assert([] {
    for (std::uint8_t q = 1; q < derniere_question; ++q) {
        const Question& r = question(q);
        if (!attente_de_sorte(r.attente, r.repere->sorte)) {
            return false;
        }
    }
    const Question& derniere = question(derniere_question);
    return derniere.repere == nullptr && derniere.attente == Attente::racine && !derniere.etiquette;
}());
static_assert(question(1).repere->sorte == premiere_sorte);
