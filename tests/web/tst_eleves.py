# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page for every pupil, in headless Chromium: the narrow layout of a
phone and of a 200 % zoom, forced colours, the focus ring, a page that never
stays busy, the keys and clicks as on the desktop, and axe-core at every
moment of an exercise and with each box open.

    ctest --preset page -R page_eleves    (or page_axe)"""

import os
import sys
import unittest
import urllib.parse

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tst_page  # noqa: E402
from navigateur import Navigateur, fichier, principal  # noqa: E402
from tst_page import (A_DROITE, APPROXIMATION, CONSIGNE, FLECHE, FORM, HYPOTENUSE,  # noqa: E402
                      NOM_EN_TROIS_LETTRES, PLACES, PREMIERE_AVEC_UNITE, QUESTION_SOMMET,
                      REPRISE, SUCCES, Page, rgb, rouges)

AXE = fichier("QUADRILO_AXE")
# The sketch's zone of the narrow page, in window pixels: the sketch, widened
# to the right edge of the unit box at the question that puts it furthest right.
LARGEUR_ZONE_CROQUIS = max(FLECHE[q][1] + A_DROITE + PLACES["unite"][2] for q in FLECHE
                           if q >= PREMIERE_AVEC_UNITE) - PLACES["Image1"][0]
# A stand-in for the visual viewport, whose height and offset a test sets
# (simule_vue): no headless browser raises a phone's keyboard.
VUE_SIMULEE = """
    const vraie = window.visualViewport, simulee = new EventTarget();
    const reglee = {hauteur: null, haut: 0};
    for (const k of ['width', 'offsetLeft', 'pageLeft', 'pageTop', 'scale'])
      Object.defineProperty(simulee, k, {get: () => vraie[k]});
    Object.defineProperty(simulee, 'height', {get: () => reglee.hauteur ?? vraie.height});
    Object.defineProperty(simulee, 'offsetTop', {get: () => reglee.haut});
    Object.defineProperty(window, 'visualViewport', {configurable: true, get: () => simulee});
    window.simule_vue = (hauteur, haut) => {
      reglee.hauteur = hauteur;
      reglee.haut = haut;
      simulee.dispatchEvent(new Event('resize'));
    };"""
# The shown controls whose text is cut: more text than room.
COUPES = """
    return [...document.querySelectorAll('#""" + FORM + """ .controle')]
      .filter((e) => e.getClientRects().length > 0 && e.tagName !== 'INPUT'
                     && e.tagName !== 'svg')
      .filter((e) => e.scrollHeight > e.clientHeight + 1 || e.scrollWidth > e.clientWidth + 1)
      .map((e) => [e.id, e.scrollWidth, e.clientWidth, e.scrollHeight, e.clientHeight]);"""
# The pairs of shown controls outside the sketch that overlap.
RECOUVREMENTS = """
    const c = [...document.querySelectorAll('#""" + FORM + """ .controle')]
      .filter((e) => e.getClientRects().length > 0 && !e.closest('.plan') && e.id !== 'Image1');
    const paires = [];
    for (const a of c) for (const b of c) {
      if (a.id >= b.id) continue;
      const r = a.getBoundingClientRect(), s = b.getBoundingClientRect();
      if (r.left < s.right - 1 && s.left < r.right - 1 && r.top < s.bottom - 1
          && s.top < r.bottom - 1) paires.push([a.id, b.id]);
    }
    return paires;"""
# Counts the calls into the logic running at once: the module's factory,
# wrapped as the page's script defines it.
APPELS_EN_COURS = """
    window.appels_au_plus = 0;
    let en_cours = 0, fabrique;
    Object.defineProperty(window, 'QuadriloModule', {configurable: true,
      get: () => fabrique && (async (o) => {
        const m = await fabrique(o);
        const ccall = m.ccall;
        m.ccall = (...a) => {
          appels_au_plus = Math.max(appels_au_plus, ++en_cours);
          const r = ccall(...a);
          Promise.resolve(r).finally(() => en_cours--);
          return r;
        };
        return m;
      }),
      set: (f) => { fabrique = f; }});"""
# Makes a platform call, a method or a property's setter named by its path,
# throw once at its next use, then puts it back.
PANNE_UNE_FOIS = """
    const chemin = arguments[0].split('.');
    const nom = chemin.pop();
    const objet = chemin.reduce((o, n) => o[n], window);
    const d = Object.getOwnPropertyDescriptor(objet, nom);
    window.panne_tiree = false;
    const tire = () => {
      Object.defineProperty(objet, nom, d);
      window.panne_tiree = true;
      throw new Error('panne de ' + arguments[0]);
    };
    Object.defineProperty(objet, nom, typeof d.value === 'function'
        ? {...d, value: tire} : {...d, set: tire});"""
PANNE = "Une erreur inattendue s'est produite. Tu peux continuer ton exercice."

# Each text's size as drawn, in CSS pixels: its font size times the scale of
# what holds it.
TAILLES_TEXTES = """
    const tailles = [];
    const echelle = (e) => {
      let s = 1;
      for (let a = e; a !== null; a = a.parentElement) {
        const t = getComputedStyle(a).transform;
        if (t !== 'none') s *= new DOMMatrix(t).a;
      }
      return s;
    };
    const marche = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let n = marche.nextNode(); n; n = marche.nextNode()) {
      const e = n.parentElement;
      if (n.textContent.trim() === '' || e.closest('.hors-ecran, [hidden], script, style,'
          + ' noscript, datalist, dialog:not([open])')) continue;
      if (e.getBoundingClientRect().width === 0) continue;
      tailles.push([e.id || e.closest('[id]').id,
                    parseFloat(getComputedStyle(e).fontSize) * echelle(e)]);
    }
    for (const e of document.querySelectorAll('input:not([hidden]), textarea:not([hidden])')) {
      if (e.closest('[hidden]') || e.value === '') continue;
      tailles.push([e.id, parseFloat(getComputedStyle(e).fontSize) * echelle(e)]);
    }
    return tailles;"""


class Navigation(unittest.TestCase):
    """One Chromium for a suite, its log read after each case."""

    @classmethod
    def setUpClass(cls):
        cls.navigateur = Navigateur()

    @classmethod
    def tearDownClass(cls):
        cls.navigateur.quitte()

    def setUp(self):
        d = self.navigateur.driver
        self.p = Page(d, urllib.parse.urljoin(
            "file:", urllib.parse.quote(os.path.abspath(tst_page.PAGE))))
        d.get_log("browser")
        self.journal_attendu = False

    def tearDown(self):
        d = self.navigateur.driver
        d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
        journal = [e for e in d.get_log("browser") if e["level"] in ("SEVERE", "WARNING")]
        if not self.journal_attendu:
            self.assertEqual(journal, [])

    def taille(self, largeur, hauteur, echelle=1, mobile=False):
        d = self.p.d
        d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": largeur, "height": hauteur, "deviceScaleFactor": echelle, "mobile": mobile})
        self.p.attend(lambda: self.p.js("return innerWidth") == largeur, "the new size")
        # The layout follows the size within two frames.
        self.p.js("return new Promise((r) => requestAnimationFrame(() =>"
                  " requestAnimationFrame(r)))")

    def defilements(self):
        return self.p.js("const r = document.documentElement;"
                         "return [r.scrollWidth - r.clientWidth, r.scrollHeight - r.clientHeight]")

    def question_7(self):
        p = self.p
        p.demarre()
        p.commence(HYPOTENUSE[0])
        p.accepte(*HYPOTENUSE[1][:5])


class Eleves(Navigation):
    # --- Display -----------------------------------------------------------

    # Narrower than the window, the page reflows: nothing scrolls sideways,
    # every text stays readable, every shown control is in view and on top
    # where it is, and they come top to bottom in the window's order.
    def test_telephone(self):
        p = self.p
        self.question_7()
        ordre = ["Image1", "aire2", "case_reponse", "sommet0", "cote2", "aire1", "fleche",
                 "cote1", "info1", "info2", "info3", "info4", "question", "Button4",
                 "Button3", "Button5"]
        # Narrow below the form's width, not at it; the sketch beside the
        # lines only on a narrow page wider than tall, where the sketch's zone
        # and the question panel fit side by side (621 pixels).
        largeur_formulaire = tst_page.FORMULAIRE["formulaire"]["largeur"]
        cote_a_cote = LARGEUR_ZONE_CROQUIS + PLACES["question"][2]
        for largeur, hauteur, echelle, classes in (
                (1366, 768, 1, []),
                (largeur_formulaire, 640, 1, []),
                (largeur_formulaire - 1, 640, 1, ["etroit", "paysage"]),
                (640, 360, 1, ["etroit", "paysage"]),
                (cote_a_cote - 1, 360, 1, ["etroit"]),
                (360, 640, 1, ["etroit"]),
                # A 1366 by 768 screen at 200 %.
                (683, 384, 2, ["etroit", "paysage"])):
            with self.subTest(largeur=largeur, hauteur=hauteur, echelle=echelle):
                self.taille(largeur, hauteur, echelle)
                self.assertEqual(p.js("return ['etroit', 'paysage'].filter((c) =>"
                                      " document.documentElement.classList.contains(c))"),
                                 classes)
        for largeur, hauteur in ((360, 640), (320, 640), (640, 360)):
            with self.subTest(largeur=largeur, hauteur=hauteur):
                self.taille(largeur, hauteur)
                self.assertEqual(self.defilements()[0], 0)
                tailles = p.js(TAILLES_TEXTES)
                self.assertGreater(len(tailles), 15)
                if largeur >= 360:
                    petits = [(n, round(t, 2)) for n, t in tailles if t < 12]
                    self.assertEqual(petits, [])
                hauts = {}
                for nom in ordre:
                    g, h, d, b, dessus = p.js("""
                        const e = arguments[0];
                        e.scrollIntoView({block: 'center'});
                        const r = e.getBoundingClientRect();
                        const x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
                        const dessus = document.elementFromPoint(x, y);
                        return [r.left, r.top, r.right, r.bottom,
                                e.contains(dessus) || e.id === 'Image1'
                                || e.id === 'fleche'
                                || e.classList.contains('reponse')];""", p.e(nom))
                    self.assertGreaterEqual(g, 0, nom)
                    self.assertLessEqual(d, largeur, nom)
                    self.assertTrue(dessus, nom)
                    hauts[nom] = p.js("return arguments[0].getBoundingClientRect().top"
                                      " + scrollY", p.e(nom))
                # The sketch first (beside the lines when the screen is wider
                # than tall), then the lines in the window's order.
                dessous = ordre[ordre.index("info1"):ordre.index("question")]
                self.assertEqual(sorted(dessous, key=hauts.get), dessous)
                croquis = p.e("Image1").rect
                if largeur > hauteur:
                    self.assertLessEqual(croquis["x"] + croquis["width"], p.e("info1").rect["x"])
                else:
                    self.assertLess(max(hauts[n] for n in ordre[:8]), hauts["info1"])
                # Buttons big enough for a finger.
                self.assertGreaterEqual(
                    p.js("return arguments[0].getBoundingClientRect().height",
                         p.e("Button3")), 44)
        # Played on the phone by touch: the answer box over the sketch.
        self.taille(360, 640)
        p.e("case_reponse").click()
        p.e("case_reponse").send_keys("9", Keys.RETURN)
        p.calme()
        self.assertEqual(p.texte("aire1"), "9 cm ²")

    # A phone's keyboard hint follows what the box asks: capitals for a
    # triangle's letters, the decimal keypad for a number, as the question
    # on screen says.
    def test_claviers(self):
        p = self.p
        p.demarre()
        indices = "return [arguments[0].autocapitalize, arguments[0].inputMode]"
        lettres, nombre = ["characters", "text"], ["none", "decimal"]
        for nom in ("info1", "info2", "info3"):
            self.assertEqual(p.js(indices, p.e(nom)), lettres, nom)
        self.assertEqual(p.js(indices, p.e("info4")), ["none", "text"])
        p.commence(HYPOTENUSE[0])
        for reponse in HYPOTENUSE[1]:
            with self.subTest(question=p.texte("question")):
                attendu = lettres if p.texte("question") == QUESTION_SOMMET else nombre
                self.assertEqual(p.js(indices, p.e("case_reponse")), attendu)
            p.accepte(reponse)
        self.assertEqual(p.js(indices, p.e("resultat")), nombre)

    # A phone with its keyboard up leaves 360 by 340: after each Enter the
    # question and the answer box are both in view, the box uncovered.
    def test_clavier_sorti(self):
        p = self.p
        p.demarre()
        p.commence(HYPOTENUSE[0])
        self.taille(360, 340, mobile=True)
        en_vue = """
            const e = arguments[0], r = e.getBoundingClientRect();
            const dessus = document.elementFromPoint((r.left + r.right) / 2,
                                                     (r.top + r.bottom) / 2);
            return r.top >= 0 && r.bottom <= innerHeight && r.left >= 0
                   && r.right <= innerWidth && e.contains(dessus);"""
        for numero, reponse in enumerate(HYPOTENUSE[1], start=1):
            with self.subTest(question=numero):
                for nom in ("case_reponse", "question"):
                    self.assertTrue(p.js(en_vue, p.e(nom)), (nom, p.js(
                        "const r = arguments[0].getBoundingClientRect();"
                        "return [r.top, r.bottom, r.left, r.right, innerWidth, innerHeight]",
                        p.e(nom))))
            p.d.switch_to.active_element.send_keys(reponse, Keys.RETURN)
            p.calme()

    # On a phone the sketch's zone is the sketch widened to the unit box at
    # every question that shows it, scaled as one: the unit box never hangs
    # over the lines below.
    def test_unite_dans_le_croquis(self):
        p = self.p
        p.demarre()
        p.commence(HYPOTENUSE[0])
        self.taille(360, 640)
        hauteur = PLACES["Image1"][3]
        for reponse in HYPOTENUSE[1]:
            if p.visible("unite"):
                with self.subTest(fleche=p.place("fleche")):
                    zone, unite, echelle = p.js("""
                        const b = (e) => e.getBoundingClientRect();
                        const r = b(document.querySelector('.zone-croquis'));
                        const u = b(document.getElementById('unite'));
                        return [[r.left, r.top, r.right, r.bottom],
                                [u.left, u.top, u.right, u.bottom],
                                parseFloat(getComputedStyle(document.documentElement)
                                  .getPropertyValue('--echelle-croquis'))];""")
                    self.assertAlmostEqual(zone[2] - zone[0], LARGEUR_ZONE_CROQUIS * echelle,
                                           delta=1)
                    self.assertAlmostEqual(zone[3] - zone[1], hauteur * echelle, delta=1)
                    self.assertGreaterEqual(unite[0], zone[0] - 1)
                    self.assertLessEqual(unite[2], zone[2] + 1)
                    self.assertLessEqual(unite[3], zone[3] + 1)
            p.accepte(reponse)

    # A phone's keyboard covers the bottom of the layout viewport, below the
    # visual viewport wherever the pupil has scrolled or zoomed it: the
    # question's line is lifted by that much. (size, visual viewport's
    # height and offset, what the keyboard covers)
    def test_clavier_leve(self):
        cas = {
            "no keyboard": (360, 640, 640, 0, 0),
            "keyboard up": (360, 640, 340, 0, 300),
            "keyboard up, scrolled at 200 %": (360, 640, 170, 200, 270),
            "no keyboard, scrolled to the bottom at 200 %": (360, 640, 320, 320, 0),
            "landscape, keyboard up": (640, 360, 160, 0, 200),
        }
        p = self.p
        retenue = p.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                      {"source": VUE_SIMULEE})
        try:
            p.demarre()
            p.commence(HYPOTENUSE[0])
            for nom, (largeur, hauteur, vue, haut, couvert) in cas.items():
                with self.subTest(nom):
                    self.taille(largeur, hauteur, mobile=True)
                    p.js("simule_vue(arguments[0], arguments[1])", vue, haut)
                    p.js("return new Promise((r) => requestAnimationFrame(() =>"
                         " requestAnimationFrame(r)))")
                    self.assertEqual(p.js("return getComputedStyle(document.documentElement)"
                                          ".getPropertyValue('--clavier')"), f"{couvert}px")
                    bas = p.js("return document.getElementById('question')"
                               ".closest('.ligne').getBoundingClientRect().bottom")
                    self.assertLessEqual(bas, hauteur - couvert + 1)
        finally:
            p.d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                {"identifier": retenue["identifier"]})

    # Every text whole in the narrow layout: no box, button, caption or note
    # cuts its text, on phones and at 200 % and 400 % zoom, in the middle of
    # an exercise and on its final screen.
    def test_textes_entiers(self):
        p = self.p
        self.question_7()
        for moment in ("question 7", "final screen"):
            if moment == "final screen":
                p.accepte(*HYPOTENUSE[1][5:])
            for largeur, hauteur, echelle in ((320, 640, 1), (360, 640, 1), (683, 384, 2),
                                              (341, 192, 4)):
                with self.subTest(moment, largeur=largeur, echelle=echelle):
                    self.taille(largeur, hauteur, echelle)
                    self.assertEqual(p.js(COUPES), [])

    # On the final screen of a phone the unit box follows the result box, as
    # on the desktop, not the sketch's corner.
    def test_unite_apres_le_resultat(self):
        p = self.p
        self.question_7()
        p.accepte(*HYPOTENUSE[1][5:])
        self.taille(360, 640)
        resultat, unite = p.e("resultat").rect, p.e("unite").rect
        self.assertAlmostEqual(unite["y"] + unite["height"] / 2,
                               resultat["y"] + resultat["height"] / 2, delta=2)
        self.assertGreaterEqual(unite["x"], resultat["x"] + resultat["width"])
        self.assertLess(unite["x"], resultat["x"] + resultat["width"] + 16)
        # A new exercise puts it back over the sketch.
        p.repond(HYPOTENUSE[2])
        p.boites()
        p.clique("Button2")
        p.commence(HYPOTENUSE[0])
        p.accepte(*HYPOTENUSE[1][:3])
        croquis = p.e("Image1").rect
        self.assertLess(p.e("unite").rect["y"], croquis["y"] + croquis["height"])

    # At 200 % every text is twice as large as at 100 %, on a 1366 by 768
    # screen; at 100 % nothing scrolls.
    def test_zoom_200(self):
        p = self.p
        self.question_7()
        self.taille(1366, 768)
        self.assertEqual(self.defilements(), [0, 0])
        normal = dict(p.js(TAILLES_TEXTES))
        self.taille(683, 384, 2)
        zoome = dict(p.js(TAILLES_TEXTES))
        self.assertEqual(set(zoome), set(normal))
        rapports = {n: round(2 * zoome[n] / normal[n], 2) for n in normal}
        self.assertEqual({n: r for n, r in rapports.items() if r < 2}, {})
        self.assertEqual(self.defilements()[0], 0)

    # Forced colours: the sketch's lines and the arrow take the theme's
    # colours, and the red area is marked by the theme's highlight.
    def test_couleurs_forcees(self):
        p = self.p
        p.demarre()
        p.commence(HYPOTENUSE[0])
        p.accepte(*HYPOTENUSE[1][:5])
        couleurs = """
            const c = (e, p) => getComputedStyle(e).getPropertyValue(p);
            return [c(document.getElementById('""" + FORM + """'), 'background-color'),
                    c(document.querySelector('#Image1 polyline'), 'stroke'),
                    c(document.querySelector('#fleche polygon'), 'fill')];"""
        for theme in ("dark", "light"):
            with self.subTest(theme):
                p.d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
                    {"name": "forced-colors", "value": "active"},
                    {"name": "prefers-color-scheme", "value": theme}]})
                self.assertTrue(p.js("return matchMedia('(forced-colors: active)').matches"))
                fond, trait, fleche = p.js(couleurs)
                self.assertNotEqual(trait, fond)
                self.assertNotEqual(fleche, fond)
        # The final area, on its own mark.
        p.accepte(*HYPOTENUSE[1][5:])
        for theme in ("dark", "light"):
            with self.subTest(theme):
                p.d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
                    {"name": "forced-colors", "value": "active"},
                    {"name": "prefers-color-scheme", "value": theme}]})
                fond_aire, fond = p.js(
                    "return [getComputedStyle(arguments[0]).backgroundColor,"
                    " getComputedStyle(arguments[1]).backgroundColor]",
                    p.e("aire0"), p.e(FORM))
                self.assertNotEqual(fond_aire, fond)
                self.assertTrue(p.js("return getComputedStyle(arguments[0]).backgroundColor",
                                     p.e("aire1")).endswith(", 0)"))

    # The red area reads on the window's colour (WCAG's 4.5:1 for its small
    # text) and has a second mark, bold, that no other label has.
    def test_aire_rouge(self):
        p = self.p
        self.question_7()
        p.accepte(*HYPOTENUSE[1][5:])
        self.assertEqual(rouges(p), ["aire0"])

        def luminance(c):
            lin = [v / 255 / 12.92 if v / 255 <= 0.04045 else ((v / 255 + 0.055) / 1.055) ** 2.4
                   for v in c]
            return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]
        texte, fond = (luminance(rgb(c)) for c in p.js(
            "return [getComputedStyle(arguments[0]).color,"
            " getComputedStyle(arguments[1]).backgroundColor]",
            p.e("aire0"), p.e(FORM)))
        self.assertGreaterEqual((max(texte, fond) + 0.05) / (min(texte, fond) + 0.05), 4.5)
        gras = p.js("return [...arguments[0].querySelectorAll('.controle')]"
                    ".filter((e) => e.getClientRects().length > 0"
                    "  && parseInt(getComputedStyle(e).fontWeight) >= 600).map((e) => e.id)",
                    p.e(FORM))
        self.assertEqual(gras, ["aire0"])

    # The pupil's own text spacing (line height 1.5, letters 0.12 em, words
    # 0.16 em) at the form's width: no text cut, no control over another.
    def test_espacement_du_texte(self):
        p = self.p
        self.question_7()
        p.js("""const s = document.createElement('style');
            s.textContent = '* { line-height: 1.5 !important;'
                + ' letter-spacing: 0.12em !important; word-spacing: 0.16em !important; }';
            document.head.append(s);""")
        p.js("return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))")
        for moment in ("question 7", "final screen"):
            if moment == "final screen":
                p.accepte(*HYPOTENUSE[1][5:])
            with self.subTest(moment):
                self.assertEqual(p.js(COUPES), [])
                self.assertEqual(p.js(RECOUVREMENTS), [])
                self.assertEqual(self.defilements()[0], 0)

    # The focus ring: at least 2 pixels, outside the control.
    def test_anneau_de_focus(self):
        p = self.p
        p.demarre()
        p.tape("info1", "AB")
        for nom in ("info1", "Button3"):
            with self.subTest(nom):
                self.assertEqual(p.focus(), nom)
                style, largeur, decalage = p.js(
                    "const s = getComputedStyle(document.activeElement);"
                    "return [s.outlineStyle, parseFloat(s.outlineWidth),"
                    " parseFloat(s.outlineOffset)]")
                self.assertEqual(style, "solid")
                self.assertGreaterEqual(largeur, 2)
                self.assertGreaterEqual(decalage, 0)
                p.d.switch_to.active_element.send_keys(Keys.TAB)

    # --- Never frozen ------------------------------------------------------

    # Whatever fails inside a call, the page leaves its busy state, tells the
    # pupil in French and goes on.
    def test_jamais_fige(self):
        pannes = {
            # A browser without <dialog>'s show(): the box is shown in the page.
            "sans show": ("delete HTMLDialogElement.prototype.show", None),
            # A fault of the page's window during a call: the error box.
            "focus en panne": ("""const f = HTMLElement.prototype.focus;
                HTMLElement.prototype.focus = function (...a) {
                  if (this.id === 'info2') { HTMLElement.prototype.focus = f;
                                             throw new Error('panne'); }
                  return f.apply(this, a); }""", "boite"),
            # Not even a box can be shown: a plain message in the page.
            "aucune boite": ("""delete HTMLDialogElement.prototype.show;
                HTMLDialogElement.prototype.setAttribute = () => { throw new Error('panne'); }""",
                             "texte"),
        }
        for nom, (panne, signalee) in pannes.items():
            with self.subTest(nom):
                p = self.p
                p.demarre()
                p.js(panne)
                p.saisit("info1", "ab")
                if signalee == "texte":
                    self.assertFalse(p.boite_ouverte())
                    self.assertEqual(p.js("return document.getElementById('panne')"
                                          ".textContent"), PANNE)
                    self.assertTrue(p.e("panne").is_displayed())
                else:
                    self.assertEqual(p.boite()[1], NOM_EN_TROIS_LETTRES)
                    p.d.switch_to.active_element.send_keys(Keys.RETURN)
                    p.calme()
                p.js("arguments[0].value = ''", p.e("info1"))
                p.saisit("info1", "ABC")
                if signalee == "boite":
                    self.assertEqual(p.boite(), ("quadrilo", PANNE, "OK"))
                    p.d.switch_to.active_element.send_keys(Keys.RETURN)
                    p.calme()
                self.assertFalse(p.boite_ouverte())
                self.assertFalse(p.js("return document.documentElement"
                                      ".hasAttribute('data-occupe')"))
                self.assertTrue(p.visible("info2"))
                p.saisit("info2", "A")
                self.assertTrue(p.visible("info3"))
                p.d.get_log("browser")

    # A fault injected into one call into the platform, thrown once at its
    # next use: whatever it hits, the page ends neither busy nor inert nor
    # with a box left open, tells the pupil in French when it stopped a call,
    # and the exercise goes on. (property, texte typed in info1, told)
    def test_jamais_fige_panne_de_plateforme(self):
        cas = [
            ("Element.prototype.toggleAttribute", "ABC", True),
            ("Element.prototype.setAttribute", "ABC", True),
            ("Element.prototype.removeAttribute", "ABC", False),
            ("HTMLElement.prototype.focus", "ABC", True),
            ("Node.prototype.textContent", "ab", True),
            ("HTMLDialogElement.prototype.show", "ab", False),
            ("HTMLDialogElement.prototype.close", "ab", False),
            ("HTMLElement.prototype.inert", "ab", True),
            ("window.requestAnimationFrame", "ab", True),
        ]
        self.journal_attendu = True
        for chemin, texte, dit in cas:
            with self.subTest(chemin):
                p = self.p
                p.demarre()
                p.js("const e = arguments[0]; e.focus(); e.value = arguments[1];",
                     p.e("info1"), texte)
                p.js(PANNE_UNE_FOIS, chemin)
                p.d.execute_cdp_cmd("Input.dispatchKeyEvent", {
                    "type": "keyDown", "key": "Enter", "code": "Enter",
                    "windowsVirtualKeyCode": 13, "text": "\r"})
                p.d.execute_cdp_cmd("Input.dispatchKeyEvent", {
                    "type": "keyUp", "key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13})
                textes = [b[1] for b in p.boites()]
                self.assertTrue(p.js("return window.panne_tiree"), "the fault never fired")
                self.assertEqual(PANNE in textes, dit, textes)
                if texte == "ab" and not dit:
                    self.assertEqual(textes[0], NOM_EN_TROIS_LETTRES)
                p.attend(lambda: p.js(
                    "return !document.documentElement.hasAttribute('data-occupe')"
                    " && !document.querySelector('main').inert"
                    " && !document.getElementById('boite').open"), "a usable page")
                self.assertNotIn(p.focus(), (None, "boite"))
                p.js("arguments[0].value = ''", p.e("info1"))
                p.saisit("info1", "ABC")
                self.assertFalse(p.boite_ouverte())
                p.saisit("info2", "A")
                self.assertTrue(p.visible("info3"))
                p.d.get_log("browser")

    # A fault outside the logic while a hint is open leaves the hint; the
    # error is told once the pupil has read it.
    def test_panne_pendant_un_indice(self):
        p = self.p
        p.demarre()
        p.saisit("info1", "ab")
        indice = p.boite()
        self.journal_attendu = True
        p.js("setTimeout(() => { throw new Error('panne'); })")
        p.attend(lambda: p.d.get_log("browser"), "the fault")
        self.assertEqual(p.boite(), indice)
        self.assertEqual(p.boites(), [indice, ("quadrilo", PANNE, "OK")])
        p.js("arguments[0].value = ''", p.e("info1"))
        p.saisit("info1", "ABC")
        self.assertTrue(p.visible("info2"))

    # A browser without <dialog>'s show(), or without <dialog> at all (no
    # close() either): the box over the inert page, its OK focused so that
    # Enter answers it, the box gone and the focus given back when it closes.
    def test_sans_show(self):
        sans = {"sans show": "delete HTMLDialogElement.prototype.show",
                "sans dialog": "delete HTMLDialogElement.prototype.show;"
                               " delete HTMLDialogElement.prototype.close"}
        for nom, absent in sans.items():
            with self.subTest(nom):
                p = self.p
                retenue = p.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                              {"source": absent})
                try:
                    p.ouvre()
                    self.assertEqual(p.js("return document.activeElement.textContent"), "OK")
                    self.assertTrue(p.js("return document.querySelector('main').inert"))
                    p.d.switch_to.active_element.send_keys(Keys.RETURN)
                    p.attend(lambda: p.focus() == "info1", "the focus in info1")
                    self.assertFalse(p.boite_ouverte())
                    self.assertFalse(p.e("boite").is_displayed())
                    p.tape("info1", "ab")
                    p.entree("info1")
                    self.assertTrue(p.js("return document.querySelector('main').inert"))
                    self.assertEqual(p.js("return document.activeElement.textContent"), "OK")
                    p.d.switch_to.active_element.send_keys(Keys.RETURN)
                    p.calme()
                    self.assertFalse(p.boite_ouverte())
                    self.assertFalse(p.e("boite").is_displayed())
                    self.assertFalse(p.js("return document.querySelector('main').inert"))
                    self.assertEqual(p.focus(), "info1")
                finally:
                    p.d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                        {"identifier": retenue["identifier"]})

    # A module that cannot load or compile is told in French.
    def test_module_en_panne(self):
        p = self.p
        self.journal_attendu = True
        retenue = p.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            WebAssembly.instantiate = () => Promise.reject(new Error('panne'));
            WebAssembly.instantiateStreaming = WebAssembly.instantiate;"""})
        try:
            p.ouvre()
            p.ferme()
            p.attend(lambda: p.e("panne").is_displayed(), "the message")
            self.assertEqual(p.e("panne").text, "Le programme n'a pas pu démarrer dans ce "
                             "navigateur. Recharge la page ou essaie un autre navigateur.")
            self.assertTrue(p.e(FORM).get_property("hidden"))
        finally:
            p.d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                {"identifier": retenue["identifier"]})

    def test_sans_javascript(self):
        p = self.p
        p.d.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
        try:
            p.d.get(p.url)
            texte = p.d.find_element("tag name", "body").text
        finally:
            p.d.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": False})
        self.assertIn("QUADRILO a besoin de JavaScript pour fonctionner. "
                      "Active JavaScript dans ton navigateur, puis recharge la page.", texte)

    # Events that come while a call runs wait their turn; while a box is open
    # the pupil cannot reach the window at all.
    def test_evenements_pendant_un_appel(self):
        p = self.p
        p.demarre()
        # Two Enters in one task: the second comes while the first call runs.
        p.js("""
            const entree = (id, texte) => {
              const e = document.getElementById(id);
              e.value = texte;
              e.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true}));
            };
            entree('info1', 'ABC');
            entree('info2', 'A');""")
        p.calme()
        self.assertTrue(p.visible("info3"))
        # A real click on a button behind an open box reaches nothing.
        p.saisit("info3", "BC")
        p.tape("info4", "cm")
        p.calme()
        p.js("document.getElementById('Button1').focus()")
        p.d.switch_to.active_element.send_keys(Keys.RETURN)
        p.calme()
        self.assertEqual(p.boite(), ("quadrilo", CONSIGNE, "OK"))
        bouton = p.e("Button3").rect
        ActionChains(p.d).move_by_offset(0, 0).perform()
        p.d.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": "mousePressed", "x": bouton["x"] + 5, "y": bouton["y"] + 5,
            "button": "left", "clickCount": 1})
        p.d.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": "mouseReleased", "x": bouton["x"] + 5, "y": bouton["y"] + 5,
            "button": "left", "clickCount": 1})
        p.calme()
        self.assertEqual(p.boites(), [("quadrilo", CONSIGNE, "OK")])

    # An event that comes between a box's closing and its call's end waits
    # for that call: never two calls into the logic at once.
    def test_un_appel_a_la_fois(self):
        p = self.p
        retenue = p.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": APPELS_EN_COURS})
        try:
            p.demarre()
            p.commence("ABC A AB")
            p.accepte("A", "B", "C", "4")
            p.repond("3")
            self.assertEqual(p.boite()[1], REPRISE)
            # No, and in the same task an Enter in the answer box.
            p.js("""document.querySelector('#boite button[value=non]').click();
                document.getElementById('case_reponse').dispatchEvent(
                    new KeyboardEvent('keydown', {key: 'Enter', bubbles: true}));""")
            p.boites()
            self.assertEqual(p.js("return window.appels_au_plus"), 1)
        finally:
            p.d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                {"identifier": retenue["identifier"]})

    # --- Keyboard and focus ------------------------------------------------

    def clic_sur(self, element):
        r = element.rect
        for genre in ("mousePressed", "mouseReleased"):
            self.p.d.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": genre, "x": r["x"] + min(10, r["width"] / 2),
                "y": r["y"] + r["height"] / 2, "button": "left", "clickCount": 1})

    # A click on the box's text keeps Enter and Space working; Enter presses
    # the default button.
    def test_clic_dans_la_boite(self):
        p = self.p
        p.demarre()
        p.commence("ABC A AB")
        p.accepte("A", "B", "C", "4")
        for touche in (Keys.RETURN, Keys.SPACE):
            with self.subTest(touche=touche):
                p.repond("3")
                self.assertEqual(p.boite()[1], REPRISE)
                self.clic_sur(p.e("boite_texte"))
                p.d.switch_to.active_element.send_keys(touche)
                p.calme()
                self.assertFalse(p.boite_ouverte())
                # Yes: back to the entry of the known length.
                self.assertEqual(p.place("fleche"), (FLECHE[5][1], FLECHE[5][0]))
                p.accepte("4")

    # Clicks on what is no control leave the focus in the answer box.
    def test_clic_hors_controle(self):
        p = self.p
        self.question_7()
        for nom in ("Image1", "question", "sommet0", "cote2", FORM, "cadre"):
            with self.subTest(nom):
                p.js("arguments[0].focus()", p.e("case_reponse"))
                self.clic_sur(p.e(nom))
                self.assertEqual(p.focus(), "case_reponse")
        p.d.switch_to.active_element.send_keys("9", Keys.RETURN)
        p.calme()
        self.assertEqual(p.texte("aire1"), "9 cm ²")

    # The keypad's decimal key with NumLock off is Delete: it deletes.
    def test_suppr_du_pave(self):
        p = self.p
        p.demarre()
        p.js("const e = arguments[0]; e.focus(); e.value = 'ABCD'; e.setSelectionRange(1, 1);",
             p.e("info1"))
        for genre in ("rawKeyDown", "keyUp"):
            p.d.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": genre, "key": "Delete", "code": "NumpadDecimal",
                "windowsVirtualKeyCode": 46, "location": 3})
        self.assertEqual(p.texte("info1"), "ACD")

    # Y and N, with or without Alt, answer the Warning box, as on the desktop:
    # Yes goes back to the known side's length, No stays at the hypotenuse.
    def test_touches_oui_non(self):
        p = self.p
        p.demarre()
        p.commence("ABC A AB")
        p.accepte("A", "B", "C", "4")
        # Enter or Space on a focused No presses No, as Qt's box answers
        # with its focused button.
        for touches, oui in (("n", False), (Keys.ALT + "n", False), ("Y", True),
                             (Keys.CONTROL + "y", None), (Keys.ALT + "y", True),
                             (Keys.TAB + Keys.RETURN, False), (Keys.TAB + Keys.SPACE, False)):
            with self.subTest(touches=touches):
                p.js("arguments[0].value = ''", p.e("case_reponse"))
                p.repond("3")
                self.assertEqual(p.boite()[1], REPRISE)
                p.d.switch_to.active_element.send_keys(touches)
                p.calme()
                if oui is None:
                    self.assertTrue(p.boite_ouverte())
                    p.ferme("No")
                    continue
                self.assertFalse(p.boite_ouverte())
                haut, gauche = FLECHE[5 if oui else 6]
                self.assertEqual(p.place("fleche"), (gauche, haut))
                if oui:
                    p.accepte("4")

    # Tab into a filled box selects its whole text.
    def test_tabulation_selectionne(self):
        p = self.p
        p.demarre()
        p.saisit("info1", "ABC")
        p.tape("info2", "A")
        p.d.switch_to.active_element.send_keys(Keys.SHIFT + Keys.TAB)
        self.assertEqual(p.focus(), "info1")
        self.assertEqual(p.js("const e = document.activeElement;"
                              "return [e.selectionStart, e.selectionEnd]"), [0, 3])
        p.d.switch_to.active_element.send_keys("XYZ")
        self.assertEqual(p.texte("info1"), "XYZ")

    # The English words of the boxes are marked English.
    def test_mots_anglais(self):
        p = self.p
        p.demarre()
        p.commence("ABC A AB")
        p.accepte("A", "B", "C", "4")
        p.repond("3")
        langues = p.js("return [...document.querySelectorAll('#boite_titre, #boite button')]"
                       ".filter((e) => !e.hidden).map((e) => [e.textContent,"
                       " e.closest('[lang]').lang])")
        self.assertEqual(langues, [["Warning", "en"], ["Yes", "en"], ["No", "en"]])
        p.ferme("No")
        p.clique("Button3")
        self.assertEqual(p.js("return [document.getElementById('boite_titre')"
                              ".closest('[lang]').lang, document.querySelector('#boite button')"
                              ".closest('[lang]').lang]"), ["fr", "en"])
        p.ferme()

    # The final area's description says that it is the red one, and the
    # final screen is announced.
    def test_etiquettes_parlees(self):
        p = self.p
        p.demarre()
        p.commence(HYPOTENUSE[0])
        p.accepte(*HYPOTENUSE[1])
        self.assertEqual(p.accessible("aire0"), (
            "LabelText", "25 cm ²", "aire du carré sur l'hypoténuse, écrite en rouge"))
        self.assertEqual(p.accessible("aire1"), (
            "LabelText", "9 cm ²", "aire du carré sur le côté de gauche"))
        self.assertEqual(p.texte("annonce"),
                         "L'aire qui est écrite en rouge te permet de trouver la longueur du "
                         "côté cherché. Trouve la racine carrée de cette valeur. En rouge : aire "
                         "du carré sur l'hypoténuse, 25 cm ².")
        # A new exercise takes the mark away.
        p.repond("5")
        p.boites()
        p.clique("Button2")
        self.assertFalse(p.js("return arguments[0].classList.contains('en-rouge')",
                              p.e("aire0")))
        self.assertEqual(p.e("aire0").get_attribute("aria-description"),
                         "aire du carré sur l'hypoténuse")


