// The parabola window: layout, image, stopwatch and closing.
#include "graphs/unit2.h"

#include "shell/unit4.h"

#include <QCloseEvent>

namespace unit2 {
bool Uebung = false;
std::int32_t R = 0;
std::int32_t T = 0;
std::int32_t Vx = 0;
std::int32_t Vy = 0;
std::int32_t Ex = 0;
double F = 0.0;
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

    Panel1 = tk::panel(this, "Panel1", {0, 509 - 109, 728, 109});
    const QFont arial19 = tk::font(QStringLiteral("Arial"), 19);
    const QFont courier19 = tk::font(QStringLiteral("Courier New"), 19, true);
    Label1 = new tk::Label(Panel1, "Label1", {6, 26, 44, 23}, QStringLiteral("f(x) ="), arial19, true);
    Edit1 = tk::edit(Panel1, "Edit1", {56, 24, 30, 24}, font());
    Label3 = new tk::Label(Panel1, "Label3", {104, 24, 34, 23}, QStringLiteral("x +"), courier19, true);
    Label5 = new tk::Label(Panel1, "Label5", {115, 16, 12, 23}, QStringLiteral("2"), courier19, true);
    Edit2 = tk::edit(Panel1, "Edit2", {152, 26, 48, 24}, tk::font(QStringLiteral("System"), 13, true));
    Edit4 = tk::edit(Panel1, "Edit4", {216, 7, 17, 24}, font());
    Edit4->setVisible(false);
    Label4 = new tk::Label(Panel1, "Label4", {208, 26, 34, 23}, QStringLiteral("x +"), courier19, true);
    Edit3 = tk::edit(Panel1, "Edit3", {248, 26, 53, 24}, font());
    Label2 = new tk::Label(Panel1, "Label2", {24, 72, 385, 17},
                           QStringLiteral("m und c sind als gekürzte ungemischte Brüche anzugeben."),
                           tk::font(QStringLiteral("System"), 19, true), true);

    Panel2 = tk::panel(Panel1, "Panel2", {344, 16, 296, 49});
    Button1 = tk::button(Panel2, "Button1", {32, 4, 105, 33}, QStringLiteral("&Prüfen"), font());
    Button1->setVisible(false);
    button3 = tk::button(Panel2, "button3", {152, 4, 57, 33}, QStringLiteral("&Neu"), font());
    Button4 = tk::button(Panel2, "Button4", {224, 4, 65, 33}, QStringLiteral("&ESC"), font());

    Panel3 = tk::panel(Panel1, "Panel3", {304, 52, 217, 49});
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

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    connect(Button4, &QPushButton::clicked, this, &TParabel::Button4Click);
    connect(Button6, &QPushButton::clicked, this, &TParabel::Button4Click);
    connect(Timer1, &QTimer::timeout, this, &TParabel::Timer1Timer);

    FormCreate();
}

void TParabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Panel1->setGeometry(0, height() - 109, width(), 109);
}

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
    hide();
}

void TParabel::Timer1Timer()
{
    ++unit4::Zeit;
}
