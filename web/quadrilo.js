// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's window: what the desktop window does, and nothing of the
// exercise. The module (QuadriloModule, in the page) builds the controls from
// the shared table, drives them through the calls below and answers the keys
// and clicks that the desktop's handlers answer.


const racine = document.documentElement;
const principal = document.querySelector("main");
const formulaire = document.getElementById("Form1");
const cadre = document.getElementById("cadre");
const annonce = document.getElementById("annonce");
const panne = document.getElementById("panne");
const boite = document.getElementById("boite");
const [bouton_defaut, bouton_non] = boite.querySelectorAll("button");
const svg = "http://www.w3.org/2000/svg";

// The unit box, at question 8, ends this far right of the sketch: a narrow
// page scales the sketch with that margin so that the box stays in view.
const debord_croquis = 35;

const texte_panne = "Une erreur inattendue s'est produite. Tu peux continuer ton exercice.";
const texte_panne_chargement = "Le programme n'a pas pu démarrer dans ce navigateur. " +
  "Recharge la page ou essaie un autre navigateur.";

const etat = {
  module: null,
  controles: [],          // by the table's number
  ordre_tabulation: [],   // controls that take the focus, in tab order
  croquis: null,
  // The sketch's zone in window pixels, once arranged: what the narrow page scales.
  zone_croquis: null,
  fleche: null,
  focus_differe: null,
  separateur: ",",
  // Calls into the logic: the one running, and those that came meanwhile.
  occupe: false,
  file: [],
  // The first fault inside the running call, shown once the call ends.
  erreur: null,
  rejette_appel: null,
  // The area just marked red, announced once the call ends.
  aire_rouge: null,
  // The open box's answer and what closing it resolves.
  reponse: "",
  ferme: null,
  // The introduction box the page opened by itself, until the logic shows its
  // first box: closed meanwhile or not, that is the same box.
  boite_initiale: {
    texte: document.getElementById("boite_texte").textContent,
    fermee: new Promise((resoudre) => {
      if (!boite.hasAttribute("open")) resoudre(false);
      else boite.addEventListener("close", () => resoudre(false), { once: true });
    }),
  },
};

function boite_ouverte() {
  return boite.hasAttribute("open");
}

// A fault that stops a call is told in French; when even the error box cannot
// be shown, a plain message in the page says it.
function montre_panne(texte) {
  panne.textContent = texte;
  panne.hidden = false;
}

async function signale(erreur) {
  console.error("QUADRILO:", erreur);
  try {
    await boite_brute("erreur", "quadrilo", texte_panne);
  } catch (e) {
    ferme_boite("");
    montre_panne(texte_panne);
  }
}

// One call into the logic at a time. The pupil cannot reach the window while
// a box is open (the box is modal, the rest of the page inert), so an event
// then comes only from a script and is dropped, as the desktop's disabled
// window drops it. Otherwise an event that comes while a call runs (between
// a box's closing and the end of its call) waits its turn, as it would in the
// desktop's event queue. The root carries data-occupe while calls run, which
// tests wait on.
function demande(fonction, arguments_) {
  if (etat.module === null || boite_ouverte()) return;
  etat.file.push([fonction, arguments_]);
  if (!etat.occupe) vide_file();
}

async function vide_file() {
  etat.occupe = true;
  racine.toggleAttribute("data-occupe", true);
  while (etat.file.length > 0) {
    const [fonction, arguments_] = etat.file.shift();
    await execute(fonction, arguments_);
  }
  etat.occupe = false;
  racine.toggleAttribute("data-occupe", false);
}

// Whatever fails, the call ends: a JavaScript fault inside a view call is
// kept by that call's wrapper, a fault of the module itself rejects the call
// or, past a box, reaches the window as an error event.
async function execute(fonction, arguments_) {
  etat.erreur = null;
  try {
    await Promise.race([
      etat.module.ccall(fonction, null, arguments_.map(() => "number"), arguments_, { async: true }),
      new Promise((_, rejette) => { etat.rejette_appel = rejette; }),
    ]);
  } catch (e) {
    etat.erreur ??= e;
  } finally {
    etat.rejette_appel = null;
  }
  annonce_aire_rouge();
  if (etat.erreur !== null) await signale(etat.erreur);
  if (!boite_ouverte()) principal.inert = false;
}

window.addEventListener("error", (e) => etat.rejette_appel?.(e.error ?? e.message));
window.addEventListener("unhandledrejection", (e) => etat.rejette_appel?.(e.reason));

function appelle(numero_evenement, controle) {
  demande("quadrilo_evenement", [numero_evenement, controle]);
}

