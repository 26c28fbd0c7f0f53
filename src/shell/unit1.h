// The main window "Murvantel" with the menu that leads to every exercise.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>

struct ParabelRow;

class TMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMain(QWidget *parent = nullptr);

    // Finds a menu entry by its item name ("Normalparabel", "Lschen1", …).
    QAction *item(const QString &name) const;

    // Prepares the parabola window's answer area for parabola and power tasks.
    void Nppanel();

private:
    // Sets the parabola window's caption, flags and controls for one of its menu entries, then shows it.
    void configureParabel(const ParabelRow &row);

public:

public slots:
    void Koordinatensystem1Click();
    void ProportiohnaleFunktionen1Click();
    void Funktionen1Click();
    void Geraden1Click();
    void SchnittpunktvonGeraden1Click();
    void Ungleichungen1Click();
    void QuadratischeGleichung2Click();
    void NormalparabelClick();
    void AllgemeineParabelnClick();
    void Potenzfunktionen1Click();
    void Normalparabeln1Click();
    void MenuItem6Click();
    void QuadratischeGleichung3Click();
    void Potenzfunktionen3Click();
    void Exponentialfunktionen1Click();
    void MenuItem5Click();
    void Anzeigen1Click();
    void Lschen1Click();
    void Beenden1Click();

protected:
    void closeEvent(QCloseEvent *event) override;
};

extern TMain *Main;
