// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The libraries' tests run under the user's locale, as the program does once
// its toolkit has set it: the texts must not follow it.
#define DOCTEST_CONFIG_IMPLEMENT
#include <clocale>
#include <doctest/doctest.h>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    doctest::Context contexte;
#ifdef __EMSCRIPTEN__
    // Under node every stream passes for a terminal: colours would reach the
    // test names that CTest reads from the program's listing.
    contexte.setOption("no-colors", true);
#endif
    contexte.applyCommandLine(argc, argv);
    return contexte.run();
}
