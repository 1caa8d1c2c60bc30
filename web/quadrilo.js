// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's window: what the desktop window does, and nothing of the
// exercise. The module (QuadriloModule, in the page) builds the controls from
// the shared table, drives them through the calls below and answers the keys
// and clicks that the desktop's handlers answer.

// The form's size, from the module's table.
let largeur_formulaire = 0;
let hauteur_formulaire = 0;

const formulaire = document.getElementById("Form1");
const cadre = document.getElementById("cadre");
const annonce = document.getElementById("annonce");
const boite = document.getElementById("boite");
const svg = "http://www.w3.org/2000/svg";

const controles = [];          // by the table's number
const ordre_tabulation = [];   // controls that take the focus, in tab order
let croquis = null;
let fleche = null;
let module = null;
let focus_differe = null;

// The introduction box the page opened by itself, until the logic shows its
// first box: closed meanwhile or not, that is the same box.
let boite_initiale = {
  texte: document.getElementById("boite_texte").textContent,
  fermee: new Promise((resoudre) => {
    if (!boite.open) resoudre(false);
    else boite.addEventListener("close", () => resoudre(false), { once: true });
  }),
};

// One call into the logic at a time; a box keeps it waiting until it closes.
// The page's root carries data-occupe meanwhile, which tests wait on.
let occupe = false;
async function execute(fonction, arguments_) {
  if (occupe || module === null) return;
  occupe = true;
  document.documentElement.toggleAttribute("data-occupe", true);
  try {
    await module.ccall(fonction, null, arguments_.map(() => "number"), arguments_, { async: true });
  } finally {
    occupe = false;
    document.documentElement.toggleAttribute("data-occupe", false);
  }
}

function appelle(numero_evenement, controle) {
  execute("quadrilo_evenement", [numero_evenement, controle]);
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
  return controles.indexOf(element);
}

// The keypad's decimal key types the program's decimal separator, whatever
// the layout sends for it.
let separateur = ",";
function virgule_du_pave(e) {
  if (e.code !== "NumpadDecimal") return;
  e.preventDefault();
  const champ = e.currentTarget;
  if (champ.readOnly || champ.disabled) return;
  champ.setRangeText(separateur, champ.selectionStart, champ.selectionEnd, "end");
  champ.dispatchEvent(new InputEvent("input", { inputType: "insertText", data: separateur, bubbles: true }));
}

