// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shortens a script for the page with Debian's terser: shorter local names,
// no spaces or comments, the same behaviour. Run by web/assemble.cmake under
// node, with NODE_PATH reaching Debian's node modules:
//   node minifie.js SOURCE OUTPUT [module]
// A module's own top-level names are shortened too; a classic script's are
// globals that others read, and stay.
const fs = require("node:fs");
const { minify } = require("terser");

const [source, sortie, genre] = process.argv.slice(2);
minify(fs.readFileSync(source, "utf8"), { module: genre === "module", compress: true, mangle: true }).then(
  (r) => fs.writeFileSync(sortie, r.code),
  (e) => {
    console.error(`${source}: ${e.message}`);
    process.exit(1);
  },
);
