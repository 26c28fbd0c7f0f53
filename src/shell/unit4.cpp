// The score record and the evaluation dialog "Auswertung".
#include "shell/unit4.h"

#include "shell/numbers.h"

#include <algorithm>

namespace unit4 {
std::array<std::int32_t, 11> Punkte{};
std::array<std::int32_t, 11> Fehler{};
std::int32_t Zeit = 0;

QString rateText(std::int32_t punkte, std::int32_t zeit)
{
    if (zeit == 0)
        return QStringLiteral("0");
    // The product is taken in 64 bits so that no count can overflow it; the quotient is a real.
    return num::realText(static_cast<double>(std::int64_t{punkte} * 100) / zeit);
}
} // namespace unit4

TBtnBottomDlg *BtnBottomDlg = nullptr;

TBtnBottomDlg::TBtnBottomDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("BtnBottomDlg"));
    setWindowTitle(QStringLiteral("Auswertung"));
    setFont(tk::font(QStringLiteral("MS Sans Serif"), 11, true));
    setFixedSize(317, 214);

    // The titles are sized to their text so that no letter is cut off.
    const QFont big = tk::font(QStringLiteral("MS Sans Serif"), 19, true);
    Label1 = new tk::Label(this, "Label1", {24, 16, 63, 25}, QStringLiteral("Richtig:"), big, true);
    Label2 = new tk::Label(this, "Label2", {24, 56, 37, 25}, QStringLiteral("Zeit:"), big, true);
    Label3 = new tk::Label(this, "Label3", {24, 96, 100, 25}, QStringLiteral("Punkte/Zeit:"), big, true);
    Label4 = new tk::Label(this, "Label4", {24, 136, 61, 25}, QStringLiteral("Fehler:"), big, true);
    Label5 = new tk::Label(this, "Label5", {150, 16, 1, 25}, QString(), big, true);
    Label6 = new tk::Label(this, "Label6", {150, 56, 1, 25}, QString(), big, true);
    Label7 = new tk::Label(this, "Label7", {152, 104, 1, 25}, QString(), big, true);
    Label8 = new tk::Label(this, "Label8", {150, 136, 1, 25}, QString(), big, true);

    Button1 = tk::button(this, "Button1", {56, 180, 81, 25}, QStringLiteral("Löschen"), font());
    CancelBtn = tk::cancelButton(this, "CancelBtn", {148, 180, 77, 27}, font());
    HelpBtn = tk::helpButton(this, "HelpBtn", {232, 180, 77, 27}, font());

    setTabOrder(CancelBtn, HelpBtn);
    setTabOrder(HelpBtn, Button1);

    connect(Button1, &QPushButton::clicked, this, &TBtnBottomDlg::Button1Click);
    connect(CancelBtn, &QPushButton::clicked, this, &TBtnBottomDlg::CancelBtnClick);
}

void TBtnBottomDlg::fillValues()
{
    using namespace unit4;
    Label5->setText(num::decimalText(Punkte[3]));
    Label8->setText(num::decimalText(Fehler[3]));
    Label7->setText(rateText(Punkte[3], Zeit));
    Label6->setText(num::decimalText(Zeit) + QStringLiteral(" sec."));
    // A long rate would run past the right border: the dialog grows to show it whole.
    int right = 317;
    for (tk::Label *value : {Label5, Label6, Label7, Label8})
        right = std::max(right, value->geometry().right() + 12);
    setFixedSize(right, 214);
}

void TBtnBottomDlg::Button1Click()
{
    unit4::Punkte[3] = 0;
    unit4::Fehler[3] = 0;
    unit4::Zeit = 0;
}

void TBtnBottomDlg::CancelBtnClick()
{
    hide();
}
