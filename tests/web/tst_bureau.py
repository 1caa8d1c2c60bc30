# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page's form against the desktop's rendering of the same moment, in
headless Chromium: the desktop's own capture program draws the window, and
both drawings are compared with the places of the tests' fixture
tests/support/formulaire.json.

    ctest --preset page -R page_bureau"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from navigateur import fichier, lit_png, principal  # noqa: E402
from tst_page import (A_DROITE, AU_DESSUS, FLECHE, FORM, HYPOTENUSE,  # noqa: E402
                      LARGEUR_CASE_NOMBRE, PLACES, Chromium)

# The desktop's program that draws the window in the middle of an exercise.
CAPTURE = fichier("QUADRILO_CAPTURE_ECRAN")


class CommeLeBureau(Chromium):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        sortie = os.path.join(tempfile.mkdtemp(prefix="quadrilo-capture-"), "bureau.png")
        subprocess.run([CAPTURE, sortie], check=True,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        with open(sortie, "rb") as f:
            cls.bureau = lit_png(f.read())

    # The form against the desktop's rendering of the same moment, place by
    # place: the sketch's lines, the red arrow, the edit boxes and buttons.
    def test_capture_comme_le_bureau(self):
        bureau = self.bureau
        p = self.p
        p.demarre()
        p.commence(HYPOTENUSE[0])
        p.accepte("A", "B", "C", "3", "4")
        p.tape("case_reponse", "9")
        p.js("document.activeElement.blur()")
        page = lit_png(p.e(FORM).screenshot_as_png)
        # The page's form is the client area; the desktop's is what the
        # window's frame leaves of it. Both start at the client's top-left.
        self.assertEqual((page[0], page[1]), (738, 549))
        self.assertLessEqual(738 - bureau[0], 16)
        self.assertLessEqual(549 - bureau[1], 40)

        def rouges(image, zone):
            g, h, l, ht = zone
            return {(x, y) for y in range(h, h + ht) for x in range(g, g + l)
                    if image[2][y][x][0] > 200 and image[2][y][x][1] < 80
                    and image[2][y][x][2] < 80}

        def sombres(image, zone):
            g, h, l, ht = zone
            return {(x, y) for y in range(h, h + ht) for x in range(g, g + l)
                    if sum(image[2][y][x]) < 150}

        def boite_englobante(points):
            xs, ys = [x for x, _ in points], [y for _, y in points]
            return min(xs), min(ys), max(xs), max(ys)

        # The arrow, pure red, at question 7's place.
        zone_fleche = (FLECHE[7][1] - 6, FLECHE[7][0] - 4, 40, 40)
        self.assertEqual(boite_englobante(rouges(page, zone_fleche)),
                         boite_englobante(rouges(bureau, zone_fleche)))
        # The sketch: its black lines lie where the desktop's do, to a pixel,
        # outside the labels written on it.
        zone = PLACES["Image1"]
        etiquettes = [PLACES[n] for n in ("sommet0", "sommet1", "sommet2", "aire1", "aire2",
                                          "fleche")] + [(FLECHE[7][1] - 6, FLECHE[7][0] - 34,
                                                         150, 70)]

        def hors_etiquettes(points):
            return {(x, y) for x, y in points
                    if not any(g <= x < g + l and h <= y < h + ht
                               for g, h, l, ht in etiquettes)}

        traits_page = hors_etiquettes(sombres(page, zone))
        traits_bureau = hors_etiquettes(sombres(bureau, zone))

        def proches(a, b):
            return sum(1 for x, y in a if any((x + i, y + j) in b
                                              for i in (-1, 0, 1) for j in (-1, 0, 1)))

        self.assertGreater(len(traits_bureau), 1000)
        self.assertGreaterEqual(proches(traits_bureau, traits_page), 0.97 * len(traits_bureau))
        self.assertGreaterEqual(proches(traits_page, traits_bureau), 0.97 * len(traits_page))
        # Edit boxes, buttons and the panel: on the window's colour, what
        # differs from it is their rectangle; over the sketch, their white
        # inside is, less a one-pixel frame. To a pixel: a control moved by
        # two is found.
        fond = bureau[2][5][5]
        fond_page = page[2][5][5]
        montres = {"info1": PLACES["info1"], "info2": PLACES["info2"],
                   "info3": PLACES["info3"], "info4": PLACES["info4"],
                   "Button3": PLACES["Button3"], "Button4": PLACES["Button4"],
                   "Button5": PLACES["Button5"], "question": PLACES["question"],
                   "case_reponse": (FLECHE[7][1], FLECHE[7][0] - AU_DESSUS,
                                    LARGEUR_CASE_NOMBRE, PLACES["case_reponse"][3]),
                   "unite": (FLECHE[7][1] + A_DROITE, FLECHE[7][0] - AU_DESSUS,
                             *PLACES["unite"][2:])}
        for nom, (g, h, l, ht) in montres.items():
            with self.subTest(nom):
                sur_croquis = nom in ("case_reponse", "unite")
                attendu = ((g + 1, h + 1, g + l - 2, h + ht - 2) if sur_croquis
                           else (g, h, g + l - 1, h + ht - 1))
                for image, couleur_fond in ((bureau, fond), (page, fond_page)):
                    points = set()
                    for y in range(h - 4, h + ht + 4):
                        for x in range(g - 4, g + l + 4):
                            pixel = image[2][y][x]
                            if (min(pixel) > 245 if sur_croquis else
                                    max(abs(a - b) for a, b in zip(pixel, couleur_fond)) > 12):
                                points.add((x, y))
                    trouve = boite_englobante(points)
                    for a, b in zip(trouve, attendu):
                        self.assertLessEqual(abs(a - b), 1, (nom, trouve, attendu))


if __name__ == "__main__":
    sys.exit(principal("QUADRILO_PAGE", "QUADRILO_CAPTURE_ECRAN"))
