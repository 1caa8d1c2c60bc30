// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one Enter on the real window: the answer judged and the exercise
// advanced, at question 7 (an area) and at question 12 (the root and the
// success message). Paint comes later, from the event loop, and is not
// counted. Run it with -callgrind for instructions; the goal is under one
// million per Enter.
//   QT_QPA_PLATFORM=offscreen bench/bench_entree -callgrind
#include "tests/support/fenetre_de_test.h"

#include <memory>

class BenchEntree : public QObject {
    Q_OBJECT

    std::unique_ptr<FenetreDeTest> f;

  private slots:
    void init() {
        f = std::make_unique<FenetreDeTest>();
        QVERIFY(f->montre());
    }

    void cleanup() { f.reset(); }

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

        f->commence("ABC", "A", "BC", "cm");
        for (const QString& r : avant)
            f->repond("case_reponse", r);
        QCOMPARE(int(f->form.programme().num_question()), question);

        const QString boite = question == 12 ? "resultat" : "case_reponse";
        f->tape(boite, reponse);
        f->boites.vues.clear();
        QBENCHMARK_ONCE {
            QTest::keyClick(f->edition(boite), Qt::Key_Return);
        }
        // Accepted: the next question, or the success screen.
        if (question == 12) {
            QVERIFY(f->w(Controle::Button2)->isVisible());
            QVERIFY(!f->boites.vues.isEmpty());
        } else {
            QVERIFY(f->form.programme().num_question() > question);
            QVERIFY(f->boites.vues.isEmpty());
        }
    }
};

QTEST_MAIN(BenchEntree)
#include "bench_entree.moc"
