// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/vue.h"

#include <array>

namespace {

// Turns a control into its name by using its enumerator's value as an index, so the names must
// keep the order of Controle; a missing last entry would compile as a null pointer.
constexpr std::array<const char*, nombre_controles> noms{
    "Image1", "sommet0", "sommet1",  "sommet2", "cote1",    "cote2",        "cote0", "aire1",
    "aire2",  "aire0",   "fleche",   "etape1",  "info1",    "etape2",       "info2", "etape3",
    "info3",  "etape4",  "info4",    "Button1", "question", "case_reponse", "unite", "Button4",
    "Memo1",  "etape5",  "resultat", "Button2", "Button3",  "Button5",
};

} // namespace

// The index is unchecked, so c must be below nombre_controles; the result points to a literal,
// never to be freed.
const char* nom_controle(Controle c) {
    return noms[static_cast<std::size_t>(c)];
}
