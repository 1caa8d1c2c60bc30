// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as a pupil first meets it: start-up, every control, the sketch,
// Enter, the reset, the error wrapper and the real message boxes.
#include "design/controles.h"
#include "desktop/croquis.h"
#include "desktop/form1.h"
#include "tests/support/fenetre_de_test.h"
#include "tests/support/formulaire_attendu.h"
#include "tests/support/textes_attendus.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

const QString titre_programme = QStringLiteral("quadrilo");
// Read as a test runs: a resource has no order against this file's statics.
QString introduction() {
    return texte_attendu(QStringLiteral("introduction"));
}

// Tries each kind of text control in turn. Anything else, such as the sketch, counts as having an
// empty text, so one table column can serve every control.
QString texte_de(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        return l->text();
    }
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        return e->text();
    }
    if (auto* b = qobject_cast<const QPushButton*>(w)) {
        return b->text();
    }
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        return c->currentText();
    }
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) {
        return m->toPlainText();
    }
    return {};
}

} // namespace

// Each test gets its own window, already shown, and destroys it in cleanup. The recorded boxes in
// boites replace real dialogs, so no test here waits for a click on one. The introduction is left
// in the record by init, so a test that counts boxes clears boites->vues just before the action it
// watches.
class TestFenetre : public QObject {
    Q_OBJECT

    std::unique_ptr<FenetreDeTest> f;
    TForm1* form = nullptr;
    BoitesEnregistrees* boites = nullptr;

    QWidget* w(const char* nom) const { return f->w(QString::fromLatin1(nom)); }

  private slots:
    void init() {
        f = std::make_unique<FenetreDeTest>();
        form = &f->form;
        boites = &f->boites;
        QVERIFY(f->montre());
    }

    void cleanup() {
        // Both pointers lead into the object held by f and would dangle once it is reset.
        form = nullptr;
        boites = nullptr;
        f.reset();
        // No box or window may outlive its test.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void introduction_seule_puis_fenetre() {
        // Exactly one box at start-up: a second introduction would be caught as well as a missing
        // one.
        QCOMPARE(boites->vues.size(), 1);
        const BoiteVue& b = boites->vues.first();
        QCOMPARE(b.type, GenreBoite::message);
        QCOMPARE(b.titre, titre_programme);
        QCOMPARE(b.texte, introduction());
        // The box was recorded while the window was still hidden, so the introduction comes before
        // the window and not over it.
        QVERIFY(!b.fenetre_visible);
        QCOMPARE(form->windowTitle(), formulaire_attendu().titre);
        QCOMPARE(form->frameGeometry(), formulaire_attendu().cadre);
        QCOMPARE(QApplication::focusWidget(), w("info1"));
    }

