// SPDX-License-Identifier: GPL-3.0-or-later
// The thin layer over Qt that every window uses.
#include "toolkit.h"

#include "vorlesen.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QBackingStore>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace tk {

// ---------------------------------------------------------------- Canvas

namespace {

// Lines of a scaled view are a bitmap pixel wide, but never wider than this many device pixels: wider, a line is a
// band of whole pixels of one colour again, as an enlarged bitmap was.
constexpr qreal kWidestLine = 1.5;
// A scaled view is not made larger than this many device pixels (a window larger than any screen); beyond it the
// bitmap is shown enlarged instead.
constexpr qint64 kLargestView = qint64(1) << 26;
// The least enlargement worth drawing anew, and the most a window is given.
constexpr qreal kLeastEnlargement = 1.3;
constexpr qreal kMostEnlargement = 8;

// The device pixels [first, end) that bitmap pixels [from, to) cover at `scale`, at least one.
std::pair<int, int> devicePixels(qreal from, qreal to, qreal scale)
{
    const int first = static_cast<int>(std::lround(from * scale));
    return {first, std::max(first + 1, static_cast<int>(std::lround(to * scale)))};
}

// A line of whole pixels along a row or a column, a bitmap pixel thick at most, aligned to device pixels so that it
// stays sharp: the rows and columns of a grid, the axes and their ticks.
void straightLine(QPainter &painter, QPointF a, QPointF b, const QColor &colour, qreal scale, qreal width)
{
    const int thickness = std::max(1, static_cast<int>(std::lround(width)));
    const auto across = [&](qreal centre) {
        const int first = static_cast<int>(std::lround((centre + 0.5) * scale - thickness / 2.0));
        return std::pair{first, first + thickness};
    };
    const auto along = [&](qreal from, qreal to) { return devicePixels(std::min(from, to), std::max(from, to) + 1, scale); };
    if (a.y() == b.y()) {
        const auto [x0, x1] = along(a.x(), b.x());
        const auto [y0, y1] = across(a.y());
        painter.fillRect(QRect(x0, y0, x1 - x0, y1 - y0), colour);
    } else {
        const auto [y0, y1] = along(a.y(), b.y());
        const auto [x0, x1] = across(a.x());
        painter.fillRect(QRect(x0, y0, x1 - x0, y1 - y0), colour);
    }
}

bool whole(QPointF p)
{
    return p.x() == std::floor(p.x()) && p.y() == std::floor(p.y());
}

// A fill of the bitmap drawn at a scale: the device pixels of the replayed paper reached from the filled pixels
// without crossing a replayed line, and no further than a bitmap pixel beyond what the bitmap filled, so that the
// fill meets the smooth lines that bound it and the scaled view fills what the bitmap did.
void scaledFill(QImage &target, const QImage &filled, const QRect &bounds, QRgb surface, QRgb fill, qreal scale)
{
    const int bw = filled.width(), bh = filled.height();
    // The filled pixels and their neighbours.
    std::vector<uchar> near(std::size_t(bw) * std::size_t(bh), 0);
    for (int y = 0; y < bh; ++y) {
        const uchar *line = filled.constScanLine(y);
        for (int x = 0; x < bw; ++x) {
            if (!line[x])
                continue;
            for (int ny = std::max(0, y - 1); ny <= std::min(bh - 1, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(bw - 1, x + 1); ++nx)
                    near[std::size_t(ny) * std::size_t(bw) + std::size_t(nx)] = 1;
        }
    }
    const auto [left, right] = devicePixels(bounds.left(), bounds.right() + 1, scale);
    const auto [top, bottom] = devicePixels(bounds.top(), bounds.bottom() + 1, scale);
    const QRect area = QRect(left, top, right - left, bottom - top).intersected(target.rect());
    uchar *const bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    auto at = [bits, stride](int px, int py) -> QRgb & { return reinterpret_cast<QRgb *>(bits + py * stride)[px]; };
    std::vector<int> column(std::size_t(target.width())), row(std::size_t(target.height()));
    for (int px = 0; px < target.width(); ++px)
        column[std::size_t(px)] = std::min(bw - 1, static_cast<int>(px / scale));
    for (int py = 0; py < target.height(); ++py)
        row[std::size_t(py)] = std::min(bh - 1, static_cast<int>(py / scale));
    auto open = [&](int px, int py) {
        return at(px, py) == surface && near[std::size_t(row[std::size_t(py)]) * std::size_t(bw)
                                             + std::size_t(column[std::size_t(px)])];
    };
    std::vector<QPoint> seeds;
    for (int y = 0; y < bh; ++y) {
        const uchar *line = filled.constScanLine(y);
        for (int x = 0; x < bw; ++x) {
            if (!line[x])
                continue;
            const QPoint seed(static_cast<int>((x + 0.5) * scale), static_cast<int>((y + 0.5) * scale));
            if (!area.contains(seed) || !open(seed.x(), seed.y()))
                continue;
            seeds.push_back(seed);
            while (!seeds.empty()) {
                const QPoint s = seeds.back();
                seeds.pop_back();
                const int sy = s.y();
                if (!open(s.x(), sy))
                    continue;
                int l = s.x();
                while (l > area.left() && open(l - 1, sy))
                    --l;
                int r = s.x();
                while (r < area.right() && open(r + 1, sy))
                    ++r;
                for (int px = l; px <= r; ++px)
                    at(px, sy) = fill;
                for (const int ny : {sy - 1, sy + 1}) {
                    if (ny < area.top() || ny > area.bottom())
                        continue;
                    bool inRun = false;
                    for (int px = l; px <= r; ++px) {
                        const bool matches = open(px, ny);
                        if (matches && !inRun)
                            seeds.emplace_back(px, ny);
                        inRun = matches;
                    }
                }
            }
        }
    }
}

} // namespace

Canvas::Canvas(ImageControl *owner)
    : Font(font(QStringLiteral("MS Sans Serif"), 11))
    , m_owner(owner)
{
}

void Canvas::setFontSize(int points)
{
    Font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
}

void Canvas::changed()
{
    m_owner->m_hasPicture = true;
    m_owner->m_canvasState = m_owner->m_image.cacheKey();
    m_owner->viewChanged();
}

void Canvas::record(Step step)
{
    m_steps.push_back(std::move(step));
}

void Canvas::forget()
{
    m_steps.clear();
}

void Canvas::plot(int x, int y, QRgb colour)
{
    QImage &img = m_owner->bitmap();
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
        reinterpret_cast<QRgb *>(img.scanLine(y))[x] = colour;
}

void Canvas::MoveTo(int x, int y)
{
    m_pos = QPoint(x, y);
}

void Canvas::rasterLine(QPoint from, QPoint to)
{
    // Bresenham's line, both end points included, clipped pixel by pixel.
    const QRgb colour = Pen.rgb();
    long long x0 = from.x(), y0 = from.y();
    const long long x1 = to.x(), y1 = to.y();
    const long long dx = std::llabs(x1 - x0), dy = -std::llabs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    long long err = dx + dy;
    const QImage &img = m_owner->bitmap();
    for (;;) {
        plot(static_cast<int>(x0), static_cast<int>(y0), colour);
        if (x0 == x1 && y0 == y1)
            break;
        // Once the line has left the bitmap for good, stop walking.
        if ((sx > 0 && x0 >= img.width() && dx > 0) || (sx < 0 && x0 < 0 && dx > 0)
            || (sy > 0 && y0 >= img.height() && dy < 0) || (sy < 0 && y0 < 0 && dy < 0))
            break;
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::LineTo(int x, int y)
{
    rasterLine(m_pos, QPoint(x, y));
    Step step{Step::Kind::Line, Pen, {}, QPolygonF{QPointF(m_pos), QPointF(x, y)}, {}, {}, {}, {}, {}, {}};
    record(std::move(step));
    m_pos = QPoint(x, y);
    changed();
}

void Canvas::Line(int x1, int y1, int x2, int y2)
{
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void Canvas::Polyline(const QPolygon &pixels, const QPolygonF &exact)
{
    if (pixels.size() < 2)
        return;
    for (qsizetype i = 1; i < pixels.size(); ++i)
        rasterLine(pixels[i - 1], pixels[i]);
    m_pos = pixels.last();
    Step step{Step::Kind::Line, Pen, {}, exact.size() == pixels.size() ? exact : QPolygonF(pixels), {}, {}, {}, {}, {}, {}};
    record(std::move(step));
    changed();
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x2 == x1 || y2 == y1)
        return;
    QImage &img = m_owner->bitmap();
    const QRect whole(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    // Paper over the whole picture: nothing drawn before shows any more.
    if (whole.contains(img.rect()))
        forget();
    const QRect area = whole.intersected(img.rect());
    const QRgb fill = Brush.rgb();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        std::fill(line + area.left(), line + area.right() + 1, fill);
    }
    const QRgb edge = Pen.rgb();
    for (int x = x1; x < x2; ++x) {
        plot(x, y1, edge);
        plot(x, y2 - 1, edge);
    }
    for (int y = y1; y < y2; ++y) {
        plot(x1, y, edge);
        plot(x2 - 1, y, edge);
    }
    record(Step{Step::Kind::Rectangle, Pen, Brush, {}, whole, {}, {}, {}, {}, {}});
    changed();
}

void Canvas::TextOut(int x, int y, const QString &text)
{
    QImage &img = m_owner->bitmap();
    const QFontMetrics metrics(Font);
    const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
    QPainter painter(&img);
    painter.fillRect(cell, Brush);
    painter.setFont(Font);
    painter.setPen(clBlack);
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.end();
    m_pos = QPoint(cell.right() + 1, y);
    record(Step{Step::Kind::Text, clBlack, Brush, {}, cell, Font, text, {}, {}, {}});
    changed();
}

void Canvas::FloodFill(int x, int y, const QColor &surface, const QRect &bounds)
{
    QImage &img = m_owner->bitmap();
    const QRect area = bounds.isNull() ? img.rect() : bounds.intersected(img.rect());
    if (!area.contains(x, y))
        return;
    const QRgb target = surface.rgb();
    const QRgb fill = Brush.rgb();
    // One detach, then plain pointer arithmetic: QImage::scanLine checks for sharing on every call.
    uchar *const bits = img.bits();
    const qsizetype stride = img.bytesPerLine();
    auto at = [bits, stride](int px, int py) -> QRgb & { return reinterpret_cast<QRgb *>(bits + py * stride)[px]; };
    if (target == fill || at(x, y) != target)
        return;
    // Which pixels the fill took, for a scaled view to fill the same.
    QImage filled(img.size(), QImage::Format_Grayscale8);
    filled.fill(0);
    uchar *const mark = filled.bits();
    const qsizetype markStride = filled.bytesPerLine();

    // Scanline fill with an explicit stack of seeds.
    std::vector<QPoint> seeds{QPoint(x, y)};
    while (!seeds.empty()) {
        const QPoint seed = seeds.back();
        seeds.pop_back();
        const int sy = seed.y();
        if (at(seed.x(), sy) != target)
            continue;
        int left = seed.x();
        while (left > area.left() && at(left - 1, sy) == target)
            --left;
        int right = seed.x();
        while (right < area.right() && at(right + 1, sy) == target)
            ++right;
        for (int px = left; px <= right; ++px)
            at(px, sy) = fill;
        std::fill(mark + sy * markStride + left, mark + sy * markStride + right + 1, uchar(255));
        for (const int ny : {sy - 1, sy + 1}) {
            if (ny < area.top() || ny > area.bottom())
                continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool matches = at(px, ny) == target;
                if (matches && !inRun)
                    seeds.emplace_back(px, ny);
                inRun = matches;
            }
        }
    }
    record(Step{Step::Kind::Fill, {}, Brush, {}, area, {}, {}, std::move(filled), surface, {}});
    changed();
}

void Canvas::Paint(std::function<void(QPainter &)> drawing)
{
    QPainter painter(&m_owner->bitmap());
    drawing(painter);
    painter.end();
    record(Step{Step::Kind::Paint, {}, {}, {}, {}, {}, {}, {}, {}, std::move(drawing)});
    changed();
}

QColor Canvas::pixel(int x, int y) const
{
    const QImage &img = m_owner->bitmap();
    if (!img.rect().contains(x, y))
        return QColor();
    return QColor(img.pixel(x, y));
}

void Canvas::replay(QImage &target, qreal scale) const
{
    QPainter painter(&target);
    painter.fillRect(target.rect(), clWhite);
    const qreal width = std::clamp(scale, 1.0, kWidestLine);
    for (const Step &step : m_steps) {
        switch (step.kind) {
        case Step::Kind::Line: {
            const QPolygonF &p = step.points;
            if (p.size() == 2 && whole(p[0]) && whole(p[1]) && (p[0].x() == p[1].x() || p[0].y() == p[1].y())) {
                straightLine(painter, p[0], p[1], step.pen, scale, width);
                break;
            }
            QPainterPath path((p.first() + QPointF(0.5, 0.5)) * scale);
            for (qsizetype i = 1; i < p.size(); ++i)
                path.lineTo((p[i] + QPointF(0.5, 0.5)) * scale);
            // A single line covers its end pixels as the bitmap does; a curve ends where its points end. The outline
            // is made one area first: the overlapping joins of a curve's many short pieces would otherwise be
            // covered twice at their edges and show as dark blocks.
            QPainterPathStroker stroker;
            stroker.setWidth(width);
            stroker.setCapStyle(p.size() == 2 ? Qt::SquareCap : Qt::FlatCap);
            stroker.setJoinStyle(Qt::RoundJoin);
            const QPainterPath outline = p.size() == 2 ? stroker.createStroke(path)
                                                         : stroker.createStroke(path).simplified();
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.fillPath(outline, step.pen);
            painter.setRenderHint(QPainter::Antialiasing, false);
            break;
        }
        case Step::Kind::Rectangle: {
            const QRect &r = step.area;
            const auto [x0, x1] = devicePixels(r.left(), r.right() + 1, scale);
            const auto [y0, y1] = devicePixels(r.top(), r.bottom() + 1, scale);
            painter.fillRect(QRect(x0, y0, x1 - x0, y1 - y0), step.brush);
            if (step.pen != step.brush) {
                // The outline along the outermost pixels, inside the area as in the bitmap.
                const int t = std::max(1, static_cast<int>(std::lround(width)));
                painter.fillRect(QRect(x0, y0, x1 - x0, t), step.pen);
                painter.fillRect(QRect(x0, y1 - t, x1 - x0, t), step.pen);
                painter.fillRect(QRect(x0, y0, t, y1 - y0), step.pen);
                painter.fillRect(QRect(x1 - t, y0, t, y1 - y0), step.pen);
            }
            break;
        }
        case Step::Kind::Text:
            painter.save();
            painter.scale(scale, scale);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            painter.fillRect(step.area, step.brush);
            painter.setFont(step.font);
            painter.setPen(step.pen);
            painter.drawText(step.area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, step.text);
            painter.restore();
            break;
        case Step::Kind::Fill:
            painter.end();
            scaledFill(target, step.filled, step.area, step.surface.rgb(), step.brush.rgb(), scale);
            painter.begin(&target);
            break;
        case Step::Kind::Paint:
            painter.save();
            painter.scale(scale, scale);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            step.drawing(painter);
            painter.restore();
            break;
        }
    }
}

// ---------------------------------------------------------------- ImageControl

ImageControl::ImageControl(QWidget *parent, const char *name, const QRect &geometry)
    : QWidget(parent)
    , m_bitmapSize(geometry.size())
    , m_canvas(this)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
}

QImage &ImageControl::bitmap() const
{
    if (m_image.isNull() && !m_bitmapSize.isEmpty()) {
        m_image = QImage(m_bitmapSize, QImage::Format_RGB32);
        m_image.fill(clWhite);
        m_canvasState = m_image.cacheKey();
    }
    return m_image;
}

void ImageControl::viewChanged()
{
    m_view = QImage();
    m_viewScale = 0;
    update();
}

void ImageControl::resizeBitmap(const QSize &size)
{
    m_image = QImage();
    m_bitmapSize = size;
    m_hasPicture = false;
    m_canvas.forget();
    viewChanged();
}

void ImageControl::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void ImageControl::setScale(qreal scale)
{
    if (!(scale > 0))
        scale = 1;
    if (scale == m_scale)
        return;
    m_scale = scale;
    viewChanged();
}

QPoint ImageControl::toBitmap(const QPoint &pos) const
{
    return toBitmap(QPointF(pos));
}

QPoint ImageControl::toBitmap(const QPointF &pos) const
{
    qreal sx = m_scale, sy = m_scale;
    if (m_stretch && !m_bitmapSize.isEmpty()) {
        sx = qreal(width()) / m_bitmapSize.width();
        sy = qreal(height()) / m_bitmapSize.height();
    }
    // Rounded down, so that every screen position over an enlarged bitmap pixel maps back to that pixel; the small
    // allowance keeps a position at a pixel's very edge, such as 3 × 1.1 / 1.1, from falling into the one before.
    constexpr qreal allowance = 1e-9;
    return QPoint(static_cast<int>(std::floor(pos.x() / sx + allowance)),
                  static_cast<int>(std::floor(pos.y() / sy + allowance)));
}

QRectF ImageControl::fromBitmap(const QRectF &bitmapArea) const
{
    if (m_stretch && !m_bitmapSize.isEmpty()) {
        const qreal sx = qreal(width()) / m_bitmapSize.width(), sy = qreal(height()) / m_bitmapSize.height();
        return QRectF(bitmapArea.x() * sx, bitmapArea.y() * sy, bitmapArea.width() * sx, bitmapArea.height() * sy);
    }
    return QRectF(bitmapArea.topLeft() * m_scale, bitmapArea.size() * m_scale);
}

qreal ImageControl::fittingScale(const QSize &drawing, const QSize &room)
{
    if (drawing.width() <= 0 || drawing.height() <= 0)
        return 1;
    const qreal scale = std::min(qreal(room.width()) / drawing.width(), qreal(room.height()) / drawing.height());
    return scale < kLeastEnlargement ? 1 : std::min(scale, kMostEnlargement);
}

void ImageControl::scaleToFit(const QSize &room)
{
    const QSize drawing = m_bitmapSize;
    setScale(fittingScale(drawing, room));
    resize(static_cast<int>(std::floor(drawing.width() * m_scale)),
           static_cast<int>(std::floor(drawing.height() * m_scale)));
}

const QImage &ImageControl::view(qreal deviceScale)
{
    if (!m_view.isNull() && m_viewScale == deviceScale)
        return m_view;
    m_view = QImage();
    const QSize size(static_cast<int>(std::ceil(m_bitmapSize.width() * deviceScale)),
                     static_cast<int>(std::ceil(m_bitmapSize.height() * deviceScale)));
    if (size.isEmpty() || qint64(size.width()) * size.height() > kLargestView)
        return m_view;
    m_view = QImage(size, QImage::Format_RGB32);
    if (m_view.isNull())
        return m_view;
    if (m_image.cacheKey() == m_canvasState) {
        m_canvas.replay(m_view, deviceScale);
    } else {
        QPainter painter(&m_view);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), m_image);
    }
    m_viewScale = deviceScale;
    m_viewState = m_image.cacheKey();
    return m_view;
}

