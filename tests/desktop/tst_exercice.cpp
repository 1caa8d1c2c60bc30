// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole exercises played on the real window as a pupil plays them: typing,
// Enter, clicks, and the boxes answered through the seam.
#include "desktop/form1.h"
#include "tests/support/fenetre_de_test.h"
#include "tests/support/textes_attendus.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

// Plays complete exercises on a fresh window for each test and checks every stage from outside:
// label texts, places, visibility, focus, question number and the boxes recorded in boites.
// mise_en_place fills the set-up line and starts the questions, then accepte and rejette give
// answers that must pass or draw one given hint. The recorded boxes pile up in boites->vues, so
// that list is cleared before an action whose boxes are compared. A failed check inside a helper
// ends that helper but not the test that called it, so later failures may follow from the first
// one reported.
class TestExercice : public QObject {
    Q_OBJECT

    std::unique_ptr<FenetreDeTest> f;
    TForm1* form = nullptr;
    // Points into the object held by f, like form, and is valid from init to cleanup.
    BoitesEnregistrees* boites = nullptr;

    // The expected texts are members and not file statics, so they are read when main builds the
    // test object, after static initialisation.
    const QString consigne = texte_attendu(QStringLiteral("consigne"));
    const QString succes = texte_attendu(QStringLiteral("bravo"));
    const QString approximation = texte_attendu(QStringLiteral("valeur_approchee"));
    const QString relance = texte_attendu(QStringLiteral("indice.reprise"));
    const QString pas_numerique = texte_attendu(QStringLiteral("indice.pas_un_nombre"));
    const QString aire_fausse = texte_attendu(QStringLiteral("indice.aire_mal_calculee"));
    const QString q_sommet = texte_attendu(QStringLiteral("question.sommet"));
    const QString q_cote = texte_attendu(QStringLiteral("question.cote"));
    const QString q_aire = texte_attendu(QStringLiteral("question.aire"));
    const QString attendue = texte_attendu(QStringLiteral("reponse_attendue"));
    // The leading space belongs to the expected text: a unit of "cm" gives "cm ²", and an area
    // label reads "9 cm ²".
    const QString carre = QStringLiteral(" ²");

    QWidget* w(const QString& nom) const { return f->w(nom); }
    // Reads a label, a line edit or, failing both, a combo box. The last cast is used without a
    // test, so a name of some other kind, such as a button or Memo1, must not be passed.
    QString texte(const QString& nom) const {
        QWidget* c = w(nom);
        if (auto* l = qobject_cast<QLabel*>(c)) {
            return l->text();
        }
        if (auto* e = qobject_cast<QLineEdit*>(c)) {
            return e->text();
        }
        return qobject_cast<QComboBox*>(c)->currentText();
    }
    bool visible(const QString& nom) const { return w(nom)->isVisible(); }

    // Types a text into a box and presses Enter, as the pupil does.
    void repond(const QString& nom, const QString& reponse) {
        auto* e = qobject_cast<QLineEdit*>(w(nom));
        QVERIFY2(e->isVisible() && e->isEnabled(), qPrintable(nom));
        f->repond(nom, reponse);
    }
    void clique(const QString& nom) {
        QVERIFY2(visible(nom), qPrintable(nom));
        QTest::mouseClick(w(nom), Qt::LeftButton);
    }
    // Answers the current question and checks that no box came.
    void accepte(const QString& reponse) {
        boites->vues.clear();
        // The box for the root, once visible, marks the last question; until then answers go to
        // the common answer box.
        const QString boite = visible(QStringLiteral("resultat")) ? QStringLiteral("resultat")
                                                                  : QStringLiteral("case_reponse");
        repond(boite, reponse);
        // The last answer may open a box, since success itself is announced by one. Tests that
        // care about that final box call repond and compare the texts themselves.
        QVERIFY2(boites->vues.isEmpty() || boite == QLatin1String("resultat"),
                 qPrintable(reponse + QStringLiteral(" rejected: ") + boites->textes().join('|')));
    }
    // A hint box with this text, and nothing else.
    void rejette(const QString& reponse, const QString& indice) {
        boites->vues.clear();
        repond(QStringLiteral("case_reponse"), reponse);
        // Comparing whole lists makes a missing hint fail as well as a second box after the right
        // one.
        QCOMPARE(boites->textes(), QStringList{indice});
    }
    QPoint place(const QString& nom) const { return w(nom)->pos(); }

