// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A monkey on the real window: random typing into whichever box is shown,
// Enter, clicks, unit picks and random Yes/No answers, interleaved with the
// valid steps of a pupil who knows the way, so that exercises really finish on
// all three paths and the length entry really restarts. After every event the
// window must be in a state that the question sequence can produce, and every
// box must be one the exercise shows (never the error box).
//
// Seeded and bounded: QUADRILO_SINGE_EVENEMENTS (default 20000) and
// QUADRILO_SINGE_GRAINE replay any run event for event; a failure prints both.
#include "desktop/cp1252.h"
#include "desktop/form1.h"
#include "numtext/numtext.h"
#include "tests/support/fenetre_de_test.h"
#include "tests/support/fixture_json.h"
#include "tests/support/formulaire_attendu.h"
#include "tests/support/textes_attendus.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <random>

using namespace numtext;

namespace {

using enum Controle;

constexpr long long evenements_par_defaut = 20000;
constexpr unsigned long long graine_par_defaut = 20261215;

long long variable_entiere(const char* nom, long long defaut) {
    bool ok = false;
    const long long v = qEnvironmentVariable(nom).toLongLong(&ok);
    return ok ? v : defaut;
}

// Whether a question is asked on the path of the side sought after question
// 2, as the exercises fixture (tests/support/parcours.json) has the paths.
bool sur_le_parcours(int cherche, int q) {
    static const QJsonArray parcours =
        lit_fixture(QStringLiteral("parcours.json"))[u"parcours"].toArray();
    for (const auto& p : parcours) {
        if (p[u"cherche"].toInt(-1) == cherche) {
            return p[u"questions"].toArray().contains(q);
        }
    }
    qFatal("parcours.json: no path with side %d sought", cherche);
}

// What a pupil may type: pieces of numbers, letters with and without accents,
// the signs of the keyboard, characters outside Windows-1252, and now and then
// a very long text.
const std::array<QString, 24> morceaux{
    QStringLiteral("0"),      QStringLiteral("7"),      QStringLiteral("12"),
    QStringLiteral("3"),      QStringLiteral(","),      QStringLiteral("."),
    QStringLiteral(" "),      QStringLiteral("-"),      QStringLiteral("+"),
    QStringLiteral("E"),      QStringLiteral("e"),      QStringLiteral("E4000"),
    QStringLiteral("E-5000"), QStringLiteral("1E4932"), QStringLiteral("²"),
    QStringLiteral("cm"),     QStringLiteral("é"),      QStringLiteral("ÀÇ"),
    QStringLiteral("€œ"),     QStringLiteral("∞"),      QStringLiteral("\U0001F600"),
    QStringLiteral("x"),      QStringLiteral("NaN"),    QStringLiteral("INF"),
};

} // namespace

class TestSinge : public QObject {
    Q_OBJECT

    std::mt19937_64 alea;
    std::unique_ptr<FenetreDeTest> fenetre;
    TForm1* form = nullptr;
    BoitesEnregistrees* boites = nullptr;
    long long numero = 0;
    std::deque<QString> journal; // the last events, printed on a failure

    // The pupil who knows the way: the exercise it sets up, and how often it
    // found its valid step refused (only an exercise that cannot end does that).
    struct Projet {
        QString triangle, angle, cherche;
    } projet;
    int refus_du_guide = 0;

    // What the run reached.
    std::array<int, 3> reussites{};
    int reprises = 0, nouvelles_recherches = 0, approchees = 0, redemarrages = 0;
    int trop_grands = 0, aucune_longueur_vue = 0;

    const QString succes = texte_attendu(QStringLiteral("bravo"));
    const QString relance = texte_attendu(QStringLiteral("indice.reprise"));
    const QString approximation = texte_attendu(QStringLiteral("valeur_approchee"));
    const QString trop_grand = texte_attendu(QStringLiteral("indice.trop_grand"));
    const QString attendue = texte_attendu(QStringLiteral("reponse_attendue"));
    const QString attendue_approchee = texte_attendu(QStringLiteral("reponse_attendue_approchee"));
    const QString aucune_longueur = texte_attendu(QStringLiteral("aire_negative"));

