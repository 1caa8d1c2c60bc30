// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in a third engine: Debian's Firefox ESR, headless, driven over
// WebDriver BiDi by puppeteer-core (pinned in package.json), which downloads
// nothing. Start-up, the three paths played with the keyboard alone, the
// Warning box answered Yes and No, the phone's layout, and axe-core.
//
//     ctest --preset page -L firefox
//
// QUADRILO_PAGE, QUADRILO_AXE and QUADRILO_FIREFOX name what it needs; a
// missing one skips it (77), or fails it where QUADRILO_SAUT_INTERDIT is set.

import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const necessaires = ["QUADRILO_PAGE", "QUADRILO_AXE", "QUADRILO_FIREFOX"];
const manquants = necessaires.filter((v) => !existsSync(process.env[v] ?? ""));
if (manquants.length > 0) {
  console.log(`SKIP: missing ${manquants.join(", ")}`);
  process.exit(process.env.QUADRILO_SAUT_INTERDIT ? 1 : 77);
}

// The texts the pupil reads, from the tests' fixture that the other suites read too.
const textes = JSON.parse(readFileSync(new URL("../support/textes.json", import.meta.url), "utf8"));
const INTRODUCTION = textes.introduction;
const CONSIGNE = textes.consigne;
const SUCCES = textes.bravo;
const REPRISE = textes.indice.reprise;
const formulaire = JSON.parse(readFileSync(new URL("../support/formulaire.json", import.meta.url), "utf8"));
// The arrow's [Top, Left] for questions 1 to 11.
const fleche = (question) => formulaire.fleche[question - 1];

// (set-up, answers accepted, final answer, the red area)
const PARCOURS = {
  hypotenuse: ["ABC A BC", ["A", "B", "C", "3", "4", "9", "16", "25"], "5", "aire0"],
  "cote 1": ["ABC A AB", ["A", "B", "C", "4", "5", "16", "25", "9"], "3", "aire1"],
  "cote 2": ["ABC A AC", ["A", "B", "C", "3", "5", "9", "25", "16"], "4", "aire2"],
};

const url = pathToFileURL(process.env.QUADRILO_PAGE).href;
let navigateur;
let page;

before(async () => {
  navigateur = await puppeteer.launch({
    browser: "firefox",
    executablePath: process.env.QUADRILO_FIREFOX,
    headless: true,
  });
  page = await navigateur.newPage();
  page.on("pageerror", (e) => erreurs.push(String(e)));
});
after(async () => navigateur?.close());
const erreurs = [];

const boite_ouverte = () => page.evaluate(() => document.getElementById("boite").open);
const boite = () =>
  page.evaluate(() => {
    const b = document.getElementById("boite");
    return [
      document.getElementById("boite_titre").textContent,
      document.getElementById("boite_texte").textContent,
      [...b.querySelectorAll("button")]
        .filter((x) => !x.hidden)
        .map((x) => x.textContent)
        .join("/"),
    ];
  });
const focus = () => page.evaluate(() => document.activeElement?.id ?? null);
// No call into the logic runs, or one waits on an open box.
const calme = () =>
  page.waitForFunction(
    () => document.getElementById("boite").open || !document.documentElement.hasAttribute("data-occupe"),
    { timeout: 10000 },
  );
async function touches(...suite) {
  for (const t of suite) {
    if (t === "Shift+Tab") {
      await page.keyboard.down("Shift");
      await page.keyboard.press("Tab");
      await page.keyboard.up("Shift");
    } else if (["Enter", "Tab", "Escape", "Space"].includes(t)) {
      await page.keyboard.press(t);
    } else {
      await page.keyboard.type(t);
    }
    await calme();
  }
}
async function ouvre() {
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById("boite").open);
}
async function demarre() {
  await ouvre();
  await touches("Enter");
  await page.waitForFunction(() => "pret" in document.documentElement.dataset);
  await page.waitForFunction(() => document.activeElement?.id === "info1");
}
// From the window to the first question, keys only.
async function commence(depart) {
  for (const texte of depart.split(" ")) await touches(texte, "Enter");
  await touches("Tab", "Tab");
  assert.equal(await focus(), "info4");
  await touches("cm", "Shift+Tab", "Shift+Tab");
  assert.equal(await focus(), "Button1");
  await touches("Enter");
  assert.deepEqual(await boite(), ["quadrilo", CONSIGNE, "OK"]);
  await touches("Enter");
  assert.equal(await focus(), "case_reponse");
}
const place_fleche = () =>
  page.evaluate(() => {
    const s = document.getElementById("fleche").style;
    return [Number.parseInt(s.top, 10), Number.parseInt(s.left, 10)];
  });

