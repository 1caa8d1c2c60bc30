// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On every machine, the arithmetic over a fixed sequence of operand pairs
// gives the x87's digest: the constant in operandes.h, which tst_x87 checks
// against the hardware itself on x86.
#include "operandes.h"

#include <cstdio>
#include <doctest/doctest.h>
#include <string_view>

using namespace numtext;

TEST_CASE("empreinte_du_x87") {
    for (const operandes::Operation op : operandes::toutes) {
        CAPTURE(std::string_view(operandes::nom(op)));
        const std::uint64_t nous = operandes::empreinte(op, operandes::par_etendu);
        char message[40];
        std::snprintf(message, sizeof message, "digest 0x%016llX",
                      static_cast<unsigned long long>(nous));
        CHECK_MESSAGE(nous == operandes::empreinte_x87(op), message);
    }
}
