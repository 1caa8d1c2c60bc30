# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the page's lighter form must not lose: the font, cut down to
Windows-1252, draws every character it drew, as it drew it; the module,
packed inside the page, loads where the browser lacks what the loader
prefers (DecompressionStream, Uint8Array.fromBase64, compileStreaming).

    ctest --preset page -R page_chargement"""

import base64
import io
import json
import os
import re
import sys
import unicodedata
import unittest

from fontTools.pens.recordingPen import RecordingPen
from fontTools.ttLib import TTFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from navigateur import fichier, principal  # noqa: E402
from tst_page import (A_DROITE, FLECHE, HYPOTENUSE, PLACES, PREMIERE_AVEC_UNITE,  # noqa: E402
                      SUCCES, Chromium)

PAGE = fichier("QUADRILO_PAGE")
POLICE_DEBIAN = "/usr/share/fonts-comic-neue/woff2/ComicNeue-Regular.woff2"


def chaines(valeur):
    """Every string inside a JSON value."""
    if isinstance(valeur, str):
        yield valeur
    elif isinstance(valeur, dict):
        for v in valeur.values():
            yield from chaines(v)
    elif isinstance(valeur, list):
        for v in valeur:
            yield from chaines(v)


def page_et_faits():
    """The page's text, and the form's facts that it holds."""
    with open(PAGE, encoding="utf-8") as f:
        page = f.read()
    return page, json.loads(re.search(r'<script type="application/json" id="faits">(.*?)</script>',
                                      page, re.S).group(1))


class TestFaits(unittest.TestCase):
    # What the page's build derives from the form's table, against the same
    # worked out from the form as its rules describe it: a narrow page keeps
    # in view, right of the sketch, the unit box at the question that puts it
    # furthest right.
    def test_debord_du_croquis(self):
        _, faits = page_et_faits()
        gauche, _, largeur, _ = PLACES["Image1"]
        droites = [FLECHE[q][1] + A_DROITE + PLACES["unite"][2] for q in FLECHE
                   if q >= PREMIERE_AVEC_UNITE]
        self.assertEqual(faits["debord_croquis"], max(droites) - (gauche + largeur))


class TestPolice(unittest.TestCase):
    # Windows-1252's characters, by Python's codec, and the texts the pupil reads:
    # every one that Debian's Comic Neue draws, the page's font draws with the
    # same outline and the same advance; those texts all of theirs.
    def test_glyphes(self):
        page, faits = page_et_faits()
        woff2 = re.search(r"url\(data:font/woff2;base64,([^)]*)\)", page).group(1)
        windows1252 = bytes([*range(0x20, 0x7f), *range(0x80, 0x100)]).decode("cp1252", "ignore")
        design = {c for t in chaines(faits) for c in t if unicodedata.category(c) != "Cc"}

        debian = TTFont(POLICE_DEBIAN)
        police = TTFont(io.BytesIO(base64.b64decode(woff2)))
        cmap_debian, cmap = debian.getBestCmap(), police.getBestCmap()
        glyphes_debian, glyphes = debian.getGlyphSet(), police.getGlyphSet()
        for c in sorted(set(windows1252) | design):
            nom = f"U+{ord(c):04X} {c!r}"
            if ord(c) not in cmap_debian:
                self.assertNotIn(c, design, f"{nom}: a design text Debian's font cannot draw")
                continue
            self.assertIn(ord(c), cmap, f"{nom}: not in the page's font")
            avant, apres = glyphes_debian[cmap_debian[ord(c)]], glyphes[cmap[ord(c)]]
            self.assertEqual(apres.width, avant.width, f"{nom}: advance")
            trace_avant, trace_apres = RecordingPen(), RecordingPen()
            avant.draw(trace_avant)
            apres.draw(trace_apres)
            self.assertEqual(trace_apres.value, trace_avant.value, f"{nom}: outline")
        # The page keeps no more than that.
        self.assertEqual({chr(u) for u in cmap} - set(windows1252) - design, set())


class TestChargeurs(Chromium):
    # Where the browser lacks what the loader prefers, it takes the older
    # way: the same exercise, its boxes waiting for the pupil.
    def test_parcours_par_chaque_chargeur(self):
        cas = {
            # base64 by atob, the page's own inflater, compile from bytes
            "sans DecompressionStream ni fromBase64":
                "delete window.DecompressionStream; delete Uint8Array.fromBase64;",
            # DecompressionStream, then compile from bytes
            "sans compileStreaming": "delete WebAssembly.compileStreaming;",
        }
        for nom, absent in cas.items():
            with self.subTest(nom):
                p = self.p
                retenue = p.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                              {"source": absent})
                try:
                    p.demarre()
                    self.assertEqual(p.focus(), "info1")
                    p.saisit("info1", "ab")
                    self.assertEqual(p.boites(), [(
                        "quadrilo", "Le nom du triangle doit être composé de trois lettres "
                        "majuscules.", "OK")])
                    p.js("arguments[0].value = ''", p.e("info1"))
                    depart, reponses, finale = HYPOTENUSE
                    p.commence(depart)
                    p.accepte(*reponses)
                    p.repond(finale)
                    self.assertEqual(p.boites(), [("quadrilo", SUCCES, "OK")])
                finally:
                    p.d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                        {"identifier": retenue["identifier"]})


if __name__ == "__main__":
    sys.exit(principal("QUADRILO_PAGE"))
