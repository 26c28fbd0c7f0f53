// SPDX-License-Identifier: GPL-3.0-or-later
// The inequality window: three lines with the region between them filled; the pupil writes the inequalities that
// describe it, and "&Prüfen" shows the lines' equations.
#pragma once

#include "uebung.h"
#include "ungleichungsaufgabe.h"

#include <QDialog>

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

    const UngleichungsAufgabe &aufgabe() const { return m_aufgabe; }

public slots:
    // Shows the table of the three equations.
    void gleichungenZeigen();
    // Puts the drawing on the clipboard.
    void kopieren();

private:
    Umgebung m_umgebung;
    UngleichungsAufgabe m_aufgabe;

    tk::ImageControl *m_bild;
    QTableWidget *m_gleichungen;
    QPushButton *m_kopieren, *m_pruefen, *m_neu, *m_abbrechen, *m_hilfe;
};
