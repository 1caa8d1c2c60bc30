// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/clavier.h"

#include "desktop/cp1252.h"
#include "exercise/programme.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// X11 and Wayland report xkb key codes: the keypad's decimal key is evdev's
// KEY_KPDOT (83) plus 8.
constexpr quint32 code_xkb_decimale_du_pave = 91;

bool est_entree(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

bool codes_xkb() {
    const QString plateforme = QGuiApplication::platformName();
    return plateforme == QLatin1String("xcb") || plateforme.startsWith(QLatin1String("wayland"));
}

} // namespace

int code_touche(const QKeyEvent* e) {
    if (est_entree(e)) {
        return touche_entree;
    }
    // Qt's codes for the other keys are printable characters or start at
    // 0x01000000; none is 13.
    return e->key();
}

char caractere_tape(const QKeyEvent* e) {
    if (est_entree(e)) {
        return static_cast<char>(touche_entree);
    }
    if (e->text().size() != 1) {
        return '\0';
    }
    return vers_cp1252(e->text()).front();
}

bool touche_decimale_du_pave(const QKeyEvent* e) {
    if (e->text() != QLatin1String(".") && e->text() != QLatin1String(",")) {
        return false;
    }
    return e->modifiers().testFlag(Qt::KeypadModifier) ||
           (codes_xkb() && e->nativeScanCode() == code_xkb_decimale_du_pave);
}
