// The coordinate-system window: placing points by mouse click and the question whether five points form a function.
#include "graphs/unitko.h"

#include "shell/numbers.h"
#include "shell/random.h"

#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>

// TFunktion asks the pupil to click given points in a drawn coordinate system and, after each set
// of five points, asks whether they form a function. "Neues &Koordinatensystem" whitens the
// picture and draws a red grid of 15 pixels per unit, with axes crossing at pixel (200, 170).
// "Neuer &Punkt" puts random coordinates into Edit1 and Edit2 and records the x value in Bu. A
// mouse click marks the spot and Pruefen judges it through verdict. Zaehler and Bu live at
// namespace scope, so a set of five continues across closing and reopening the dialog.
TFunktion *Funktion = nullptr;

// The drawing area of the window at its designed size (760 × 509 less the panel): the unit of its zoom.
static const QSize Entwurfsflaeche(760, 509 - 93);

namespace unitko {

std::int32_t Zaehler = 0;
std::array<std::int32_t, 6> Bu{};

bool Funkt()
{
    // Each of the ten pairs is compared, and one shared x already fails. For x values 3, -2, 3 the
    // values Bu are 140, -10, 140, which gives false.
    for (int i = 1; i <= 5; ++i)
        for (int k = i + 1; k <= 5; ++k)
            if (Bu[i] == Bu[k])
                return false;
    return true;
}

QString verdict(std::int32_t a, std::int32_t b, const QString &xText, const QString &yText)
{
    // The click in tenths of a unit; 1.5 pixels make one tenth, so no tie can occur.
    const std::int64_t tx = num::roundToInt((a - 200) / 1.5);
    const std::int64_t ty = num::roundToInt((170 - b) / 1.5);
    const auto x = num::readInteger(xText);
    const auto y = num::readInteger(yText);
    // The typed numbers are widened before being multiplied by ten, so a large entry cannot
    // overflow the product.
    if (x && y && tx == std::int64_t{*x} * 10 && ty == std::int64_t{*y} * 10)
        return QStringLiteral("Das Ergebnis ist richtig");
    // The clicked point is shown to one decimal, for example P ( 2,1 ¦ -0,7 ) style values from tx
    // = 21 and ty = -7.
    return QStringLiteral("Das Ergebnis ist falsch, angeklickt wurde: P ( ") + num::fixedText(tx / 10.0, 1, 0)
         + QStringLiteral(" ¦ ") + num::fixedText(ty / 10.0, 1, 0) + QStringLiteral(" )");
}

} // namespace unitko

using namespace unitko;

TFunktion::TFunktion(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Funktion"));
    setWindowTitle(QStringLiteral("Koordinatensystem"));
    setFont(tk::font(QStringLiteral("System"), 13));
    resize(760, 509);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // The dialog opens maximised, and resizeEvent then enlarges the picture and its zoom.
    setWindowState(Qt::WindowMaximized);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, tk::clWhite);
    setPalette(pal);
    setAutoFillBackground(true);

    Bild = new tk::ImageControl(this, "Bild", {0, 0, width(), height() - 93});
    // Clicks pass through the picture to the dialog's mousePressEvent, which converts them to
    // drawing pixels.
    Bild->setAttribute(Qt::WA_TransparentForMouseEvents);
    tk::Canvas &canvas = Bild->canvas();
    canvas.Font = font();
    canvas.Brush = tk::clWhite;

    Panel1 = tk::panel(this, "Panel1", {0, height() - 93, width(), 93});
    // Clicks on the panel are not clicks into the drawing.
    Panel1->setAttribute(Qt::WA_NoMousePropagation);
    const QFont arial = tk::font(QStringLiteral("Arial"), 19);
    const QFont bold = tk::font(QStringLiteral("System"), 13, true);
    Label1 = new tk::Label(Panel1, "Label1", {6, 20, 121, 18}, QStringLiteral(" Punktkoordinaten:"), font(), false);
    Label3 = new tk::Label(Panel1, "Label3", {136, 14, 102, 22}, QStringLiteral("P(       ¦       )"), arial, true);
    Edit1 = tk::edit(Panel1, "Edit1", {160, 16, 25, 27}, font());
    Edit2 = tk::edit(Panel1, "Edit2", {200, 16, 25, 27}, bold);
    Button3 = tk::button(Panel1, "Button3", {248, 9, 65, 34}, QStringLiteral("&Prüfen"), font());
    Button1 = tk::button(Panel1, "Button1", {328, 9, 193, 33}, QStringLiteral("Neues &Koordinatensystem"), font());
    button2 = tk::button(Panel1, "button2", {528, 8, 97, 33}, QStringLiteral("Neuer &Punkt "), font());
    Label2 = new tk::Label(Panel1, "Label2", {19, 59, 3, 19}, QString(), tk::font(QStringLiteral("System"), 19, true),
                           true);
    // The help and cancel buttons stand right of the longest verdict of Label2 (about 560 pixels wide),
    // so that the clicked point in the verdict is never hidden behind them.
    HelpBtn = tk::helpButton(Panel1, "HelpBtn", {600, 56, 61, 29}, font(), QStringLiteral("Hilfe"));
    CancelBtn = tk::cancelButton(Panel1, "CancelBtn", {668, 56, 85, 29}, bold, QStringLiteral("&Abbruch"));

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Button1);
    setTabOrder(Button1, button2);
    setTabOrder(button2, Button3);
    setTabOrder(Button3, HelpBtn);
    setTabOrder(HelpBtn, CancelBtn);

    connect(Button1, &QPushButton::clicked, this, &TFunktion::Button1Click);
    connect(button2, &QPushButton::clicked, this, &TFunktion::button2Click);
    connect(CancelBtn, &QPushButton::clicked, this, &TFunktion::CancelBtnClick);
}

