// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/accessibilite.h"
#include "desktop/boites.h"
#include "desktop/form1.h"

#include <QApplication>
#include <QProxyStyle>
#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt aborts with a core dump; say what to do instead.
bool ecran_disponible() {
    auto present = [](const char* variable) {
        const char* v = std::getenv(variable);
        return v != nullptr && *v != '\0';
    };
    return present("DISPLAY") || present("WAYLAND_DISPLAY") || present("QT_QPA_PLATFORM");
}

// Tooltips come after the pointer has rested half a second.
class Style : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* retour) const override {
        if (hint == SH_ToolTip_WakeUpDelay) {
            return 500;
        }
        return QProxyStyle::styleHint(hint, option, widget, retour);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    if (!ecran_disponible()) {
        std::fputs("quadrilo: no display found (DISPLAY and WAYLAND_DISPLAY are unset).\n"
                   "Start it from a desktop session, or under a virtual display:\n"
                   "    xvfb-run -a quadrilo\n",
                   stderr);
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setStyle(new Style);
    // Lets Wayland and the task bar find the desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quadrilo.Quadrilo"));
    BoitesQt boites;
    AnnoncesQt annonces;
    TForm1 Form1(boites, annonces, titre_depuis_fichier(QCoreApplication::applicationFilePath()));
    Form1.show();
    return QApplication::exec();
}
