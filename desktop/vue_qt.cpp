// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/vue_qt.h"

#include "design/questions.h"
#include "desktop/accessibilite.h"
#include "desktop/cp1252.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

VueQt::VueQt(QWidget& fenetre, const Controles& controles, Boites& boites, Annonces& annonces,
             QString titre)
    : fenetre_(fenetre), controles_(controles), boites_(boites), annonces_(annonces),
      titre_(std::move(titre)) {}

void VueQt::montre(Controle c) {
    controle(c)->show();
}

// When the control that holds the focus is hidden or disabled, the focus
// goes where the pupil begins, the first control in tab order that can take
// it, as at start-up (Qt would hand it on to the next one): never nowhere.
void VueQt::rend_le_focus(QWidget* quitte, const std::function<void()>& change) {
    QWidget* f = fenetre_.focusWidget();
    const bool avait = f != nullptr && (f == quitte || quitte->isAncestorOf(f));
    if (avait) {
        f->clearFocus();
    }
    change();
    if (!avait) {
        return;
    }
    const DescriptionControle* premier = nullptr;
    for (const DescriptionControle& d : controles) {
        const QWidget* w = controle(d.id);
        if (d.ordre_tabulation >= 0 && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) != 0 &&
            (premier == nullptr || d.ordre_tabulation < premier->ordre_tabulation)) {
            premier = &d;
        }
    }
    if (premier != nullptr) {
        controle(premier->id)->setFocus(Qt::TabFocusReason);
    }
}

void VueQt::cache(Controle c) {
    QWidget* w = controle(c);
    rend_le_focus(w, [w] { w->hide(); });
}

void VueQt::ecrit(Controle c, std::string_view texte) {
    QWidget* w = controle(c);
    const QString t = depuis_cp1252(texte);
    if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(t);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(t);
    } else if (auto* liste = qobject_cast<QComboBox*>(w)) {
        // An emptied unit box has no current unit: Down then gives the first.
        liste->setCurrentIndex(liste->findText(t));
        liste->setEditText(t);
    }
    if (c == Controle::question) {
        QAccessibleEvent nouvelle(w, QAccessible::NameChanged);
        annonces_.signale(&nouvelle);
    }
}

// The answer box is named after the question and what the arrow shows, so a
// screen reader reads the new question without the pupil leaving the box.
// Each name is set, and its change announced, once the whole question stands.
void VueQt::question_posee(std::uint8_t /*num_question*/, const Repere* repere) {
    if (repere == nullptr) {
        return;
    }
    const QString cible = QString::fromUtf8(repere->cible);
    renomme(controle(Controle::fleche), QString::fromUtf8(prefixe_nom_fleche) + cible, annonces_);
    const QString question = qobject_cast<QLabel*>(controle(Controle::question))->text();
    renomme(controle(Controle::case_reponse),
            question + QStringLiteral(" (") + cible + QStringLiteral(")"), annonces_);
}

std::string VueQt::lit(Controle c) const {
    const QWidget* w = controle(c);
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        return vers_cp1252(l->text());
    }
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        return vers_cp1252(e->text());
    }
    if (auto* liste = qobject_cast<const QComboBox*>(w)) {
        return vers_cp1252(liste->currentText());
    }
    return {};
}

void VueQt::place(Controle c, int gauche, int haut) {
    controle(c)->move(gauche, haut);
}

void VueQt::fixe_largeur(Controle c, int largeur) {
    QWidget* w = controle(c);
    w->resize(largeur, w->height());
}

void VueQt::fixe_couleur(Controle c, Couleur couleur) {
    QWidget* w = controle(c);
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, couleur == Couleur::clRed
                                         ? QColor::fromRgb(rouge)
                                         : fenetre_.palette().color(QPalette::WindowText));
    w->setPalette(p);
    // The red area is told apart by its description too, not by its colour alone.
    for (const auto& [controle_decrit, description] : descriptions_accessibles) {
        if (controle_decrit == c) {
            QString d = QString::fromUtf8(description);
            if (couleur == Couleur::clRed) {
                d += QString::fromUtf8(suite_description_rouge);
            }
            redecrit(w, d, annonces_);
        }
    }
}

void VueQt::vide(Controle c) {
    if (auto* e = qobject_cast<QLineEdit*>(controle(c))) {
        e->clear();
    }
}

void VueQt::donne_focus(Controle c) {
    controle(c)->setFocus(Qt::OtherFocusReason);
}

void VueQt::active(Controle c, bool actif) {
    QWidget* w = controle(c);
    if (actif) {
        w->setEnabled(true);
    } else {
        rend_le_focus(w, [w] { w->setEnabled(false); });
    }
}

void VueQt::boite_message(std::string_view texte) {
    boites_.affiche(GenreBoite::message, titre_, depuis_cp1252(texte));
}

bool VueQt::boite_dialogue(std::string_view texte, GenreBoite genre) {
    const bool oui_non = genre == GenreBoite::avertissement;
    return boites_.affiche(genre,
                           QString::fromLatin1(oui_non ? titre_avertissement : titre_information),
                           depuis_cp1252(texte)) &&
           oui_non;
}

void VueQt::boite_erreur(std::string_view texte) {
    boites_.affiche(GenreBoite::erreur, titre_, depuis_cp1252(texte));
}