void TFunktion::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (!Panel1)
        return;
    // The floor of 1 keeps the area positive when the window is shorter than the panel, so the
    // zoom and the size division below stay defined.
    const QSize area(width(), std::max(1, height() - 93));
    Panel1->setGeometry(0, area.height(), width(), 93);
    Bild->resize(area);
    // A window larger than designed shows the drawing at the largest whole zoom that fits; the picture
    // then covers the area in drawing pixels.
    const int zoom = tk::ImageControl::fittingZoom(Entwurfsflaeche, area);
    Bild->setZoom(zoom);
    // This rounds up, so the picture covers the whole area. An area 1001 pixels wide at zoom 2
    // needs 501 drawing pixels, not 500.
    const QSize needed((area.width() + zoom - 1) / zoom, (area.height() + zoom - 1) / zoom);
    // The picture grows with the window and never shrinks, so that marks survive minimising and restoring.
    QImage &img = Bild->image();
    if (needed.width() > img.width() || needed.height() > img.height()) {
        // Each side takes the larger of old and needed, the new pixels are white, and the old rows
        // are copied to the top left, so earlier marks keep their positions.
        QImage grown(needed.expandedTo(img.size()), QImage::Format_RGB32);
        grown.fill(tk::clWhite);
        for (int y = 0; y < img.height(); ++y)
            std::copy_n(reinterpret_cast<const QRgb *>(img.constScanLine(y)), img.width(),
                        reinterpret_cast<QRgb *>(grown.scanLine(y)));
        img = grown;
    }
}

void TFunktion::Button1Click()
{
    // A white picture: earlier drawings and marks go.
    tk::Canvas &canvas = Bild->canvas();
    const QImage &img = Bild->image();
    // White pen and brush over the whole picture erase all marks; grid and axes follow, and
    // repaint shows the result at once.
    canvas.Brush = tk::clWhite;
    canvas.Pen = tk::clWhite;
    canvas.Rectangle(0, 0, img.width(), img.height());
    Rastervoll();
    Koordinatensystemvoll();
    Bild->repaint();
}

void TFunktion::Rastervoll()
{
    tk::Canvas &canvas = Bild->canvas();
    canvas.Pen = tk::clRed;
    // Twenty-one lines each way, 15 pixels apart, span -10 to 10. Line i = 10 lies at x 200 and y
    // 170, where the axes cross.
    for (int i = 0; i <= 20; ++i) {
        canvas.Line(50, 20 + 15 * i, 350, 20 + 15 * i);
        canvas.Line(50 + 15 * i, 20, 50 + 15 * i, 320);
    }
}

