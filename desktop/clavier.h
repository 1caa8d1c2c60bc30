// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The keypad's decimal key as the number boxes see it.
#pragma once

class QKeyEvent;

// The keypad's decimal key, which types the decimal separator. With the
// keypad modifier, xkb's layouts send "." (KP_Decimal) or "," (KP_Separator);
// the oss variants of the French layouts send a plain "." and "," from that
// key, recognised by its key code.
bool touche_decimale_du_pave(const QKeyEvent* e);
