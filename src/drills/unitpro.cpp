// The value-table dialog of proportional functions f(x) = k·x.
#include "drills/unitpro.h"

#include "shell/numbers.h"
#include "shell/random.h"

using namespace wertetabelle;

namespace unitpro {
Zahlen N{};
std::int32_t Q = 0;
std::int32_t NVIS = 0;
std::int32_t Y = 0;

Aufgabe makeTask()
{
    Aufgabe a;
    // The draw order is k, the shown column, then the five x values.
    a.k = rnd::RandomRange(-20, 20);
    a.nvis = rnd::RandomRange(1, 5);
    a.x = drawXValues();
    return a;
}
} // namespace unitpro

TBtnBottomDlg2 *BtnBottomDlg2 = nullptr;

TBtnBottomDlg2::TBtnBottomDlg2(QWidget *parent)
    : TWertetabelle(parent, "BtnBottomDlg2", QStringLiteral("Proportionale Funktionen Wertetabellen berechnen"),
                    {184, 128, 158, 24}, QStringLiteral("f (x) =           x"), 256)
{
}

void TBtnBottomDlg2::Button2Click()
{
    using namespace unitpro;
    takeFocus(Button2);
    Reset();
    setMessage(Eingabe);
    rnd::Randomize();
    const Aufgabe a = makeTask();
    Q = a.k;
    NVIS = a.nvis;
    N = a.x;
    writeX(N);
    // Only column NVIS gets its y; with k = -7 and 25 in column 3, that column shows "-175".
    Y = N[NVIS - 1] * Q;
    Fill(NVIS, Y);
}

void TBtnBottomDlg2::Button1Click()
{
    using namespace unitpro;
    takeFocus(Button1);
    const bool ruleRight = factorBoxesHold(num::decimalText(Q));
    // The offset is 0, so each expected y is k times its x; the factor must be typed as its exact
    // decimal text in all five boxes.
    setMessage(fullVerdict(ruleRight, columnErrors(typedY(), expectedY(N, Q, 0))));
}

void TBtnBottomDlg2::Edit11Exit(QLineEdit *Sender)
{
    setMessage(readsAs(Sender->text(), unitpro::Q) ? unitpro::KRichtig : unitpro::KFalsch);
    copyFactor(Sender);
}
