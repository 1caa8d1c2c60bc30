// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as both front-ends run it: the start-up, the map from a
// control's event to its handler, and the one place where an exception that
// escapes a handler becomes the error box. The exercise's logic stays behind
// it.
#pragma once

#include "exercise/cote.h"
#include "exercise/vue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

// What reaches a handler: Enter in an edit box, a click on a button, the
// pupil's change of the unit box.
enum class Evenement : std::uint8_t { entree, clic, changement };

// The front-end's name for an event, which the page's script wires to the
// browser's own.
const char* nom_evenement(Evenement e);

// A control's event that runs a handler of the exercise.
struct Liaison {
    Controle controle;
    Evenement evenement;
};

class Programme {
  public:
    // Every control whose event runs a handler: the front-ends wire their
    // events from it.
    static constexpr std::size_t nombre_liaisons = 11;
    static const std::array<Liaison, nombre_liaisons> liaisons;

    explicit Programme(Vue& vue);
    ~Programme();
    Programme(const Programme&) = delete;
    Programme& operator=(const Programme&) = delete;

    // The start-up: the introduction box alone on the screen, the reset, the
    // focus in info1.
    void demarre() noexcept;

    // Runs the handler of a control's event; an event with no handler does
    // nothing.
    void evenement(Evenement e, Controle c) noexcept;

    // The question the pupil is at (0 before the first, the last on the
    // final screen) and the sought side (0 hypotenuse, 1 side 1, 2 side 2),
    // which the pupil reads off the arrow and the red area.
    std::uint8_t num_question() const;
    std::uint8_t cote_cherchee() const;
    // The sides as named at the start and measured so far ([0] hypotenuse,
    // [1] side 1, [2] side 2), for the window tests' model of a pupil who
    // knows the way.
    const std::array<Cote, 3>& cotes() const;

  private:
    // The exercise's logic, which only the program reaches.
    class Logique;
    // Each liaison with the handler it runs.
    struct Gestionnaire;
    static const std::array<Gestionnaire, nombre_liaisons> gestionnaires_;

    // Runs one handler; an exception that escapes it is shown in the error
    // box and the program goes on.
    template <class Action> void distribue(Action&& action) noexcept {
        try {
            action();
        } catch (const std::exception& e) {
            montre_erreur(e.what());
        } catch (...) {
            montre_erreur("Unknown exception");
        }
    }
    void montre_erreur(std::string message) noexcept;

    Vue& vue_;
    std::unique_ptr<Logique> logique_;
};
