// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The form as its rules describe it, read from the fixture that the page's
// tests read too (tests/support/formulaire.json, embedded as a resource). It
// is copied from the rules' tables by hand, apart from the program's own
// table, so that the tests compare the window with the rules and not with
// itself.
#pragma once

#include "tests/support/fixture_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

struct ControleAttendu {
    QString nom;
    QRect place;               // Left, Top, Width, Height
    bool visible_au_demarrage; // after the reset that start-up runs
    QString texte;
    QString bulle;
};

// Where the answer box and the unit box stand from the arrow's Left and Top
// while a question is asked (the unit box from premiere_avec_unite on), the
// answer box's width at a length or an area, and the arrow's width then.
struct QuestionAttendue {
    int case_reponse_au_dessus;
    int unite_a_droite;
    int largeur_fleche;
    int premiere_avec_unite;
    int largeur_case_nombre;
};

struct FormulaireAttendu {
    QString nom;
    QString titre;
    QRect cadre; // the outer corner and size on the screen
    QList<ControleAttendu> controles;
    QStringList unites;
    QStringList ordre_tabulation; // the controls that take the focus
    QList<QPoint> fleche;         // the arrow's Left, Top for questions 1 to 11
    QuestionAttendue question;

    const ControleAttendu& controle(const QString& nom) const {
        for (const ControleAttendu& c : controles) {
            if (c.nom == nom) {
                return c;
            }
        }
        qFatal("formulaire.json: no control %s", qPrintable(nom));
    }
};

inline const FormulaireAttendu& formulaire_attendu() {
    static const FormulaireAttendu formulaire = [] {
        const QJsonObject racine = lit_fixture(QStringLiteral("formulaire.json"));
        const auto rectangle = [](const QJsonObject& o) {
            return QRect(o[u"gauche"].toInt(), o[u"haut"].toInt(), o[u"largeur"].toInt(),
                         o[u"hauteur"].toInt());
        };
        const auto textes = [](const QJsonValue& v) {
            QStringList t;
            for (const auto& e : v.toArray()) {
                t << e.toString();
            }
            return t;
        };
        FormulaireAttendu f;
        const QJsonObject form = racine[u"formulaire"].toObject();
        f.nom = form[u"nom"].toString();
        f.titre = form[u"titre"].toString();
        f.cadre = rectangle(form);
        for (const auto& v : racine[u"controles"].toArray()) {
            const QJsonObject c = v.toObject();
            f.controles.append({c[u"nom"].toString(), rectangle(c),
                                c[u"visible_au_demarrage"].toBool(), c[u"texte"].toString(),
                                c[u"bulle"].toString()});
        }
        f.unites = textes(racine[u"unites"]);
        f.ordre_tabulation = textes(racine[u"ordre_tabulation"]);
        for (const auto& v : racine[u"fleche"].toArray()) {
            const QJsonArray haut_gauche = v.toArray();
            f.fleche.append(QPoint(haut_gauche[1].toInt(), haut_gauche[0].toInt()));
        }
        const QJsonObject q = racine[u"question"].toObject();
        f.question = {q[u"case_reponse_au_dessus"].toInt(-1), q[u"unite_a_droite"].toInt(-1),
                      q[u"largeur_fleche"].toInt(-1), q[u"premiere_avec_unite"].toInt(-1),
                      q[u"largeur_case_nombre"].toInt(-1)};
        if (q.size() != 5) {
            qFatal("formulaire.json: the question's layout in five members expected");
        }
        if (f.controles.size() != 30 || f.unites.size() != 11 || f.fleche.size() != 11) {
            qFatal("formulaire.json: 30 controls, 11 units and 11 arrow places expected");
        }
        return f;
    }();
    return formulaire;
}
