// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one window: its controls, their events and the view operations through
// which the exercise drives it.
#pragma once

#include "app/boites.h"
#include "exercise/resol.h"
#include "exercise/vue.h"

#include <QWidget>
#include <array>
#include <exception>
#include <string>

class QLabel;

class TForm1 : public QWidget, public Vue {
  public:
    // Builds every control hidden, then runs FormCreate: the introduction box
    // stands alone, before the window is shown.
    TForm1(Boites& boites, QString titre_application);

    Resol& resol() { return resol_; }
    QWidget* controle(Controle c) const { return controles_[static_cast<std::size_t>(c)]; }
    const QString& titre_application() const { return titre_; }

    void FormCreate();
    void Button3Click();
    // Enter never reaches the boxes as a character.
    static void case_reponseKeyPress(char& Key);

    // Runs one event handler; an exception that escapes it is shown in the
    // error box and the program goes on.
    template <class Gestionnaire> void distribue(Gestionnaire&& gestionnaire) noexcept {
        try {
            gestionnaire();
        } catch (const std::exception& e) {
            montre_erreur(e.what());
        } catch (...) {
            montre_erreur("Unknown exception");
        }
    }

    // Vue
    void montre(Controle c) override;
    void cache(Controle c) override;
    void ecrit(Controle c, std::string_view texte) override;
    std::string lit(Controle c) const override;
    void place_gauche(Controle c, int gauche) override;
    void place_haut(Controle c, int haut) override;
    int gauche(Controle c) const override;
    int haut(Controle c) const override;
    void fixe_largeur(Controle c, int largeur) override;
    void fixe_couleur(Controle c, Couleur couleur) override;
    void vide(Controle c) override;
    void donne_focus(Controle c) override;
    void active(Controle c, bool actif) override;
    void question_posee(std::uint8_t num_question) override;
    void boite_message(std::string_view texte) override;
    bool boite_dialogue(std::string_view texte, Dialogue type) override;

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;
    void moveEvent(QMoveEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

  private:
    void construit_controles();
    void habille();
    void relie_evenements();
    void montre_erreur(const std::string& message);
    void ajuste_cadre();

    Boites& boites_;
    QString titre_;
    Resol resol_;
    std::array<QWidget*, nombre_controles> controles_{};
    // The outer size is set once, at the first show, as soon as the frame is known.
    bool cadre_a_regler_ = true;
};

// The program file's name without its folder and from its first full stop on,
// its first character unchanged and the rest in lower case.
QString titre_depuis_fichier(const QString& chemin);
