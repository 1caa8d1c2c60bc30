// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise's logic: its state, the set-up dialogue, the answer checks,
// the question sequence and the hints. The program's liaisons run its
// handlers, its only entries; the window is reached through Vue alone.
#pragma once

#include "exercise/cote.h"
#include "exercise/programme.h"
#include "exercise/vue.h"
#include "numtext/etendu.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct Question;

class Programme::Logique {
  public:
    explicit Logique(Vue& vue) : vue_(vue) {}

    // The handlers, by what the pupil asks for: the buttons' "Commencer la
    // recherche", "Nouvelle recherche", "Revoir le message d'introduction",
    // "Je n'y arrive pas..." and "Rappel du théorème de Pythagore"; Enter on
    // each set-up line and on the answer; the unit picked or typed.
    void commence_recherche();
    void nouvelle_recherche();
    void montre_introduction();
    void montre_reponse_attendue();
    void rappelle_theoreme();
    void valide_triangle();
    void valide_angle_droit();
    void valide_cote_cherche();
    void unite_choisie();
    void valide_reponse();

    // The question the pupil is at (0 before the first, the last on the
    // final screen) and the sought side (0 hypotenuse, 1 side 1, 2 side 2),
    // which the pupil reads off the arrow and the red area.
    std::uint8_t num_question() const { return num_question_; }
    std::uint8_t cote_cherchee() const { return cote_cherchee_; }
    // The sides as named at the start and measured so far, for the window
    // tests' model of a pupil who knows the way.
    const std::array<Cote, 3>& cotes() const { return cotes_; }

  private:
    // Reset for a new exercise.
    void efface_recherche();

    // Set-up. A letter is a text of one character, or empty for a position
    // beyond the end of its text: a missing letter equals no letter.
    static bool majuscules(std::string_view texte);
    static bool est_sommet(std::string_view lettre, std::string_view nom);
    static std::string inverse(std::string_view nom);
    void nomme_cotes();
    void trouve_cote_cherchee();
    void prepare_recherche();

    // Answer checks: they read the screen and set flags, nothing else. An
    // accepted number goes on to the advance as the check read it.
    struct Jugement {
        bool acceptee = false;
        numtext::Etendu nombre{};
    };
    Jugement verifie_reponse();
    Jugement verifie_nombre(const Question& posee);
    bool verifie_racine(numtext::Etendu reponse, numtext::Etendu aire);
    static bool racine_approchee(numtext::Etendu racine, numtext::Etendu aire);

    // Question sequence.
    void debut_questions();
    void question_suivante(numtext::Etendu nombre = {});
    void applique(const Question& faite, numtext::Etendu nombre);
    // The squares once this side's length is known; may throw EMathError.
    std::array<numtext::Etendu, 3> carres_avec(numtext::Etendu longueur, std::uint8_t cote) const;
    // The question being asked; none before the first.
    const Question* question_en_cours() const;
    const char* etape() const;
    void arrive_a(std::uint8_t q);
    void etape_finale();
    void reussite();

    // Hints.
    void message_erreur();
    void reprise_des_longueurs();
    void revele(numtext::Etendu valeur);

    Vue& vue_;

    // Exercise state.
    std::uint8_t num_question_ = 0;
    std::uint8_t cote_cherchee_ = 0;
    std::array<Cote, 3> cotes_{};             // [0] hypotenuse, [1] side 1, [2] side 2
    std::array<numtext::Etendu, 3> carres_{}; // areas of the squares on cotes_[i]
    bool hypotenuse_trop_courte_ = false;
    bool reponse_fausse_ = false;
    bool reprise_ = false;
    bool valeur_approchee_ = false;
    // The length just checked is a number whose square (or, with the
    // hypotenuse sought, the sum of the squares) leaves the extended range:
    // the advance could not compute with it. Set by the check, cleared by
    // message_erreur.
    bool longueur_trop_grande_ = false;
};
