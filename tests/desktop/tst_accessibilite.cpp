// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology finds in the window: a name and the right role
// for every shown control, and news of each new question.
#include "desktop/accessibilite.h"
#include "desktop/form1.h"
#include "tests/support/fenetre_de_test.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// Every accessibility event of the window, with the name its object bears at
// the moment the event goes out.
struct Evenement {
    QObject* objet;
    QAccessible::Event type;
    // Empty when the object has no accessible interface.
    QString nom;
};
// Filled by the free function enregistre, and shared by all the tests. It outlives each window, so
// init empties it and objet serves for comparison only.
QList<Evenement> evenements;

// Reads the name here, while the event is being delivered. Read later, from the test, it would be
// the latest name, and a name announced too early would go unnoticed.
void enregistre(QAccessibleEvent* e) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(e->object());
    evenements.append({e->object(), e->type(), i ? i->text(QAccessible::Name) : QString()});
}

// True if at least one such event was recorded since the list was last cleared, however many there
// were and in whatever order.
bool contient(QObject* objet, QAccessible::Event type) {
    for (const Evenement& e : evenements) {
        if (e.objet == objet && e.type == type) {
            return true;
        }
    }
    return false;
}

// Keeps the order of the announcements and any repeats, so that comparing with an expected list
// also catches a name sent twice or out of turn.
QStringList noms_annonces(QObject* objet) {
    QStringList noms;
    for (const Evenement& e : evenements) {
        if (e.objet == objet && e.type == QAccessible::NameChanged) {
            noms << e.nom;
        }
    }
    return noms;
}

} // namespace

class TestAccessibilite : public QObject {
    Q_OBJECT

    std::unique_ptr<FenetreDeTest> f;
    // Points into the window that f owns, so it is valid only from init to cleanup.
    TForm1* form = nullptr;

    QWidget* w(const char* nom) const { return f->w(QString::fromLatin1(nom)); }
    void repond(const char* nom, const QString& texte) {
        f->repond(QString::fromLatin1(nom), texte);
    }

    // An exercise with the hypotenuse sought, up to its first area question.
    void joue_jusqu_a_l_aire() {
        // In order: the triangle's name, the vertex of the right angle, the side sought and the
        // unit.
        f->commence("ABC", "A", "BC", "cm");
        for (const char* r : {"A", "B", "C", "3", "4"}) {
            repond("case_reponse", QString::fromLatin1(r));
        }
    }

    // Every shown control in the tree: its role and name.
    QMap<QString, QPair<QAccessible::Role, QString>> arbre() const {
        QMap<QString, QPair<QAccessible::Role, QString>> vus;
        QAccessibleInterface* racine = QAccessible::queryAccessibleInterface(form);
        // Walks the direct children of the form's accessible object only, without descending
        // further.
        for (int i = 0; i < racine->childCount(); ++i) {
            QAccessibleInterface* enfant = racine->child(i);
            // Nameless objects are skipped because the object name is the key of the map.
            if (enfant->state().invisible || enfant->object()->objectName().isEmpty()) {
                continue;
            }
            vus[enfant->object()->objectName()] = {enfant->role(), enfant->text(QAccessible::Name)};
        }
        return vus;
    }

  private slots:
    void init() {
        f = std::make_unique<FenetreDeTest>();
        // The recorder belongs to this one window, so each new window needs it set again.
        f->annonces.ecoute = enregistre;
        form = &f->form;
        QVERIFY(f->montre());
        // Showing the window may already have sent events to the recorder; dropping them leaves
        // each test with its own.
        evenements.clear();
    }

