// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/boites.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

// QMessageBox itself wraps a long text to at most half the screen's width
// (its wrapping limit is the lesser of that and 500 pixels); a box only needs
// to be centred on the screen.
class Boite : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        if (const QScreen* ecran = screen()) {
            move(ecran->availableGeometry().center() - rect().center());
        }
    }
};

} // namespace

bool BoitesQt::affiche(GenreBoite type, const QString& titre, const QString& texte) {
    QPointer<QWidget> focus = QApplication::focusWidget();

    Boite boite;
    boite.setWindowTitle(titre);
    boite.setTextFormat(Qt::PlainText);
    boite.setText(texte);
    // Plain buttons of our own: a standard button would look up its icon in the
    // icon theme, which the pupil never sees and which slows the first box.
    QPushButton* oui = nullptr;
    switch (type) {
    case GenreBoite::message:
        boite.setIcon(QMessageBox::NoIcon);
        break;
    case GenreBoite::avertissement:
        boite.setIcon(QMessageBox::Warning);
        break;
    case GenreBoite::information:
        boite.setIcon(QMessageBox::Information);
        break;
    case GenreBoite::erreur:
        boite.setIcon(QMessageBox::Critical);
        break;
    }
    if (type == GenreBoite::avertissement) {
        oui = boite.addButton(QString::fromLatin1(bouton_oui), QMessageBox::YesRole);
        QPushButton* non = boite.addButton(QString::fromLatin1(bouton_non), QMessageBox::NoRole);
        boite.setDefaultButton(oui);
        boite.setEscapeButton(non);
    } else {
        QPushButton* ok = boite.addButton(QString::fromLatin1(bouton_ok), QMessageBox::AcceptRole);
        boite.setDefaultButton(ok);
        boite.setEscapeButton(ok);
    }
    boite.exec();
    const bool reponse_oui = oui != nullptr && boite.clickedButton() == oui;

    if (focus && focus->isVisible() && focus->isEnabled()) {
        focus->setFocus(Qt::OtherFocusReason);
    }
    return reponse_oui;
}
