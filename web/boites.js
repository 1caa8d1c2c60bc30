// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The message boxes: a <dialog> over the page, which takes no input while
// it is open, or, where the browser has no <dialog>, the same box shown in
// the page with the rest of it made inert. They answer their keys as the
// desktop's boxes do.
//
// The dialog is not modal for the browser: a modal one takes the rest of the
// page out of the accessibility tree, and with it the control that held the
// focus, which leaves a screen reader silent on the box, or, in Firefox, in
// its browse mode. The page's own guards keep it modal: no pointer input
// reaches the page (the style), Tab stays in the box, and no event reaches
// the logic while a box is open (the bridge). Each box that opens is a new
// copy of the dialog: the browser keeps its accessible objects for the
// same elements, and a screen reader that met them in the previous box
// finds the new one nameless.

const texte_panne = "Une erreur inattendue s'est produite. Tu peux continuer ton exercice.";
// How long after the page has loaded, in a window with the focus, a screen
// reader is given the introduction box again: Orca, busy with the browser's
// start, may tell the loading two seconds late.
const delai_introduction = 3000;

// biome-ignore lint/correctness/noUnusedVariables: web/quadrilo.js calls it, once the build has joined the parts
function cree_boites(faits, principal, panne) {
  // The dialog now in the page, and its parts.
  let boite, titre_boite, texte_boite, bouton_defaut, bouton_non;
  const genres = faits.genres_boite;
  const { ok, oui, non } = faits.boites;
  // The sign each kind shows, and whether its words are English.
  const signes = {
    [genres.avertissement]: "exclamation",
    [genres.information]: "info",
    [genres.erreur]: "arret",
  };
  const anglais = [genres.avertissement, genres.information];

  const etat = {
    genre: genres.message,
    // The open box's answer.
    reponse: "",
    // What answers the call waiting on the open box, once it is closed.
    fin: null,
    // The control that held the focus when the box opened.
    retour: null,
    // Whether the open box is one of the logic's, whose call closes it at
    // its end if need be.
    de_la_logique: false,
    // The introduction box the page opened by itself, until the logic shows
    // its first box: closed meanwhile or not, that is the same box.
    initiale: { texte: "", fermee: null },
  };
  prend(document.getElementById("boite"));
  etat.initiale.texte = texte_boite.textContent;
  etat.initiale.fermee = new Promise((resoudre) => {
    if (!boite.hasAttribute("open")) resoudre(false);
    else attend_fermeture(() => resoudre(false));
  });

  // Takes a dialog as the page's box, with its keys and buttons.
  function prend(element) {
    boite = element;
    titre_boite = boite.querySelector("h2");
    texte_boite = boite.querySelector("p");
    [bouton_defaut, bouton_non] = boite.querySelectorAll("button");
    for (const b of [bouton_defaut, bouton_non]) b.addEventListener("click", () => ferme(b.value));
    // The box's keys, as the desktop's message box takes them: Enter presses
    // the default button unless a button holds the focus, a held Enter presses
    // nothing more; Escape answers No; the access keys of Yes and No, with or
    // without Alt.
    element.addEventListener("keydown", (e) => {
      const sur_bouton = e.target instanceof HTMLButtonElement;
      if (e.key === "Tab" && !e.ctrlKey && !e.altKey && !e.metaKey) {
        // Tab and Shift+Tab go round the box's buttons, never out of it.
        e.preventDefault();
        const boutons = [bouton_defaut, bouton_non].filter((b) => !b.hidden);
        const i = boutons.indexOf(document.activeElement);
        boutons[(i + (e.shiftKey ? boutons.length - 1 : 1) + boutons.length) % boutons.length].focus();
      } else if (e.key === "Enter" && e.repeat) {
        e.preventDefault();
      } else if ((e.key === "Enter" || e.key === " ") && !sur_bouton) {
        e.preventDefault();
        bouton_defaut.click();
      } else if (e.key === "Escape") {
        e.preventDefault();
        ferme("non");
      } else if (etat.genre === genres.avertissement && !e.ctrlKey && !e.metaKey) {
        const touche = e.altKey ? e.code.replace(/^Key/, "") : e.key.toUpperCase();
        if (touche === oui.touche.toUpperCase() || touche === non.touche.toUpperCase()) {
          e.preventDefault();
          ferme(touche === oui.touche.toUpperCase() ? "oui" : "non");
        }
      }
    });
    // The browser may close the box by itself (a repeated Escape); a close
    // event that comes after a newer box opened is that of the older one.
    element.addEventListener("close", () => {
      if (!ouverte()) termine();
    });
    element.addEventListener("cancel", (e) => {
      e.preventDefault();
      ferme("non");
    });
  }

  // A closed copy of the box's dialog in its place.
  function renouvelle() {
    const copie = boite.cloneNode(true);
    copie.removeAttribute("open");
    copie.classList.remove("secours");
    boite.replaceWith(copie);
    prend(copie);
  }

  // A screen reader tells the page's loading after the introduction box has
  // taken the focus, and then names only its button. Once the page has
  // loaded and been told, the box comes again as a new one, which it reads
  // whole; the pupil sees no change.
  const introduction = boite;
  function redonne_introduction() {
    if (boite !== introduction || !ouverte() || document.activeElement !== bouton_defaut) return;
    renouvelle();
    ouvre();
    bouton_defaut.focus();
  }
  const apres_chargement = () => {
    if (document.readyState !== "complete") addEventListener("load", apres_chargement, { once: true });
    else if (!document.hasFocus()) addEventListener("focus", apres_chargement, { once: true });
    else setTimeout(redonne_introduction, delai_introduction);
  };
  apres_chargement();

  function attend_fermeture(fin) {
    etat.fin = fin;
  }

  // The box is closed, by the page or by the browser: the call waiting on it
  // goes on.
  function termine() {
    const fin = etat.fin;
    etat.fin = null;
    fin?.();
  }

  function ouverte() {
    return boite.hasAttribute("open");
  }

  function ouvre() {
    try {
      boite.show();
    } catch {
      boite.classList.add("secours");
      boite.setAttribute("open", "");
      principal.inert = true;
    }
  }

  // The focus goes back to the control that held it, if it still can,
  // before the box closes: a screen reader then follows it there, instead of
  // losing it with the box.
  function rend_le_focus() {
    const avant = etat.retour;
    etat.retour = null;
    if (avant instanceof HTMLElement && avant.isConnected && !avant.hidden && !avant.disabled) avant.focus();
  }

  // The box closes however close() fares.
  function ferme(reponse) {
    if (!ouverte()) return;
    etat.reponse = reponse;
    const secours = boite.classList.contains("secours");
    try {
      // An inert page takes no focus.
      if (secours) principal.inert = false;
      rend_le_focus();
    } catch {
      // The box closes all the same.
    }
    // Where the focus has nowhere to go back to (its control is gone), the
    // logic goes on first and puts it where it belongs; the box closes at
    // the end of the call. A screen reader that lost its focus with the box
    // would not follow it into the window.
    if (etat.de_la_logique && etat.fin !== null && !secours && boite.contains(document.activeElement)) {
      termine();
      return;
    }
    try {
      boite.close();
    } catch {
      boite.removeAttribute("open");
      boite.parentNode.insertBefore(boite, boite.nextSibling);
    } finally {
      try {
        boite.classList.remove("secours");
        principal.inert = false;
      } finally {
        termine();
      }
    }
  }

  // A box still open when no call waits on it any more (answered, or its
  // call failed after opening it) is closed, so that the page is never left
  // inert.
  function ferme_orpheline() {
    if (ouverte() && etat.fin === null) ferme("");
  }

  // Resolves to true only for Yes; Escape answers No.
  function montre(genre, titre, texte) {
    // A box left open by a failed call hands on the focus it was to give back.
    const avant = ouverte() && boite.contains(document.activeElement) ? etat.retour : document.activeElement;
    renouvelle();
    etat.de_la_logique = true;
    titre_boite.textContent = titre;
    // The boxes' English words are marked as such.
    titre_boite.lang = anglais.includes(genre) ? "en" : "fr";
    texte_boite.textContent = texte;
    etat.genre = genre;
    boite.dataset.signe = signes[genre] ?? "";
    const oui_non = genre === genres.avertissement;
    bouton_defaut.textContent = oui_non ? oui.texte : ok.texte;
    bouton_defaut.value = oui_non ? "oui" : "ok";
    bouton_non.textContent = non.texte;
    bouton_non.hidden = !oui_non;
    etat.reponse = "";
    etat.retour = avant === document.body ? null : avant;
    const fermee = new Promise((resoudre) => {
      attend_fermeture(() => resoudre(etat.reponse === "oui"));
    });
    ouvre();
    bouton_defaut.focus();
    // For the start-up benchmark: the box is drawn by the next frame.
    requestAnimationFrame(() => performance.mark("quadrilo:boite"));
    return fermee;
  }

  // A box the logic asks for. The first may be the introduction that the
  // page opened by itself before the module was ready.
  function boite_du_programme(genre, titre, texte) {
    const introduction = etat.initiale;
    etat.initiale = null;
    if (introduction !== null && genre === genres.message && texte === introduction.texte) {
      return introduction.fermee;
    }
    return montre(genre, titre, texte);
  }

  // A fault that stops a call is told in French; when even the error box
  // cannot be shown, a plain message in the page says it.
  function montre_panne(texte) {
    panne.textContent = texte;
    panne.hidden = false;
  }

  async function signale(erreur) {
    console.error("QUADRILO:", erreur);
    try {
      await montre(genres.erreur, faits.boites.titre, texte_panne);
    } catch {
      ferme("");
      montre_panne(texte_panne);
    }
  }

  return { ouverte, ferme_orpheline, boite: boite_du_programme, signale, montre_panne };
}
