# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page in a second engine: WebKitGTK (the engine of the tablets'
browser) through its WebDriver, under a virtual display of its own. Start-up,
the three paths played with the keyboard alone, the Warning box answered Yes
and No, and the narrow layout.

    ctest --preset page -L webkit"""

import os
import sys
import unittest
import urllib.parse

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tst_page  # noqa: E402
from navigateur import NavigateurWebKit, principal  # noqa: E402
from tst_page import (COTE_1, COTE_2, CONSIGNE, FLECHE, FORM, HYPOTENUSE,  # noqa: E402
                      INTRODUCTION, REPRISE, SUCCES, Page, rouges)


class TestWebKit(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.navigateur = NavigateurWebKit()
        cls.driver = cls.navigateur.driver

    @classmethod
    def tearDownClass(cls):
        cls.navigateur.quitte()

    def setUp(self):
        self.driver.set_window_size(1000, 800)
        self.p = Page(self.driver, urllib.parse.urljoin(
            "file:", urllib.parse.quote(os.path.abspath(tst_page.PAGE))))

    def touches(self, *t):
        self.p.d.switch_to.active_element.send_keys(*t)
        self.p.calme()

    def test_demarrage(self):
        p = self.p
        p.ouvre()
        self.assertEqual(p.boite(), ("quadrilo", INTRODUCTION, "OK"))
        self.touches(Keys.RETURN)
        p.attend(lambda: p.focus() == "info1", "the focus in info1")
        self.assertFalse(p.e(FORM).get_property("hidden"))
        self.assertFalse(p.js("return document.documentElement.classList.contains('etroit')"))
        self.assertEqual(p.js("return arguments[0].getBoundingClientRect().width", p.e(FORM)),
                         738)

    # Each path from the introduction to success, keys only.
    def test_trois_parcours_au_clavier(self):
        cas = {"hypotenuse": (HYPOTENUSE, "aire0"), "cote 1": (COTE_1, "aire1"),
               "cote 2": (COTE_2, "aire2")}
        for nom, ((depart, reponses, finale), rouge) in cas.items():
            with self.subTest(nom):
                p = self.p
                p.ouvre()
                self.touches(Keys.RETURN)
                p.attend(lambda: p.focus() == "info1", "the focus in info1")
                for texte in depart.split():
                    self.touches(texte, Keys.RETURN)
                # info3, then Button3, then the unit box.
                self.touches(Keys.TAB, Keys.TAB)
                self.assertEqual(p.focus(), "info4")
                # Shift+Tab, whose key WebKitGTK names "Unidentified", goes
                # back along the tab order: Button3, then Button1.
                self.touches("cm")
                self.touches(Keys.SHIFT + Keys.TAB)
                self.assertEqual(p.focus(), "Button3")
                self.touches(Keys.SHIFT + Keys.TAB)
                self.assertEqual(p.focus(), "Button1")
                self.touches(Keys.RETURN)
                self.assertEqual(p.boite(), ("quadrilo", CONSIGNE, "OK"))
                self.touches(Keys.RETURN)
                for reponse in reponses:
                    self.touches(reponse, Keys.RETURN)
                    self.assertFalse(p.boite_ouverte(), reponse)
                self.assertEqual(p.focus(), "resultat")
                self.assertEqual(rouges(p), [rouge])
                # Bold too, for an eye that does not see red.
                self.assertGreaterEqual(int(p.js("return getComputedStyle(arguments[0])"
                                                 ".fontWeight", p.e(rouge))), 700)
                self.touches(finale, Keys.RETURN)
                self.assertEqual(p.boite(), ("quadrilo", SUCCES, "OK"))
                self.touches(Keys.RETURN)
                self.assertFalse(p.boite_ouverte())
                self.assertTrue(p.visible("Button2"))

    def test_oui_et_non(self):
        p = self.p
        p.demarre()
        p.commence("ABC A AB")
        p.accepte("A", "B", "C", "4")
        for bouton, question in (("No", 6), ("Yes", 5)):
            with self.subTest(bouton):
                p.js("arguments[0].value = ''", p.e("case_reponse"))
                p.repond("3")
                self.assertEqual(p.boite(), ("Warning", REPRISE, "Yes/No"))
                p.ferme(bouton)
                self.assertFalse(p.boite_ouverte())
                self.assertEqual(p.place("fleche"), (FLECHE[question][1], FLECHE[question][0]))
        # And by the keys: n, then Enter on the default Yes.
        p.accepte("4")
        p.repond("3")
        self.touches("n")
        self.assertFalse(p.boite_ouverte())
        self.assertEqual(p.place("fleche"), (FLECHE[6][1], FLECHE[6][0]))
        self.touches(Keys.RETURN)
        self.touches(Keys.RETURN)
        self.assertEqual(p.place("fleche"), (FLECHE[5][1], FLECHE[5][0]))

    # The narrowest window the browser makes: the page reflows, nothing
    # scrolls sideways, and the exercise plays on.
    def test_telephone(self):
        p = self.p
        p.demarre()
        p.commence(HYPOTENUSE[0])
        p.accepte("A", "B", "C")
        self.driver.set_window_size(360, 640)
        p.attend(lambda: p.js("return innerWidth") < 738, "a narrow window")
        self.assertTrue(p.js("return document.documentElement.classList.contains('etroit')"))
        p.attend(lambda: p.js("const r = document.documentElement;"
                              "return r.scrollWidth <= r.clientWidth"), "no sideways scrolling")
        largeur = p.js("return document.documentElement.clientWidth")
        for nom in ("Image1", "case_reponse", "info1", "question", "Button4", "Button3"):
            droite = p.js("return arguments[0].getBoundingClientRect().right", p.e(nom))
            self.assertLessEqual(droite, largeur, nom)
        self.assertLess(p.js("return arguments[0].getBoundingClientRect().bottom", p.e("Image1")),
                        p.js("return arguments[0].getBoundingClientRect().top", p.e("info1")))
        p.e("case_reponse").click()
        self.touches("3", Keys.RETURN)
        self.assertEqual(p.texte("cote1"), "3 cm")


if __name__ == "__main__":
    sys.exit(principal("QUADRILO_PAGE"))
