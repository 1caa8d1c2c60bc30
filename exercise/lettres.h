// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Letters of a text by position, counted from 1. A position beyond the end of
// a text holds no letter, and no text is ever read past its end.
#pragma once

#include <cstddef>
#include <string_view>

// Letter i of a text as a one-character text; empty when the text is shorter.
inline std::string_view lettre(std::string_view texte, std::size_t i) {
    if (i < 1 || i > texte.size()) {
        return {};
    }
    return texte.substr(i - 1, 1);
}

// Whether a text is letter i of a name. A missing letter equals nothing, not
// even the empty text.
inline bool est_lettre(std::string_view texte, std::string_view nom, std::size_t i) {
    const std::string_view l = lettre(nom, i);
    return !l.empty() && texte == l;
}