function element_svg(nom, attributs) {
  const e = document.createElementNS(svg, nom);
  for (const [a, v] of Object.entries(attributs)) e.setAttribute(a, v);
  return e;
}

function couleur(rgb) {
  return "#" + rgb.toString(16).padStart(6, "0");
}

function numero_de(element) {
  return etat.controles.indexOf(element);
}

// An answer label holds its context, spoken before its value, and its value.
function valeur_de(e) {
  return e.querySelector(".valeur") ?? e;
}

function contexte_de(e) {
  return e.querySelector(".contexte");
}

function met_a_jour_contexte(e) {
  const contexte = contexte_de(e);
  if (contexte === null) return;
  const rouge = e.classList.contains("en-rouge") ? ", écrite en rouge" : "";
  // An empty label says nothing.
  contexte.textContent = valeur_de(e).textContent === "" ? "" : (e.dataset.contexte ?? "") + rouge + " : ";
}

// The final screen says which area to take the root of, with the note's words.
function annonce_aire_rouge() {
  const e = etat.aire_rouge;
  etat.aire_rouge = null;
  if (e === null || !e.classList.contains("en-rouge")) return;
  const note = formulaire.querySelector("textarea")?.value.replace(/\s+/g, " ").trim() ?? "";
  annonce.textContent = `${note} En rouge : ${e.dataset.contexte ?? ""}, ${valeur_de(e).textContent}.`;
}

// The keypad's decimal key types the program's decimal separator, whatever
// the layout sends for it; with NumLock off it is Delete, and deletes.
function virgule_du_pave(e) {
  if (e.code !== "NumpadDecimal" || (e.key !== "." && e.key !== ",")) return;
  e.preventDefault();
  const champ = e.currentTarget;
  if (champ.readOnly || champ.disabled) return;
  champ.setRangeText(etat.separateur, champ.selectionStart, champ.selectionEnd, "end");
  champ.dispatchEvent(new InputEvent("input", { inputType: "insertText", data: etat.separateur, bubbles: true }));
}

// The boxes: a modal <dialog>, or, where the browser has none, the same box
// shown in the page with the rest of it made inert.
function ouvre_boite() {
  try {
    boite.showModal();
  } catch (e) {
    boite.classList.add("secours");
    boite.setAttribute("open", "");
    principal.inert = true;
  }
}

function ferme_boite(reponse) {
  if (!boite_ouverte()) return;
  etat.reponse = reponse;
  try {
    boite.close();
  } catch (e) {
    boite.removeAttribute("open");
    boite.dispatchEvent(new Event("close"));
  }
  boite.classList.remove("secours");
  principal.inert = false;
}

// Resolves to true only for Yes; Escape answers No.
function boite_brute(genre, titre, texte) {
  const avant = document.activeElement;
  const titre_boite = document.getElementById("boite_titre");
  titre_boite.textContent = titre;
  // The boxes' English words are marked as such.
  titre_boite.lang = genre === "avertissement" || genre === "information" ? "en" : "fr";
  document.getElementById("boite_texte").textContent = texte;
  boite.dataset.genre = genre;
  const oui_non = genre === "avertissement";
  bouton_defaut.textContent = oui_non ? "Yes" : "OK";
  bouton_defaut.value = oui_non ? "oui" : "ok";
  bouton_non.hidden = !oui_non;
  etat.reponse = "";
  const fermee = new Promise((resoudre) => {
    boite.addEventListener("close", () => {
      // The focus goes back to the control that held it, if it still can.
      if (avant instanceof HTMLElement && avant !== document.body && !avant.hidden && !avant.disabled)
        avant.focus();
      resoudre(etat.reponse === "oui");
    }, { once: true });
  });
  ouvre_boite();
  bouton_defaut.focus();
  // For the start-up benchmark: the box is drawn by the next frame.
  requestAnimationFrame(() => performance.mark("quadrilo:boite"));
  return fermee;
}

