// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page inside a school's learning platform, as a SCORM 1.2 content
// object: it tells the platform that the pupil has started an exercise and
// when they have found the sought side. Outside a platform nothing here runs.
// The platform is trusted with nothing the pupil needs: a call that fails or
// throws ends the conversation, silently, and the exercise goes on.

const scorm = {
  api: null, // the platform's API object; null when none, or after a failure
  statut: "", // the lesson status last read or written
  debut: performance.now(),
  en_attente: [], // platform calls not yet made, oldest first
};

// The standard search: this window and its parents, then the opener and its
// parents. A frame of another origin ends the climb.
function trouve_api(depart) {
  let w = depart;
  for (let marches = 0; w && marches < 16; marches++) {
    try {
      if (w.API) return w.API;
      if (w.parent === w) return null;
      w = w.parent;
    } catch {
      return null;
    }
  }
  return null;
}

// One call to the platform: its answer as text, or null once anything went
// wrong, after which there is no platform any more.
function appelle(nom, ...arguments_) {
  if (scorm.api === null) return null;
  try {
    const reponse = String(scorm.api[nom](...arguments_));
    if (reponse !== "false") return reponse;
  } catch {
    // The platform's fault, not the pupil's: it is told no more.
  }
  scorm.api = null;
  scorm.en_attente.length = 0;
  return null;
}

function change(element, valeur) {
  if (appelle("LMSSetValue", element, valeur) !== null) appelle("LMSCommit", "");
}

// HHHH:MM:SS.SS, hundredths rounded down, four digits of hours at most.
function duree(millisecondes) {
  const centiemes = Math.min(Math.floor(millisecondes / 10), 9999 * 360000 + 359999);
  const deux = (n) => String(n).padStart(2, "0");
  const heures = String(Math.floor(centiemes / 360000)).padStart(4, "0");
  const minutes = deux(Math.floor(centiemes / 6000) % 60);
  const secondes = deux(Math.floor(centiemes / 100) % 60);
  return `${heures}:${minutes}:${secondes}.${deux(centiemes % 100)}`;
}

// A success once reported stands: a new exercise started afterwards, or the
// activity opened again, does not take it back.
function acquis() {
  return scorm.statut === "completed" || scorm.statut === "passed";
}

function avance(etape) {
  if (etape === "exercice_commence" && !acquis() && scorm.statut !== "incomplete") {
    scorm.statut = "incomplete";
    change("cmi.core.lesson_status", "incomplete");
  } else if (etape === "cote_trouve" && !acquis()) {
    scorm.statut = "completed";
    change("cmi.core.lesson_status", "completed");
  }
}

// The module reports from inside the exercise's handler: the platform, which
// may answer slowly, is called once that handler has let the page go.
function vide_file() {
  while (scorm.en_attente.length > 0) scorm.en_attente.shift()();
}

function planifie(tache) {
  if (scorm.api === null) return;
  scorm.en_attente.push(tache);
  if (scorm.en_attente.length === 1) setTimeout(vide_file, 0);
}

function termine() {
  vide_file();
  change("cmi.core.session_time", duree(performance.now() - scorm.debut));
  appelle("LMSFinish", "");
  scorm.api = null;
}

function ouvre() {
  let api = trouve_api(window);
  if (api === null) {
    try {
      if (window.opener) api = trouve_api(window.opener);
    } catch {
      api = null;
    }
  }
  if (api === null) return;
  scorm.api = api;
  if (appelle("LMSInitialize", "") === null) return;
  scorm.statut = appelle("LMSGetValue", "cmi.core.lesson_status") ?? "";
  if (scorm.api === null) return;
  document.addEventListener("quadrilo:avancement", (e) => planifie(() => avance(e.detail)));
  window.addEventListener("pagehide", termine, { once: true });
}

ouvre();
