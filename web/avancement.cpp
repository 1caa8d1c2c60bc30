// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's progress leaves the module as one event on the page's document,
// "quadrilo:avancement", whose detail names the step. Whoever reports it to a
// learning platform listens there; with no listener nothing happens.
#include "web/vue_web.h"

#include <emscripten/emscripten.h>

namespace {

EM_JS(void, js_avancement, (const char* etape), {
    document.dispatchEvent(new CustomEvent("quadrilo:avancement", {detail : UTF8ToString(etape)}));
});

} // namespace

void VueWeb::avancement(Avancement etape) {
    switch (etape) {
    case Avancement::exercice_commence:
        js_avancement("exercice_commence");
        break;
    case Avancement::cote_trouve:
        js_avancement("cote_trouve");
        break;
    }
}
