// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/questions.h"
#include "design/windows1252.h"
#include "exercise/lettres.h"
#include "exercise/resol.h"
#include "exercise/table_questions.h"
#include "numtext/numtext.h"

#include <utility>

using namespace numtext;

namespace {

constexpr std::string_view carre_unite = u8" ²"_cp1252;

SorteQuestion sorte(int q) {
    return places_questions.at(static_cast<std::size_t>(q - 1)).sorte;
}

} // namespace

void Resol::Button1Click() {
    prepare_recherche();
    vue_.boite_message(u8"Réponds à chaque question en regardant bien le croquis. "
                       "Ecris ta réponse dans la fenêtre et tape sur la touche "
                       "ENTREE pour valider."_cp1252);
    vue_.cache(Controle::Button1);
    vue_.montre(Controle::Button5);
    // The unit stays the same for the whole exercise; the reset enables it.
    vue_.active(Controle::info4, false);
    debut_questions();
    question_suivante();
}

void Resol::debut_questions() {
    num_question_ = 0;
    vue_.fixe_largeur(Controle::fleche, largeur_fleche);
    vue_.montre(Controle::fleche);
    vue_.montre(Controle::case_reponse);
    vue_.donne_focus(Controle::case_reponse);
    vue_.montre(Controle::question);
    vue_.ecrit(Controle::question, utf8_vers_cp1252(texte_question(SorteQuestion::sommet).texte));
    vue_.ecrit(Controle::unite, vue_.lit(Controle::info4));
}

// Entered with the number of the question just accepted (0 at the start).
// The steps run in this order on purpose: the questions asked for one sought
// side only are passed over first; the hidden label follows the number
// reached then, and the text, width and " ²" every number on the way, so they
// also take effect for a question about the sought side that is skipped at
// once.
void Resol::question_suivante() {
    std::uint8_t& q = num_question_;
    if (q >= 12) {
        reussite();
        return;
    }

    if (q >= 1) {
        const Question& faite = question(q);
        if (faite.etiquette) {
            if (sorte(q) != SorteQuestion::sommet) {
                vue_.ecrit(*faite.etiquette,
                           vue_.lit(Controle::case_reponse) + " " + vue_.lit(Controle::unite));
            } else if (reprise_) {
                // On a restart the box holds the rejected hypotenuse, not a vertex.
                reprise_ = false;
            } else {
                vue_.ecrit(*faite.etiquette, vue_.lit(Controle::case_reponse));
            }
            vue_.montre(*faite.etiquette);
        }
        applique(faite);
    }

    ++q;
    while (q < 12 && question(q).seulement_si && question(q).seulement_si != cote_cherchee_) {
        ++q;
    }
    if (const auto cachee = question(q).cachee) {
        vue_.cache(*cachee);
    }
    arrive_a(q);
    while (q < 12 && question(q).sautee_si == cote_cherchee_) {
        ++q;
        arrive_a(q);
    }

    if (q >= 12) {
        etape_finale();
        return;
    }
    const Point f = places_questions[q - 1u].fleche;
    vue_.place(Controle::fleche, f.x, f.y);
    vue_.vide(Controle::case_reponse);
    vue_.place(Controle::case_reponse, f.x, f.y - case_reponse_au_dessus);
    vue_.place(Controle::unite, f.x + unite_a_droite, f.y - case_reponse_au_dessus);
    vue_.question_posee(q);
}

const Question* Resol::question_en_cours() const {
    if (num_question_ < 1 || std::size_t{num_question_} > questions.size()) {
        return nullptr;
    }
    return &question(num_question_);
}

