// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/exercise/vue_factice.h"

#include <stdexcept>

// Keeps the window in memory: each view operation overwrites part of one control's state, which a
// test then reads back or compares. Boxes and reports pile up across calls, so a test interested
// in one step clears the boxes first. Construction copies visibility and geometry from the form's
// table and leaves the other fields at their defaults.
VueFactice::VueFactice() {
    for (const DescriptionControle& d : ::controles) {
        EtatControle& c = (*this)[d.id];
        c.visible = d.visible;
        c.gauche = d.gauche;
        c.haut = d.haut;
        c.largeur = d.largeur;
    }
}

void VueFactice::montre(Controle c) {
    (*this)[c].visible = true;
}

void VueFactice::cache(Controle c) {
    (*this)[c].visible = false;
    // A hidden control loses the focus, and montre does not give it back; hiding another control
    // leaves the focus alone.
    if (focus == c) {
        focus.reset();
    }
}

void VueFactice::ecrit(Controle c, std::string_view texte) {
    (*this)[c].texte = texte;
}

std::string VueFactice::lit(Controle c) const {
    return (*this)[c].texte;
}

void VueFactice::place(Controle c, int gauche, int haut) {
    (*this)[c].gauche = gauche;
    (*this)[c].haut = haut;
}

void VueFactice::fixe_largeur(Controle c, int largeur) {
    (*this)[c].largeur = largeur;
}

void VueFactice::fixe_couleur(Controle c, Couleur couleur) {
    (*this)[c].couleur = couleur;
}

void VueFactice::vide(Controle c) {
    (*this)[c].texte.clear();
}

void VueFactice::donne_focus(Controle c) {
    focus = c;
}

void VueFactice::active(Controle c, bool actif) {
    (*this)[c].actif = actif;
}

void VueFactice::boite_message(std::string_view texte) {
    boites.push_back({GenreBoite::message, std::string(texte)});
}

bool VueFactice::boite_dialogue(std::string_view texte, GenreBoite genre) {
    // Recorded before the script is consulted, so the box stays listed even when the call throws.
    boites.push_back({genre, std::string(texte)});
    // Other kinds return false and use up no scripted answer.
    if (genre != GenreBoite::avertissement) {
        return false;
    }
    if (reponses_oui_non.empty()) {
        throw std::logic_error(panne);
    }
    // With false then true queued, the first warning gets No and the second Yes.
    const bool oui = reponses_oui_non.front();
    reponses_oui_non.pop_front();
    return oui;
}

void VueFactice::boite_erreur(std::string_view texte) {
    boites.push_back({GenreBoite::erreur, std::string(texte)});
}

void VueFactice::question_posee(std::uint8_t num_question, const Repere* /*repere*/) {
    derniere_question_posee = num_question;
}

void VueFactice::rapporte(const Rapport& rapport) {
    rapports.push_back({rapport.verdict, rapport.controle, rapport.num_question, rapport.etape,
                        std::string(rapport.reponse)});
}
