// The inequality dialog: three random lines, the filled region between them, and their equations.
#pragma once

#include "shell/toolkit.h"

#include <QDialog>
#include <QPoint>
#include <QPointF>

#include <cstdint>

class QFrame;
class QTableWidget;

namespace unitungl {
// The grid row (0, 1, 2) that the next line equation goes to.
extern std::int32_t I;

// The equation text of the line through p and q (p.x ≠ q.x), unreduced: "y(x)=2/4*x+2", "y(x)=2*x-0".
QString Gleichungstext(QPoint p, QPoint q);

// The start pixel of the fill: the midpoint of S and Q1, S being the midpoint of P2 and Q2.
QPoint Fuellpunkt(QPoint q1, QPoint p2, QPoint q2);

// The grid square, pixels 20 to 320 both ways: the fill never leaves it.
inline const QRect Rasterflaeche{QPoint(20, 20), QPoint(320, 320)};
} // namespace unitungl

class TBtnBottomDlg1 : public QDialog
{
    Q_OBJECT
public:
    explicit TBtnBottomDlg1(QWidget *parent = nullptr);

    QFrame *Bevel1;
    tk::ImageControl *Image1;
    tk::Label *Label1, *Label2, *Label3;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QTableWidget *StringGrid1;
    QPushButton *Button3, *Button2, *Button1, *CancelBtn, *HelpBtn;

    // The points of the purple (P1, Q1), blue (P2, Q2) and green (P3, Q3) lines.
    QPoint P1, Q1, P2, Q2, P3, Q3;

    void Bildaufbau();
    void Koordinatensystem(int NX, int NY);
    // Picks the points of a line (P is drawn at random when it is (10, 10)), writes its equation into the
    // table and draws it in the current pen colour.
    void Geradezeichnen(QPoint &P, QPoint &Q);

public slots:
    void Button1Click();  // "&Neu"
    void Button2Click();  // "&Prüfen"
    void Button3Click();  // "&Kopieren"
};

extern TBtnBottomDlg1 *BtnBottomDlg1;
