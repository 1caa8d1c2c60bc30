# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a blind pupil hears: the Orca screen reader, run by sous_orca.sh,
beside the page in Chromium and in Firefox ESR and beside the desktop
program, while one exercise is played with the keyboard alone. Each box
(the introduction, a hint, the box after "Commencer la recherche", the
success) must be said whole and once when it opens, its button announced
after its text, and the control that takes the focus when it closes named;
the letters typed next reach that control. The same table holds for the
three, so that the page is heard as the desktop is.

    ctest --preset page -L lecteur"""

import os
import re
import subprocess
import sys
import time
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from navigateur import fichier, principal  # noqa: E402
from tst_page import CONSIGNE, HYPOTENUSE, INTRODUCTION, NOM_EN_TROIS_LETTRES, SUCCES  # noqa: E402

PAGE = fichier("QUADRILO_PAGE")
# An utterance in Orca's debug log, less its voice.
PAROLE = re.compile(r"^[0-9:.]+ - SPEECH OUTPUT: '(.*)'( voice=[A-Za-z_-]+)? ?(\{.*\}|None)?$")
# The boxes of one exercise: what opens each, its text, and the control
# (by its accessible name) that holds the focus once it is closed.
BOITES = [
    ("introduction", INTRODUCTION, "Le triangle s'appelle"),
    ("hint", NOM_EN_TROIS_LETTRES, "Le triangle s'appelle"),
    ("Commencer la recherche", CONSIGNE, "Comment s'appelle ce sommet ?"),
    ("success", SUCCES, "Tu trouves (environ ou exactement)"),
]


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True,
                          check=False).stdout.strip()


class Orca:
    """What Orca has said so far, from its debug log."""

    def __init__(self):
        self.journal = os.environ["ORCA_JOURNAL"]

    def paroles(self):
        with open(self.journal, encoding="utf-8", errors="replace") as f:
            return [m.group(1) for m in map(PAROLE.match, f.read().splitlines()) if m]

    def calme(self, depuis, attendu, silence=1.5, limite=30):
        """What Orca said after the first `depuis` utterances, once it has
        said something that matches `attendu` (Orca may lag behind the
        keys by seconds on a busy machine) and then nothing more for
        `silence` seconds."""
        debut = dernier = time.monotonic()
        nombre = -1
        while time.monotonic() - debut < limite:
            paroles = self.paroles()[depuis:]
            if len(paroles) != nombre:
                nombre, dernier = len(paroles), time.monotonic()
            elif (time.monotonic() - dernier >= silence
                  and re.search(attendu, " ".join(paroles))):
                break
            time.sleep(0.1)
        return self.paroles()[depuis:]


class Lecteur:
    """One front-end played under Orca; `commande` starts it."""

    titre = "QUADRILO"

    def commande(self, dossier):
        raise NotImplementedError

    def test_exercice(self):
        orca = Orca()
        dossier = os.environ["ORCA_DOSSIER"]
        subprocess.Popen(self.commande(dossier), stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL, start_new_session=False)
        fenetre = ""
        debut = time.monotonic()
        while not fenetre and time.monotonic() - debut < 60:
            fenetre = xdotool("search", "--onlyvisible", "--name", self.titre).split("\n")[0]
            time.sleep(0.2)
        self.assertTrue(fenetre, "no window")
        xdotool("windowactivate", fenetre)
        entendu = {}
        suivants = {nom: suivant for nom, _, suivant in BOITES}

        def pas(nom, *touches, texte=None, attendu="OK.*push button"):
            n = len(orca.paroles())
            for t in touches:
                xdotool("key", "--clearmodifiers", t)
                time.sleep(0.2)
            if texte is not None:
                xdotool("type", "--delay", "120", texte)
            entendu[nom] = orca.calme(n, attendu)

        # The introduction, told once the page has loaded, then each box.
        entendu["introduction"] = orca.calme(0, re.escape(INTRODUCTION) + ".*push button",
                                             silence=2, limite=60)
        for nom, touches, texte in (
                ("introduction closed", ["Return"], None),
                ("hint", [], "ab\r"),
                ("hint closed", ["Return"], None),
                ("set-up", ["ctrl+a"], "ABC\rA\rBC\r"),
                # From info3 to the unit over "Revoir le message
                # d'introduction", then back to "Commencer la recherche".
                ("unit", ["Tab", "Tab"], "cm"),
                ("Commencer la recherche", ["shift+Tab", "shift+Tab", "space"], None),
                ("Commencer la recherche closed", ["Return"], None),
                ("answers", [], "".join(r + "\r" for r in HYPOTENUSE[1])),
                ("success", [], HYPOTENUSE[2] + "\r"),
                ("success closed", ["Return"], None)):
            attendu = {"set-up": "La longueur cherchée est", "unit": "combo box",
                       "answers": "Tu trouves"}.get(nom, "OK.*push button")
            if nom.endswith(" closed"):
                attendu = re.escape(suivants[nom[:-len(" closed")]])
            pas(nom, *touches, texte=texte, attendu=attendu)
        # What was heard, step by step, for the log of a failure.
        for nom, paroles in entendu.items():
            print(f"== {nom}", *paroles, sep="\n   ", flush=True)

        for nom, texte, suivant in BOITES:
            with self.subTest(nom):
                paroles = entendu[nom]
                dit = " ".join(paroles)
                # Said whole and once, then its button.
                self.assertEqual(dit.count(texte), 1, paroles)
                apres = dit[dit.index(texte) + len(texte):]
                self.assertRegex(apres, r"\bOK\b.*push button", paroles)
                # Closed, the focus is named where it lands.
                self.assertIn(suivant, " ".join(entendu[nom + " closed"]),
                              entendu[nom + " closed"])
                # Nothing else says the text again.
                ailleurs = [p for n, ps in entendu.items() if n != nom for p in ps]
                self.assertNotIn(texte, " ".join(ailleurs))
        # The letters typed after each box reached their box: the set-up
        # went through to its last line, the answers to the final screen.
        self.assertIn("Quelle sera l'unité de longueur utilisée ?",
                      " ".join(entendu["unit"]), entendu["unit"])


class NavigateurSousOrca(Lecteur):
    def url(self):
        return urllib.parse.urljoin("file:", urllib.parse.quote(os.path.abspath(PAGE)))


class TestChromium(NavigateurSousOrca, unittest.TestCase):
    def commande(self, dossier):
        profil = os.path.join(dossier, "chromium")
        os.makedirs(os.path.join(profil, "Default"))
        # No "Translate this page?" bubble over a French page, which Orca would read.
        with open(os.path.join(profil, "Default", "Preferences"), "w", encoding="utf-8") as f:
            f.write('{"translate": {"enabled": false}}')
        return ["chromium", "--force-renderer-accessibility", "--no-sandbox", "--disable-gpu",
                "--no-first-run", "--no-default-browser-check",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--password-store=basic", "--window-size=1000,800",
                "--user-data-dir=" + profil, self.url()]


class TestFirefox(NavigateurSousOrca, unittest.TestCase):
    def commande(self, dossier):
        profil = os.path.join(dossier, "firefox")
        os.makedirs(profil)
        # No first-run page, no new tab that would take the focus.
        preferences = {"browser.shell.checkDefaultBrowser": "false",
                       "browser.aboutwelcome.enabled": "false",
                       "datareporting.policy.dataSubmissionEnabled": "false",
                       "datareporting.policy.firstRunURL": '""',
                       "toolkit.telemetry.reportingpolicy.firstRun": "false",
                       "browser.startup.homepage_override.mstone": '"ignore"',
                       "startup.homepage_welcome_url": '""',
                       "startup.homepage_welcome_url.additional": '""',
                       "browser.startup.firstrunSkipsHomepage": "true",
                       "browser.startup.page": "0",
                       "browser.newtabpage.enabled": "false",
                       "browser.translations.enable": "false",
                       "app.update.enabled": "false"}
        with open(os.path.join(profil, "user.js"), "w", encoding="utf-8") as f:
            for nom, valeur in preferences.items():
                f.write(f'user_pref("{nom}", {valeur});\n')
        return [fichier("QUADRILO_FIREFOX"), "--no-remote", "--new-instance",
                "--profile", profil, self.url()]


class TestBureau(Lecteur, unittest.TestCase):
    def commande(self, dossier):
        return [fichier("QUADRILO_PROGRAMME")]


if __name__ == "__main__":
    necessaires = {"TestChromium": ("QUADRILO_PAGE",),
                   "TestFirefox": ("QUADRILO_PAGE", "QUADRILO_FIREFOX"),
                   "TestBureau": ("QUADRILO_PROGRAMME",)}
    sys.exit(principal(*necessaires.get(sys.argv[1] if len(sys.argv) > 1 else "", ())))
