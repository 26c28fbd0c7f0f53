// The value-table dialog of proportional functions f(x) = k·x.
#pragma once

#include "drills/wertetabelle.h"

#include <cstdint>

namespace unitpro {
// The task, one set for the whole run; all zero before the first "&Neu".
extern wertetabelle::Zahlen N; // x of columns 1 to 5 (N[0] is column 1)
extern std::int32_t Q;         // the factor k
extern std::int32_t NVIS;      // the column (1 to 5) whose y is shown
extern std::int32_t Y;         // the shown y value

struct Aufgabe {
    std::int32_t k = 0, nvis = 0;
    wertetabelle::Zahlen x{};
};
// Draws a task in the dialog's order: k, the shown column, x1 to x5.
Aufgabe makeTask();

inline const QString KRichtig = QStringLiteral("Der Proportionalitätsfaktor ist richtig.");
inline const QString KFalsch = QStringLiteral("Der Proportionalitätsfaktor ist falsch.");
} // namespace unitpro

class TBtnBottomDlg2 : public TWertetabelle
{
    Q_OBJECT
public:
    explicit TBtnBottomDlg2(QWidget *parent = nullptr);

    void Edit11Exit(QLineEdit *Sender) override;

public slots:
    void Button1Click() override;
    void Button2Click() override;
};

extern TBtnBottomDlg2 *BtnBottomDlg2;