    void table_des_controles_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("texte");
        // After start-up only the sketch, the three empty side labels,
        // Button3 and the first set-up line are shown.
        for (const ControleAttendu& c : formulaire_attendu().controles) {
            // One row per control, named after it, so a failure report says which control is out
            // of place.
            QTest::newRow(qPrintable(c.nom))
                << c.nom << c.place << c.visible_au_demarrage << c.texte;
        }
    }

    void table_des_controles() {
        QFETCH(QString, nom);
        QFETCH(QRect, place);
        QFETCH(bool, visible);
        QFETCH(QString, texte);
        const QWidget* c = w(nom.toLatin1().constData());
        // Position and size are checked apart, because the captions handled below may be wider
        // than the table says.
        QCOMPARE(c->pos(), place.topLeft());
        // Set-up captions size themselves to their text; all else is fixed.
        if (nom.startsWith(QLatin1String("etape"))) {
            // The table's width is a lower limit for these captions, as the text's width depends
            // on the font; their height must match exactly.
            QVERIFY(c->width() >= place.width() && c->height() == place.height());
        } else {
            QCOMPARE(c->size(), place.size());
        }
        QCOMPARE(c->isVisible(), visible);
        QCOMPARE(texte_de(c), texte);
    }

    void ordre_de_tabulation() {
        const QStringList& ordre = formulaire_attendu().ordre_tabulation;
        // The panel keeps its place in the chain but takes no focus.
        auto suivant = [this](QWidget* c) {
            // Follows Qt's circular focus chain and passes over widgets that Tab cannot reach, as
            // well as those whose parent is not the form, such as the line edit inside the unit
            // list.
            do {
                c = c->nextInFocusChain();
            } while (!(c->focusPolicy() & Qt::TabFocus) || c->parentWidget() != form);
            return c;
        };
        // Starts at 1 because each control is compared as the successor of the one before it. The
        // step from the last control back to the first is not checked.
        for (qsizetype i = 1; i < ordre.size(); ++i) {
            QCOMPARE(suivant(f->w(ordre[i - 1])), f->w(ordre[i]));
        }
    }

    void liste_des_unites() {
        auto* liste = qobject_cast<QComboBox*>(w("info4"));
        QVERIFY(liste->isEditable());
        QStringList vues;
        for (int i = 0; i < liste->count(); ++i) {
            vues << liste->itemText(i);
        }
        // The list comparison covers the order of the units as well as their texts.
        QCOMPARE(vues, formulaire_attendu().unites);
    }

    // "m" is also the beginning of "mm", the first unit in the list. An editable combo box by
    // default completes what is typed and adds a new text on Enter; here the text must stay "m"
    // and the list must keep its 11 entries.
    void unite_tapee_reste_telle_quelle() {
        auto* liste = qobject_cast<QComboBox*>(w("info4"));
        form->vue().montre(Controle::info4);
        liste->setFocus();
        QTest::keyClicks(liste, "m");
        QCOMPARE(liste->currentText(), QStringLiteral("m"));
        QTest::keyClick(liste, Qt::Key_Return);
        QCOMPARE(liste->currentText(), QStringLiteral("m"));
        QCOMPARE(liste->count(), 11);
    }

    void croquis() {
        const QImage image = form->grab().toImage();
        const QPoint origine = w("Image1")->pos();
        for (const QPoint& coin : figure::coins) {
            const QPoint p = origine + coin;
            int plus_sombre = 255;
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    // The widget position is used directly as an image position, which holds at a
                    // device pixel ratio of 1; tst_echelle does the same search with scaled
                    // coordinates. The darkest of the nine pixels is kept, so a line that falls
                    // one pixel beside the corner still counts.
                    plus_sombre = std::min(plus_sombre, qGray(image.pixel(p + QPoint(dx, dy))));
                }
            }
            QVERIFY2(
                plus_sombre < 96,
                qPrintable(QStringLiteral("corner %1,%2 not drawn").arg(coin.x()).arg(coin.y())));
        }
        // Inside the lower square the window's own colour shows.
        const QColor fond = form->palette().color(QPalette::Window);
        // The point lies inside a square, away from the lines, so a background painted by the
        // sketch itself would show up here.
        QCOMPARE(QColor(image.pixel(origine + QPoint(230, 300))), fond);
    }

    void entree_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("modificateurs");
        // Five boxes with four forms of Enter give twenty rows. The unit list and the unit box are
        // absent, as other tests cover Enter there.
        for (const char* b : {"info1", "info2", "info3", "case_reponse", "resultat"}) {
            QTest::addRow("%s main Enter", b) << b << int(Qt::Key_Return) << int(Qt::NoModifier);
            QTest::addRow("%s keypad Enter", b)
                << b << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
            QTest::addRow("%s Shift Enter", b)
                << b << int(Qt::Key_Return) << int(Qt::ShiftModifier);
            QTest::addRow("%s Ctrl Enter", b)
                << b << int(Qt::Key_Return) << int(Qt::ControlModifier);
        }
    }

    // Enter runs the box's handler once (one box for a rejected text) and
    // never changes what the box holds. At the first length question, "ab"
    // is no length, in the answer box or the final one.
    void entree() {
        QFETCH(QString, boite);
        QFETCH(int, touche);
        QFETCH(int, modificateurs);
        // The first length question, reached as the pupil reaches it.
        f->commence(QStringLiteral("ABC"), QStringLiteral("A"), QStringLiteral("BC"),
                    QStringLiteral("cm"));
        for (const char* sommet : {"A", "B", "C"}) {
            f->repond(QStringLiteral("case_reponse"), QString::fromLatin1(sommet));
        }
        // Makes sure that the questions have reached the state in which "ab" is wrong for both
        // answer boxes.
        QCOMPARE(form->programme().num_question(), 4);
        auto* e = qobject_cast<QLineEdit*>(w(boite.toLatin1().constData()));
        // Some of these boxes are hidden at question 4, and a hidden box could not take the focus.
        e->show();
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, "ab");
        // Cleared after the typing, so that the count below belongs to the Enter key alone.
        boites->vues.clear();
        QTest::keyClick(e, Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));
        QCOMPARE(e->text(), QStringLiteral("ab"));
        // No box would mean that Enter did not reach the handler, two that it ran twice for one
        // key press.
        QCOMPARE(boites->vues.size(), 1);
    }

    // The unit box has no action on Enter: its text stays and no box opens, even when it is shown
    // and focused by force.
    void entree_dans_unite_ne_fait_rien() {
        auto* e = qobject_cast<QLineEdit*>(w("unite"));
        e->show();
        e->setFocus();
        QTest::keyClicks(e, "cm");
        boites->vues.clear();
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(e->text(), QStringLiteral("cm"));
        QVERIFY(boites->vues.isEmpty());
    }

    // The keypad's decimal key types the separator, at the cursor or over the
    // selection, as a typed "," would; the main keyboard's "." stays ".".
    void touche_decimale_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("modificateurs");
        QTest::addColumn<int>("debut"); // of the selection, or the cursor
        QTest::addColumn<int>("longueur");
        QTest::addColumn<QString>("attendu");
        // Kept as an int, like the other keys and modifiers of the table, because the test fetches
        // the column with that type.
        const int pave = Qt::KeypadModifier;
        for (const char* b : {"info1", "info2", "info3", "info4", "case_reponse", "resultat"}) {
            // xkb's KP_Decimal: "." with the keypad modifier.
            QTest::addRow("%s keypad '.', cursor", b)
                << b << int(Qt::Key_Period) << pave << 2 << 0 << "12,34";
            QTest::addRow("%s keypad '.', selection", b)
                << b << int(Qt::Key_Period) << pave << 1 << 2 << "1,4";
            // xkb's KP_Separator: "," with the keypad modifier.
            QTest::addRow("%s keypad ',', cursor", b)
                << b << int(Qt::Key_Comma) << pave << 2 << 0 << "12,34";
            QTest::addRow("%s main '.', cursor", b)
                << b << int(Qt::Key_Period) << int(Qt::NoModifier) << 2 << 0 << "12.34";
            QTest::addRow("%s main '.', selection", b)
                << b << int(Qt::Key_Period) << int(Qt::NoModifier) << 1 << 2 << "1.4";
        }
    }

    void touche_decimale() {
        QFETCH(QString, boite);
        QFETCH(int, touche);
        QFETCH(int, modificateurs);
        QFETCH(int, debut);
        QFETCH(int, longueur);
        QFETCH(QString, attendu);
        QWidget* c = w(boite.toLatin1().constData());
        c->show();
        auto* liste = qobject_cast<QComboBox*>(c);
        // For the unit list the keys go to the line edit inside it, so the same selection and
        // cursor checks serve all the boxes.
        QLineEdit* e = liste ? liste->lineEdit() : qobject_cast<QLineEdit*>(c);
        e->setFocus();
        QTest::keyClicks(e, "1234");
        // A length of 0 stands for a plain cursor position, with nothing selected.
        if (longueur > 0) {
            e->setSelection(debut, longueur);
        } else {
            e->setCursorPosition(debut);
        }
        QTest::keyClick(e, Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));
        QCOMPARE(e->text(), attendu);
        // One character was inserted at debut, so the cursor must stand just after it: 2 becomes
        // 3, and the selection that began at 1 leaves it at 2.
        QCOMPARE(e->cursorPosition(), debut + 1);
    }

    // Edit boxes take a text of any length.
    void texte_sans_limite_data() {
        QTest::addColumn<QString>("boite");
        for (const char* b :
             {"info1", "info2", "info3", "info4", "case_reponse", "unite", "resultat"}) {
            QTest::newRow(b) << b;
        }
    }

    void texte_sans_limite() {
        QFETCH(QString, boite);
        QWidget* c = w(boite.toLatin1().constData());
        auto* liste = qobject_cast<QComboBox*>(c);
        QLineEdit* e = liste ? liste->lineEdit() : qobject_cast<QLineEdit*>(c);
        // 40000 characters go past QLineEdit's default limit of 32767, at which the inserted text
        // would be cut.
        const QString long_texte(40000, QLatin1Char('7'));
        e->insert(long_texte);
        QCOMPARE(e->text().size(), long_texte.size());
    }

    // No unit is current in the emptied unit box: Down gives the first one.
    void unite_videe_puis_fleche_bas_data() {
        QTest::addColumn<bool>("choix_avant");
        QTest::newRow("at start-up") << false;
        QTest::newRow("emptied by the program after a pick") << true;
    }

    void unite_videe_puis_fleche_bas() {
        QFETCH(bool, choix_avant);
        auto* liste = qobject_cast<QComboBox*>(w("info4"));
        form->vue().montre(Controle::info4);
        liste->setFocus();
        if (choix_avant) {
            // The first Down picks "mm" and the second "cm". Once the program has emptied the
            // text, no entry may stay current, or the next Down would go on from "cm" instead of
            // starting again at "mm".
            QTest::keyClick(liste, Qt::Key_Down);
            QTest::keyClick(liste, Qt::Key_Down);
            QCOMPARE(liste->currentText(), QStringLiteral("cm"));
            form->vue().ecrit(Controle::info4, "");
        }
        QCOMPARE(liste->currentText(), QString());
        QTest::keyClick(liste, Qt::Key_Down);
        QCOMPARE(liste->currentText(), QStringLiteral("mm"));
    }

    // Tab and Shift+Tab leave the memo along the tab order and type nothing.
    void tabulation_hors_du_memo() {
        // The memo and its two neighbours in the tab order are shown first, as Tab passes over
        // hidden controls.
        for (Controle c : {Controle::unite, Controle::Memo1, Controle::resultat}) {
            form->vue().montre(c);
        }
        auto* memo = qobject_cast<QPlainTextEdit*>(w("Memo1"));
        const QString texte = memo->toPlainText();
        memo->setFocus();
        // A plain text editor takes Tab as a character by default, so the focus and the unchanged
        // text are both checked.
        QTest::keyClick(memo, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w("resultat"));
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w("unite"));
        QCOMPARE(memo->toPlainText(), texte);
    }

    void revoir_introduction() {
        auto* info1 = qobject_cast<QLineEdit*>(w("info1"));
        QTest::keyClicks(info1, "AB");
        boites->vues.clear();
        QTest::mouseClick(w("Button3"), Qt::LeftButton);
        QCOMPARE(boites->textes(), QStringList{introduction()});
        QCOMPARE(info1->text(), QStringLiteral("AB"));
        // Showing the introduction again must not act as Enter in the first box: the typed letters
        // stay and the next set-up line stays hidden.
        QVERIFY(!w("etape2")->isVisible());
    }

    // The success screen, set up by hand, then "Nouvelle recherche".
    void nouvelle_recherche() {
        using enum Controle;
        for (Controle c : {sommet0, sommet1, sommet2, aire1, aire2, aire0, etape2, info2, etape3,
                           info3, etape4, info4, etape5, resultat, Button2, unite, Button5}) {
            form->vue().montre(c);
        }
        for (Controle c : {cote1, cote2, cote0}) {
            form->vue().cache(c);
        }
        for (Controle c : {info1, info2, info3, resultat}) {
            form->vue().ecrit(c, "AB");
        }
        form->vue().ecrit(info4, "cm");
        // The colour, the disabled list and the wide answer box below are left-overs that the
        // reset has to undo, each checked at the end of the test.
        form->vue().fixe_couleur(aire0, Couleur::clRed);
        form->vue().active(info4, false);
        form->vue().fixe_largeur(case_reponse, 93);
        // The focus is on the very button that the reset hides, so the program has to place it in
        // the first box itself.
        form->vue().donne_focus(Button2);

        QTest::mouseClick(w("Button2"), Qt::LeftButton);

        QCOMPARE(QApplication::focusWidget(), w("info1"));
        for (const char* nom : {"sommet0", "sommet1", "sommet2", "aire1", "aire2", "aire0",
                                "etape2", "info2", "etape3", "info3", "etape4", "info4", "etape5",
                                "resultat", "Button2", "unite", "Button5"}) {
            QVERIFY2(!w(nom)->isVisible(), nom);
        }
        for (const char* nom : {"etape1", "info1", "Image1", "Button3"}) {
            QVERIFY2(w(nom)->isVisible(), nom);
        }
        for (const char* nom : {"info1", "info2", "info3", "resultat"}) {
            QCOMPARE(texte_de(w(nom)), QString());
        }
        // The unit survives the reset, unlike the texts of the edit boxes, so the pupil finds the
        // last one again.
        QCOMPARE(texte_de(w("info4")), QStringLiteral("cm"));
        QVERIFY(w("info4")->isEnabled());
        // Back from the width of 93 used for lengths to the narrow box.
        QCOMPARE(w("case_reponse")->width(), 29);
        QCOMPARE(w("aire0")->palette().color(QPalette::WindowText),
                 form->palette().color(QPalette::WindowText));
    }

    void redimensionner_ne_deplace_rien() {
        QList<QRect> avant;
        for (const DescriptionControle& d : ::controles) {
            avant << form->controle(d.id)->geometry();
        }
        // The window is made smaller, then maximised. The places are compared once at the end, so
        // a control that moved in the first step and stayed there is caught too.
        form->resize(400, 300);
        form->showMaximized();
        // The offscreen screen is larger than the window: maximised, it grows.
        QTRY_VERIFY(form->isMaximized() && form->width() > 738 && form->height() > 549);
        QList<QRect> apres;
        for (const DescriptionControle& d : ::controles) {
            apres << form->controle(d.id)->geometry();
        }
        // Both lists follow the same table, so equal positions in them belong to the same control.
        QCOMPARE(apres, avant);
    }

    // An exception that escapes a handler ends it and shows in the window's
    // error box, under the application's title; the program goes on. Here
    // the Yes/No box of a hypotenuse too short fails. How the message is
    // finished is the program's rule, tabled in tst_programme.
    void erreur() {
        f->commence(QStringLiteral("ABC"), QStringLiteral("A"), QStringLiteral("AB"),
                    QStringLiteral("cm"));
        // AB is side 1 and is sought, so 4 is the length of side 2 and the hypotenuse comes next,
        // at question 6.
        for (const char* reponse : {"A", "B", "C", "4"}) {
            f->repond(QStringLiteral("case_reponse"), QString::fromLatin1(reponse));
        }
        boites->vues.clear();
        // A text here makes the Yes/No box fail with that message; clearing it further down lets
        // the boxes work again.
        boites->panne = QStringLiteral("no answer");
        f->repond(QStringLiteral("case_reponse"), QStringLiteral("3"));
        // The box that failed is recorded too, so the warning comes first and the error box
        // second.
        QCOMPARE(boites->vues.size(), 2);
        QCOMPARE(boites->vues[0].type, GenreBoite::avertissement);
        QCOMPARE(boites->vues[1].type, GenreBoite::erreur);
        QCOMPARE(boites->vues[1].titre, titre_programme);
        // The message given had no full stop; the error box shows it with one.
        QCOMPARE(boites->vues[1].texte, QStringLiteral("no answer."));
        // The failure must leave the exercise where it was, so that the corrected hypotenuse, 5,
        // can then be answered normally.
        QCOMPARE(form->programme().num_question(), 6);

        boites->panne.clear();
        boites->vues.clear();
        f->repond(QStringLiteral("case_reponse"), QStringLiteral("5"));
        QCOMPARE(boites->vues.size(), 0);
        QCOMPARE(form->programme().num_question(), 8);
    }

    void titre_application_data() {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("attendu");
        // The title comes from the last part of the path: cut at its first full stop, first letter
        // as it stands, the rest in lower case. "QUADRILO.EXE" thus becomes "Quadrilo", and
        // "Mon.Prog.bin" becomes "Mon".
        QTest::newRow("plain name") << "/usr/bin/quadrilo"
                                    << "quadrilo";
        QTest::newRow("first letter kept, the rest lowered") << "C:/Jeux/QUADRILO.EXE"
                                                             << "Quadrilo";
        QTest::newRow("cut at the first full stop") << "/opt/Mon.Prog.bin"
                                                    << "Mon";
        QTest::newRow("a full stop in the folder does not count") << "/a.b/Prog"
                                                                  << "Prog";
        QTest::newRow("accented letters are lowered too") << "/x/ÉCOLE"
                                                          << "École";
    }

    void titre_application() {
        QFETCH(QString, fichier);
        QFETCH(QString, attendu);
        QCOMPARE(titre_depuis_fichier(fichier), attendu);
    }
};

