// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Inside the module's glue (emcc --pre-js), where Module is what the page
// hands the factory: the WebAssembly that the page's loader (web/chargeur.js)
// compiles while the page loads is instantiated here, so that the glue
// fetches nothing; a failure rejects the factory's promise.
Module.instantiateWasm = (importations, recoit) => {
  module_quadrilo
    .then((module) => WebAssembly.instantiate(module, importations))
    .then((instance) => recoit(instance), readyPromiseReject);
  return {};
};
