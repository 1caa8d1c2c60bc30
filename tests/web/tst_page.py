# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The web page in a real headless Chromium, opened from disk and from a
server on 127.0.0.1: start-up, the three paths to success, hints, the
restart, reveals, a new exercise, the keyboard.

    ctest --preset page -R page_chromium    (or page_servie)

Expected texts come from the tests' fixture tests/support/textes.json; the
form's controls, places and captions from tests/support/formulaire.json."""

import json
import os
import sys
import unittest
import urllib.parse

from selenium.common.exceptions import StaleElementReferenceException, TimeoutException
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from navigateur import Navigateur, Serveur, fichier, principal  # noqa: E402

PAGE = fichier("QUADRILO_PAGE")


def fixture(nom):
    """A JSON fixture of tests/support, which the exercise's and the
    window's tests read too."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", nom),
              encoding="utf-8") as f:
        return json.load(f)


# The texts the pupil reads.
TEXTES = fixture("textes.json")
INTRODUCTION = TEXTES["introduction"]
CONSIGNE = TEXTES["consigne"]
SUCCES = TEXTES["bravo"]
APPROXIMATION = TEXTES["valeur_approchee"]
REPRISE = TEXTES["indice"]["reprise"]
PAS_UN_NOMBRE = TEXTES["indice"]["pas_un_nombre"]
AIRE_MAL_CALCULEE = TEXTES["indice"]["aire_mal_calculee"]
TROP_GRAND = TEXTES["indice"]["trop_grand"]
AIRE_NEGATIVE = TEXTES["aire_negative"]
NOM_EN_TROIS_LETTRES = TEXTES["mise_en_place"]["nom_longueur"]
NOM_EN_MAJUSCULES = TEXTES["mise_en_place"]["nom_majuscules"]
ATTENDUE = TEXTES["reponse_attendue"]
ATTENDUE_APPROCHEE = TEXTES["reponse_attendue_approchee"]

QUESTION_SOMMET = TEXTES["question"]["sommet"]
QUESTION_COTE = TEXTES["question"]["cote"]
QUESTION_AIRE = TEXTES["question"]["aire"]

# The form as its rules describe it.
FORMULAIRE = fixture("formulaire.json")
# The arrow's {Top, Left} for questions 1 to 11.
FLECHE = {q: tuple(place) for q, place in enumerate(FORMULAIRE["fleche"], start=1)}
# The answer box this far above the arrow, the unit box this far right of it.
AU_DESSUS = FORMULAIRE["question"]["case_reponse_au_dessus"]
A_DROITE = FORMULAIRE["question"]["unite_a_droite"]
PREMIERE_AVEC_UNITE = FORMULAIRE["question"]["premiere_avec_unite"]
LARGEUR_CASE_NOMBRE = FORMULAIRE["question"]["largeur_case_nombre"]
# Every control: Left, Top, Width, Height as the window stores them.
PLACES = {c["nom"]: (c["gauche"], c["haut"], c["largeur"], c["hauteur"])
          for c in FORMULAIRE["controles"]}
CAPTIONS = {c["nom"]: c["texte"] for c in FORMULAIRE["controles"]
            if c["texte"] and c["nom"] != "Memo1"}
TOOLTIPS = {c["nom"]: c["bulle"] for c in FORMULAIRE["controles"] if c["bulle"]}
UNITES = FORMULAIRE["unites"]
MEMO = next(c["texte"] for c in FORMULAIRE["controles"] if c["nom"] == "Memo1")
# Tab order 0 to 13; the panel takes no focus.
ORDRE_TABULATION = FORMULAIRE["ordre_tabulation"]

# The form's name, its element's id in the page.
FORM = FORMULAIRE["formulaire"]["nom"]

# The exercises as a pupil plays them, which the exercise's and the window's
# tests play too.
PARCOURS = fixture("parcours.json")
# The three paths: set-up, then answers to be accepted, then the final answer.
HYPOTENUSE, COTE_1, COTE_2 = ((p["depart"], p["reponses"], p["longueur"])
                              for p in sorted(PARCOURS["parcours"], key=lambda p: p["cherche"]))

ATTENTE = 10


def rgb(couleur):
    """(r, g, b) in 0..255 of a computed colour, rgb() or color(srgb)."""
    dedans = couleur[couleur.index("(") + 1:couleur.rindex(")")]
    nombres = [float(n) for n in dedans.replace(",", " ").replace("/", " ").split()
               if n[0].isdigit() or n[0] == "."]
    if couleur.startswith("color("):
        return tuple(round(255 * n) for n in nombres[:3])
    return tuple(round(n) for n in nombres[:3])


def rouges(p):
    """The answer labels drawn in a red (no green, no blue)."""
    couleurs = p.js("return [...document.querySelectorAll('.reponse')].filter((e) => !e.hidden)"
                    ".map((e) => [e.id, getComputedStyle(e).color])")
    return [n for n, c in couleurs if rgb(c)[0] > 0 and rgb(c)[1:] == (0, 0)]


class Page:
    """The page as the pupil drives it, with the boxes it shows."""

    def __init__(self, driver, url):
        self.d = driver
        self.url = url

    def js(self, script, *arguments):
        return self.d.execute_script(script, *arguments)

    def attend(self, condition, quoi):
        try:
            WebDriverWait(self.d, ATTENTE, poll_frequency=0.01).until(lambda _: condition())
        except TimeoutException:
            raise AssertionError("waited in vain for " + quoi) from None

    def boite_ouverte(self):
        return self.js("return document.getElementById('boite').open")

    def calme(self):
        """No call into the logic runs, or one waits on an open box."""
        self.attend(lambda: self.js(
            "return document.getElementById('boite').open ||"
            " !document.documentElement.hasAttribute('data-occupe')"), "the page to settle")

    def ouvre(self):
        self.d.get(self.url)
        self.attend(self.boite_ouverte, "the introduction box")

    def boite(self):
        """(caption, text, buttons) of the open box."""
        return tuple(self.js("""
            const b = document.getElementById('boite');
            return [document.getElementById(b.getAttribute('aria-labelledby')).textContent,
                    document.getElementById(b.getAttribute('aria-describedby')).textContent,
                    [...b.querySelectorAll('button')].filter(x => !x.hidden)
                        .map(x => x.textContent).join('/')];"""))

    def ferme(self, bouton=None):
        """Clicks the box's button (its first when none is named). The
        introduction box comes again for screen readers a while after the
        page has loaded, as a new copy: a button found just before that is
        found again."""
        for essai in range(3):
            try:
                boutons = [b for b in self.d.find_elements(By.CSS_SELECTOR, "#boite button")
                           if b.is_displayed()]
                choisi = boutons[0] if bouton is None else next(b for b in boutons
                                                                if b.text == bouton)
                choisi.click()
                break
            except StaleElementReferenceException:
                if essai == 2:
                    raise
        self.calme()

    def boites(self):
        """Every box shown until the page settles, each closed with its first button."""
        vues = []
        self.calme()
        while self.boite_ouverte():
            vues.append(self.boite())
            self.ferme()
        return vues

    def demarre(self):
        self.ouvre()
        self.ferme()
        self.attend(lambda: self.js("return 'pret' in document.documentElement.dataset"),
                    "the window")

    def e(self, nom):
        return self.d.find_element(By.ID, nom)

    def tape(self, nom, texte):
        self.js("arguments[0].focus()", self.e(nom))
        self.e(nom).send_keys(texte)

    def entree(self, nom, touche=Keys.RETURN):
        self.e(nom).send_keys(touche)
        self.calme()

    def saisit(self, nom, texte):
        self.tape(nom, texte)
        self.entree(nom)

    def clique(self, nom):
        self.e(nom).click()
        self.calme()

    def texte(self, nom):
        """What the control shows."""
        return self.js("const e = arguments[0];"
                       "return e.tagName === 'INPUT' || e.tagName === 'TEXTAREA' ?"
                       " e.value : e.textContent;", self.e(nom))

    def visible(self, nom):
        return self.js("return !arguments[0].hasAttribute('hidden')", self.e(nom))

    def place(self, nom):
        return tuple(self.js("const s = arguments[0].style;"
                             "return [parseInt(s.left), parseInt(s.top)]", self.e(nom)))

    def focus(self):
        return self.js("const a = document.activeElement;"
                       "return a === document.body || a === null ? null : a.id")

    def nom_accessible(self, nom):
        return self.e(nom).accessible_name

    def accessible(self, nom):
        """(role, name, description) that the accessibility tree gives a
        screen reader for the element, None when it is left out."""
        objet = self.d.execute_cdp_cmd("Runtime.evaluate", {
            "expression": f"document.getElementById({nom!r})"})["result"]["objectId"]
        n = self.d.execute_cdp_cmd("Accessibility.getPartialAXTree", {
            "objectId": objet, "fetchRelatives": False})["nodes"][0]
        if n.get("ignored"):
            return None
        return tuple(n.get(k, {}).get("value", "") for k in ("role", "name", "description"))

    def prepare(self, depart, unite="cm"):
        triangle, angle, cote = depart.split()
        for nom, texte in (("info1", triangle), ("info2", angle), ("info3", cote)):
            self.saisit(nom, texte)
            assert not self.boite_ouverte(), (nom, self.boite())
        self.tape("info4", unite)
        self.calme()

    def commence(self, depart, unite="cm"):
        self.prepare(depart, unite)
        self.clique("Button1")
        assert self.boites() == [("quadrilo", CONSIGNE, "OK")]

    def boite_reponse(self):
        return "resultat" if self.visible("resultat") else "case_reponse"

    def repond(self, texte):
        self.saisit(self.boite_reponse(), texte)

    def accepte(self, *reponses):
        for r in reponses:
            self.repond(r)
            assert not self.boite_ouverte(), (r, self.boite())


class Chromium(unittest.TestCase):
    """One headless Chromium for a suite; the page logs nothing."""

    url = None

    @classmethod
    def setUpClass(cls):
        cls.navigateur = Navigateur()

    @classmethod
    def tearDownClass(cls):
        cls.navigateur.quitte()

    def setUp(self):
        self.p = Page(self.navigateur.driver, self.url or urllib.parse.urljoin(
            "file:", urllib.parse.quote(os.path.abspath(PAGE))))
        self.navigateur.driver.get_log("browser")

    def tearDown(self):
        # The page logs nothing: no error, no failed request.
        journal = [e for e in self.navigateur.driver.get_log("browser")
                   if e["level"] in ("SEVERE", "WARNING")]
        self.assertEqual(journal, [])


class TestPage(Chromium):
    # Start-up: the introduction box stands alone, then the window with the
    # focus in info1.
    def test_demarrage(self):
        p = self.p
        p.ouvre()
        self.assertEqual(p.boite(), ("quadrilo", INTRODUCTION, "OK"))
        self.assertEqual(p.nom_accessible("boite"), "quadrilo")
        self.assertTrue(p.e(FORM).get_property("hidden"))
        p.ferme()
        p.attend(lambda: p.focus() == "info1", "the focus in info1")
        self.assertFalse(p.e(FORM).get_property("hidden"))
        # The focus says where the pupil starts; nothing else is announced.
        self.assertEqual(p.texte("annonce"), "")
        montres = {n for n in PLACES if p.visible(n)}
        # The side labels are shown, but empty.
        self.assertEqual(montres, {"Image1", "cote1", "cote2", "cote0", "etape1", "info1",
                                   "Button3"})
        self.assertEqual(p.texte("info1"), "")
        self.assertEqual(p.js("return document.title"), "QUADRILO")

    # The page opens the introduction box by itself while the module
    # compiles; closed before the module is ready, it is not shown again.
    def test_introduction_fermee_avant_le_module(self):
        p = self.p
        retenue = p.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            const instancie = WebAssembly.instantiate;
            window.libere_module = null;
            WebAssembly.instantiate = (...a) =>
                new Promise((r) => { window.libere_module = () => r(instancie(...a)); });"""})
        try:
            p.ouvre()
            p.attend(lambda: p.js("return window.libere_module !== null"), "the module")
            self.assertEqual(p.boite(), ("quadrilo", INTRODUCTION, "OK"))
            p.d.switch_to.active_element.send_keys(Keys.RETURN)
            self.assertFalse(p.boite_ouverte())
            self.assertTrue(p.e(FORM).get_property("hidden"))
            p.js("window.libere_module()")
            p.attend(lambda: p.js("return 'pret' in document.documentElement.dataset"),
                     "the window")
            self.assertFalse(p.boite_ouverte())
            self.assertEqual(p.focus(), "info1")
        finally:
            p.d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                {"identifier": retenue["identifier"]})

    def test_controles_a_leur_place(self):
        p = self.p
        p.demarre()
        for nom, (gauche, haut, largeur, hauteur) in PLACES.items():
            with self.subTest(nom):
                style = p.js("const s = arguments[0].style;"
                             "return [s.left, s.top, s.width, s.height]", p.e(nom))
                self.assertEqual(style, [f"{gauche}px", f"{haut}px", f"{largeur}px",
                                         f"{hauteur}px"])
        for nom, texte in CAPTIONS.items():
            with self.subTest(nom):
                self.assertEqual(p.texte(nom), texte)
        for nom, texte in TOOLTIPS.items():
            with self.subTest(nom):
                self.assertEqual(p.e(nom).get_attribute("title"), texte)
        self.assertEqual(p.js("return arguments[0].querySelectorAll('[title]').length", p.e(FORM)),
                         len(TOOLTIPS))
        self.assertEqual(p.js("return [...document.getElementById('info4').list.options]"
                              ".map(o => o.value)"), UNITES)
        self.assertEqual(p.texte("Memo1"), MEMO)
        self.assertEqual(p.js("return getComputedStyle(arguments[0]).fontSize", p.e("info1")),
                         "13px")
        for grande in ("question", "Memo1"):
            self.assertEqual(p.js("return getComputedStyle(arguments[0]).fontSize",
                                  p.e(grande)), "16px")
        self.assertTrue(p.js("return document.fonts.check('13px \"Comic Neue\"')"))
        # Every element of the form is one of its controls, named as the desktop names it.
        ids = set(p.js("return [...arguments[0].querySelectorAll('[id]:not(datalist)')]"
                       ".map(e => e.id)", p.e(FORM)))
        self.assertEqual(ids, set(PLACES))

    # The three paths to success, each with what the final screen shows.
    def test_trois_parcours(self):
        cas = {"hypotenuse": (HYPOTENUSE, "aire0", "25 cm ²"),
               "cote 1": (COTE_1, "aire1", "9 cm ²"),
               "cote 2": (COTE_2, "aire2", "16 cm ²")}
        for nom, ((depart, reponses, finale), rouge, aire) in cas.items():
            with self.subTest(nom):
                p = self.p
                p.demarre()
                p.commence(depart)
                self.assertEqual(p.focus(), "case_reponse")
                p.accepte(*reponses)
                self.assertEqual(p.focus(), "resultat")
                self.assertEqual(p.texte(rouge), aire)
                self.assertEqual(rouges(p), [rouge])
                self.assertEqual(p.texte("unite"), "cm")
                self.assertEqual(p.place("unite"), (368, 392))
                self.assertFalse(p.visible("fleche") or p.visible("question"))
                p.repond(finale)
                self.assertEqual(p.boites(), [("quadrilo", SUCCES, "OK")])
                self.assertTrue(p.visible("Button2"))
                self.assertFalse(p.visible("Button4") or p.visible("Memo1"))
                self.assertEqual(p.focus(), "resultat")

    def test_fleche_et_boites_suivent_les_questions(self):
        p = self.p
        p.demarre()
        p.commence(HYPOTENUSE[0])
        for question, reponse in zip((1, 2, 3, 4, 5, 7, 8, 9), HYPOTENUSE[1]):
            haut, gauche = FLECHE[question]
            self.assertEqual(p.place("fleche"), (gauche, haut), question)
            self.assertEqual(p.place("case_reponse"), (gauche, haut - AU_DESSUS), question)
            if question >= PREMIERE_AVEC_UNITE:
                self.assertEqual(p.place("unite"), (gauche + A_DROITE, haut - AU_DESSUS),
                                 question)
            p.accepte(reponse)
        self.assertEqual([p.texte(n) for n in ("sommet0", "sommet1", "sommet2")],
                         ["A", "B", "C"])
        self.assertEqual([p.texte(n) for n in ("aire1", "aire2", "aire0")],
                         ["9 cm ²", "16 cm ²", "25 cm ²"])

    # The question is announced, and the answer box named after it, once the
    # arrow is in place.
    def test_question_annoncee(self):
        p = self.p
        p.demarre()
        p.commence(HYPOTENUSE[0])
        attendus = [
            QUESTION_SOMMET + " (le sommet de l'angle droit)",
            QUESTION_SOMMET + " (le sommet de gauche)",
            QUESTION_SOMMET + " (le sommet de droite)",
            QUESTION_COTE + " (le côté de gauche)",
            QUESTION_COTE + " (le côté de droite)",
            QUESTION_AIRE + " (le carré construit sur le côté de gauche)",
        ]
        for attendu, reponse in zip(attendus, HYPOTENUSE[1]):
            self.assertEqual(p.texte("annonce"), attendu)
            self.assertEqual(p.nom_accessible("case_reponse"), attendu)
            self.assertEqual(p.js("return document.getElementById('annonce')"
                                  ".getAttribute('aria-live')"), "polite")
            p.accepte(reponse)
        self.assertEqual(p.nom_accessible("fleche"),
                         "Flèche rouge sur le carré construit sur le côté de droite")

    def test_noms_accessibles(self):
        p = self.p
        p.demarre()
        noms = {"info1": "Le triangle s'appelle", "Button3": "Revoir le message d'introduction"}
        for nom, attendu in noms.items():
            self.assertEqual(p.nom_accessible(nom), attendu)
        # The captions and the question are labels named by their text; the
        # answer labels are named by their value and described by their
        # context, as on the desktop.
        p.commence(HYPOTENUSE[0])
        p.accepte("A", "B")
        for nom, nom_accessible, description in (
                ("etape1", CAPTIONS["etape1"], ""),
                ("question", QUESTION_SOMMET, ""),
                ("sommet0", "A", "sommet de l'angle droit"),
                ("sommet1", "B", "sommet de gauche"),
                ("cote1", "", "longueur du côté de gauche"),
                ("sommet2", None, None)):
            with self.subTest(nom):
                attendu = ("LabelText", nom_accessible, description) if nom_accessible is not None \
                    else None
                self.assertEqual(p.accessible(nom), attendu)

    def test_indices(self):
        for cas in PARCOURS["indices"]:
            with self.subTest(cas["nom"]):
                p = self.p
                p.demarre()
                p.commence(cas["depart"])
                p.accepte(*cas["avant"])
                boite = p.boite_reponse()
                for rejetee, cle in zip(cas["refusees"], cas["indices"]):
                    groupe, nom = cle.split(".")
                    p.js("arguments[0].value = ''", p.e(boite))
                    p.repond(rejetee)
                    self.assertEqual(p.boites(), [("quadrilo", TEXTES[groupe][nom], "OK")], rejetee)
                    # The box gives the focus back; the rejected text stays.
                    self.assertEqual(p.focus(), boite)
                    self.assertEqual(p.texte(boite), rejetee)

    def test_mise_en_place_refusee(self):
        # Windows-1252 at the boundary: each of these is three characters there.
        cas = [("ab", NOM_EN_TROIS_LETTRES),
               ("ABCD", NOM_EN_TROIS_LETTRES),
               ("abc", NOM_EN_MAJUSCULES),
               ("ÀBC", NOM_EN_MAJUSCULES),
               ("€BC", NOM_EN_MAJUSCULES),
               ("ΩBC", NOM_EN_MAJUSCULES),
               ("\U0001F600BC", NOM_EN_MAJUSCULES)]
        p = self.p
        p.demarre()
        for texte, message in cas:
            with self.subTest(texte):
                p.js("arguments[0].value = ''", p.e("info1"))
                p.saisit("info1", texte)
                self.assertEqual(p.boites(), [("quadrilo", message, "OK")])
                self.assertEqual(p.texte("info1"), texte)
                self.assertEqual(p.focus(), "info1")
                self.assertFalse(p.visible("info2"))

    def test_unite_hors_ascii(self):
        p = self.p
        p.demarre()
        p.commence("ABC A BC", unite="€µ")
        p.accepte("A", "B", "C", "3")
        self.assertEqual(p.texte("cote1"), "3 €µ")

    def test_reprise_oui_et_non(self):
        p = self.p
        p.demarre()
        p.commence("ABC A AB")
        p.accepte("A", "B", "C", "4")
        p.repond("3")
        self.assertEqual(p.boite(), ("Warning", REPRISE, "Yes/No"))
        self.assertEqual(p.nom_accessible("boite"), "Warning")
        p.ferme("No")
        self.assertFalse(p.boite_ouverte())
        self.assertEqual(p.texte("case_reponse"), "3")
        self.assertEqual(p.place("fleche"), (FLECHE[6][1], FLECHE[6][0]))
        # Escape answers No.
        p.entree("case_reponse")
        self.assertEqual(p.boite()[1], REPRISE)
        p.e("boite").send_keys(Keys.ESCAPE)
        p.calme()
        self.assertFalse(p.boite_ouverte())
        self.assertEqual(p.place("fleche"), (FLECHE[6][1], FLECHE[6][0]))
        # Yes: back to the known side's length, the side labels emptied.
        p.entree("case_reponse")
        p.ferme("Yes")
        self.assertFalse(p.boite_ouverte())
        self.assertEqual(p.place("fleche"), (FLECHE[5][1], FLECHE[5][0]))
        self.assertEqual((p.texte("cote1"), p.texte("cote2"), p.texte("case_reponse")),
                         ("", "", ""))
        self.assertEqual(p.texte("sommet2"), "C")
        p.accepte("4", "5", "16")
        self.assertEqual(p.texte("unite"), "cm ²")

    def test_revele(self):
        p = self.p
        p.demarre()
        p.commence(HYPOTENUSE[0])
        p.accepte("A", "B", "C", "3", "4")
        p.clique("Button4")
        self.assertEqual(p.boites(), [("quadrilo", ATTENDUE + "9", "OK")])
        self.assertEqual(p.texte("case_reponse"), "")

    def test_revele_approchee_et_succes_approche(self):
        p = self.p
        p.demarre()
        p.commence("ABC A BC")
        p.accepte("A", "B", "C", "1", "1", "1", "1", "2")
        p.clique("Button4")
        self.assertEqual(p.boites(), [("quadrilo", ATTENDUE_APPROCHEE + "1,4142135623731", "OK")])
        p.repond("1,4")
        self.assertEqual(p.boites(), [("quadrilo", SUCCES, "OK"),
                                      ("Information", APPROXIMATION, "OK")])

    def test_revele_aire_negative(self):
        p = self.p
        p.demarre()
        p.commence("ABC A AB")
        p.accepte("A", "B", "C", "-5", "3", "25", "9", "-16")
        p.clique("Button4")
        self.assertEqual(p.boites(), [("quadrilo", AIRE_NEGATIVE, "OK")])

    def test_nombre_trop_grand(self):
        p = self.p
        p.demarre()
        p.commence(HYPOTENUSE[0])
        p.accepte("A", "B", "C")
        p.repond("1E3000")
        self.assertEqual(p.boites(), [("quadrilo", TROP_GRAND, "OK")])
        self.assertEqual(p.texte("cote1"), "")
        self.assertEqual(p.place("fleche"), (FLECHE[4][1], FLECHE[4][0]))

    def test_nouvelle_recherche_et_rappel(self):
        p = self.p
        p.demarre()
        p.commence(HYPOTENUSE[0])
        p.clique("Button5")
        self.assertEqual(p.boites(), [("quadrilo", TEXTES["theoreme"], "OK")])
        p.accepte(*HYPOTENUSE[1])
        p.repond(HYPOTENUSE[2])
        p.boites()
        p.clique("Button2")
        # The focused button hidden, the focus goes where the pupil begins,
        # the first shown control in the tab order, as on the desktop.
        self.assertEqual(p.focus(), next(n for n in ORDRE_TABULATION if p.visible(n)))
        self.assertEqual(p.focus(), "info1")
        for nom in ("sommet0", "sommet1", "sommet2", "aire0", "aire1", "aire2", "resultat",
                    "etape5", "Button2", "info2", "info4", "Button5"):
            self.assertFalse(p.visible(nom), nom)
        self.assertTrue(p.visible("info1") and p.visible("etape1"))
        self.assertEqual((p.texte("info1"), p.texte("resultat")), ("", ""))
        # A second exercise on the same page.
        p.commence(COTE_2[0], unite="mm")
        p.accepte(*COTE_2[1])
        p.repond(COTE_2[2])
        self.assertEqual(p.boites(), [("quadrilo", SUCCES, "OK")])

    def test_introduction_pendant_l_exercice(self):
        p = self.p
        p.demarre()
        p.commence(HYPOTENUSE[0])
        p.accepte("A")
        p.clique("Button3")
        self.assertEqual(p.boites(), [("quadrilo", INTRODUCTION, "OK")])
        self.assertEqual(p.texte("sommet0"), "A")
        self.assertEqual(p.place("fleche"), (FLECHE[2][1], FLECHE[2][0]))

    # One call at a time: while a box is open, the window takes nothing.
    def test_boite_modale(self):
        p = self.p
        p.demarre()
        p.saisit("info1", "ab")
        self.assertTrue(p.boite_ouverte())
        p.js("document.getElementById('Button3').click()")
        p.calme()
        self.assertEqual(p.boite()[1], NOM_EN_TROIS_LETTRES)
        p.ferme()
        self.assertFalse(p.boite_ouverte())

    # Keyboard alone, main and keypad Enter; the Enter that opens a box does
    # not press its button.
    def test_clavier_seul(self):
        p = self.p
        p.ouvre()
        actif = p.d.switch_to.active_element
        actif.send_keys(Keys.RETURN)
        p.attend(lambda: p.focus() == "info1", "the focus in info1")

        def touches(*t):
            p.d.switch_to.active_element.send_keys(*t)
            p.calme()

        touches("ab", Keys.ENTER)  # the keypad's Enter
        self.assertTrue(p.boite_ouverte())
        touches(Keys.RETURN)
        self.assertFalse(p.boite_ouverte())
        self.assertEqual(p.focus(), "info1")
        touches(Keys.BACKSPACE, Keys.BACKSPACE, "ABC", Keys.RETURN)
        self.assertEqual(p.focus(), "info2")
        touches("A", Keys.ENTER)
        touches("BC", Keys.RETURN)
        self.assertEqual(p.focus(), "info3")
        # The unit box appeared beside the focus: a screen reader hears its name.
        self.assertEqual(p.texte("annonce"), CAPTIONS["etape4"])
        touches(Keys.TAB)
        self.assertEqual(p.focus(), "Button3")
        touches(Keys.TAB)
        self.assertEqual(p.focus(), "info4")
        touches("cm")
        touches(Keys.SHIFT, Keys.TAB, Keys.SHIFT)
        touches(Keys.SHIFT, Keys.TAB, Keys.SHIFT)
        self.assertEqual(p.focus(), "Button1")
        touches(Keys.RETURN)
        self.assertEqual(p.boite(), ("quadrilo", CONSIGNE, "OK"))
        touches(Keys.RETURN)
        self.assertEqual(p.focus(), "case_reponse")
        for reponse in HYPOTENUSE[1]:
            touches(reponse, Keys.RETURN)
            self.assertFalse(p.boite_ouverte(), reponse)
        touches(HYPOTENUSE[2], Keys.ENTER)
        self.assertEqual(p.boite(), ("quadrilo", SUCCES, "OK"))
        touches(Keys.RETURN)
        self.assertEqual(p.focus(), "resultat")
        # The Yes/No box by its access keys.
        p.demarre()
        p.commence("ABC A AB")
        p.accepte("A", "B", "C", "4")
        touches("3", Keys.RETURN)
        self.assertEqual(p.boite()[1], REPRISE)
        touches("n")
        self.assertFalse(p.boite_ouverte())
        touches(Keys.RETURN)
        touches(Keys.RETURN)  # Yes is the default button
        self.assertEqual(p.place("fleche"), (FLECHE[5][1], FLECHE[5][0]))

    def test_ordre_de_tabulation(self):
        p = self.p
        p.demarre()
        p.prepare("ABC A BC")
        p.js("arguments[0].focus()", p.e("info1"))
        montres = [n for n in ORDRE_TABULATION if p.visible(n)]
        self.assertEqual(montres, ["info1", "info2", "info3", "Button1", "Button3", "info4"])
        # Forwards from the first, then backwards from it: both wrap round.
        for touches, attendus in ((Keys.TAB, montres + montres[:1]),
                                  (Keys.SHIFT + Keys.TAB, montres[:1] + montres[::-1])):
            with self.subTest(touches=touches):
                p.js("arguments[0].focus()", p.e("info1"))
                vus = []
                for _ in attendus:
                    vus.append(p.focus())
                    p.d.switch_to.active_element.send_keys(touches)
                self.assertEqual(vus, attendus)
        # From no control, the page itself holding the focus (a click on its
        # background after a blur): Tab goes to the first, Shift+Tab to the last.
        for touches, attendu in ((Keys.TAB, montres[0]), (Keys.SHIFT + Keys.TAB, montres[-1])):
            with self.subTest("from the page", touches=touches):
                p.js("document.activeElement.blur()")
                self.assertIsNone(p.focus())
                p.d.switch_to.active_element.send_keys(touches)
                self.assertEqual(p.focus(), attendu)

    # The keypad's decimal key types the decimal comma in every edit box, with
    # a "." or a "," from the layout; the main "." key still types ".".
    def test_virgule_du_pave(self):
        p = self.p
        p.demarre()

        def pave(nom, touche):
            p.js("const e = arguments[0]; e.focus(); e.value = '1234';"
                 "e.setSelectionRange(1, 3);", p.e(nom))
            p.d.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": "keyDown", "key": touche, "code": "NumpadDecimal", "text": touche,
                "unmodifiedText": touche, "windowsVirtualKeyCode": 110, "location": 3})
            p.d.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": "keyUp", "key": touche, "code": "NumpadDecimal",
                "windowsVirtualKeyCode": 110, "location": 3})
            p.calme()
            return p.texte(nom)

        p.prepare("ABC A BC")
        for nom in ("info1", "info2", "info3", "info4"):
            for touche in (".", ","):
                with self.subTest(nom=nom, touche=touche):
                    self.assertEqual(pave(nom, touche), "1,4")
        p.demarre()
        p.commence("ABC A BC")
        p.accepte("A", "B", "C")
        for nom in ("case_reponse", "unite"):
            with self.subTest(nom=nom):
                self.assertEqual(pave(nom, "."), "1,4")
        # The main keyboard's "." is no comma.
        p.js("arguments[0].value = 'cm'", p.e("unite"))
        p.js("arguments[0].value = ''", p.e("case_reponse"))
        p.tape("case_reponse", "3.5")
        p.entree("case_reponse")
        self.assertEqual(p.boites(), [("quadrilo", PAS_UN_NOMBRE, "OK")])
        # Keypad 3, keypad decimal, keypad 5: the answer 3,5.
        p.js("arguments[0].value = ''", p.e("case_reponse"))
        p.tape("case_reponse", Keys.NUMPAD3 + Keys.DECIMAL + Keys.NUMPAD5)
        self.assertEqual(p.texte("case_reponse"), "3,5")
        p.entree("case_reponse")
        self.assertFalse(p.boite_ouverte())
        self.assertEqual(p.texte("cote1"), "3,5 cm")
        p.accepte("4", "12,25", "16", "28,25")
        self.assertEqual(pave("resultat", "."), "1,4")


class TestPageServie(TestPage):
    """The same page from a web server on 127.0.0.1, which the test starts and stops:
    the start-up, the window, the three paths and the keyboard."""

    @classmethod
    def setUpClass(cls):
        cls.serveur = Serveur(os.path.dirname(os.path.abspath(PAGE)))
        cls.url = f"http://127.0.0.1:{cls.serveur.port}/" + os.path.basename(PAGE)
        super().setUpClass()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        cls.serveur.arrete()


for _nom in [n for n in dir(TestPage) if n.startswith("test_")]:
    if _nom not in ("test_demarrage", "test_controles_a_leur_place", "test_trois_parcours",
                    "test_clavier_seul"):
        setattr(TestPageServie, _nom, None)


if __name__ == "__main__":
    sys.exit(principal("QUADRILO_PAGE"))
