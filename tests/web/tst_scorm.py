# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page as a SCORM 1.2 package: the zip and its manifest, then the
package's page inside a test platform (scorm-again's SCORM 1.2 run-time as
the API, the page in a frame), in headless Chromium and in WebKitGTK: the
calls in their order, the lesson status after a solved and an abandoned
exercise, the session time, and platforms that fail.

    ctest --preset page -L scorm

Expected values are SCORM 1.2's and the design's, written out here."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse
import xml.etree.ElementTree as ET
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from navigateur import Navigateur, NavigateurWebKit, Serveur, fichier, principal  # noqa: E402
from tst_page import CONSIGNE, HYPOTENUSE, INTRODUCTION, SUCCES, Page  # noqa: E402

PAQUET = fichier("QUADRILO_PAQUET")
# scorm-again's SCORM 1.2 run-time, dist/scorm12.js.
RUNTIME = fichier("QUADRILO_SCORM_AGAIN")
PLATEFORME = os.path.join(os.path.dirname(os.path.abspath(__file__)), "plateforme",
                          "plateforme.html")

CP = "{http://www.imsproject.org/xsd/imscp_rootv1p1p2}"
ADLCP = "{http://www.adlnet.org/xsd/adlcp_rootv1p2}"
MD = "{http://www.imsglobal.org/xsd/imsmd_rootv1p2p1}"
XML = "{http://www.w3.org/XML/1998/namespace}"

# Written by the tests before the package's page, in a copy of it. What the
# page would log (errors, rejections, console errors and warnings) is kept in
# erreurs_page by the window that outlives it, the platform's (in a message to
# it when it is of another origin); with ?horloge in its address, the page's
# clock stands at window.horloge milliseconds, which the test moves.
SONDE = """<script>
(() => {
  const haut = window.opener ?? window.top;
  let note;
  try {
    haut.erreurs_page ??= new haut.Array();
    note = (texte) => haut.erreurs_page.push(String(texte));
  } catch {
    note = (texte) => haut.postMessage({ erreur_page: String(texte) }, "*");
  }
  addEventListener("error", (e) => note("error: " + (e.message ?? e.target?.outerHTML)), true);
  addEventListener("unhandledrejection", (e) => note("rejection: " + e.reason));
  for (const niveau of ["error", "warn"]) {
    const ecrit = console[niveau];
    console[niveau] = (...a) => { note(niveau + ": " + a.join(" ")); ecrit.apply(console, a); };
  }
  if (new URLSearchParams(location.search).has("horloge")) {
    window.horloge = 0;
    performance.now = () => window.horloge;
  }
})();
</script>
"""
PAGE_SONDEE = "quadrilo-sonde.html"

# SCORM 1.2's CMITimespan as the page writes it: four digits of hours.
DUREE = re.compile(r"^(\d{4}):([0-5]\d):([0-5]\d)\.(\d\d)$")


class TestPaquet(unittest.TestCase):
    """The zip as a platform reads it."""

    @classmethod
    def setUpClass(cls):
        with zipfile.ZipFile(PAQUET) as z:
            cls.noms = z.namelist()
            cls.contenu = {n: z.read(n) for n in cls.noms}

    def test_manifeste_xml(self):
        self.assertIn("imsmanifest.xml", self.noms)
        with tempfile.NamedTemporaryFile(suffix=".xml") as f:
            f.write(self.contenu["imsmanifest.xml"])
            f.flush()
            lint = subprocess.run(["xmllint", "--noout", f.name], capture_output=True, text=True)
        self.assertEqual((lint.returncode, lint.stderr), (0, ""))

    def test_champs_du_manifeste(self):
        m = ET.fromstring(self.contenu["imsmanifest.xml"])
        self.assertEqual(m.tag, CP + "manifest")
        self.assertEqual(m.findtext(CP + "metadata/" + CP + "schema"), "ADL SCORM")
        self.assertEqual(m.findtext(CP + "metadata/" + CP + "schemaversion"), "1.2")
        organisations = m.find(CP + "organizations")
        (organisation,) = organisations.findall(CP + "organization")
        self.assertEqual(organisations.get("default"), organisation.get("identifier"))
        self.assertEqual(organisation.findtext(CP + "title"), "QUADRILO")
        (item,) = organisation.iter(CP + "item")
        self.assertEqual(item.findtext(CP + "title"), "QUADRILO")
        (ressource,) = m.find(CP + "resources").findall(CP + "resource")
        self.assertEqual(item.get("identifierref"), ressource.get("identifier"))
        self.assertEqual(ressource.get(ADLCP + "scormtype"), "sco")
        self.assertEqual(ressource.get("type"), "webcontent")
        self.assertEqual(ressource.get("href"), "quadrilo.html")
        # The files the manifest names are those of the zip, all local.
        fichiers = [f.get("href") for f in ressource.findall(CP + "file")]
        self.assertEqual(sorted(fichiers + ["imsmanifest.xml"]), sorted(self.noms))
        self.assertIn("quadrilo.html", fichiers)
        lom = m.find(CP + "metadata/" + MD + "lom")
        self.assertEqual(lom.findtext(f"{MD}general/{MD}title/{MD}langstring"), "QUADRILO")
        description = lom.find(f"{MD}general/{MD}description/{MD}langstring")
        self.assertEqual(description.get(XML + "lang"), "fr")
        self.assertIn("théorème de Pythagore", description.text)
        droits = lom.findtext(f"{MD}rights/{MD}description/{MD}langstring")
        self.assertIn("GPL-3.0-or-later", droits)
        for chemin in re.findall(r"licences/[\w.-]+\.txt", droits):
            self.assertIn(chemin, self.noms)
        # Nothing sends the platform to the network, not even for a schema.
        texte = self.contenu["imsmanifest.xml"].decode()
        self.assertNotIn("schemaLocation", texte)
        for element in m.iter():
            for valeur in element.attrib.values():
                self.assertNotRegex(valeur, r"^[a-z]+:", element.tag)

    def test_la_page_meme(self):
        with open(os.path.join(os.path.dirname(PAQUET), "quadrilo.html"), "rb") as f:
            self.assertEqual(self.contenu["quadrilo.html"], f.read())
        self.assertNotRegex(self.contenu["quadrilo.html"].decode(),
                            r"""(src|href)\s*=\s*["']?(https?:)?//""")


