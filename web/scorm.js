// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page inside a school's learning platform, as a SCORM 1.2 content
// object: the lesson status "incomplete" as soon as the page has opened,
// "completed" once the pupil has found the sought side, each step of the
// pupil's (an answer judged, a help asked for) as an interaction, and the
// session time with every commit. Outside a platform nothing here runs.
// The platform is trusted with nothing the pupil needs, and the pupil never
// sees it fail: a call that fails is made again at the next change and at the
// end; only a failed LMSInitialize ends the conversation.

const scorm = {
  api: null, // the platform's API object; null when none, or once finished
  statut: null, // the lesson status as last read or written; null while unknown
  a_ecrire: null, // a lesson status the platform has not taken yet
  interactions: [], // the steps not yet all taken, oldest first
  prochaine: 0, // the index of the next interaction
  erreur: "0", // the platform's code for the last failure, for diagnostics
  debut: performance.now(),
  dernier_pas: performance.now(), // the pupil's previous step, or the exercise's start
  planifie: false,
};

// What a SCORM 1.2 platform takes (CMIString255, CMIFeedback's limit) and the
// error codes that say a value will never be taken: invalid argument, not
// implemented, invalid set value, read only, incorrect data type.
const LONGUEUR_REPONSE = 255;

// The module's progress and verdicts by their numbers, which the form's facts name.
const { avancement, verdicts } = JSON.parse(document.getElementById("faits").textContent);
const REFUS_DEFINITIFS = new Set(["201", "401", "402", "403", "405"]);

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

// One call to the platform: its answer as text, or null when it answered
// "false" or threw. The platform's error code is then kept, and written to
// the console's verbose level, where a technician may look for it.
function appelle(nom, ...arguments_) {
  try {
    const reponse = String(scorm.api[nom](...arguments_));
    if (reponse !== "false") return reponse;
  } catch {
    // The platform's fault, not the pupil's.
  }
  try {
    scorm.erreur = String(scorm.api.LMSGetLastError());
  } catch {
    scorm.erreur = "";
  }
  console.debug(`SCORM: ${nom}(${arguments_[0] ?? ""}) failed, error ${scorm.erreur}`);
  return null;
}

// A value read, or null when the platform could not give it (an empty answer
// with an error code).
function lit(element) {
  const valeur = appelle("LMSGetValue", element);
  if (valeur !== "") return valeur;
  const code = appelle("LMSGetLastError");
  return code === null || code === "0" ? "" : null;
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

// The time of day, HH:MM:SS, as CMITime has it.
function heure(date) {
  return [date.getHours(), date.getMinutes(), date.getSeconds()].map((n) => String(n).padStart(2, "0")).join(":");
}

// A success once reported stands: a new exercise started afterwards, or the
// activity opened again, does not take it back.
function acquis() {
  return scorm.statut === "completed" || scorm.statut === "passed";
}

function ecrit_statut(statut) {
  scorm.statut = statut;
  scorm.a_ecrire = statut;
}

// Any status but a success or "incomplete" ("not attempted", empty, one the
// page does not know) becomes "incomplete": the pupil has opened the
// activity, and a platform that turns "not attempted" into "completed" on
// LMSFinish must not record a pupil who did nothing as done. A success found
// while the status could not be read stands, unless the platform already
// holds one.
function lit_statut() {
  const lu = lit("cmi.core.lesson_status");
  if (lu === null) return;
  if (lu === "completed" || lu === "passed") {
    scorm.statut = lu;
    scorm.a_ecrire = null;
  } else if (scorm.a_ecrire === null) {
    if (lu === "incomplete") scorm.statut = lu;
    else ecrit_statut("incomplete");
  }
}

// The interactions go in their order, each at the next index. A field that
// fails for a reason that may pass stops them until the next time; one the
// platform will never take is left out, and an interaction whose id it will
// never take, whole.
function envoie_interactions() {
  while (scorm.interactions.length > 0) {
    const interaction = scorm.interactions[0];
    while (interaction.champs.length > 0) {
      const [champ, valeur] = interaction.champs[0];
      const element = `cmi.interactions.${scorm.prochaine}.${champ}`;
      if (appelle("LMSSetValue", element, valeur) !== null) {
        if (champ === "id") interaction.creee = true;
      } else if (!REFUS_DEFINITIFS.has(scorm.erreur)) {
        return;
      } else if (champ === "id") {
        interaction.champs.length = 0;
        break;
      }
      interaction.champs.shift();
    }
    if (interaction.creee) scorm.prochaine++;
    scorm.interactions.shift();
  }
}

// Everything the platform has not taken yet, then the time so far, then a
// commit, so that the teacher's record never waits for the end, which a
// platform may not be able to take while the page goes.
function envoie() {
  if (scorm.api === null) return;
  if (scorm.statut === null) lit_statut();
  if (scorm.a_ecrire !== null && appelle("LMSSetValue", "cmi.core.lesson_status", scorm.a_ecrire) !== null) {
    scorm.a_ecrire = null;
  }
  envoie_interactions();
  appelle("LMSSetValue", "cmi.core.session_time", duree(performance.now() - scorm.debut));
  appelle("LMSCommit", "");
}

// The module reports from inside the exercise's handler: the platform, which
// may answer slowly, is called once that handler has let the page go.
function planifie() {
  if (scorm.planifie) return;
  scorm.planifie = true;
  setTimeout(() => {
    scorm.planifie = false;
    envoie();
  }, 0);
}

// One step as SCORM 1.2 records it: an answer as a "fill-in" with the text
// as typed, cut to the data model's length, "correct" or "wrong"; a help
// with no answer and "neutral". The latency is the time since the pupil's
// previous step (or the exercise's start), the time the moment of the step.
function interaction(detail, maintenant) {
  const champs = [["id", detail.id]];
  if (detail.verdict === verdicts.aide) {
    champs.push(["result", "neutral"]);
  } else {
    champs.push(
      ["type", "fill-in"],
      ["student_response", detail.reponse.slice(0, LONGUEUR_REPONSE)],
      ["result", detail.verdict === verdicts.acceptee ? "correct" : "wrong"],
    );
  }
  champs.push(["latency", duree(maintenant - scorm.dernier_pas)], ["time", heure(new Date())]);
  return { champs, creee: false };
}

function avance(detail) {
  const maintenant = performance.now();
  if (detail?.avancement === avancement.exercice_commence) {
    scorm.dernier_pas = maintenant;
    return;
  }
  if (detail?.avancement === avancement.cote_trouve) {
    if (acquis()) return;
    ecrit_statut("completed");
  } else if (detail?.verdict !== undefined) {
    scorm.interactions.push(interaction(detail, maintenant));
    scorm.dernier_pas = maintenant;
  } else {
    return;
  }
  planifie();
}

// The end: what is left, and LMSFinish. On pagehide, which comes whether the
// page is closed, replaced, removed with its frame or put in the browser's
// back/forward cache (beforeunload misses the last two).
function termine() {
  envoie();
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
  if (appelle("LMSInitialize", "") === null) {
    scorm.api = null;
    return;
  }
  lit_statut();
  // A platform that resumes an attempt keeps its interactions: ours follow.
  const nombre = Number.parseInt(lit("cmi.interactions._count"), 10);
  scorm.prochaine = Number.isInteger(nombre) ? Math.max(nombre, 0) : 0; // no count: none kept
  envoie();
  document.addEventListener("quadrilo:avancement", (e) => avance(e.detail));
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") envoie();
  });
  window.addEventListener("pagehide", termine, { once: true });
}

ouvre();
