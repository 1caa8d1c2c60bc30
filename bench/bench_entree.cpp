// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one Enter on the real window: the answer judged and the exercise
// advanced, at question 7 (an area) and at question 12 (the root and the
// success message). Paint comes later, from the event loop, and is not
// counted. Run it with -callgrind for instructions; the goal is under one
// million per Enter.
//   QT_QPA_PLATFORM=offscreen bench/bench_entree -callgrind
#include "app/form1.h"
#include "tests/support/boites_enregistrees.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

class BenchEntree : public QObject {
    Q_OBJECT

    std::unique_ptr<BoitesEnregistrees> boites;
    std::unique_ptr<TForm1> form;

    QLineEdit* boite(Controle c) const { return static_cast<QLineEdit*>(form->controle(c)); }

    void tape(Controle c, const QString& texte) {
        QLineEdit* e = boite(c);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, texte);
    }
    void repond(Controle c, const QString& texte) {
        tape(c, texte);
        QTest::keyClick(boite(c), Qt::Key_Return);
    }

  private slots:
    void init() {
        boites = std::make_unique<BoitesEnregistrees>();
        form = std::make_unique<TForm1>(*boites, QStringLiteral("quadrilo"));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup() {
        form.reset();
        boites.reset();
    }

    void entree_data() {
        QTest::addColumn<QStringList>("avant");
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<int>("question");

        // The hypotenuse sought, legs 3 and 4: the answers that lead to the question.
        const QStringList sommets{"A", "B", "C"};
        QTest::newRow("question 7, area 9") << sommets + QStringList{"3", "4"} << "9" << 7;
        QTest::newRow("question 12, exact root 5")
            << sommets + QStringList{"3", "4", "9", "16", "25"} << "5" << 12;
        QTest::newRow("question 12, approximate root of 2")
            << sommets + QStringList{"1", "1", "1", "1", "2"} << "1,4" << 12;
    }

    void entree() {
        QFETCH(QStringList, avant);
        QFETCH(QString, reponse);
        QFETCH(int, question);

        repond(Controle::info1, "ABC");
        repond(Controle::info2, "A");
        repond(Controle::info3, "BC");
        auto* liste = static_cast<QComboBox*>(form->controle(Controle::info4));
        liste->setFocus();
        QTest::keyClicks(liste, "cm");
        QTest::mouseClick(form->controle(Controle::Button1), Qt::LeftButton);
        for (const QString& a : avant)
            repond(Controle::case_reponse, a);
        QCOMPARE(int(form->resol().num_question), question);

        const Controle c = question == 12 ? Controle::resultat : Controle::case_reponse;
        tape(c, reponse);
        boites->vues.clear();
        QBENCHMARK_ONCE {
            QTest::keyClick(boite(c), Qt::Key_Return);
        }
        // Accepted: the next question, or the success screen.
        if (question == 12) {
            QVERIFY(form->controle(Controle::Button2)->isVisible());
            QVERIFY(!boites->vues.isEmpty());
        } else {
            QVERIFY(form->resol().num_question > question);
            QVERIFY(boites->vues.isEmpty());
        }
    }
};

QTEST_MAIN(BenchEntree)
#include "bench_entree.moc"
