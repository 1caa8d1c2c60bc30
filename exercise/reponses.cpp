// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/resol.h"
#include "numtext/numtext.h"

#include <utility>

namespace {

const std::string pas_un_nombre = "Il semble que tu n'as pas \xE9"
                                  "crit une valeur num\xE9rique. N'\xE9"
                                  "cris pas d'espace.";
const std::string aire_mal_calculee = "L'aire n'a pas \xE9t\xE9 bien calcul\xE9"
                                      "e. L'aire d'un carr\xE9 se calcule en faisant "
                                      "\"c\xF4t\xE9 fois c\xF4t\xE9\".";
const std::string trop_grand =
    "Ce nombre est trop grand pour \xEAtre utilis\xE9. Ecris une longueur plus petite.";
const std::string reponse_attendue = "La r\xE9ponse attendue est ";

} // namespace

void Resol::case_reponseKeyDown(int Key) {
    if (Key != touche_entree) {
        return;
    }
    if (verifie_reponse()) {
        question_suivante();
    } else {
        message_erreur();
    }
}

// Each hint describes the answer just judged: the flags are cleared once read.
void Resol::message_erreur() {
    const bool longueur_trop_grande = std::exchange(longueur_trop_grande_, false);
    switch (num_question) {
    case 1:
        vue_.boite_message("Ce sommet est celui de l'angle droit. Regarde la consigne : le "
                           "triangle est rectangle en ... ?");
        break;
    case 2:
        vue_.boite_message("Ecris le nom d'un sommet qui n'est pas celui de l'angle droit.");
        break;
    case 3:
        vue_.boite_message("Ecris le nom du dernier sommet du triangle.");
        break;
    case 4:
    case 5:
        vue_.boite_message(longueur_trop_grande ? trop_grand : pas_un_nombre);
        break;
    case 6:
        if (longueur_trop_grande) {
            vue_.boite_message(trop_grand);
        } else if (hypotenuse_trop_courte) {
            reprise_des_longueurs();
        } else {
            vue_.boite_message("Il semble que tu n'as pas \xE9"
                               "crit une longueur, avec ou sans unit\xE9. N'\xE9"
                               "cris pas d'espace.");
        }
        break;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
        if (!reponse_fausse) {
            vue_.boite_message(pas_un_nombre);
        } else if (num_question == 9 && cote_cherchee == 0) {
            vue_.boite_message("Additionne les deux aires que tu as trouv\xE9"
                               "es pour les deux petits carr\xE9s.");
        } else if (num_question <= 9) {
            vue_.boite_message(aire_mal_calculee);
        } else if (num_question <= 11) {
            vue_.boite_message("Calcule la diff\xE9rence des aires que tu as d\xE9j\xE0 trouv\xE9"
                               "es pour les deux autres carr\xE9s.");
        } else {
            vue_.boite_message("Utilise la touche \"racine carr\xE9"
                               "e\" de la calculatrice et donne \xE9ventuellement une valeur "
                               "approch\xE9"
                               "e au dixi\xE8me pr\xE8s.");
        }
        reponse_fausse = false;
        break;
    default:
        break;
    }
}

// The hypotenuse was not longer than the known leg: offer to give both
// lengths again, from the known leg's question.
void Resol::reprise_des_longueurs() {
    const bool oui = vue_.boite_dialogue(
        "L'hypot\xE9nuse ne peut pas \xEAtre plus courte qu'un petit c\xF4t\xE9. Clique sur "
        "\"Yes\" si tu veux recommencer toute la saisie des longueurs.",
        Dialogue::avertissement_oui_non);
    if (!oui) {
        hypotenuse_trop_courte = false;
        return;
    }
    vue_.ecrit(Controle::cote1, "");
    vue_.ecrit(Controle::cote2, "");
    num_question = 3;
    reprise = true;
    hypotenuse_trop_courte = false;
    question_suivante();
}

void Resol::revele(Etendu valeur) {
    vue_.boite_message(reponse_attendue + nombre_en_texte(valeur));
}

// Shows the expected value and nothing more: the pupil still types it.
void Resol::Button4Click() {
    switch (num_question) {
    case 7:
    case 10:
        revele(carres[1]);
        break;
    case 8:
    case 11:
        revele(carres[2]);
        break;
    case 9:
        revele(carres[0]);
        break;
    case 12: {
        const Etendu aire = carres[cote_cherchee];
        // Only after a negative length: the square root does not exist.
        if (inferieur(aire, Etendu{})) {
            vue_.boite_message("Aucune longueur ne convient : l'aire de ce carr\xE9 est "
                               "n\xE9gative. V\xE9rifie les longueurs que tu as donn\xE9"
                               "es.");
            break;
        }
        const Etendu r = racine(aire);
        if (racine_approchee(r, aire)) {
            vue_.boite_message("La r\xE9ponse attendue est une valeur approch\xE9"
                               "e de " +
                               nombre_en_texte(r));
        } else {
            revele(r);
        }
        break;
    }
    default:
        break;
    }
}

void Resol::Button5Click() {
    vue_.boite_message("Dans un triangle rectangle, le carr\xE9 de l'hypot\xE9nuse est \xE9gal "
                       "\xE0 la somme des carr\xE9s des deux autres c\xF4t\xE9s.");
}
