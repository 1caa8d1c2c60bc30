// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/programme.h"

#include "exercise/resol.h"

#include <algorithm>

const std::array<Liaison, 11> liaisons = {{
    {Controle::info1, Evenement::entree, [](Resol& r) { r.info1KeyDown(touche_entree); }},
    {Controle::info2, Evenement::entree, [](Resol& r) { r.info2KeyDown(touche_entree); }},
    {Controle::info3, Evenement::entree, [](Resol& r) { r.info3KeyDown(touche_entree); }},
    {Controle::case_reponse, Evenement::entree,
     [](Resol& r) { r.case_reponseKeyDown(touche_entree); }},
    {Controle::resultat, Evenement::entree, [](Resol& r) { r.case_reponseKeyDown(touche_entree); }},
    {Controle::Button1, Evenement::clic, [](Resol& r) { r.Button1Click(); }},
    {Controle::Button2, Evenement::clic, [](Resol& r) { r.Button2Click(); }},
    {Controle::Button3, Evenement::clic, [](Resol& r) { r.Button3Click(); }},
    {Controle::Button4, Evenement::clic, [](Resol& r) { r.Button4Click(); }},
    {Controle::Button5, Evenement::clic, [](Resol& r) { r.Button5Click(); }},
    {Controle::info4, Evenement::changement, [](Resol& r) { r.info4Change(); }},
}};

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

Programme::Programme(Vue& vue) : vue_(vue), resol_(std::make_unique<Resol>(vue)) {}

Programme::~Programme() = default;

void Programme::demarre() noexcept {
    distribue([this] { resol_->Button3Click(); });
    distribue([this] { resol_->Button2Click(); });
    vue_.donne_focus(Controle::info1);
}

void Programme::evenement(Evenement e, Controle c) noexcept {
    const auto liaison = std::find_if(liaisons.begin(), liaisons.end(), [&](const Liaison& l) {
        return l.controle == c && l.evenement == e;
    });
    if (liaison != liaisons.end()) {
        distribue([&] { liaison->gestionnaire(*resol_); });
    }
}

std::uint8_t Programme::num_question() const {
    return resol_->num_question();
}

std::uint8_t Programme::cote_cherchee() const {
    return resol_->cote_cherchee();
}

const std::array<Cote, 3>& Programme::cotes() const {
    return resol_->cotes();
}

// The error box's text: a full stop is added when the message's last
// character sorts after the full stop.
void Programme::montre_erreur(std::string message) noexcept {
    try {
        if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
            message += '.';
        }
        vue_.boite_erreur(message);
    } catch (...) {
        // Nothing may cross the event loop, not even a failing box.
    }
}