    // Every text that a plain box of the exercise may show. Nothing the pupil
    // types may bring any other, least of all the error box.
    const QSet<QString> messages = [this] {
        QSet<QString> m{texte_attendu(QStringLiteral("introduction")),
                        texte_attendu(QStringLiteral("consigne")),
                        texte_attendu(QStringLiteral("theoreme")), succes, aucune_longueur};
        for (const QString& t : textes_du_groupe(QStringLiteral("mise_en_place")) +
                                    textes_du_groupe(QStringLiteral("indice"))) {
            m.insert(t);
        }
        // The restart is asked in a Yes/No box, never a plain one.
        m.remove(relance);
        return m;
    }();

    template <class T = QWidget> T* w(Controle c) const {
        return static_cast<T*>(form->controle(c));
    }
    bool visible(Controle c) const { return w(c)->isVisible(); }
    QString texte(Controle c) const {
        if (auto* l = qobject_cast<QLabel*>(w(c))) {
            return l->text();
        }
        if (auto* e = qobject_cast<QLineEdit*>(w(c))) {
            return e->text();
        }
        if (auto* b = qobject_cast<QComboBox*>(w(c))) {
            return b->currentText();
        }
        return {};
    }

    int entier(int n) { return std::uniform_int_distribution<int>(0, n - 1)(alea); }
    bool pile(double p) { return std::bernoulli_distribution(p)(alea); }
    template <class C> auto& un_de(C& c) {
        return c[static_cast<std::size_t>(entier(int(c.size())))];
    }

    void note(const QString& quoi) {
        journal.push_back(QString::number(numero) + QLatin1String(": ") + quoi.left(80));
        if (journal.size() > 25) {
            journal.pop_front();
        }
    }

    QString contexte() const {
        QString s = QStringLiteral("seed %1, event %2 of the run; last events:\n")
                        .arg(qEnvironmentVariable("QUADRILO_SINGE_GRAINE",
                                                  QString::number(graine_par_defaut)))
                        .arg(numero);
        for (const QString& j : journal) {
            s += QLatin1String("  ") + j + QLatin1Char('\n');
        }
        return s;
    }

    void demarre() {
        fenetre.reset();
        fenetre = std::make_unique<FenetreDeTest>();
        form = &fenetre->form;
        boites = &fenetre->boites;
        QVERIFY(fenetre->montre());
        boites->vues.clear();
        nouveau_projet();
    }

    void nouveau_projet() {
        QString lettres = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        std::shuffle(lettres.begin(), lettres.end(), alea);
        projet.triangle = lettres.left(3);
        const int angle = entier(3);
        projet.angle = projet.triangle.mid(angle, 1);
        // Either the hypotenuse or one leg, its letters in either order.
        const int autre = (angle + 1 + entier(2)) % 3;
        const int troisieme = 3 - angle - autre;
        projet.cherche = pile(1.0 / 3)
                             ? projet.triangle.mid(autre, 1) + projet.triangle.mid(troisieme, 1)
                             : projet.angle + projet.triangle.mid(autre, 1);
        if (pile(0.5)) {
            std::reverse(projet.cherche.begin(), projet.cherche.end());
        }
        refus_du_guide = 0;
    }

    // Typing as the pupil does: one key per character, or, for a very long
    // text, one input as a paste or an input method delivers it.
    void tape(QWidget* cible, const QString& t) {
        if (t.size() > 64) {
            QTest::sendKeyEvent(QTest::Click, cible, Qt::Key_unknown, t, Qt::NoModifier);
            return;
        }
        for (const QChar ch : t) {
            if (ch.unicode() < 128 && ch.isPrint()) {
                QTest::keyClick(cible, ch.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, cible, Qt::Key_unknown, QString(ch),
                                    Qt::NoModifier);
            }
        }
    }

    QString texte_au_hasard() {
        switch (entier(10)) {
        case 0: { // capitals, the set-up's alphabet
            QString t;
            for (int i = entier(5); i > 0; --i) {
                t += QChar(u'A' + entier(4));
            }
            return t;
        }
        case 1: { // a well-formed number
            QString n = pile(0.3) ? QStringLiteral("-") : QString();
            n += QString::number(entier(100000));
            if (pile(0.5)) {
                n += QLatin1Char(',') + QString::number(entier(1000));
            }
            if (pile(0.3)) {
                n += QLatin1Char('E') + QString::number(entier(9000) - 4500);
            }
            return n;
        }
        case 2: { // very long
            const int n = pile(0.1) ? 30000 + entier(10000) : 100 + entier(3000);
            return QString(n, QChar(u'0' + entier(10)));
        }
        default: {
            QString t;
            for (int i = entier(8); i >= 0; --i) {
                t += un_de(morceaux);
            }
            return t;
        }
        }
    }

