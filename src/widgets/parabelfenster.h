// SPDX-License-Identifier: GPL-3.0-or-later
// The parabola window: a graph on the grid with movable axes, the answer row below it and the check. Eight menu
// entries open it, each in a mode of its own: normal and general parabolas, power and exponential functions (as
// exercises or demonstrations), and lines.
#pragma once

#include "geradenaufgabe.h"
#include "parabelaufgabe.h"
#include "uebung.h"

#include <QWidget>

class ParabelFenster : public QWidget, public Uebung
{
    Q_OBJECT
public:
    enum Modus {
        Normalparabeln,
        AllgemeineParabeln,
        Potenzfunktionen,
        DemoNormalparabeln,
        DemoAllgemeineParabeln,
        DemoPotenzfunktionen,
        DemoExponentialfunktionen,
        Geraden,
    };

    explicit ParabelFenster(const Umgebung &umgebung, QWidget *parent = nullptr);

    QWidget *fenster() override { return this; }
    // Sets the mode with its caption and answer row and shows the window maximised; the task stays.
    void oeffnen(int modus) override;
    // "&Neu" of the parabola, power and exponential tasks.
    void neueAufgabe() override;
    void zuruecksetzen() override;
    QString hilfeseite() const override;

    Modus modus() const { return m_modus; }
    const ParabelAufgabe &aufgabe() const { return m_aufgabe; }
    const GeradenAufgabe &geradenAufgabe() const { return m_gerade; }
    // Whether the answer row reads f(x) = [q]^x, as for an exponential task.
    bool exponentialzeile() const { return m_zeile.aktiv; }

public slots:
    // "&Prüfen" (or "&Berechnung" in the demonstrations) of the parabola, power and exponential tasks.
    void pruefen();
    // "&Neu" and "&Prüfen" of a line task.
    void neueGerade();
    void geradePruefen();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool istAllgemein() const { return m_modus == AllgemeineParabeln || m_modus == DemoAllgemeineParabeln; }
    void schliessen();
    // The answer row of an exponential task reads f(x) = [q]^x; the row the tasks before it left is kept and comes
    // back for any other task and mode.
    void exponentialzeileZeigen();
    void zeileZurueck();
    // Names the answer boxes for screen readers after the form the row shows.
    void zeilenNamen();
    // Paper, grid and axes crossing at pixel (nx, ny).
    void koordinatensystem(int nx, int ny);

    Umgebung m_umgebung;
    Modus m_modus = Normalparabeln;
    // The demonstrations fill in the solution; the power entries ask for the power form instead of the expanded one.
    bool m_demo = false;
    bool m_quadratisch = false;
    ParabelAufgabe m_aufgabe;
    // False until the parabola panel has made a task in the power form: only such a task can be judged there.
    bool m_potenzaufgabe = false;
    GeradenAufgabe m_gerade;
    bool m_fertig = false;

    tk::ImageControl *m_bild;
    QWidget *m_antwortleiste;
    tk::Label *m_meldung;
    // The formula row: f(x) = [1] ... [2] ... [4] ... [3], its labels after the boxes.
    tk::Label *m_nachFaktor, *m_nachKlammer, *m_hochZwei;
    QLineEdit *m_faktor, *m_zweites, *m_drittes, *m_exponent;
    QWidget *m_parabelKnoepfe, *m_geradenKnoepfe;
    QPushButton *m_pruefen, *m_neu, *m_schliessen;
    QPushButton *m_geradePruefen, *m_neueGerade, *m_geradeSchliessen;

    struct GemerkteZeile {
        bool aktiv = false;
        QRect faktor, nachFaktor;
        QString nachFaktorText;
        bool zweitesVerborgen, drittesVerborgen, exponentVerborgen, nachKlammerVerborgen, hochZweiVerborgen;
    } m_zeile;
};
