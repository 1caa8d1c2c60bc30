// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every control of the window as it is stored: kind, place, size, start
// visibility, caption and tab order, in the order they are stacked.
#pragma once

#include "exercise/vue.h"

#include <array>
#include <cstdint>

enum class Genre : std::uint8_t { image, etiquette, fleche, edition, liste, bouton, panneau, memo };

struct DescriptionControle {
    Controle id;
    Genre genre;
    int gauche, haut, largeur, hauteur;
    bool visible;
    const char* texte;    // UTF-8 caption, "" when none
    int ordre_tabulation; // -1: takes no part in the tab order
    const char* bulle;    // UTF-8 tooltip, "" when none
};

extern const std::array<DescriptionControle, nombre_controles> controles;

// The three lines of Memo1.
extern const std::array<const char*, 3> lignes_memo;

// The eleven units of info4, in order.
extern const std::array<const char*, 11> unites;
