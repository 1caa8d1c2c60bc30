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
#include <utility>
#include <vector>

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

// One builder per kind of control: the widget with what its kind decides;
// the name, place, tooltip, focus and visibility are every control's.
QWidget* nouvelle_etiquette(const DescriptionControle& d, QWidget* parent) {
    auto* l = new QLabel(QString::fromUtf8(d.texte), parent);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(false);
    // Set-up captions are painted on the window's colour; answer labels let
    // the sketch show through.
    l->setAutoFillBackground(!l->text().isEmpty());
    return l;
}

QWidget* nouvelle_edition(QWidget* parent) {
    auto* e = new QLineEdit(parent);
    // Edit boxes take a text of any length; Qt's default limit is 32,767.
    e->setMaxLength(std::numeric_limits<int>::max());
    return e;
}

QWidget* nouvelle_liste(QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    // The pupil's typed unit stands as typed: no inline completion, and Enter
    // adds nothing to the list.
    c->setCompleter(nullptr);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(8);
    for (const char* u : unites) {
        c->addItem(QString::fromUtf8(u));
    }
    c->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    // No unit is current until the pupil picks one: the first Down arrow
    // gives the first unit.
    c->setCurrentIndex(-1);
    return c;
}

QWidget* nouveau_bouton(const DescriptionControle& d, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(d.texte), parent);
    // Enter on the focused button clicks it; the window has no default button.
    b->setAutoDefault(true);
    return b;
}

QWidget* nouveau_panneau(const DescriptionControle& d, QWidget* parent) {
    auto* p = new Panneau(parent);
    p->setText(QString::fromUtf8(d.texte));
    return p;
}

QWidget* nouveau_memo(QWidget* parent) {
    auto* m = new QPlainTextEdit(parent);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab leaves the memo along the tab order instead of typing a tab.
    m->setTabChangesFocus(true);
    QStringList lignes;
    for (const char* l : lignes_memo) {
        lignes << QString::fromUtf8(l);
    }
    m->setPlainText(lignes.join(QLatin1Char('\n')));
    return m;
}

QWidget* nouveau_controle(const DescriptionControle& d, QWidget* parent) {
    switch (d.genre) {
    case GenreControle::image:
        return new Croquis(parent);
    case GenreControle::fleche:
        return new Fleche(parent);
    case GenreControle::etiquette:
        return nouvelle_etiquette(d, parent);
    case GenreControle::edition:
        return nouvelle_edition(parent);
    case GenreControle::liste:
        return nouvelle_liste(parent);
    case GenreControle::bouton:
        return nouveau_bouton(d, parent);
    case GenreControle::panneau:
        return nouveau_panneau(d, parent);
    case GenreControle::memo:
        return nouveau_memo(parent);
    }
    Q_UNREACHABLE();
    return nullptr;
}

} // namespace

TForm1::TForm1(Boites& boites, Annonces& annonces, QString titre_application)
    : vue_(*this, controles_, boites, annonces, std::move(titre_application)), programme_(vue_) {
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
    for (const Controle c : controles_police_grande) {
        controle(c)->setFont(police(hauteur_police_grande));
    }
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
        QWidget* w = nouveau_controle(d, this);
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

    // The controls that take part in the tab order, by their place in it.
    std::vector<std::pair<int, QWidget*>> ordre;
    for (const DescriptionControle& d : controles) {
        if (d.ordre_tabulation >= 0) {
            ordre.emplace_back(d.ordre_tabulation, controle(d.id));
        }
    }
    std::sort(ordre.begin(), ordre.end());
    for (std::size_t i = 1; i < ordre.size(); ++i) {
        setTabOrder(ordre[i - 1].second, ordre[i].second);
    }
}

void TForm1::relie_evenements() {
    for (const Liaison& l : Programme::liaisons) {
        const Controle c = l.controle; // clang 14 cannot capture a structured binding
        switch (l.evenement) {
        case Evenement::entree:
            // Enter, and the keypad's decimal key.
            controle(c)->installEventFilter(this);
            break;
        case Evenement::clic:
            connect(qobject_cast<QPushButton*>(controle(c)), &QPushButton::clicked, this,
                    [this, c] { programme_.evenement(Evenement::clic, c); });
            break;
        case Evenement::changement: {
            // Only the pupil's picking or typing is a change; the program's own
            // setEditText emits neither of these.
            auto* liste = qobject_cast<QComboBox*>(controle(c));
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
    qobject_cast<QComboBox*>(controle(Controle::info4))->lineEdit()->installEventFilter(this);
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

    // Enter in a box runs its handler and goes no further: no box takes it
    // as a character. Every other key is the box's own.
    if (touche->key() != Qt::Key_Return && touche->key() != Qt::Key_Enter) {
        return QWidget::eventFilter(objet, evenement);
    }
    const auto& liaisons = Programme::liaisons;
    const auto liaison = std::find_if(liaisons.begin(), liaisons.end(), [&](const Liaison& l) {
        return l.evenement == Evenement::entree && controle(l.controle) == objet;
    });
    if (liaison == liaisons.end()) {
        return QWidget::eventFilter(objet, evenement);
    }
    programme_.evenement(Evenement::entree, liaison->controle);
    return true;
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