const fenetre = {
  style(familles, hauteur, hauteur_grande, rouge, blanc, ombre, fenetre, largeur, hauteur_formulaire_) {
    const s = document.documentElement.style;
    s.setProperty("--couleur-fenetre", couleur(fenetre));
    s.setProperty("--largeur-formulaire", largeur + "px");
    s.setProperty("--hauteur-formulaire", hauteur_formulaire_ + "px");
    largeur_formulaire = largeur;
    hauteur_formulaire = hauteur_formulaire_;
    ajuste_echelle();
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
        croquis = e;
        break;
      case "fleche":
        e = element_svg("svg", { height: hauteur, role: "img" });
        fleche = e;
        break;
      case "etiquette":
        e = document.createElement("div");
        e.textContent = texte;
        // Captions are painted on the window's colour and grow to fit; answer
        // labels let the sketch show through and cut their text off.
        e.className = texte === "" ? "etiquette reponse" : "etiquette legende";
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
    e.classList.add(genre);
    e.style.left = gauche + "px";
    e.style.top = haut + "px";
    e.style.width = largeur + "px";
    e.style.height = hauteur + "px";
    e.toggleAttribute("hidden", !visible);
    if (bulle !== "") e.title = bulle;
    if (ordre >= 0 && genre !== "panneau") ordre_tabulation[ordre] = e;
    controles[id] = e;
    formulaire.append(e);
  },

  // The desktop's event wiring: "entree" (Enter, main or keypad, in an edit
  // box), "clic" (a button) or "changement" (the pupil picks or types in the
  // unit box; a text set by the program fires no input event).
  // The module numbers the events; the script only hands the number back.
  relie(id, n, nom_evenement) {
    const e = controles[id];
    if (nom_evenement === "entree") e.addEventListener("keydown", (k) => entree(k, n));
    else if (nom_evenement === "clic") e.addEventListener("click", () => appelle(n, id));
    else e.addEventListener("input", () => appelle(n, id));
  },

  ajoute_element(id, texte) {
    const e = controles[id];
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
    croquis.append(element_svg("polyline", {
      points: coins.join(" "), fill: "none", stroke: "#000", "stroke-width": epaisseur,
      "stroke-linecap": "square", "stroke-linejoin": "miter",
    }));
  },

  forme_fleche(points) {
    const coins = [];
    for (let i = 0; i < points.length; i += 2) coins.push(`${points[i]},${points[i + 1]}`);
    // The arrow's offsets are from the middle of the label's top edge.
    const g = element_svg("g", { class: "forme" });
    g.append(element_svg("polygon", { points: coins.join(" "), fill: "var(--rouge)" }));
    fleche.append(g);
    fenetre.largeur(numero_de(fleche), parseInt(fleche.style.width, 10));
  },

  separateur(caractere) {
    separateur = caractere;
  },

  police_grande(id) {
    controles[id].classList.add("grande");
  },

  montre(id, visible) {
    controles[id].toggleAttribute("hidden", !visible);
  },

  ecrit(id, texte) {
    const e = controles[id];
    if (e.tagName === "INPUT" || e.tagName === "TEXTAREA") e.value = texte;
    else if (e.classList.contains("panneau")) e.firstChild.textContent = texte;
    else e.textContent = texte;
  },

  lit(id) {
    const e = controles[id];
    if (e.tagName === "INPUT" || e.tagName === "TEXTAREA") return e.value;
    return e.textContent;
  },

  place(id, gauche, haut) {
    controles[id].style.left = gauche + "px";
    controles[id].style.top = haut + "px";
  },

  largeur(id, largeur) {
    const e = controles[id];
    e.style.width = largeur + "px";
    if (e === fleche) {
      e.setAttribute("width", largeur);
      e.querySelector(".forme")?.setAttribute("transform", `translate(${largeur / 2} 0)`);
    }
  },

  couleur(id, rgb) {
    controles[id].style.color = rgb < 0 ? "" : couleur(rgb);
  },

  // The hidden window remembers the control that is to hold the focus.
  focus(id) {
    if (formulaire.hidden) focus_differe = controles[id];
    else controles[id].focus();
  },

  active(id, actif) {
    controles[id].disabled = !actif;
  },

  nom_accessible(id, nom) {
    controles[id].setAttribute("aria-label", nom);
  },

  description(id, texte) {
    controles[id].setAttribute("aria-description", texte);
  },

  annonce(texte) {
    annonce.textContent = texte;
  },

  // A modal box: "message" (OK), "avertissement" (Yes, No), "information" (OK)
  // or "erreur" (OK). Resolves to true only for Yes; Escape answers No.
  boite(genre, titre, texte) {
    const introduction = boite_initiale;
    boite_initiale = null;
    if (introduction !== null && genre === "message" && texte === introduction.texte) {
      // The page opened this very box before the module was ready.
      return introduction.fermee;
    }
    const avant = document.activeElement;
    document.getElementById("boite_titre").textContent = titre;
    document.getElementById("boite_texte").textContent = texte;
    boite.dataset.genre = genre;
    const oui_non = genre === "avertissement";
    const [b1, b2] = boite.querySelectorAll("button");
    b1.textContent = oui_non ? "Yes" : "OK";
    b1.value = oui_non ? "oui" : "ok";
    b2.hidden = !oui_non;
    boite.returnValue = "";
    boite.showModal();
    b1.focus();
    // For the start-up benchmark: the box is drawn by the next frame.
    requestAnimationFrame(() => performance.mark("quadrilo:boite"));
    return new Promise((resoudre) => {
      boite.addEventListener("close", () => {
        // The focus goes back to the control that held it, if it still can.
        if (avant instanceof HTMLElement && avant !== document.body && !avant.hidden && !avant.disabled)
          avant.focus();
        resoudre(boite.returnValue === "oui");
      }, { once: true });
    });
  },
};

// The box's keys: a held Enter presses nothing more; Y and N are the access
// keys of Yes and No.
boite.addEventListener("keydown", (e) => {
  if (e.key === "Enter" && e.repeat) {
    e.preventDefault();
  } else if (boite.dataset.genre === "avertissement" && !e.ctrlKey && !e.metaKey && !e.altKey &&
             (e.key === "y" || e.key === "Y" || e.key === "n" || e.key === "N")) {
    e.preventDefault();
    boite.close(e.key.toLowerCase() === "y" ? "oui" : "non");
  }
});
boite.addEventListener("cancel", (e) => {
  e.preventDefault();
  boite.close("non");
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
// take the focus, and wrap round.
function tabulation(e) {
  if (e.key !== "Tab" || e.ctrlKey || e.altKey || e.metaKey || boite.open) return;
  const possibles = ordre_tabulation.filter((c) => c && !c.hasAttribute("hidden") && !c.disabled);
  if (possibles.length === 0) return;
  e.preventDefault();
  const i = possibles.indexOf(document.activeElement);
  const n = possibles.length;
  const suivant = i < 0 ? (e.shiftKey ? n - 1 : 0) : (i + (e.shiftKey ? n - 1 : 1)) % n;
  possibles[suivant].focus();
}

// The whole form scales down to fit a small viewport (or a large zoom), and
// is drawn at that scale, so it stays sharp.
function ajuste_echelle() {
  if (largeur_formulaire === 0) return;
  const echelle = Math.min(1, window.innerWidth / largeur_formulaire,
                           window.innerHeight / hauteur_formulaire);
  formulaire.style.transform = `scale(${echelle})`;
  cadre.style.width = largeur_formulaire * echelle + "px";
  cadre.style.height = hauteur_formulaire * echelle + "px";
}

async function demarre() {
  ajuste_echelle();
  window.addEventListener("resize", ajuste_echelle);
  document.addEventListener("keydown", tabulation);
  module = await QuadriloModule({ fenetre });
  await execute("quadrilo_demarre", []);
  // The window shows once the introduction box is closed.
  formulaire.hidden = false;
  focus_differe?.focus();
  document.documentElement.dataset.pret = "";
}

demarre();
