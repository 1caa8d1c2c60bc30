// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The logic's texts are Windows-1252 bytes; Qt's are UTF-16.
#pragma once

#include <QString>
#include <string>
#include <string_view>

// A character with no Windows-1252 form becomes 0x81 (design/windows1252.h).
std::string vers_cp1252(const QString& texte);

// The five undefined bytes come back as U+FFFD.
QString depuis_cp1252(std::string_view texte);