const fenetre = {
  style(familles, hauteur, hauteur_grande, rouge, blanc, ombre, fenetre, largeur, hauteur_formulaire) {
    const s = racine.style;
    s.setProperty("--couleur-fenetre", couleur(fenetre));
    s.setProperty("--largeur-formulaire", largeur + "px");
    s.setProperty("--hauteur-formulaire", hauteur_formulaire + "px");
    suit_la_largeur(largeur);
    s.setProperty("--police", familles);
    s.setProperty("--hauteur-police", hauteur + "px");
    s.setProperty("--hauteur-police-grande", hauteur_grande + "px");
    s.setProperty("--rouge", couleur(rouge));
    s.setProperty("--blanc-panneau", couleur(blanc));
    s.setProperty("--ombre-panneau", couleur(ombre));
  },

  cree_controle(id, nom, genre, gauche, haut, largeur, hauteur, visible, texte, ordre, bulle) {
    let e;
    switch (genre) {
      case "image":
        e = element_svg("svg", { width: largeur, height: hauteur, viewBox: `0 0 ${largeur} ${hauteur}`, role: "img" });
        etat.croquis = e;
        break;
      case "fleche":
        e = element_svg("svg", { height: hauteur, role: "img" });
        etat.fleche = e;
        break;
      case "etiquette":
        e = document.createElement("div");
        // Captions are painted on the window's colour and grow to fit; answer
        // labels let the sketch show through and cut their text off.
        if (texte === "") {
          e.className = "etiquette reponse";
          const contexte = document.createElement("span");
          contexte.className = "contexte hors-ecran";
          const valeur = document.createElement("span");
          valeur.className = "valeur";
          e.append(contexte, valeur);
        } else {
          e.className = "etiquette legende";
          e.textContent = texte;
        }
        break;
      case "edition":
      case "liste":
        e = document.createElement("input");
        e.type = "text";
        e.autocomplete = "off";
        e.spellcheck = false;
        e.addEventListener("keydown", virgule_du_pave);
        if (genre === "liste") {
          const liste = document.createElement("datalist");
          liste.id = nom + "_unites";
          formulaire.append(liste);
          e.setAttribute("list", liste.id);
        }
        break;
      case "bouton":
        e = document.createElement("button");
        e.type = "button";
        e.textContent = texte;
        break;
      case "panneau":
        e = document.createElement("div");
        e.append(document.createElement("span"));
        e.firstChild.textContent = texte;
        break;
      case "memo":
        e = document.createElement("textarea");
        e.wrap = "off";
        e.spellcheck = false;
        break;
    }
    e.id = nom;
    e.classList.add("controle", genre);
    e.style.left = gauche + "px";
    e.style.top = haut + "px";
    e.style.width = largeur + "px";
    e.style.height = hauteur + "px";
    e.toggleAttribute("hidden", !visible);
    if (bulle !== "") e.title = bulle;
    if (ordre >= 0 && genre !== "panneau") etat.ordre_tabulation[ordre] = e;
    etat.controles[id] = e;
    formulaire.append(e);
  },

  // The desktop's event wiring: "entree" (Enter, main or keypad, in an edit
  // box), "clic" (a button) or "changement" (the pupil picks or types in the
  // unit box; a text set by the program fires no input event).
  // The module numbers the events; the script only hands the number back.
  relie(id, n, nom_evenement) {
    const e = etat.controles[id];
    if (nom_evenement === "entree") e.addEventListener("keydown", (k) => entree(k, n));
    else if (nom_evenement === "clic") e.addEventListener("click", () => appelle(n, id));
    else e.addEventListener("input", () => appelle(n, id));
  },

  ajoute_element(id, texte) {
    const e = etat.controles[id];
    if (e.tagName === "TEXTAREA") {
      e.value = e.value === "" ? texte : e.value + "\n" + texte;
    } else {
      const option = document.createElement("option");
      option.value = texte;
      document.getElementById(e.getAttribute("list")).append(option);
    }
  },

  trait(points, epaisseur) {
    const coins = [];
    for (let i = 0; i < points.length; i += 2) coins.push(`${points[i] + 0.5},${points[i + 1] + 0.5}`);
    etat.croquis.append(element_svg("polyline", {
      points: coins.join(" "), fill: "none", stroke: "#000", "stroke-width": epaisseur,
      "stroke-linecap": "square", "stroke-linejoin": "miter",
    }));
  },

  forme_fleche(points) {
    const coins = [];
    for (let i = 0; i < points.length; i += 2) coins.push(`${points[i]},${points[i + 1]}`);
    // The arrow's offsets are from the middle of the label's top edge.
    const g = element_svg("g", { class: "forme" });
    g.append(element_svg("polygon", { points: coins.join(" ") }));
    etat.fleche.append(g);
    fenetre.largeur(numero_de(etat.fleche), parseInt(etat.fleche.style.width, 10));
  },

  separateur(caractere) {
    etat.separateur = caractere;
  },

  police_grande(id) {
    etat.controles[id].classList.add("grande");
  },

  montre(id, visible) {
    etat.controles[id].toggleAttribute("hidden", !visible);
  },

  ecrit(id, texte) {
    const e = etat.controles[id];
    if (e.tagName === "INPUT" || e.tagName === "TEXTAREA") e.value = texte;
    else if (e.classList.contains("panneau")) e.firstChild.textContent = texte;
    else valeur_de(e).textContent = texte;
    met_a_jour_contexte(e);
  },

  lit(id) {
    const e = etat.controles[id];
    if (e.tagName === "INPUT" || e.tagName === "TEXTAREA") return e.value;
    return valeur_de(e).textContent;
  },

  place(id, gauche, haut) {
    etat.controles[id].style.left = gauche + "px";
    etat.controles[id].style.top = haut + "px";
  },

  largeur(id, largeur) {
    const e = etat.controles[id];
    e.style.width = largeur + "px";
    if (e === etat.fleche) {
      e.setAttribute("width", largeur);
      e.querySelector(".forme")?.setAttribute("transform", `translate(${largeur / 2} 0)`);
    }
  },

  // Red marks the area whose root is the answer; its context says so too,
  // and forced colours mark it their own way.
  couleur(id, rgb) {
    const e = etat.controles[id];
    e.style.color = rgb < 0 ? "" : couleur(rgb);
    e.classList.toggle("en-rouge", rgb >= 0);
    met_a_jour_contexte(e);
    if (rgb >= 0) etat.aire_rouge = e;
  },

  // The hidden window remembers the control that is to hold the focus.
  focus(id) {
    if (formulaire.hidden) etat.focus_differe = etat.controles[id];
    else etat.controles[id].focus();
  },

  active(id, actif) {
    etat.controles[id].disabled = !actif;
  },

  nom_accessible(id, nom) {
    etat.controles[id].setAttribute("aria-label", nom);
  },

  // Many screen readers skip a description on a plain element: the answer
  // labels speak theirs as text before their value.
  description(id, texte) {
    const e = etat.controles[id];
    if (contexte_de(e) === null) {
      e.setAttribute("aria-description", texte);
    } else {
      e.dataset.contexte = texte;
      met_a_jour_contexte(e);
    }
  },

  annonce(texte) {
    annonce.textContent = texte;
  },

  // A modal box: "message" (OK), "avertissement" (Yes, No), "information" (OK)
  // or "erreur" (OK).
  boite(genre, titre, texte) {
    const introduction = etat.boite_initiale;
    etat.boite_initiale = null;
    if (introduction !== null && genre === "message" && texte === introduction.texte) {
      // The page opened this very box before the module was ready.
      return introduction.fermee;
    }
    return boite_brute(genre, titre, texte);
  },
};

