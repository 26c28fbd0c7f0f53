// The coordinate-system window: placing points by mouse click and the question whether five points form a function.
#pragma once

#include "shell/toolkit.h"

#include <QDialog>

class TFunktion : public QDialog
{
    Q_OBJECT
public:
    explicit TFunktion(QWidget *parent = nullptr);

};

extern TFunktion *Funktion;
