// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hot paths of the arithmetic and the reading are inlined where speed is
// measured, in the native builds; the page's module is built for its size,
// and there the optimiser chooses.
#pragma once

#ifdef __EMSCRIPTEN__
#define NUMTEXT_EN_LIGNE inline
#else
#define NUMTEXT_EN_LIGNE [[gnu::always_inline]] inline
#endif
