// The value-table dialog of linear functions f(x) = m·x + c.
#pragma once

#include "shell/toolkit.h"

#include <QDialog>

class TBtnBottomDlg3 : public QDialog
{
    Q_OBJECT
public:
    explicit TBtnBottomDlg3(QWidget *parent = nullptr);

};

extern TBtnBottomDlg3 *BtnBottomDlg3;
