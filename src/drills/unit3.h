// The quadratic-equation drill: equations written out from (x ∓ p)² = q², and the check of both solutions.
#pragma once

#include "shell/toolkit.h"

#include <QDialog>

#include <cstdint>

namespace unit3 {
// The task, kept for the whole run.
extern std::int32_t X1;  // p, the shift of the square, 1 to 15
extern std::int32_t X2;  // q, the root of the right-hand side, 1 to 15
extern QString E1text;   // expected x₁, the smaller solution
extern QString E2text;   // expected x₂, the larger solution

struct Equation {
    QString text;    // "x² - 6x + 9 = 4"
    QString x1, x2;  // expected solutions, smaller first
};
// The equation and its expected solutions for p, q and the sign choice vz (1: (x − p)², 0: (x + p)²).
Equation makeEquation(std::int32_t p, std::int32_t q, std::int32_t vz);
} // namespace unit3

class Tqgleichung : public QDialog
{
    Q_OBJECT
public:
    explicit Tqgleichung(QWidget *parent = nullptr);

    tk::Label *Label1, *Label3, *Label4, *Label10;
    tk::Label *Label5, *Label7, *Label6, *Label8;
    QLineEdit *Edit1, *Edit2;
    tk::Label *Label9;
    QPushButton *Button1, *Button2, *CancelBtn, *HelpBtn;

    // Writes the message line.
    void showMessage(const QString &text);

public slots:
    void Button2Click();
    void Button1Click();
    void CancelBtnClick();
};

extern Tqgleichung *qgleichung;
