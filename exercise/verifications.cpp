// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/controles.h"
#include "exercise/lettres.h"
#include "exercise/logique.h"
#include "exercise/table_questions.h"
#include "numtext/numtext.h"

#include <optional>

using namespace numtext;

namespace {

// How far an approximate root may be from the true one: the extended value
// nearest to one tenth, 0xCCCC...CCCD x 2^-67 (one tenth is 0,1100 1100...
// in binary; the 64th significant bit rounds up), a hair above 0,1.
constexpr Etendu tolerance = Etendu::depuis_bits(0x3FFB, 0xCCCCCCCCCCCCCCCD);

} // namespace

Programme::Logique::Jugement Programme::Logique::verifie_reponse() {
    const Question* posee = question_en_cours();
    if (posee == nullptr) {
        return {};
    }
    const std::string reponse = vue_.lit(Controle::case_reponse);
    const std::string& hypotenuse = cotes_[0].nom;
    // One letter of the hypotenuse, as a one-letter text: "BC" is no vertex.
    const bool sommet_hypotenuse =
        est_lettre(reponse, hypotenuse, 1) || est_lettre(reponse, hypotenuse, 2);
    switch (posee->attente) {
    case Attente::angle_droit:
        return {reponse == vue_.lit(Controle::info2)};
    case Attente::sommet:
        return {sommet_hypotenuse};
    case Attente::dernier_sommet:
        return {sommet_hypotenuse && reponse != vue_.lit(Controle::sommet1)};
    case Attente::longueur:
    case Attente::aire:
    case Attente::racine:
        break;
    }
    // A fault of the check's own arithmetic rejects the answer, without a
    // flag: EMathError is the one failure caught here. A text that is no
    // number never throws, the reading says so.
    try {
        return verifie_nombre(*posee);
    } catch (const EMathError&) {
        return {};
    }
}

// The checks of the lengths, the areas and the root; the arithmetic may
// throw.
Programme::Logique::Jugement Programme::Logique::verifie_nombre(const Question& posee) {
    const std::string reponse = vue_.lit(boite_reponse(posee));
    const std::optional<Etendu> lue = lit_nombre(reponse, separateur_decimal);
    if (!lue) {
        return {};
    }
    const Etendu valeur = *lue;
    switch (posee.attente) {
    case Attente::longueur:
        if (posee.cote == 0) {
            const Etendu connu = cote_cherchee_ == 1 ? cotes_[2].longueur : cotes_[1].longueur;
            if (!superieur(valeur, connu)) {
                hypotenuse_trop_courte_ = true;
                return {};
            }
        }
        // The advance squares the length; here it must fit.
        try {
            static_cast<void>(carres_avec(valeur, posee.cote));
        } catch (const EMathError&) {
            longueur_trop_grande_ = true;
            return {};
        }
        return {true, valeur};
    case Attente::racine:
        if (verifie_racine(valeur, carres_[cote_cherchee_])) {
            return {true, valeur};
        }
        break;
    case Attente::aire:
        // Areas are judged on their text: the pupil must write exactly what
        // nombre_en_texte writes for the expected value. With the hypotenuse
        // sought its square is already the sum of the legs'; with a leg
        // sought, the leg's square is already the difference.
        if (reponse == nombre_en_texte(carres_[posee.cote], separateur_decimal)) {
            return {true, valeur};
        }
        break;
    case Attente::angle_droit:
    case Attente::sommet:
    case Attente::dernier_sommet:
        // Judged on their letters, never here.
        return {};
    }
    reponse_fausse_ = true;
    return {};
}

bool Programme::Logique::verifie_racine(Etendu reponse, Etendu aire) {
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
bool Programme::Logique::racine_approchee(Etendu racine, Etendu aire) {
    const std::string texte_racine = nombre_en_texte(racine, separateur_decimal);
    return texte_racine.find(separateur_decimal) != std::string::npos &&
           texte_racine.size() > nombre_en_texte(aire, separateur_decimal).size();
}