class Axe(Navigation):
    """axe-core at every moment of an exercise and with each box open."""

    def axe(self, moment):
        """axe-core over the whole page: no violation at all."""
        p = self.p
        with open(AXE, encoding="utf-8") as f:
            p.js(f.read())
        violations = p.d.execute_async_script("""
            const fin = arguments[arguments.length - 1];
            axe.run(document, {resultTypes: ['violations']})
              .then((r) => fin(r.violations.map((v) => [v.id, v.impact,
                    v.nodes.map((n) => n.target.join(' '))])))
              .catch((e) => fin([['axe', String(e), []]]));""")
        self.assertEqual(violations, [], moment)

    def test_axe(self):
        p = self.p
        p.d.set_script_timeout(30)
        p.ouvre()
        self.axe("the introduction box")
        p.ferme()
        p.attend(lambda: p.focus() == "info1", "the window")
        self.axe("start")
        p.commence(HYPOTENUSE[0])
        p.accepte(*HYPOTENUSE[1][:5])
        self.axe("question 7")
        p.accepte(*HYPOTENUSE[1][5:])
        self.axe("final screen")
        p.tape("resultat", "5")
        p.d.switch_to.active_element.send_keys(Keys.RETURN)
        p.calme()
        self.assertEqual(p.boite()[1], SUCCES)
        self.axe("success box")
        p.boites()
        self.axe("after success")
        # The Warning, Information and error boxes.
        p.demarre()
        p.commence("ABC A AB")
        p.accepte("A", "B", "C", "4")
        p.repond("3")
        self.assertEqual(p.boite()[0], "Warning")
        self.axe("Warning box")
        p.ferme("No")
        p.demarre()
        p.commence("ABC A BC")
        p.accepte("A", "B", "C", "1", "1", "1", "1", "2")
        p.repond("1,4")
        p.ferme()
        self.assertEqual(p.boite(), ("Information", APPROXIMATION, "OK"))
        self.axe("Information box")
        p.ferme()
        p.demarre()
        p.js("""const f = HTMLElement.prototype.focus;
            HTMLElement.prototype.focus = function (...a) {
              if (this.id === 'info2') { HTMLElement.prototype.focus = f;
                                         throw new Error('panne'); }
              return f.apply(this, a); }""")
        p.saisit("info1", "ABC")
        self.assertEqual(p.boite(), ("quadrilo", PANNE, "OK"))
        self.axe("error box")
        p.ferme()
        p.d.get_log("browser")


if __name__ == "__main__":
    sys.exit(principal("QUADRILO_PAGE", "QUADRILO_AXE"))
