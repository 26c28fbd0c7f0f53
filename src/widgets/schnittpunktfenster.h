// SPDX-License-Identifier: GPL-3.0-or-later
// The line-intersection window: two lines f and g drawn on the grid; the pupil reads off their slopes and intercepts
// and computes the intersection point.
#pragma once

#include "schnittaufgabe.h"
#include "uebung.h"

#include <QWidget>

class Loesungswegzeige;

class SchnittpunktFenster : public QWidget, public Uebung
{
    Q_OBJECT
public:
    explicit SchnittpunktFenster(const Umgebung &umgebung, QWidget *parent = nullptr);

    QWidget *fenster() override { return this; }
    void oeffnen(int modus) override;
    void neueAufgabe() override;
    void zuruecksetzen() override;
    QString hilfeseite() const override { return QStringLiteral("schnittpunkt.html"); }
    QString aufgabenbeschreibung() const override;

    const SchnittAufgabe &aufgabe() const { return m_aufgabe; }
    Loesungswegzeige *loesungsweg() const { return m_loesungsweg; }

public slots:
    // Judges the slopes and intercepts of both lines and prepares the intersection point.
    void pruefen();
    // "&S anzeigen": reveals the intersection point.
    void schnittpunktZeigen();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Umgebung m_umgebung;
    SchnittAufgabe m_aufgabe;

    tk::ImageControl *m_bild = nullptr;
    QWidget *m_leiste = nullptr;
    QLineEdit *m_mF, *m_cF, *m_mG, *m_cG, *m_sX, *m_sY;
    QPushButton *m_zeigeS, *m_pruefen, *m_neu, *m_schliessen;
    tk::Label *m_schnittpunkt, *m_meldungF, *m_meldungG, *m_formhinweis;
    QPushButton *m_loesungswegKnopf = nullptr;
    Loesungswegzeige *m_loesungsweg = nullptr;
    // The slope triangles are on the drawing of the present task.
    bool m_dreieckeGezeichnet = false;
};
