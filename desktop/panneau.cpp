// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/panneau.h"

#include "design/controles.h"

#include <QPainter>

// Paints a white box with a black outline and a bevel, then lets QLabel draw the caption over it,
// inside margins as wide as that two-pixel frame.
Panneau::Panneau(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    setContentsMargins(2, 2, 2, 2);
}

void Panneau::paintEvent(QPaintEvent* e) {
    {
        // The block ends this painter before QLabel opens its own on the same widget.
        QPainter p(this);
        const QRect r = rect();
        p.fillRect(r, QColor::fromRgb(blanc_panneau));
        p.setPen(Qt::black);
        // The outline covers one pixel more than the rectangle's size, hence the -1.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        const QRect b = r.adjusted(1, 1, -2, -2);
        p.setPen(Qt::white);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(QColor::fromRgb(gris_ombre_panneau));
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    }
    QLabel::paintEvent(e);
}
