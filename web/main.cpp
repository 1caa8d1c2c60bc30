// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's entries into the exercise: the start-up and one event at a time,
// as the desktop window's handlers, each behind the same error box.
#include "app/controles.h"
#include "exercise/resol.h"
#include "numtext/numtext.h"
#include "web/vue_web.h"

#include <emscripten/emscripten.h>
#include <exception>
#include <memory>

namespace {

// The page's events, as its script numbers them.
enum class Evenement : int { entree = 0, clic = 1, changement = 2 };

EM_JS(void, js_separateur, (int caractere),
      { Module.fenetre.separateur(String.fromCharCode(caractere)); });
EM_JS(void, js_relie, (int id, const char* evenement),
      { Module.fenetre.relie(id, UTF8ToString(evenement)); });

// Which control's event reaches a handler, as on the desktop.
void relie_evenements() {
    using enum Controle;
    for (Controle c : {info1, info2, info3, case_reponse, resultat})
        js_relie(static_cast<int>(c), "entree");
    for (Controle c : {Button1, Button2, Button3, Button4, Button5})
        js_relie(static_cast<int>(c), "clic");
    js_relie(static_cast<int>(info4), "changement");
}

struct Fenetre {
    VueWeb vue;
    Resol resol{vue};
};
std::unique_ptr<Fenetre> fenetre;

template <class Gestionnaire> void distribue(Gestionnaire&& gestionnaire) noexcept {
    try {
        gestionnaire();
    } catch (const std::exception& e) {
        fenetre->vue.boite_erreur(e.what());
    } catch (...) {
        fenetre->vue.boite_erreur("Unknown exception");
    }
}

void Button3Click() {
    fenetre->vue.boite_message(texte_introduction);
}

} // namespace

// The window is built hidden; the introduction box stands alone; the page
// shows the window once this returns.
extern "C" EMSCRIPTEN_KEEPALIVE void quadrilo_demarre() {
    fenetre = std::make_unique<Fenetre>();
    relie_evenements();
    fenetre->resol.initialise();
    js_separateur(static_cast<unsigned char>(separateur_decimal));
    distribue([] { Button3Click(); });
    distribue([] { fenetre->resol.Button2Click(); });
    fenetre->vue.donne_focus(Controle::info1);
}

extern "C" EMSCRIPTEN_KEEPALIVE void quadrilo_evenement(int evenement, int numero) {
    const auto c = static_cast<Controle>(numero);
    Resol& r = fenetre->resol;
    distribue([&] {
        using enum Controle;
        switch (static_cast<Evenement>(evenement)) {
        case Evenement::entree:
            if (c == info1)
                r.info1KeyDown(touche_entree);
            else if (c == info2)
                r.info2KeyDown(touche_entree);
            else if (c == info3)
                r.info3KeyDown(touche_entree);
            else if (c == case_reponse || c == resultat)
                r.case_reponseKeyDown(touche_entree);
            break;
        case Evenement::clic:
            if (c == Button1)
                r.Button1Click();
            else if (c == Button2)
                r.Button2Click();
            else if (c == Button3)
                Button3Click();
            else if (c == Button4)
                r.Button4Click();
            else if (c == Button5)
                r.Button5Click();
            break;
        case Evenement::changement:
            if (c == info4)
                r.info4Change();
            break;
        }
    });
}
