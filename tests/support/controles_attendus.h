// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The window's controls as the design describes them, copied from its tables
// by hand, apart from the program's own table, so that the tests compare the
// window with the design and not with itself.
#pragma once

#include <array>

struct ControleAttendu {
    const char* nom;
    int gauche, haut, largeur, hauteur;
    bool visible_au_demarrage; // after the reset that start-up runs
    const char* texte;         // UTF-8
};

inline constexpr std::array<ControleAttendu, 30> controles_attendus{{
    {"Image1", 344, 32, 321, 401, true, ""},
    {"sommet0", 464, 128, 25, 25, false, ""},
    {"sommet1", 424, 256, 25, 25, false, ""},
    {"sommet2", 616, 200, 25, 25, false, ""},
    {"cote1", 400, 208, 73, 25, true, ""},
    {"cote2", 544, 168, 73, 25, true, ""},
    {"cote0", 520, 248, 73, 25, true, ""},
    {"aire1", 376, 176, 105, 33, false, ""},
    {"aire2", 544, 112, 129, 33, false, ""},
    {"aire0", 520, 312, 113, 33, false, ""},
    {"fleche", 556, 108, 24, 30, false, ""},
    {"etape1", 16, 40, 127, 18, true, "Le triangle s'appelle "},
    {"info1", 152, 32, 57, 26, true, ""},
    {"etape2", 16, 88, 112, 18, false, "Il est rectangle en"},
    {"info2", 136, 80, 33, 26, false, ""},
    {"etape3", 16, 136, 155, 18, false, "La longueur cherchée est "},
    {"info3", 176, 128, 49, 26, false, ""},
    {"etape4", 16, 192, 247, 18, false, "Quelle sera l'unité de longueur utilisée ?"},
    {"info4", 272, 184, 65, 26, false, ""},
    {"Button1", 72, 248, 177, 25, false, "Commencer la recherche"},
    {"question", 40, 240, 265, 57, false, "Comment s'appelle ce sommet ?"},
    {"case_reponse", 556, 80, 29, 26, false, ""},
    {"unite", 592, 80, 41, 26, false, ""},
    {"Button4", 88, 432, 145, 25, false, "Je n'y arrive pas..."},
    {"Memo1", 40, 304, 305, 81, false,
     "L'aire qui est écrite en rouge te permet \nde trouver la longueur du côté cherché.\n"
     "Trouve la racine carrée de cette valeur."},
    {"etape5", 16, 400, 221, 18, false, "Tu trouves (environ ou exactement) :"},
    {"resultat", 248, 392, 113, 26, false, ""},
    {"Button2", 72, 432, 177, 25, false, "Nouvelle recherche"},
    {"Button3", 72, 472, 233, 25, true, "Revoir le message d'introduction"},
    {"Button5", 400, 472, 249, 25, false, "Rappel du théorème de Pythagore"},
}};

// The units of info4, in the design's order.
inline constexpr std::array<const char*, 11> unites_attendues{"mm", "cm", "dm", "m",  "dam", "hm",
                                                              "km", "in", "ft", "yd", "fm"};
