# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page as a SCORM 1.2 package: the zip and its manifest, then the
package's page inside a test platform (scorm-again's SCORM 1.2 run-time as
the API, the page in a frame), in headless Chromium and in WebKitGTK: the
calls in their order, the lesson status after a solved and an abandoned
exercise, the session time, each step as an interaction, platforms that fail
once or for good, and one that behaves as Moodle's player.

    ctest --preset page -L scorm

Expected values are SCORM 1.2's and the exercise's, written out here."""

import http.server
import json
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
from tst_page import FORM, HYPOTENUSE, SUCCES, Page  # noqa: E402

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


class ServeurLms(Serveur):
    """The platform's web server on 127.0.0.1, on a free port: the folder's
    files, and what its player sends by POST /lms?appel=NAME, kept in order as
    (call, data model)."""

    def __init__(self, dossier):
        self.recus = recus = []

        class Gestionnaire(http.server.SimpleHTTPRequestHandler):
            def do_POST(self):
                requete = urllib.parse.urlsplit(self.path).query
                corps = self.rfile.read(int(self.headers["Content-Length"]))
                recus.append((urllib.parse.parse_qs(requete)["appel"][0], json.loads(corps)))
                self.send_response(204)
                self.end_headers()

            def log_message(self, *args):
                pass

        super().__init__(dossier, Gestionnaire)


# A platform as Moodle's player is: LMSFinish turns a status still "not
# attempted" into "completed", and LMSCommit and LMSFinish send the data model
# to the server by a synchronous request, which a browser refuses while the
# page's frame goes.
MOODLE = {"moodle": ""}


def appel(nom, *arguments, reponse="true"):
    return [nom, list(arguments), reponse]


def ouverture(statut="not attempted", nombre="0"):
    """The calls that open the conversation: the status and the interactions
    an earlier session left."""
    return [appel("LMSInitialize", ""),
            appel("LMSGetValue", "cmi.core.lesson_status", reponse=statut),
            appel("LMSGetValue", "cmi.interactions._count", reponse=nombre)]


def interaction(n, ident, latence, reponse=None, resultat="neutral"):
    """The calls of one interaction at index n, its time of day as sans_heures
    leaves it: an answer with its text and result, or a help with neither."""
    champs = [("id", ident)]
    if reponse is not None:
        champs += [("type", "fill-in"), ("student_response", reponse)]
    champs += [("result", resultat), ("latency", latence), ("time", "HH:MM:SS")]
    return [appel("LMSSetValue", f"cmi.interactions.{n}.{c}", v) for c, v in champs]


def envoi(duree, statut=None, interactions=()):
    """One sending: a status, interactions, then the time so far and the commit."""
    appels = [] if statut is None else [appel("LMSSetValue", "cmi.core.lesson_status", statut)]
    for i in interactions:
        appels += i
    return appels + [appel("LMSSetValue", "cmi.core.session_time", duree),
                     appel("LMSCommit", "")]


def fin(duree):
    return envoi(duree) + [appel("LMSFinish", "")]


def secondes(duree):
    """The seconds of a time span as a platform may write it, H:MM:SS.SS."""
    h, m, s = duree.split(":")
    return round(int(h) * 3600 + int(m) * 60 + float(s), 2)


def en_duree(millisecondes):
    """A whole number of hundredths as CMITimespan, HHHH:MM:SS.SS."""
    c = millisecondes // 10
    return f"{c // 360000:04d}:{c // 6000 % 60:02d}:{c // 100 % 60:02d}.{c % 100:02d}"


# SCORM 1.2's CMITime for an interaction's time of day.
HEURE = re.compile(r"^([01]\d|2[0-3]):[0-5]\d:[0-5]\d$")
# CMIString255: what student_response holds at most.
LONGUEUR_REPONSE = 255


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
        cls.serveur = ServeurLms(cls.dossier)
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
        self.serveur.recus.clear()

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

    def attend_serveur(self, p, condition, quoi):
        p.attend(lambda: self.serveur.recus and condition(self.serveur.recus[-1][1]), quoi)

    def quitte(self, facon="remplace"):
        """The pupil leaves the page; the platform's calls once it has gone.
        A frame is replaced by another page, or removed with its page, which
        then gets pagehide but no beforeunload; a window is closed."""
        self.plateforme()
        if self.cadre == "fenetre":
            self.d.execute_script("window.contenu.close()")
            parti = "return window.contenu.closed"
        elif facon == "retire":
            self.d.execute_script("document.getElementById('contenu').remove()")
            parti = "return document.getElementById('contenu') === null"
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

    def interactions(self):
        """The interactions the platform holds: id, type, response, result."""
        self.plateforme()
        donnees = self.d.execute_script("return JSON.parse(JSON.stringify(window.cmi))")
        return [(i["id"], i["type"], i["student_response"], i["result"])
                for _, i in sorted(donnees["interactions"].items(), key=lambda c: int(c[0]))]

    def sans_heures(self, journal):
        """The journal, each interaction's time of day checked for its form
        and then written HH:MM:SS, as interaction() expects it."""
        for nom, arguments, _ in journal:
            if nom == "LMSSetValue" and re.fullmatch(r"cmi\.interactions\.\d+\.time",
                                                     arguments[0]):
                self.assertRegex(arguments[1], HEURE)
                arguments[1] = "HH:MM:SS"
        return journal

    @staticmethod
    def elements(journal):
        """The elements set, in order."""
        return [a[0] for n, a, _ in journal if n == "LMSSetValue"]

    @staticmethod
    def statuts(journal):
        return [a[1] for n, a, _ in journal
                if n == "LMSSetValue" and a[0] == "cmi.core.lesson_status"]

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
                    [...arguments[0].querySelectorAll(':scope > [id]')].map((e) => [
                        e.id, e.hidden, e.disabled ?? null, e.style.cssText,
                        e.tagName === 'INPUT' || e.tagName === 'TEXTAREA' ? e.value
                                                                         : e.textContent])];""",
                    p.e(FORM))

    def duree(self, journal):
        """The last session time the page sent, checked against the time that passed."""
        duree = [a[1] for n, a, _ in journal if n == "LMSSetValue" and a[0].endswith("time")][-1]
        trouve = DUREE.match(duree)
        self.assertIsNotNone(trouve, duree)
        h, m, s, c = map(int, trouve.groups())
        self.assertLessEqual(h * 3600 + m * 60 + s + c / 100, self.fin - self.debut)
        return duree

    # One pupil's exercise, call by call, with the page's clock moved by the
    # test, two seconds before each thing the pupil does: at once the status
    # "incomplete" and the time; then each judged line and answer, and each
    # help, as an interaction, committed with the time so far; the success's
    # "completed" with the last answer; the end on leaving. A help has no
    # answer; an answer of 300 characters is cut to the data model's 255; a
    # latency is the time since the pupil's previous step, or since the
    # introduction box was closed. Every call is taken, the data model's
    # validation (scorm-again's) finding nothing wrong, and the platform holds
    # the interactions in order.
    def test_exercice_resolu(self):
        p = self.ouvre(page=PAGE_SONDEE + "?horloge")
        attendu = ouverture() + envoi("0000:00:00.00", statut="incomplete")
        self.attend_journal(p, len(attendu))
        self.assertEqual(self.journal(), attendu)
        horloge = precedent = 1000
        p.js("window.horloge = arguments[0]", horloge)
        p.ferme()
        p.attend(lambda: p.js("return 'pret' in document.documentElement.dataset"), "the window")

        longue = "".join(str(i % 10) for i in range(300))
        etapes = [
            ("info1", "AB", "m1_nom_triangle", "wrong"),
            ("info1", "ABC", "m1_nom_triangle", "correct"),
            ("info2", "A", "m2_angle_droit", "correct"),
            ("info3", "BC", "m3_cote_cherche", "correct"),
            ("info4", "cm", None, None),
            ("Button1", None, None, None),
            ("case_reponse", "A", "q01_sommet_angle_droit", "correct"),
            ("case_reponse", "B", "q02_sommet_gauche", "correct"),
            ("case_reponse", "C", "q03_sommet_droit", "correct"),
            ("case_reponse", "3", "q04_longueur_cote_gauche", "correct"),
            ("case_reponse", "4", "q05_longueur_cote_droit", "correct"),
            # With the hypotenuse sought, its length's question is passed over.
            ("case_reponse", "8", "q07_aire_carre_gauche", "wrong"),
            ("Button4", None, "q07_aire_carre_gauche_aide", "neutral"),
            ("case_reponse", "9", "q07_aire_carre_gauche", "correct"),
            ("case_reponse", longue, "q08_aire_carre_droit", "wrong"),
            ("case_reponse", "16", "q08_aire_carre_droit", "correct"),
            ("Button5", None, "q09_aire_carre_hypotenuse_rappel_theoreme", "neutral"),
            ("case_reponse", "25", "q09_aire_carre_hypotenuse", "correct"),
            ("resultat", "5", "q12_longueur_cherchee", "correct"),
        ]
        enregistrees = []
        for controle, texte, ident, resultat in etapes:
            with self.subTest(controle=controle, texte=texte):
                horloge += 2000
                p.js("window.horloge = arguments[0]", horloge)
                if texte is None:
                    p.clique(controle)
                else:
                    p.js("arguments[0].value = ''", p.e(controle))
                    p.tape(controle, texte)
                    if controle == "info4":
                        p.calme()
                    else:
                        p.entree(controle)
                p.boites()
                if ident is None:
                    continue
                reponse = None if texte is None else texte[:LONGUEUR_REPONSE]
                attendu += envoi(en_duree(horloge),
                                 statut="completed" if controle == "resultat" else None,
                                 interactions=[interaction(len(enregistrees), ident,
                                                           en_duree(horloge - precedent),
                                                           reponse, resultat)])
                enregistrees.append((ident, "" if texte is None else "fill-in", reponse or "",
                                     resultat))
                precedent = horloge
                self.attend_journal(p, len(attendu))
        p.js("window.horloge = arguments[0]", horloge + 2000)
        attendu += fin(en_duree(horloge + 2000))
        journal = self.quitte("retire")
        self.assertEqual(self.sans_heures(journal), attendu)
        self.assertEqual(self.interactions(), enregistrees)
        self.assertEqual(self.statut(), "completed")

    # Left in the middle of the questions, from each place a platform may
    # put the page (its parent, its parent's parent, its opener) and each way
    # it may go: the status stays "incomplete", and the session time and the
    # end come. A frame removed with its page gets pagehide, not beforeunload.
    def test_exercice_abandonne(self):
        for cadre, facon in (("simple", "remplace"), ("simple", "retire"),
                             ("imbrique", "remplace"), ("fenetre", None)):
            with self.subTest(cadre=cadre, facon=facon):
                p = self.ouvre(cadre)
                p.ferme()
                p.prepare(HYPOTENUSE[0])
                p.clique("Button1")
                p.boites()
                p.accepte(*HYPOTENUSE[1][:6])
                p.clique("Button4")
                p.boites()
                journal = self.quitte(facon)
                self.assertEqual(journal[:6], ouverture() + envoi(journal[4][1][1],
                                                                  statut="incomplete"))
                self.assertEqual(journal[-3:], fin(self.duree(journal)))
                self.assertEqual(self.statuts(journal), ["incomplete"])
                self.assertEqual(self.statut(), "incomplete")

    # A success once reported stands: neither a new exercise started after it
    # nor the activity opened again takes it back to "incomplete". Opened
    # again, the page adds its interactions after those the platform holds.
    def test_succes_acquis(self):
        p = self.ouvre()
        self.resout(p)
        p.clique("Button2")
        p.saisit("info1", "DEF")
        journal = self.quitte()
        self.assertEqual(self.statuts(journal), ["incomplete", "completed"])
        self.assertEqual(self.statut(), "completed")

        p = self.ouvre(statut="completed", interactions="2")
        self.resout(p)
        journal = self.quitte()
        self.assertEqual(journal[:3], ouverture("completed", "2"))
        self.assertEqual(self.statuts(journal), [])
        ids = [e for e in self.elements(journal) if e.endswith(".id")]
        self.assertEqual(ids, [f"cmi.interactions.{n}.id" for n in range(2, 2 + len(ids))])
        self.assertEqual(len(self.interactions()), 2 + len(ids))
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
                self.assertEqual(journal[-3:], fin(attendu))

    # A platform that leaves Moodle's player behind: one with its synchronous
    # requests, whose LMSFinish the browser refuses while the frame goes, and
    # one whose LMSFinish gets through and completes a status still "not
    # attempted". A pupil who leaves while the introduction box is open has
    # the status "incomplete" on the server, committed as the page opened.
    def test_moodle_introduction(self):
        for reglages in (MOODLE, {"moodle": "sans_requete"}):
            with self.subTest(**reglages):
                self.serveur.recus.clear()
                p = self.ouvre(**reglages)
                p.attend(lambda: "LMSCommit" in [a[0] for a in self.journal()], "a commit")
                journal = self.quitte()
                if reglages["moodle"] == "sans_requete":
                    self.assertEqual(journal[-1], appel("LMSFinish", ""))
                    self.assertEqual(self.serveur.recus, [])
                    self.assertEqual(self.statut(), "incomplete")
                else:
                    self.assertEqual(journal[-2], appel("LMSFinish", "", reponse="exception"))
                    ((commit, donnees),) = self.serveur.recus
                    self.assertEqual((commit, donnees["core"]["lesson_status"]),
                                     ("LMSCommit", "incomplete"))

    # On Moodle's player, an exercise solved and then only the frame unloaded:
    # the server holds "completed" and the time the exercise took, both
    # committed with the success; the time again when the page is hidden
    # (the window minimised) and still alive. While the frame goes, the
    # browser refuses the player's requests: the last commit and LMSFinish
    # answer with an exception and never reach the server, in both engines.
    def test_moodle_exercice_resolu(self):
        p = self.ouvre(page=PAGE_SONDEE + "?horloge", **MOODLE)
        self.attend_serveur(p, lambda d: d["core"]["lesson_status"] == "incomplete",
                            "the status on opening")
        p.boites()
        p.attend(lambda: p.js("return 'pret' in document.documentElement.dataset"), "the window")
        depart, reponses, finale = HYPOTENUSE
        p.prepare(depart)
        p.clique("Button1")
        p.boites()
        p.accepte(*reponses)
        p.js("window.horloge = 754321")
        p.repond(finale)
        self.assertEqual(p.boites(), [("quadrilo", SUCCES, "OK")])
        self.attend_serveur(p, lambda d: d["core"]["lesson_status"] == "completed",
                            "the success")
        self.assertEqual(secondes(self.serveur.recus[-1][1]["core"]["session_time"]), 754.32)
        interactions = len(self.serveur.recus[-1][1]["interactions"])

        p.js("window.horloge = 900000")
        self.d.minimize_window()
        try:
            self.attend_serveur(p, lambda d: secondes(d["core"]["session_time"]) == 900,
                                "the time when the page is hidden")
        finally:
            self.d.set_window_rect(width=1000, height=800)
        p.attend(lambda: p.js("return document.visibilityState") == "visible", "the page shown")

        recus = len(self.serveur.recus)
        journal = self.quitte()
        self.assertEqual(journal[-5:], [appel("LMSSetValue", "cmi.core.session_time",
                                              "0000:15:00.00"),
                                        appel("LMSCommit", "", reponse="exception"),
                                        appel("LMSGetLastError", reponse="0"),
                                        appel("LMSFinish", "", reponse="exception"),
                                        appel("LMSGetLastError", reponse="0")])
        self.assertEqual(len(self.serveur.recus), recus)
        appel_, donnees = self.serveur.recus[-1]
        self.assertEqual((appel_, donnees["core"]["lesson_status"],
                          secondes(donnees["core"]["session_time"]), len(donnees["interactions"])),
                         ("LMSCommit", "completed", 900, interactions))

    # A platform whose calls fail from one on, answering "false" or throwing:
    # the pupil sees the exercise as without any platform at all, and the page
    # logs nothing. A failed LMSInitialize ends the conversation there; any
    # other failure does not, and the page goes on to LMSFinish.
    def test_plateforme_defaillante(self):
        self.cadre = "simple"
        p = Page(self.d, self.racine + self.moteur.page)
        p.ouvre()
        sans_plateforme = (self.resout(p), self.ecran(p))
        self.assertEqual(sans_plateforme[0][-1], ("quadrilo", SUCCES, "OK"))
        cas = [("LMSInitialize", "faux"), ("LMSInitialize", "exception"),
               ("LMSGetValue", "exception"), ("LMSSetValue", "faux"),
               ("LMSCommit", "exception"), ("LMSFinish", "exception")]
        for echec, comment in cas:
            with self.subTest(echec=echec, comment=comment):
                p = self.ouvre(echec=echec, comment=comment)
                self.assertEqual((self.resout(p), self.ecran(p)), sans_plateforme)
                journal = self.quitte()
                if echec == "LMSInitialize":
                    self.assertEqual(journal, [appel(echec, "", reponse=comment),
                                               appel("LMSGetLastError", reponse="101")])
                else:
                    sans_codes = [a for a in journal if a[0] != "LMSGetLastError"]
                    self.assertEqual(sans_codes[-1], appel("LMSFinish", "", reponse=(
                        comment if echec == "LMSFinish" else "true")))
                # Each failure has its error code read.
                for i, (nom, _, reponse) in enumerate(journal):
                    if reponse in ("faux", "exception"):
                        self.assertEqual(journal[i + 1], appel("LMSGetLastError",
                                                               reponse="101"))

    # One call that fails in the middle of an exercise, once: the platform
    # still ends with the success, every interaction in its order and the
    # end, as when nothing failed. A failed set is made again at the next
    # sending (the success's own status at the end), a failed commit too.
    def test_echec_passager(self):
        p = self.ouvre()
        self.resout(p)
        self.quitte()
        sans_echec = self.interactions()
        cas = [dict(echec="LMSSetValue", sur="cmi.interactions.5.id", rang="1", comment="faux"),
               dict(echec="LMSSetValue", sur="cmi.interactions.8.result", rang="1",
                    comment="exception"),
               dict(echec="LMSCommit", rang="4", comment="exception"),
               dict(echec="LMSCommit", rang="5", comment="faux"),
               dict(echec="LMSSetValue", sur="cmi.core.lesson_status=completed", rang="1",
                    comment="faux")]
        for reglages in cas:
            with self.subTest(**reglages):
                p = self.ouvre(**reglages)
                self.resout(p)
                journal = self.quitte()
                self.assertEqual([r for _, _, r in journal].count(reglages["comment"]), 1)
                self.assertEqual(journal[-1], appel("LMSFinish", ""))
                self.assertEqual(self.interactions(), sans_echec)
                self.assertEqual(self.statut(), "completed")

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
