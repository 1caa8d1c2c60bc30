// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window under a real window manager (tests/desktop/sous_openbox.sh): its
// outer size, frame and caption included, at the first show, and the pupil's
// own size kept when the window is minimised and restored.
#include "tests/support/fenetre_de_test.h"
#include "tests/support/formulaire_attendu.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>
#include <memory>

class TestCadre : public QObject {
    Q_OBJECT

    std::unique_ptr<FenetreDeTest> f;

  private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            QSKIP("needs an X display with a window manager: run it through sous_openbox.sh");
        }
    }

    void init() {
        f = std::make_unique<FenetreDeTest>();
        QVERIFY(f->montre());
        // The window manager has framed the window.
        QTRY_VERIFY(f->form.frameGeometry().size() != f->form.size());
    }

    void cleanup() { f.reset(); }

    void taille_exterieure_au_premier_affichage() {
        QTRY_COMPARE(f->form.frameGeometry(), formulaire_attendu().cadre);
    }

    void reduire_puis_restaurer_garde_la_taille() {
        TForm1& form = f->form;
        QTRY_COMPARE(form.frameGeometry().size(), formulaire_attendu().cadre.size());
        form.resize(900, 700);
        QTRY_COMPARE(form.size(), QSize(900, 700));

        form.showMinimized();
        QTRY_VERIFY(!form.windowHandle()->isExposed());
        form.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // A resize made on the way back would have come by now: the window
        // is drawn and active again.
        QCoreApplication::processEvents();
        QCOMPARE(form.size(), QSize(900, 700));
    }

    // The oss variants of xkb's French layouts (fr(oss), fr(bepo), fr(afnor))
    // give the keypad's decimal key a plain "." (NumLock on) and "," (AltGr),
    // without the keypad modifier: the key is known by its xkb code, 91.
    void touche_decimale_des_variantes_oss_data() {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("keypad key, '.'") << 91u << "."
                                         << "1,";
        QTest::newRow("keypad key, ','") << 91u << ","
                                         << "1,";
        QTest::newRow("main '.' key (fr: Shift+;)") << 59u << "."
                                                    << "1.";
    }

    void touche_decimale_des_variantes_oss() {
        QFETCH(quint32, code);
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        auto* e = f->edition(QStringLiteral("info1"));
        e->setFocus();
        QTest::keyClicks(e, "1");
        QKeyEvent touche(QEvent::KeyPress, texte == "." ? Qt::Key_Period : Qt::Key_Comma,
                         Qt::NoModifier, code, 0, 0, texte);
        QApplication::sendEvent(e, &touche);
        QCOMPARE(e->text(), attendu);
    }
};

QTEST_MAIN(TestCadre)
#include "tst_cadre.moc"
