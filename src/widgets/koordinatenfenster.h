// SPDX-License-Identifier: GPL-3.0-or-later
// The coordinate-system window: a point given by its coordinates is clicked in the grid, and after five points the
// pupil answers whether they form a function.
#pragma once

#include "koordinatenaufgabe.h"
#include "uebung.h"

#include <QDialog>

#include <optional>

class Loesungswegzeige;
class KlickMarken;
class KoordinatenZeiger;

class KoordinatenFenster : public QDialog, public Uebung
{
    Q_OBJECT
public:
    explicit KoordinatenFenster(const Umgebung &umgebung, QWidget *parent = nullptr);

    QWidget *fenster() override { return this; }
    void oeffnen(int modus) override;
    // "Neuer &Punkt": after five points first the question whether they form a function, then the next point.
    void neueAufgabe() override;
    void zuruecksetzen() override;
    QString hilfeseite() const override { return QStringLiteral("koordinatensystem.html"); }
    QString aufgabenbeschreibung() const override;

    const Punktreihe &punktreihe() const { return m_reihe; }
    // The last click in tenths of a unit, once judged.
    QPoint letzterKlick() const { return m_klick; }

    // A click at pixel (x, y) of the drawing: marks it and judges it.
    void klicken(int x, int y);

    Loesungswegzeige *loesungsweg() const { return m_loesungsweg; }
    // The worked solution of the last judged click, with the way to the asked point marked on the drawing.
    Loesungsweg loesungswegZeigen();
    // The marks of the worked solution are on the drawing.
    bool markiert() const;
    KoordinatenZeiger *zeiger() const { return m_zeiger; }

public slots:
    // "Neues &Koordinatensystem": the empty grid with its axes; earlier marks go.
    void neuesKoordinatensystem();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void gitter();
    void achsen();
    // Places the panel's controls for the window's width: two rows where the designed width fits, else the help and
    // cancel buttons in a third row beneath the verdict, so that a small screen shows every control.
    void anordnen();
    void markenWeg();

    Umgebung m_umgebung;
    Punktreihe m_reihe;
    QPoint m_klick;
    // The point and the verdict of the last judged click, for its worked solution.
    std::optional<KoordinatenPunkt> m_geprueft;
    KlickUrteil m_urteil;
    QPoint m_klickPixel;
    // The present point is one in halves: its boxes are read in halves.
    bool m_halbe = false;

    // The picture of the client area above the panel: grid, axes and click marks are drawn here and kept.
    tk::ImageControl *m_bild = nullptr;
    QWidget *m_leiste = nullptr;
    tk::Label *m_meldung;
    QLineEdit *m_x, *m_y;
    QPushButton *m_pruefen, *m_neuesSystem, *m_neuerPunkt, *m_hilfe, *m_abbrechen;
    QPushButton *m_loesungswegKnopf = nullptr;
    Loesungswegzeige *m_loesungsweg = nullptr;
    KlickMarken *m_marken = nullptr;
    // The keyboard's cursor over the grid, which Tab reaches like any control.
    KoordinatenZeiger *m_zeiger = nullptr;
};