void ImageControl::paintEvent(QPaintEvent *)
{
    if (!m_hasPicture)
        return;
    QPainter painter(this);
    if (m_stretch) {
        painter.drawImage(rect(), m_image);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const qreal deviceScale = m_scale * ratio;
    if (deviceScale == 1) {
        painter.drawImage(0, 0, m_image);
        return;
    }
    // A picture painted into the bitmap since the view was made: made anew.
    if (m_image.cacheKey() != m_viewState)
        m_view = QImage();
    const QImage &shown = view(deviceScale);
    if (shown.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_bitmapSize) * m_scale), m_image);
        return;
    }
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(shown.size()) / ratio), shown);
}

void ImageControl::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Made again when shown: a closed window keeps no picture of its screen size.
    m_view = QImage();
    m_viewScale = 0;
}

// ---------------------------------------------------------------- Message boxes and modal showing

int Dialogfuehrung::nachricht(const QString &text, MsgType type, MsgButtons buttons)
{
    QMessageBox box(type == MsgType::Confirmation ? QMessageBox::Question : QMessageBox::Information,
                    type == MsgType::Confirmation ? QStringLiteral("Bestätigen") : QStringLiteral("Information"),
                    text);
    // The program names the buttons itself, so that they are German without Qt's translation files too.
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
        box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    } else if (buttons == MsgButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    } else {
        box.setStandardButtons(QMessageBox::Cancel);
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return mrYes;
    case QMessageBox::No:
        return mrNo;
    default:
        return mrCancel;
    }
}

