// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The texts the pupil reads, from the fixture that the exercise's and the
// page's tests read too (tests/support/textes.json, embedded as a resource).
// It is copied from the rules by hand, so that the tests compare what the
// window shows with the rules and not with the program's own strings.
#pragma once

#include "tests/support/fixture_json.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

inline const QJsonObject& textes_attendus() {
    static const QJsonObject textes = lit_fixture(QStringLiteral("textes.json"));
    return textes;
}

// The text under a key, "bravo", or in a group, "indice.sommet_1". A key the
// fixture lacks stops the test.
inline QString texte_attendu(const QString& cle) {
    const QStringList chemin = cle.split(QLatin1Char('.'));
    QJsonValue v = textes_attendus()[chemin.front()];
    if (chemin.size() == 2) {
        v = v.toObject()[chemin.back()];
    }
    if (!v.isString()) {
        qFatal("textes.json: no text %s", qPrintable(cle));
    }
    return v.toString();
}

// Every text of a group, "indice".
inline QStringList textes_du_groupe(const QString& groupe) {
    const QJsonObject g = textes_attendus()[groupe].toObject();
    if (g.isEmpty()) {
        qFatal("textes.json: no group %s", qPrintable(groupe));
    }
    QStringList textes;
    for (const QString& cle : g.keys()) {
        textes << g[cle].toString();
    }
    return textes;
}