class Chromium:
    """Chromium, whose driver reads the page's log: the package's page itself."""

    demarre = Navigateur
    page = "quadrilo.html"

    @staticmethod
    def erreurs(d):
        return [e for e in d.get_log("browser") if e["level"] in ("SEVERE", "WARNING")]


class WebKit:
    """WebKitGTK, whose driver reads no log: the page with the probe before it."""

    page = PAGE_SONDEE

    @staticmethod
    def demarre():
        # As chromedriver does, let a page open a window without a click: the
        # platform opens the package's page in one.
        return NavigateurWebKit(arguments=["--javascript-can-open-windows-automatically=true"])

    @staticmethod
    def erreurs(d):
        return d.execute_script("const e = window.erreurs_page ?? []; window.erreurs_page = [];"
                                "return e")


class Plateforme:
    """The package's page inside the test platform, served from 127.0.0.1, in
    the engine that the test class names."""

    moteur = None

    @classmethod
    def setUpClass(cls):
        cls.dossier = tempfile.mkdtemp(prefix="quadrilo-scorm-")
        with zipfile.ZipFile(PAQUET) as z:
            z.extractall(cls.dossier)
        with open(os.path.join(cls.dossier, "quadrilo.html"), encoding="utf-8") as f:
            page = f.read()
        with open(os.path.join(cls.dossier, PAGE_SONDEE), "w", encoding="utf-8") as f:
            f.write(page.replace("<head>\n", "<head>\n" + SONDE, 1))
        shutil.copy(PLATEFORME, cls.dossier)
        shutil.copy(RUNTIME, os.path.join(cls.dossier, "scorm12.js"))
        cls.serveur = Serveur(cls.dossier)
        cls.racine = f"http://127.0.0.1:{cls.serveur.port}/"
        try:
            cls.navigateur = cls.moteur.demarre()
        except Exception:
            cls.serveur.arrete()
            raise
        cls.principale = cls.navigateur.driver.current_window_handle

    @classmethod
    def tearDownClass(cls):
        cls.navigateur.quitte()
        cls.serveur.arrete()
        shutil.rmtree(cls.dossier, ignore_errors=True)

    def setUp(self):
        self.d = self.navigateur.driver
        self.plateforme()
        self.moteur.erreurs(self.d)
        self.erreurs = []

    def tearDown(self):
        # Whatever the platform does, the page logs nothing.
        self.releve()
        self.assertEqual(self.erreurs, [])

    def releve(self):
        """What the page has logged so far, read before the platform goes."""
        self.plateforme()
        self.erreurs += self.moteur.erreurs(self.d)

    # The platform's side.

    def plateforme(self):
        self.d.switch_to.window(self.principale)
        self.d.switch_to.default_content()

    def ouvre(self, cadre="simple", page=None, **reglages):
        """Opens the platform; the page inside it, its introduction box open."""
        self.releve()
        requete = urllib.parse.urlencode(dict(cadre=cadre, page=page or self.moteur.page,
                                              **reglages))
        self.cadre = cadre
        self.debut = time.monotonic()
        self.d.get(self.racine + "plateforme.html?" + requete)
        return self.entre()

    def fenetre(self):
        """The page's window, opened by the platform."""
        (autre,) = set(self.d.window_handles) - {self.principale}
        return autre

    def entre(self):
        if self.cadre == "fenetre":
            Page(self.d, None).attend(lambda: len(self.d.window_handles) == 2, "the window")
            self.d.switch_to.window(self.fenetre())
        else:
            self.d.switch_to.frame("contenu")
            if self.cadre == "imbrique":
                self.d.switch_to.frame("contenu")
        p = Page(self.d, None)
        p.attend(p.boite_ouverte, "the introduction box")
        return p

    def journal(self):
        self.plateforme()
        try:
            return self.d.execute_script("return window.journal")
        finally:
            self.entre_sans_attendre()

    def entre_sans_attendre(self):
        if self.cadre == "fenetre":
            if len(self.d.window_handles) == 2:
                self.d.switch_to.window(self.fenetre())
        else:
            self.d.switch_to.frame("contenu")
            if self.cadre == "imbrique":
                self.d.switch_to.frame("contenu")

    def attend_journal(self, p, n):
        p.attend(lambda: len(self.journal()) >= n, f"{n} calls to the platform")

    def quitte(self):
        """The pupil leaves the page; the platform's calls once it has gone."""
        self.plateforme()
        if self.cadre == "fenetre":
            self.d.execute_script("window.contenu.close()")
            parti = "return window.contenu.closed"
        else:
            self.d.execute_script("const f = document.getElementById('contenu');"
                                  "f.removeAttribute('srcdoc'); f.src = 'about:blank'")
            parti = ("const d = document.getElementById('contenu').contentDocument;"
                     "return d.URL === 'about:blank' && d.readyState === 'complete'")
        Page(self.d, None).attend(lambda: self.d.execute_script(parti), "the page to go")
        self.fin = time.monotonic()
        return self.d.execute_script("return window.journal")

    def statut(self):
        self.plateforme()
        return self.d.execute_script("return window.cmi.core.lesson_status")

    # The pupil's side.

    def resout(self, p):
        """One exercise solved, with the boxes the pupil saw."""
        boites = p.boites()
        p.attend(lambda: p.js("return 'pret' in document.documentElement.dataset"), "the window")
        depart, reponses, finale = HYPOTENUSE
        p.prepare(depart)
        p.clique("Button1")
        boites += p.boites()
        p.accepte(*reponses)
        p.repond(finale)
        return boites + p.boites()

    @staticmethod
    def ecran(p):
        """Every control as the pupil sees it, and where the focus is."""
        return p.js("""
            return [document.activeElement.id,
                    [...document.querySelectorAll('#Form1 > [id]')].map((e) => [
                        e.id, e.hidden, e.disabled ?? null, e.style.cssText,
                        e.tagName === 'INPUT' || e.tagName === 'TEXTAREA' ? e.value
                                                                         : e.textContent])];""")

    def appels(self, *statuts, duree=None, fin=True):
        """The calls a working platform sees, its answers included."""
        attendus = [["LMSInitialize", [""], "true"],
                    ["LMSGetValue", ["cmi.core.lesson_status"], "not attempted"]]
        for s in statuts:
            attendus += [["LMSSetValue", ["cmi.core.lesson_status", s], "true"],
                         ["LMSCommit", [""], "true"]]
        if fin:
            attendus += [["LMSSetValue", ["cmi.core.session_time", duree], "true"],
                         ["LMSCommit", [""], "true"], ["LMSFinish", [""], "true"]]
        return attendus

    def duree(self, journal):
        """The session time the page sent, checked against the time that passed."""
        (duree,) = [a[1] for n, a, _ in journal if n == "LMSSetValue" and a[0].endswith("time")]
        trouve = DUREE.match(duree)
        self.assertIsNotNone(trouve, duree)
        h, m, s, c = map(int, trouve.groups())
        self.assertLessEqual(h * 3600 + m * 60 + s + c / 100, self.fin - self.debut)
        return duree

    # Opened, the exercise solved, left: in order, the status "incomplete"
    # when the exercise starts, "completed" with the success box, then the
    # session time and the end.
    def test_exercice_resolu(self):
        p = self.ouvre()
        self.attend_journal(p, 2)
        self.assertEqual(self.journal(), self.appels(fin=False))
        boites = self.resout(p)
        self.assertEqual(boites, [("quadrilo", INTRODUCTION, "OK"), ("quadrilo", CONSIGNE, "OK"),
                                  ("quadrilo", SUCCES, "OK")])
        self.attend_journal(p, 6)
        journal = self.quitte()
        self.assertEqual(journal, self.appels("incomplete", "completed",
                                              duree=self.duree(journal)))
        self.assertEqual(self.statut(), "completed")

    # Left in the middle of the questions, from each place a platform may
    # put the page: its parent, its parent's parent, its opener.
    def test_exercice_abandonne(self):
        for cadre in ("simple", "imbrique", "fenetre"):
            with self.subTest(cadre):
                p = self.ouvre(cadre)
                p.ferme()
                p.prepare(HYPOTENUSE[0])
                p.clique("Button1")
                p.boites()
                p.accepte(*HYPOTENUSE[1][:6])
                p.clique("Button4")
                p.boites()
                journal = self.quitte()
                self.assertEqual(journal, self.appels("incomplete", duree=self.duree(journal)))
                self.assertEqual(self.statut(), "incomplete")

    # A success once reported stands: neither a new exercise started after it
    # nor the activity opened again takes it back to "incomplete".
    def test_succes_acquis(self):
        p = self.ouvre()
        self.resout(p)
        p.clique("Button2")
        p.saisit("info1", "DEF")
        journal = self.quitte()
        self.assertEqual(journal, self.appels("incomplete", "completed",
                                              duree=self.duree(journal)))
        self.assertEqual(self.statut(), "completed")

        p = self.ouvre(statut="completed")
        self.resout(p)
        journal = self.quitte()
        self.assertEqual(journal[1], ["LMSGetValue", ["cmi.core.lesson_status"], "completed"])
        self.assertEqual([a[0] for n, a, _ in journal if n == "LMSSetValue"],
                         ["cmi.core.session_time"])
        self.assertEqual(self.statut(), "completed")

    # The session time in SCORM 1.2's form, hours on four digits, hundredths
    # cut off, with the page's clock held still by the test.
    def test_duree_de_session(self):
        cas = {0: "0000:00:00.00", 1234.5678: "0000:00:01.23", 59999: "0000:00:59.99",
               3723456: "0001:02:03.45", 36000000: "0010:00:00.00",
               # 9999 hours, 59 minutes and 59.99 seconds is the longest time it can say.
               35999999990: "9999:59:59.99", 40000000000: "9999:59:59.99"}
        for millisecondes, attendu in cas.items():
            with self.subTest(millisecondes):
                p = self.ouvre(page=PAGE_SONDEE + "?horloge")
                p.js("window.horloge = arguments[0]", millisecondes)
                journal = self.quitte()
                self.assertIn(["LMSSetValue", ["cmi.core.session_time", attendu], "true"],
                              journal)

    # A platform whose call answers "false" or throws: the page says nothing,
    # calls nothing more, and the pupil sees the exercise as without any
    # platform at all.
    def test_plateforme_defaillante(self):
        self.cadre = "simple"
        p = Page(self.d, self.racine + self.moteur.page)
        p.ouvre()
        sans_plateforme = (self.resout(p), self.ecran(p))
        self.assertEqual(sans_plateforme[0][-1], ("quadrilo", SUCCES, "OK"))
        normaux = self.appels("incomplete", "completed", duree="")
        cas = [("LMSInitialize", "faux"), ("LMSInitialize", "exception"),
               ("LMSGetValue", "exception"), ("LMSSetValue", "faux"),
               ("LMSCommit", "exception"), ("LMSFinish", "exception")]
        for echec, comment in cas:
            with self.subTest(echec=echec, comment=comment):
                p = self.ouvre(echec=echec, comment=comment)
                self.assertEqual((self.resout(p), self.ecran(p)), sans_plateforme)
                journal = self.quitte()
                premier = next(i for i, a in enumerate(normaux) if a[0] == echec)
                self.assertEqual([a[0] for a in journal[:-1]],
                                 [a[0] for a in normaux[:premier]], journal)
                self.assertEqual(journal[-1][0::2], [echec, comment])

    # A platform of another origin cannot be reached: the page finds no API
    # and works as alone, telling no one and logging nothing. (Another port,
    # not another host: a frame of another site runs in a process of its own,
    # whose log the driver does not read.)
    def test_plateforme_d_une_autre_origine(self):
        autre = Serveur(self.dossier)
        try:
            p = self.ouvre(page=f"http://127.0.0.1:{autre.port}/{self.moteur.page}")
            self.assertEqual(self.resout(p)[-1], ("quadrilo", SUCCES, "OK"))
            self.assertEqual(self.quitte(), [])
        finally:
            autre.arrete()


class TestPlateformeChromium(Plateforme, unittest.TestCase):
    moteur = Chromium


class TestPlateformeWebKit(Plateforme, unittest.TestCase):
    moteur = WebKit


if __name__ == "__main__":
    sys.exit(principal("QUADRILO_PAQUET", "QUADRILO_SCORM_AGAIN"))
