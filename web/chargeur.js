// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The module's WebAssembly travels inside the page as base64 of its gzip, a
// third of its own size; the module's glue gets it from here, so that
// nothing is fetched, from a disk as from a server. The
// browser unpacks them where it can; elsewhere the inflater below does.

// DEFLATE (RFC 1951) into a buffer of the size the gzip trailer gives: the
// canonical Huffman codes decoded a bit at a time, which is fast enough for
// one module once.
function inflate(entree, taille) {
  const sortie = new Uint8Array(taille);
  let lu = 0;
  let ecrit = 0;
  let octet = 0;
  let restants = 0;
  const bit = () => {
    if (restants === 0) {
      // Damaged data ends here instead of running on forever.
      if (lu >= entree.length) throw new Error("données DEFLATE tronquées");
      octet = entree[lu++];
      restants = 8;
    }
    restants--;
    const b = octet & 1;
    octet >>= 1;
    return b;
  };
  const bits = (n) => {
    let v = 0;
    for (let i = 0; i < n; i++) v |= bit() << i;
    return v;
  };
  // A code's symbols by length, from the length of each symbol's code.
  const code = (longueurs) => {
    const nombre = new Uint16Array(16);
    for (const l of longueurs) nombre[l]++;
    nombre[0] = 0;
    const debut = new Uint16Array(16);
    for (let l = 1; l < 16; l++) debut[l] = debut[l - 1] + nombre[l - 1];
    const symboles = new Uint16Array(longueurs.length);
    longueurs.forEach((l, s) => {
      if (l !== 0) symboles[debut[l]++] = s;
    });
    return { nombre, symboles };
  };
  const symbole = ({ nombre, symboles }) => {
    let valeur = 0;
    let premier = 0;
    let index = 0;
    for (let l = 1; l < 16; l++) {
      valeur |= bit();
      if (valeur < premier + nombre[l]) return symboles[index + valeur - premier];
      index += nombre[l];
      premier = (premier + nombre[l]) << 1;
      valeur <<= 1;
    }
    throw new Error("code DEFLATE invalide");
  };
  // Lengths 3 to 258 and distances 1 to 32768: a base and extra bits each.
  const base_longueur = [];
  const extra_longueur = [];
  for (let i = 0, b = 3; i < 28; i++) {
    extra_longueur.push(i < 8 ? 0 : (i >> 2) - 1);
    base_longueur.push(b);
    b += 1 << extra_longueur[i];
  }
  base_longueur.push(258);
  extra_longueur.push(0);
  const base_distance = [];
  const extra_distance = [];
  for (let i = 0, b = 1; i < 30; i++) {
    extra_distance.push(i < 4 ? 0 : (i >> 1) - 1);
    base_distance.push(b);
    b += 1 << extra_distance[i];
  }
  const fixe = [
    code(Array.from({ length: 288 }, (_, s) => (s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8))),
    code(new Array(30).fill(5)),
  ];
  const ordre = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];
  const codes_du_bloc = () => {
    const litteraux = bits(5) + 257;
    const distances = bits(5) + 1;
    const longueurs_code = new Array(19).fill(0);
    const n = bits(4) + 4;
    for (let i = 0; i < n; i++) longueurs_code[ordre[i]] = bits(3);
    const code_longueurs = code(longueurs_code);
    const longueurs = [];
    while (longueurs.length < litteraux + distances) {
      const s = symbole(code_longueurs);
      if (s < 16) longueurs.push(s);
      else if (s === 16) longueurs.push(...new Array(3 + bits(2)).fill(longueurs.at(-1)));
      else longueurs.push(...new Array(s === 17 ? 3 + bits(3) : 11 + bits(7)).fill(0));
    }
    return [code(longueurs.slice(0, litteraux)), code(longueurs.slice(litteraux))];
  };
  let dernier = 0;
  while (!dernier) {
    dernier = bit();
    const genre = bits(2);
    if (genre === 0) {
      // Stored: from the next whole byte, a length, its complement, the bytes.
      restants = 0;
      const n = entree[lu] | (entree[lu + 1] << 8);
      lu += 4;
      sortie.set(entree.subarray(lu, lu + n), ecrit);
      lu += n;
      ecrit += n;
      continue;
    }
    if (genre === 3) throw new Error("bloc DEFLATE invalide");
    const [litteraux, distances] = genre === 1 ? fixe : codes_du_bloc();
    for (let s = symbole(litteraux); s !== 256; s = symbole(litteraux)) {
      if (s < 256) {
        sortie[ecrit++] = s;
        continue;
      }
      const longueur = base_longueur[s - 257] + bits(extra_longueur[s - 257]);
      const d = symbole(distances);
      const distance = base_distance[d] + bits(extra_distance[d]);
      for (let i = 0; i < longueur; i++, ecrit++) sortie[ecrit] = sortie[ecrit - distance];
    }
  }
  return sortie;
}

// A gzip member (RFC 1952): the header and its optional fields skipped, the
// size read from the trailer.
function degzip(octets) {
  const drapeaux = octets[3];
  let debut = 10;
  if (drapeaux & 4) debut += 2 + (octets[10] | (octets[11] << 8));
  // A name and a comment, each ended by a zero byte.
  for (const champ of [8, 16]) {
    if (drapeaux & champ) debut = octets.indexOf(0, debut) + 1;
  }
  if (drapeaux & 2) debut += 2;
  const n = octets.length;
  const taille = (octets[n - 4] | (octets[n - 3] << 8) | (octets[n - 2] << 16) | (octets[n - 1] << 24)) >>> 0;
  return inflate(octets.subarray(debut, n - 8), taille);
}

// The module compiled from the page's base64: decoded by the browser where
// it can, unpacked by DecompressionStream and compiled as the bytes come,
// else by the page's own inflater.
function compile_module(base64) {
  let octets;
  if (typeof Uint8Array.fromBase64 === "function") octets = Uint8Array.fromBase64(base64);
  else {
    const texte = atob(base64);
    octets = new Uint8Array(texte.length);
    for (let i = 0; i < texte.length; i++) octets[i] = texte.charCodeAt(i);
  }
  if (typeof DecompressionStream !== "function") return WebAssembly.compile(degzip(octets));
  // From a stream of the page's own: a Blob's would go through the browser's
  // blob store, many times slower while the page loads.
  const flux = new ReadableStream({
    start(controleur) {
      controleur.enqueue(octets);
      controleur.close();
    },
  }).pipeThrough(new DecompressionStream("gzip"));
  if (typeof WebAssembly.compileStreaming === "function") {
    return WebAssembly.compileStreaming(new Response(flux, { headers: { "Content-Type": "application/wasm" } }));
  }
  return new Response(flux).arrayBuffer().then((tampon) => WebAssembly.compile(tampon));
}

// Unpacked and compiled while the page parses and builds its window; the
// module's glue then only instantiates it (web/instancie.js). A failure
// reaches whoever calls the module's factory, which tells the pupil.
const module_quadrilo = new Promise((resoudre) =>
  resoudre(compile_module(document.getElementById("module").textContent)),
);
module_quadrilo.catch(() => {});
