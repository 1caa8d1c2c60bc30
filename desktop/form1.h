// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one window: its controls built from the form's table, the key protocol
// and the wiring of their events to the program.
#pragma once

#include "desktop/accessibilite.h"
#include "desktop/boites.h"
#include "desktop/vue_qt.h"
#include "exercise/programme.h"

#include <QWidget>
#include <array>

class TForm1 : public QWidget {
  public:
    // Builds every control hidden, then runs FormCreate: the introduction box
    // stands alone, before the window is shown.
    TForm1(Boites& boites, Annonces& annonces, QString titre_application);

    QWidget* controle(Controle c) const { return controles_[static_cast<std::size_t>(c)]; }
    VueQt& vue() { return vue_; }
    Programme& programme() { return programme_; }
    const QString& titre_application() const { return vue_.titre_application(); }

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;
    void moveEvent(QMoveEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

  private:
    void construit_controles();
    void habille();
    void relie_evenements();
    void ajuste_cadre();

    VueQt::Controles controles_{};
    VueQt vue_;
    Programme programme_;
    // The outer size is set once, at the first show, as soon as the frame is known.
    bool cadre_a_regler_ = true;
};

// The program file's name without its folder and from its first full stop on,
// its first character unchanged and the rest in lower case.
QString titre_depuis_fichier(const QString& chemin);
