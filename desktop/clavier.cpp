// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/clavier.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// X11 and Wayland report xkb key codes: the keypad's decimal key is evdev's
// KEY_KPDOT (83) plus 8.
constexpr quint32 code_xkb_decimale_du_pave = 91;

bool codes_xkb() {
    const QString plateforme = QGuiApplication::platformName();
    return plateforme == QLatin1String("xcb") || plateforme.startsWith(QLatin1String("wayland"));
}

} // namespace

bool touche_decimale_du_pave(const QKeyEvent* e) {
    if (e->text() != QLatin1String(".") && e->text() != QLatin1String(",")) {
        return false;
    }
    return e->modifiers().testFlag(Qt::KeypadModifier) ||
           (codes_xkb() && e->nativeScanCode() == code_xkb_decimale_du_pave);
}
