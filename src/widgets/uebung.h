// SPDX-License-Identifier: GPL-3.0-or-later
// What every exercise window is: the one interface through which the application opens it, asks it for its help
// page and hears of its judged answers.
#pragma once

#include "schwierigkeit.h"
#include "toolkit.h"
#include "vorlesen.h"
#include "zufall.h"

#include <QObject>
#include <QString>

class QWidget;

// A judged answer, as an exercise window reports it.
struct Antwort {
    bool richtig = false;
    // Counts in the session's score record (the parabola exercises only).
    bool gewertet = false;
};

// The signals of an exercise: judged answers, and the practice time that the score record measures.
class Antwortmelder : public QObject
{
    Q_OBJECT
signals:
    void beurteilt(const Antwort &antwort);
    // The exercise's practice time starts or stops.
    void uebungszeit(bool laeuft);
};

// What the application gives every exercise window: the source of its random draws, the one that puts message boxes
// and modal windows before the pupil, and the difficulty.
struct Umgebung {
    Zufall &zufall;
    tk::Dialogfuehrung &dialoge;
    // The difficulty chosen under Voreinstellungen, read whenever a task is made.
    const Schwierigkeit &schwierigkeit;
};

class Uebung
{
public:
    virtual ~Uebung() = default;

    virtual QWidget *fenster() = 0;
    // Opens the window from one of its menu entries, `modus` telling which, and shows it.
    virtual void oeffnen(int modus) = 0;
    // "&Neu": a new task.
    virtual void neueAufgabe() = 0;
    // Empties the answers and the verdicts; the task stays.
    virtual void zuruecksetzen() = 0;
    // The help page for what the window shows now: a file name in the help resources ("parabel-normal.html").
    virtual QString hilfeseite() const = 0;

    // For the history of answers and for screen readers: the task on show as the pupil sees it (for a drawing, what is
    // drawn and what is asked, never the answer), and the answer just judged. Empty where the window leaves it to the
    // application, which then takes the window's title and the texts of its answer boxes.
    virtual QString aufgabenbeschreibung() const { return {}; }
    virtual QString antwortbeschreibung() const { return {}; }

    Antwortmelder &melder() { return m_melder; }

    // Has screen readers speak the task on show, as aufgabenbeschreibung() tells it: every window calls it when it
    // has set a new task, and the application when it opens a window.
    void aufgabeAnsagen() { vorlesen::ansagen(fenster(), aufgabenbeschreibung()); }

protected:
    void melde(bool richtig, bool gewertet) { emit m_melder.beurteilt(Antwort{richtig, gewertet}); }

private:
    Antwortmelder m_melder;
};
