// The inequality dialog: three random lines, the filled region between them, and their equations.
#include "graphs/unitungl.h"

#include "graphs/raster.h"
#include "shell/numbers.h"

#include <QFrame>
#include <QHeaderView>
#include <QTableWidget>

// The dialog's global pointer, declared extern in the header; it starts null and nothing in this
// file assigns it.
TBtnBottomDlg1 *BtnBottomDlg1 = nullptr;

namespace unitungl {

std::int32_t I = 0;

QString Gleichungstext(QPoint p, QPoint q)
{
    // Widened to 64 bits before subtracting, so the difference of two int coordinates cannot
    // overflow.
    const std::int64_t dy = std::int64_t{q.y()} - p.y();
    const std::int64_t dx = std::int64_t{q.x()} - p.x();
    // Only magnitudes are printed; a fractional slope takes its sign from l.m, so swapping p and q
    // does not change the text.
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const raster::LineModel l = raster::lineThrough(p, q);

    QString slope;
    // A slope equal to its own rounded value is printed as a whole number. Otherwise it stays the
    // unreduced |dy|/|dx|: dy = 2, dx = 4 gives "2/4", not "1/2".
    if (l.m == num::roundHalfEven(l.m))
        slope = num::decimalText(num::roundToInt(l.m));
    else
        slope = (l.m < 0 ? QStringLiteral("-") : QString()) + num::decimalText(ady) + QLatin1Char('/')
              + num::decimalText(adx);

    // The intercept always carries a sign; zero fails l.c > 0 and comes out as "-0". A fractional
    // c is written over the denominator |dx|: dx = 3, c = 4/3 gives numerator round(|3 · 4/3|) =
    // 4, so "+4/3".
    QString intercept;
    if (l.c == num::roundHalfEven(l.c))
        intercept = l.c > 0 ? QStringLiteral("+") + num::decimalText(num::roundToInt(l.c))
                            : QStringLiteral("-") + num::decimalText(num::roundToInt(-l.c));
    else
        intercept = (l.c > 0 ? QStringLiteral("+") : QStringLiteral("-"))
                  + num::decimalText(num::roundToInt(std::abs(static_cast<double>(dx) * l.c))) + QLatin1Char('/')
                  + num::decimalText(adx);

    return QStringLiteral("y(x)=") + slope + QStringLiteral("*x") + intercept;
}

QPoint Fuellpunkt(QPoint q1, QPoint p2, QPoint q2)
{
    const QPointF s = QPointF(p2) + (QPointF(q2) - QPointF(p2)) * 0.5;
    // Halfway from S to Q1 lies on the median from Q1 of the triangle Q1, P2, Q2, so f is inside
    // that triangle whenever the three points are not on one line.
    const QPointF f = s + (QPointF(q1) - s) * 0.5;
    // Grid units to pixels horizontally, 30 pixels per unit with x = 0 at pixel 170: f.x = 2 gives
    // 230. The y value goes through raster::Ytrafo.
    return QPoint(static_cast<int>(num::roundToInt(30.0 * f.x() + 170.0)), raster::Ytrafo(f.y()));
}

} // namespace unitungl

using namespace unitungl;

