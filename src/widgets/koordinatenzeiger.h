// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's way into the coordinate window's grid: a cursor point that the arrow keys move from grid point to
// grid point and that Enter or Space takes as the click. It lies over the picture and draws only itself and the
// focus frame, so that the drawing (which the checks, the clipboard and the history read) stays as the clicks left it.
#pragma once

#include <QPoint>
#include <QWidget>

namespace tk {
class ImageControl;
}

class KoordinatenZeiger : public QWidget
{
    Q_OBJECT
public:
    explicit KoordinatenZeiger(tk::ImageControl *bild);

    // Where the cursor stands, in halves of a unit from the origin (x to the right, y up).
    QPoint halbe() const { return m_halbe; }
    void setHalbe(QPoint halbe);
    // A step of an arrow key: a whole unit, or half a unit while the point asked for is one in halves.
    void setHalbeSchritte(bool halbeSchritte) { m_halbeSchritte = halbeSchritte; }
    // The drawing's pixel that stands for the cursor's point: a click there is judged as that point.
    QPoint pixel() const;
    // "(2 | −3)", "(−1,5 | 0)": the cursor's point as the pupil reads it.
    QString koordinaten() const;

signals:
    // Enter or Space: the drawing's pixel of the cursor, to be judged as a click there.
    void gesetzt(QPoint pixel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void benennen();

    tk::ImageControl *m_bild;
    QPoint m_halbe;
    bool m_halbeSchritte = false;
};
