// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two layouts from one set of controls. At the form's width and above, every
// control at its place in the window's pixels. Narrower (a phone, a large
// zoom), or where the pupil's own style spaces the text out, the page
// reflows: the sketch with what travels over it, scaled to the width (to half
// of it beside the lines when the screen is wider than tall), then the other
// controls line by line, top to bottom as on the window. Both read the same
// tree, arranged once: the sketch's controls in a zone of their own, and each
// caption with the box beside it in one line.

// biome-ignore lint/correctness/noUnusedVariables: web/quadrilo.js calls it, once the build has joined the parts
function cree_disposition(faits, formulaire, cadre) {
  const racine = document.documentElement;
  // The sketch's zone in window pixels, once arranged: what the narrow page scales.
  let zone_croquis = null;
  // The controls that the sketch's zone holds at their stored places.
  const du_croquis = new Set();
  const place = (c) => c.dataset.place.split(" ").map(Number);
  const largeur_panneau = faits.controles.find((d) => d.genre === faits.genres.panneau).largeur;
  // What watches the sizes that the layout follows.
  const suivis = { observateur: null };

  // The narrow page scales the sketch to its width, but not below its own
  // size where it then fits the height, so that a zoom enlarges its labels too.
  function ajuste_croquis() {
    if (zone_croquis === null) return;
    const { largeur, hauteur } = zone_croquis;
    const style = getComputedStyle(formulaire);
    const largeur_page = cadre.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const disponible = largeur_page - (racine.classList.contains("paysage") ? largeur_panneau : 0);
    const echelle = Math.min(disponible / largeur, Math.max(1, (window.innerHeight - 16) / hauteur));
    racine.style.setProperty("--echelle-croquis", String(echelle));
  }

  // The narrow page grows each note box to its whole text.
  function ajuste_textes() {
    for (const t of formulaire.querySelectorAll("textarea")) {
      if (!racine.classList.contains("etroit")) {
        t.style.minHeight = "";
        continue;
      }
      t.style.minHeight = "0";
      t.style.minHeight = `${t.scrollHeight + t.offsetHeight - t.clientHeight}px`;
    }
  }

  // Text spaced out by the pupil's own style (line height, letter or word
  // spacing) no longer fits the window's pixels.
  function texte_espace() {
    const legende = formulaire.querySelector(".legende");
    if (legende === null) return false;
    const s = getComputedStyle(legende);
    const ligne = parseFloat(s.lineHeight) / parseFloat(s.fontSize);
    return parseFloat(s.letterSpacing) > 0 || parseFloat(s.wordSpacing) > 0 || ligne > 1.3;
  }

  // The keyboard of a phone covers the bottom of the layout viewport: what
  // is kept in view above it is lifted by that much.
  function suit_le_clavier() {
    const vue = window.visualViewport;
    if (!vue) return;
    const ajuste = () => {
      const couvert = Math.max(0, window.innerHeight - vue.height - vue.offsetTop);
      racine.style.setProperty("--clavier", `${couvert}px`);
    };
    // The two viewports change size one after the other: measured once both have.
    const plus_tard = () => requestAnimationFrame(ajuste);
    vue.addEventListener("resize", plus_tard);
    vue.addEventListener("scroll", plus_tard);
    window.addEventListener("resize", plus_tard);
    ajuste();
  }

  // The page is narrow below the form's width, not at it.
  function suit_la_largeur() {
    const etroite = window.matchMedia(`(max-width: ${faits.formulaire.largeur - 0.02}px)`);
    const paysage = window.matchMedia("(orientation: landscape)");
    const applique = () => {
      const etroit = etroite.matches || texte_espace();
      racine.classList.toggle("etroit", etroit);
      // Beside the lines only where the sketch keeps its size and the
      // question panel its width.
      const place_a_cote = zone_croquis !== null && cadre.clientWidth >= zone_croquis.largeur + largeur_panneau;
      racine.classList.toggle("paysage", etroit && paysage.matches && place_a_cote);
      ajuste_croquis();
      ajuste_textes();
    };
    etroite.addEventListener("change", applique);
    paysage.addEventListener("change", applique);
    applique();
    // Scaling the sketch may change the width again (a scroll bar comes or
    // goes): the next frame takes it, not this observer's loop. A caption
    // that changes size may be text newly spaced out.
    const observateur = new ResizeObserver(() => requestAnimationFrame(applique));
    observateur.observe(cadre);
    suivis.observateur = observateur;
    new MutationObserver(() => requestAnimationFrame(applique)).observe(document.head, {
      childList: true,
      subtree: true,
      characterData: true,
    });
    window.addEventListener("resize", ajuste_croquis);
  }

  // A control the logic moves: on the narrow page, a box placed right after
  // a box of a line (the unit after the result) joins that line, and goes
  // back to the sketch's zone when placed elsewhere.
  function replace(c) {
    if (!du_croquis.has(c)) return;
    const gauche = parseFloat(c.style.left);
    const haut = parseFloat(c.style.top);
    const voisin = [...formulaire.querySelectorAll(".ligne .controle")].find((v) => {
      if (v === c || v.tagName !== c.tagName) return false;
      const [g, h, l] = place(v);
      return h === haut && gauche >= g + l && gauche - (g + l) < faits.police.hauteur;
    });
    if (voisin !== undefined) {
      // The two stay together when the line wraps.
      if (!voisin.parentElement.classList.contains("groupe")) {
        const groupe = document.createElement("div");
        groupe.className = "groupe";
        voisin.before(groupe);
        groupe.append(voisin);
      }
      voisin.after(c);
    } else if (c.parentElement !== formulaire.querySelector(".plan")) {
      formulaire.querySelector(".plan")?.append(c);
    }
  }

  // controles: the elements with their stored places; image: the sketch's.
  function arrange(controles, image) {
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
      if (g >= gi && g < gi + li && h >= hi && h < hi + ht) {
        plan.append(c);
        du_croquis.add(c);
      } else {
        autres.push(c);
      }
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
    for (const c of formulaire.querySelectorAll(".legende, textarea")) suivis.observateur.observe(c);
    for (const c of du_croquis) replace(c);
    ajuste_croquis();
    ajuste_textes();
  }

  suit_la_largeur();
  suit_le_clavier();
  return { arrange, replace, ajuste_textes };
}
