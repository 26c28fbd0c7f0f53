// The inequality dialog: three random lines, the filled region between them, and their equations.
#pragma once

#include "shell/toolkit.h"

#include <QDialog>

class TBtnBottomDlg1 : public QDialog
{
    Q_OBJECT
public:
    explicit TBtnBottomDlg1(QWidget *parent = nullptr);

};

extern TBtnBottomDlg1 *BtnBottomDlg1;
