// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's entries into the program: the start-up and one event at a time.
#include "exercise/programme.h"
#include "web/vue_web.h"

#include <emscripten/emscripten.h>
#include <memory>

namespace {

struct Fenetre {
    VueWeb vue;
    Programme programme{vue};
};
std::unique_ptr<Fenetre> fenetre;

} // namespace

// The page has built the window from the form's facts, hidden, and wired
// each control's event to quadrilo_evenement; the introduction box stands
// alone; the page shows the window once this returns.
extern "C" EMSCRIPTEN_KEEPALIVE void quadrilo_demarre() {
    fenetre = std::make_unique<Fenetre>();
    fenetre->programme.demarre();
}

extern "C" EMSCRIPTEN_KEEPALIVE void quadrilo_evenement(int evenement, int numero) {
    fenetre->programme.evenement(static_cast<Evenement>(evenement), static_cast<Controle>(numero));
}
