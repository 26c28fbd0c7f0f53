// The line-intersection window: two random lines, their slopes and intercepts, and their intersection point.
#pragma once

#include "shell/toolkit.h"

#include <QPoint>
#include <QWidget>

class Tgleichung : public QWidget
{
    Q_OBJECT
public:
    explicit Tgleichung(QWidget *parent = nullptr);

    tk::ImageControl *Image1 = nullptr;
    QWidget *Panel1 = nullptr;
    tk::Label *Label1, *Label5, *Label4, *Label7, *Label3, *Label9, *Label2, *Label6;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;
    QPushButton *Button7;
    QWidget *Panel3;
    QPushButton *Button5, *Button2, *Button6;

    // The grid points of line f (P, Q) and of line g (P1, Q1); all (0, 0) until the first "&Neu".
    QPoint P, Q, P1, Q1;

    void FormCreate();
    // Paints the whole image white.
    void Bildaufbau();
    // Grid and axes with the origin at pixel (nx, ny).
    void Koordinatensystem(int nx, int ny);
    // Picks the two grid points of a random line into p and q and draws it in the current pen colour.
    void Geradezeichnen(QPoint &p, QPoint &q);

public slots:
    void Button2Click();  // "&Neu"
    void Button5Click();  // "&Prüfen"
    void Button7Click();  // "&S anzeigen"
    void Button4Click();  // "&ESC"
    void Edit4Change();

protected:
    void resizeEvent(QResizeEvent *event) override;
};

extern Tgleichung *gleichung;