// No fault of the page's window reaches the module: it is kept for the end of
// the call, and the logic goes on with a neutral answer.
for (const [nom, methode] of Object.entries(fenetre)) {
  fenetre[nom] = nom === "boite"
    ? async (...a) => {
      try {
        return await methode(...a);
      } catch (e) {
        etat.erreur ??= e;
        return false;
      }
    }
    : (...a) => {
      try {
        return methode(...a);
      } catch (e) {
        etat.erreur ??= e;
        return nom === "lit" ? "" : undefined;
      }
    };
}

// The box's keys, as the desktop's message box takes them: Enter presses the
// default button unless a button holds the focus, a held Enter presses
// nothing more; Escape answers No; Y and N, with or without Alt, are the
// access keys of Yes and No.
boite.addEventListener("keydown", (e) => {
  const sur_bouton = e.target instanceof HTMLButtonElement;
  if (e.key === "Enter" && e.repeat) {
    e.preventDefault();
  } else if ((e.key === "Enter" || e.key === " ") && !sur_bouton) {
    e.preventDefault();
    bouton_defaut.click();
  } else if (e.key === "Escape") {
    e.preventDefault();
    ferme_boite("non");
  } else if (boite.dataset.genre === "avertissement" && !e.ctrlKey && !e.metaKey) {
    const touche = e.altKey ? e.code : e.key.toUpperCase();
    if (touche === "Y" || touche === "KeyY" || touche === "N" || touche === "KeyN") {
      e.preventDefault();
      ferme_boite(touche.endsWith("Y") ? "oui" : "non");
    }
  }
});
boite.addEventListener("cancel", (e) => {
  e.preventDefault();
  ferme_boite("non");
});
for (const b of [bouton_defaut, bouton_non]) b.addEventListener("click", () => ferme_boite(b.value));

// A click on what is no control (the sketch, a label, the question, the
// box's text, the background) leaves the focus where it is, as on the desktop.
document.addEventListener("mousedown", (e) => {
  if (!(e.target instanceof Element) ||
      !e.target.closest("input:enabled, button:enabled, textarea:enabled")) e.preventDefault();
});

