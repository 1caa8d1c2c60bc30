# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A monkey on the page in headless Chromium: random clicks, keys, typed
texts (long, non-Latin, empty) and box answers, through the browser's own
input, and now and then a throw injected into a random call into the
platform. It fails on any console error or warning, any unhandled rejection
or error, but those of an injected throw, any call into the logic that does
not end, and a page left busy or inert with no box open.

    ctest --preset page -L monkey

QUADRILO_SINGE_ACTIONS sets the number of actions (4000 by default, about a
minute; a long run takes 50000), QUADRILO_SINGE_GRAINE the seed (random by
default). The seed is printed first, so that a failing run can be replayed."""

import os
import random
import sys
import time
import unittest
import urllib.parse

from selenium.common.exceptions import TimeoutException
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from navigateur import Navigateur, fichier, principal  # noqa: E402

PAGE = fichier("QUADRILO_PAGE")

TEXTES = ["", "ABC", "A", "B", "C", "BC", "AB", "AC", "abc", "3", "4", "5", "9", "16", "25",
          "1,4", "1.4", "-3", "0", "1E4000", "0,0000001", "cm", "m", "€µ", " ", "ΩΛΔ",
          "三角形", "\U0001F600", "مثلث", "9" * 400, "A" * 2000, "1,4142135623730950488"]
TOUCHES = [  # key, code, windows key code, text
    ("Enter", "Enter", 13, "\r"), ("Enter", "NumpadEnter", 13, "\r"), ("Tab", "Tab", 9, ""),
    ("Escape", "Escape", 27, ""), ("Backspace", "Backspace", 8, ""),
    ("Delete", "Delete", 46, ""), ("Delete", "NumpadDecimal", 46, ""),
    (".", "NumpadDecimal", 110, "."), (",", "NumpadDecimal", 110, ","),
    (" ", "Space", 32, " "), ("y", "KeyY", 89, "y"), ("n", "KeyN", 78, "n"),
    ("ArrowDown", "ArrowDown", 40, ""), ("ArrowLeft", "ArrowLeft", 37, ""),
    ("Home", "Home", 36, ""), ("a", "KeyA", 65, "a")]
MODIFICATEURS = [0, 0, 0, 0, 1, 2, 8]  # none, Alt, Ctrl, Shift

# The platform calls the page makes, methods and setters, one of which the
# monkey makes throw once at its next use.
APPELS_PLATEFORME = [
    "Element.prototype.toggleAttribute", "Element.prototype.setAttribute",
    "Element.prototype.removeAttribute", "HTMLElement.prototype.focus",
    "HTMLElement.prototype.inert", "HTMLElement.prototype.hidden", "Node.prototype.textContent",
    "Node.prototype.insertBefore", "HTMLDialogElement.prototype.show",
    "HTMLDialogElement.prototype.close", "HTMLInputElement.prototype.value",
    "HTMLInputElement.prototype.disabled", "HTMLInputElement.prototype.select",
    "HTMLInputElement.prototype.setRangeText", "DOMTokenList.prototype.toggle",
    "DOMTokenList.prototype.add", "DOMTokenList.prototype.remove",
    "CSSStyleDeclaration.prototype.setProperty", "window.requestAnimationFrame",
]
MARQUE_PANNE = "panne du singe"
# Armed from a script element of the page's own, so that the throw reaches
# the page's error handlers whole, not as a muted "Script error.".
PANNE_UNE_FOIS = """
    const s = document.createElement('script');
    s.textContent = `{
      const chemin = ${JSON.stringify(arguments[0])}.split('.');
      const nom = chemin.pop();
      const objet = chemin.reduce((o, n) => o[n], window);
      const d = Object.getOwnPropertyDescriptor(objet, nom);
      const tire = () => {
        Object.defineProperty(objet, nom, d);
        throw new Error('%s: ' + ${JSON.stringify(arguments[0])});
      };
      Object.defineProperty(objet, nom, typeof d.value === 'function'
          ? {...d, value: tire} : {...d, set: tire});
    }`;
    document.head.append(s);
    s.remove();""" % MARQUE_PANNE

SURVEILLANCE = """
    window.singe_erreurs = [];
    addEventListener('error', (e) => singe_erreurs.push('error: ' + e.message));
    addEventListener('unhandledrejection', (e) =>
        singe_erreurs.push('rejection: ' + String(e.reason)));"""


class Singe:
    def __init__(self, driver, url, graine):
        self.d = driver
        self.url = url
        self.hasard = random.Random(graine)

    def cdp(self, commande, **parametres):
        return self.d.execute_cdp_cmd(commande, parametres)

    def touche(self):
        cle, code, vk, texte = self.hasard.choice(TOUCHES)
        modificateurs = self.hasard.choice(MODIFICATEURS)
        if modificateurs & 3:
            texte = ""
        base = {"key": cle, "code": code, "windowsVirtualKeyCode": vk,
                "modifiers": modificateurs}
        self.cdp("Input.dispatchKeyEvent", type="keyDown" if texte else "rawKeyDown",
                 text=texte, **base)
        self.cdp("Input.dispatchKeyEvent", type="keyUp", **base)

    def clic(self, x, y):
        for genre in ("mousePressed", "mouseReleased"):
            self.cdp("Input.dispatchMouseEvent", type=genre, x=x, y=y, button="left",
                     clickCount=1)

    def clic_controle(self):
        rectangles = self.d.execute_script("""
            return [...document.querySelectorAll('button, input, textarea, .controle')]
              .filter((e) => e.getClientRects().length > 0)
              .map((e) => { const r = e.getBoundingClientRect();
                            return [r.left, r.top, r.width, r.height]; });""")
        if rectangles:
            g, h, l, ht = self.hasard.choice(rectangles)
            self.clic(g + self.hasard.random() * l, h + self.hasard.random() * ht)

    def action(self):
        choix = self.hasard.random()
        if choix < 0.25:
            self.clic_controle()
        elif choix < 0.32:
            largeur, hauteur = self.d.execute_script("return [innerWidth, innerHeight]")
            self.clic(self.hasard.random() * largeur, self.hasard.random() * hauteur)
        elif choix < 0.6:
            self.touche()
        elif choix < 0.85:
            texte = self.hasard.choice(TEXTES)
            if texte:
                self.cdp("Input.insertText", text=texte)
            self.cdp("Input.dispatchKeyEvent", type="keyDown", key="Enter", code="Enter",
                     windowsVirtualKeyCode=13, text="\r")
            self.cdp("Input.dispatchKeyEvent", type="keyUp", key="Enter", code="Enter",
                     windowsVirtualKeyCode=13)
        elif choix < 0.95:
            # A box's answer, when one is open.
            boutons = self.d.execute_script("""
                const b = document.getElementById('boite');
                return b.open ? [...b.querySelectorAll('button')].filter((x) => !x.hidden)
                  .map((x) => { const r = x.getBoundingClientRect();
                                return [r.left + r.width / 2, r.top + r.height / 2]; }) : [];""")
            if boutons:
                self.clic(*self.hasard.choice(boutons))
        elif choix < 0.975:
            self.d.execute_script(PANNE_UNE_FOIS, self.hasard.choice(APPELS_PLATEFORME))
        elif choix < 0.985:
            largeur = self.hasard.choice([320, 360, 640, 1000, 1366])
            self.cdp("Emulation.setDeviceMetricsOverride", width=largeur, height=700,
                     deviceScaleFactor=1, mobile=False)
        else:
            self.d.get(self.url)

    def calme(self):
        """Every call ends, or waits on an open box; with no box open,
        nothing stays inert."""
        WebDriverWait(self.d, 10, poll_frequency=0.01).until(lambda d: d.execute_script(
            "return document.getElementById('boite').open ||"
            " (!document.documentElement.hasAttribute('data-occupe')"
            "  && !document.querySelector('main').inert)"))

    def sonde(self):
        """The page still answers: a click on the button that is always
        shown opens a box, as long as no box is open. A queue that never
        drains again (a page frozen without its busy mark) fails here."""
        if not self.d.execute_script(
                "const b = document.getElementById('Button3');"
                "if (!('pret' in document.documentElement.dataset) || b.hidden"
                "    || document.getElementById('boite').open) return false;"
                "b.click(); return true;"):
            return True
        try:
            WebDriverWait(self.d, 10, poll_frequency=0.01).until(lambda d: d.execute_script(
                "return document.getElementById('boite').open"))
        except TimeoutException:
            return False
        self.d.execute_script("document.querySelector('#boite button').click()")
        return True

    def fautes(self):
        journal = [e["message"] for e in self.d.get_log("browser")
                   if e["level"] in ("SEVERE", "WARNING")]
        journal += self.d.execute_script("return window.singe_erreurs ?? []") or []
        return [m for m in journal if MARQUE_PANNE not in m]


class TestSinge(unittest.TestCase):
    def test_singe(self):
        nombre = int(os.environ.get("QUADRILO_SINGE_ACTIONS", "4000"))
        graine = int(os.environ.get("QUADRILO_SINGE_GRAINE",
                                    str(random.SystemRandom().randrange(2**32))))
        print(f"monkey: seed {graine}, {nombre} actions", flush=True)
        url = urllib.parse.urljoin("file:", urllib.parse.quote(os.path.abspath(PAGE)))
        navigateur = Navigateur()
        debut = time.monotonic()
        try:
            d = navigateur.driver
            d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": SURVEILLANCE})
            singe = Singe(d, url, graine)
            d.get(url)
            for i in range(nombre):
                singe.action()
                try:
                    singe.calme()
                except TimeoutException:
                    self.fail(f"action {i} (seed {graine}): a call never ended, or the page"
                              " stayed inert")
                if i % 20 == 19 or i == nombre - 1:
                    self.assertTrue(singe.sonde(), f"by action {i} (seed {graine}): frozen")
                if i % 100 == 99 or i == nombre - 1:
                    fautes = singe.fautes()
                    self.assertEqual(fautes, [], f"by action {i} (seed {graine})")
        finally:
            navigateur.quitte()
        print(f"monkey: {nombre} actions in {time.monotonic() - debut:.0f} s, no fault", flush=True)


if __name__ == "__main__":
    sys.exit(principal("QUADRILO_PAGE"))
