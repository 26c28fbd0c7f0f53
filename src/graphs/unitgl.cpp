// The line-intersection window: two random lines, their slopes and intercepts, and their intersection point.
#include "graphs/unitgl.h"

#include "graphs/mber.h"
#include "graphs/raster.h"
#include "graphs/schnitt.h"

#include <QResizeEvent>

// Tgleichung sets two random lines on a grid and checks the pupil's slope m and intercept c for
// each, then shows their intersection point. The constructor builds the controls and calls
// FormCreate, which only paints the picture white. "&Neu" (Button2Click) clears the answers, draws
// grid and axes with the origin at pixel (170, 170), and draws a blue line f through P, Q and a
// green line g through P1, Q1. "&Prüfen" (Button5Click) compares the typed texts with those Mber
// derives from the stored points and stores the intersection text in Label9. "&S anzeigen" then
// reveals that text.
Tgleichung *gleichung = nullptr;

static const QString noTaskHint = QStringLiteral("Bitte zuerst mit „Neu“ eine Aufgabe stellen.");
// The empty frame of point S: Edit5 and Edit6 sit over its gaps, and Label9 starts with it until
// Prüfen replaces its text.
static const QString emptyS = QStringLiteral("S(         ¦         )");

Tgleichung::Tgleichung(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("gleichung"));
    setWindowTitle(QStringLiteral("Schnittpunktberechnung"));
    setFont(tk::font(QStringLiteral("System"), 13));
    resize(760, 509);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, tk::clWhite);
    setPalette(pal);
    setAutoFillBackground(true);

    const QFont arial = tk::font(QStringLiteral("Arial"), 19);
    const QFont bold = tk::font(QStringLiteral("System"), 13, true);

    Image1 = new tk::ImageControl(this, "Image1", {8, 0, 353, 321});
    // Panel1 fills the bottom 108 pixels; resizeEvent repeats this geometry, so both places must
    // change together.
    Panel1 = tk::panel(this, "Panel1", {0, height() - 108, width(), 108});

    Label1 = new tk::Label(Panel1, "Label1", {8, 10, 124, 22}, QStringLiteral("f(x) =          x  +"), arial, true);
    Edit1 = tk::edit(Panel1, "Edit1", {55, 10, 39, 27}, font());
    Edit2 = tk::edit(Panel1, "Edit2", {138, 10, 39, 27}, bold);
    Label5 = new tk::Label(Panel1, "Label5", {189, 16, 28, 18}, QStringLiteral("blau"), font(), false);
    Label4 = new tk::Label(Panel1, "Label4", {4, 40, 129, 22}, QStringLiteral("g(x) =          x  +"), arial, true);
    Edit3 = tk::edit(Panel1, "Edit3", {55, 40, 40, 27}, font());
    Edit4 = tk::edit(Panel1, "Edit4", {138, 40, 40, 27}, font());
    Edit4->setVisible(false); // the menu entry makes it visible
    Label7 = new tk::Label(Panel1, "Label7", {189, 43, 30, 18}, QStringLiteral("grün"), font(), false);
    Button7 = tk::button(Panel1, "Button7", {231, 4, 89, 33}, QStringLiteral("&S anzeigen"), font());
    Label3 = new tk::Label(Panel1, "Label3", {242, 40, 122, 22}, emptyS, arial, true);
    Edit5 = tk::edit(Panel1, "Edit5", {265, 42, 40, 27}, font());
    Edit6 = tk::edit(Panel1, "Edit6", {313, 42, 40, 27}, font());
    Label9 = new tk::Label(Panel1, "Label9", {378, 42, 122, 22}, emptyS, arial, true);
    Panel3 = tk::panel(Panel1, "Panel3", {328, 4, 217, 37});
    Button5 = tk::button(Panel3, "Button5", {2, 0, 65, 33}, QStringLiteral("&Prüfen"), font());
    Button2 = tk::button(Panel3, "Button2", {69, 0, 57, 33}, QStringLiteral("&Neu"), font());
    Button6 = tk::button(Panel3, "Button6", {128, 0, 65, 33}, QStringLiteral("&ESC"), font());
    Label2 = new tk::Label(Panel1, "Label2", {8, 69, 647, 24},
                           QStringLiteral("m und c sind als gekürzte ungemischte Brüche anzugeben."),
                           tk::font(QStringLiteral("System"), 19, true), true);
    Label6 = new tk::Label(Panel1, "Label6", {9, 86, 3, 19}, QString(), font(), true);
    // The edit boxes of the point typed by the pupil lie on top of their frame.
    Edit5->raise();
    Edit6->raise();
    Edit1->raise();
    Edit2->raise();
    Edit3->raise();
    Edit4->raise();

    // Tab runs through the row of f, then the row of g, then Prüfen, ESC and Neu, then the two
    // point boxes and the reveal button.
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit4);
    setTabOrder(Edit4, Button5);
    setTabOrder(Button5, Button6);
    setTabOrder(Button6, Button2);
    setTabOrder(Button2, Edit5);
    setTabOrder(Edit5, Edit6);
    setTabOrder(Edit6, Button7);

    connect(Button2, &QPushButton::clicked, this, &Tgleichung::Button2Click);
    connect(Button5, &QPushButton::clicked, this, &Tgleichung::Button5Click);
    connect(Button7, &QPushButton::clicked, this, &Tgleichung::Button7Click);
    // ESC only hides the window, so the widget, its points and its picture remain for the next
    // showing.
    connect(Button6, &QPushButton::clicked, this, &Tgleichung::Button4Click);
    connect(Edit4, &QLineEdit::textChanged, this, &Tgleichung::Edit4Change);

    FormCreate();
}

