// The value-table dialog of linear functions f(x) = m·x + c.
#include "drills/unitlin.h"

TBtnBottomDlg3 *BtnBottomDlg3 = nullptr;

TBtnBottomDlg3::TBtnBottomDlg3(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("BtnBottomDlg3"));
    setWindowTitle(QStringLiteral("Lineare Funktionen Wertetabellen berechnen"));
    resize(491, 296);
}
