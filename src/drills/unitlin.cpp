// The value-table dialog of linear functions f(x) = m·x + c.
#include "drills/unitlin.h"

#include "shell/numbers.h"
#include "shell/random.h"

using namespace wertetabelle;

namespace unitlin {
Zahlen N{};
std::int32_t Q = 0;
std::int32_t C = 0;
std::int32_t NVIS = 0;
std::int32_t Y = 0;

Aufgabe makeTask()
{
    Aufgabe a;
    // The draw order is m, c, the shown column, then the five x values.
    a.m = rnd::RandomRange(-19, 1);
    a.c = rnd::RandomRange(-19, 1);
    a.nvis = rnd::RandomRange(1, 4);
    a.x = drawXValues();
    return a;
}
} // namespace unitlin

TBtnBottomDlg3 *BtnBottomDlg3 = nullptr;

TBtnBottomDlg3::TBtnBottomDlg3(QWidget *parent)
    : TWertetabelle(parent, "BtnBottomDlg3", QStringLiteral("Lineare Funktionen Wertetabellen berechnen"),
                    {152, 128, 181, 24}, QStringLiteral("f (x) =           x +"), 224)
{
    Edit16 = tk::edit(this, "Edit16", {312, 128, 45, 29}, Edit15->font());
    setTabOrder(Edit15, Edit16);
    tk::onExit(Edit16, [this] {
        if (alive())
            Edit16Exit();
    });
}

void TBtnBottomDlg3::Reset()
{
    TWertetabelle::Reset();
    Edit16->setText(QString());
}

void TBtnBottomDlg3::Button2Click()
{
    using namespace unitlin;
    takeFocus(Button2);
    Reset();
    setMessage(Eingabe);
    rnd::Randomize();
    const Aufgabe a = makeTask();
    Q = a.m;
    C = a.c;
    NVIS = a.nvis;
    N = a.x;
    writeX(N);
    // Two y values are given: column 5 always and column NVIS, which lies in 1 to 4 and so never
    // coincides with it; Y ends as the second one. With m = -3, c = -5 and x5 = 45, column 5 shows
    // "-140".
    Y = N[4] * Q + C;
    Fill(5, Y);
    Y = N[NVIS - 1] * Q + C;
    Fill(NVIS, Y);
}

void TBtnBottomDlg3::Button1Click()
{
    using namespace unitlin;
    takeFocus(Button1);
    // The rule counts as right only when all five factor boxes and the offset box hold exactly the
    // decimal texts of m and c; the exit checks read leniently, so "+3" or "$3" earns the "right"
    // message there but fails here.
    const bool ruleRight = factorBoxesHold(num::decimalText(Q)) && Edit16->text() == num::decimalText(C);
    setMessage(fullVerdict(ruleRight, columnErrors(typedY(), expectedY(N, Q, C))));
}

void TBtnBottomDlg3::Edit11Exit(QLineEdit *Sender)
{
    setMessage(readsAs(Sender->text(), unitlin::Q) ? unitlin::MRichtig : unitlin::MFalsch);
    // After the check, the typed factor goes into the other four boxes, so the final comparison
    // sees the same text in all five.
    copyFactor(Sender);
}

void TBtnBottomDlg3::Edit16Exit()
{
    setMessage(readsAs(Edit16->text(), unitlin::C) ? unitlin::CRichtig : unitlin::CFalsch);
}
