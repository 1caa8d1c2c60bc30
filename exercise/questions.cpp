// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/cp1252.h"
#include "exercise/lettres.h"
#include "exercise/places.h"
#include "exercise/resol.h"
#include "numtext/numtext.h"

#include <utility>

namespace {

const std::string question_sommet = "Comment s'appelle ce sommet ?";
constexpr std::string_view carre_unite = u8" ²"_cp1252;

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
    num_question = 0;
    vue_.fixe_largeur(Controle::fleche, 26);
    vue_.montre(Controle::fleche);
    vue_.montre(Controle::case_reponse);
    vue_.donne_focus(Controle::case_reponse);
    vue_.montre(Controle::question);
    vue_.ecrit(Controle::question, question_sommet);
    vue_.ecrit(Controle::unite, vue_.lit(Controle::info4));
}

// Entered with the number of the question just accepted (0 at the start).
// The steps run in this order on purpose: the texts, the width, the " ²" and
// the hidden labels follow the number before the sought side's questions are
// skipped, so they also take effect for a question that is skipped at once.
void Resol::question_suivante() {
    std::uint8_t& q = num_question;
    if (q >= 12) {
        reussite();
        return;
    }

    if (q >= 1 && q <= 3) {
        // On a restart the box holds the rejected hypotenuse, not a vertex.
        if (reprise) {
            reprise = false;
        } else {
            vue_.ecrit(etiquettes[q], vue_.lit(Controle::case_reponse));
        }
    } else if (q >= 4 && q <= 9) {
        vue_.ecrit(etiquettes[q],
                   vue_.lit(Controle::case_reponse) + " " + vue_.lit(Controle::unite));
    }
    if (q >= 1 && q <= 9) {
        vue_.montre(etiquettes[q]);
    }

    switch (q) {
    case 2:
        // Side 1 is the leg to the vertex just named at sommet1, on the left.
        if (!est_lettre(lettre(vue_.lit(Controle::sommet1), 1), cotes[1].nom, 2)) {
            std::swap(cotes[1].nom, cotes[2].nom);
            if (cote_cherchee == 1) {
                cote_cherchee = 2;
            } else if (cote_cherchee == 2) {
                cote_cherchee = 1;
            }
        }
        break;
    case 4:
    case 5:
    case 6: {
        // The check accepted this text as a number whose square fits.
        const std::size_t i = q == 4 ? 1 : q == 5 ? 2 : 0;
        cotes[i].longueur = texte_en_nombre(vue_.lit(Controle::case_reponse));
        carres[i] = produit(cotes[i].longueur, cotes[i].longueur);
        break;
    }
    case 9:
        if (cote_cherchee == 1) {
            carres[1] = difference(carres[0], carres[2]);
        } else if (cote_cherchee == 2) {
            carres[2] = difference(carres[0], carres[1]);
        }
        break;
    default:
        break;
    }

    ++q;
    if (q == 10) {
        if (cote_cherchee == 2) {
            q = 11;
        } else if (cote_cherchee == 0) {
            q = 12;
        }
    } else if (q == 11 && cote_cherchee == 1) {
        q = 12;
    }

    if (q == 4) {
        vue_.ecrit(Controle::question, u8"Combien mesure ce côté ?"_cp1252);
        vue_.fixe_largeur(Controle::case_reponse, 93);
        vue_.montre(Controle::unite);
    }

    // A side label goes once the pupil has used it for its square.
    if (q == 8 || q == 9) {
        vue_.cache(etiquettes[q - 4]);
    } else if (q >= 10 && q <= 12) {
        vue_.cache(etiquettes[q - 6]);
    }

    if (cote_cherchee == 0 && q == 6) {
        q = 7;
        carres[0] = somme(carres[1], carres[2]);
    }

    if (q == 7) {
        vue_.ecrit(Controle::question, u8"Quelle est l'aire de ce carré ?"_cp1252);
        vue_.ecrit(Controle::unite, vue_.lit(Controle::unite).append(carre_unite));
        vue_.montre(Controle::Button4);
    }

    if (cote_cherchee == 1) {
        if (q == 4) {
            q = 5;
        } else if (q == 7) {
            q = 8;
        }
    } else if (cote_cherchee == 2) {
        if (q == 5) {
            q = 6;
        } else if (q == 8) {
            q = 9;
        }
    }

    if (q >= 12) {
        etape_finale();
        return;
    }
    vue_.place_haut(Controle::fleche, haut_fleche[q - 1]);
    vue_.place_gauche(Controle::fleche, gauche_fleche[q - 1]);
    vue_.vide(Controle::case_reponse);
    vue_.place_haut(Controle::case_reponse, vue_.haut(Controle::fleche) - case_reponse_au_dessus);
    vue_.place_gauche(Controle::case_reponse, vue_.gauche(Controle::fleche));
    vue_.place_gauche(Controle::unite, vue_.gauche(Controle::case_reponse) + unite_a_droite);
    vue_.place_haut(Controle::unite, vue_.haut(Controle::case_reponse));
    vue_.question_posee(q);
}

void Resol::etape_finale() {
    vue_.cache(Controle::question);
    vue_.cache(Controle::case_reponse);
    vue_.cache(Controle::fleche);
    vue_.question_posee(0);

    // The area whose root is the answer, in red. With a leg sought it is the
    // difference computed after question 9, which the pupil typed at 10 or 11
    // but which no advance wrote; unite still ends in " ²" here.
    if (cote_cherchee == 0) {
        vue_.fixe_couleur(Controle::aire0, Couleur::clRed);
    } else if (cote_cherchee == 1 || cote_cherchee == 2) {
        const Controle aire = cote_cherchee == 1 ? Controle::aire1 : Controle::aire2;
        vue_.ecrit(aire, nombre_en_texte(carres[cote_cherchee]) + " " + vue_.lit(Controle::unite));
        vue_.fixe_couleur(aire, Couleur::clRed);
        vue_.montre(aire);
    }

    vue_.ecrit(Controle::unite, vue_.lit(Controle::info4));
    vue_.place_haut(Controle::unite, 392);
    vue_.place_gauche(Controle::unite, 368);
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
    if (valeur_approchee) {
        vue_.boite_dialogue(u8"La valeur approchée que tu as donnée n'est peut-être pas "
                            "celle attendue dans ton exercice. Lis bien la consigne pour "
                            "savoir quelle précision tu dois donner à ton approximation."_cp1252,
                            Dialogue::information);
        valeur_approchee = false;
    }
    vue_.montre(Controle::Button2);
    vue_.cache(Controle::Button4);
    vue_.cache(Controle::Memo1);
}