void Tgleichung::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Panel1 starts as nullptr, and the guard keeps this layout from running before the
    // constructor has made it.
    if (Panel1) {
        Panel1->setGeometry(0, height() - 108, width(), 108);
        // A window larger than designed shows the drawing at the largest whole zoom that fits above the panel.
        const QSize bild = Image1->image().size();
        // The free width leaves Image1's left offset on both sides. Whatever zoom comes back, the
        // control is resized to the image times that zoom, so a zoom of 2 doubles both sides.
        const int zoom = tk::ImageControl::fittingZoom(bild, QSize(width() - 2 * Image1->x(), height() - 108));
        Image1->setZoom(zoom);
        Image1->resize(bild * zoom);
    }
}

void Tgleichung::FormCreate()
{
    // Until the first "&Neu" the window shows only a white picture.
    Bildaufbau();
}

void Tgleichung::Bildaufbau()
{
    raster::Bildaufbau(Image1->canvas());
}

void Tgleichung::Koordinatensystem(int nx, int ny)
{
    tk::Canvas &canvas = Image1->canvas();
    // Whitening first removes the lines of the previous task before the grid and axes are drawn
    // again.
    raster::Bildaufbau(canvas);
    raster::Raster(canvas);
    raster::Achsen(canvas, nx, ny, 197);
}

void Tgleichung::Geradezeichnen(QPoint &p, QPoint &q)
{
    // The second point is chosen from the first, and both are written through the references, so
    // the caller's members hold the line's points.
    p = raster::randomPoint();
    q = raster::randomSecondPoint(p);
    raster::drawLine(Image1->canvas(), p, q);
}

void Tgleichung::Button2Click()
{
    // A new task wipes all four answers and hides the verdicts, the S label and the reveal button
    // of the previous check.
    Edit1->setText(QString());
    Edit2->setText(QString());
    Label2->setVisible(false);
    Label9->setVisible(false);
    Edit3->setText(QString());
    Edit4->setText(QString());
    Label6->setVisible(false);
    Button7->setVisible(false);

    Koordinatensystem(170, 170);
    tk::Canvas &canvas = Image1->canvas();
    // Geradezeichnen draws in whatever pen is set, so the colour must be chosen before each call.
    // The pen goes back to black afterwards so later drawing does not inherit green.
    canvas.Pen = tk::clBlue;
    Geradezeichnen(P, Q);
    canvas.Pen = tk::clGreen;
    Geradezeichnen(P1, Q1);
    canvas.Pen = tk::clBlack;
}

void Tgleichung::Button5Click()
{
    Button7->setVisible(true);
    if (P.x() == Q.x()) {
        // No task yet (all points still at the origin): there is nothing to judge.
        Label2->setText(noTaskHint);
        Label2->setVisible(true);
        return;
    }

    // m counts as right in its reduced or unreduced form, but c only in the one intercept text.
    // All are exact string comparisons, so an extra space makes an answer wrong.
    const SlopeTexts f = Mber(P, Q);
    QString verdict = (Edit1->text() == f.reduced || Edit1->text() == f.unreduced) ? QStringLiteral("m ist richtig")
                                                                                    : QStringLiteral("m ist falsch");
    verdict += Edit2->text() == f.intercept ? QStringLiteral(" c ist richtig") : QStringLiteral(" c ist falsch");
    Label2->setText(verdict);
    Label2->setVisible(true);

    // The same check for line g, using Edit3 and Edit4, with its verdict in Label6.
    const SlopeTexts g = Mber(P1, Q1);
    verdict = (Edit3->text() == g.reduced || Edit3->text() == g.unreduced) ? QStringLiteral("m ist richtig")
                                                                          : QStringLiteral("m ist falsch");
    verdict += Edit4->text() == g.intercept ? QStringLiteral(" c ist richtig") : QStringLiteral(" c ist falsch");
    Label6->setText(verdict);
    Label6->setVisible(true);

    // The intersection point, or the note on parallel or identical lines; revealed by "&S anzeigen".
    Label9->setText(schnitt::Schnittpunkt(P, Q, P1, Q1));
}

void Tgleichung::Button7Click()
{
    // Shows whatever Prüfen stored in Label9. "&Neu" hides this button and "&Prüfen" shows it
    // again.
    Label9->setVisible(true);
}

void Tgleichung::Button4Click()
{
    hide();
}

void Tgleichung::Edit4Change()
{
    // Only the exact text "0,5" is replaced; "0.5" or ",5" stay as typed.
    if (Edit4->text() == QStringLiteral("0,5"))
        Edit4->setText(QStringLiteral("½"));
}
