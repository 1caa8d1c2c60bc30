# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The web page's weight and start-up against a bare page, both opened from
disk in the same headless Chromium, turn about. The bare page holds the very
font of the page (taken out of it), the same introduction box and nothing
else: what the page costs beyond showing that box.

    /usr/bin/python3 bench/page_web.py build-web/quadrilo.html [runs]

Goals: at most 64 kB with gzip -9 and 160 kB raw; the introduction box's
first frame within 1.15 times the bare page's, and the main window ready
(the box closed, the focus in info1) within 1.5 times the bare page's box.
Frames are drawn on the display's beat, so the window is ready one frame
after its box at the soonest: the benchmark prints how many frames it took
and the floor that this beat puts under the ready ratio.
The wasm memory and the JavaScript heap once ready are reported, with no goal.
Exits with 1 when a goal is missed."""

import html
import os
import re
import statistics
import subprocess
import sys
import tempfile
import urllib.parse

from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from navigateur import Navigateur  # noqa: E402

GOAL_GZIP, GOAL_RAW = 64_000, 160_000
GOAL_BOX, GOAL_READY = 1.15, 1.5

REFERENCE = """<!DOCTYPE html>
<html lang="fr"><head><meta charset="utf-8"><title>reference</title>
<link rel="icon" href="data:,">
<style>
@font-face { font-family: "Comic Neue"; src: url(%s) format("woff2"); }
body { font-family: "Comic Neue", sans-serif; }
</style></head><body>
<dialog id="boite" aria-labelledby="t" aria-describedby="x"><form method="dialog">
<h2 id="t">quadrilo</h2><p id="x">%s</p><button>OK</button></form></dialog>
<script>
document.getElementById("boite").showModal();
requestAnimationFrame(() => performance.mark("quadrilo:boite"));
</script></body></html>
"""

# Injected before either page's own scripts. The first "quadrilo:boite"
# mark is the box's first frame; right after that frame the box is closed,
# as a pupil's Escape would, and the frame after the focus reaches info1 is
# the main window ready. Memories a module instantiates are kept to be
# measured.
MESURE = """
window.mesures = { memoires: [] };
const marque = performance.mark.bind(performance);
performance.mark = (nom, ...reste) => {
  const m = marque(nom, ...reste);
  if (nom === "quadrilo:boite" && !("boite" in mesures)) {
    mesures.boite = m.startTime;
    // Inside a frame's callbacks, the timeline's time is that frame's.
    mesures.trame_boite = document.timeline.currentTime;
    setTimeout(() => document.getElementById("boite").close());
  }
  return m;
};
document.addEventListener("focusin", (e) => {
  if (e.target.id === "info1" && !("focus" in mesures)) {
    mesures.focus = performance.now();
    requestAnimationFrame((trame) => {
      mesures.pret = performance.now();
      mesures.trame_pret = trame;
      // The frame period: a few frames' times once ready. A frame that comes
      // late may be followed at once by the next, so the median step.
      const trames = [trame];
      const suite = (t) => {
        trames.push(t);
        if (trames.length < 8) return requestAnimationFrame(suite);
        const pas = trames.slice(1).map((t, i) => t - trames[i])
          .filter((d) => d > 1).sort((a, b) => a - b);
        mesures.periode = pas[pas.length >> 1];
      };
      requestAnimationFrame(suite);
    });
  }
}, true);
const garde = (resultat) => resultat.then((r) => {
  const instance = r.instance ?? r;
  for (const v of Object.values(instance.exports ?? {}))
    if (v instanceof WebAssembly.Memory) mesures.memoires.push(v);
  return r;
});
for (const nom of ["instantiate", "instantiateStreaming"]) {
  const f = WebAssembly[nom];
  if (f) WebAssembly[nom] = (...a) => garde(f.apply(WebAssembly, a));
}
"""


def url(chemin):
    return urllib.parse.urljoin("file:", urllib.parse.quote(os.path.abspath(chemin)))


def parties(texte):
    """Bytes of each big part of the page: its style (the font apart), the
    font, and each script by its type or id."""
    resultat = {}
    police = re.search(r"url\((data:font/[^)]*)\)", texte)
    if police:
        resultat["font (base64)"] = len(police.group(1))
    for m in re.finditer(r"<style>(.*?)</style>", texte, re.S):
        resultat["style"] = len(m.group(1)) - resultat.get("font (base64)", 0)
    for i, m in enumerate(re.finditer(r"<script([^>]*)>(.*?)</script>", texte, re.S)):
        nom = re.search(r'id="([^"]+)"', m.group(1)) or re.search(r'type="([^"]+)"', m.group(1))
        resultat[f"script {i} ({nom.group(1) if nom else 'classic'})"] = len(m.group(2))
    return resultat


def mesure(driver, adresse, page):
    """(box's first frame, ready, load event, frames from the box's frame to
    the ready one, the frame period) in ms from navigation start; the last
    three are None for the bare page."""
    driver.get("about:blank")
    driver.get(adresse)
    fini = "return 'periode' in mesures" if page else "return 'boite' in mesures"
    WebDriverWait(driver, 30, poll_frequency=0.01).until(lambda d: d.execute_script(fini))
    WebDriverWait(driver, 30, poll_frequency=0.01).until(lambda d: d.execute_script(
        "return performance.getEntriesByType('navigation')[0].loadEventEnd > 0"))
    boite, pret, charge, focus, trames, periode = driver.execute_script(
        "return [mesures.boite, mesures.pret ?? null,"
        " performance.getEntriesByType('navigation')[0].loadEventStart,"
        " document.activeElement && document.activeElement.id,"
        " (mesures.trame_pret - mesures.trame_boite) / mesures.periode,"
        " mesures.periode ?? null]")
    if page and (focus != "info1" or driver.execute_script(
            "return document.getElementById('boite').open")):
        raise RuntimeError("the main window is not ready at " + adresse)
    if not page:
        return boite, None, charge, None, None
    return boite, pret, charge, round(trames), periode


def memoire(driver):
    """(wasm memory, JavaScript heap used) in bytes, after a garbage collection."""
    driver.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
    tas = driver.execute_cdp_cmd("Runtime.getHeapUsage", {})["usedSize"]
    wasm = driver.execute_script(
        "return mesures.memoires.reduce((s, m) => s + m.buffer.byteLength, 0)")
    return wasm, tas


def but(valeur, limite):
    return "met" if valeur <= limite else "MISSED"


def main():
    page = sys.argv[1]
    essais = int(sys.argv[2]) if len(sys.argv) > 2 else 31
    with open(page, "rb") as f:
        octets = f.read()
    texte = octets.decode("utf-8")
    # GNU gzip's own -9, as a server would send it.
    brut = len(octets)
    compresse = len(subprocess.run(["gzip", "-9", "-c", page], check=True,
                                   capture_output=True).stdout)
    print(f"quadrilo.html: {brut:,} bytes raw (goal at most {GOAL_RAW:,}: {but(brut, GOAL_RAW)}), "
          f"{compresse:,} with gzip -9 (goal at most {GOAL_GZIP:,}: {but(compresse, GOAL_GZIP)})")
    for nom, taille in parties(texte).items():
        print(f"  {nom}: {taille:,} bytes")

    police = re.search(r"url\((data:font/[^)]*)\)", texte).group(1)
    introduction = re.search(r'<p id="boite_texte">(.*?)</p>', texte, re.S).group(1)
    dossier = tempfile.mkdtemp(prefix="quadrilo-bench-")
    reference = os.path.join(dossier, "reference.html")
    with open(reference, "w", encoding="utf-8") as f:
        f.write(REFERENCE % (police, html.unescape(introduction)))

    navigateur = Navigateur()
    try:
        d = navigateur.driver
        d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": MESURE})
        # One round of each first, untimed: the browser's own start-up.
        mesure(d, url(page), True)
        mesure(d, url(reference), False)
        pages, references = [], []
        for i in range(essais):
            # Turn about, each first in every other round.
            tour = [(pages, page, True), (references, reference, False)]
            for liste, chemin, est_page in tour if i % 2 == 0 else tour[::-1]:
                liste.append(mesure(d, url(chemin), est_page))
        mesure(d, url(page), True)
        memoire_page = memoire(d)
        mesure(d, url(reference), False)
        memoire_reference = memoire(d)
    finally:
        navigateur.quitte()

    def mediane(liste, i):
        return statistics.median(m[i] for m in liste)

    # Each round's page against the bare page of the same round, so that the
    # machine's load, which drifts, weighs on both alike.
    def rapport(i):
        return statistics.median(p[i] / r[0] for p, r in zip(pages, references))

    boite_p, boite_r, pret = mediane(pages, 0), mediane(references, 0), mediane(pages, 1)
    charge_p, charge_r = mediane(pages, 2), mediane(references, 2)
    r_boite, r_pret = rapport(0), rapport(1)
    r_charge = statistics.median(p[2] / r[2] for p, r in zip(pages, references))
    print(f"medians of {essais} rounds, turn about, from navigation start; ratios are the "
          f"medians of each round's page against that round's bare page:")
    print(f"  introduction box's first frame: page {boite_p:.1f} ms, bare page {boite_r:.1f} ms; "
          f"ratio {r_boite:.2f} (goal at most {GOAL_BOX}: {but(r_boite, GOAL_BOX)})")
    print(f"  main window ready (box closed at its first frame, focus in info1): {pret:.1f} ms; "
          f"ratio to the bare page's box {r_pret:.2f} (goal at most {GOAL_READY}: "
          f"{but(r_pret, GOAL_READY)})")
    # The window is drawn one frame after its box's at the soonest, and that
    # box with the bare page's at the soonest: the frame after the bare
    # page's box is a floor under the ready ratio.
    periode = mediane(pages, 4)
    plancher = statistics.median((r[0] + p[4]) / r[0] for p, r in zip(pages, references))
    print(f"  frames from the box's to the ready one: median {mediane(pages, 3):.0f}, "
          f"{sum(p[3] <= 1 for p in pages)} of {essais} rounds in one; "
          f"a frame is {periode:.1f} ms, "
          f"so the frame after the bare page's box comes at {plancher:.2f} times it")
    print(f"  load event: page {charge_p:.1f} ms, bare page {charge_r:.1f} ms; "
          f"ratio {r_charge:.2f}")
    print(f"once ready: wasm memory {memoire_page[0]:,} bytes "
          f"(bare page {memoire_reference[0]:,}); JavaScript heap used {memoire_page[1]:,} bytes "
          f"(bare page {memoire_reference[1]:,})")
    manques = (compresse > GOAL_GZIP or brut > GOAL_RAW or r_boite > GOAL_BOX
               or r_pret > GOAL_READY)
    return 1 if manques else 0


if __name__ == "__main__":
    sys.exit(main())
