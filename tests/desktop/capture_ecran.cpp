// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the window in the middle of an exercise to a PNG, for the README
// (the build's target capture_readme writes docs/fenetre.png) and for the
// page's test that compares the page with the desktop's rendering:
//   QT_QPA_PLATFORM=offscreen capture_ecran fenetre.png
#include "tests/support/fenetre_de_test.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString sortie =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("fenetre.png");

    FenetreDeTest f;
    if (!f.montre()) {
        return 1;
    }

    f.commence(QStringLiteral("ABC"), QStringLiteral("A"), QStringLiteral("BC"),
               QStringLiteral("cm"));
    for (const char* r : {"A", "B", "C", "3", "4"}) {
        f.repond(QStringLiteral("case_reponse"), QString::fromLatin1(r));
    }
    f.tape(QStringLiteral("case_reponse"), QStringLiteral("9"));

    const bool ok = f.boites.vues.size() == 2 && f.form.grab().save(sortie);
    return ok ? 0 : 1;
}