    // The arguments follow the set-up boxes: the triangle's letters, the vertex of the right
    // angle, the side sought and the unit. Afterwards the first vertex question is open and has
    // the focus.
    void mise_en_place(const QString& triangle, const QString& angle, const QString& cherche,
                       const QString& unite) {
        repond(QStringLiteral("info1"), triangle);
        repond(QStringLiteral("info2"), angle);
        repond(QStringLiteral("info3"), cherche);
        auto* liste = qobject_cast<QComboBox*>(w(QStringLiteral("info4")));
        liste->setFocus();
        QTest::keyClicks(liste, unite);
        // Typing the unit is enough to bring up the start button; no Enter is sent to the list.
        QVERIFY(visible(QStringLiteral("Button1")));
        boites->vues.clear();
        clique(QStringLiteral("Button1"));
        QCOMPARE(boites->textes(), QStringList{consigne});
        QCOMPARE(texte(QStringLiteral("question")), q_sommet);
        QCOMPARE(QApplication::focusWidget(), w(QStringLiteral("case_reponse")));
    }

  private slots:
    void init() {
        f = std::make_unique<FenetreDeTest>();
        form = &f->form;
        boites = &f->boites;
        QVERIFY(f->montre());
        // Showing the window has already recorded the introduction, which would otherwise count
        // among the boxes of the exercise.
        boites->vues.clear();
    }

