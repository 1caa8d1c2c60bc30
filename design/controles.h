// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as it is stored: the form, and every control with its kind,
// place, size, start visibility, caption and tab order, in the order they are
// stacked; the fonts, colours, boxes and accessible texts. No Qt here: the
// desktop window and the web page both read this table, and the exercise
// names the controls from it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Every control by its prescribed name, which is also its objectName: the
// enum and the names both come from this one list.
#define QUADRILO_CONTROLES(X)                                                                      \
    X(Image1)                                                                                      \
    X(sommet0)                                                                                     \
    X(sommet1)                                                                                     \
    X(sommet2)                                                                                     \
    X(cote1)                                                                                       \
    X(cote2)                                                                                       \
    X(cote0)                                                                                       \
    X(aire1)                                                                                       \
    X(aire2)                                                                                       \
    X(aire0)                                                                                       \
    X(fleche)                                                                                      \
    X(etape1)                                                                                      \
    X(info1)                                                                                       \
    X(etape2)                                                                                      \
    X(info2)                                                                                       \
    X(etape3)                                                                                      \
    X(info3)                                                                                       \
    X(etape4)                                                                                      \
    X(info4)                                                                                       \
    X(Button1)                                                                                     \
    X(question)                                                                                    \
    X(case_reponse)                                                                                \
    X(unite)                                                                                       \
    X(Button4)                                                                                     \
    X(Memo1)                                                                                       \
    X(etape5)                                                                                      \
    X(resultat)                                                                                    \
    X(Button2)                                                                                     \
    X(Button3)                                                                                     \
    X(Button5)

#define QUADRILO_ENUMERATEUR(nom) nom,
enum class Controle : std::uint8_t { QUADRILO_CONTROLES(QUADRILO_ENUMERATEUR) };
#undef QUADRILO_ENUMERATEUR

// The prescribed names, at the enum's values.
#define QUADRILO_NOM(nom) #nom,
inline constexpr std::array noms_controles{QUADRILO_CONTROLES(QUADRILO_NOM)};
#undef QUADRILO_NOM
inline constexpr int nombre_controles = static_cast<int>(noms_controles.size());

// The prescribed name of a control, which is also its objectName.
const char* nom_controle(Controle c);

// The form itself: its name, caption, place and outer size in pixels, and
// its colour (clBtnFace) as 0xRRGGBB.
namespace formulaire {
inline constexpr const char* nom = "Form1";
inline constexpr const char* titre = "QUADRILO";
inline constexpr int gauche = 192;
inline constexpr int haut = 114;
inline constexpr int largeur = 738;
inline constexpr int hauteur = 549;
inline constexpr unsigned couleur = 0xF0F0F0;
} // namespace formulaire

// The decimal separator the window sets at start-up, whatever the regional
// settings: every number the pupil reads or types is written with it.
inline constexpr char separateur_decimal = ',';

enum class GenreControle : std::uint8_t {
    image,
    etiquette,
    fleche,
    edition,
    liste,
    bouton,
    panneau,
    memo
};

struct DescriptionControle {
    Controle id;
    GenreControle genre;
    int gauche, haut, largeur, hauteur;
    bool visible;
    const char* texte;    // UTF-8 caption, "" when none
    int ordre_tabulation; // -1: takes no part in the tab order
    const char* bulle;    // UTF-8 tooltip, "" when none
};

extern const std::array<DescriptionControle, nombre_controles> controles;

// The text of the introduction box, UTF-8.
inline constexpr std::string_view texte_introduction =
    "Ce programme est un assistant à la recherche de longueurs dans les triangles rectangles. "
    "Complète les fenêtres à partir des données de ton exercice et tape ENTREE pour valider. "
    "Utilise bien des lettres capitales.";

// The three lines of Memo1.
extern const std::array<const char*, 3> lignes_memo;

// The eleven units of info4, in order.
extern const std::array<const char*, 11> unites;

// Fonts: every control uses the window's font but those of
// controles_police_grande, which use the larger height.
inline constexpr const char* familles_police[] = {"Comic Sans MS", "Comic Neue"};
inline constexpr int hauteur_police = 13; // pixels
inline constexpr int hauteur_police_grande = 16;
inline constexpr std::array<Controle, 2> controles_police_grande = {Controle::question,
                                                                    Controle::Memo1};

// The two font colours the logic gives a label.
enum class Couleur : std::uint8_t { clWindowText, clRed };

// Colours as 0xRRGGBB.
inline constexpr unsigned rouge = 0xFF0000;              // clRed: the arrow and a red area
inline constexpr unsigned blanc_panneau = 0xFFFFFF;      // the question panel
inline constexpr unsigned gris_ombre_panneau = 0xA0A0A0; // its bevel's lower and right lines

// The modal boxes: a text and OK (boite_message), a warning with Yes (the
// default) and No, an information with OK (boite_dialogue), and the error box
// that shows an exception escaped from a handler.
enum class GenreBoite : std::uint8_t { message, avertissement, information, erreur };

// The name of each kind, which the page's script and the tests read.
const char* nom_genre_boite(GenreBoite g);

// The captions of the platform's own boxes; message and error boxes carry the
// application's title, which is the program file's name.
inline constexpr const char* titre_avertissement = "Warning";
inline constexpr const char* titre_information = "Information";
inline constexpr const char* nom_programme = "quadrilo";
// Their buttons' captions; "&" marks the access key.
inline constexpr const char* bouton_ok = "OK";
inline constexpr const char* bouton_oui = "&Yes";
inline constexpr const char* bouton_non = "&No";

// What a screen reader says: names for the controls whose caption does not
// say what they are, descriptions for the nine answer labels.
struct TexteAccessible {
    Controle id;
    const char* texte; // UTF-8
};
extern const std::array<TexteAccessible, 10> noms_accessibles;
extern const std::array<TexteAccessible, 9> descriptions_accessibles;

// An answer label written in red adds this to its description.
inline constexpr const char* suite_description_rouge = ", écrite en rouge";

// The arrow's accessible name is this prefix and the question's target.
inline constexpr const char* prefixe_nom_fleche = "Flèche rouge sur ";
