// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/questions.h"
#include "design/windows1252.h"
#include "exercise/logique.h"
#include "exercise/table_questions.h"

void Programme::Logique::montre_introduction() {
    vue_.boite_message(utf8_vers_cp1252(texte_introduction));
}

void Programme::Logique::efface_recherche() {
    // The vertex and area labels; the side labels are the sequence's to hide.
    for (const Question& q : questions) {
        if (!q.etiquette || q.repere->sorte == SorteQuestion::longueur) {
            continue;
        }
        // Only an area label is ever turned red, on the final screen.
        if (q.repere->sorte == SorteQuestion::aire) {
            vue_.fixe_couleur(*q.etiquette, Couleur::clWindowText);
        }
        vue_.cache(*q.etiquette);
    }
    vue_.cache(Controle::etape2);
    vue_.cache(Controle::info2);
    vue_.vide(Controle::info2);
    vue_.cache(Controle::etape3);
    vue_.cache(Controle::info3);
    vue_.vide(Controle::info3);
    // The unit keeps its text: the set-up empties it before showing it again.
    vue_.cache(Controle::etape4);
    vue_.cache(Controle::info4);
    vue_.active(Controle::info4, true);
    vue_.cache(Controle::etape5);
    vue_.cache(Controle::resultat);
    vue_.vide(Controle::resultat);
    vue_.cache(Controle::Button2);
    vue_.cache(Controle::unite);
    vue_.cache(Controle::Button5);
    vue_.fixe_largeur(Controle::case_reponse, texte_question(premiere_sorte).largeur_reponse);
}

// The side labels, the question controls, Button1, Button4 and Memo1 are
// already hidden when Button2 can be clicked: the sequence hid them.
void Programme::Logique::nouvelle_recherche() {
    vue_.avancement(Avancement::exercice_commence);
    efface_recherche();
    vue_.montre(Controle::etape1);
    vue_.montre(Controle::info1);
    vue_.vide(Controle::info1);
}
