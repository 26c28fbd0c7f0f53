// The right-triangle trigonometry window: a random triangle, two given quantities, the true values of the other three.
#include "drills/unit5.h"

#include "drills/dreieck.h"
#include "shell/numbers.h"
#include "shell/random.h"

#include <QResizeEvent>

#include <algorithm>

TTrigForm *TrigForm = nullptr;

namespace {
// The row captions in the order zeile returns: sides a, b, c, then the angles α and β.
const QString Namen[5] = {QStringLiteral("a = "), QStringLiteral("b = "), QStringLiteral("c = "),
                          QStringLiteral("α = "), QStringLiteral("β = ")};
// The row (0 to 4: a, b, c, α, β) of a letter of W.
int zeile(QChar letter)
{
    switch (letter.unicode()) {
    case 'a': return 0;
    case 'b': return 1;
    case 'c': return 2;
    case 'u': return 3;
    case 'v': return 4;
    default: return -1;
    }
}
// Panel1Hoehe is the height of the button strip along the bottom and Panel2Breite the width of the
// input column on the right; the picture gets the rest of the window.
constexpr int Panel1Hoehe = 42;
constexpr int Panel2Breite = 186;
} // namespace

TTrigForm::TTrigForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TrigForm"));
    setWindowTitle(QStringLiteral(""));
    const QFont standard = tk::font(QStringLiteral("MS Sans Serif"), 11);
    setFont(standard);

    Image1 = new tk::ImageControl(this, "Image1", dreieck::Bildflaeche);

    Panel1 = tk::panel(this, "Panel1", {0, 516, 834, Panel1Hoehe});
    Button1 = tk::button(Panel1, "Button1", {547, 1, 88, 40}, QStringLiteral("&Prüfen"), standard);
    Button2 = tk::button(Panel1, "Button2", {635, 1, 80, 40}, QStringLiteral("&Neu"), standard);
    BitBtn2 = tk::cancelButton(Panel1, "BitBtn2", {715, 1, 119, 40}, standard, QStringLiteral("Abbrechen"));

    Panel2 = tk::panel(this, "Panel2", {648, 0, Panel2Breite, 516});
    const int nameTop[5] = {32, 72, 112, 154, 197};
    const int editTop[5] = {26, 65, 107, 149, 191};
    const int resultTop[5] = {31, 70, 110, 152, 195};
    static const char *const nameIds[5] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
    static const char *const editIds[5] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
    static const char *const resultIds[5] = {"Label6", "Label7", "Label8", "Label9", "Label10"};
    tk::Label **names[5] = {&Label1, &Label2, &Label3, &Label4, &Label5};
    QLineEdit **boxes[5] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
    tk::Label **results[5] = {&Label6, &Label7, &Label8, &Label9, &Label10};
    for (int i = 0; i < 5; ++i) {
        *names[i] = new tk::Label(Panel2, nameIds[i], {8, nameTop[i], 1, 16}, Namen[i], standard, true);
        *boxes[i] = tk::edit(Panel2, editIds[i], {40, editTop[i], 58, 27}, standard);
        *results[i] = new tk::Label(Panel2, resultIds[i], {126, resultTop[i], 1, 16}, QString(), standard, true);
    }

    setTabOrder(Button1, BitBtn2);
    setTabOrder(BitBtn2, Button2);
    setTabOrder(Button2, Edit1);
    for (int i = 0; i + 1 < 5; ++i)
        setTabOrder(*boxes[i], *boxes[i + 1]);
    Edit1->setFocus();

    // The smallest window still leaves the picture at least 260 by 240 pixels beside and above the
    // panels.
    setMinimumSize(Panel2Breite + 260, Panel1Hoehe + 240);
    // At 834 by 558 the layout gives the designed positions: the button strip at y 516, the input
    // column at x 648 and a picture of 648 by 516.
    resize(834, 558);
    move(272, 186);
    layoutControls();

    connect(Button1, &QPushButton::clicked, this, &TTrigForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TTrigForm::Button2Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    FormCreate();
}

void TTrigForm::FormCreate()
{
    rnd::Randomize();
}

void TTrigForm::layoutControls()
{
    const int w = width(), h = height();
    Panel1->setGeometry(0, h - Panel1Hoehe, w, Panel1Hoehe);
    // The buttons are right-aligned in the strip with widths 119, 80 and 88 from the right; at the
    // designed width they land at x 715, 635 and 547.
    BitBtn2->move(w - 119, 1);
    Button2->move(w - 119 - 80, 1);
    Button1->move(w - 119 - 80 - 88, 1);
    Panel2->setGeometry(w - Panel2Breite, 0, Panel2Breite, h - Panel1Hoehe);
    // Each side is kept at least 1 pixel, even when the window is smaller than the panels.
    const QSize bild(std::max(1, w - Panel2Breite), std::max(1, h - Panel1Hoehe));
    // The bitmap is resized and redrawn only when the picture's size really changes, so a resize
    // that leaves it alone keeps the current drawing.
    if (Image1->size() != bild) {
        Image1->setGeometry(QRect(QPoint(0, 0), bild));
        Image1->resizeBitmap(bild);
        Zeichnen();
    }
}

void TTrigForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layoutControls();
}

// A closed window keeps its triangle but not its picture, which is as large as the window was; the picture is
// drawn anew when the window opens again.
void TTrigForm::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    Image1->resizeBitmap(Image1->size());
}

