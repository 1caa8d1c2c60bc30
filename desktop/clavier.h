// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Keys as the design's platform reports them to the key handlers.
#pragma once

class QKeyEvent;

// The key code of a key-down event: 13 for Enter, of the main keyboard or the
// keypad; for any other key a code that is never 13.
int code_touche(const QKeyEvent* e);

// The character of a key-press event as one Windows-1252 byte: 13 for Enter,
// 0 when the key types no single character.
char caractere_tape(const QKeyEvent* e);

// The keypad's decimal key, which types the decimal separator. With the
// keypad modifier, xkb's layouts send "." (KP_Decimal) or "," (KP_Separator);
// the oss variants of the French layouts send a plain "." and "," from that
// key, recognised by its key code.
bool touche_decimale_du_pave(const QKeyEvent* e);