    void cleanup() {
        // Cleared before the window goes, so that it never points to a destroyed form.
        form = nullptr;
        f.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void noms_et_roles_data() {
        // The column name must match the variable in QFETCH, which looks the value up by that
        // name.
        QTest::addColumn<bool>("en_cours");
        QTest::newRow("at start-up") << false;
        QTest::newRow("at the first area question") << true;
    }

    // Labels with no text show nothing and are not read; everything else shown
    // has a name.
    void noms_et_roles() {
        QFETCH(bool, en_cours);
        if (en_cours) {
            joue_jusqu_a_l_aire();
        }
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
            if (l != nullptr && l->text().isEmpty()) {
                continue;
            }
            QVERIFY2(!it.value().second.isEmpty(), qPrintable(it.key()));
            if (roles.contains(it.key())) {
                QCOMPARE(it.value().first, roles[it.key()]);
            }
        }
        if (en_cours) {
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

    // The area whose root is the answer is told apart by its description as
    // well as by its red, and the change is announced; a new exercise takes
    // the mark away.
    void aire_rouge_decrite() {
        joue_jusqu_a_l_aire();
        // The three areas for sides 3 and 4: 3 * 3 = 9, 4 * 4 = 16, and 9 + 16 = 25 on the
        // hypotenuse, whose root is sought.
        for (const char* r : {"9", "16", "25"}) {
            repond("case_reponse", QString::fromLatin1(r));
        }
        const QString hypotenuse = QStringLiteral("aire du carré sur l'hypoténuse");
        QCOMPARE(w("aire0")->accessibleDescription(),
                 hypotenuse + QStringLiteral(", écrite en rouge"));
        QVERIFY(contient(w("aire0"), QAccessible::DescriptionChanged));
        QCOMPARE(w("aire1")->accessibleDescription(),
                 QStringLiteral("aire du carré sur le côté de gauche"));
        // Nothing was cleared since init, so this covers the whole exercise: the area of a known
        // side was not announced as changed at any point.
        QVERIFY(!contient(w("aire1"), QAccessible::DescriptionChanged));
        // The root of 25 completes the exercise before Button2 is clicked.
        f->repond(QStringLiteral("resultat"), QStringLiteral("5"));
        QTest::mouseClick(qobject_cast<QPushButton*>(w("Button2")), Qt::LeftButton);
        // The same text as before without its ending, so the red mark is gone from the description
        // too.
        QCOMPARE(w("aire0")->accessibleDescription(), hypotenuse);
    }

    // The advance to a new question tells assistive technology, on the panel
    // and on the answer box.
    void nouvelle_question() {
        f->commence("ABC", "A", "BC", "cm");
        repond("case_reponse", "A");
        repond("case_reponse", "B");
        // Leaves only the events caused by the third answer, the one that moves from the vertices
        // to the first side.
        evenements.clear();
        repond("case_reponse", "C");
        QVERIFY(contient(w("question"), QAccessible::NameChanged));
        QCOMPARE(w("case_reponse")->accessibleName(),
                 QStringLiteral("Combien mesure ce côté ? (le côté de gauche)"));
    }

    // Each row gives the side sought, the answers to type and the target of each question. Answers
    // and targets run in parallel: the answer at index i replies to the question about the target
    // at index i.
    void noms_au_moment_de_l_annonce_data() {
        QTest::addColumn<QString>("cherche");
        QTest::addColumn<QStringList>("reponses");
        QTest::addColumn<QStringList>("cibles");
        const QString angle_droit = QStringLiteral("le sommet de l'angle droit");
        const QString sommet_gauche = QStringLiteral("le sommet de gauche");
        const QString sommet_droit = QStringLiteral("le sommet de droite");
        const QString cote_gauche = QStringLiteral("le côté de gauche");
        const QString cote_droit = QStringLiteral("le côté de droite");
        const QString hypotenuse = QStringLiteral("l'hypoténuse");
        const QString carre_gauche = QStringLiteral("le carré construit sur le côté de gauche");
        const QString carre_droit = QStringLiteral("le carré construit sur le côté de droite");
        const QString carre_hypotenuse = QStringLiteral("le carré construit sur l'hypoténuse");
        // The questions of each path in the order they come.
        QTest::newRow("hypotenuse sought: 1 2 3 4 5 7 8 9")
            << "BC" << QStringList{"A", "B", "C", "3", "4", "9", "16", "25"}
            << QStringList{angle_droit, sommet_gauche, sommet_droit, cote_gauche,
                           cote_droit,  carre_gauche,  carre_droit,  carre_hypotenuse};
        // B is the left vertex here, so AB is the left side and its length is not asked. The known
        // lengths are 4 and 5, and the last area is 25 - 16 = 9.
        QTest::newRow("side 1 sought: 1 2 3 5 6 8 9 10")
            << "AB" << QStringList{"A", "B", "C", "4", "5", "16", "25", "9"}
            << QStringList{angle_droit, sommet_gauche, sommet_droit,     cote_droit,
                           hypotenuse,  carre_droit,   carre_hypotenuse, carre_gauche};
        // The same side AB is sought, but the answers name the left vertex C and the right one B.
        // That puts AB on the right, so the questions take the other path.
        QTest::newRow("side 2 sought: 1 2 3 4 6 7 9 11")
            << "AB" << QStringList{"A", "C", "B", "4", "5", "16", "25", "9"}
            << QStringList{angle_droit, sommet_gauche, sommet_droit,     cote_gauche,
                           hypotenuse,  carre_gauche,  carre_hypotenuse, carre_droit};
    }

    // Each name goes out once per question, and only once the question stands
    // whole: the pair of question text and target is never a mixed one.
    void noms_au_moment_de_l_annonce() {
        QFETCH(QString, cherche);
        QFETCH(QStringList, reponses);
        QFETCH(QStringList, cibles);
        f->commence("ABC", "A", cherche, "cm");
        for (const QString& r : reponses) {
            repond("case_reponse", r);
        }
        // Built from the targets, so that both controls are held to the same sequence.
        QStringList reponse_attendue, fleche_attendue;
        // Eight questions in each row: indices 0 to 2 ask for vertices, 3 and 4 for lengths, 5 to
        // 7 for areas. In the first row index 3 gives "Combien mesure ce côté ? (le côté de
        // gauche)".
        for (int i = 0; i < cibles.size(); ++i) {
            const QString question = i < 3   ? QStringLiteral("Comment s'appelle ce sommet ?")
                                     : i < 5 ? QStringLiteral("Combien mesure ce côté ?")
                                             : QStringLiteral("Quelle est l'aire de ce carré ?");
            reponse_attendue << question + " (" + cibles[i] + ")";
            fleche_attendue << QStringLiteral("Flèche rouge sur ") + cibles[i];
        }
        // Whole lists are compared, from the first question on: a missing, repeated or
        // half-updated name fails, and so does a further one after the last answer.
        QCOMPARE(noms_annonces(w("case_reponse")), reponse_attendue);
        QCOMPARE(noms_annonces(w("fleche")), fleche_attendue);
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