int Dialogfuehrung::modal(QDialog *dialog)
{
    return dialog->exec();
}

QString Dialogfuehrung::speicherort(QWidget *parent, const QString &titel, const QString &vorschlag,
                                    const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, titel, vorschlag, filter);
}

void showWindow(QWidget *window, bool maximised)
{
    if (maximised && !window->isVisible())
        window->showMaximized();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

void copyToClipboard(const QImage &image)
{
    QGuiApplication::clipboard()->setImage(image);
}

// ---------------------------------------------------------------- Edit exit event

namespace {
class ExitFilter : public QObject
{
public:
    ExitFilter(QObject *parent, std::function<void()> handler)
        : QObject(parent)
        , m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_handler();
        }
        return false;
    }

private:
    std::function<void()> m_handler;
};
} // namespace

void onExit(QWidget *edit, std::function<void()> handler)
{
    edit->installEventFilter(new ExitFilter(edit, std::move(handler)));
}

namespace {
// Gives back the screen picture of its window once the window has closed.
class ScreenPictureRelease : public QObject
{
public:
    explicit ScreenPictureRelease(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Hide)
            // After the hide has run its course; a window that opened again meanwhile keeps its picture.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (QBackingStore *store = m_window->isVisible() ? nullptr : m_window->backingStore())
                        store->resize(QSize(1, 1));
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    QWidget *m_window;
};
} // namespace

