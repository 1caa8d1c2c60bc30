// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference for start-up: a bare Qt Widgets program that shows one message
// box, built the obvious way, with the same text as our introduction.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMessageBox boite;
    boite.setWindowTitle(QStringLiteral("Reference_boite"));
    boite.setText(QStringLiteral(
        "Ce programme est un assistant à la recherche de longueurs dans les triangles "
        "rectangles. Complète les fenêtres à partir des données de ton exercice et tape ENTREE "
        "pour valider. Utilise bien des lettres capitales."));
    boite.setStandardButtons(QMessageBox::Ok);
    return boite.exec();
}
