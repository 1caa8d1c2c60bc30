// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the introduction box's text, UTF-8, for the build to write into the
// page: the page opens that box at once, while the module is still compiling.
#include "app/controles.h"
#include "app/windows1252.h"

#include <cstdio>

int main() {
    // One line: emscripten's stdout goes out at the end of each line.
    return std::puts(cp1252_vers_utf8(texte_introduction).c_str()) < 0 ? 1 : 0;
}
