// The value-table dialog of proportional functions f(x) = k·x.
#include "drills/unitpro.h"

TBtnBottomDlg2 *BtnBottomDlg2 = nullptr;

TBtnBottomDlg2::TBtnBottomDlg2(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("BtnBottomDlg2"));
    setWindowTitle(QStringLiteral("Proportionale Funktionen Wertetabellen berechnen"));
    resize(491, 296);
}