void TTrigForm::showEvent(QShowEvent *event)
{
    // The picture is made before QDialog handles the show; after a hide its bitmap was reset, so
    // this draws it again at the present size.
    if (!Image1->hasPicture())
        Zeichnen();
    QDialog::showEvent(event);
}

void TTrigForm::Formreset()
{
    // Undoes the previous task: every edit shown and empty, every caption back to its bare name,
    // every result cleared.
    for (int i = 0; i < 5; ++i) {
        edits()[i]->show();
        edits()[i]->setText(QString());
        nameLabels()[i]->setText(Namen[i]);
        resultLabels()[i]->setText(QString());
    }
}

void TTrigForm::Auswahl()
{
    W = dreieck::auswahl(rnd::RandomRange(0, 8));
}

QPoint TTrigForm::Trafo(QPoint P) const
{
    return dreieck::Trafo(dreieck::Bildflaeche, P);
}

double TTrigForm::Laenge(QPoint U, QPoint V) const
{
    return dreieck::Laenge(dreieck::Bildflaeche, U, V);
}

double TTrigForm::Laenge1(QPoint U, QPoint V) const
{
    return dreieck::Laenge1(dreieck::Bildflaeche, U, V);
}

void TTrigForm::Button2Click()
{
    Formreset();
    Auswahl();
    // The edits of the two given quantities are hidden; their rows show the value instead.
    for (const QChar letter : W)
        edits()[zeile(letter)]->hide();

    const dreieck::Dreieck d = dreieck::zufallsDreieck();
    // The triangle is kept in members so that Button1Click and every later redraw use the same
    // values.
    A = d.A;
    B = d.B;
    C = d.C;
    La = d.La;
    Lb = d.Lb;
    Lc = d.Lc;
    Alpha = d.Alpha;
    Beta = d.Beta;

    // Indexed like the rows: sides first, then angles.
    const double werte[5] = {La, Lb, Lc, Alpha, Beta};
    for (const QChar letter : W) {
        const int i = zeile(letter);
        // Rows 0 to 2 are sides in cm, rows 3 and 4 angles in degrees; a side of 3.5 shows as "a =
        // 3,5 cm".
        nameLabels()[i]->setText(Namen[i] + num::realText(werte[i]) + (i < 3 ? QStringLiteral(" cm") : QStringLiteral(" °")));
    }
    Zeichnen();
}

void TTrigForm::Zeichnen()
{
    // Before the first task there is no triangle, and the picture is left as it is.
    if (W.isEmpty())
        return;
    const int w = Image1->width(), h = Image1->height();
    // At the designed size the map is the identity; at any other size the drawing is scaled about the centre
    // by the smaller of the two ratios, so that it keeps its shape and stays within the image.
    const QPoint mitte0 = Trafo({0, 0});
    // mitte0 is where the grid origin lands in the designed picture and mitte where it lands in
    // the present one; bild scales a point's offset from mitte0 by s and adds it to mitte,
    // rounding half to even.
    const QPoint mitte = dreieck::Trafo(QRect(0, 0, w, h), {0, 0});
    // For a picture at 0.8 of the designed width and 0.6 of its height, s is 0.6, so the triangle
    // shrinks by 0.6 in both directions.
    const double s = std::min(w / double(dreieck::Bildflaeche.width()), h / double(dreieck::Bildflaeche.height()));
    auto bild = [&](QPoint p) {
        return QPoint(mitte.x() + static_cast<int>(num::roundToInt((p.x() - mitte0.x()) * s)),
                      mitte.y() + static_cast<int>(num::roundToInt((p.y() - mitte0.y()) * s)));
    };
    // A and C are grid points and go through Trafo first; B is already in designed-size pixels and
    // is only scaled.
    const QPoint ta = bild(Trafo(A)), tc = bild(Trafo(C)), tb = bild(B);

    tk::Canvas &cv = Image1->canvas();
    cv.Brush = tk::clWhite;
    cv.Pen = tk::clBlack;
    // The rectangle covers the whole picture, wiping the previous triangle before the new one is
    // drawn.
    cv.Rectangle(0, 0, w, h);
    // The vertex letters sit a few pixels off their corners: A left and below, C above, B right
    // and below.
    cv.TextOut(ta.x() - 12, ta.y() + 2, QStringLiteral("A"));
    cv.TextOut(tc.x(), tc.y() - 18, QStringLiteral("C"));
    cv.TextOut(tb.x() + 4, tb.y() + 2, QStringLiteral("B"));
    cv.Line(ta.x(), ta.y(), tc.x(), tc.y());
    cv.Line(tc.x(), tc.y(), tb.x(), tb.y());
    cv.Line(tb.x(), tb.y(), ta.x(), ta.y());
}

void TTrigForm::Button1Click()
{
    if (W.isEmpty())
        return; // no triangle yet: nothing to show
    const QString texte[5] = {num::realText(La) + QStringLiteral(" cm"), num::realText(Lb) + QStringLiteral(" cm"),
                              num::realText(Lc) + QStringLiteral(" cm"), num::realText(Alpha) + QStringLiteral(" °"),
                              num::realText(Beta) + QStringLiteral(" °")};
    // Only rows whose edit is still in place, the quantities asked for, get the true value;
    // isHidden tests the edit's own hidden state, whether or not the window is showing.
    for (int i = 0; i < 5; ++i)
        if (!edits()[i]->isHidden())
            resultLabels()[i]->setText(texte[i]);
}
