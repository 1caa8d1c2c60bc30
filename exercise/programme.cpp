// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/programme.h"

#include "design/windows1252.h"

#include <exception>

const std::array<Liaison, 11> liaisons = {{
    {Controle::info1, Evenement::entree},
    {Controle::info2, Evenement::entree},
    {Controle::info3, Evenement::entree},
    {Controle::case_reponse, Evenement::entree},
    {Controle::resultat, Evenement::entree},
    {Controle::Button1, Evenement::clic},
    {Controle::Button2, Evenement::clic},
    {Controle::Button3, Evenement::clic},
    {Controle::Button4, Evenement::clic},
    {Controle::Button5, Evenement::clic},
    {Controle::info4, Evenement::changement},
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

void Programme::demarre() noexcept {
    distribue([this] { resol_.initialise(); });
    distribue([this] { Button3Click(); });
    distribue([this] { resol_.Button2Click(); });
    vue_.donne_focus(Controle::info1);
}

void Programme::Button3Click() {
    vue_.boite_message(utf8_vers_cp1252(texte_introduction));
}

void Programme::evenement(Evenement e, Controle c) noexcept {
    using enum Controle;
    distribue([&] {
        switch (e) {
        case Evenement::entree:
            if (c == info1) {
                resol_.info1KeyDown(touche_entree);
            } else if (c == info2) {
                resol_.info2KeyDown(touche_entree);
            } else if (c == info3) {
                resol_.info3KeyDown(touche_entree);
            } else if (c == case_reponse || c == resultat) {
                resol_.case_reponseKeyDown(touche_entree);
            }
            break;
        case Evenement::clic:
            if (c == Button1) {
                resol_.Button1Click();
            } else if (c == Button2) {
                resol_.Button2Click();
            } else if (c == Button3) {
                Button3Click();
            } else if (c == Button4) {
                resol_.Button4Click();
            } else if (c == Button5) {
                resol_.Button5Click();
            }
            break;
        case Evenement::changement:
            if (c == info4) {
                resol_.info4Change();
            }
            break;
        }
    });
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