test("start-up: the introduction box alone, then the window", async () => {
  await ouvre();
  assert.deepEqual(await boite(), ["quadrilo", INTRODUCTION, "OK"]);
  assert.equal(await page.evaluate(() => document.getElementById("Form1").hidden), true);
  await touches("Enter");
  await page.waitForFunction(() => document.activeElement?.id === "info1");
  assert.equal(await page.evaluate(() => document.documentElement.classList.contains("etroit")), false);
});

for (const [nom, [depart, reponses, finale, rouge]] of Object.entries(PARCOURS)) {
  test(`the keyboard alone, ${nom}`, async () => {
    await demarre();
    await commence(depart);
    for (const r of reponses) {
      await touches(r, "Enter");
      assert.equal(await boite_ouverte(), false, r);
    }
    assert.equal(await focus(), "resultat");
    const rouges = await page.evaluate(() =>
      [...document.querySelectorAll(".reponse")].filter((e) => e.classList.contains("en-rouge")).map((e) => e.id),
    );
    assert.deepEqual(rouges, [rouge]);
    await touches(finale, "Enter");
    assert.deepEqual(await boite(), ["quadrilo", SUCCES, "OK"]);
    await touches("Enter");
    assert.equal(await boite_ouverte(), false);
    assert.equal(await page.evaluate(() => document.getElementById("Button2").hidden), false);
  });
}

// No stays at the hypotenuse (question 6), Yes goes back to the known side
// (question 5); by the keys too: Tab to No and Enter presses No.
test("the Warning box answered No and Yes", async () => {
  await demarre();
  await commence("ABC A AB");
  for (const r of ["A", "B", "C", "4"]) await touches(r, "Enter");
  for (const [reponse, question] of [
    [["Tab", "Enter"], 6],
    [["Enter"], 5],
  ]) {
    await page.evaluate(() => {
      document.getElementById("case_reponse").value = "";
    });
    await touches("3", "Enter");
    assert.deepEqual(await boite(), ["Warning", REPRISE, "Yes/No"]);
    await touches(...reponse);
    assert.equal(await boite_ouverte(), false);
    assert.deepEqual(await place_fleche(), fleche(question));
    await page.focus("#case_reponse");
    if (question === 5) await touches("4", "Enter");
  }
});

// A phone: the page reflows, nothing scrolls sideways, the question and the
// answer box both in view, and the exercise plays on.
test("the phone's layout", async () => {
  await demarre();
  await commence("ABC A BC");
  await page.setViewport({ width: 360, height: 640 });
  await page.waitForFunction(() => document.documentElement.classList.contains("etroit"));
  const etat = await page.evaluate(() => {
    const r = document.documentElement;
    const vus = ["case_reponse", "question"].map((n) => {
      const b = document.getElementById(n).getBoundingClientRect();
      return b.top >= 0 && b.bottom <= innerHeight && b.right <= innerWidth;
    });
    return [r.scrollWidth <= r.clientWidth, ...vus];
  });
  assert.deepEqual(etat, [true, true, true]);
  await page.focus("#case_reponse");
  await touches("A", "Enter");
  assert.equal(await page.evaluate(() => document.getElementById("sommet0").textContent), "A");
  await page.setViewport({ width: 1000, height: 800 });
});

test("axe-core finds nothing, at the start and on the final screen", async () => {
  await demarre();
  const axe = readFileSync(process.env.QUADRILO_AXE, "utf8");
  const violations = async () => {
    await page.evaluate(axe);
    return page.evaluate(async () =>
      (await window.axe.run(document, { resultTypes: ["violations"] })).violations.map((v) => [
        v.id,
        v.nodes.map((n) => n.target.join(" ")),
      ]),
    );
  };
  assert.deepEqual(await violations(), []);
  await commence("ABC A BC");
  for (const r of PARCOURS.hypotenuse[1]) await touches(r, "Enter");
  assert.deepEqual(await violations(), []);
});

test("the page threw nothing", () => {
  assert.deepEqual(erreurs, []);
});
