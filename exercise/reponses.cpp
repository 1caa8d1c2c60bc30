// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/windows1252.h"
#include "exercise/resol.h"
#include "numtext/numtext.h"

#include <utility>

using namespace numtext;

namespace {

constexpr std::string_view pas_un_nombre =
    u8"Il semble que tu n'as pas écrit une valeur numérique. "
    "N'écris pas d'espace."_cp1252;
constexpr std::string_view aire_mal_calculee =
    u8"L'aire n'a pas été bien calculée. L'aire d'un carré se "
    "calcule en faisant \"côté fois côté\"."_cp1252;
constexpr std::string_view trop_grand = u8"Ce nombre est trop grand pour être utilisé. Ecris une "
                                        "longueur plus petite."_cp1252;
constexpr std::string_view reponse_attendue = u8"La réponse attendue est "_cp1252;

} // namespace

void Resol::case_reponseKeyDown(int Key) {
    if (Key != touche_entree) {
        return;
    }
    const std::uint8_t q = num_question_;
    const bool acceptee = verifie_reponse();
    const Controle boite = q == 12 ? Controle::resultat : Controle::case_reponse;
    vue_.rapporte({acceptee ? Verdict::acceptee : Verdict::refusee, boite, q, vue_.lit(boite)});
    if (acceptee) {
        question_suivante();
    } else {
        message_erreur();
    }
}

// Each hint describes the answer just judged: the flags are cleared once read.
void Resol::message_erreur() {
    const bool longueur_trop_grande = std::exchange(longueur_trop_grande_, false);
    switch (num_question_) {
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
        } else if (hypotenuse_trop_courte_) {
            reprise_des_longueurs();
        } else {
            vue_.boite_message(u8"Il semble que tu n'as pas écrit une longueur, avec ou sans "
                               "unité. N'écris pas d'espace."_cp1252);
        }
        break;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
        if (!reponse_fausse_) {
            vue_.boite_message(pas_un_nombre);
        } else if (num_question_ == 9 && cote_cherchee_ == 0) {
            vue_.boite_message(u8"Additionne les deux aires que tu as trouvées pour les deux "
                               "petits carrés."_cp1252);
        } else if (num_question_ <= 9) {
            vue_.boite_message(aire_mal_calculee);
        } else if (num_question_ <= 11) {
            vue_.boite_message(u8"Calcule la différence des aires que tu as déjà trouvées "
                               "pour les deux autres carrés."_cp1252);
        } else {
            vue_.boite_message(u8"Utilise la touche \"racine carrée\" de la calculatrice et "
                               "donne éventuellement une valeur approchée au dixième près."_cp1252);
        }
        reponse_fausse_ = false;
        break;
    default:
        break;
    }
}

// The hypotenuse was not longer than the known leg: offer to give both
// lengths again, from the known leg's question.
void Resol::reprise_des_longueurs() {
    const bool oui =
        vue_.boite_dialogue(u8"L'hypoténuse ne peut pas être plus courte qu'un petit côté. "
                            "Clique sur \"Yes\" si tu veux recommencer toute la saisie "
                            "des longueurs."_cp1252,
                            GenreBoite::avertissement);
    if (!oui) {
        hypotenuse_trop_courte_ = false;
        return;
    }
    vue_.ecrit(Controle::cote1, "");
    vue_.ecrit(Controle::cote2, "");
    num_question_ = 3;
    reprise_ = true;
    hypotenuse_trop_courte_ = false;
    question_suivante();
}

void Resol::revele(Etendu valeur) {
    vue_.boite_message(std::string(reponse_attendue) + nombre_en_texte(valeur, separateur_decimal));
}

// Shows the expected value and nothing more: the pupil still types it.
void Resol::Button4Click() {
    vue_.rapporte({Verdict::aide, Controle::Button4, num_question_, {}});
    switch (num_question_) {
    case 7:
    case 10:
        revele(carres_[1]);
        break;
    case 8:
    case 11:
        revele(carres_[2]);
        break;
    case 9:
        revele(carres_[0]);
        break;
    case 12: {
        const Etendu aire = carres_[cote_cherchee_];
        // Only after a negative length: the square root does not exist.
        if (inferieur(aire, Etendu{})) {
            vue_.boite_message(u8"Aucune longueur ne convient : l'aire de ce carré est "
                               "négative. Vérifie les longueurs que tu as données."_cp1252);
            break;
        }
        const Etendu r = racine(aire);
        if (racine_approchee(r, aire)) {
            vue_.boite_message(
                std::string(u8"La réponse attendue est une valeur approchée de "_cp1252) +
                nombre_en_texte(r, separateur_decimal));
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
    vue_.rapporte({Verdict::aide, Controle::Button5, num_question_, {}});
    vue_.boite_message(u8"Dans un triangle rectangle, le carré de l'hypoténuse est "
                       "égal à la somme des carrés des deux autres côtés."_cp1252);
}
