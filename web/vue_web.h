// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window of the web page as the exercise sees it. Every operation calls
// the page's script at once; texts cross as Windows-1252 on this side and as
// Unicode on the page's.
#pragma once

#include "design/controles.h"
#include "design/questions.h"
#include "exercise/vue.h"

#include <array>
#include <cstdint>
#include <string>

// The on-screen keyboard a box opens on a phone: capitals for a triangle's
// letters, the decimal keypad for a number, plain lower-case for a unit.
enum class Clavier : std::uint8_t { lettres, nombre, unite };

constexpr Clavier clavier_de(SorteQuestion s) {
    return s == SorteQuestion::sommet ? Clavier::lettres : Clavier::nombre;
}

struct ClavierDeBoite {
    Controle id;
    Clavier clavier;
};
// Each box's keyboard at the start; the answer box's then follows its question.
inline constexpr std::array<ClavierDeBoite, 6> claviers{{
    {Controle::info1, Clavier::lettres},
    {Controle::info2, Clavier::lettres},
    {Controle::info3, Clavier::lettres},
    {Controle::info4, Clavier::unite},
    {Controle::case_reponse, clavier_de(premiere_sorte)},
    {Controle::resultat, Clavier::nombre},
}};

class VueWeb final : public Vue {
  public:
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
    void avancement(Avancement etape) override;     // web/avancement.cpp
    void rapporte(const Rapport& rapport) override; // web/avancement.cpp
    void boite_message(std::string_view texte) override;
    bool boite_dialogue(std::string_view texte, GenreBoite genre) override;
    void boite_erreur(std::string_view texte) override;
};
