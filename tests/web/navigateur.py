# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Debian's headless Chromium and WebKitGTK under Selenium, the page served
from 127.0.0.1, and a small PNG reader: what the page's tests and its
benchmark share."""

import functools
import glob
import http.server
import os
import shutil
import struct
import subprocess
import tempfile
import threading
import zlib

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
    """A web server on 127.0.0.1 for one folder, on a free port, in a thread."""

    def __init__(self, dossier):
        gestionnaire = functools.partial(_Silencieux, directory=dossier)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), gestionnaire)
        self.port = self.httpd.server_address[1]
        self.fil = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.fil.start()

    def arrete(self):
        self.httpd.shutdown()
        self.httpd.server_close()
        self.fil.join()


def lit_png(octets):
    """(width, height, rows of (r, g, b)) of an 8-bit RGB or RGBA PNG."""
    if octets[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    i, donnees, entete = 8, b"", None
    while i < len(octets):
        (n,) = struct.unpack(">I", octets[i:i + 4])
        genre, corps = octets[i + 4:i + 8], octets[i + 8:i + 8 + n]
        if genre == b"IHDR":
            entete = struct.unpack(">IIBBBBB", corps)
        elif genre == b"IDAT":
            donnees += corps
        i += 12 + n
    largeur, hauteur, profondeur, couleur, _, _, entrelace = entete
    if profondeur != 8 or couleur not in (2, 6) or entrelace:
        raise ValueError(f"unsupported PNG: depth {profondeur}, colour {couleur}")
    pas = 3 if couleur == 2 else 4
    brut = zlib.decompress(donnees)
    ligne = largeur * pas
    lignes, precedente = [], bytearray(ligne)
    for y in range(hauteur):
        filtre = brut[y * (ligne + 1)]
        courante = bytearray(brut[y * (ligne + 1) + 1:(y + 1) * (ligne + 1)])
        for x in range(ligne):
            a = courante[x - pas] if x >= pas else 0
            b = precedente[x]
            c = precedente[x - pas] if x >= pas else 0
            if filtre == 1:
                courante[x] = (courante[x] + a) & 0xFF
            elif filtre == 2:
                courante[x] = (courante[x] + b) & 0xFF
            elif filtre == 3:
                courante[x] = (courante[x] + (a + b) // 2) & 0xFF
            elif filtre == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                predit = a if pa <= pb and pa <= pc else b if pb <= pc else c
                courante[x] = (courante[x] + predit) & 0xFF
        lignes.append([tuple(courante[x:x + 3]) for x in range(0, ligne, pas)])
        precedente = courante
    return largeur, hauteur, lignes
