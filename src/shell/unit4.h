// The score record (right and wrong answers, exercise seconds) and the evaluation dialog "Auswertung".
#pragma once

#include "shell/toolkit.h"

#include <QDialog>

#include <array>
#include <cstdint>

namespace unit4 {
// Right and wrong answers per exercise kind, indices 1 to 10 (only 3 is used), and the exercise seconds.
extern std::array<std::int32_t, 11> Punkte;
extern std::array<std::int32_t, 11> Fehler;
extern std::int32_t Zeit;

// The rate shown by the dialog: Punkte[3] · 100 / Zeit as a number text, "0" while Zeit is 0.
QString rateText(std::int32_t punkte, std::int32_t zeit);
} // namespace unit4

class TBtnBottomDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TBtnBottomDlg(QWidget *parent = nullptr);

    tk::Label *Label1, *Label2, *Label3, *Label4;
    tk::Label *Label5, *Label6, *Label7, *Label8;
    QPushButton *Button1;
    QPushButton *CancelBtn;
    QPushButton *HelpBtn;

    // Fills the value labels from the record (the main window's Auswertung › Anzeigen does this, then shows).
    void fillValues();

public slots:
    void Button1Click();
    void CancelBtnClick();
};

extern TBtnBottomDlg *BtnBottomDlg;
