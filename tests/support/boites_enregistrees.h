// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Boxes for window tests: each is recorded, and Yes/No answers come from a
// script (no when the script is empty), so no nested event loop ever runs. A
// Yes/No box may be made to fail, as a platform's box can.
#pragma once

#include "desktop/boites.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QWidget>
#include <stdexcept>

struct BoiteVue {
    GenreBoite type;
    QString titre;
    QString texte;
    bool fenetre_visible; // was any other top-level window shown meanwhile
};

class BoitesEnregistrees : public Boites {
  public:
    QList<BoiteVue> vues;
    QList<bool> reponses;
    // When set, a Yes/No box throws std::runtime_error with this message
    // once recorded.
    QString panne;

    bool affiche(GenreBoite type, const QString& titre, const QString& texte) override {
        bool visible = false;
        for (const QWidget* w : QApplication::topLevelWidgets()) {
            visible = visible || w->isVisible();
        }
        vues.append({type, titre, texte, visible});
        if (type == GenreBoite::avertissement && !panne.isEmpty()) {
            throw std::runtime_error(panne.toStdString());
        }
        return type == GenreBoite::avertissement && !reponses.isEmpty() && reponses.takeFirst();
    }

    QStringList textes() const {
        QStringList t;
        for (const BoiteVue& v : vues) {
            t << v.texte;
        }
        return t;
    }
};