    void cleanup() {
        // The plain pointers are dropped before the window they point into is destroyed.
        form = nullptr;
        boites = nullptr;
        f.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // The right angle is at A, so BC is the hypotenuse. Legs 3 and 4 give areas 9 and 16, their
    // sum 25, and the root 5.
    void hypotenuse_cherchee() {
        mise_en_place("ABC", "A", "BC", "cm");
        accepte("A");
        accepte("B");
        accepte("C");
        QCOMPARE(texte("question"), q_cote);
        QCOMPARE(w("case_reponse")->width(), 93);
        accepte("3");
        accepte("4");
        QCOMPARE(texte("cote1"), QStringLiteral("3 cm"));
        QCOMPARE(texte("cote2"), QStringLiteral("4 cm"));
        // Question 6 is skipped: the area of side 1's square is asked.
        QCOMPARE(texte("question"), q_aire);
        QCOMPARE(place("fleche"), QPoint(404, 172));
        QCOMPARE(place("case_reponse"), QPoint(404, 144));
        QCOMPARE(place("unite"), QPoint(507, 144));
        QCOMPARE(texte("unite"), "cm" + carre);
        QVERIFY(visible("Button4"));
        QVERIFY(!visible("Button2"));
        accepte("9");
        // Accepting the area of side 1's square hides that side's length label, while side 2 keeps
        // its own until its area is given.
        QVERIFY(!visible("cote1") && visible("cote2"));
        accepte("16");
        QVERIFY(!visible("cote2"));
        accepte("25");
        QCOMPARE(texte("aire1"), "9 cm" + carre);
        QCOMPARE(texte("aire2"), "16 cm" + carre);
        QCOMPARE(texte("aire0"), "25 cm" + carre);
        // The final screen.
        for (const char* nom : {"cote0", "question", "case_reponse", "fleche"}) {
            QVERIFY2(!visible(nom), nom);
        }
        for (const char* nom : {"Memo1", "etape5", "resultat", "aire0", "sommet0", "sommet1",
                                "sommet2", "aire1", "aire2"}) {
            QVERIFY2(visible(nom), nom);
        }
        // Red marks the square of the side sought: aire0 here, aire1 when side 1 is sought.
        QCOMPARE(w("aire0")->palette().color(QPalette::WindowText), QColor(Qt::red));
        // The last question asks for a length again, so the unit loses its square and moves to its
        // final place.
        QCOMPARE(texte("unite"), QStringLiteral("cm"));
        QCOMPARE(place("unite"), QPoint(368, 392));
        QCOMPARE(QApplication::focusWidget(), w("resultat"));

        boites->vues.clear();
        repond("resultat", "5");
        QCOMPARE(boites->textes(), QStringList{succes});
        QVERIFY(visible("Button2"));
        QVERIFY(!visible("Button4"));
        QVERIFY(!visible("Memo1"));
        QVERIFY(visible("resultat"));
        QCOMPARE(texte("resultat"), QStringLiteral("5"));
        QCOMPARE(form->programme().num_question(), 12);
    }

    // A leg is sought, so the areas are subtracted: side 2 is 4, the hypotenuse 5, and 25 - 16 = 9
    // has the root 3.
    void cote_1_cherche() {
        mise_en_place("ABC", "A", "AB", "cm");
        accepte("A");
        accepte("B"); // keeps side 1 = AB
        accepte("C");
        // Question 4 asks for side 1's length, which is the one sought here, so the third vertex
        // leads straight to 5.
        QCOMPARE(form->programme().num_question(), 5);
        accepte("4");
        accepte("5");
        // Area question settings at 7, then straight on to 8; no side label hidden.
        QCOMPARE(form->programme().num_question(), 8);
        QCOMPARE(texte("question"), q_aire);
        QCOMPARE(texte("unite"), "cm" + carre);
        QVERIFY(visible("Button4"));
        QVERIFY(visible("cote2") && visible("cote0"));
        accepte("16");
        accepte("25");
        QCOMPARE(form->programme().num_question(), 10);
        accepte("9");
        QCOMPARE(texte("aire1"), "9 cm" + carre);
        QCOMPARE(w("aire1")->palette().color(QPalette::WindowText), QColor(Qt::red));
        boites->vues.clear();
        repond("resultat", "3");
        QCOMPARE(boites->textes(), QStringList{succes});
    }

    // The second vertex decides which leg is side 1. Answering C makes it AC, so the sought AB
    // becomes side 2, and the question numbers run 4, 6, 7, 9, 11, passing over the questions
    // about side 2's known length and area.
    void cote_2_cherche_apres_echange() {
        mise_en_place("ABC", "A", "AB", "cm");
        accepte("A");
        accepte("C"); // side 1 becomes AC: the sought AB is now side 2
        QCOMPARE(form->programme().cote_cherchee(), 2);
        accepte("B");
        QCOMPARE(form->programme().num_question(), 4);
        accepte("4");
        QCOMPARE(form->programme().num_question(), 6);
        accepte("5");
        QCOMPARE(form->programme().num_question(), 7);
        accepte("16");
        QCOMPARE(form->programme().num_question(), 9);
        QVERIFY(!visible("cote1"));
        accepte("25");
        QCOMPARE(form->programme().num_question(), 11);
        QVERIFY(!visible("cote2"));
        QCOMPARE(place("fleche"), QPoint(556, 108));
        accepte("9");
        QCOMPARE(texte("aire2"), "9 cm" + carre);
        boites->vues.clear();
        repond("resultat", "3");
        QCOMPARE(boites->textes(), QStringList{succes});
    }

    void relance_des_longueurs_data() {
        QTest::addColumn<bool>("oui");
        QTest::newRow("Yes: back to question 4") << true;
        QTest::newRow("No: question 6 stays") << false;
    }

    void relance_des_longueurs() {
        QFETCH(bool, oui);
        mise_en_place("ABC", "A", "AC", "m");
        accepte("A");
        accepte("B"); // side 2 (AC) sought
        accepte("C");
        accepte("4");
        // Queues the reply that the recorded Yes/No box will give when the hypotenuse 3 proves
        // shorter than the leg 4.
        boites->reponses = {oui};
        boites->vues.clear();
        repond("case_reponse", "3");
        QCOMPARE(boites->textes(), QStringList{relance});
        QCOMPARE(boites->vues[0].type, GenreBoite::avertissement);
        // After No the question and the typed 3 both stay, and the next answer is still judged as
        // a length.
        if (!oui) {
            QCOMPARE(form->programme().num_question(), 6);
            QCOMPARE(texte("case_reponse"), QStringLiteral("3"));
            rejette("cinq", texte_attendu(QStringLiteral("indice.pas_une_longueur")));
            return;
        }
        // After Yes both lengths are wiped but the vertices are kept, so the pupil resumes at side
        // 1. The new values 3 and 5 give 25 - 9 = 16 and the root 4.
        QCOMPARE(form->programme().num_question(), 4);
        QCOMPARE(texte("cote1"), QString());
        QCOMPARE(texte("cote2"), QString());
        QCOMPARE(texte("sommet2"), QStringLiteral("C"));
        QCOMPARE(texte("case_reponse"), QString());
        QCOMPARE(texte("question"), q_cote);
        QCOMPARE(place("fleche"), QPoint(444, 200));
        accepte("3");
        QCOMPARE(texte("cote1"), QStringLiteral("3 m"));
        accepte("5");
        QCOMPARE(texte("unite"), "m" + carre);
        accepte("9");
        accepte("25");
        accepte("16");
        boites->vues.clear();
        repond("resultat", "4");
        QCOMPARE(boites->textes(), QStringList{succes});
    }

    // Both legs are 1, so each area is 1, their sum 2 and the root irrational. Every wrong answer
    // is followed by the right one to the same question, which shows that a hint does not move the
    // exercise on.
    void indices_et_revelation() {
        mise_en_place("ABC", "A", "BC", "cm");
        rejette("B", texte_attendu(QStringLiteral("indice.sommet_1")));
        accepte("A");
        rejette("A", texte_attendu(QStringLiteral("indice.sommet_2")));
        accepte("B");
        rejette("B", texte_attendu(QStringLiteral("indice.sommet_3")));
        accepte("C");
        rejette("trois", pas_numerique);
        accepte("1");
        accepte("1");
        rejette("2", aire_fausse);
        rejette("deux", pas_numerique);
        boites->vues.clear();
        // Revealing the answer leaves the question open: the 1 typed next is still taken as side
        // 1's area.
        clique("Button4");
        QCOMPARE(boites->textes(), QStringList{attendue + QStringLiteral("1")});
        accepte("1");
        accepte("1");
        rejette("1", texte_attendu(QStringLiteral("indice.somme")));
        accepte("2");
        boites->vues.clear();
        clique("Button4");
        // The root of 2 cannot be written out in full, so the reveal uses the wording for
        // approximate values, with a decimal comma.
        QCOMPARE(boites->textes(),
                 QStringList{texte_attendu(QStringLiteral("reponse_attendue_approchee")) +
                             QStringLiteral("1,4142135623731")});
        boites->vues.clear();
        repond("resultat", "1,3");
        QCOMPARE(boites->textes(), QStringList{texte_attendu(QStringLiteral("indice.racine"))});
        boites->vues.clear();
        repond("resultat", "1,4");
        // 1,4 is accepted although its square is 1.96, not 2. A second box then says that the
        // value is approximate; 1,3, whose square is 1.69, was too far off.
        QCOMPARE(boites->textes(), (QStringList{succes, approximation}));
        QCOMPARE(boites->vues[1].type, GenreBoite::information);
        QCOMPARE(boites->vues[1].titre, QStringLiteral("Information"));
        boites->vues.clear();
        clique("Button5");
        QCOMPARE(boites->textes(), QStringList{texte_attendu(QStringLiteral("theoreme"))});
    }

    // 1E3000 is written as a number but lies beyond the range of a double, which ends near
    // 1.8E308. It gets its own message, and neither the question nor side 1's label changes.
    void nombre_trop_grand() {
        mise_en_place("ABC", "A", "BC", "cm");
        accepte("A");
        accepte("B");
        accepte("C");
        boites->vues.clear();
        repond("case_reponse", "1E3000");
        QCOMPARE(boites->textes(), QStringList{texte_attendu(QStringLiteral("indice.trop_grand"))});
        QCOMPARE(boites->vues[0].type, GenreBoite::message);
        QCOMPARE(form->programme().num_question(), 4);
        QCOMPARE(texte("cote1"), QString());
    }

    // The pupil types numbers on the keypad: its decimal key gives the comma.
    // Legs 2,1 and 2,8 make a hypotenuse of 3,5.
    void racine_tapee_au_pave() {
        mise_en_place("ABC", "A", "BC", "cm");
        // Three vertices, two lengths and three areas: 2,1 squared is 4,41, 2,8 squared is 7,84,
        // and they add up to 12,25.
        for (const char* r : {"A", "B", "C", "2,1", "2,8", "4,41", "7,84", "12,25"}) {
            accepte(r);
        }
        auto* e = qobject_cast<QLineEdit*>(w("resultat"));
        QCOMPARE(QApplication::focusWidget(), e);
        boites->vues.clear();
        QTest::keyClick(e, Qt::Key_3, Qt::KeypadModifier);
        QTest::keyClick(e, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClick(e, Qt::Key_5, Qt::KeypadModifier);
        QCOMPARE(e->text(), QStringLiteral("3,5"));
        QTest::keyClick(e, Qt::Key_Enter, Qt::KeypadModifier);
        // 3,5 is the exact root, so the notice about approximate values must not follow the
        // success box.
        QCOMPARE(boites->textes(), QStringList{succes});
    }

    void deuxieme_exercice() {
        mise_en_place("ABC", "A", "BC", "cm");
        for (const char* r : {"A", "B", "C", "3", "4", "9", "16", "25"}) {
            accepte(r);
        }
        repond("resultat", "5");
        clique("Button2");
        // The clicked button hidden, the focus goes where the pupil begins.
        QCOMPARE(QApplication::focusWidget(), w("info1"));
        // The reset must hide what the first exercise revealed, back to the first set-up box.
        for (const char* nom : {"sommet0", "sommet1", "sommet2", "aire0", "aire1", "aire2",
                                "resultat", "etape5", "Button2", "info2", "info4"}) {
            QVERIFY2(!visible(nom), nom);
        }

        // A second exercise on the same window, with another sought side.
        mise_en_place("DEF", "F", "DF", "mm");
        QVERIFY(!visible("sommet0"));
        // Each vertex label appears with its own answer; the letters left from the first exercise
        // must not show early.
        accepte("F");
        QCOMPARE(texte("sommet0"), QStringLiteral("F"));
        QVERIFY(!visible("sommet1") && !visible("aire0"));
        accepte("D");
        accepte("E");
        QCOMPARE(texte("unite"), QStringLiteral("mm"));
        QCOMPARE(w("case_reponse")->width(), 93);
        // The first exercise sought the hypotenuse and turned this label red. Here a leg is
        // sought, so the label must be back to the window's ordinary text colour.
        QCOMPARE(w("aire0")->palette().color(QPalette::WindowText),
                 form->palette().color(QPalette::WindowText));
    }
};

QTEST_MAIN(TestExercice)
#include "tst_exercice.moc"
