// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/questions.h"
#include "design/windows1252.h"
#include "exercise/lettres.h"
#include "exercise/logique.h"
#include "exercise/table_questions.h"
#include "numtext/numtext.h"

#include <utility>

using namespace numtext;

namespace {

constexpr std::string_view carre_unite = u8" ²"_cp1252;

// The kind of a question that points at a spot.
SorteQuestion sorte(int q) {
    return question(q).repere->sorte;
}

} // namespace

void Programme::Logique::commence_recherche() {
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

void Programme::Logique::debut_questions() {
    num_question_ = 0;
    vue_.fixe_largeur(Controle::fleche, largeur_fleche);
    vue_.montre(Controle::fleche);
    vue_.montre(Controle::case_reponse);
    vue_.donne_focus(Controle::case_reponse);
    vue_.montre(Controle::question);
    vue_.ecrit(Controle::question, utf8_vers_cp1252(texte_question(premiere_sorte).texte));
    vue_.ecrit(Controle::unite, vue_.lit(Controle::info4));
}

// Entered with the number of the question just accepted (0 at the start),
// and with the number its check read, for a length. The steps run in this
// order on purpose: the questions asked for one sought side only are passed
// over first; the hidden label follows the number reached then, and the text,
// width and " ²" every number on the way, so they also take effect for a
// question about the sought side that is skipped at once.
void Programme::Logique::question_suivante(Etendu nombre) {
    std::uint8_t& q = num_question_;
    if (q >= derniere_question) {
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
        applique(faite, nombre);
    }

    ++q;
    while (q < derniere_question && question(q).seulement_si &&
           question(q).seulement_si != cote_cherchee_) {
        ++q;
    }
    if (const auto cachee = question(q).cachee) {
        vue_.cache(*cachee);
    }
    arrive_a(q);
    while (q < derniere_question && question(q).sautee_si == cote_cherchee_) {
        ++q;
        arrive_a(q);
    }

    const Repere* repere = question(q).repere;
    if (repere == nullptr) {
        etape_finale();
        return;
    }
    const Point f = repere->fleche;
    vue_.place(Controle::fleche, f.x, f.y);
    vue_.vide(Controle::case_reponse);
    vue_.place(Controle::case_reponse, f.x, f.y - case_reponse_au_dessus);
    vue_.place(Controle::unite, f.x + unite_a_droite, f.y - case_reponse_au_dessus);
    vue_.question_posee(q, repere);
}

const Question* Programme::Logique::question_en_cours() const {
    if (num_question_ < 1 || num_question_ > derniere_question) {
        return nullptr;
    }
    return &question(num_question_);
}

// The step of the question being asked, as a report names it.
const char* Programme::Logique::etape() const {
    const Question* posee = question_en_cours();
    return posee != nullptr ? posee->etape : "q00";
}

// What the accepted answer brings to the state.
void Programme::Logique::applique(const Question& faite, Etendu nombre) {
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
    case Suite::mesure:
        // The check made sure that the squares can be computed.
        cotes_[faite.cote].longueur = nombre;
        carres_ = carres_avec(nombre, faite.cote);
        break;
    case Suite::carre_cherche:
        if (cote_cherchee_ == 1) {
            carres_[1] = difference(carres_[0], carres_[2]);
        } else if (cote_cherchee_ == 2) {
            carres_[2] = difference(carres_[0], carres_[1]);
        }
        break;
    }
}

// The squares once this side's length is known. With the hypotenuse sought,
// its square is the sum as soon as side 2 is known.
std::array<Etendu, 3> Programme::Logique::carres_avec(Etendu longueur, std::uint8_t cote) const {
    std::array<Etendu, 3> carres = carres_;
    carres.at(cote) = produit(longueur, longueur);
    if (cote == 2 && cote_cherchee_ == 0) {
        carres[0] = somme(carres[1], carres[2]);
    }
    return carres;
}

// The first question of a kind brings its text, the answer box's width and,
// for the lengths, the unit box, which from the areas on ends in " ²".
void Programme::Logique::arrive_a(std::uint8_t q) {
    if (q < 2 || question(q).repere == nullptr || sorte(q) == sorte(q - 1)) {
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

void Programme::Logique::etape_finale() {
    vue_.cache(Controle::question);
    vue_.cache(Controle::case_reponse);
    vue_.cache(Controle::fleche);
    vue_.question_posee(0, nullptr);

    // The area whose root is the answer, in red. With a leg sought it is the
    // difference computed after the hypotenuse's square, which the pupil typed
    // at the question by difference but which no advance wrote; unite still
    // ends in " ²" here.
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

void Programme::Logique::reussite() {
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
