// The value-table dialog of linear functions f(x) = m·x + c.
#pragma once

#include "drills/wertetabelle.h"

#include <cstdint>

namespace unitlin {
// The task, one set for the whole run; all zero before the first "&Neu".
extern wertetabelle::Zahlen N; // x of columns 1 to 5 (N[0] is column 1)
extern std::int32_t Q;         // the slope m
extern std::int32_t C;         // the offset c
extern std::int32_t NVIS;      // the column (1 to 4) whose y is shown besides column 5
extern std::int32_t Y;         // the y value last written while making the task

struct Aufgabe {
    std::int32_t m = 0, c = 0, nvis = 0;
    wertetabelle::Zahlen x{};
};
// Draws a task in the dialog's order: m, c, the shown column, x1 to x5.
Aufgabe makeTask();

inline const QString MRichtig = QStringLiteral("m ist richtig.");
inline const QString MFalsch = QStringLiteral("m ist falsch.");
inline const QString CRichtig = QStringLiteral("c ist richtig.");
inline const QString CFalsch = QStringLiteral("c ist falsch.");
} // namespace unitlin

class TBtnBottomDlg3 : public TWertetabelle
{
    Q_OBJECT
public:
    explicit TBtnBottomDlg3(QWidget *parent = nullptr);

    QLineEdit *Edit16; // the offset c

    void Reset() override;
    void Edit11Exit(QLineEdit *Sender) override;
    void Edit16Exit();

public slots:
    void Button1Click() override;
    void Button2Click() override;
};

extern TBtnBottomDlg3 *BtnBottomDlg3;