void releaseScreenPictureWhenClosed(QWidget *window)
{
    window->installEventFilter(new ScreenPictureRelease(window));
}

// ---------------------------------------------------------------- Fonts and controls

void initFonts()
{
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("System"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
}

QFont font(const QString &family, int pixelSize, bool bold)
{
    // The program's four face names stand for two faces; asking for those directly spares the font database
    // a substitution and a fallback search for each name.
    static const QString sans = QStringLiteral("Liberation Sans");
    static const QString mono = QStringLiteral("Liberation Mono");
    const QString &face = family == QLatin1String("Courier New") ? mono
                        : (family == QLatin1String("MS Sans Serif") || family == QLatin1String("System")
                           || family == QLatin1String("Arial"))
                            ? sans
                            : family;
    QFont f(face);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

Label::Label(QWidget *parent, const char *name, const QRect &geometry, const QString &text, const QFont &font,
             bool autoSize)
    : QLabel(parent)
    , m_autoSize(autoSize)
{
    setObjectName(QString::fromLatin1(name));
    setFont(font);
    setGeometry(geometry);
    QLabel::setText(text);
    if (m_autoSize)
        fit();
}

void Label::setText(const QString &text)
{
    QLabel::setText(text);
    if (m_autoSize)
        fit();
    if (m_announce && !text.isEmpty()) {
        // Screen readers speak every verdict, a repeated one too, through the window's announcer: they pass over a
        // label whose name changes unless it has the focus. The description keeps the last one for a reader that
        // asks the label.
        setAccessibleDescription(text);
        vorlesen::ansagen(this, text);
        emit announced(text);
    }
}

void Label::fit()
{
    const QFontMetrics metrics(font());
    resize(std::max(1, metrics.horizontalAdvance(text())), std::max(height(), metrics.height()));
}

QLineEdit *edit(QWidget *parent, const char *name, const QRect &geometry, const QFont &font)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // A character the box's font lacks is drawn as that font's empty box. Qt would otherwise search its fallback
    // fonts for it and keep, for every font, size and script, each glyph drawn and a list of the fallback fonts it
    // matched, a list that Qt 6.4 lengthens on each search it cannot answer from it: texts of many scripts pasted
    // lesson after lesson would fill the memory. Answers need none of these characters, and the box's font has every
    // character the program and its pupils write (digits, signs, fractions, umlauts, Greek letters, ½ ² ≤ √ π).
    QFont own = font;
    own.setStyleStrategy(QFont::StyleStrategy(own.styleStrategy() | QFont::NoFontMerging));
    e->setFont(own);
    e->setGeometry(geometry);
    // Answers are short. The bound keeps a paste of a long text from filling the box, and with it Qt's undo history,
    // which records every character typed, pasted or removed until the box is given a new text (every new task does).
    e->setMaxLength(kAntwortlaenge);
    return e;
}

QPushButton *button(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                    const QFont &font)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(font);
    b->setGeometry(geometry);
    b->setAutoDefault(false);
    return b;
}