    QList<QWidget*> saisissables() const {
        QList<QWidget*> l;
        for (Controle c : {info1, info2, info3, info4, case_reponse, unite, resultat, Memo1}) {
            if (visible(c) && w(c)->isEnabled()) {
                l << w(c);
            }
        }
        return l;
    }
    QList<QPushButton*> boutons() const {
        QList<QPushButton*> l;
        for (Controle c : {Button1, Button2, Button3, Button4, Button5}) {
            if (visible(c)) {
                l << w<QPushButton>(c);
            }
        }
        return l;
    }

    // The pupil clicks into a box (which gives it the focus) and types there.
    void clique_dans(QWidget* cible) {
        QTest::mouseClick(cible, Qt::LeftButton, {},
                          QPoint(cible->width() / 2, cible->height() / 2));
    }

    void entre(QWidget* cible, const QString& t) {
        clique_dans(cible);
        QTest::keyClick(cible, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(cible, Qt::Key_Backspace);
        tape(cible, t);
        QTest::keyClick(cible, Qt::Key_Return);
    }

    QWidget* focalise() const {
        QWidget* f = QApplication::focusWidget();
        return f != nullptr ? f : form;
    }

    // One random thing a pupil can do.
    void evenement_au_hasard() {
        switch (entier(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: {
            const QList<QWidget*> l = saisissables();
            if (l.isEmpty()) {
                return;
            }
            QWidget* cible = un_de(l);
            clique_dans(cible);
            if (pile(0.5)) {
                QTest::keyClick(cible, Qt::Key_A, Qt::ControlModifier);
            }
            const QString t = texte_au_hasard();
            note(QStringLiteral("type into %1: %2").arg(cible->objectName(), t));
            tape(QApplication::focusWidget() ? QApplication::focusWidget() : cible, t);
            return;
        }
        case 6:
        case 7:
        case 8:
        case 9: {
            static const std::array<Qt::KeyboardModifiers, 4> mods{
                Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::KeypadModifier};
            const Qt::Key k = pile(0.7) ? Qt::Key_Return : Qt::Key_Enter;
            note(QStringLiteral("Enter in %1").arg(focalise()->objectName()));
            QTest::keyClick(focalise(), k, un_de(mods));
            return;
        }
        case 10:
        case 11: {
            const QList<QPushButton*> l = boutons();
            QPushButton* b = un_de(l);
            note(QStringLiteral("click %1").arg(b->objectName()));
            if (pile(0.8)) {
                QTest::mouseClick(b, Qt::LeftButton);
            } else { // the keyboard way: focus on the button, then space
                b->setFocus(Qt::TabFocusReason);
                QTest::keyClick(b, Qt::Key_Space);
            }
            return;
        }
        case 12: {
            const QPoint p(entier(form->width()), entier(form->height()));
            QWidget* cible = form->childAt(p);
            if (cible == nullptr) {
                cible = form;
            }
            note(QStringLiteral("click at %1,%2 on %3")
                     .arg(p.x())
                     .arg(p.y())
                     .arg(cible->objectName()));
            QTest::mouseClick(cible, Qt::LeftButton, {}, cible->mapFrom(form, p));
            return;
        }
        case 13:
            choisit_unite();
            return;
        default: {
            static const std::array<Qt::Key, 12> touches{
                Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Backspace,
                Qt::Key_Delete, Qt::Key_Left,    Qt::Key_Right,  Qt::Key_Home,
                Qt::Key_End,    Qt::Key_Up,      Qt::Key_Down,   Qt::Key_Z};
            const Qt::Key k = un_de(touches);
            const Qt::KeyboardModifiers m =
                k == Qt::Key_Z || pile(0.1) ? Qt::ControlModifier : Qt::NoModifier;
            note(QStringLiteral("key %1 in %2").arg(int(k), 0, 16).arg(focalise()->objectName()));
            QTest::keyClick(focalise(), k, m);
            return;
        }
        }
    }

    // Picks a unit from info4's list with the keyboard, in the closed box or
    // in its open list, or types one.
    void choisit_unite() {
        auto* liste = w<QComboBox>(info4);
        if (!liste->isVisible() || !liste->isEnabled()) {
            return;
        }
        clique_dans(liste);
        switch (entier(3)) {
        case 0:
            note(QStringLiteral("unit: arrow keys"));
            QTest::keyClick(liste, pile(0.7) ? Qt::Key_Down : Qt::Key_Up);
            break;
        case 1: {
            note(QStringLiteral("unit: from the open list"));
            QTest::keyClick(liste, Qt::Key_F4);
            QAbstractItemView* vue = liste->view();
            for (int i = entier(12); i > 0; --i) {
                QTest::keyClick(vue, Qt::Key_Down);
            }
            QTest::keyClick(vue, pile(0.8) ? Qt::Key_Return : Qt::Key_Escape);
            break;
        }
        default: {
            static const std::array<QString, 5> unites{QStringLiteral("cm"), QStringLiteral("m"),
                                                       QString(), QStringLiteral("km²"),
                                                       QStringLiteral("pouces")};
            const QString u = un_de(unites);
            note(QStringLiteral("unit: type %1").arg(u));
            QTest::keyClick(liste, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(liste, Qt::Key_Backspace);
            tape(liste, u);
            break;
        }
        }
    }

    // The expected answer as the reveal button gives it, or empty.
    QString revele() {
        boites->vues.clear();
        QTest::mouseClick(w(Button4), Qt::LeftButton);
        if (boites->vues.size() != 1) {
            return {};
        }
        const QString t = boites->vues.first().texte;
        if (t == aucune_longueur) {
            ++aucune_longueur_vue;
        }
        if (t.startsWith(attendue_approchee)) {
            return t.mid(attendue_approchee.size());
        }
        if (t.startsWith(attendue)) {
            return t.mid(attendue.size());
        }
        return {};
    }

    QString lettre(const std::string& nom, std::size_t i) const {
        return i < nom.size() ? depuis_cp1252(nom.substr(i, 1)) : QString();
    }

    // One valid step of the exercise, as a pupil who knows the way takes it.
    void pas_du_guide() {
        const Programme& r = form->programme();
        const int q = r.num_question();
        const int avant = q;
        if (!visible(Button5)) {
            if (texte(info1) != projet.triangle || !visible(info2)) {
                note(QStringLiteral("guide: triangle ") + projet.triangle);
                entre(w(info1), projet.triangle);
            } else if (texte(info2) != projet.angle || !visible(info3)) {
                note(QStringLiteral("guide: right angle ") + projet.angle);
                entre(w(info2), projet.angle);
            } else if (texte(info3) != projet.cherche || !visible(info4)) {
                note(QStringLiteral("guide: sought side ") + projet.cherche);
                entre(w(info3), projet.cherche);
            } else if (!visible(Button1)) {
                choisit_unite();
            } else {
                note(QStringLiteral("guide: start"));
                QTest::mouseClick(w(Button1), Qt::LeftButton);
            }
            return;
        }
        if (visible(Button2)) {
            note(QStringLiteral("guide: new exercise"));
            QTest::mouseClick(w(Button2), Qt::LeftButton);
            ++nouvelles_recherches;
            nouveau_projet();
            return;
        }
        const std::string& hypotenuse = r.cotes()[0].nom;
        QString reponse;
        switch (q) {
        case 1:
            reponse = texte(info2);
            break;
        case 2:
            reponse = lettre(hypotenuse, std::size_t(entier(2)));
            break;
        case 3:
            reponse = lettre(hypotenuse, 0) == texte(sommet1) ? lettre(hypotenuse, 1)
                                                              : lettre(hypotenuse, 0);
            break;
        case 4:
        case 5: {
            // A negative length is a number too, and is accepted.
            static const std::array<QString, 9> longueurs{
                QStringLiteral("3"),   QStringLiteral("4"),   QStringLiteral("1"),
                QStringLiteral("2,5"), QStringLiteral("0,4"), QStringLiteral("12"),
                QStringLiteral("1,5"), QStringLiteral("7"),   QStringLiteral("-3")};
            reponse = un_de(longueurs);
            break;
        }
        case 6: {
            const Etendu connu = r.cotes()[r.cote_cherchee() == 1 ? 2 : 1].longueur;
            // Its size, near enough to pick a longer whole number.
            const double taille = depuis_cp1252(nombre_en_texte(valeur_absolue(connu), ','))
                                      .replace(u',', u'.')
                                      .toDouble();
            if (pile(0.2) || !(taille < 1e6)) {
                // Too short: the pupil takes the offer to enter the lengths again.
                reponse = depuis_cp1252(nombre_en_texte(connu, ','));
                boites->reponses = {true};
            } else if (inferieur(connu, Etendu{}) && pile(0.5)) {
                // Longer than a negative side, shorter than its size: the
                // sought area is negative and the exercise cannot end.
                reponse = QStringLiteral("0");
            } else {
                reponse = QString::number(static_cast<long long>(taille) + 1 + entier(10));
            }
            break;
        }
        default:
            reponse = revele();
            break;
        }
        note(QStringLiteral("guide: answer %1 at question %2").arg(reponse).arg(q));
        entre(w(q == 12 ? resultat : case_reponse), reponse);
        const bool avance = r.num_question() != avant || (q == 12 && visible(Button2));
        refus_du_guide = avance ? 0 : refus_du_guide + 1;
        // Only an exercise that cannot end refuses the right answer again and
        // again (a repeated letter in the triangle's name, a negative area): the
        // pupil starts the program again.
        if (refus_du_guide > 4) {
            note(QStringLiteral("guide: restart the program"));
            ++redemarrages;
            demarre();
        }
    }

    // The window is in a state that the question sequence can produce.
    void verifie_etat() {
        const Programme& r = form->programme();
        const int q = r.num_question();
        const int c = r.cote_cherchee();
        QVERIFY(q <= 12);
        QVERIFY(c <= 2);
        QVERIFY(!(visible(Button2) && visible(Button4)));
        QVERIFY(!(visible(Button1) && visible(question)));
        for (Controle toujours : {Image1, Button3, etape1, info1}) {
            QVERIFY(visible(toujours));
        }

        const std::array<Controle, 3> sommets{sommet0, sommet1, sommet2};
        const std::array<Controle, 3> aires{aire0, aire1, aire2};
        const std::array<Controle, 3> cotes{cote0, cote1, cote2};
        auto rouge = [&](Controle a) {
            return w(a)->palette().color(QPalette::WindowText) == QColor(Qt::red);
        };

        if (!visible(Button5)) { // set-up
            for (Controle cache :
                 {fleche, case_reponse, question, unite, Button4, Memo1, etape5, resultat, Button2,
                  sommet0, sommet1, sommet2, aire0, aire1, aire2}) {
                QVERIFY2(!visible(cache), nom_controle(cache));
            }
            QVERIFY(w(info4)->isEnabled());
            QCOMPARE(visible(etape2), visible(info2));
            QCOMPARE(visible(etape3), visible(info3));
            QCOMPARE(visible(etape4), visible(info4));
            QVERIFY(!visible(info3) || visible(info2));
            QVERIFY(!visible(info4) || visible(info3));
            QVERIFY(!visible(Button1) || visible(info4));
            QCOMPARE(w(case_reponse)->width(),
                     formulaire_attendu().controle(QStringLiteral("case_reponse")).place.width());
            // Shown but empty at start-up, hidden after an exercise: nothing
            // of a previous exercise shows.
            for (Controle cote : cotes) {
                QVERIFY2(!visible(cote) || texte(cote).isEmpty(), nom_controle(cote));
            }
            for (Controle a : aires) {
                QVERIFY(!rouge(a));
            }
            return;
        }

        for (Controle montre : {etape2, info2, etape3, info3, etape4, info4, Button5}) {
            QVERIFY2(visible(montre), nom_controle(montre));
        }
        QVERIFY(!visible(Button1));
        QVERIFY(!w(info4)->isEnabled());

        if (q == 12) { // the final screen
            for (Controle cache : {question, case_reponse, fleche, cote0, cote1, cote2}) {
                QVERIFY2(!visible(cache), nom_controle(cache));
            }
            for (Controle montre :
                 {etape5, resultat, unite, sommet0, sommet1, sommet2, aire0, aire1, aire2}) {
                QVERIFY2(visible(montre), nom_controle(montre));
            }
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(rouge(aires[std::size_t(i)]), i == c);
            }
            QCOMPARE(w(unite)->pos(), QPoint(368, 392));
            // Before success the reveal and the note; after it, "Nouvelle recherche".
            QCOMPARE(visible(Button4), !visible(Button2));
            QCOMPARE(visible(Memo1), !visible(Button2));
            return;
        }

        // Questions 1 to 11.
        const FormulaireAttendu& form_attendu = formulaire_attendu();
        const QuestionAttendue& disposition = form_attendu.question;
        const bool avec_unite = q >= disposition.premiere_avec_unite;
        QVERIFY(q >= 1);
        QVERIFY2(q < 3 || sur_le_parcours(c, q),
                 qPrintable(QStringLiteral("question %1 on path %2").arg(q).arg(c)));
        for (Controle montre : {fleche, case_reponse, question}) {
            QVERIFY2(visible(montre), nom_controle(montre));
        }
        for (Controle cache : {Memo1, etape5, resultat, Button2}) {
            QVERIFY2(!visible(cache), nom_controle(cache));
        }
        QCOMPARE(visible(unite), avec_unite);
        QCOMPARE(visible(Button4), q >= 7);
        // The fixture has the arrow's place for questions 1 to 11; 10 and 11
        // point at the squares of 7 and 8.
        const QPoint f = form_attendu.fleche.at(q - 1);
        const QPoint au_dessus(0, disposition.case_reponse_au_dessus);
        QCOMPARE(w(fleche)->pos(), f);
        QCOMPARE(w(fleche)->width(), disposition.largeur_fleche);
        QCOMPARE(w(case_reponse)->pos(), f - au_dessus);
        QCOMPARE(w(case_reponse)->width(),
                 avec_unite ? disposition.largeur_case_nombre
                            : form_attendu.controle(QStringLiteral("case_reponse")).place.width());
        if (avec_unite) {
            QCOMPARE(w(unite)->pos(), f + QPoint(disposition.unite_a_droite, 0) - au_dessus);
        }
        QCOMPARE(texte(question), texte_attendu(q <= 3   ? QStringLiteral("question.sommet")
                                                : q <= 6 ? QStringLiteral("question.cote")
                                                         : QStringLiteral("question.aire")));
        // A vertex shows once named; an area once given, on the paths that ask it.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(visible(sommets[std::size_t(i)]), q >= i + 2);
        }
        QCOMPARE(visible(aire1), c != 1 && q > 7);
        QCOMPARE(visible(aire2), c != 2 && q > 8);
        QCOMPARE(visible(aire0), q > 9);
        for (Controle a : aires) {
            QVERIFY(!rouge(a));
        }
        // A side shows a length only once it was given in this exercise, and
        // is hidden once its square is known.
        QVERIFY(!visible(cote1) || q < (c == 1 ? 10 : 8));
        QVERIFY(!visible(cote2) || q < (c == 2 ? 11 : 9));
        const std::array<int, 3> question_longueur{6, 4, 5};
        for (int i = 0; i < 3; ++i) {
            const Controle cote = cotes[std::size_t(i)];
            if (visible(cote) && !texte(cote).isEmpty()) {
                QVERIFY2(c != i && q > question_longueur[std::size_t(i)], nom_controle(cote));
            }
        }
    }

    void verifie_boites() {
        for (const BoiteVue& b : boites->vues) {
            switch (b.type) {
            case GenreBoite::message:
                QCOMPARE(b.titre, QStringLiteral("quadrilo"));
                QVERIFY2(messages.contains(b.texte) || b.texte.startsWith(attendue),
                         qPrintable(b.texte));
                if (b.texte == trop_grand) {
                    ++trop_grands;
                }
                break;
            case GenreBoite::avertissement:
                QCOMPARE(b.titre, QStringLiteral("Warning"));
                QCOMPARE(b.texte, relance);
                break;
            case GenreBoite::information:
                QCOMPARE(b.titre, QStringLiteral("Information"));
                QCOMPARE(b.texte, approximation);
                ++approchees;
                break;
            case GenreBoite::erreur:
                QFAIL(qPrintable(QStringLiteral("error box: ") + b.texte));
            }
        }
    }

    // One event, random or the guide's, and every check after it.
    void un_evenement() {
        const int q_avant = form->programme().num_question();
        const bool succes_avant = visible(Button2);
        const QString unite_avant = texte(unite);
        const int demarrages = redemarrages;
        bool unite_touchee = QApplication::focusWidget() == w(unite);
        boites->vues.clear();
        // The pupil answers Yes or No at random to any Yes/No box.
        boites->reponses = {pile(0.5)};
        if (pile(0.3)) {
            pas_du_guide();
        } else {
            evenement_au_hasard();
        }
        if (QTest::currentTestFailed()) {
            return;
        }
        unite_touchee = unite_touchee || QApplication::focusWidget() == w(unite);
        // Whatever popped up (the unit list) closes; paint and deferred work run
        // as they would between two keystrokes.
        if (QApplication::activePopupWidget() != nullptr) {
            w<QComboBox>(info4)->hidePopup();
        }
        if (QWidget* p = QApplication::activePopupWidget()) {
            p->close();
        }
        QCoreApplication::processEvents();
        // The offscreen platform gives the activation back to no window when a
        // popup closes; a window manager would give it back to ours.
        if (QApplication::activeWindow() != form) {
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form));
        }
        verifie_boites();
        verifie_etat();
        if (QTest::currentTestFailed() || redemarrages != demarrages) {
            return;
        }
        const int q = form->programme().num_question();
        // The unit gains its " ²" once, on the way to the area questions, and
        // keeps it (unless the pupil edits the unit box itself). The logic
        // sees the unit in Windows-1252, so a character outside it comes back
        // as U+FFFD.
        if (!unite_touchee && visible(Button5) && q >= 7 && q <= 11) {
            const QString avant = depuis_cp1252(vers_cp1252(unite_avant));
            const int place = w<QLineEdit>(unite)->maxLength(); // a full box takes no more
            QCOMPARE(texte(unite),
                     q_avant < 7 ? (avant + QStringLiteral(" ²")).left(place) : unite_avant);
        }
        if (q_avant == 6 && q < 6) {
            ++reprises;
        }
        if (!succes_avant && visible(Button2)) {
            ++reussites[form->programme().cote_cherchee()];
        }
    }

  public:
    TestSinge() {
        // QtTest ends any test function after five minutes; a long run on
        // request needs longer (ctest's own timeout still bounds the default run).
        const long long n = variable_entiere("QUADRILO_SINGE_EVENEMENTS", evenements_par_defaut);
        if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT") && n > evenements_par_defaut) {
            qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(n * 10));
        }
    }

  private slots:
    void cleanup() {
        form = nullptr;
        boites = nullptr;
        fenetre.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void singe() {
        const long long total =
            variable_entiere("QUADRILO_SINGE_EVENEMENTS", evenements_par_defaut);
        const auto graine = static_cast<unsigned long long>(
            variable_entiere("QUADRILO_SINGE_GRAINE", static_cast<long long>(graine_par_defaut)));
        alea.seed(graine);
        demarre();

        for (numero = 1; numero <= total; ++numero) {
            un_evenement();
            if (QTest::currentTestFailed()) {
                // Past QtTest's limit on messages, only stderr still prints.
                std::fprintf(stderr, "%s", qPrintable(contexte()));
                return;
            }
        }

        // On stderr, which long runs still print past QtTest's limit on messages.
        std::fprintf(
            stderr,
            "seed %llu, %lld events: %d, %d and %d exercises finished with the hypotenuse, "
            "side 1 and side 2 sought; %d restarts of the lengths, %d new exercises, %d "
            "approximate roots, %d lengths too large, %d reveals of a negative area, %d program "
            "restarts\n",
            graine, total, reussites[0], reussites[1], reussites[2], reprises, nouvelles_recherches,
            approchees, trop_grands, aucune_longueur_vue, redemarrages);
        // The run was worth its name only if it went everywhere.
        if (total >= evenements_par_defaut / 4) {
            for (int n : reussites) {
                QVERIFY(n > 0);
            }
            QVERIFY(reprises > 0);
            QVERIFY(nouvelles_recherches > 0);
            QVERIFY(aucune_longueur_vue > 0);
        }
    }
};

QTEST_MAIN(TestSinge)
#include "tst_singe.moc"
