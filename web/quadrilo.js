// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's start: the form's facts, written by the build, make the window;
// the module (QuadriloModule, in the page) then runs the exercise behind it.
// Each part owns its state: the boxes, the bridge to the module, the window,
// the layout.

const texte_panne_chargement =
  "Le programme n'a pas pu démarrer dans ce navigateur. Recharge la page ou essaie un autre navigateur.";

async function demarre() {
  const faits = JSON.parse(document.getElementById("faits").textContent);
  const formulaire = document.getElementById(faits.formulaire.nom);
  const principal = document.querySelector("main");
  const boites = cree_boites(faits, principal, document.getElementById("panne"));
  // After each call, the window announces what the call brought, and a
  // note box just shown grows to its text.
  const pont = cree_pont(boites, principal, () => {
    fenetre.fin_appel();
    disposition.ajuste_textes();
  });
  const disposition = cree_disposition(faits, formulaire, document.getElementById("cadre"));
  const fenetre = cree_fenetre(faits, formulaire, document.getElementById("annonce"), pont, boites, disposition);
  try {
    await pont.demarre(QuadriloModule, fenetre.vue);
  } catch (e) {
    console.error("QUADRILO:", e);
    boites.montre_panne(texte_panne_chargement);
    return;
  }
  disposition.arrange(fenetre.controles, fenetre.croquis);
  fenetre.montre();
  document.documentElement.dataset.pret = "";
}

demarre();
