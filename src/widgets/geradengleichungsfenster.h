// SPDX-License-Identifier: GPL-3.0-or-later
// The line-equation window: the calculation window with a drawing of the grid, the line and its two marked,
// labelled points beside the answer boxes (for tasks with points given as coordinates the drawing is hidden). When the
// worked solution is shown, the drawing marks the slope triangle.
#pragma once

#include "geradengleichung.h"
#include "rechenfenster.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QWidget>

#include <optional>

// The drawing: white paper, a light grid from −6 to 6, black axes, the line in blue, P and Q as green dots with their
// coordinates, and after the worked solution the slope triangle with "Δx = …" and "Δy = …" in magenta, a colour the
// drawing uses nowhere else. The same routine paints the screen and bild().
class Geradenbild : public QWidget
{
    Q_OBJECT
public:
    // Pixels a grid unit, and the paper around the grid (arrow heads, axis names).
    static constexpr int kEinheit = 18;
    static constexpr int kRand = 16;
    static constexpr int kGroesse = 2 * GeradengleichungsAufgabe::kRand * kEinheit + 2 * kRand;

    inline static const QColor kGitter{255, 200, 200};
    inline static const QColor kGerade{0, 0, 255};
    inline static const QColor kPunkte{0, 128, 0};
    inline static const QColor kMarkierung{255, 0, 255};

    explicit Geradenbild(QWidget *parent = nullptr);

    // The task to draw; none leaves the grid empty. A new task drops the marks.
    void setzeAufgabe(const std::optional<GeradengleichungsAufgabe> &aufgabe);
    // The slope triangle of the worked solution, on or off.
    void setzeMarkierung(bool an);
    bool markiert() const { return m_markiert; }

    // The drawing as the screen shows it.
    QImage bild() const;
    // The pixel of a grid point: its centre.
    static QPoint pixel(int x, int y);

    // A text of the drawing and where it stands: the labels of P and Q and, while marked, of Δx and Δy.
    struct Beschriftung {
        QString text;
        QRect ort;
    };
    QList<Beschriftung> beschriftungen() const;
    // While marked, the right angle of the slope triangle (for a horizontal line, the right point); none otherwise.
    std::optional<QPoint> dreieckEcke() const;

    QSize sizeHint() const override { return {kGroesse, kGroesse}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void zeichne(QPainter &maler) const;

    std::optional<GeradengleichungsAufgabe> m_aufgabe;
    bool m_markiert = false;
};

class GeradengleichungsFenster : public RechenFenster
{
    Q_OBJECT
public:
    explicit GeradengleichungsFenster(const Umgebung &umgebung, QWidget *parent = nullptr);

    // Opens the window at the size its wrapped task text needs once laid out, within the screen.
    void oeffnen(int modus) override;
    // Tall enough for the wrapped task and format lines at the hinted width, so that the window opens (and is placed)
    // at its final size.
    QSize sizeHint() const override;

    Geradenbild *zeichnung() const { return m_bild; }
    // The task on show as its own type; null before the first.
    const GeradengleichungsAufgabe *geradenaufgabe() const;

protected:
    // The worked solution's window opening: the drawing marks the slope triangle its steps use.
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Puts the drawing into a row beside the answer boxes, the verdict and the hint, so that the window fits a
    // 640 × 480 screen; false where the window's column is not as expected (the drawing then goes above the boxes).
    bool nebenDieFelder();
    void aufgabeZeigen();
    // The window's size for what it holds now, within the screen.
    void anpassen();
    // Moved inside the screen's free area, frame included, where it reaches out of it.
    void imBildschirm();

    bool m_rahmenPruefen = false;

    Geradenbild *m_bild;
};
