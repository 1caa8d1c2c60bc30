// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as both front-ends run it: the start-up, the map from a
// control's event to its handler, and the one place where an exception that
// escapes a handler becomes the error box.
#pragma once

#include "exercise/resol.h"
#include "exercise/vue.h"

#include <array>
#include <cstdint>
#include <string>

// What reaches a handler: Enter in an edit box (its key-down handler acts on
// Enter alone), a click on a button, the pupil's change of the unit box.
enum class Evenement : std::uint8_t { entree, clic, changement };

// The front-end's name for an event, which the page's script wires to the
// browser's own.
const char* nom_evenement(Evenement e);

struct Liaison {
    Controle controle;
    Evenement evenement;
};
// Every control whose event runs a handler.
extern const std::array<Liaison, 11> liaisons;

class Programme {
  public:
    explicit Programme(Vue& vue) : vue_(vue), resol_(vue) {}

    // FormCreate: the decimal separator and the labels, the introduction box
    // alone on the screen, the reset, the focus in info1.
    void demarre() noexcept;

    // Runs the handler of a control's event; an event with no handler does
    // nothing.
    void evenement(Evenement e, Controle c) noexcept;

    // Runs one handler; an exception that escapes it is shown in the error
    // box and the program goes on.
    template <class Gestionnaire> void distribue(Gestionnaire&& gestionnaire) noexcept {
        try {
            gestionnaire();
        } catch (const std::exception& e) {
            montre_erreur(e.what());
        } catch (...) {
            montre_erreur("Unknown exception");
        }
    }

    const Resol& resol() const { return resol_; }

    void Button3Click();

  private:
    void montre_erreur(std::string message) noexcept;

    Vue& vue_;
    Resol resol_;
};