// What the accepted answer brings to the state.
void Resol::applique(const Question& faite) {
    switch (faite.suite) {
    case Suite::rien:
        break;
    case Suite::oriente_cotes:
        // Side 1 is the leg to the vertex just named at sommet1, on the left.
        if (!est_lettre(lettre(vue_.lit(Controle::sommet1), 1), cotes_[1].nom, 2)) {
            std::swap(cotes_[1].nom, cotes_[2].nom);
            if (cote_cherchee_ == 1) {
                cote_cherchee_ = 2;
            } else if (cote_cherchee_ == 2) {
                cote_cherchee_ = 1;
            }
        }
        break;
    case Suite::mesure: {
        // The check accepted this text as a number whose square fits.
        const std::size_t i = faite.cote;
        cotes_[i].longueur = texte_en_nombre(vue_.lit(Controle::case_reponse), separateur_decimal);
        carres_[i] = produit(cotes_[i].longueur, cotes_[i].longueur);
        // With the hypotenuse sought, its square is the sum as soon as both
        // legs are known; the check made sure that it fits.
        if (i == 2 && cote_cherchee_ == 0) {
            carres_[0] = somme(carres_[1], carres_[2]);
        }
        break;
    }
    case Suite::carre_cherche:
        if (cote_cherchee_ == 1) {
            carres_[1] = difference(carres_[0], carres_[2]);
        } else if (cote_cherchee_ == 2) {
            carres_[2] = difference(carres_[0], carres_[1]);
        }
        break;
    }
}

// The first question of a kind brings its text, the answer box's width and,
// for the lengths, the unit box, which from the areas on ends in " ²".
void Resol::arrive_a(std::uint8_t q) {
    if (q < 2 || q >= 12 || sorte(q) == sorte(q - 1)) {
        return;
    }
    const TexteQuestion& t = texte_question(sorte(q));
    vue_.ecrit(Controle::question, utf8_vers_cp1252(t.texte));
    vue_.fixe_largeur(Controle::case_reponse, t.largeur_reponse);
    if (sorte(q) == SorteQuestion::longueur) {
        vue_.montre(Controle::unite);
    } else {
        vue_.ecrit(Controle::unite, vue_.lit(Controle::unite).append(carre_unite));
        vue_.montre(Controle::Button4);
    }
}

void Resol::etape_finale() {
    vue_.cache(Controle::question);
    vue_.cache(Controle::case_reponse);
    vue_.cache(Controle::fleche);
    vue_.question_posee(0);

    // The area whose root is the answer, in red. With a leg sought it is the
    // difference computed after question 9, which the pupil typed at 10 or 11
    // but which no advance wrote; unite still ends in " ²" here.
    if (cote_cherchee_ == 0) {
        vue_.fixe_couleur(Controle::aire0, Couleur::clRed);
    } else if (cote_cherchee_ == 1 || cote_cherchee_ == 2) {
        const Controle aire = cote_cherchee_ == 1 ? Controle::aire1 : Controle::aire2;
        vue_.ecrit(aire, nombre_en_texte(carres_[cote_cherchee_], separateur_decimal) + " " +
                             vue_.lit(Controle::unite));
        vue_.fixe_couleur(aire, Couleur::clRed);
        vue_.montre(aire);
    }

    vue_.ecrit(Controle::unite, vue_.lit(Controle::info4));
    vue_.place(Controle::unite, place_unite_finale.x, place_unite_finale.y);
    vue_.montre(Controle::Memo1);
    vue_.montre(Controle::etape5);
    vue_.montre(Controle::resultat);
    vue_.donne_focus(Controle::resultat);
}

void Resol::reussite() {
    vue_.avancement(Avancement::cote_trouve);
    vue_.boite_message(u8"C'est bien. Tu peux passer à la rédaction ou chercher un "
                       "nouvel exercice. Dans ce cas, clique sur le bouton "
                       "\"Nouvelle recherche\"."_cp1252);
    if (valeur_approchee_) {
        vue_.boite_dialogue(u8"La valeur approchée que tu as donnée n'est peut-être pas "
                            "celle attendue dans ton exercice. Lis bien la consigne pour "
                            "savoir quelle précision tu dois donner à ton approximation."_cp1252,
                            GenreBoite::information);
        valeur_approchee_ = false;
    }
    vue_.montre(Controle::Button2);
    vue_.cache(Controle::Button4);
    vue_.cache(Controle::Memo1);
}
