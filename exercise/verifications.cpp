// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/lettres.h"
#include "exercise/resol.h"
#include "numtext/lecture.h"
#include "numtext/numtext.h"

#include <optional>

using namespace numtext;

namespace {

// How far an approximate root may be from the true one: the extended value
// nearest to one tenth, 0xCCCC...CCCD x 2^-67 (one tenth is 0,1100 1100...
// in binary; the 64th significant bit rounds up), a hair above 0,1.
constexpr Etendu tolerance = Etendu::depuis_bits(0x3FFB, 0xCCCCCCCCCCCCCCCD);

} // namespace

bool Resol::verifie_reponse() {
    const std::string reponse = vue_.lit(Controle::case_reponse);
    const std::string& hypotenuse = cotes_[0].nom;
    switch (num_question_) {
    case 1:
        return reponse == vue_.lit(Controle::info2);
    case 2:
        // One letter of the hypotenuse, as a one-letter text: "BC" is no vertex.
        return est_lettre(reponse, hypotenuse, 1) || est_lettre(reponse, hypotenuse, 2);
    case 3:
        return (est_lettre(reponse, hypotenuse, 1) || est_lettre(reponse, hypotenuse, 2)) &&
               reponse != vue_.lit(Controle::sommet1);
    default:
        break;
    }
    if (num_question_ < 4 || num_question_ > 12) {
        return false;
    }
    // A text that is not a number and a fault of the check's own arithmetic
    // both reject the answer, without a flag.
    try {
        return verifie_nombre();
    } catch (const EConvertError&) {
        return false;
    } catch (const EMathError&) {
        return false;
    }
}

// The checks of questions 4 to 12; the arithmetic may throw.
bool Resol::verifie_nombre() {
    // A text that is no number is rejected here, as the catch in
    // verifie_reponse would, without the cost of throwing.
    if (num_question_ == 12) {
        const std::optional<Etendu> lue =
            lit_nombre(vue_.lit(Controle::resultat), separateur_decimal);
        if (!lue) {
            return false;
        }
        const Etendu reponse = *lue;
        if (verifie_racine(0, reponse, carres_[0]) || verifie_racine(1, reponse, carres_[1]) ||
            verifie_racine(2, reponse, carres_[2])) {
            return true;
        }
        reponse_fausse_ = true;
        return false;
    }

    const std::string reponse = vue_.lit(Controle::case_reponse);
    const std::optional<Etendu> lue = lit_nombre(reponse, separateur_decimal);
    if (!lue) {
        return false;
    }
    const Etendu valeur = *lue;
    if (num_question_ <= 6) {
        if (num_question_ == 6) {
            const Etendu connu = cote_cherchee_ == 1 ? cotes_[2].longueur : cotes_[1].longueur;
            if (!superieur(valeur, connu)) {
                hypotenuse_trop_courte_ = true;
                return false;
            }
        }
        if (!carre_utilisable(valeur)) {
            longueur_trop_grande_ = true;
            return false;
        }
        return true;
    }

    // Areas are judged on their text: the pupil must write exactly what
    // nombre_en_texte writes for the expected value.
    Etendu attendu;
    switch (num_question_) {
    case 7:
        attendu = carres_[1];
        break;
    case 8:
        attendu = carres_[2];
        break;
    case 9:
        attendu = cote_cherchee_ == 0 ? somme(carres_[1], carres_[2]) : carres_[0];
        break;
    case 10:
        attendu = difference(carres_[0], carres_[2]);
        break;
    default:
        attendu = difference(carres_[0], carres_[1]);
        break;
    }
    if (reponse == nombre_en_texte(attendu, separateur_decimal)) {
        return true;
    }
    reponse_fausse_ = true;
    return false;
}

// Whether the advance can square this length and, at question 5 with the
// hypotenuse sought, add the square to the first one, within the extended
// range.
bool Resol::carre_utilisable(Etendu longueur) const {
    try {
        const Etendu carre = produit(longueur, longueur);
        if (num_question_ == 5 && cote_cherchee_ == 0) {
            static_cast<void>(somme(carres_[1], carre));
        }
        return true;
    } catch (const EMathError&) {
        return false;
    }
}

bool Resol::verifie_racine(int index, Etendu reponse, Etendu aire) {
    if (index != cote_cherchee_) {
        return false;
    }
    const Etendu r = racine(aire);
    if (racine_approchee(r, aire)) {
        valeur_approchee_ = true;
        return inferieur(valeur_absolue(difference(reponse, r)), tolerance);
    }
    // An exact root such as 0,3 is seldom exact in binary: the text the pupil
    // reads on the reveal must pass too.
    return egal(reponse, r) ||
           nombre_en_texte(reponse, separateur_decimal) == nombre_en_texte(r, separateur_decimal);
}

// A root with a fractional part is approximate only when its text is longer
// than the area's: 2,5 for 6,25 must be given exactly.
bool Resol::racine_approchee(Etendu racine, Etendu aire) {
    const std::string texte_racine = nombre_en_texte(racine, separateur_decimal);
    return texte_racine.find(separateur_decimal) != std::string::npos &&
           texte_racine.size() > nombre_en_texte(aire, separateur_decimal).size();
}
