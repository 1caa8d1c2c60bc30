// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as the exercise logic sees it: the controls by name, the view
// operations and the modal boxes. Calls are synchronous; texts are
// Windows-1252 bytes.
#pragma once

#include "design/controles.h"
#include "design/questions.h"

#include <cstdint>
#include <string>
#include <string_view>

// How far the pupil has gone: an exercise starts (the reset for a new one),
// or the sought side is found (the success message is about to show).
enum class Avancement : std::uint8_t { exercice_commence, cote_trouve };

// What the logic made of one step of the pupil's: an entry judged, or a help
// asked for.
enum class Verdict : std::uint8_t { acceptee, refusee, aide };
struct Rapport {
    Verdict verdict;
    // The box whose text was judged (info1, info2, info3, case_reponse,
    // resultat), or the help button clicked (Button4, Button5).
    Controle controle;
    // The question asked then, from 1; 0 for a set-up line.
    std::uint8_t num_question;
    // The step's name, the same for every pupil and every exercise: the
    // set-up line's or the question's.
    const char* etape;
    // The text judged, as typed; empty for a help.
    std::string_view reponse;
};

class Vue {
  public:
    virtual ~Vue() = default;

    // Hiding or disabling the control that holds the keyboard focus takes it
    // away; the window gives it to the first control in tab order that can
    // take it.
    virtual void montre(Controle c) = 0;
    virtual void cache(Controle c) = 0;
    virtual void ecrit(Controle c, std::string_view texte) = 0;
    virtual std::string lit(Controle c) const = 0;
    virtual void place(Controle c, int gauche, int haut) = 0;
    virtual void fixe_largeur(Controle c, int largeur) = 0;
    virtual void fixe_couleur(Controle c, Couleur couleur) = 0;
    virtual void vide(Controle c) = 0;
    virtual void donne_focus(Controle c) = 0;
    virtual void active(Controle c, bool actif) = 0;
    // The arrow, the answer box and the question text are all in place for
    // question num_question, which is about that spot of the sketch; 0 and
    // none when no question is shown.
    virtual void question_posee(std::uint8_t num_question, const Repere* repere) = 0;
    // For a front-end that reports the pupil's progress; others ignore it.
    virtual void avancement(Avancement) {}
    // Each step as it is judged, before its hint or its advance; for a
    // front-end that reports them, others ignore it.
    virtual void rapporte(const Rapport&) {}

    // A text and OK, under the application title.
    virtual void boite_message(std::string_view texte) = 0;
    // A warning with Yes and No, or an information with OK (the only two
    // kinds it takes). True only when the pupil answered Yes; any other way
    // of closing is no.
    virtual bool boite_dialogue(std::string_view texte, GenreBoite genre) = 0;
    // The platform's error box, for an exception that escaped a handler.
    virtual void boite_erreur(std::string_view texte) = 0;
};
