// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The real window as the window tests and the benchmarks drive it: built with
// recorded boxes, shown and active, and answered as the pupil answers, by
// typing into a box and pressing Enter.
#pragma once

#include "desktop/form1.h"
#include "tests/support/boites_enregistrees.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

// The window's accessibility events go to Qt, or to the test's listener
// instead once it sets one.
class AnnoncesEcoutees : public AnnoncesQt {
  public:
    std::function<void(QAccessibleEvent*)> ecoute;
    void signale(QAccessibleEvent* evenement) override {
        if (ecoute) {
            ecoute(evenement);
        } else {
            AnnoncesQt::signale(evenement);
        }
    }
};

class FenetreDeTest {
  public:
    BoitesEnregistrees boites;
    AnnoncesEcoutees annonces;
    TForm1 form{boites, annonces, QStringLiteral("quadrilo")};

    // Shows the window and waits until it is drawn and holds the keyboard
    // focus; false when that never comes.
    [[nodiscard]] bool montre() {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) {
            return false;
        }
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    }

    QWidget* w(const QString& nom) const {
        auto* c = form.findChild<QWidget*>(nom);
        if (c == nullptr) {
            qFatal("no control %s", qPrintable(nom));
        }
        return c;
    }
    QWidget* w(Controle c) const { return form.controle(c); }
    QLineEdit* edition(const QString& nom) const { return qobject_cast<QLineEdit*>(w(nom)); }

    // Replaces what a box holds with a text typed key by key.
    void tape(const QString& nom, const QString& texte) {
        QLineEdit* e = edition(nom);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, texte);
    }

    void repond(const QString& nom, const QString& texte) {
        tape(nom, texte);
        QTest::keyClick(edition(nom), Qt::Key_Return);
    }

    // The three set-up lines, the unit typed, and "Commencer la recherche".
    void commence(const QString& triangle, const QString& angle, const QString& cherche,
                  const QString& unite) {
        repond(QStringLiteral("info1"), triangle);
        repond(QStringLiteral("info2"), angle);
        repond(QStringLiteral("info3"), cherche);
        auto* liste = qobject_cast<QComboBox*>(w(Controle::info4));
        liste->setFocus();
        QTest::keyClicks(liste, unite);
        QTest::mouseClick(w(Controle::Button1), Qt::LeftButton);
    }
};
