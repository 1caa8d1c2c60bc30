// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/croquis.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Lines run through pixel centres, so a corner given as a pixel is that pixel.
QPointF centre(QPoint p) {
    return {p.x() + 0.5, p.y() + 0.5};
}

void trace(QPainter& p, std::initializer_list<QPoint> points, qreal epaisseur) {
    QPen stylo(Qt::black, epaisseur, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(stylo);
    QPainterPath chemin(centre(*points.begin()));
    for (auto it = points.begin() + 1; it != points.end(); ++it)
        chemin.lineTo(centre(*it));
    p.drawPath(chemin);
}

} // namespace

Croquis::Croquis(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Croquis::paintEvent(QPaintEvent*) {
    using namespace figure;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The triangle and the three squares drawn outward on its sides.
    trace(p, {angle_droit, sommet_gauche, sommet_droit, angle_droit}, 2);
    trace(p, {sommet_gauche, carre_gauche_bas}, 2);
    trace(p, {carre_gauche_bas, carre_gauche_haut, angle_droit}, 3);
    trace(p, {sommet_droit, carre_droit_bas, carre_droit_haut, angle_droit}, 2);
    trace(p, {sommet_gauche, carre_hypotenuse_gauche, carre_hypotenuse_droit, sommet_droit}, 2);
    // The right-angle mark.
    trace(p, {marque_gauche, marque_interieur, marque_droit}, 2);
}

Fleche::Fleche(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Fleche::paintEvent(QPaintEvent*) {
    // A 24 by 30 glyph centred in the label, whatever width the logic gives it.
    const qreal m = width() / 2.0;
    const QPolygonF forme{{m - 5, 1}, {m + 5, 1},   {m + 5, 15}, {m + 11, 15},
                          {m, 30},    {m - 11, 15}, {m - 5, 15}};
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawPolygon(forme);
}
