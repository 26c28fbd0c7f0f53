// SPDX-License-Identifier: GPL-3.0-or-later
// The inequality window: three lines with the region between them filled; the pupil writes the inequalities that
// describe it, and "&Prüfen" shows the lines' equations.
#pragma once

#include "uebung.h"
#include "ungleichungsaufgabe.h"

#include <QDialog>

#include <array>

class Loesungswegzeige;
class QTableWidget;

class UngleichungsDialog : public QDialog, public Uebung
{
    Q_OBJECT
public:
    explicit UngleichungsDialog(const Umgebung &umgebung, QWidget *parent = nullptr);

    QWidget *fenster() override { return this; }
    void oeffnen(int modus) override;
    void neueAufgabe() override;
    void zuruecksetzen() override;
    QString hilfeseite() const override { return QStringLiteral("ungleichungen.html"); }
    QString aufgabenbeschreibung() const override;

    const UngleichungsAufgabe &aufgabe() const { return m_aufgabe; }
    Loesungswegzeige *loesungsweg() const { return m_loesungsweg; }
    // The fill of the present task coloured a region.
    bool gefaerbt() const { return m_gefaerbt; }
    // The worked solution of the present task, with the lines' grid points and the test point marked on the drawing.
    Loesungsweg loesungswegZeigen();

public slots:
    // Shows the table of the three equations.
    void gleichungenZeigen();
    // Puts the drawing on the clipboard.
    void kopieren();

private:
    void markieren();

    Umgebung m_umgebung;
    UngleichungsAufgabe m_aufgabe;
    // Whether "&Neu" has made a task, and whether its fill coloured a region (a fill that starts on a line does not).
    bool m_gestellt = false;
    bool m_gefaerbt = false;

    tk::ImageControl *m_bild;
    QTableWidget *m_gleichungen;
    std::array<QLineEdit *, 3> m_antworten;
    QPushButton *m_kopieren, *m_pruefen, *m_neu, *m_abbrechen, *m_hilfe;
    QPushButton *m_loesungswegKnopf;
    Loesungswegzeige *m_loesungsweg;
};
