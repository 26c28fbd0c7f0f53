// The coordinate-system window: placing points by mouse click and the question whether five points form a function.
#pragma once

#include "shell/toolkit.h"

#include <QDialog>

#include <array>
#include <cstdint>

namespace unitko {
// Points given in the current set (0 to 5), for the whole run of the program.
extern std::int32_t Zaehler;
// Bu[k] = 30·x + 50 for the k-th point of the set (index 1 to 5; index 0 unused).
extern std::array<std::int32_t, 6> Bu;

// True when the five values Bu[1..5] are pairwise different: no two points share an x value.
bool Funkt();

// The verdict on a click at client pixel (a, b) for the point whose coordinates the two edit texts hold.
// A text that is not a whole number makes the click wrong.
QString verdict(std::int32_t a, std::int32_t b, const QString &xText, const QString &yText);
} // namespace unitko

class TFunktion : public QDialog
{
    Q_OBJECT
public:
    explicit TFunktion(QWidget *parent = nullptr);

    // The picture of the client area above Panel1: grid, axes and click marks are drawn here and kept.
    tk::ImageControl *Bild = nullptr;
    QWidget *Panel1 = nullptr;
    tk::Label *Label1, *Label3, *Label2;
    QLineEdit *Edit1, *Edit2;
    QPushButton *Button3, *Button1, *button2, *HelpBtn, *CancelBtn;

    // The last click: client pixels, then tenths of a unit after the check.
    std::int32_t A = 0;
    std::int32_t B = 0;

    void Rastervoll();
    void Koordinatensystemvoll();
    void FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void Pruefen();

public slots:
    void Button1Click();  // "Neues &Koordinatensystem"
    void button2Click();  // "Neuer &Punkt "
    void CancelBtnClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

extern TFunktion *Funktion;
