// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/windows1252.h"
#include "exercise/lettres.h"
#include "exercise/logique.h"

namespace {

const std::string capitales = "Utilise des lettres capitales.";

// The set-up lines as a report names them, the same for every pupil and
// every exercise.
const char* etape(Controle ligne) {
    switch (ligne) {
    case Controle::info1:
        return "m1_nom_triangle";
    case Controle::info2:
        return "m2_angle_droit";
    default:
        return "m3_cote_cherche";
    }
}

// A set-up line's verdict goes to the view before the message that explains
// a refusal.
void refuse(Vue& vue, Controle ligne, std::string_view texte, std::string_view message) {
    vue.rapporte({Verdict::refusee, ligne, 0, etape(ligne), texte});
    vue.boite_message(message);
}

void accepte(Vue& vue, Controle ligne, std::string_view texte) {
    vue.rapporte({Verdict::acceptee, ligne, 0, etape(ligne), texte});
}

} // namespace

// Only A to Z: accented capitals, small letters and digits are no capitals.
bool Programme::Logique::majuscules(std::string_view texte) {
    for (const char c : texte) {
        const auto code = static_cast<unsigned char>(c);
        if (code <= 64 || code >= 91) {
            return false;
        }
    }
    return true;
}

bool Programme::Logique::est_sommet(std::string_view lettre, std::string_view nom) {
    return est_lettre(lettre, nom, 1) || est_lettre(lettre, nom, 2) || est_lettre(lettre, nom, 3);
}

std::string Programme::Logique::inverse(std::string_view nom) {
    std::string resultat(lettre(nom, 2));
    resultat += lettre(nom, 1);
    return resultat;
}

void Programme::Logique::valide_triangle() {
    const std::string triangle = vue_.lit(Controle::info1);
    // The length comes first, so "ab" is told to have three letters.
    if (triangle.size() != 3) {
        refuse(vue_, Controle::info1, triangle,
               u8"Le nom du triangle doit être composé de trois lettres "
               "majuscules."_cp1252);
        return;
    }
    if (!majuscules(triangle)) {
        refuse(vue_, Controle::info1, triangle, "Ecris le nom du triangle en majuscules.");
        return;
    }
    accepte(vue_, Controle::info1, triangle);
    vue_.montre(Controle::etape2);
    vue_.vide(Controle::info2);
    vue_.montre(Controle::info2);
    vue_.donne_focus(Controle::info2);
}

void Programme::Logique::valide_angle_droit() {
    const std::string angle = vue_.lit(Controle::info2);
    if (angle.size() != 1) {
        refuse(vue_, Controle::info2, angle, "Il ne doit y avoir qu'une seule lettre.");
        return;
    }
    if (!majuscules(angle)) {
        refuse(vue_, Controle::info2, angle, capitales);
        return;
    }
    // The triangle's line may have been edited since it passed.
    if (!est_sommet(lettre(angle, 1), vue_.lit(Controle::info1))) {
        refuse(vue_, Controle::info2, angle,
               u8"Le sommet de l'angle droit doit être un des sommets du "
               "triangle."_cp1252);
        return;
    }
    accepte(vue_, Controle::info2, angle);
    vue_.montre(Controle::etape3);
    vue_.vide(Controle::info3);
    vue_.montre(Controle::info3);
    vue_.donne_focus(Controle::info3);
}

void Programme::Logique::valide_cote_cherche() {
    const std::string cherche = vue_.lit(Controle::info3);
    if (cherche.size() != 2) {
        refuse(vue_, Controle::info3, cherche, "Il doit y avoir deux lettres.");
        return;
    }
    if (!majuscules(cherche)) {
        refuse(vue_, Controle::info3, cherche, capitales);
        return;
    }
    const std::string triangle = vue_.lit(Controle::info1);
    if (!est_sommet(lettre(cherche, 1), triangle) || !est_sommet(lettre(cherche, 2), triangle)) {
        refuse(vue_, Controle::info3, cherche,
               u8"Le côté cherché doit avoir pour extrémités deux sommets du "
               "triangle."_cp1252);
        return;
    }
    if (lettre(cherche, 1) == lettre(cherche, 2)) {
        refuse(vue_, Controle::info3, cherche, u8"Tu as écrit deux fois le même sommet."_cp1252);
        return;
    }
    accepte(vue_, Controle::info3, cherche);
    // The focus stays here; the unit is chosen with the mouse or typed.
    vue_.montre(Controle::etape4);
    vue_.ecrit(Controle::info4, "");
    vue_.montre(Controle::info4);
}

// Runs only on the pupil's picking or typing, never on the program's own
// setting of the text, so emptying the unit above does not show Button1.
void Programme::Logique::unite_choisie() {
    vue_.montre(Controle::Button1);
}

// The names are built from the texts as they stand now, tested or not; a
// missing right-angle letter differs from every letter of the triangle.
void Programme::Logique::nomme_cotes() {
    const std::string triangle = vue_.lit(Controle::info1);
    const std::string angle = vue_.lit(Controle::info2);
    cotes_[0].nom.clear();
    for (std::size_t i = 1; i <= 3; ++i) {
        if (lettre(triangle, i) != lettre(angle, 1)) {
            cotes_[0].nom += lettre(triangle, i);
        }
    }
    cotes_[1].nom = angle;
    cotes_[1].nom += lettre(cotes_[0].nom, 1);
    cotes_[2].nom = angle;
    cotes_[2].nom += lettre(cotes_[0].nom, 2);
}

// A later match replaces an earlier one; with no match the sought side stays
// what it was.
void Programme::Logique::trouve_cote_cherchee() {
    const std::string cherche = vue_.lit(Controle::info3);
    for (std::uint8_t i = 0; i < 3; ++i) {
        if (cherche == cotes_[i].nom || cherche == inverse(cotes_[i].nom)) {
            cote_cherchee_ = i;
        }
    }
}

void Programme::Logique::prepare_recherche() {
    nomme_cotes();
    trouve_cote_cherchee();
}
