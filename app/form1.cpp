// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/form1.h"

#include "app/accessibilite.h"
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

namespace {

constexpr QPoint place_fenetre{192, 114};
constexpr QSize taille_fenetre{738, 549};

const char* const texte_introduction =
    "Ce programme est un assistant \xE0 la recherche de longueurs dans les triangles "
    "rectangles. Compl\xE8te les fen\xEAtres \xE0 partir des donn\xE9"
    "es de ton exercice et tape ENTREE pour valider. Utilise bien des lettres capitales.";

QFont police(int hauteur) {
    QFont f;
    f.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"),
                   QStringLiteral("sans-serif")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(hauteur);
    return f;
}

bool est_entree(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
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
    setFont(police(13));
    controle(Controle::question)->setFont(police(16));
    controle(Controle::Memo1)->setFont(police(16));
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
        case Genre::edition:
            w = new QLineEdit(this);
            break;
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
            c->setEditText(QString());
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
    for (Controle c : {info1, info2, info3, case_reponse, resultat})
        controle(c)->installEventFilter(this);

    auto* liste = static_cast<QComboBox*>(controle(info4));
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
    if (evenement->type() != QEvent::KeyPress || !est_entree(static_cast<QKeyEvent*>(evenement)))
        return QWidget::eventFilter(objet, evenement);

    int Key = touche_entree;
    distribue([&] {
        using enum Controle;
        if (objet == controle(info1))
            resol_.info1KeyDown(Key);
        else if (objet == controle(info2))
            resol_.info2KeyDown(Key);
        else if (objet == controle(info3))
            resol_.info3KeyDown(Key);
        else
            resol_.case_reponseKeyDown(Key);
    });
    char caractere = static_cast<char>(touche_entree);
    case_reponseKeyPress(caractere);
    return caractere == '\0';
}

void TForm1::case_reponseKeyPress(char& Key) {
    if (Key == '\r')
        Key = '\0';
}

void TForm1::FormCreate() {
    separateur_decimal = ',';
    using enum Controle;
    const std::array<Controle, 9> labels = {sommet0, sommet1, sommet2, cote1, cote2,
                                            cote0,   aire1,   aire2,   aire0};
    for (int i = 1; i <= 9; ++i)
        resol_.etiquettes[i] = labels[static_cast<std::size_t>(i - 1)];
    distribue([this] { Button3Click(); });
    distribue([this] { resol_.Button2Click(); });
    controle(info1)->setFocus(Qt::OtherFocusReason);
}

void TForm1::Button3Click() {
    boite_message(texte_introduction);
}

void TForm1::showEvent(QShowEvent* evenement) {
    QWidget::showEvent(evenement);
    ajuste_cadre();
}

// The outer size includes the frame, which is known only once the window is
// on the screen.
void TForm1::ajuste_cadre() {
    if (windowState() != Qt::WindowNoState)
        return;
    const QSize cadre = frameGeometry().size() - geometry().size();
    if (!cadre.isEmpty() && size() + cadre != taille_fenetre)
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
    else if (auto* liste = qobject_cast<QComboBox*>(w))
        liste->setEditText(t);
    if (c == Controle::question) {
        QAccessibleEvent nouvelle(w, QAccessible::NameChanged);
        signale_accessibilite(&nouvelle);
        annonce_question();
    }
}

// The answer box is named after the question and what the arrow shows, so a
// screen reader reads the new question without the pupil leaving the box.
void TForm1::annonce_question() {
    const QString cible = cible_fleche(controle(Controle::fleche)->pos());
    if (cible.isEmpty())
        return;
    controle(Controle::fleche)->setAccessibleName(QStringLiteral("Flèche rouge sur ") + cible);
    const QString question = static_cast<QLabel*>(controle(Controle::question))->text();
    controle(Controle::case_reponse)
        ->setAccessibleName(question + QStringLiteral(" (") + cible + QStringLiteral(")"));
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
    if (c == Controle::fleche)
        annonce_question();
}

void TForm1::place_haut(Controle c, int haut) {
    QWidget* w = controle(c);
    w->move(w->x(), haut);
    if (c == Controle::fleche)
        annonce_question();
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
                                         ? QColor(255, 0, 0)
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

std::string texte_erreur(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

QString titre_depuis_fichier(const QString& chemin) {
    QString nom = QFileInfo(chemin).fileName();
    if (const qsizetype point = nom.indexOf(QLatin1Char('.')); point >= 0)
        nom.truncate(point);
    if (nom.isEmpty())
        return nom;
    return nom.left(1) + nom.mid(1).toLower();
}
