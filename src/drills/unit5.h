// The right-triangle trigonometry window: a random triangle, two given quantities, the true values of the other three.
#pragma once

#include "shell/toolkit.h"

#include <QDialog>

class TTrigForm : public QDialog
{
    Q_OBJECT
public:
    explicit TTrigForm(QWidget *parent = nullptr);

    void FormCreate();

};

extern TTrigForm *TrigForm;
