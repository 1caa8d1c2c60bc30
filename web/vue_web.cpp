// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/vue_web.h"

#include "design/controles.h"
#include "design/questions.h"
#include "design/windows1252.h"

#include <cstdlib>
#include <emscripten/emscripten.h>

// The page's script builds the controls from the form's facts, then installs
// its window object as Module.fenetre before the module starts; these calls
// only forward to it, each with a control's number and at most one value.
// clang-format off
EM_JS(void, js_montre, (int id, int visible), { Module.fenetre.montre(id, visible != 0); });
EM_JS(void, js_ecrit, (int id, const char* texte), {
    Module.fenetre.ecrit(id, UTF8ToString(texte));
});
EM_JS(char*, js_lit, (int id), {
    const texte = Module.fenetre.lit(id);
    const taille = lengthBytesUTF8(texte) + 1;
    const p = _malloc(taille);
    stringToUTF8(texte, p, taille);
    return p;
});
EM_JS(void, js_place, (int id, int gauche, int haut), {
    Module.fenetre.place(id, gauche, haut);
});
EM_JS(void, js_largeur, (int id, int largeur), { Module.fenetre.largeur(id, largeur); });
EM_JS(void, js_couleur, (int id, int rgb), { Module.fenetre.couleur(id, rgb); });
EM_JS(void, js_focus, (int id), { Module.fenetre.focus(id); });
EM_JS(void, js_active, (int id, int actif), { Module.fenetre.active(id, actif != 0); });
EM_JS(void, js_nom_accessible, (int id, const char* nom), {
    Module.fenetre.nom_accessible(id, UTF8ToString(nom));
});
EM_JS(void, js_clavier, (int id, int clavier), { Module.fenetre.clavier(id, clavier); });
EM_JS(void, js_annonce, (const char* texte), { Module.fenetre.annonce(UTF8ToString(texte)); });
// A modal box; the logic waits here, suspended, until the pupil closes it.
// Resolves to 1 for Yes, 0 otherwise.
EM_ASYNC_JS(int, js_boite, (int genre, const char* titre, const char* texte), {
    return (await Module.fenetre.boite(genre, UTF8ToString(titre), UTF8ToString(texte))) ? 1 : 0;
});
// clang-format on

namespace {

int numero(Controle c) {
    return static_cast<int>(c);
}

int numero(Clavier c) {
    return static_cast<int>(c);
}

int numero(GenreBoite g) {
    return static_cast<int>(g);
}

std::string utf8(std::string_view octets) {
    return cp1252_vers_utf8(octets);
}

} // namespace

void VueWeb::montre(Controle c) {
    js_montre(numero(c), 1);
}

void VueWeb::cache(Controle c) {
    js_montre(numero(c), 0);
}

void VueWeb::ecrit(Controle c, std::string_view texte) {
    js_ecrit(numero(c), utf8(texte).c_str());
}

std::string VueWeb::lit(Controle c) const {
    char* texte = js_lit(numero(c));
    std::string octets = utf8_vers_cp1252(texte);
    std::free(texte);
    return octets;
}

void VueWeb::place(Controle c, int gauche, int haut) {
    js_place(numero(c), gauche, haut);
}

void VueWeb::fixe_largeur(Controle c, int largeur) {
    js_largeur(numero(c), largeur);
}

void VueWeb::fixe_couleur(Controle c, Couleur couleur) {
    // -1: the window's text colour.
    js_couleur(numero(c), couleur == Couleur::clRed ? static_cast<int>(rouge) : -1);
}

void VueWeb::vide(Controle c) {
    js_ecrit(numero(c), "");
}

void VueWeb::donne_focus(Controle c) {
    js_focus(numero(c));
}

void VueWeb::active(Controle c, bool actif) {
    js_active(numero(c), actif);
}

// The answer box is named after the question and what the arrow shows, and the
// same words are announced, so that a screen reader gives the new question
// without the pupil leaving the box; a phone opens the keyboard it asks for.
void VueWeb::question_posee(std::uint8_t /*num_question*/, const Repere* repere) {
    if (repere == nullptr) {
        return;
    }
    js_clavier(numero(Controle::case_reponse), numero(clavier_de(repere->sorte)));
    const std::string cible = repere->cible;
    js_nom_accessible(numero(Controle::fleche), (prefixe_nom_fleche + cible).c_str());
    const std::string nom = utf8(lit(Controle::question)) + " (" + cible + ")";
    js_nom_accessible(numero(Controle::case_reponse), nom.c_str());
    js_annonce(nom.c_str());
}

void VueWeb::boite_message(std::string_view texte) {
    js_boite(numero(GenreBoite::message), nom_programme, utf8(texte).c_str());
}

bool VueWeb::boite_dialogue(std::string_view texte, GenreBoite genre) {
    const bool oui_non = genre == GenreBoite::avertissement;
    return js_boite(numero(genre), oui_non ? titre_avertissement : titre_information,
                    utf8(texte).c_str()) != 0 &&
           oui_non;
}

void VueWeb::boite_erreur(std::string_view texte) {
    js_boite(numero(GenreBoite::erreur), nom_programme, utf8(texte).c_str());
}
