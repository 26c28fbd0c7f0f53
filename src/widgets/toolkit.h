// SPDX-License-Identifier: GPL-3.0-or-later
// The thin layer over Qt that every window uses: colours, an image control with its canvas, flood fill,
// message boxes and modal showing with seams for tests, the clipboard picture, the edit exit event,
// fonts, and small factories for positioned controls.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPolygon>
#include <QPolygonF>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QDialog;
class QFrame;
class QPainter;

namespace tk {

// Colours, as (red, green, blue).
inline const QColor clBlack{0, 0, 0};
inline const QColor clWhite{255, 255, 255};
inline const QColor clRed{255, 0, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clPurple{128, 0, 128};
inline const QColor clAqua{0, 255, 255};

class ImageControl;

// Drawing on a bitmap. The pen is always one pixel wide and solid; lines include both end points;
// everything outside the bitmap is clipped. Pen, brush and font keep their state between calls.
//
// Besides the bitmap, the canvas keeps what it drew, in bitmap pixels, so that the image control can draw the
// picture anew at a larger scale or a screen's pixel ratio: smooth lines and texts at the scaled size instead of
// enlarged pixels. The bitmap alone is what checks, the clipboard and tests read. Filling the whole bitmap starts
// that record afresh.
class Canvas
{
public:
    explicit Canvas(ImageControl *owner);

    QColor Pen = clBlack;
    QColor Brush = clWhite;
    QFont Font;

    // Font size in points, as pixel height at 96 dots per inch.
    void setFontSize(int points);

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Line(int x1, int y1, int x2, int y2);
    // A line or a curve whose points lie between pixels: the bitmap gets `pixels` joined with LineTo, as always; a
    // scaled view draws it through `exact`, the same points before they were rounded to pixels (pixel (x, y) has its
    // centre at (x, y)), so that it is smooth there. Both hold the same number of points.
    void Polyline(const QPolygon &pixels, const QPolygonF &exact);
    // Fills [x1, x2) × [y1, y2) with the brush and outlines that area in the pen colour.
    void Rectangle(int x1, int y1, int x2, int y2);
    // (x, y) is the top-left corner; the text cell is filled with the brush first.
    void TextOut(int x, int y, const QString &text);
    // Fills with the brush the 4-connected area of pixels of colour `surface` that holds (x, y).
    // `bounds`, when not null, confines the fill to that rectangle.
    void FloodFill(int x, int y, const QColor &surface, const QRect &bounds = QRect());
    // Draws with a painter in bitmap pixels, where pixel (x, y) covers [x, x + 1) × [y, y + 1): into the bitmap now,
    // and again whenever the picture is shown scaled. It is kept until the picture starts afresh, so it must hold
    // copies of what it draws.
    void Paint(std::function<void(QPainter &)> drawing);

    QColor pixel(int x, int y) const;
    QPoint penPos() const { return m_pos; }

    // What the canvas drew since the picture last started afresh, drawn at `scale` device pixels per bitmap pixel
    // into `target` (white paper first).
    void replay(QImage &target, qreal scale) const;

private:
    // One drawing operation as it is replayed, in bitmap pixels.
    struct Step {
        enum class Kind { Line, Rectangle, Text, Fill, Paint } kind;
        QColor pen, brush;
        QPolygonF points;   // a line's points, pixel centres at whole numbers
        QRect area;         // a rectangle, a text's cell, or the bounds of a fill
        QFont font;
        QString text;
        QImage filled;      // a fill's pixels (non-zero in a Grayscale8 image of the bitmap's size)
        QColor surface;     // the colour a fill spread over
        std::function<void(QPainter &)> drawing;
    };

    void plot(int x, int y, QRgb colour);
    void rasterLine(QPoint from, QPoint to);
    void record(Step step);
    void changed();
    void forget();

    friend class ImageControl;
    ImageControl *m_owner;
    QPoint m_pos;
    std::vector<Step> m_steps;
};

// An image control: owns a bitmap of its designed size and shows it across repaints.
// Until something is drawn it holds no picture and shows nothing.
//
// At scale 1 on a screen of pixel ratio 1 it shows the bitmap pixel for pixel. Enlarged, or on a screen of a higher
// pixel ratio, it shows the canvas's drawing drawn anew at that size (kept until the picture or the size changes),
// so that lines stay smooth and texts sharp; clicks still map to the bitmap's pixels.
class ImageControl : public QWidget
{
    Q_OBJECT
    // The picture at its designed size: what checks read and the clipboard gets, whatever size it is shown at.
    Q_PROPERTY(QImage bild READ bild)
public:
    ImageControl(QWidget *parent, const char *name, const QRect &geometry);

    Canvas &canvas() { return m_canvas; }
    QImage &image() { return bitmap(); }
    const QImage &image() const { return bitmap(); }
    QImage bild() const { return bitmap(); }
    bool hasPicture() const { return m_hasPicture; }
    // Gives the bitmap a new size; the old picture is dropped.
    void resizeBitmap(const QSize &size);
    // Shows the bitmap stretched to the control instead of at its own size.
    void setStretch(bool stretch);
    // Shows the picture enlarged by `scale` (1 shows it at its own size). Drawing still happens in bitmap pixels.
    void setScale(qreal scale);
    qreal scale() const { return m_scale; }
    // The bitmap pixel under a position of the control, at the present scale.
    QPoint toBitmap(const QPoint &pos) const;
    QPoint toBitmap(const QPointF &pos) const;
    // Where a rectangle of bitmap pixels is shown in the control, at the present scale: what an overlay drawn over
    // the picture (a keyboard cursor, say) lines up with.
    QRectF fromBitmap(const QRectF &bitmapArea) const;
    // The scale (at least 1, at most 8) at which a drawing of size `drawing` fills as much of `room` as it can,
    // keeping its shape; 1 where that would enlarge it by less than 30 %: a window about its designed size shows its
    // drawing pixel for pixel, as designed.
    static qreal fittingScale(const QSize &drawing, const QSize &room);
    // Shows the whole bitmap at the fitting scale for `room`, and takes that size.
    void scaleToFit(const QSize &room);

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    friend class Canvas;
    // The bitmap is made white on first use, so that a window that never draws costs no memory for it.
    QImage &bitmap() const;
    // The drawing at the control's size and the screen's pixel ratio; null where it could not be made.
    const QImage &view(qreal deviceScale);
    void viewChanged();

    mutable QImage m_image;
    // The bitmap as the canvas last left it: a picture painted into it behind the canvas's back is shown enlarged
    // instead of drawn anew, so that it is not lost.
    mutable qint64 m_canvasState = 0;
    QSize m_bitmapSize;
    Canvas m_canvas;
    bool m_hasPicture = false;
    bool m_stretch = false;
    qreal m_scale = 1;
    QImage m_view;
    qreal m_viewScale = 0;
    qint64 m_viewState = 0;
};

// Message boxes answer mrYes (6), mrNo (7) or mrCancel (2); a box that only tells something answers mrCancel.
enum class MsgType { Information, Confirmation };
enum class MsgButtons { YesNo, Cancel, Ok };
constexpr int mrCancel = 2;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

// The message boxes and modal windows a window puts before the pupil, behind one object: the application owns the
// real one, and a test answers in its place.
class Dialogfuehrung
{
public:
    virtual ~Dialogfuehrung() = default;
    // A message box with the text; returns mrYes, mrNo or mrCancel.
    virtual int nachricht(const QString &text, MsgType type, MsgButtons buttons);
    // Shows a dialog modally and returns its result.
    virtual int modal(QDialog *dialog);
    // Asks where to save a file ("PDF-Dateien (*.pdf)"); empty when the pupil cancels.
    virtual QString speicherort(QWidget *parent, const QString &titel, const QString &vorschlag,
                                const QString &filter);
};

// Shows a window non-modally and brings it to the front; `maximised` opens it maximised.
void showWindow(QWidget *window, bool maximised = false);

// Puts a picture on the system clipboard as a bitmap.
void copyToClipboard(const QImage &image);

// Calls `handler` whenever `edit` loses the focus to another control (not when its window is deactivated).
// It runs before the click of a button that took the focus.
void onExit(QWidget *edit, std::function<void()> handler);

// Qt keeps the picture of a closed window on screen (some megabytes for a maximised window) until the window opens
// again. Once `window` has closed, its picture is given back; it is made anew at the window's size when it opens.
void releaseScreenPictureWhenClosed(QWidget *window);

// Font substitutions ("MS Sans Serif", "System", "Arial", "Courier New") and the application font.
void initFonts();
QFont font(const QString &family, int pixelSize, bool bold = false);

// A label whose size follows its text when `autoSize` is on.
class Label : public QLabel
{
    Q_OBJECT
public:
    Label(QWidget *parent, const char *name, const QRect &geometry, const QString &text, const QFont &font,
          bool autoSize);
    void setText(const QString &text);
    // A label whose every new text is announced to screen readers (message lines and verdicts).
    void setAnnounce(bool announce) { m_announce = announce; }
    bool announces() const { return m_announce; }

signals:
    // An announcing label has told screen readers its new text.
    void announced(const QString &text);

private:
    void fit();

    bool m_autoSize;
    bool m_announce = false;
};

// An answer box: at most kAntwortlaenge characters.
constexpr int kAntwortlaenge = 64;
QLineEdit *edit(QWidget *parent, const char *name, const QRect &geometry, const QFont &font);
QPushButton *button(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                    const QFont &font);
// The standard cancel and help buttons: the style's glyph and, without a caption, "Abbrechen" and "Hilfe".
QPushButton *cancelButton(QWidget *parent, const char *name, const QRect &geometry, const QFont &font,
                          const QString &caption = QString());
QPushButton *helpButton(QWidget *parent, const char *name, const QRect &geometry, const QFont &font,
                        const QString &caption = QString());
// A panel without bevel (a plain child area).
QWidget *panel(QWidget *parent, const char *name, const QRect &geometry);
// A lowered frame.
QFrame *bevel(QWidget *parent, const char *name, const QRect &geometry);

} // namespace tk

namespace tk {

// Enter in any answer box of `window` clicks `check`, while that button is shown and enabled: a pupil who has typed
// the last value presses Enter, as in every other program.
void enterChecks(QWidget *window, QPushButton *check);
// Esc anywhere in `window` clicks `close`, so that closing does all that the window's own close button does.
void escapeCloses(QWidget *window, QPushButton *close);

} // namespace tk
