// SPDX-License-Identifier: GPL-3.0-or-later
// The window of the worked demonstrations: an example, its steps shown one per press of "Weiter", "Neu" for another
// example, and boxes for the pupil's own numbers. What it shows comes from its demonstration (Vorfuehrungsthema); the
// window holds the example on show.
#pragma once

#include "uebung.h"
#include "vorfuehrung.h"

#include <QDialog>
#include <QList>

#include <memory>

class Loesungswegzeige;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class Zahlenstrahlbild;

class VorfuehrungsFenster : public QDialog, public Uebung
{
    Q_OBJECT
public:
    // The most own numbers a demonstration may take.
    static constexpr int kZahlen = 4;

    struct Art {
        const char *name;
        QString titel;
        QString hilfeseite;
    };

    VorfuehrungsFenster(const Umgebung &umgebung, const Art &art, std::unique_ptr<Vorfuehrungsthema> thema,
                        QWidget *parent = nullptr);
    ~VorfuehrungsFenster() override;

    QWidget *fenster() override { return this; }
    // Opens the window; the first opening shows an example at once.
    void oeffnen(int modus) override;
    // "&Neu": a random example, its first step not yet shown.
    void neueAufgabe() override;
    // Back to the example's start: no step shown.
    void zuruecksetzen() override;
    QString hilfeseite() const override { return m_art.hilfeseite; }
    // The example on show, for screen readers and the history.
    QString aufgabenbeschreibung() const override;

    const Beispiel *beispiel() const { return m_beispiel.get(); }
    // How many steps are on show.
    int gezeigt() const { return m_gezeigt; }
    Loesungswegzeige *loesungsweg() const { return m_loesungsweg; }

public slots:
    // Shows the next step.
    void weiter();
    // Makes the example from the numbers in the boxes.
    void uebernehmen();

private:
    void zeigeBeispiel(std::unique_ptr<Beispiel> beispiel);
    void schritteZeigen();

    Umgebung m_umgebung;
    Art m_art;
    std::unique_ptr<Vorfuehrungsthema> m_thema;
    std::unique_ptr<Beispiel> m_beispiel;
    QStringList m_schritte;
    int m_gezeigt = 0;

    QLabel *m_aufgabe;
    QList<QLabel *> m_zahlnamen;
    QList<QLineEdit *> m_zahlen;
    QPushButton *m_uebernehmen;
    QScrollArea *m_rolle;
    tk::Label *m_schritteText;
    Zahlenstrahlbild *m_zahlenstrahl;
    tk::Label *m_meldung;
    QPushButton *m_weiter, *m_neu, *m_loesungswegKnopf, *m_hilfe, *m_schliessen;
    Loesungswegzeige *m_loesungsweg;
};
