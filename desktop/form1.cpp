// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/form1.h"

#include "design/controles.h"
#include "desktop/accessibilite.h"
#include "desktop/clavier.h"
#include "desktop/croquis.h"
#include "desktop/panneau.h"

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
#include <algorithm>
#include <limits>

namespace {

constexpr QSize taille_fenetre{formulaire::largeur, formulaire::hauteur};

QFont police(int hauteur) {
    QFont f;
    QStringList familles;
    for (const char* famille : familles_police) {
        familles << QString::fromLatin1(famille);
    }
    f.setFamilies(familles << QStringLiteral("sans-serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(hauteur);
    return f;
}

} // namespace

TForm1::TForm1(Boites& boites, QString titre_application)
    : vue_(*this, controles_, boites, std::move(titre_application)), programme_(vue_) {
    setWindowTitle(QString::fromLatin1(formulaire::titre));
    setObjectName(QString::fromLatin1(formulaire::nom));
    move(formulaire::gauche, formulaire::haut);
    resize(taille_fenetre);
    installe_fabrique_accessible();
    construit_controles();
    decrit_controles([this](Controle c) { return controle(c); });
    relie_evenements();
    programme_.demarre();
    habille();
}

// The window's icon and fonts, and the labels of automatic size grown to fit
// their caption. The window is hidden until the introduction box is closed, so
// all this waits until that box is drawn: loading the window's font and
// decoding the icon first would only delay the pupil's first sight of the
// program.
void TForm1::habille() {
    setWindowIcon(QIcon(QStringLiteral(":/icone_fenetre.png")));
    setFont(police(hauteur_police));
    controle(Controle::question)->setFont(police(hauteur_police_grande));
    controle(Controle::Memo1)->setFont(police(hauteur_police_grande));
    for (const DescriptionControle& d : controles) {
        QWidget* w = controle(d.id);
        if (d.genre == GenreControle::etiquette && *d.texte != '\0' &&
            w->sizeHint().width() > d.largeur) {
            w->resize(w->sizeHint().width(), d.hauteur);
        }
    }
}

void TForm1::construit_controles() {
    for (const DescriptionControle& d : controles) {
        QWidget* w = nullptr;
        const QString texte = QString::fromUtf8(d.texte);
        switch (d.genre) {
        case GenreControle::image:
            w = new Croquis(this);
            break;
        case GenreControle::fleche:
            w = new Fleche(this);
            break;
        case GenreControle::etiquette: {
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
        case GenreControle::edition: {
            auto* e = new QLineEdit(this);
            // Edit boxes take a text of any length; Qt's default limit is 32,767.
            e->setMaxLength(std::numeric_limits<int>::max());
            w = e;
            break;
        }
        case GenreControle::liste: {
            auto* c = new QComboBox(this);
            c->setEditable(true);
            // The pupil's typed unit stands as typed: no inline completion, and
            // Enter adds nothing to the list.
            c->setCompleter(nullptr);
            c->setInsertPolicy(QComboBox::NoInsert);
            c->setMaxVisibleItems(8);
            for (const char* u : unites) {
                c->addItem(QString::fromUtf8(u));
            }
            c->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
            // No unit is current until the pupil picks one: the first Down
            // arrow gives the first unit.
            c->setCurrentIndex(-1);
            w = c;
            break;
        }
        case GenreControle::bouton: {
            auto* b = new QPushButton(texte, this);
            // Enter on the focused button clicks it; the window has no default button.
            b->setAutoDefault(true);
            w = b;
            break;
        }
        case GenreControle::panneau: {
            auto* p = new Panneau(this);
            p->setText(texte);
            w = p;
            break;
        }
        case GenreControle::memo: {
            auto* m = new QPlainTextEdit(this);
            m->setLineWrapMode(QPlainTextEdit::NoWrap);
            // Tab leaves the memo along the tab order instead of typing a tab.
            m->setTabChangesFocus(true);
            QStringList lignes;
            for (const char* l : lignes_memo) {
                lignes << QString::fromUtf8(l);
            }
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
        if (d.ordre_tabulation < 0 || d.genre == GenreControle::panneau) {
            w->setFocusPolicy(Qt::NoFocus);
        }
        w->setVisible(d.visible);
        controles_[static_cast<std::size_t>(d.id)] = w;
    }

    std::array<QWidget*, 14> ordre{};
    for (const DescriptionControle& d : controles) {
        if (d.ordre_tabulation >= 0) {
            ordre[static_cast<std::size_t>(d.ordre_tabulation)] = controle(d.id);
        }
    }
    for (std::size_t i = 1; i < ordre.size(); ++i) {
        setTabOrder(ordre[i - 1], ordre[i]);
    }
}

void TForm1::relie_evenements() {
    for (const Liaison& l : liaisons) {
        const Controle c = l.controle; // clang 14 cannot capture a structured binding
        switch (l.evenement) {
        case Evenement::entree:
            // The key-down and key-press handlers, and the keypad's decimal key.
            controle(c)->installEventFilter(this);
            break;
        case Evenement::clic:
            connect(static_cast<QPushButton*>(controle(c)), &QPushButton::clicked, this,
                    [this, c] { programme_.evenement(Evenement::clic, c); });
            break;
        case Evenement::changement: {
            // Only the pupil's picking or typing is a change; the program's own
            // setEditText emits neither of these.
            auto* liste = static_cast<QComboBox*>(controle(c));
            connect(liste, &QComboBox::activated, this,
                    [this, c] { programme_.evenement(Evenement::changement, c); });
            connect(liste->lineEdit(), &QLineEdit::textEdited, this,
                    [this, c] { programme_.evenement(Evenement::changement, c); });
            break;
        }
        }
    }
    // The unit boxes take the keypad's decimal key too.
    controle(Controle::unite)->installEventFilter(this);
    static_cast<QComboBox*>(controle(Controle::info4))->lineEdit()->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(objet, evenement);
    }
    const auto* touche = static_cast<QKeyEvent*>(evenement);
    if (touche_decimale_du_pave(touche)) {
        // As a typed separator would: at the cursor, over the selection.
        if (auto* e = qobject_cast<QLineEdit*>(objet)) {
            e->insert(QString(QLatin1Char(separateur_decimal)));
        }
        return true;
    }

    // Every key goes first to the box's key-down handler, which acts on Enter
    // alone, then its character to the key-press handler, which drops it by
    // making it 0.
    const auto liaison = std::find_if(liaisons.begin(), liaisons.end(), [&](const Liaison& l) {
        return l.evenement == Evenement::entree && controle(l.controle) == objet;
    });
    if (liaison == liaisons.end()) {
        return QWidget::eventFilter(objet, evenement);
    }
    if (code_touche(touche) == touche_entree) {
        programme_.evenement(Evenement::entree, liaison->controle);
    }
    char caractere = caractere_tape(touche);
    if (caractere == '\0') {
        return false;
    }
    case_reponseKeyPress(caractere);
    return caractere == '\0';
}

void TForm1::case_reponseKeyPress(char& Key) {
    if (Key == '\r') {
        Key = '\0';
    }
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
    if (!cadre_a_regler_ || !isVisible() || windowState() != Qt::WindowNoState) {
        return;
    }
    const QSize cadre = frameGeometry().size() - geometry().size();
    if (cadre.isNull()) {
        return;
    }
    cadre_a_regler_ = false;
    resize(taille_fenetre - cadre);
}

QString titre_depuis_fichier(const QString& chemin) {
    QString nom = QFileInfo(chemin).fileName();
    if (const qsizetype point = nom.indexOf(QLatin1Char('.')); point >= 0) {
        nom.truncate(point);
    }
    if (nom.isEmpty()) {
        return nom;
    }
    return nom.left(1) + nom.mid(1).toLower();
}
