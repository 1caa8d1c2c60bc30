// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The view operations of the exercise, done on the window's Qt controls; the
// boxes go through Boites, the accessibility events through Annonces.
#pragma once

#include "desktop/accessibilite.h"
#include "desktop/boites.h"
#include "exercise/vue.h"

#include <QString>
#include <array>
#include <functional>

// Carries out the exercise's requests on the window's widgets, choosing by widget type how a text
// is written or read. Texts change between Windows-1252 and QString on the way. Hiding or
// disabling a control goes through one shared step that moves the focus if that control held it.
class QWidget;

class VueQt final : public Vue {
  public:
    using Controles = std::array<QWidget*, nombre_controles>;

    VueQt(QWidget& fenetre, const Controles& controles, Boites& boites, Annonces& annonces,
          QString titre);

    const QString& titre_application() const { return titre_; }

    void montre(Controle c) override;
    void cache(Controle c) override;
    void ecrit(Controle c, std::string_view texte) override;
    std::string lit(Controle c) const override;
    void place(Controle c, int gauche, int haut) override;
    void fixe_largeur(Controle c, int largeur) override;
    void fixe_couleur(Controle c, Couleur couleur) override;
    void vide(Controle c) override;
    void donne_focus(Controle c) override;
    void active(Controle c, bool actif) override;
    void question_posee(std::uint8_t num_question, const Repere* repere) override;
    void boite_message(std::string_view texte) override;
    // True only for an avertissement box whose affiche returned true; other kinds give false.
    bool boite_dialogue(std::string_view texte, GenreBoite genre) override;
    void boite_erreur(std::string_view texte) override;

  private:
    // Notes whether quitte or a child has the focus before running change, since afterwards Qt may
    // have moved it.
    void rend_le_focus(QWidget* quitte, const std::function<void()>& change);
    QWidget* controle(Controle c) const { return controles_[static_cast<std::size_t>(c)]; }

    QWidget& fenetre_;
    // A reference, because the window fills the array after building this view.
    const Controles& controles_;
    Boites& boites_;
    Annonces& annonces_;
    QString titre_;
};
