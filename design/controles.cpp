// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/controles.h"

#include "design/questions.h"

using enum Controle;
namespace {

// The panel's first text, which is also the answer box's first name.
constexpr const char* question_sommet = texte_question(premiere_sorte).texte;

} // namespace

using GenreControle::etiquette, GenreControle::image, GenreControle::edition, GenreControle::liste,
    GenreControle::bouton, GenreControle::panneau, GenreControle::memo;

// Windowed controls come after the image and the labels so that they are
// drawn above them; the arrow lies above the answer labels.
const std::array<DescriptionControle, nombre_controles> controles = {{
    {Image1, image, 344, 32, 321, 401, true, "", -1, ""},
    {sommet0, etiquette, 464, 128, 25, 25, true, "", -1, ""},
    {sommet1, etiquette, 424, 256, 25, 25, true, "", -1, ""},
    {sommet2, etiquette, 616, 200, 25, 25, true, "", -1, ""},
    {cote1, etiquette, 400, 208, 73, 25, true, "", -1, ""},
    {cote2, etiquette, 544, 168, 73, 25, true, "", -1, ""},
    {cote0, etiquette, 520, 248, 73, 25, true, "", -1, ""},
    {aire1, etiquette, 376, 176, 105, 33, true, "", -1, ""},
    {aire2, etiquette, 544, 112, 129, 33, true, "", -1, ""},
    {aire0, etiquette, 520, 312, 113, 33, true, "", -1, ""},
    {fleche, GenreControle::fleche, 556, 108, 24, 30, false, "", -1, ""},
    {etape1, etiquette, 16, 40, 127, 18, false, "Le triangle s'appelle ", -1, ""},
    {etape2, etiquette, 16, 88, 112, 18, false, "Il est rectangle en", -1, ""},
    {etape3, etiquette, 16, 136, 155, 18, false, "La longueur cherchée est ", -1, ""},
    {etape4, etiquette, 16, 192, 247, 18, false, "Quelle sera l'unité de longueur utilisée ?", -1,
     ""},
    {etape5, etiquette, 16, 400, 221, 18, false, "Tu trouves (environ ou exactement) :", -1, ""},
    {case_reponse, edition, 556, 80, 29, 26, false, "", 0,
     "Ecris ta réponse dans la fenêtre et tape sur la touche ENTREE pour valider"},
    {info1, edition, 152, 32, 57, 26, false, "", 1, ""},
    {info2, edition, 136, 80, 33, 26, false, "", 2, ""},
    {info3, edition, 176, 128, 49, 26, false, "", 3, ""},
    {Button1, bouton, 72, 248, 177, 25, false, "Commencer la recherche", 4, ""},
    {question, panneau, 40, 240, 265, 57, false, question_sommet, 5, ""},
    {Button2, bouton, 72, 432, 177, 25, false, "Nouvelle recherche", 6, ""},
    {Button3, bouton, 72, 472, 233, 25, true, "Revoir le message d'introduction", 7, ""},
    {info4, liste, 272, 184, 65, 26, false, "", 8, ""},
    {Button4, bouton, 88, 432, 145, 25, false, "Je n'y arrive pas...", 9,
     "Clique ici si vraiment tu ne vois pas quoi écrire"},
    {unite, edition, 592, 80, 41, 26, false, "", 10, ""},
    {Memo1, memo, 40, 304, 305, 81, false, "", 11, ""},
    {resultat, edition, 248, 392, 113, 26, false, "", 12,
     "Le programme accepte des valeurs approchées au dixième près ou plus précises"},
    {Button5, bouton, 400, 472, 249, 25, false, "Rappel du théorème de Pythagore", 13, ""},
}};

// The table above gives Memo1 an empty caption, so its text is held here, one element per line.
// The strings are UTF-8 and carry no line break of their own.
const std::array<const char*, 3> lignes_memo = {"L'aire qui est écrite en rouge te permet ",
                                                "de trouver la longueur du côté cherché.",
                                                "Trouve la racine carrée de cette valeur."};

// Metric units come first, each ten times the one before it from mm to km. The size is fixed: with
// only ten strings the array would still compile, and its last element would be a null pointer.
const std::array<const char*, 11> unites = {"mm", "cm", "dm", "m",  "dam", "hm",
                                            "km", "in", "ft", "yd", "fm"};

// The info boxes and resultat repeat the wording of the etape labels beside them, so a caption
// changed in the table above must be changed here too. case_reponse starts with the first
// question, the same string as the panel's. The size must match the entries: a missing one would
// be filled with zeros, which reads as Image1 with a null text, and decrit_controles, reaching it
// last, would blank the sketch's name.
const std::array<TexteAccessible, 10> noms_accessibles = {{
    {Image1, "Croquis : un triangle rectangle, son angle droit en haut, avec un carré construit "
             "sur chacun de ses trois côtés"},
    {fleche, "Flèche rouge"},
    {info1, "Le triangle s'appelle"},
    {info2, "Il est rectangle en"},
    {info3, "La longueur cherchée est"},
    {info4, "Quelle sera l'unité de longueur utilisée ?"},
    {case_reponse, question_sommet},
    {unite, "Unité"},
    {Memo1, "Consigne pour trouver la longueur cherchée"},
    {resultat, "Tu trouves (environ ou exactement)"},
}};

// These are descriptions and not names, so the label's own text stays its name. In each group 0
// goes with the right angle, as its vertex or the side facing it, 1 with the left and 2 with the
// right. The texts end without a full stop because suite_description_rouge may follow: "aire du
// carré sur l'hypoténuse, écrite en rouge".
const std::array<TexteAccessible, 9> descriptions_accessibles = {{
    {sommet0, "sommet de l'angle droit"},
    {sommet1, "sommet de gauche"},
    {sommet2, "sommet de droite"},
    {cote1, "longueur du côté de gauche"},
    {cote2, "longueur du côté de droite"},
    {cote0, "longueur de l'hypoténuse"},
    {aire1, "aire du carré sur le côté de gauche"},
    {aire2, "aire du carré sur le côté de droite"},
    {aire0, "aire du carré sur l'hypoténuse"},
}};

// The enum and noms_controles expand from one list, so the value is the index: sommet1 is 2 and
// gives "sommet1". The same value must not index controles, which is in stacking order: info1 is
// 12, but element 12 there is etape2.
const char* nom_controle(Controle c) {
    return noms_controles[static_cast<std::size_t>(c)];
}

// The switch has no default, so a compiler that checks enum switches can report a kind added
// without a name.
const char* nom_genre_boite(GenreBoite g) {
    switch (g) {
    case GenreBoite::message:
        return "message";
    case GenreBoite::avertissement:
        return "avertissement";
    case GenreBoite::information:
        return "information";
    case GenreBoite::erreur:
        return "erreur";
    }
    // Reached only by a value outside the four enumerators, such as one cast from an integer.
    return "";
}
