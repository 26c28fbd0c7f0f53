// The quadratic-equation drill.
#include "drills/unit3.h"

#include "shell/numbers.h"
#include "shell/random.h"

namespace unit3 {
std::int32_t X1 = 0;
std::int32_t X2 = 0;
QString E1text;
QString E2text;

Equation makeEquation(std::int32_t p, std::int32_t q, std::int32_t vz)
{
    Equation e;
    // The text expands (x ∓ p)² = q²: the x coefficient is 2p and the constant p², so p = 3, q = 2
    // with vz 1 gives "x² - 6x + 9 = 4".
    e.text = (vz == 1 ? QStringLiteral("x² - ") : QStringLiteral("x² + ")) + num::decimalText(2 * p)
           + QStringLiteral("x + ") + num::decimalText(p * p) + QStringLiteral(" = ") + num::decimalText(q * q);
    // Any vz other than 1 takes the plus form. From (x - p)² = q² the roots are p ∓ q, so the
    // example expects "1" and "5"; from (x + p)² = q² they are -p ∓ q, so p = 3, q = 2 gives "-5"
    // and "-1". With q > 0 the first root is the smaller.
    if (vz == 1) {
        e.x1 = num::decimalText(p - q);
        e.x2 = num::decimalText(p + q);
    } else {
        e.x1 = num::decimalText(-q - p);
        e.x2 = num::decimalText(q - p);
    }
    return e;
}
} // namespace unit3

Tqgleichung *qgleichung = nullptr;

static const QString noTaskHint = QStringLiteral("Bitte zuerst mit „Neu“ eine Aufgabe stellen.");

Tqgleichung::Tqgleichung(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("qgleichung"));
    setWindowTitle(QStringLiteral("Quadratische Gleichung"));
    setFont(tk::font(QStringLiteral("MS Sans Serif"), 16, true));
    setFixedSize(367, 247);

    const QFont big = tk::font(QStringLiteral("MS Sans Serif"), 19, true);
    const QFont small = tk::font(QStringLiteral("MS Sans Serif"), 11, true);
    Label1 = new tk::Label(this, "Label1", {72, 24, 191, 25}, QStringLiteral("x²          x           =  0"), big, true);
    Label3 = new tk::Label(this, "Label3", {39, 24, 1, 25}, QString(), font(), true);
    Label4 = new tk::Label(this, "Label4", {98, 24, 1, 25}, QString(), font(), true);
    Label10 = new tk::Label(this, "Label10", {160, 24, 1, 25}, QString(), font(), true);
    Label5 = new tk::Label(this, "Label5", {72, 80, 1, 25}, QStringLiteral("x  ="), big, true);
    Label7 = new tk::Label(this, "Label7", {85, 96, 1, 16}, QStringLiteral("1"), small, true);
    Edit1 = tk::edit(this, "Edit1", {128, 78, 73, 33}, big);
    Label6 = new tk::Label(this, "Label6", {72, 120, 1, 25}, QStringLiteral("x  ="), big, true);
    Label8 = new tk::Label(this, "Label8", {85, 136, 1, 16}, QStringLiteral("2"), small, true);
    Edit2 = tk::edit(this, "Edit2", {128, 120, 73, 33}, big);
    Label9 = new tk::Label(this, "Label9", {80, 176, 1, 25}, QString(), font(), true);

    Button1 = tk::button(this, "Button1", {8, 212, 73, 27}, QStringLiteral("&Prüfen"), font());
    Button2 = tk::button(this, "Button2", {88, 212, 73, 27}, QStringLiteral("&Neu"), font());
    CancelBtn = tk::cancelButton(this, "CancelBtn", {168, 212, 97, 27}, font(), QStringLiteral("&ESC"));
    HelpBtn = tk::helpButton(this, "HelpBtn", {272, 212, 77, 27}, font(), QStringLiteral("&Hilfe"));

    setTabOrder(CancelBtn, HelpBtn);
    setTabOrder(HelpBtn, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Button1);
    setTabOrder(Button1, Button2);
    Edit1->setFocus();

    connect(Button1, &QPushButton::clicked, this, &Tqgleichung::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tqgleichung::Button2Click);
    connect(CancelBtn, &QPushButton::clicked, this, &Tqgleichung::CancelBtnClick);
}

void Tqgleichung::Button2Click()
{
    using namespace unit3;
    // Both answers and the message are cleared before the new task, so no verdict on the old
    // equation stays in view.
    Edit1->setText(QString());
    Edit2->setText(QString());
    showMessage(QString());
    // The draws run in the order p, q, then the sign choice.
    X1 = rnd::RandomRange(1, 15);
    X2 = rnd::RandomRange(1, 15);
    const std::int32_t vz = rnd::RandomRange(0, 1);
    const Equation e = makeEquation(X1, X2, vz);
    Label1->setText(e.text);
    // E1text is empty only until its first assignment here, which is how Button1Click tells
    // whether a task exists.
    E1text = e.x1;
    E2text = e.x2;
}

void Tqgleichung::showMessage(const QString &text)
{
    // A message longer than the room right of its place wraps over the width of the dialog, above the buttons.
    Label9->setWordWrap(false);
    // The label is first put back unwrapped at its one-line place, so a long earlier message does
    // not leave it stretched across the dialog.
    Label9->setGeometry(80, 176, 1, 25);
    Label9->setText(text);
    // If the label, holding the text, reaches within 8 pixels of the right edge, it takes the full
    // width: at the fixed width of 367 it becomes 351 pixels wide from y 160, with a height ending
    // 2 pixels above the buttons (212 - 160 - 2 = 50).
    if (Label9->geometry().right() >= width() - 8) {
        Label9->setWordWrap(true);
        Label9->setGeometry(8, 160, width() - 16, Button1->y() - 160 - 2);
    }
}

void Tqgleichung::Button1Click()
{
    using namespace unit3;
    if (E1text.isEmpty()) {
        // No equation has been made yet: nothing to judge.
        showMessage(noTaskHint);
        return;
    }
    // A plain text comparison: both boxes must hold exactly the decimal texts, smaller root first,
    // so swapped roots, blanks or a "+" count as wrong.
    const bool right = Edit1->text() == E1text && Edit2->text() == E2text;
    showMessage(right ? QStringLiteral("Das Ergebnis ist richtig") : QStringLiteral("Das Ergebnis ist falsch"));
}

void Tqgleichung::CancelBtnClick()
{
    // The dialog is only hidden, so the task and the typed answers are still there when it is
    // shown again.
    hide();
}
