// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/programme.h"

#include "exercise/logique.h"

#include <algorithm>

// Turns a control's event into a call on the exercise's logic. One table pairs a control and event
// with a member function of Logique; the public liaisons are copied from it and evenement searches
// it, so what the front-ends wire and what gets dispatched come from the same rows. Handlers run
// through distribue, which turns an escaped exception into the error box. The state getters
// forward to the logic object owned here.
struct Programme::Gestionnaire {
    Liaison liaison;
    void (Logique::*action)();
};

// Both answer boxes share valide_reponse, which finds out from the current question which one to
// read. A missing row would still compile and leave a null action at the end.
const std::array<Programme::Gestionnaire, Programme::nombre_liaisons> Programme::gestionnaires_ = {{
    {{Controle::info1, Evenement::entree}, &Logique::valide_triangle},
    {{Controle::info2, Evenement::entree}, &Logique::valide_angle_droit},
    {{Controle::info3, Evenement::entree}, &Logique::valide_cote_cherche},
    {{Controle::case_reponse, Evenement::entree}, &Logique::valide_reponse},
    {{Controle::resultat, Evenement::entree}, &Logique::valide_reponse},
    {{Controle::Button1, Evenement::clic}, &Logique::commence_recherche},
    {{Controle::Button2, Evenement::clic}, &Logique::nouvelle_recherche},
    {{Controle::Button3, Evenement::clic}, &Logique::montre_introduction},
    {{Controle::Button4, Evenement::clic}, &Logique::montre_reponse_attendue},
    {{Controle::Button5, Evenement::clic}, &Logique::rappelle_theoreme},
    {{Controle::info4, Evenement::changement}, &Logique::unite_choisie},
}};

// Defined after gestionnaires_, which it reads: statics of one source file are initialised in
// order of definition.
const std::array<Liaison, Programme::nombre_liaisons> Programme::liaisons = [] {
    std::array<Liaison, nombre_liaisons> l{};
    for (std::size_t i = 0; i < l.size(); ++i) {
        l[i] = gestionnaires_[i].liaison;
    }
    return l;
}();

const char* nom_evenement(Evenement e) {
    switch (e) {
    case Evenement::entree:
        return "entree";
    case Evenement::clic:
        return "clic";
    case Evenement::changement:
        return "changement";
    }
    return "";
}

Programme::Programme(Vue& vue) : vue_(vue), logique_(std::make_unique<Logique>(vue)) {}

// Defined here, where Logique is complete, because unique_ptr needs the full type to delete it.
Programme::~Programme() = default;

void Programme::demarre() noexcept {
    // Two separate calls, so that an exception in the introduction does not skip the reset.
    distribue([this] { logique_->montre_introduction(); });
    distribue([this] { logique_->nouvelle_recherche(); });
    vue_.donne_focus(Controle::info1);
}

void Programme::evenement(Evenement e, Controle c) noexcept {
    const auto g =
        std::find_if(gestionnaires_.begin(), gestionnaires_.end(), [&](const Gestionnaire& x) {
            return x.liaison.controle == c && x.liaison.evenement == e;
        });
    if (g != gestionnaires_.end()) {
        // unique_ptr has no ->* operator, hence the get().
        distribue([&] { (logique_.get()->*g->action)(); });
    }
}

std::uint8_t Programme::num_question() const {
    return logique_->num_question();
}

std::uint8_t Programme::cote_cherchee() const {
    return logique_->cote_cherchee();
}

const std::array<Cote, 3>& Programme::cotes() const {
    return logique_->cotes();
}

// The error box's text: a full stop is added when the message's last
// character sorts after the full stop.
void Programme::montre_erreur(std::string message) noexcept {
    try {
        // "Unknown exception" ends in a letter and gains a full stop; a final '.' or ')' does not.
        // The cast keeps bytes above 127, such as accented letters, from comparing as negative.
        if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
            message += '.';
        }
        vue_.boite_erreur(message);
    } catch (...) {
        // Nothing may cross the event loop, not even a failing box.
    }
}
