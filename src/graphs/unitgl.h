// The line-intersection window: two random lines, their slopes and intercepts, and their intersection point.
#pragma once

#include "shell/toolkit.h"

#include <QWidget>

class Tgleichung : public QWidget
{
    Q_OBJECT
public:
    explicit Tgleichung(QWidget *parent = nullptr);

    QLineEdit *Edit4;

};

extern Tgleichung *gleichung;
