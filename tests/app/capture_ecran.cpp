// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the window in the middle of an exercise to a PNG, for the README:
//   QT_QPA_PLATFORM=offscreen capture_ecran docs/fenetre.png
#include "app/form1.h"
#include "tests/support/boites_enregistrees.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Enters a value by key events, as at a keyboard. nom must be the object name of a QLineEdit
// inside the form, because the pointer is used unchecked.
void repond(TForm1& form, const char* nom, const QString& texte) {
    auto* e = form.findChild<QLineEdit*>(QString::fromLatin1(nom));
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, texte);
    QTest::keyClick(e, Qt::Key_Return);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString sortie =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("fenetre.png");

    // Declared before the form, which is built on a reference to it, so it is destroyed after the
    // form.
    BoitesEnregistrees boites;
    TForm1 form(boites, QStringLiteral("quadrilo"));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    repond(form, "info1", QStringLiteral("ABC"));
    repond(form, "info2", QStringLiteral("A"));
    repond(form, "info3", QStringLiteral("BC"));
    auto* liste = form.findChild<QComboBox*>(QStringLiteral("info4"));
    liste->setFocus();
    QTest::keyClicks(liste, QStringLiteral("cm"));
    form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    // Three vertex names, then the lengths of two sides: this brings the exercise to its first
    // area question.
    for (const char* r : {"A", "B", "C", "3", "4"})
        repond(form, "case_reponse", QString::fromLatin1(r));
    auto* reponse = form.findChild<QLineEdit*>(QStringLiteral("case_reponse"));
    // No Return follows, so the picture shows the 9 typed but not yet submitted.
    QTest::keyClicks(reponse, QStringLiteral("9"));

    // Without exactly two recorded boxes the && stops before save, so no picture is written and
    // the exit code is 1.
    const bool ok = boites.vues.size() == 2 && form.grab().save(sortie);
    return ok ? 0 : 1;
}
