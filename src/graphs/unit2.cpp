// The parabola window: layout, grid and graphs, the parabola, power and line tasks, their checks and the stopwatch.
#include "graphs/unit2.h"

#include "graphs/mber.h"
#include "graphs/raster.h"
#include "shell/random.h"
#include "shell/unit4.h"
#include "shell/zugang.h"

#include <QCloseEvent>

namespace unit2 {
// The current task lives in these namespace variables. button3Click and Button2Click write them,
// aufgabe() gathers them, and Timer1Timer counts unit4::Zeit. When Uebung is true, button3Click
// writes the solution into the boxes.
bool Uebung = false;
std::int32_t R = 0;
std::int32_t T = 0;
std::int32_t Vx = 0;
std::int32_t Vy = 0;
std::int32_t Ex = 0;
double F = 0.0;
bool Expo = false;
std::int32_t Basis = 0;
bool Kehrwert = false;
} // namespace unit2

TParabel *Parabel = nullptr;

TParabel::TParabel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Parabel"));
    setWindowTitle(QStringLiteral("Normalparabeln"));
    setFont(tk::font(QStringLiteral("System"), 13));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, tk::clWhite);
    setPalette(pal);
    resize(728, 509);

    Image1 = new tk::ImageControl(this, "Image1", {8, 0, 353, 321});

    // The answer panel is the bottom 109 pixels, and resizeEvent keeps it there at full width.
    Panel1 = tk::panel(this, "Panel1", {0, 509 - 109, 728, 109});
    const QFont arial19 = tk::font(QStringLiteral("Arial"), 19);
    const QFont courier19 = tk::font(QStringLiteral("Courier New"), 19, true);
    Label1 = new tk::Label(Panel1, "Label1", {6, 26, 44, 23}, QStringLiteral("f(x) ="), arial19, true);
    Edit1 = tk::edit(Panel1, "Edit1", {56, 24, 30, 24}, font());
    Label3 = new tk::Label(Panel1, "Label3", {104, 24, 34, 23}, QStringLiteral("x +"), courier19, true);
    // This "2" stands raised above the first "x +" as the square of the quadratic form.
    Label5 = new tk::Label(Panel1, "Label5", {115, 16, 12, 23}, QStringLiteral("2"), courier19, true);
    Edit2 = tk::edit(Panel1, "Edit2", {152, 26, 48, 24}, tk::font(QStringLiteral("System"), 13, true));
    // Edit4 is the exponent box, shown by button3Click only for the power form.
    Edit4 = tk::edit(Panel1, "Edit4", {216, 7, 17, 24}, font());
    Edit4->setVisible(false);
    Label4 = new tk::Label(Panel1, "Label4", {208, 26, 34, 23}, QStringLiteral("x +"), courier19, true);
    Edit3 = tk::edit(Panel1, "Edit3", {248, 26, 53, 24}, font());
    Label2 = new tk::Label(Panel1, "Label2", {24, 72, 385, 17},
                           QStringLiteral("m und c sind als gekürzte ungemischte Brüche anzugeben."),
                           tk::font(QStringLiteral("System"), 19, true), true);

    Panel2 = tk::panel(Panel1, "Panel2", {344, 16, 296, 49});
    Button1 = tk::button(Panel2, "Button1", {32, 4, 105, 33}, QStringLiteral("&Prüfen"), font());
    // The check button stays hidden until button3Click sets a task, and Button1Click hides it
    // again.
    Button1->setVisible(false);
    button3 = tk::button(Panel2, "button3", {152, 4, 57, 33}, QStringLiteral("&Neu"), font());
    Button4 = tk::button(Panel2, "Button4", {224, 4, 65, 33}, QStringLiteral("&ESC"), font());

    // The line buttons stand in the formula row (where Edit3 is hidden in line mode), so that the hint and the
    // verdicts in the message line below are never covered by them.
    Panel3 = tk::panel(Panel1, "Panel3", {304, 16, 217, 49});
    Button5 = tk::button(Panel3, "Button5", {8, 8, 65, 33}, QStringLiteral("&Prüfen"), font());
    Button2 = tk::button(Panel3, "Button2", {81, 8, 57, 33}, QStringLiteral("&Neu"), font());
    Button6 = tk::button(Panel3, "Button6", {144, 8, 65, 33}, QStringLiteral("&ESC"), font());

    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit4);
    setTabOrder(Edit4, Button1);
    setTabOrder(Button1, Button4);
    setTabOrder(Button4, button3);
    setTabOrder(button3, Button5);
    setTabOrder(Button5, Button6);
    setTabOrder(Button6, Button2);
    setTabOrder(Button2, Edit1);

    // Each timeout adds one second to unit4::Zeit. closeEvent and Button4Click stop the timer.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    connect(Button4, &QPushButton::clicked, this, &TParabel::Button4Click);
    // Both ESC buttons, of the parabola row and of the line row, hide the window through
    // Button4Click.
    connect(Button6, &QPushButton::clicked, this, &TParabel::Button4Click);
    connect(Timer1, &QTimer::timeout, this, &TParabel::Timer1Timer);
    connect(button3, &QPushButton::clicked, this, &TParabel::button3Click);
    connect(Button1, &QPushButton::clicked, this, &TParabel::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TParabel::Button2Click);
    connect(Button5, &QPushButton::clicked, this, &TParabel::Button5Click);
    connect(Edit4, &QLineEdit::textChanged, this, &TParabel::Edit4Change);

    // The check button's accessible name follows the caption it has whenever it is shown.
    Button1->installEventFilter(this);

    // zeilenNamen runs from eventFilter and changeEvent only once this flag is set. Before that,
    // the setWindowTitle call above and the first show of Button1 do not reach it while controls
    // are still missing.
    m_fertig = true;
    FormCreate();
}

