// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's window: the controls built from the form's facts, the view
// operations that the module calls (Module.fenetre), and the keys and clicks
// that the desktop's window answers. Nothing of the exercise.

// biome-ignore lint/correctness/noUnusedVariables: web/quadrilo.js calls it, once the build has joined the parts
function cree_fenetre(faits, formulaire, annonce, pont, boites, disposition) {
  const svg = "http://www.w3.org/2000/svg";
  const G = faits.genres;
  const E = faits.evenements;
  const etat = {
    controles: [], // by the table's number
    ordre_tabulation: [], // controls that take the focus, in tab order
    croquis: null,
    fleche: null,
    focus_differe: null,
    // The area just marked red, announced once the call ends.
    aire_rouge: null,
    // Boxes shown during the call, and whether it announced anything itself.
    apparues: [],
    annonce_faite: false,
  };
  // What each keyboard of faits.claviers sets on a box.
  const K = faits.claviers;
  const claviers = {
    [K.lettres]: { autocapitalize: "characters", inputmode: "text" },
    [K.nombre]: { autocapitalize: "none", inputmode: "decimal" },
    [K.unite]: { autocapitalize: "none", inputmode: "text" },
  };

  function prend_le_focus(c) {
    return c && !c.hasAttribute("hidden") && !c.disabled;
  }

  // The desktop moves the focus on to the next control in tab order when
  // the control that holds it is hidden or disabled; so does the page,
  // never leaving the focus nowhere.
  function passe_le_focus(e) {
    const ordre = etat.ordre_tabulation;
    const i = ordre.indexOf(e);
    for (let k = 1; k <= ordre.length; k++) {
      const c = ordre[(i + k) % ordre.length];
      if (prend_le_focus(c)) {
        c.focus();
        return;
      }
    }
  }

  function element_svg(nom, attributs) {
    const e = document.createElementNS(svg, nom);
    for (const [a, v] of Object.entries(attributs)) e.setAttribute(a, v);
    return e;
  }

  function couleur(rgb) {
    return `#${rgb.toString(16).padStart(6, "0")}`;
  }

  // A label is named by its text, as the desktop's are: browsers leave a
  // <label> of no control unnamed.
  function nomme(e) {
    if (e.tagName === "LABEL") e.setAttribute("aria-label", e.textContent);
  }

  // An answer label is named by its value and described by its context, as
  // on the desktop; the area written in red says so in its description.
  function met_a_jour_description(e) {
    if (!("contexte" in e.dataset)) return;
    const rouge = e.classList.contains("en-rouge") ? faits.description_rouge : "";
    e.setAttribute("aria-description", e.dataset.contexte + rouge);
  }

  // The keypad's decimal key types the program's decimal separator, whatever
  // the layout sends for it; with NumLock off it is Delete, and deletes.
  function virgule_du_pave(e) {
    if (e.code !== "NumpadDecimal" || (e.key !== "." && e.key !== ",")) return;
    e.preventDefault();
    const champ = e.currentTarget;
    if (champ.readOnly || champ.disabled) return;
    champ.setRangeText(faits.separateur, champ.selectionStart, champ.selectionEnd, "end");
    champ.dispatchEvent(new InputEvent("input", { inputType: "insertText", data: faits.separateur, bubbles: true }));
  }

  // Enter, main or keypad, in the boxes that react to it runs their key-down
  // handler and never reaches them as a character; nor does it press the
  // button of the box it opens.
  function relie(e, id, evenement) {
    if (evenement === E.entree) {
      e.addEventListener("keydown", (k) => {
        if (k.key !== "Enter" || k.isComposing) return;
        k.preventDefault();
        pont.evenement(evenement, id);
      });
    } else if (evenement === E.clic) {
      e.addEventListener("click", () => pont.evenement(evenement, id));
    } else {
      // The pupil picks or types in the unit box; a text set by the program
      // fires no input event.
      e.addEventListener("input", () => pont.evenement(evenement, id));
    }
  }

  // One element per kind of control.
  const fabriques = {
    [G.image](d) {
      const e = element_svg("svg", {
        width: d.largeur,
        height: d.hauteur,
        viewBox: `0 0 ${d.largeur} ${d.hauteur}`,
        role: "img",
      });
      e.classList.add("dessin");
      for (const t of faits.traits) {
        e.append(
          element_svg("polyline", {
            points: t.points.map(([x, y]) => `${x + 0.5},${y + 0.5}`).join(" "),
            fill: "none",
            stroke: "#000",
            "stroke-width": t.epaisseur,
            "stroke-linecap": "square",
            "stroke-linejoin": "miter",
          }),
        );
      }
      etat.croquis = e;
      return e;
    },
    // The arrow's offsets are from the middle of the label's top edge.
    [G.fleche](d) {
      const e = element_svg("svg", { height: d.hauteur, role: "img" });
      e.classList.add("pointe");
      const g = element_svg("g", { class: "forme" });
      g.append(element_svg("polygon", { points: faits.fleche.map(([x, y]) => `${x},${y}`).join(" ") }));
      e.append(g);
      etat.fleche = e;
      return e;
    },
    // Captions are painted on the window's colour and grow to fit; answer
    // labels let the sketch show through and cut their text off. Both are
    // labels named by their text, as the desktop's are.
    [G.etiquette](d) {
      const e = document.createElement("label");
      e.className = d.texte === "" ? "libelle reponse" : "libelle legende";
      e.textContent = d.texte;
      return e;
    },
    [G.edition]() {
      const e = document.createElement("input");
      e.type = "text";
      e.autocomplete = "off";
      e.spellcheck = false;
      e.addEventListener("keydown", virgule_du_pave);
      return e;
    },
    [G.liste](d) {
      const e = fabriques[G.edition](d);
      const liste = document.createElement("datalist");
      liste.id = `${d.nom}_unites`;
      for (const u of faits.unites) {
        const option = document.createElement("option");
        option.value = u;
        liste.append(option);
      }
      formulaire.append(liste);
      e.setAttribute("list", liste.id);
      return e;
    },
    [G.bouton](d) {
      const e = document.createElement("button");
      e.type = "button";
      e.textContent = d.texte;
      return e;
    },
    [G.panneau](d) {
      const e = document.createElement("label");
      e.className = "encadre";
      e.append(document.createElement("span"));
      e.firstChild.textContent = d.texte;
      return e;
    },
    [G.memo]() {
      const e = document.createElement("textarea");
      e.wrap = "off";
      e.spellcheck = false;
      e.value = faits.memo.join("\n");
      return e;
    },
  };

  const operations = {
    montre(id, visible) {
      const e = etat.controles[id];
      const avait_le_focus = e.contains(document.activeElement);
      const apparue = visible && e.hasAttribute("hidden");
      e.toggleAttribute("hidden", !visible);
      if (!visible && avait_le_focus) passe_le_focus(e);
      if (apparue && e.tagName === "INPUT") etat.apparues.push(e);
    },

    ecrit(id, texte) {
      const e = etat.controles[id];
      if (e.tagName === "INPUT" || e.tagName === "TEXTAREA") e.value = texte;
      else if (e.classList.contains("encadre")) e.firstChild.textContent = texte;
      else e.textContent = texte;
      nomme(e);
    },

    lit(id) {
      const e = etat.controles[id];
      if (e.tagName === "INPUT" || e.tagName === "TEXTAREA") return e.value;
      return e.textContent;
    },

    place(id, gauche, haut) {
      const e = etat.controles[id];
      e.style.left = `${gauche}px`;
      e.style.top = `${haut}px`;
      disposition.replace(e);
    },

    largeur(id, largeur) {
      const e = etat.controles[id];
      e.style.width = `${largeur}px`;
      if (e === etat.fleche) {
        e.setAttribute("width", largeur);
        e.querySelector(".forme").setAttribute("transform", `translate(${largeur / 2} 0)`);
      }
    },

    // Red marks the area whose root is the answer; its description says so too,
    // and forced colours mark it their own way. -1: the window's text colour.
    couleur(id, rgb) {
      const e = etat.controles[id];
      e.style.setProperty("--couleur-aire", rgb < 0 ? "" : couleur(rgb));
      e.classList.toggle("en-rouge", rgb >= 0);
      met_a_jour_description(e);
      if (rgb >= 0) etat.aire_rouge = e;
    },

    // The hidden window remembers the control that is to hold the focus.
    focus(id) {
      if (formulaire.hidden) etat.focus_differe = etat.controles[id];
      else etat.controles[id].focus();
    },

    active(id, actif) {
      const e = etat.controles[id];
      const avait_le_focus = e === document.activeElement;
      e.disabled = !actif;
      if (!actif && avait_le_focus) passe_le_focus(e);
    },

    // A phone's on-screen keyboard: capitals, the decimal keypad or plain.
    clavier(id, clavier) {
      for (const [a, v] of Object.entries(claviers[clavier])) etat.controles[id].setAttribute(a, v);
    },

    nom_accessible(id, nom) {
      etat.controles[id].setAttribute("aria-label", nom);
    },

    annonce(texte) {
      annonce.textContent = texte;
      etat.annonce_faite = true;
    },

    // A modal box of a kind of faits.genres_boite; resolves to true for Yes.
    boite(genre, titre, texte) {
      return boites.boite(genre, titre, texte);
    },
  };

  // No fault of the page's window reaches the module: it is kept for the end
  // of the call, and the logic goes on with a neutral answer.
  const vue = {};
  for (const [nom, methode] of Object.entries(operations)) {
    vue[nom] =
      nom === "boite"
        ? async (...a) => {
            try {
              return await methode(...a);
            } catch (e) {
              pont.garde(e);
              return false;
            }
          }
        : (...a) => {
            try {
              return methode(...a);
            } catch (e) {
              pont.garde(e);
              return nom === "lit" ? "" : undefined;
            }
          };
  }

  function decrit(e, texte) {
    e.dataset.contexte = texte;
    met_a_jour_description(e);
  }

  // Every control of the table, in its stacking order, hidden as stored.
  function construit() {
    for (const d of faits.controles) {
      const e = fabriques[d.genre](d);
      e.id = d.nom;
      e.classList.add("controle");
      if (d.grande) e.classList.add("grande");
      e.dataset.place = `${d.gauche} ${d.haut} ${d.largeur} ${d.hauteur}`;
      e.style.left = `${d.gauche}px`;
      e.style.top = `${d.haut}px`;
      e.style.width = `${d.largeur}px`;
      e.style.height = `${d.hauteur}px`;
      e.style.setProperty("--hauteur", `${d.hauteur}px`);
      e.toggleAttribute("hidden", !d.visible);
      if (d.bulle !== "") e.title = d.bulle;
      if (d.ordre >= 0 && d.genre !== G.panneau) etat.ordre_tabulation[d.ordre] = e;
      if (d.nom_accessible !== "") e.setAttribute("aria-label", d.nom_accessible);
      if (d.evenement !== null) relie(e, d.id, d.evenement);
      if (d.clavier !== null) for (const [a, v] of Object.entries(claviers[d.clavier])) e.setAttribute(a, v);
      nomme(e);
      etat.controles[d.id] = e;
      formulaire.append(e);
      if (d.description !== "") decrit(e, d.description);
      if (d.genre === G.fleche) operations.largeur(d.id, d.largeur);
    }
  }

  // At a call's end: the final screen says which area to take the root of,
  // with the note's words; otherwise a box that appeared beside the focus
  // (the unit box after the sought side) is named, as the pupil's next Tab
  // would find it.
  function fin_appel() {
    const e = etat.aire_rouge;
    const apparues = etat.apparues.filter((a) => prend_le_focus(a) && a !== document.activeElement);
    const deja = etat.annonce_faite;
    etat.aire_rouge = null;
    etat.apparues = [];
    etat.annonce_faite = false;
    if (e?.classList.contains("en-rouge")) {
      const note = formulaire.querySelector("textarea")?.value.replace(/\s+/g, " ").trim() ?? "";
      annonce.textContent = `${note} En rouge : ${e.dataset.contexte ?? ""}, ${e.textContent}.`;
    } else if (!deja && !formulaire.hidden && apparues.length > 0) {
      annonce.textContent = apparues.map((a) => a.getAttribute("aria-label") ?? "").join(" ");
    }
  }

  // Tab and Shift+Tab follow the desktop's tab order over the controls that
  // can take the focus, and wrap round; an edit box so entered has its whole
  // text selected.
  function tabulation(e) {
    // WebKitGTK names Shift+Tab's key "Unidentified" (its keysym is
    // ISO_Left_Tab); its code is still Tab.
    const tab = e.key === "Tab" || (e.key === "Unidentified" && e.code === "Tab");
    if (!tab || e.ctrlKey || e.altKey || e.metaKey || boites.ouverte()) return;
    const possibles = etat.ordre_tabulation.filter(prend_le_focus);
    if (possibles.length === 0) return;
    e.preventDefault();
    const i = possibles.indexOf(document.activeElement);
    const n = possibles.length;
    const suivant = possibles[i < 0 ? (e.shiftKey ? n - 1 : 0) : (i + (e.shiftKey ? n - 1 : 1)) % n];
    suivant.focus();
    if (suivant instanceof HTMLInputElement) suivant.select();
  }

  // Shows the window once the introduction box is closed.
  function montre() {
    formulaire.hidden = false;
    etat.focus_differe?.focus();
  }

  document.addEventListener("keydown", tabulation);
  // A click on what is no control (the sketch, a label, the question, the
  // box's text, the background) leaves the focus where it is, as on the desktop.
  document.addEventListener("mousedown", (e) => {
    if (!(e.target instanceof Element) || !e.target.closest("input:enabled, button:enabled, textarea:enabled"))
      e.preventDefault();
  });

  construit();
  return { vue, controles: etat.controles, croquis: etat.croquis, fin_appel, montre };
}
