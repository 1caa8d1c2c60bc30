// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as the exercise logic sees it: the controls by name, the view
// operations and the two modal boxes. Calls are synchronous; texts are
// Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class Controle : std::uint8_t {
    Image1,
    sommet0,
    sommet1,
    sommet2,
    cote1,
    cote2,
    cote0,
    aire1,
    aire2,
    aire0,
    fleche,
    etape1,
    info1,
    etape2,
    info2,
    etape3,
    info3,
    etape4,
    info4,
    Button1,
    question,
    case_reponse,
    unite,
    Button4,
    Memo1,
    etape5,
    resultat,
    Button2,
    Button3,
    Button5,
};
inline constexpr int nombre_controles = static_cast<int>(Controle::Button5) + 1;

// The prescribed name of a control, which is also its objectName.
const char* nom_controle(Controle c);

enum class Couleur : std::uint8_t { clWindowText, clRed };

// The two kinds of boite_dialogue: a warning with Yes and No, or an
// information with OK.
enum class Dialogue : std::uint8_t { avertissement_oui_non, information };

// How far the pupil has gone: an exercise starts (the reset for a new one),
// or the sought side is found (the success message is about to show).
enum class Avancement : std::uint8_t { exercice_commence, cote_trouve };

class Vue {
  public:
    virtual ~Vue() = default;

    // Hiding the control that holds the keyboard focus leaves no control focused.
    virtual void montre(Controle c) = 0;
    virtual void cache(Controle c) = 0;
    virtual void ecrit(Controle c, std::string_view texte) = 0;
    virtual std::string lit(Controle c) const = 0;
    virtual void place_gauche(Controle c, int gauche) = 0;
    virtual void place_haut(Controle c, int haut) = 0;
    virtual int gauche(Controle c) const = 0;
    virtual int haut(Controle c) const = 0;
    virtual void fixe_largeur(Controle c, int largeur) = 0;
    virtual void fixe_couleur(Controle c, Couleur couleur) = 0;
    virtual void vide(Controle c) = 0;
    virtual void donne_focus(Controle c) = 0;
    virtual void active(Controle c, bool actif) = 0;
    // The arrow, the answer box and the question text are all in place for
    // question num_question; 0 when no question is shown.
    virtual void question_posee(std::uint8_t num_question) = 0;
    // For a front-end that reports the pupil's progress; others ignore it.
    virtual void avancement(Avancement) {}

    // A text and OK, under the application title.
    virtual void boite_message(std::string_view texte) = 0;
    // True only when the pupil answered Yes; any other way of closing is no.
    virtual bool boite_dialogue(std::string_view texte, Dialogue type) = 0;
};
