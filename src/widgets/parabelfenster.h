// SPDX-License-Identifier: GPL-3.0-or-later
// The parabola window: a graph on the grid with movable axes, the answer row below it and the check. Nine menu
// entries open it, each in a mode of its own: normal and general parabolas, power and exponential functions (as
// exercises or demonstrations), and lines.
#pragma once

#include "geradenaufgabe.h"
#include "parabelaufgabe.h"
#include "uebung.h"

#include <QWidget>

#include <array>
#include <optional>

class Loesungswegzeige;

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
        // Klasse 8 › Exponentialfunktionen: read the base (and at "schwer" the start value) off the graph.
        Exponentialfunktionen,
    };

    explicit ParabelFenster(const Umgebung &umgebung, QWidget *parent = nullptr);

    QWidget *fenster() override { return this; }
    // Sets the mode with its caption, its whole answer row and its buttons, and shows the window maximised. The entry
    // that opened the window last keeps its task; another entry opens in its own empty state.
    void oeffnen(int modus) override;
    // "&Neu" of the parabola, power and exponential tasks.
    void neueAufgabe() override;
    void zuruecksetzen() override;
    QString hilfeseite() const override;
    QString aufgabenbeschreibung() const override;

    Modus modus() const { return m_modus; }
    const ParabelAufgabe &aufgabe() const { return m_aufgabe; }
    const GeradenAufgabe &geradenAufgabe() const { return m_gerade; }
    // Whether the answer row reads f(x) = [q]^x (or f(x) = [a] · [q]^x), as for an exponential task.
    bool exponentialzeile() const { return m_modus == DemoExponentialfunktionen || m_modus == Exponentialfunktionen; }
    // Whether the task on the screen has been judged once: only that first check counts in the score record.
    bool beurteilt() const { return m_beurteilt; }
    Loesungswegzeige *loesungsweg() const { return m_loesungsweg; }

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
    // Places the button panels and the Lösungsweg button for the row's width.
    void knoepfeAnordnen();
    // The answer row, the buttons and the check button's caption of the present mode, every one of them set.
    void zeileSetzen();
    // The mode's empty state: no task, empty boxes, a white picture, no verdict.
    void leererZustand();
    // Names the answer boxes for screen readers and says in their tooltips what to type, after the form the row shows.
    void zeilenNamen();
    // The texts of Edit1, Edit2, Edit3 and Edit4, in the order of the expected texts.
    std::array<QString, 4> getippt() const;
    // The worked solution of the task on the screen, its points marked on the drawing.
    Loesungsweg loesungswegZeigen();
    // Paper, grid and axes crossing at pixel (nx, ny).
    void koordinatensystem(int nx, int ny);

    Umgebung m_umgebung;
    Modus m_modus = Normalparabeln;
    // The demonstrations fill in the solution; the power entries ask for the power form instead of the expanded one.
    bool m_demo = false;
    bool m_quadratisch = false;
    ParabelAufgabe m_aufgabe;
    // A task of the present mode is on the screen (made by its "&Neu" since the mode was opened).
    bool m_gestellt = false;
    // The task on the screen has been judged: further checks show their verdict but count no more.
    bool m_beurteilt = false;
    GeradenAufgabe m_gerade;
    // The mode the window was last opened in; none before its first opening.
    std::optional<Modus> m_zuletzt;
    bool m_fertig = false;

    tk::ImageControl *m_bild;
    QWidget *m_antwortleiste;
    tk::Label *m_meldung;
    // The second line under the verdict: the wanted form of a right value typed in another form.
    tk::Label *m_formhinweis;
    // The formula row: f(x) = [1] ... [2] ... [4] ... [3], its labels after the boxes.
    tk::Label *m_nachFaktor, *m_nachKlammer, *m_hochZwei;
    QLineEdit *m_faktor, *m_zweites, *m_drittes, *m_exponent;
    QWidget *m_parabelKnoepfe, *m_geradenKnoepfe;
    QPushButton *m_pruefen, *m_neu, *m_schliessen;
    QPushButton *m_geradePruefen, *m_neueGerade, *m_geradeSchliessen;
    QPushButton *m_loesungswegKnopf;
    Loesungswegzeige *m_loesungsweg;
};