TBtnBottomDlg1::TBtnBottomDlg1(QWidget *parent)
    : QDialog(parent)
{
    // hilfe::text matches this object name to pick the Ungleichungen help page.
    setObjectName(QStringLiteral("BtnBottomDlg1"));
    setWindowTitle(QStringLiteral("Ungleichungen"));
    setFont(tk::font(QStringLiteral("MS Sans Serif"), 11, true));
    setFixedSize(635, 432);

    const QFont big = tk::font(QStringLiteral("MS Sans Serif"), 16, true);
    Bevel1 = tk::bevel(this, "Bevel1", {0, 8, 353, 353});
    Image1 = new tk::ImageControl(this, "Image1", {8, 16, 337, 337});
    Label1 = new tk::Label(this, "Label1", {392, 32, 1, 20}, QStringLiteral("Purpur"), big, true);
    Label2 = new tk::Label(this, "Label2", {392, 64, 1, 20}, QStringLiteral("Blau"), big, true);
    Label3 = new tk::Label(this, "Label3", {392, 104, 1, 20}, QStringLiteral("Grün"), big, true);
    Edit1 = tk::edit(this, "Edit1", {472, 24, 138, 29}, big);
    Edit2 = tk::edit(this, "Edit2", {472, 64, 138, 29}, big);
    Edit3 = tk::edit(this, "Edit3", {472, 104, 138, 29}, big);

    // Made without a parent, and its headers hidden before it gets its rows and columns, so that nothing is measured
    // in the window's font (which would load that font) before the window opens.
    StringGrid1 = new QTableWidget;
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setRowCount(3);
    StringGrid1->setColumnCount(2);
    // Columns 135 + 135 = 270 and rows 23 + 24 + 24 = 71 pixels fit the 278 × 81 geometry set
    // below, so with both scroll bars off all six cells stay visible.
    StringGrid1->setColumnWidth(0, 135);
    StringGrid1->setColumnWidth(1, 135);
    StringGrid1->setRowHeight(0, 23);
    StringGrid1->setRowHeight(1, 24);
    StringGrid1->setRowHeight(2, 24);
    StringGrid1->setParent(this);
    StringGrid1->setGeometry(355, 168, 278, 81);
    StringGrid1->setFont(big);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < 3; ++row) {
        // Column 0 is the fixed heading column.
        auto *heading = new QTableWidgetItem;
        // The heading cell is enabled but not selectable and painted in the button colour, so
        // column 0 reads as a row header.
        heading->setFlags(Qt::ItemIsEnabled);
        heading->setBackground(palette().color(QPalette::Button));
        StringGrid1->setItem(row, 0, heading);
        auto *cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        StringGrid1->setItem(row, 1, cell);
    }
    // Hidden until Prüfen, so a new picture does not show its equations.
    StringGrid1->setVisible(false);

    Button3 = tk::button(this, "Button3", {227, 396, 71, 26}, QStringLiteral("&Kopieren"), font());
    Button2 = tk::button(this, "Button2", {307, 396, 71, 26}, QStringLiteral("&Prüfen"), font());
    Button1 = tk::button(this, "Button1", {386, 396, 65, 26}, QStringLiteral("&Neu"), font());
    CancelBtn = tk::cancelButton(this, "CancelBtn", {460, 396, 77, 27}, font());
    HelpBtn = tk::helpButton(this, "HelpBtn", {544, 396, 77, 27}, font());

    setTabOrder(CancelBtn, HelpBtn);
    setTabOrder(HelpBtn, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, StringGrid1);
    setTabOrder(StringGrid1, Button3);
    Edit1->setFocus();

    connect(Button1, &QPushButton::clicked, this, &TBtnBottomDlg1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TBtnBottomDlg1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TBtnBottomDlg1::Button3Click);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TBtnBottomDlg1::Bildaufbau()
{
    StringGrid1->item(0, 0)->setText(QStringLiteral("Purpur"));
    StringGrid1->item(1, 0)->setText(QStringLiteral("Blau"));
    StringGrid1->item(2, 0)->setText(QStringLiteral("Grün"));
    I = 0;
    raster::Bildaufbau(Image1->canvas());
}

void TBtnBottomDlg1::Koordinatensystem(int NX, int NY)
{
    tk::Canvas &canvas = Image1->canvas();
    raster::Raster(canvas);
    raster::Achsen(canvas, NX, NY, 197);
}

void TBtnBottomDlg1::Geradezeichnen(QPoint &P, QPoint &Q)
{
    // (10, 10) marks a start point still to be drawn at random. Any other P is kept, which lets a
    // line start at a point of an earlier one.
    if (P == QPoint(10, 10))
        P = raster::randomPoint();
    Q = raster::randomSecondPoint(P);
    StringGrid1->item(I, 1)->setText(Gleichungstext(P, Q));
    I = I < 2 ? I + 1 : 0;
    raster::drawLine(Image1->canvas(), P, Q);
}

void TBtnBottomDlg1::Button1Click()
{
    StringGrid1->setVisible(false);
    Bildaufbau();
    tk::Canvas &canvas = Image1->canvas();
    canvas.Pen = tk::clPurple;
    // Set to the marker so the purple line gets a random start point.
    P1 = QPoint(10, 10);
    Geradezeichnen(P1, Q1);
    canvas.Pen = tk::clBlue;
    // Blue starts where purple starts, and green starts where blue ends, so the lines meet at P1
    // and at Q2.
    P2 = P1;
    Geradezeichnen(P2, Q2);
    canvas.Pen = tk::clGreen;
    P3 = Q2;
    Geradezeichnen(P3, Q3);

    // The region between the lines that holds the start pixel, within the grid square only.
    canvas.Brush = tk::clAqua;
    // Uses Q1, P2 and Q2 as set just above, so it must follow all three Geradezeichnen calls.
    const QPoint f = Fuellpunkt(Q1, P2, Q2);
    canvas.FloodFill(f.x(), f.y(), tk::clWhite, Rasterflaeche);

    canvas.Brush = tk::clWhite;
    canvas.Pen = tk::clBlack;
    // Grid and axes are drawn after the fill, in black on a white brush, so they lie over the aqua
    // region.
    Koordinatensystem(170, 170);
}

void TBtnBottomDlg1::Button2Click()
{
    // Only shows the table; nothing typed in the edits is read or compared.
    StringGrid1->setVisible(true);
}

void TBtnBottomDlg1::Button3Click()
{
    // Before the first "&Neu" there is no picture to copy.
    if (!Image1->hasPicture())
        return;
    tk::copyToClipboard(Image1->image());
}