bool TParabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Button1 && event->type() == QEvent::Show && m_fertig)
        zeilenNamen();
    return QWidget::eventFilter(watched, event);
}

void TParabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Panel1->setGeometry(0, height() - 109, width(), 109);
    // A window larger than designed shows the drawing at the largest whole zoom that fits above the answer row.
    const QSize bild = Image1->image().size();
    // The space left for the image is the width minus Image1's left offset on both sides, and the
    // height above the answer panel.
    const int zoom = tk::ImageControl::fittingZoom(bild, QSize(width() - 2 * Image1->x(), height() - 109));
    Image1->setZoom(zoom);
    Image1->resize(bild * zoom);
}

void TParabel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange && m_fertig) {
        // A new caption is a new kind of task: the exponential row gives way to the row the others expect.
        if (!parabel::istExponential(windowTitle()))
            Zeilezurueck();
        zeilenNamen();
    }
}

void TParabel::zeilenNamen()
{
    using zugang::Zeile;
    const QString caption = windowTitle();
    // An active exponential row takes precedence over the caption. Under the exponential caption
    // without it, the power-row names apply.
    if (m_zeile.aktiv)
        zugang::parabelZeile(this, Zeile::Exponential);
    else if (caption == parabel::kGeraden)
        zugang::parabelZeile(this, Zeile::Gerade);
    else if (caption == parabel::kPotenz || caption == parabel::kExponential)
        zugang::parabelZeile(this, Zeile::Potenz);
    else
        zugang::parabelZeile(this, Zeile::Quadratisch);
}

void TParabel::Exponentialzeile()
{
    // The layout is saved only on the first switch. A repeated call cannot overwrite the original
    // geometry with the exponential one that Zeilezurueck restores.
    if (!m_zeile.aktiv) {
        m_zeile.aktiv = true;
        m_zeile.edit1 = Edit1->geometry();
        m_zeile.label3 = Label3->geometry();
        m_zeile.label3Text = Label3->text();
        m_zeile.edit2 = Edit2->isHidden();
        m_zeile.edit3 = Edit3->isHidden();
        m_zeile.edit4 = Edit4->isHidden();
        m_zeile.label4 = Label4->isHidden();
        m_zeile.label5 = Label5->isHidden();
    }
    // f(x) = [q] with a raised x after the box.
    Edit1->setGeometry(56, Edit1->y(), 45, Edit1->height());
    Label3->setText(QStringLiteral("x"));
    // Label3's "x" is placed 2 pixels right of the widened Edit1 and moved up to row 8, so it
    // reads as the exponent.
    Label3->move(Edit1->x() + Edit1->width() + 2, 8);
    for (QWidget *w : {static_cast<QWidget *>(Edit2), static_cast<QWidget *>(Edit3), static_cast<QWidget *>(Edit4),
                       static_cast<QWidget *>(Label4), static_cast<QWidget *>(Label5)})
        w->setVisible(false);
    zeilenNamen();
}

void TParabel::Zeilezurueck()
{
    // Calls without an active exponential row change nothing, so button3Click and changeEvent may
    // call this at any time.
    if (!m_zeile.aktiv)
        return;
    m_zeile.aktiv = false;
    Edit1->setGeometry(m_zeile.edit1);
    Label3->setText(m_zeile.label3Text);
    Label3->setGeometry(m_zeile.label3);
    Edit2->setHidden(m_zeile.edit2);
    Edit3->setHidden(m_zeile.edit3);
    Edit4->setHidden(m_zeile.edit4);
    Label4->setHidden(m_zeile.label4);
    Label5->setHidden(m_zeile.label5);
    zeilenNamen();
}

