// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bridge to the module: one call into the logic at a time, in the order
// the events came, and one error path for every call.

// biome-ignore lint/correctness/noUnusedVariables: web/quadrilo.js calls it, once the build has joined the parts
function cree_pont(boites, principal, apres_appel) {
  const racine = document.documentElement;
  const etat = {
    module: null,
    // Calls into the logic: the one running, and those that came meanwhile.
    occupe: false,
    file: [],
    // The first fault inside the running call, shown once the call ends.
    erreur: null,
    rejette_appel: null,
  };

  // A fault of the page's window during a call: kept for the call's end.
  function garde(erreur) {
    etat.erreur ??= erreur;
  }

  // Whatever fails, the call ends: a JavaScript fault inside a view call is
  // kept by that call's wrapper, a fault of the module itself rejects the
  // call or, past a box, reaches the window as an error event.
  async function execute(fonction, arguments_) {
    try {
      await Promise.race([
        etat.module.ccall(
          fonction,
          null,
          arguments_.map(() => "number"),
          arguments_,
          { async: true },
        ),
        new Promise((_, rejette) => {
          etat.rejette_appel = rejette;
        }),
      ]);
      apres_appel();
    } catch (e) {
      garde(e);
    } finally {
      etat.rejette_appel = null;
    }
  }

  // The page as the pupil may use it again: no box left open by a call that
  // ended, nothing inert, not busy.
  function retablit() {
    boites.ferme_orpheline();
    principal.inert = false;
    racine.removeAttribute("data-occupe");
  }

  // Whatever throws in here, the logic, the page's window or the platform
  // under them, the busy state ends in the one finally, the page is usable
  // again and the pupil is told in French. If the platform fails even there,
  // the next task tries again.
  async function vide_file() {
    etat.occupe = true;
    try {
      racine.setAttribute("data-occupe", "");
      while (etat.file.length > 0) {
        const [fonction, arguments_] = etat.file.shift();
        etat.erreur = null;
        await execute(fonction, arguments_);
        if (etat.erreur !== null) await boites.signale(etat.erreur);
      }
    } catch (e) {
      // The events still waiting are dropped with the fault told.
      etat.file.length = 0;
      await boites.signale(e);
    } finally {
      etat.occupe = false;
      try {
        retablit();
      } catch {
        setTimeout(() => etat.occupe || retablit());
      }
    }
  }

  // The pupil cannot reach the window while a box is open (the box is
  // modal, the rest of the page inert), so an event then comes only from a
  // script and is dropped, as the desktop's disabled window drops it.
  // Otherwise an event that comes while a call runs (between a box's closing
  // and the end of its call) waits its turn, as it would in the desktop's
  // event queue: only one loop drains the queue. The root carries
  // data-occupe while calls run, which tests wait on.
  function demande(fonction, arguments_) {
    if (etat.module === null || boites.ouverte()) return;
    etat.file.push([fonction, arguments_]);
    if (!etat.occupe) vide_file();
  }

  // A fault that reaches the window during a call is told at the call's
  // end, after the box the call waits on, so that a hint is never replaced
  // by the error. Only a fault of the module itself (its run-time error,
  // past a box) ends a call that would otherwise never end.
  function faute_du_navigateur(erreur) {
    if (etat.rejette_appel === null) return;
    if (erreur instanceof WebAssembly.RuntimeError && !boites.ouverte()) etat.rejette_appel(erreur);
    else garde(erreur);
  }
  window.addEventListener("error", (e) => faute_du_navigateur(e.error ?? e.message));
  window.addEventListener("unhandledrejection", (e) => faute_du_navigateur(e.reason));

  return {
    garde,
    // The module's event handler for a control's event.
    evenement(numero_evenement, controle) {
      demande("quadrilo_evenement", [numero_evenement, controle]);
    },
    // Loads the module with the page's window, then runs the start-up.
    async demarre(fabrique, fenetre) {
      etat.module = await fabrique({ fenetre });
      etat.file.push(["quadrilo_demarre", []]);
      await vide_file();
    },
  };
}
