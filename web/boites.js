// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The message boxes: a modal <dialog>, or, where the browser has none, the
// same box shown in the page with the rest of it made inert. They answer
// their keys as the desktop's boxes do.

const texte_panne = "Une erreur inattendue s'est produite. Tu peux continuer ton exercice.";

// biome-ignore lint/correctness/noUnusedVariables: web/quadrilo.js calls it, once the build has joined the parts
function cree_boites(faits, principal, panne) {
  const boite = document.getElementById("boite");
  const titre_boite = document.getElementById("boite_titre");
  const texte_boite = document.getElementById("boite_texte");
  const [bouton_defaut, bouton_non] = boite.querySelectorAll("button");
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
    // The introduction box the page opened by itself, until the logic shows
    // its first box: closed meanwhile or not, that is the same box.
    initiale: { texte: texte_boite.textContent, fermee: null },
  };
  etat.initiale.fermee = new Promise((resoudre) => {
    if (!boite.hasAttribute("open")) resoudre(false);
    else attend_fermeture(() => resoudre(false));
  });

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
      boite.showModal();
    } catch {
      boite.classList.add("secours");
      boite.setAttribute("open", "");
      principal.inert = true;
    }
  }

  // The box leaves the top layer however close() fares: taken out of the
  // document and put back, a modal dialog is modal no more.
  function ferme(reponse) {
    if (!ouverte()) return;
    etat.reponse = reponse;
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

  // A box still open when no call waits on it any more (its call failed
  // after opening it) is closed, so that the page is never left inert.
  function ferme_orpheline() {
    if (ouverte() && etat.fin === null) ferme("");
  }

  // Resolves to true only for Yes; Escape answers No.
  function montre(genre, titre, texte) {
    const avant = document.activeElement;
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
    const fermee = new Promise((resoudre) => {
      attend_fermeture(() => {
        resoudre(etat.reponse === "oui");
        // The focus goes back to the control that held it, if it still can.
        if (avant instanceof HTMLElement && avant !== document.body && !avant.hidden && !avant.disabled) avant.focus();
      });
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

  // The box's keys, as the desktop's message box takes them: Enter presses
  // the default button unless a button holds the focus, a held Enter presses
  // nothing more; Escape answers No; the access keys of Yes and No, with or
  // without Alt.
  boite.addEventListener("keydown", (e) => {
    const sur_bouton = e.target instanceof HTMLButtonElement;
    if (e.key === "Enter" && e.repeat) {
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
  boite.addEventListener("close", () => {
    if (!ouverte()) termine();
  });
  boite.addEventListener("cancel", (e) => {
    e.preventDefault();
    ferme("non");
  });
  for (const b of [bouton_defaut, bouton_non]) b.addEventListener("click", () => ferme(b.value));

  return { ouverte, ferme_orpheline, boite: boite_du_programme, signale, montre_panne };
}
