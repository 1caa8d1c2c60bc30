// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/windows1252.h"
#include "exercise/logique.h"
#include "exercise/table_questions.h"
#include "numtext/numtext.h"

#include <utility>

using namespace numtext;

namespace {

// Judges a typed answer, then either advances the question sequence or explains the refusal, and
// serves the two help buttons. The check leaves its reasons in flags of the logic, from which
// message_erreur picks the hint; a hypotenuse that is too short may send the pupil back to the
// first length. The expected values shown as help come from carres_, which the sequence fills as
// answers are accepted.
constexpr std::string_view trop_grand = u8"Ce nombre est trop grand pour être utilisé. Ecris une "
                                        "longueur plus petite."_cp1252;
constexpr std::string_view reponse_attendue = u8"La réponse attendue est "_cp1252;

} // namespace

void Programme::Logique::valide_reponse() {
    const std::uint8_t q = num_question_;
    const Question* posee = question_en_cours();
    // With no question being asked the report still needs a box, so it falls back on case_reponse.
    const Controle boite = posee != nullptr ? boite_reponse(*posee) : Controle::case_reponse;
    const Jugement jugement = verifie_reponse();
    // Reported before acting on the verdict: question_suivante may empty the box and change
    // num_question_, and the report must carry the text and step that were judged.
    vue_.rapporte({jugement.acceptee ? Verdict::acceptee : Verdict::refusee, boite, q, etape(),
                   vue_.lit(boite)});
    if (jugement.acceptee) {
        question_suivante(jugement.nombre);
    } else {
        message_erreur();
    }
}

// Each hint describes the answer just judged: the flags are cleared once read.
void Programme::Logique::message_erreur() {
    // Cleared before the early return below, so the flag never outlives this call.
    const bool longueur_trop_grande = std::exchange(longueur_trop_grande_, false);
    const Question* posee = question_en_cours();
    if (posee == nullptr) {
        return;
    }
    switch (posee->attente) {
    case Attente::angle_droit:
    case Attente::sommet:
    case Attente::dernier_sommet:
        vue_.boite_message(posee->indice);
        break;
    case Attente::longueur:
        // Only the hypotenuse's check finds it too short.
        if (longueur_trop_grande) {
            vue_.boite_message(trop_grand);
        } else if (hypotenuse_trop_courte_) {
            reprise_des_longueurs();
        } else {
            vue_.boite_message(posee->indice);
        }
        break;
    case Attente::aire:
    case Attente::racine:
        // Without reponse_fausse_ the refusal is put down to a text that is no number; with it,
        // the number was read but is wrong.
        if (!reponse_fausse_) {
            // The sought side may have a hint of its own; an empty one falls back to the general
            // hint.
            vue_.boite_message(pas_un_nombre);
        } else if (posee->cote == cote_cherchee_ && !posee->indice_si_cherche.empty()) {
            vue_.boite_message(posee->indice_si_cherche);
        } else {
            vue_.boite_message(posee->indice);
        }
        reponse_fausse_ = false;
        break;
    }
}

// The hypotenuse was not longer than the known leg: offer to give both
// lengths again, from the known leg's question.
void Programme::Logique::reprise_des_longueurs() {
    const bool oui =
        vue_.boite_dialogue(u8"L'hypoténuse ne peut pas être plus courte qu'un petit côté. "
                            "Clique sur \"Yes\" si tu veux recommencer toute la saisie "
                            "des longueurs."_cp1252,
                            GenreBoite::avertissement);
    if (!oui) {
        // The pupil stays at the same question. Left set, the flag would bring this dialogue back
        // at the next refusal of a length, whatever its cause.
        hypotenuse_trop_courte_ = false;
        return;
    }
    vue_.ecrit(Controle::cote1, "");
    vue_.ecrit(Controle::cote2, "");
    // The advance goes on from the question before the first length.
    num_question_ = premiere_question(SorteQuestion::longueur) - 1;
    // Must be set before question_suivante, which would otherwise copy the rejected length into
    // the label of the question it restarts from.
    reprise_ = true;
    hypotenuse_trop_courte_ = false;
    question_suivante();
}

void Programme::Logique::revele(Etendu valeur) {
    vue_.boite_message(std::string(reponse_attendue) + nombre_en_texte(valeur, separateur_decimal));
}

// Shows the expected value and nothing more: the pupil still types it.
void Programme::Logique::montre_reponse_attendue() {
    // Reported before the test for a question, so a request for help counts even when there is
    // nothing to reveal.
    vue_.rapporte({Verdict::aide, Controle::Button4, num_question_, etape(), {}});
    const Question* posee = question_en_cours();
    if (posee == nullptr) {
        return;
    }
    if (posee->attente == Attente::aire) {
        // The area was computed from the lengths accepted earlier, not from what is in the answer
        // box.
        revele(carres_[posee->cote]);
    } else if (posee->attente == Attente::racine) {
        // With hypotenuse 5 and side 1 of 4, the area for side 2 is 25 - 16 = 9 and the root shown
        // is 3. With legs 1 and 2 the area is 1 + 4 = 5, whose root has no exact decimal form.
        const Etendu aire = carres_[cote_cherchee_];
        // Only after a negative length: the square root does not exist.
        if (inferieur(aire, Etendu{})) {
            vue_.boite_message(u8"Aucune longueur ne convient : l'aire de ce carré est "
                               "négative. Vérifie les longueurs que tu as données."_cp1252);
            return;
        }
        const Etendu r = racine(aire);
        if (racine_approchee(r, aire)) {
            vue_.boite_message(
                std::string(u8"La réponse attendue est une valeur approchée de "_cp1252) +
                nombre_en_texte(r, separateur_decimal));
        } else {
            revele(r);
        }
    }
}

// Needs no current question: the theorem is the same throughout, and etape gives "q00" when none
// is being asked.
void Programme::Logique::rappelle_theoreme() {
    vue_.rapporte({Verdict::aide, Controle::Button5, num_question_, etape(), {}});
    vue_.boite_message(u8"Dans un triangle rectangle, le carré de l'hypoténuse est "
                       "égal à la somme des carrés des deux autres côtés."_cp1252);
}
