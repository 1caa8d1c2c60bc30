# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Debian's headless Chromium and WebKitGTK under Selenium, the page served
from 127.0.0.1, screenshots read with Pillow, and the runner that every page
test program ends in: what the page's tests and its benchmark share."""

import functools
import glob
import http.server
import io
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.webkitgtk.options import Options as OptionsWebKit

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


class Navigateur:
    """One headless Chromium with a profile of its own, removed on quit."""

    def __init__(self, largeur=1000, hauteur=800):
        self.profil = tempfile.mkdtemp(prefix="quadrilo-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        # Root needs no sandbox; the network is closed, so nothing may call out.
        for a in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage",
                  "--user-data-dir=" + self.profil, "--disable-background-networking",
                  "--disable-component-update", "--disable-sync", "--no-first-run",
                  "--disable-gpu", "--force-device-scale-factor=1",
                  f"--window-size={largeur},{hauteur}"):
            options.add_argument(a)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)

    def quitte(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profil, ignore_errors=True)


class EcranVirtuel:
    """An Xvfb display on a free number, stopped by arrete()."""

    def __init__(self):
        lecture, ecriture = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(ecriture), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp"], pass_fds=(ecriture,), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(ecriture)
        with os.fdopen(lecture) as f:
            self.nom = ":" + f.readline().strip()

    def arrete(self):
        self.xvfb.terminate()
        self.xvfb.wait()


class NavigateurWebKit:
    """WebKitGTK (the engine of the tablets' browser) through its WebDriver,
    under a virtual display of its own; as Navigateur, but without a log.
    Arguments are MiniBrowser's, its web settings among them."""

    def __init__(self, largeur=1000, hauteur=800, arguments=()):
        self.ecran = EcranVirtuel()
        self.display = os.environ.get("DISPLAY")
        os.environ["DISPLAY"] = self.ecran.nom
        options = OptionsWebKit()
        options.binary_location = glob.glob("/usr/lib/*/webkit2gtk-4.1/MiniBrowser")[0]
        for a in ("--automation", *arguments):
            options.add_argument(a)
        try:
            self.driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver",
                                              options=options)
            self.driver.set_window_size(largeur, hauteur)
        except Exception:
            self.arrete_ecran()
            raise

    def arrete_ecran(self):
        self.ecran.arrete()
        if self.display is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = self.display

    def quitte(self):
        try:
            self.driver.quit()
        finally:
            self.arrete_ecran()


class _Silencieux(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Serveur:
    """A web server on 127.0.0.1 for one folder, on a free port, in a thread;
    gestionnaire, a SimpleHTTPRequestHandler, may answer more than files."""

    def __init__(self, dossier, gestionnaire=None):
        gestionnaire = functools.partial(gestionnaire or _Silencieux, directory=dossier)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), gestionnaire)
        self.port = self.httpd.server_address[1]
        self.fil = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.fil.start()

    def arrete(self):
        self.httpd.shutdown()
        self.httpd.server_close()
        self.fil.join()


def lit_png(octets):
    """(width, height, rows of (r, g, b)) of a PNG."""
    with Image.open(io.BytesIO(octets)) as image:
        rgb = image.convert("RGB")
    largeur, hauteur = rgb.size
    pixels = list(rgb.getdata())
    return largeur, hauteur, [pixels[y * largeur:(y + 1) * largeur] for y in range(hauteur)]


# CTest's code for a skipped test.
SAUTE = 77


def fichier(variable):
    """The path of a file a test needs, which CTest names in the environment."""
    return os.environ.get(variable, "")


def principal(*necessaires):
    """Runs the unittest suites named on the command line (all by default).
    A file that the test needs and that is missing skips the run, as does a
    skipped case; where QUADRILO_SAUT_INTERDIT is set (the test command sets
    it), either fails it instead. Returns the exit code."""
    interdit = bool(os.environ.get("QUADRILO_SAUT_INTERDIT"))
    manquants = [f"{v} ({fichier(v) or 'not set'})" for v in necessaires
                 if not os.path.exists(fichier(v))]
    if manquants:
        print("SKIP: missing " + ", ".join(manquants), flush=True)
        return 1 if interdit else SAUTE
    resultat = unittest.main(argv=sys.argv[:1] + sys.argv[1:], verbosity=2, exit=False).result
    if not resultat.wasSuccessful():
        return 1
    if resultat.skipped:
        print(f"SKIP: {len(resultat.skipped)} skipped case(s)", flush=True)
        return 1 if interdit else (SAUTE if len(resultat.skipped) == resultat.testsRun else 0)
    return 0