// The real QMessageBox adapter, answered by a zero-delay timer.
class TestBoitesQt : public QObject {
    Q_OBJECT

    // Answers the box that is about to open. When none comes, whatever is
    // open is closed, so that the test fails instead of waiting forever.
    template <class Geste> static void repondra(Geste geste) {
        // A modal box blocks its caller, so the answer has to be queued before the box is opened.
        // The timer then fires inside the box's own event loop.
        QTimer::singleShot(0, [geste] {
            QMessageBox* boite = nullptr;
            // Waits with a time limit until a message box is the active modal widget. The result
            // is dropped because boite itself tells whether one was found.
            static_cast<void>(QTest::qWaitFor([&] {
                boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                return boite != nullptr;
            }));
            if (boite == nullptr) {
                // Closing every window ends whatever modal loop is still running, so that the test
                // can return. QFAIL then leaves this lambda before the gesture is tried on a null
                // box.
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    w->close();
                }
                QFAIL("no message box came");
            }
            geste(boite);
        });
    }

  private slots:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void reponse_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("geste"); // 0 Enter, 1 Escape, 2 close, 3 click No
        QTest::addColumn<bool>("oui");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QStringList>("boutons");
        const QStringList ok{"OK"};
        const QStringList oui_non{"&Yes", "&No"};
        // The expected result is true for Yes alone: acknowledging a box that has just an OK
        // button gives false.
        QTest::newRow("message, Enter")
            << int(GenreBoite::message) << 0 << false << "quadrilo" << ok;
        // Enter presses the default button, which must be Yes here, while Escape and closing the
        // window must both count as No.
        QTest::newRow("warning, Enter is Yes")
            << int(GenreBoite::avertissement) << 0 << true << "Warning" << oui_non;
        QTest::newRow("warning, Escape is No")
            << int(GenreBoite::avertissement) << 1 << false << "Warning" << oui_non;
        QTest::newRow("warning, closed is No")
            << int(GenreBoite::avertissement) << 2 << false << "Warning" << oui_non;
        QTest::newRow("warning, No clicked")
            << int(GenreBoite::avertissement) << 3 << false << "Warning" << oui_non;
        QTest::newRow("information, Escape")
            << int(GenreBoite::information) << 1 << false << "Information" << ok;
        QTest::newRow("error, Enter") << int(GenreBoite::erreur) << 0 << false << "quadrilo" << ok;
    }

    void reponse() {
        QFETCH(int, type);
        QFETCH(int, geste);
        QFETCH(bool, oui);
        QFETCH(QString, titre);
        QFETCH(QStringList, boutons);
        QString titre_vu;
        QStringList boutons_vus;
        // The locals can be captured by reference because affiche does not return until the box is
        // closed, so they outlive the gesture.
        repondra([&](QMessageBox* boite) {
            titre_vu = boite->windowTitle();
            // The title and the button texts are copied before the gesture, since the box may be
            // gone once it has been answered.
            for (QAbstractButton* b : boite->buttons()) {
                boutons_vus << b->text();
            }
            switch (geste) {
            case 0:
                QTest::keyClick(boite, Qt::Key_Return);
                break;
            case 1:
                QTest::keyClick(boite, Qt::Key_Escape);
                break;
            case 2:
                boite->close();
                break;
            default:
                for (QAbstractButton* b : boite->buttons()) {
                    if (b->text() == QLatin1String("&No")) {
                        b->click();
                    }
                }
            }
        });
        BoitesQt boites;
        QCOMPARE(boites.affiche(GenreBoite(type), titre, QStringLiteral("Texte")), oui);
        QCOMPARE(titre_vu, titre);
        // The order of buttons in a dialog depends on the platform, so both lists are sorted and
        // just their contents are compared.
        boutons_vus.sort();
        boutons.sort();
        QCOMPARE(boutons_vus, boutons);
    }

    // A long text is wrapped to at most half the screen's width.
    void texte_long_replie() {
        QString texte;
        // Each sentence with its space is 54 characters long, so the loop stops after twelve of
        // them, at 648.
        while (texte.size() < 600) {
            texte += QStringLiteral("Une phrase assez longue pour occuper toute une ligne. ");
        }
        // Stays at -1 when no label in the box holds the whole text, which the first check after
        // the box then reports.
        int largeur_texte = -1;
        int largeur_ecran = 0;
        repondra([&](QMessageBox* boite) {
            // A message box may contain other labels, such as the one for its icon, so the right
            // one is found by its exact text.
            for (const QLabel* l : boite->findChildren<QLabel*>()) {
                if (l->text() == texte) {
                    largeur_texte = l->width();
                }
            }
            largeur_ecran = boite->screen()->availableGeometry().width();
            // The widths are taken while the box is on screen; this key then closes it and lets
            // affiche return.
            QTest::keyClick(boite, Qt::Key_Return);
        });
        BoitesQt boites;
        boites.affiche(GenreBoite::message, QStringLiteral("quadrilo"), texte);
        QVERIFY(largeur_texte > 0);
        QVERIFY2(largeur_texte <= largeur_ecran / 2,
                 qPrintable(QStringLiteral("%1 of %2").arg(largeur_texte).arg(largeur_ecran)));
    }
};

// Two test classes share this program, so main is written out: QTEST_MAIN would run a single one.
// The application object comes first, because widgets cannot exist without it.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    TestFenetre fenetre;
    TestBoitesQt boites;
    // The bitwise "|" runs both classes even when one has failures, where "||" would stop after
    // the first that fails. The exit code is zero if both return zero; failure counts of 1 and 2
    // combine to 3.
    return QTest::qExec(&fenetre, argc, argv) | QTest::qExec(&boites, argc, argv);
}

#include "tst_fenetre.moc"
