// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/form1.h"

#include "app/accessibilite.h"
#include "app/clavier.h"
#include "app/controles.h"
#include "app/cp1252.h"
#include "app/croquis.h"
#include "app/panneau.h"
#include "numtext/numtext.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <limits>

namespace {

constexpr QPoint place_fenetre{192, 114};
constexpr QSize taille_fenetre{738, 549};

QFont police(int hauteur) {
    QFont f;
    QStringList familles;
    for (const char* famille : familles_police)
        familles << QString::fromLatin1(famille);
    f.setFamilies(familles << QStringLiteral("sans-serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(hauteur);
    return f;
}

} // namespace

TForm1::TForm1(Boites& boites, QString titre_application)
    : boites_(boites), titre_(std::move(titre_application)), resol_(*this) {
    setWindowTitle(QStringLiteral("QUADRILO"));
    setObjectName(QStringLiteral("Form1"));
    move(place_fenetre);
    resize(taille_fenetre);
    installe_fabrique_accessible();
    construit_controles();
    decrit_controles([this](Controle c) { return controle(c); });
    relie_evenements();
    FormCreate();
    habille();
}

// The window's icon and fonts, and the labels of automatic size grown to fit
// their caption. The window is hidden until the introduction box is closed, so
// all this waits until that box is drawn: loading the window's font and
// decoding the icon first would only delay the pupil's first sight of the
// program.
void TForm1::habille() {
    setWindowIcon(QIcon(QStringLiteral(":/fenetre.png")));
    setFont(police(hauteur_police));
    controle(Controle::question)->setFont(police(hauteur_police_grande));
    controle(Controle::Memo1)->setFont(police(hauteur_police_grande));
    for (const DescriptionControle& d : controles) {
        QWidget* w = controle(d.id);
        if (d.genre == Genre::etiquette && *d.texte != '\0' && w->sizeHint().width() > d.largeur)
            w->resize(w->sizeHint().width(), d.hauteur);
    }
}

void TForm1::construit_controles() {
    for (const DescriptionControle& d : controles) {
        QWidget* w = nullptr;
        const QString texte = QString::fromUtf8(d.texte);
        switch (d.genre) {
        case Genre::image:
            w = new Croquis(this);
            break;
        case Genre::fleche:
            w = new Fleche(this);
            break;
        case Genre::etiquette: {
            auto* l = new QLabel(texte, this);
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->setWordWrap(false);
            // Set-up captions are painted on the window's colour; answer labels
            // let the sketch show through.
            l->setAutoFillBackground(!texte.isEmpty());
            w = l;
            break;
        }
        case Genre::edition: {
            auto* e = new QLineEdit(this);
            // The design sets no length limit; Qt's default is 32,767.
            e->setMaxLength(std::numeric_limits<int>::max());
            w = e;
            break;
        }
        case Genre::liste: {
            auto* c = new QComboBox(this);
            c->setEditable(true);
            // The pupil's typed unit stands as typed: no inline completion, and
            // Enter adds nothing to the list.
            c->setCompleter(nullptr);
            c->setInsertPolicy(QComboBox::NoInsert);
            c->setMaxVisibleItems(8);
            for (const char* u : unites)
                c->addItem(QString::fromUtf8(u));
            c->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
            // No unit is current until the pupil picks one: the first Down
            // arrow gives the first unit.
            c->setCurrentIndex(-1);
            w = c;
            break;
        }
        case Genre::bouton: {
            auto* b = new QPushButton(texte, this);
            // Enter on the focused button clicks it; the window has no default button.
            b->setAutoDefault(true);
            w = b;
            break;
        }
        case Genre::panneau: {
            auto* p = new Panneau(this);
            p->setText(texte);
            w = p;
            break;
        }
        case Genre::memo: {
            auto* m = new QPlainTextEdit(this);
            m->setLineWrapMode(QPlainTextEdit::NoWrap);
            // Tab leaves the memo along the tab order instead of typing a tab.
            m->setTabChangesFocus(true);
            QStringList lignes;
            for (const char* l : lignes_memo)
                lignes << QString::fromUtf8(l);
            m->setPlainText(lignes.join(QLatin1Char('\n')));
            w = m;
            break;
        }
        }
        w->setObjectName(QString::fromLatin1(nom_controle(d.id)));
        w->setGeometry(d.gauche, d.haut, d.largeur, d.hauteur);
        if (*d.bulle != '\0') {
            w->setToolTip(QString::fromUtf8(d.bulle));
            w->setToolTipDuration(2500);
        }
        if (d.ordre_tabulation < 0 || d.genre == Genre::panneau)
            w->setFocusPolicy(Qt::NoFocus);
        w->setVisible(d.visible);
        controles_[static_cast<std::size_t>(d.id)] = w;
    }

    std::array<QWidget*, 14> ordre{};
    for (const DescriptionControle& d : controles)
        if (d.ordre_tabulation >= 0)
            ordre[static_cast<std::size_t>(d.ordre_tabulation)] = controle(d.id);
    for (std::size_t i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
}

void TForm1::relie_evenements() {
    using enum Controle;
    auto* liste = static_cast<QComboBox*>(controle(info4));
    // The key-down and key-press handlers, and the keypad's decimal key.
    for (Controle c : {info1, info2, info3, case_reponse, resultat, unite})
        controle(c)->installEventFilter(this);
    liste->lineEdit()->installEventFilter(this);

    // Only the pupil's picking or typing is a change; the program's own
    // setEditText emits neither of these.
    connect(liste, &QComboBox::activated, this,
            [this] { distribue([this] { resol_.info4Change(); }); });
    connect(liste->lineEdit(), &QLineEdit::textEdited, this,
            [this] { distribue([this] { resol_.info4Change(); }); });

    auto clic = [this](Controle c, auto gestionnaire) {
        connect(static_cast<QPushButton*>(controle(c)), &QPushButton::clicked, this,
                [this, gestionnaire] { distribue(gestionnaire); });
    };
    clic(Button1, [this] { resol_.Button1Click(); });
    clic(Button2, [this] { resol_.Button2Click(); });
    clic(Button3, [this] { Button3Click(); });
    clic(Button4, [this] { resol_.Button4Click(); });
    clic(Button5, [this] { resol_.Button5Click(); });
}

bool TForm1::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objet, evenement);
    const auto* touche = static_cast<QKeyEvent*>(evenement);
    if (touche_decimale_du_pave(touche)) {
        // As a typed separator would: at the cursor, over the selection.
        if (auto* e = qobject_cast<QLineEdit*>(objet))
            e->insert(QString(QLatin1Char(separateur_decimal)));
        return true;
    }

    // Every key goes first to the box's key-down handler, with its code, then
    // its character to the key-press handler, which drops it by making it 0.
    using enum Controle;
    void (Resol::*KeyDown)(int) = nullptr;
    if (objet == controle(info1))
        KeyDown = &Resol::info1KeyDown;
    else if (objet == controle(info2))
        KeyDown = &Resol::info2KeyDown;
    else if (objet == controle(info3))
        KeyDown = &Resol::info3KeyDown;
    else if (objet == controle(case_reponse) || objet == controle(resultat))
        KeyDown = &Resol::case_reponseKeyDown;
    if (KeyDown == nullptr)
        return QWidget::eventFilter(objet, evenement);

    const int Key = code_touche(touche);
    distribue([&] { (resol_.*KeyDown)(Key); });
    char caractere = caractere_tape(touche);
    if (caractere == '\0')
        return false;
    case_reponseKeyPress(caractere);
    return caractere == '\0';
}

void TForm1::case_reponseKeyPress(char& Key) {
    if (Key == '\r')
        Key = '\0';
}

void TForm1::FormCreate() {
    resol_.initialise();
    distribue([this] { Button3Click(); });
    distribue([this] { resol_.Button2Click(); });
    controle(Controle::info1)->setFocus(Qt::OtherFocusReason);
}

void TForm1::Button3Click() {
    boite_message(texte_introduction);
}

void TForm1::showEvent(QShowEvent* evenement) {
    QWidget::showEvent(evenement);
    ajuste_cadre();
}

void TForm1::moveEvent(QMoveEvent* evenement) {
    QWidget::moveEvent(evenement);
    ajuste_cadre();
}

void TForm1::resizeEvent(QResizeEvent* evenement) {
    QWidget::resizeEvent(evenement);
    ajuste_cadre();
}

// The outer size includes the frame and caption, which a window manager adds
// after the window is first shown; the move that framing brings tells that it
// is known. Only this first sizing is done: a restore after minimising keeps
// the size the pupil gave the window.
void TForm1::ajuste_cadre() {
    if (!cadre_a_regler_ || !isVisible() || windowState() != Qt::WindowNoState)
        return;
    const QSize cadre = frameGeometry().size() - geometry().size();
    if (cadre.isNull())
        return;
    cadre_a_regler_ = false;
    resize(taille_fenetre - cadre);
}

void TForm1::montre_erreur(const std::string& message) {
    try {
        boites_.affiche(TypeBoite::erreur, titre_, depuis_cp1252(texte_erreur(message)));
    } catch (...) {
        // Nothing may cross the event loop, not even a failing box.
    }
}

// Vue

void TForm1::montre(Controle c) {
    controle(c)->show();
}

void TForm1::cache(Controle c) {
    QWidget* w = controle(c);
    // Qt would hand the focus on to the next control; the design leaves none.
    if (QWidget* f = focusWidget(); f != nullptr && (f == w || w->isAncestorOf(f)))
        f->clearFocus();
    w->hide();
}

void TForm1::ecrit(Controle c, std::string_view texte) {
    QWidget* w = controle(c);
    const QString t = depuis_cp1252(texte);
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(t);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(t);
    else if (auto* liste = qobject_cast<QComboBox*>(w)) {
        // An emptied unit box has no current unit: Down then gives the first.
        liste->setCurrentIndex(liste->findText(t));
        liste->setEditText(t);
    }
    if (c == Controle::question) {
        QAccessibleEvent nouvelle(w, QAccessible::NameChanged);
        signale_accessibilite(&nouvelle);
    }
}

// The answer box is named after the question and what the arrow shows, so a
// screen reader reads the new question without the pupil leaving the box.
// Each name is set, and its change announced, once the whole question stands.
void TForm1::question_posee(std::uint8_t num_question) {
    if (num_question < 1 || num_question > cibles_questions.size())
        return;
    const QString cible = QString::fromUtf8(cibles_questions[num_question - 1u]);
    renomme(controle(Controle::fleche), QString::fromUtf8(prefixe_nom_fleche) + cible);
    const QString question = static_cast<QLabel*>(controle(Controle::question))->text();
    renomme(controle(Controle::case_reponse),
            question + QStringLiteral(" (") + cible + QStringLiteral(")"));
}

std::string TForm1::lit(Controle c) const {
    const QWidget* w = controle(c);
    if (auto* l = qobject_cast<const QLabel*>(w))
        return vers_cp1252(l->text());
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return vers_cp1252(e->text());
    if (auto* liste = qobject_cast<const QComboBox*>(w))
        return vers_cp1252(liste->currentText());
    return {};
}

void TForm1::place_gauche(Controle c, int gauche) {
    QWidget* w = controle(c);
    w->move(gauche, w->y());
}

void TForm1::place_haut(Controle c, int haut) {
    QWidget* w = controle(c);
    w->move(w->x(), haut);
}

int TForm1::gauche(Controle c) const {
    return controle(c)->x();
}

int TForm1::haut(Controle c) const {
    return controle(c)->y();
}

void TForm1::fixe_largeur(Controle c, int largeur) {
    QWidget* w = controle(c);
    w->resize(largeur, w->height());
}

void TForm1::fixe_couleur(Controle c, Couleur couleur) {
    QWidget* w = controle(c);
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, couleur == Couleur::clRed
                                         ? QColor::fromRgb(rouge)
                                         : palette().color(QPalette::WindowText));
    w->setPalette(p);
}

void TForm1::vide(Controle c) {
    if (auto* e = qobject_cast<QLineEdit*>(controle(c)))
        e->clear();
}

void TForm1::donne_focus(Controle c) {
    controle(c)->setFocus(Qt::OtherFocusReason);
}

void TForm1::active(Controle c, bool actif) {
    controle(c)->setEnabled(actif);
}

void TForm1::boite_message(std::string_view texte) {
    boites_.affiche(TypeBoite::message, titre_, depuis_cp1252(texte));
}

bool TForm1::boite_dialogue(std::string_view texte, Dialogue type) {
    if (type == Dialogue::avertissement_oui_non)
        return boites_.affiche(TypeBoite::avertissement, QStringLiteral("Warning"),
                               depuis_cp1252(texte));
    boites_.affiche(TypeBoite::information, QStringLiteral("Information"), depuis_cp1252(texte));
    return false;
}

QString titre_depuis_fichier(const QString& chemin) {
    QString nom = QFileInfo(chemin).fileName();
    if (const qsizetype point = nom.indexOf(QLatin1Char('.')); point >= 0)
        nom.truncate(point);
    if (nom.isEmpty())
        return nom;
    return nom.left(1) + nom.mid(1).toLower();
}