// Paints the whole image white in the same way as raster::Bildaufbau.
void TParabel::Bildaufbau()
{
    tk::Canvas &c = Image1->canvas();
    c.Brush = tk::clWhite;
    c.Pen = tk::clWhite;
    c.Rectangle(0, 0, 600, 400);
}

void TParabel::FormCreate()
{
    Bildaufbau();
    // Opening the window clears the drawing and sets the stopwatch back to 0.
    unit4::Zeit = 0;
}

void TParabel::closeEvent(QCloseEvent *event)
{
    Timer1->stop();
    QWidget::closeEvent(event);
}

void TParabel::Button4Click()
{
    Timer1->stop();
    // The window is hidden, not closed, so its task state and controls survive.
    hide();
}

void TParabel::Timer1Timer()
{
    ++unit4::Zeit;
}

void TParabel::Koordinatensystem(std::int32_t Nx, std::int32_t Ny)
{
    tk::Canvas &c = Image1->canvas();
    raster::Bildaufbau(c);
    raster::Raster(c);
    // The x axis's "1" stands 17 pixels right of the y axis, because the axes move with the task.
    raster::Achsen(c, Nx, Ny, Nx + 17);
}

void TParabel::Geradezeichnen(QPoint &p, QPoint &q)
{
    // P and Q are returned through p and q. Button5Click judges the line from them.
    p = raster::randomPoint();
    q = raster::randomSecondPoint(p);
    raster::drawLine(Image1->canvas(), p, q);
}

// Collects the namespace task values and this window's Vi5 into the value type that the parabel
// functions read.
parabel::Aufgabe TParabel::aufgabe() const
{
    parabel::Aufgabe a;
    a.R = unit2::R;
    a.Vx = unit2::Vx;
    a.Vy = unit2::Vy;
    a.Ex = unit2::Ex;
    a.F = unit2::F;
    a.Vi5 = Vi5;
    a.T = unit2::T;
    a.Basis = unit2::Basis;
    a.Kehrwert = unit2::Kehrwert;
    return a;
}

void TParabel::button3Click()
{
    using namespace unit2;
    const QString caption = windowTitle();
    // The caption alone decides the task kind. Every other kind first brings back the normal
    // formula row.
    Expo = parabel::istExponential(caption);
    if (!Expo)
        Zeilezurueck();
    Button1->setVisible(true);
    Label2->setText(QString());
    Edit1->setText(QString());
    Edit2->setText(QString());
    Edit3->setText(QString());
    Edit4->setText(QString());

    Label5->setVisible(Vi5);
    D = 0;
    if (!Vi5) {
        Label3->setText(QStringLiteral("(x +"));
        Label4->setText(QStringLiteral(") +"));
        Edit4->setVisible(true);
    } else {
        Label3->setText(QStringLiteral("x  +"));
        Label4->setText(QStringLiteral("x +"));
        Edit4->setVisible(false);
    }

    if (Expo) {
        // An exponential function q^x on axes through (170, 320), never mirrored.
        T = 4;
        R = 0;
        Vx = 5;
        Vy = (parabel::kExpoNy - 20) / 30;
        Basis = rnd::RandomRange(2, 9);
        Kehrwert = rnd::RandomRange(0, 1) == 1;
        // Clearing this flag makes a later power-exercise check answer that no task exists.
        Potenzaufgabe = false;
        Koordinatensystem(parabel::kExpoNx, parabel::kExpoNy);
        parabel::plotGraph(Image1->canvas(), aufgabe(), false, D);
        Exponentialzeile();
        if (Uebung)
            Edit1->setText(parabel::erwarteteTexte(aufgabe(), false).S1);
        return;
    }

    // The power-function exercise draws its task type first: 1 x^n, 2 the reciprocal 1/x^n, 3 the root √x.
    T = caption == parabel::kPotenz && !Uebung ? rnd::RandomRange(1, 3) : 1;
    R = rnd::RandomRange(0, 1);
    Vx = rnd::RandomRange(0, 8);
    Vy = rnd::RandomRange(0, 8);
    const bool allgemein = parabel::istAllgemein(caption);
    if (allgemein) {
        std::int32_t f;
        // f is redrawn until it is not −1, 0 or 1, and a negative f becomes the reciprocal −1/f.
        // So F is 1/4, 1/3, 1/2, 2, 3 or 4, and always positive.
        do
            f = rnd::RandomRange(-4, 4);
        while (f == -1 || f == 0 || f == 1);
        F = f < 0 ? -1.0 / f : f;
    }
    // The curve always has its vertex at pixel (170, 170), and only the axes move. Measured on
    // these axes the vertex lies at ((170 − (30·Vx + 20))/30, ((30·Vy + 20) − 170)/30), which is
    // (5 − Vx, Vy − 5), giving d() and e(). For example, Vx = 2 puts the y axis at column 80 and
    // gives d = 3.
    Koordinatensystem(30 * Vx + 20, 30 * Vy + 20);
    if (T == 2)
        Ex = -rnd::RandomRange(1, 2);
    else if (T == 3)
        Ex = 0; // the root has the exponent ½
    else
        Ex = rnd::RandomRange(2, 4);
    // Only the power form counts as a power task for the check of the power exercise.
    Potenzaufgabe = !Vi5;
    zeilenNamen();

    parabel::plotGraph(Image1->canvas(), aufgabe(), allgemein, D);

    if (Uebung && !allgemein) {
        // The demonstrations show the solution at once.
        const parabel::Erwartet s = parabel::erwarteteTexte(aufgabe(), false);
        if (!Vi5)
            Edit4->setText(s.S4);
        Edit2->setText(s.S2);
        Edit3->setText(s.S3);
        Edit1->setText(s.S1);
    }
}