// Enter, main or keypad, in the five boxes that react to it runs their
// key-down handler and never reaches them as a character; nor does it press
// the button of the box it opens.
function entree(e, n) {
  if (e.key !== "Enter" || e.isComposing) return;
  e.preventDefault();
  appelle(n, numero_de(e.currentTarget));
}

// Tab and Shift+Tab follow the desktop's tab order over the controls that can
// take the focus, and wrap round; an edit box so entered has its whole text
// selected.
function tabulation(e) {
  if (e.key !== "Tab" || e.ctrlKey || e.altKey || e.metaKey || boite_ouverte()) return;
  const possibles = etat.ordre_tabulation.filter((c) => c && !c.hasAttribute("hidden") && !c.disabled);
  if (possibles.length === 0) return;
  e.preventDefault();
  const i = possibles.indexOf(document.activeElement);
  const n = possibles.length;
  const suivant = possibles[i < 0 ? (e.shiftKey ? n - 1 : 0) : (i + (e.shiftKey ? n - 1 : 1)) % n];
  suivant.focus();
  if (suivant instanceof HTMLInputElement) suivant.select();
}

// Two layouts from one set of controls. At the form's width and above, every
// control at its place in the window's pixels. Narrower (a phone, a large
// zoom), the page reflows: the sketch with what travels over it, scaled to
// the width, then the other controls line by line, top to bottom as on the
// window. Both read the same tree, arranged once: the sketch's controls in a
// zone of their own, and each caption with the box beside it in one line.
function arrange() {
  const image = etat.croquis;
  const [gi, hi] = [parseInt(image.style.left, 10), parseInt(image.style.top, 10)];
  const [li, ht] = [parseInt(image.style.width, 10), parseInt(image.style.height, 10)];
  const zone = document.createElement("div");
  zone.className = "zone-croquis";
  const plan = document.createElement("div");
  plan.className = "plan";
  zone.append(plan);
  const place = (c) => [parseInt(c.style.left, 10), parseInt(c.style.top, 10),
    parseInt(c.style.height, 10)];
  const autres = [];
  for (const c of etat.controles) {
    const [g, h] = place(c);
    if (g >= gi && g < gi + li && h >= hi && h < hi + ht) plan.append(c);
    else autres.push(c);
  }
  racine.style.setProperty("--croquis-gauche", -gi + "px");
  racine.style.setProperty("--croquis-haut", -hi + "px");
  racine.style.setProperty("--croquis-largeur", li + debord_croquis + "px");
  racine.style.setProperty("--croquis-hauteur", ht + "px");
  etat.zone_croquis = { largeur: li + debord_croquis, hauteur: ht };
  autres.sort((a, b) => place(a)[1] - place(b)[1] || place(a)[0] - place(b)[0]);
  const lignes = [];
  for (const c of autres) {
    const [, h, hauteur] = place(c);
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

// The narrow page scales the sketch to its width, but not below its own size
// where it then fits the height, so that a zoom enlarges its labels too.
function ajuste_croquis() {
  if (etat.zone_croquis === null) return;
  const { largeur, hauteur } = etat.zone_croquis;
  const style = getComputedStyle(formulaire);
  const disponible = cadre.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  const echelle = Math.min(disponible / largeur, Math.max(1, (window.innerHeight - 16) / hauteur));
  racine.style.setProperty("--echelle-croquis", String(echelle));
}

function suit_la_largeur(largeur) {
  const etroite = window.matchMedia(`(max-width: ${largeur - 0.02}px)`);
  const applique = () => racine.classList.toggle("etroit", etroite.matches);
  etroite.addEventListener("change", applique);
  applique();
  // Scaling the sketch may change the width again (a scroll bar comes or
  // goes): the next frame takes it, not this observer's loop.
  new ResizeObserver(() => requestAnimationFrame(ajuste_croquis)).observe(cadre);
  window.addEventListener("resize", ajuste_croquis);
}

async function demarre() {
  document.addEventListener("keydown", tabulation);
  try {
    etat.module = await QuadriloModule({ fenetre });
  } catch (e) {
    console.error("QUADRILO:", e);
    montre_panne(texte_panne_chargement);
    return;
  }
  etat.file.push(["quadrilo_demarre", []]);
  await vide_file();
  // The window shows once the introduction box is closed.
  arrange();
  formulaire.hidden = false;
  etat.focus_differe?.focus();
  racine.dataset.pret = "";
}

demarre();
