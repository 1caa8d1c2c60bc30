// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window at the screen scale given by QT_SCALE_FACTOR: places stay in
// logical pixels, the sketch is drawn at full resolution, and no fixed caption
// is cut off.
#include "design/controles.h"
#include "desktop/croquis.h"
#include "desktop/form1.h"
#include "tests/support/fenetre_de_test.h"
#include "tests/support/formulaire_attendu.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <memory>

// Shows one window at the scale taken from QT_SCALE_FACTOR and measures its places, drawing and
// captions against that scale. The window is built in initTestCase and shared by the tests, which
// find its controls by object name. Positions and font widths are compared in logical pixels,
// while grabbed images are read in device pixels, so coordinates are multiplied by echelle before
// a pixel is looked up. A test that changes the window has to leave it usable for the next one.
class TestEchelle : public QObject {
    Q_OBJECT

    std::unique_ptr<FenetreDeTest> f;
    TForm1* form = nullptr;
    qreal echelle = 1;

    QWidget* w(const char* nom) const {
        return form->findChild<QWidget*>(QString::fromLatin1(nom));
    }

  private slots:
    void initTestCase() {
        // Qt applies the variable when the application object is made, before this slot runs; it
        // is read again here to know the ratio to expect.
        echelle = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                      ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                      : 1.0;
        f = std::make_unique<FenetreDeTest>();
        form = &f->form;
        QVERIFY(f->montre());
        QCOMPARE(form->devicePixelRatio(), echelle);
    }

    void cleanupTestCase() {
        form = nullptr;
        f.reset();
    }

    void places_logiques() {
        for (const ControleAttendu& c : formulaire_attendu().controles) {
            QCOMPARE(form->findChild<QWidget*>(c.nom)->pos(), c.place.topLeft());
        }
    }

    // Every corner is drawn where it falls on the device pixels, and the
    // rendering has the device's resolution, not an enlarged 96 dpi bitmap.
    void croquis_net() {
        const QPixmap rendu = form->grab();
        QCOMPARE(rendu.devicePixelRatio(), echelle);
        const QImage image = rendu.toImage();
        QCOMPARE(image.width(), qRound(form->width() * echelle));
        const QPoint origine = w("Image1")->pos();
        // The search margin grows with the scale: 1 gives 3 x 3 device pixels around a corner,
        // 1.25 rounds up to 2 and gives 5 x 5.
        const int marge = qCeil(echelle);
        for (const QPoint& coin : figure::coins) {
            // Half a pixel is added before scaling to aim at the middle of the logical pixel: at
            // scale 2, logical 10 becomes 21, inside the device pixels 20 and 21 that it covers.
            const QPointF centre = (QPointF(origine + coin) + QPointF(0.5, 0.5)) * echelle;
            int plus_sombre = 255;
            for (int dx = -marge; dx <= marge; ++dx) {
                for (int dy = -marge; dy <= marge; ++dy) {
                    plus_sombre =
                        std::min(plus_sombre,
                                 qGray(image.pixel(int(centre.x()) + dx, int(centre.y()) + dy)));
                }
            }
            QVERIFY2(plus_sombre < 96,
                     qPrintable(QStringLiteral("corner %1,%2").arg(coin.x()).arg(coin.y())));
        }
    }

    void textes_entiers_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("texte");
        for (const char* nom : {"etape1", "etape2", "etape3", "etape4", "etape5", "Button1",
                                "Button2", "Button3", "Button4", "Button5"}) {
            // An empty text makes textes_entiers measure what the widget shows at that moment.
            QTest::newRow(nom) << nom << QString();
        }
        QTest::newRow("question: vertices")
            << "question" << QStringLiteral("Comment s'appelle ce sommet ?");
        QTest::newRow("question: lengths")
            << "question" << QStringLiteral("Combien mesure ce côté ?");
        QTest::newRow("question: areas")
            << "question" << QStringLiteral("Quelle est l'aire de ce carré ?");
        QTest::newRow("Memo1") << "Memo1" << QString();
    }

    void textes_entiers() {
        QFETCH(QString, nom);
        QFETCH(QString, texte);
        QWidget* c = w(nom.toLatin1().constData());
        const QFontMetricsF mesure(c->font());
        // A button's size hint counts its frame and padding as well as the caption, so it is
        // compared with the full width.
        if (auto* b = qobject_cast<QPushButton*>(c)) {
            QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(b->text()));
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(c)) {
            // The document keeps a margin on both sides inside the viewport, hence twice the
            // margin here and in the height below.
            const qreal place = m->viewport()->width() - 2 * m->document()->documentMargin();
            for (const QString& ligne : m->toPlainText().split('\n')) {
                QVERIFY2(mesure.horizontalAdvance(ligne) <= place, qPrintable(ligne));
            }
            const qreal hauteur = 3 * mesure.lineSpacing() + 2 * m->document()->documentMargin();
            QVERIFY(hauteur <= m->viewport()->height());
        } else {
            auto* l = qobject_cast<QLabel*>(c);
            const QString t = texte.isEmpty() ? l->text() : texte;
            QVERIFY2(mesure.horizontalAdvance(t) <= l->contentsRect().width(), qPrintable(t));
            QVERIFY(mesure.height() <= l->contentsRect().height());
        }
    }

    // The arrow's tip stays on the middle of its lower edge.
    void pointe_de_la_fleche() {
        QWidget* fleche = w("fleche");
        fleche->resize(26, 30);
        fleche->show();
        const QImage image = fleche->grab().toImage();
        // Steps up from the last row by the rounded-up scale: the 30-high arrow is read at row 28
        // at scale 1, and at row 57 of 60 at scale 2.
        const int bas = image.height() - 1 - qCeil(echelle);
        const int milieu = image.width() / 2;
        QVERIFY(qRed(image.pixel(milieu, bas)) > 200 && qGreen(image.pixel(milieu, bas)) < 80);
        QVERIFY(qGreen(image.pixel(1, bas)) > 150); // beside the tip: no red
        // The window is shared, so the arrow is hidden again for whatever test follows.
        fleche->hide();
    }
};

QTEST_MAIN(TestEchelle)
#include "tst_echelle.moc"