void TParabel::Button1Click()
{
    Label2->setVisible(true);
    const QString caption = windowTitle();
    const bool allgemein = parabel::istAllgemein(caption);
    const parabel::Erwartet s = parabel::erwarteteTexte(aufgabe(), allgemein);

    // The demonstrations are not judged. The check writes the expected texts into the three boxes.
    if (caption == parabel::kDemoAllgemein || caption == parabel::kDemoNormal) {
        Edit1->setText(s.S1);
        Edit2->setText(s.S2);
        Edit3->setText(s.S3);
    } else if (caption == parabel::kAllgemein || caption == parabel::kNormal) {
        if (Edit1->text() == s.S1 && Edit2->text() == s.S2 && Edit3->text() == s.S3) {
            Label2->setText(parabel::kRichtig);
            // Right and wrong answers of both parabola exercises are counted in slot 3 of unit4's
            // tallies.
            ++unit4::Punkte[3];
        } else {
            Label2->setText(caption == parabel::kAllgemein ? parabel::falschMitLoesung(s) : parabel::kFalsch);
            ++unit4::Fehler[3];
        }
    } else if (caption == parabel::kPotenz && !unit2::Uebung) {
        // The power-function exercise is judged like the normal parabolas, the exponent included,
        // but only a power task can be judged, and nothing is counted.
        if (!Potenzaufgabe)
            Label2->setText(parabel::kKeineAufgabe);
        else if (Edit1->text() == s.S1 && Edit2->text() == s.S2 && Edit3->text() == s.S3 && Edit4->text() == s.S4)
            Label2->setText(parabel::kRichtig);
        else
            Label2->setText(parabel::kFalsch);
    }
    // After any check the button hides, so each task is checked once until button3Click shows it
    // again.
    Button1->setVisible(false);
}

void TParabel::Edit4Change()
{
    // Typing "0,5" becomes "½", the text expected for the root. The second textChanged from this
    // setText no longer matches, so it stops there.
    if (Edit4->text() == QLatin1String("0,5"))
        Edit4->setText(QStringLiteral("½"));
}

void TParabel::Button2Click()
{
    Edit1->setText(QString());
    Edit2->setText(QString());
    Label2->setVisible(false);
    // The line task sets Vx and Vy to 5 and draws on centred axes, with the x axis's "1" at column
    // 187.
    unit2::Vx = 5;
    unit2::Vy = 5;
    Koordinatensystem(170, 170);
    Geradezeichnen(P, Q);
}

void TParabel::Button5Click()
{
    // Equal x only happens before any line task, because randomSecondPoint never returns it. Mber
    // would give empty texts here.
    if (P.x() == Q.x()) {
        // No line task yet: there is nothing to judge.
        Label2->setText(parabel::kKeineAufgabe);
        Label2->setVisible(true);
        return;
    }
    const SlopeTexts t = Mber(P, Q);
    const QString m = Edit1->text();
    // The slope is right as either the reduced or the unreduced fraction. For P = (−3, 0) and Q =
    // (1, 2), "1/2" and "2/4" both pass.
    Label2->setText(m == t.reduced || m == t.unreduced ? QStringLiteral("m ist richtig")
                                                       : QStringLiteral("m ist falsch"));
    Label2->setVisible(true);
    // The intercept verdict is appended to the slope verdict. Only the one intercept text passes,
    // for example "3/2" for the points above.
    Label2->setText(Label2->text()
                    + (Edit2->text() == t.intercept ? QStringLiteral(" c ist richtig") : QStringLiteral(" c ist falsch")));
}
