// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window for logic tests: it keeps each control's state as the view
// operations leave it, records every box in order and answers the Yes/No box
// from a script.
#pragma once

#include "exercise/vue.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

struct EtatControle {
    std::string texte;
    bool visible = false;
    int gauche = 0;
    int haut = 0;
    int largeur = 0;
    Couleur couleur = Couleur::clWindowText;
    bool actif = true;
    bool operator==(const EtatControle&) const = default;
};

struct Boite {
    GenreBoite genre;
    std::string texte;
    bool operator==(const Boite&) const = default;
};

// A report as the fake window keeps it, its text copied.
struct RapportVu {
    Verdict verdict;
    Controle controle;
    int num_question;
    std::string etape;
    std::string reponse;
    bool operator==(const RapportVu&) const = default;
};

class VueFactice final : public Vue {
  public:
    // The controls as the form's table stores them, shown or hidden, placed
    // and sized, before the start-up runs; their texts empty.
    VueFactice();

    EtatControle& operator[](Controle c) { return controles_[static_cast<std::size_t>(c)]; }
    const EtatControle& operator[](Controle c) const {
        return controles_[static_cast<std::size_t>(c)];
    }

    const std::array<EtatControle, nombre_controles>& controles() const { return controles_; }

    std::optional<Controle> focus;
    std::vector<Boite> boites;
    // The pupil's answers to the coming Yes/No boxes; a box with no scripted
    // answer throws std::logic_error with this message, whose error box fails
    // the test unless it expects one.
    std::deque<bool> reponses_oui_non;
    std::string panne = "Yes/No box without a scripted answer";
    // The question the logic last said is in place.
    std::uint8_t derniere_question_posee = 0;
    // Every step the logic reported, in order.
    std::vector<RapportVu> rapports;

    void montre(Controle c) override;
    void cache(Controle c) override;
    void ecrit(Controle c, std::string_view texte) override;
    std::string lit(Controle c) const override;
    void place(Controle c, int gauche, int haut) override;
    void fixe_largeur(Controle c, int largeur) override;
    void fixe_couleur(Controle c, Couleur couleur) override;
    void vide(Controle c) override;
    void donne_focus(Controle c) override;
    void active(Controle c, bool actif) override;
    void question_posee(std::uint8_t num_question, const Repere* repere) override;
    void rapporte(const Rapport& rapport) override;
    void boite_message(std::string_view texte) override;
    bool boite_dialogue(std::string_view texte, GenreBoite genre) override;
    void boite_erreur(std::string_view texte) override;

  private:
    std::array<EtatControle, nombre_controles> controles_{};
};
