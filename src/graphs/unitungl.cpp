// The inequality dialog: three random lines, the filled region between them, and their equations.
#include "graphs/unitungl.h"

TBtnBottomDlg1 *BtnBottomDlg1 = nullptr;

TBtnBottomDlg1::TBtnBottomDlg1(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("BtnBottomDlg1"));
    setWindowTitle(QStringLiteral("Ungleichungen"));
    resize(635, 432);
}