QPushButton *cancelButton(QWidget *parent, const char *name, const QRect &geometry, const QFont &font,
                          const QString &caption)
{
    const QString text = caption.isNull() ? QStringLiteral("Abbrechen") : caption;
    auto *b = button(parent, name, geometry, text, font);
    b->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton));
    return b;
}

// The help glyph: a white question mark on a blue disc (the style's own help icon is a placeholder on Linux).
static QIcon helpIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 90, 200));
    painter.drawEllipse(1, 1, 30, 30);
    painter.setFont(font(QStringLiteral("Arial"), 24, true));
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
    painter.end();
    return QIcon(pixmap);
}

QPushButton *helpButton(QWidget *parent, const char *name, const QRect &geometry, const QFont &font,
                        const QString &caption)
{
    const QString text = caption.isNull() ? QStringLiteral("Hilfe") : caption;
    auto *b = button(parent, name, geometry, text, font);
    b->setIcon(helpIcon());
    return b;
}

QWidget *panel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *p = new QWidget(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setGeometry(geometry);
    return p;
}

QFrame *bevel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    f->setGeometry(geometry);
    f->lower();
    return f;
}

} // namespace tk

namespace tk {

namespace {
// Takes Enter from an answer box before the box passes it on to its dialog, whose default button would answer it
// a second time.
class EnterFilter : public QObject
{
public:
    EnterFilter(QObject *parent, QPushButton *check)
        : QObject(parent)
        , m_check(check)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !m_check || !m_check->isVisible()
            || !m_check->isEnabled())
            return QObject::eventFilter(watched, event);
        m_check->click();
        return true;
    }

private:
    QPointer<QPushButton> m_check;
};
} // namespace

void enterChecks(QWidget *window, QPushButton *check)
{
    auto *filter = new EnterFilter(window, check);
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        box->installEventFilter(filter);
}

void escapeCloses(QWidget *window, QPushButton *close)
{
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    esc->setObjectName(QStringLiteral("EscSchliesst"));
    esc->setContext(Qt::WindowShortcut);
    QObject::connect(esc, &QShortcut::activated, close, [close] {
        // Qt lets a window's shortcuts answer in its tool windows too: there Esc closes the tool window, not the
        // window beneath it.
        const QWidget *fokus = QApplication::focusWidget();
        if (fokus && fokus->window() != close->window()) {
            fokus->window()->close();
            return;
        }
        if (close->isVisible() && close->isEnabled())
            close->click();
    });
}

} // namespace tk