void TFunktion::Koordinatensystemvoll()
{
    tk::Canvas &canvas = Bild->canvas();
    canvas.Pen = tk::clBlack;
    canvas.TextOut(198, 2, QStringLiteral("^"));
    canvas.Line(200, 4, 200, 330);
    canvas.TextOut(205, 0, QStringLiteral("y"));
    canvas.TextOut(362, 162, QStringLiteral(">"));
    canvas.Line(20, 170, 365, 170);
    canvas.TextOut(364, 175, QStringLiteral("x"));
    // A tick is drawn every unit, but only i = 0, 5, 15 and 20 get a label. The y axis shows 10,
    // 5, -5 and -10 from the top, the x axis shows -10, -5, 5 and 10, and 0 stays unlabelled.
    for (int i = 0; i <= 20; ++i) {
        canvas.setFontSize(16);
        canvas.Line(195, 20 + 15 * i, 205, 20 + 15 * i);
        if (i == 0 || i == 20)
            canvas.TextOut(174, 12 + 15 * i, num::decimalText(10 - i));
        else if (i == 5 || i == 15)
            canvas.TextOut(182, 12 + 15 * i, num::decimalText(10 - i));
        canvas.Line(50 + 15 * i, 165, 50 + 15 * i, 175);
        if (i == 0)
            canvas.TextOut(36, 175, num::decimalText(i - 10));
        else if (i == 5)
            canvas.TextOut(117, 175, num::decimalText(i - 10));
        else if (i == 15)
            canvas.TextOut(272, 175, num::decimalText(i - 10));
        else if (i == 20)
            canvas.TextOut(342, 175, num::decimalText(i - 10));
    }
}

void TFunktion::button2Click()
{
    // The sixth press first asks about the five recorded points. The answer is right when Yes
    // meets a function or No meets a non-function. Zaehler then restarts, so the new point becomes
    // number 1 of the next set.
    if (Zaehler == 5) {
        const int answer = tk::MessageDlg(QStringLiteral("Ist die Zuordnung eine Funktion?"),
                                          tk::MsgType::Confirmation, tk::MsgButtons::YesNo);
        const bool function = Funkt();
        const bool right = (answer == tk::mrYes && function) || (answer == tk::mrNo && !function);
        tk::MessageDlg(right ? QStringLiteral("Die Antwort ist richtig") : QStringLiteral("Die Antwort ist falsch"),
                       tk::MsgType::Information, tk::MsgButtons::Cancel);
        Zaehler = 0;
    }
    ++Zaehler;
    Label2->setText(QStringLiteral("Klicke den angegebenen Punkt mit der linken Maustaste an"));
    Edit1->setText(QString());
    Edit2->setText(QString());
    rnd::Randomize();
    const std::int32_t x = rnd::RandomRange(-10, 10);
    const std::int32_t y = rnd::RandomRange(-10, 10);
    Edit1->setText(num::decimalText(x));
    // Zaehler is 1 to 5 here, so index 0 of Bu is never written.
    Bu[static_cast<std::size_t>(Zaehler)] = 30 * x + 50;
    Edit2->setText(num::decimalText(y));
}

void TFunktion::mousePressEvent(QMouseEvent *event)
{
    // The click in the drawing's own pixels, whatever the zoom.
    const QPoint pos = Bild->toBitmap(Bild->mapFrom(this, event->position().toPoint()));
    FormMouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
    event->accept();
}

void TFunktion::FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    A = X;
    B = Y;
    // The letter is drawn into the kept picture, so marks stay until a new coordinate system is
    // drawn.
    Bild->canvas().TextOut(X - 4, Y - 9, QStringLiteral("x"));
    Pruefen();
}

void TFunktion::Pruefen()
{
    Label2->setVisible(true);
    // The verdict needs the click in pixels, so it must be taken before A and B are turned into
    // tenths of a unit below.
    const QString text = verdict(A, B, Edit1->text(), Edit2->text());
    A = static_cast<std::int32_t>(num::roundToInt((A - 200) / 1.5));
    B = static_cast<std::int32_t>(num::roundToInt((170 - B) / 1.5));
    Label2->setText(text);
}

void TFunktion::CancelBtnClick()
{
    // Closing leaves Zaehler and Bu as they are, so the next opening continues the current set.
    close();
}
