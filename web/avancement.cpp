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

#include <array>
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

// The steps by names that stay the same from one exercise to the next, so
// that a platform's report lines pupils up step by step: the set-up lines,
// then the questions by their number and what they ask (side 1 is the leg on
// the left of the sketch). Letters, digits and "_" only, as a SCORM 1.2
// identifier takes them.
constexpr std::array<const char*, 3> lignes{"m1_nom_triangle", "m2_angle_droit", "m3_cote_cherche"};
constexpr std::array<const char*, 12> questions{"q01_sommet_angle_droit",
                                                "q02_sommet_gauche",
                                                "q03_sommet_droit",
                                                "q04_longueur_cote_gauche",
                                                "q05_longueur_cote_droit",
                                                "q06_longueur_hypotenuse",
                                                "q07_aire_carre_gauche",
                                                "q08_aire_carre_droit",
                                                "q09_aire_carre_hypotenuse",
                                                "q10_aire_carre_gauche_par_difference",
                                                "q11_aire_carre_droit_par_difference",
                                                "q12_longueur_cherchee"};

std::string nom_etape(const Rapport& r) {
    switch (r.controle) {
    case Controle::info1:
        return lignes[0];
    case Controle::info2:
        return lignes[1];
    case Controle::info3:
        return lignes[2];
    default:
        break;
    }
    if (r.num_question < 1 || r.num_question > questions.size()) {
        return "q00";
    }
    return questions[r.num_question - 1u];
}

} // namespace

void VueWeb::avancement(Avancement etape) {
    js_avancement(static_cast<int>(etape));
}

// A help is named after the step it was asked at: "_aide" for "Je n'y arrive
// pas..." (Button4, the expected value), "_rappel_theoreme" for Button5.
void VueWeb::rapporte(const Rapport& r) {
    std::string id = nom_etape(r);
    if (r.verdict == Verdict::aide) {
        id += r.controle == Controle::Button4 ? "_aide" : "_rappel_theoreme";
    }
    js_rapport(static_cast<int>(r.verdict), id.c_str(), cp1252_vers_utf8(r.reponse).c_str());
}
