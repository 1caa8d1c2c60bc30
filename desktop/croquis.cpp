// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/croquis.h"

#include "design/controles.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Lines run through pixel centres, so a corner given as a pixel is that pixel.
void trace(QPainter& p, const dessin::Trait& t) {
    QPen stylo(Qt::black, t.epaisseur, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(stylo);
    QPainterPath chemin(QPointF(t.points[0].x + 0.5, t.points[0].y + 0.5));
    for (int i = 1; i < t.nombre_points; ++i) {
        chemin.lineTo(t.points[static_cast<std::size_t>(i)].x + 0.5,
                      t.points[static_cast<std::size_t>(i)].y + 0.5);
    }
    // A single path, not separate lines, so that inner corners get the pen's mitre join.
    p.drawPath(chemin);
}

} // namespace

Croquis::Croquis(QWidget* parent) : QWidget(parent) {
    // Mouse events go to what lies beneath, as if the sketch were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Croquis::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    for (const dessin::Trait& t : dessin::traits) {
        trace(p, t);
    }
}

Fleche::Fleche(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Fleche::paintEvent(QPaintEvent*) {
    // Each x counts from the middle and each y from the top: at width 21, x = -4 lands at 6.5.
    const qreal m = width() / 2.0;
    QPolygonF forme;
    for (const Point& d : dessin::fleche) {
        forme << QPointF(m + d.x, d.y);
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(rouge));
    p.drawPolygon(forme);
}
