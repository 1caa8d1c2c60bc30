// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A JSON fixture of tests/support, embedded as a resource: a missing or
// malformed one stops the test at once.
#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

inline QJsonObject lit_fixture(const QString& nom) {
    QFile fichier(QStringLiteral(":/") + nom);
    if (!fichier.open(QIODevice::ReadOnly)) {
        qFatal("the fixture %s is missing", qPrintable(nom));
    }
    QJsonParseError erreur{};
    QJsonObject racine = QJsonDocument::fromJson(fichier.readAll(), &erreur).object();
    if (erreur.error != QJsonParseError::NoError) {
        qFatal("%s: %s", qPrintable(nom), qPrintable(erreur.errorString()));
    }
    return racine;
}
