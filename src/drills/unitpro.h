// The value-table dialog of proportional functions f(x) = k·x.
#pragma once

#include "shell/toolkit.h"

#include <QDialog>

class TBtnBottomDlg2 : public QDialog
{
    Q_OBJECT
public:
    explicit TBtnBottomDlg2(QWidget *parent = nullptr);

};

extern TBtnBottomDlg2 *BtnBottomDlg2;
