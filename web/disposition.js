// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two layouts from one set of controls. At the form's width and above, every
// control at its place in the window's pixels. Narrower (a phone, a large
// zoom), the page reflows: the sketch with what travels over it, scaled to
// the width, then the other controls line by line, top to bottom as on the
// window. Both read the same tree, arranged once: the sketch's controls in a
// zone of their own, and each caption with the box beside it in one line.

// biome-ignore lint/correctness/noUnusedVariables: web/quadrilo.js calls it, once the build has joined the parts
function cree_disposition(faits, formulaire, cadre) {
  const racine = document.documentElement;
  // The sketch's zone in window pixels, once arranged: what the narrow page scales.
  let zone_croquis = null;

  // The narrow page scales the sketch to its width, but not below its own
  // size where it then fits the height, so that a zoom enlarges its labels too.
  function ajuste_croquis() {
    if (zone_croquis === null) return;
    const { largeur, hauteur } = zone_croquis;
    const style = getComputedStyle(formulaire);
    const disponible = cadre.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const echelle = Math.min(disponible / largeur, Math.max(1, (window.innerHeight - 16) / hauteur));
    racine.style.setProperty("--echelle-croquis", String(echelle));
  }

  // The page is narrow below the form's width, not at it.
  function suit_la_largeur() {
    const etroite = window.matchMedia(`(max-width: ${faits.formulaire.largeur - 0.02}px)`);
    const applique = () => racine.classList.toggle("etroit", etroite.matches);
    etroite.addEventListener("change", applique);
    applique();
    // Scaling the sketch may change the width again (a scroll bar comes or
    // goes): the next frame takes it, not this observer's loop.
    new ResizeObserver(() => requestAnimationFrame(ajuste_croquis)).observe(cadre);
    window.addEventListener("resize", ajuste_croquis);
  }

  // controles: the elements with their stored places; image: the sketch's.
  function arrange(controles, image) {
    const place = (c) => c.dataset.place.split(" ").map(Number);
    const [gi, hi, li, ht] = place(image);
    const largeur = li + faits.debord_croquis;
    const zone = document.createElement("div");
    zone.className = "zone-croquis";
    const plan = document.createElement("div");
    plan.className = "plan";
    zone.append(plan);
    const autres = [];
    for (const c of controles) {
      const [g, h] = place(c);
      if (g >= gi && g < gi + li && h >= hi && h < hi + ht) plan.append(c);
      else autres.push(c);
    }
    racine.style.setProperty("--croquis-gauche", `${-gi}px`);
    racine.style.setProperty("--croquis-haut", `${-hi}px`);
    racine.style.setProperty("--croquis-largeur", `${largeur}px`);
    racine.style.setProperty("--croquis-hauteur", `${ht}px`);
    zone_croquis = { largeur, hauteur: ht };
    autres.sort((a, b) => place(a)[1] - place(b)[1] || place(a)[0] - place(b)[0]);
    const lignes = [];
    for (const c of autres) {
      const [, h, , hauteur] = place(c);
      const derniere = lignes.at(-1);
      if (derniere !== undefined && h < derniere.bas) {
        derniere.controles.push(c);
        derniere.bas = Math.max(derniere.bas, h + hauteur);
      } else {
        lignes.push({ controles: [c], bas: h + hauteur });
      }
    }
    const listes = [...formulaire.querySelectorAll("datalist")];
    formulaire.replaceChildren(zone);
    for (const l of lignes) {
      const ligne = document.createElement("div");
      ligne.className = "ligne";
      l.controles.sort((a, b) => place(a)[0] - place(b)[0]);
      ligne.append(...l.controles);
      formulaire.append(ligne);
    }
    formulaire.append(...listes);
    ajuste_croquis();
  }

  suit_la_largeur();
  return { arrange };
}
