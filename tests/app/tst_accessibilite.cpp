// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology finds in the window: a name and the right role
// for every shown control, and news of each new question.
#include "app/accessibilite.h"
#include "app/form1.h"
#include "tests/support/boites_enregistrees.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// At file level because the recorder that fills it is a free function without access to the
// fixture. It outlives each window, so init empties it and the object pointers serve for
// comparison only.
QList<QPair<QObject*, QAccessible::Event>> evenements;

// Copies the object and type out of the event and keeps no pointer to the event itself.
void enregistre(QAccessibleEvent* e) {
    evenements.append({e->object(), e->type()});
}

} // namespace

class TestAccessibilite : public QObject {
    Q_OBJECT

    std::unique_ptr<BoitesEnregistrees> boites;
    // Declared after boites, to which it is given a reference, so that it is also destroyed first
    // if cleanup did not run to its end.
    std::unique_ptr<TForm1> form;

    // Finds a control at any depth below the form by its object name; the result is null if there
    // is none.
    QWidget* w(const char* nom) const {
        return form->findChild<QWidget*>(QString::fromLatin1(nom));
    }

    // The cast gives null for anything but a QLineEdit, so this helper does not serve for the
    // combo box info4, which the tests type into directly.
    void repond(const char* nom, const QString& texte) {
        auto* e = qobject_cast<QLineEdit*>(w(nom));
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, texte);
        QTest::keyClick(e, Qt::Key_Return);
    }

    // An exercise with the hypotenuse sought, up to its first area question.
    void joue_jusqu_a_l_aire() {
        repond("info1", "ABC");
        repond("info2", "A");
        repond("info3", "BC");
        QTest::keyClicks(w("info4"), "cm");
        QTest::mouseClick(w("Button1"), Qt::LeftButton);
        // The three vertices, then the two lengths 3 and 4; the next question is about the area of
        // the left square.
        for (const char* r : {"A", "B", "C", "3", "4"})
            repond("case_reponse", QString::fromLatin1(r));
    }

    // Every shown control in the tree: its role and name.
    QMap<QString, QPair<QAccessible::Role, QString>> arbre() const {
        QMap<QString, QPair<QAccessible::Role, QString>> vus;
        QAccessibleInterface* racine = QAccessible::queryAccessibleInterface(form.get());
        // Walks the direct children of the form's accessible object only, without descending
        // further.
        for (int i = 0; i < racine->childCount(); ++i) {
            QAccessibleInterface* enfant = racine->child(i);
            // Nameless objects are skipped because the object name is the key of the map.
            if (enfant->state().invisible || enfant->object()->objectName().isEmpty())
                continue;
            vus[enfant->object()->objectName()] = {enfant->role(), enfant->text(QAccessible::Name)};
        }
        return vus;
    }

  private slots:
    // The hook is set once for the whole run, while the windows come and go with each test.
    void initTestCase() { signale_accessibilite = enregistre; }

    void init() {
        boites = std::make_unique<BoitesEnregistrees>();
        form = std::make_unique<TForm1>(*boites, QStringLiteral("quadrilo"));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Building and showing the window may already have sent events; dropping them leaves each
        // test with its own.
        evenements.clear();
    }

    void cleanup() {
        // The form goes first, since it was built on a reference to the boxes.
        form.reset();
        boites.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void noms_et_roles_data() {
        QTest::addColumn<bool>("en_cours");
        QTest::newRow("at start-up") << false;
        QTest::newRow("at the first area question") << true;
    }

    // Labels with no text show nothing and are not read; everything else shown
    // has a name.
    void noms_et_roles() {
        QFETCH(bool, en_cours);
        if (en_cours)
            joue_jusqu_a_l_aire();
        const auto vus = arbre();
        // Covers chosen controls only. One that is shown but not listed is checked for a name
        // alone, and one that is listed but not shown is not checked.
        const QMap<QString, QAccessible::Role> roles = {
            {"Image1", QAccessible::Graphic},     {"fleche", QAccessible::Graphic},
            {"info1", QAccessible::EditableText}, {"case_reponse", QAccessible::EditableText},
            {"info4", QAccessible::ComboBox},     {"Button3", QAccessible::Button},
            {"Button4", QAccessible::Button},     {"question", QAccessible::StaticText},
            {"etape1", QAccessible::StaticText},  {"sommet0", QAccessible::StaticText},
            {"unite", QAccessible::EditableText},
        };
        // Without this an empty or nearly empty tree would pass, because the loop below checks
        // only what it finds.
        QVERIFY(vus.contains("Image1") && vus.contains("info1") && vus.contains("Button3"));
        for (auto it = vus.cbegin(); it != vus.cend(); ++it) {
            const QWidget* c = w(it.key().toLatin1().constData());
            const auto* l = qobject_cast<const QLabel*>(c);
            if (l != nullptr && l->text().isEmpty())
                continue;
            QVERIFY2(!it.value().second.isEmpty(), qPrintable(it.key()));
            if (roles.contains(it.key()))
                QCOMPARE(it.value().first, roles[it.key()]);
        }
        if (en_cours) {
            // The name joins the question with its target in parentheses, so the box makes sense
            // without sight of the arrow.
            QCOMPARE(vus["case_reponse"].second,
                     QStringLiteral("Quelle est l'aire de ce carré ? (le carré construit sur le "
                                    "côté de gauche)"));
            QCOMPARE(vus["fleche"].second,
                     QStringLiteral("Flèche rouge sur le carré construit sur le côté de gauche"));
            QCOMPARE(vus["sommet0"].second, QStringLiteral("A"));
            // The visible letter is the name, and what the vertex stands for is the description,
            // which arbre does not collect.
            QAccessibleInterface* sommet = QAccessible::queryAccessibleInterface(w("sommet0"));
            QCOMPARE(sommet->text(QAccessible::Description),
                     QStringLiteral("sommet de l'angle droit"));
            QAccessibleInterface* reponse =
                QAccessible::queryAccessibleInterface(w("case_reponse"));
            QCOMPARE(reponse->text(QAccessible::Description),
                     QStringLiteral("Ecris ta réponse dans la fenêtre et tape sur la touche "
                                    "ENTREE pour valider"));
        }
    }

    // The advance to a new question tells assistive technology, on the panel
    // and on the answer box.
    void nouvelle_question() {
        repond("info1", "ABC");
        repond("info2", "A");
        repond("info3", "BC");
        QTest::keyClicks(w("info4"), "cm");
        QTest::mouseClick(w("Button1"), Qt::LeftButton);
        repond("case_reponse", "A");
        repond("case_reponse", "B");
        // Leaves only the events caused by the third answer, the one that moves from the vertices
        // to the first side.
        evenements.clear();
        repond("case_reponse", "C");
        // Object and type are compared as a pair, so a name change on another control does not
        // count.
        const QPair<QObject*, QAccessible::Event> panneau{w("question"), QAccessible::NameChanged};
        QVERIFY(evenements.contains(panneau));
        // The answer box's new name is announced by Qt itself.
        QCOMPARE(w("case_reponse")->accessibleName(),
                 QStringLiteral("Combien mesure ce côté ? (le côté de gauche)"));
    }

    void tabulation_parcourt_les_controles() {
        repond("info1", "ABC");
        repond("info2", "A");
        // A known starting point, wherever the entries above left the focus.
        w("info1")->setFocus();
        // Hidden controls are skipped.
        for (const char* suivant : {"info2", "info3", "Button3", "info1"}) {
            // The key goes to whichever control has the focus now, so each step continues from the
            // last one. The list ends on info1 to show that the chain closes.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w(suivant));
        }
    }
};

QTEST_MAIN(TestAccessibilite)
#include "tst_accessibilite.moc"
