// SPDX-License-Identifier: GPL-3.0-or-later
// A solution set drawn on a number line: the bound with its number, a filled dot where the bound belongs to the set
// and an open one where it does not, and a thick ray over the set. One routine draws it for the screen and for an
// image, so the picture a test reads is the one the pupil sees.
#pragma once

#include "vorfuehrung.h"

#include <QImage>
#include <QWidget>

#include <optional>

class QPainter;

class Zahlenstrahlbild : public QWidget
{
    Q_OBJECT
public:
    explicit Zahlenstrahlbild(QWidget *parent = nullptr);

    void setzeMenge(const std::optional<Zahlenstrahl> &menge);
    const std::optional<Zahlenstrahl> &menge() const { return m_menge; }

    // The picture at a size, on white paper.
    QImage bild(const QSize &groesse) const;
    // Where the number `wert` stands at a width; the ticks run from grenze − 5 to grenze + 5.
    static double xVon(double wert, double grenze, int breite);

    QSize sizeHint() const override { return {460, 70}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void zeichne(QPainter &maler, const QSize &groesse) const;

    std::optional<Zahlenstrahl> m_menge;
};
