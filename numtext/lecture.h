// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading without the exception: texte_en_nombre's decision and value, for
// callers that only ask whether a text is a number (the exception costs a
// couple of hundred times more than the reading).
#pragma once

#include "numtext/etendu.h"

#include <optional>
#include <string_view>

namespace numtext {

// The value texte_en_nombre gives, or nothing where it throws EConvertError.
std::optional<Etendu> lit_nombre(std::string_view t, char separateur);

} // namespace numtext
