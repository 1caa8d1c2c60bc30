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
