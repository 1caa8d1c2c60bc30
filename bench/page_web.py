# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The web page's size, raw and gzipped, and its time from navigation to the
introduction box drawn, against a page that holds only the same font and one
dialog, both opened from disk in the same headless Chromium, turn about.

    /usr/bin/python3 bench/page_web.py build-web/quadrilo.html [runs]

Goals: at most 150 kB gzipped; the box within 1.5 times the reference's time."""

import base64
import gzip
import os
import statistics
import sys
import tempfile
import urllib.parse

from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from navigateur import Navigateur  # noqa: E402

POLICE = "/usr/share/fonts-comic-neue/woff2/ComicNeue-Regular.woff2"
INTRODUCTION = ("Ce programme est un assistant à la recherche de longueurs dans les triangles "
                "rectangles. Complète les fenêtres à partir des données de ton exercice et tape "
                "ENTREE pour valider. Utilise bien des lettres capitales.")

REFERENCE = """<!DOCTYPE html>
<html lang="fr"><head><meta charset="utf-8"><title>reference</title>
<link rel="icon" href="data:,">
<style>
@font-face { font-family: "Comic Neue"; src: url(data:font/woff2;base64,%s) format("woff2"); }
body { font-family: "Comic Neue", sans-serif; }
</style></head><body>
<dialog id="boite" aria-labelledby="t" aria-describedby="x"><form method="dialog">
<h2 id="t">quadrilo</h2><p id="x">%s</p><button>OK</button></form></dialog>
<script>
document.getElementById("boite").showModal();
requestAnimationFrame(() => performance.mark("quadrilo:boite"));
</script></body></html>
"""


def url(chemin):
    return urllib.parse.urljoin("file:", urllib.parse.quote(os.path.abspath(chemin)))


def temps_jusqu_a_la_boite(driver, adresse):
    """Milliseconds from navigation start to the box's first frame."""
    driver.get("about:blank")
    driver.get(adresse)
    marque = "return performance.getEntriesByName('quadrilo:boite').map(e => e.startTime)"
    WebDriverWait(driver, 30, poll_frequency=0.01).until(lambda d: d.execute_script(marque))
    ouverte = driver.execute_script("return document.getElementById('boite').open")
    if not ouverte:
        raise RuntimeError("the box is not open at " + adresse)
    return driver.execute_script(marque)[0]


def main():
    page = sys.argv[1]
    essais = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    with open(page, "rb") as f:
        octets = f.read()
    brut, compresse = len(octets), len(gzip.compress(octets, 9))
    print(f"quadrilo.html: {brut / 1000:.1f} kB raw, {compresse / 1000:.1f} kB gzipped "
          f"(goal: at most 150 kB gzipped)")

    dossier = tempfile.mkdtemp(prefix="quadrilo-bench-")
    reference = os.path.join(dossier, "reference.html")
    with open(POLICE, "rb") as f:
        police = base64.b64encode(f.read()).decode()
    with open(reference, "w", encoding="utf-8") as f:
        f.write(REFERENCE % (police, INTRODUCTION))

    navigateur = Navigateur()
    try:
        d = navigateur.driver
        # One round of each first, untimed: the browser's own start-up.
        temps_jusqu_a_la_boite(d, url(page))
        temps_jusqu_a_la_boite(d, url(reference))
        pages, references = [], []
        for _ in range(essais):
            pages.append(temps_jusqu_a_la_boite(d, url(page)))
            references.append(temps_jusqu_a_la_boite(d, url(reference)))
    finally:
        navigateur.quitte()
    mp, mr = statistics.median(pages), statistics.median(references)
    print(f"introduction box drawn, median of {essais}: page {mp:.1f} ms "
          f"(min {min(pages):.1f}, max {max(pages):.1f}), reference {mr:.1f} ms "
          f"(min {min(references):.1f}, max {max(references):.1f}); "
          f"ratio {mp / mr:.2f} (goal: at most 1.5)")


if __name__ == "__main__":
    main()
