// The parabola window: grid with movable axes, graphs of parabolas, powers and lines, the answer row and the stopwatch.
#pragma once

#include "graphs/parabel_aufgabe.h"
#include "shell/toolkit.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>

namespace unit2 {
// Module state shared by every use of the parabola window.
extern bool Uebung;          // worked-example flag of the demonstrations
extern std::int32_t R;       // 1: graph mirrored at the x axis
extern std::int32_t T;       // task type, 0 before the first task
extern std::int32_t Vx, Vy;  // grid positions of the drawn axes, 0 to 8
extern std::int32_t Ex;      // exponent of a power task, 2 to 4
extern double F;             // stretch factor of a general parabola
extern bool Expo;            // the current task is an exponential function (type 4)
extern std::int32_t Basis;   // base q of an exponential task, 2 to 9
extern bool Kehrwert;        // the exponential task's base is 1/q
} // namespace unit2

class TParabel : public QWidget
{
    Q_OBJECT
public:
    explicit TParabel(QWidget *parent = nullptr);

    tk::ImageControl *Image1;
    QWidget *Panel1;
    tk::Label *Label1, *Label2, *Label3, *Label4, *Label5;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
    QWidget *Panel2, *Panel3;
    QPushButton *Button1, *button3, *Button4;
    QPushButton *Button5, *Button2, *Button6;
    QTimer *Timer1;

    bool Vi5 = false;      // true: expanded quadratic form; false: power form
    std::int32_t D = 0;    // columns plotted in a row
    QPoint P, Q;           // grid points of the line task
    // True while the current task of the parabola panel was made in the power form; only then can the
    // power-function check judge it.
    bool Potenzaufgabe = false;

    void Bildaufbau();
    // Clears the image, draws the red grid and the black axes through pixel (Nx, Ny).
    void Koordinatensystem(std::int32_t Nx, std::int32_t Ny);
    // Picks the two random grid points of a line task and draws the line through them.
    void Geradezeichnen(QPoint &p, QPoint &q);
    // The current task's values as the plain computations take them.
    parabel::Aufgabe aufgabe() const;
    // The answer row of an exponential task reads f(x) = [Edit1]^x; the row the tasks before it left is
    // kept and comes back for any other task and whenever the caption changes.
    void Exponentialzeile();
    void Zeilezurueck();
    bool exponentialzeile() const { return m_zeile.aktiv; }

public slots:
    void FormCreate();
    void Button4Click();
    void Timer1Timer();
    void button3Click();
    void Button1Click();
    void Button2Click();
    void Button5Click();
    void Edit4Change();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Names the answer boxes for screen readers after the form the row shows.
    void zeilenNamen();

    bool m_fertig = false;  // all controls exist
    struct GemerkteZeile {
        bool aktiv = false;
        QRect edit1, label3;
        QString label3Text;
        bool edit2, edit3, edit4, label4, label5; // hidden
    } m_zeile;
};

extern TParabel *Parabel;
