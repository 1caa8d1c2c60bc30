// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An exercise on the fake window, driven as the pupil drives the real one:
// typing into a box, Enter, a pick in the unit list, the buttons.
#pragma once

#include "exercise/resol.h"
#include "numtext/numtext.h"
#include "tests/exercise/vue_factice.h"

#include <QString>
#include <QStringList>
#include <QTest>

// The Windows-1252 bytes of a text written in this UTF-8 source. Every letter
// of the tutor's texts is in Latin-1, where the two code pages agree.
inline std::string w(const QString& texte) {
    return texte.toLatin1().toStdString();
}

inline QString q(std::string_view texte) {
    return QString::fromLatin1(texte.data(), static_cast<qsizetype>(texte.size()));
}

class Exercice {
  public:
    VueFactice vue;
    Resol resol{vue};

    // What FormCreate does for the logic, less the introduction box.
    Exercice() {
        resol.initialise();
        resol.Button2Click();
        vue.focus = Controle::info1;
    }
    Exercice(const Exercice&) = delete;
    Exercice& operator=(const Exercice&) = delete;

    // The pupil can type only into a box that is shown and enabled.
    void tape(Controle c, const QString& texte) {
        QVERIFY2(vue[c].visible && vue[c].actif, nom_controle(c));
        vue.ecrit(c, w(texte));
    }

    // Enter in a box runs the key-down handler the window wires to it.
    void entree(Controle c) {
        switch (c) {
        case Controle::info1:
            resol.info1KeyDown(touche_entree);
            break;
        case Controle::info2:
            resol.info2KeyDown(touche_entree);
            break;
        case Controle::info3:
            resol.info3KeyDown(touche_entree);
            break;
        case Controle::case_reponse:
        case Controle::resultat:
            resol.case_reponseKeyDown(touche_entree);
            break;
        default:
            QFAIL("Enter runs no handler in this control");
        }
    }

    void saisit(Controle c, const QString& texte) {
        tape(c, texte);
        entree(c);
    }

    void choisit_unite(const QString& unite) {
        tape(Controle::info4, unite);
        resol.info4Change();
    }

    // The set-up, from "TRIANGLE ANGLE COTE" such as "ABC A BC".
    void prepare(const QString& depart, const QString& unite = "cm") {
        const QStringList mots = depart.split(' ');
        QCOMPARE(mots.size(), 3);
        saisit(Controle::info1, mots[0]);
        saisit(Controle::info2, mots[1]);
        saisit(Controle::info3, mots[2]);
        choisit_unite(unite);
    }

    // The set-up and a click on "Commencer la recherche"; the boxes so far
    // are forgotten.
    void commence(const QString& depart, const QString& unite = "cm") {
        prepare(depart, unite);
        QVERIFY(vue[Controle::Button1].visible);
        resol.Button1Click();
        vue.boites.clear();
    }

    Controle boite_reponse() const {
        return vue[Controle::resultat].visible ? Controle::resultat : Controle::case_reponse;
    }

    void repond(const QString& reponse) { saisit(boite_reponse(), reponse); }

    // Answers in turn, each of which must be accepted.
    void repond_tout(const QStringList& reponses) {
        for (const QString& r : reponses) {
            const auto avant = resol.num_question;
            repond(r);
            QVERIFY2(vue.boites.empty(), qPrintable("refused: " + r));
            QVERIFY2(resol.num_question != avant || avant == 12, qPrintable("stuck at: " + r));
        }
    }

    QStringList textes_des_boites() const {
        QStringList t;
        for (const Boite& b : vue.boites) {
            t << q(b.texte);
        }
        return t;
    }
};
