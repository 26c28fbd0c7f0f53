// SPDX-License-Identifier: GPL-3.0-or-later
// A small square of a line's colour beside the word that names that colour ("blau", "Purpur"), so that the word and
// the line it stands for can be matched by their colour and not by the word alone.
#pragma once

#include <QColor>
#include <QWidget>

class Farbfeld : public QWidget
{
    Q_OBJECT
public:
    Farbfeld(QWidget *parent, const char *name, const QRect &geometry, const QColor &farbe);
    QColor farbe() const { return m_farbe; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_farbe;
};
