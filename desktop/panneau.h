// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// The question panel: white, a single black line around a raised bevel, its
// caption centred both ways.
class Panneau : public QLabel {
  public:
    explicit Panneau(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* e) override;
};
