// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's progress leaves the module as one event on the page's document,
// "quadrilo:avancement", whose detail is a record: {avancement} for an
// exercise started or the sought side found; {verdict, id, reponse} for a
// step, an answer accepted or refused or a help asked for. Avancement and
// Verdict cross as their numbers, which the form's facts name for the page.
// Whoever reports it to a learning platform listens there; with no listener
// nothing happens.
#include "design/windows1252.h"
#include "web/vue_web.h"

#include <emscripten/emscripten.h>
#include <string>
#include <string_view>

namespace {

EM_JS(void, js_avancement, (int avancement),
      { document.dispatchEvent(new CustomEvent("quadrilo:avancement", {detail : {avancement}})); });
EM_JS(void, js_rapport, (int verdict, const char* id, const char* reponse), {
    const detail = {verdict, id : UTF8ToString(id), reponse : UTF8ToString(reponse)};
    document.dispatchEvent(new CustomEvent("quadrilo:avancement", {detail}));
});

} // namespace

void VueWeb::avancement(Avancement etape) {
    js_avancement(static_cast<int>(etape));
}

// Each step by the name the exercise gives it, so that a platform's report
// lines pupils up step by step. A help is named after the step it was asked
// at: "_aide" for "Je n'y arrive pas..." (Button4, the expected value),
// "_rappel_theoreme" for Button5.
void VueWeb::rapporte(const Rapport& r) {
    std::string id = r.etape;
    if (r.verdict == Verdict::aide) {
        id += r.controle == Controle::Button4 ? "_aide" : "_rappel_theoreme";
    }
    js_rapport(static_cast<int>(r.verdict), id.c_str(), cp1252_vers_utf8(r.reponse).c_str());
}
