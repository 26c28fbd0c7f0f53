// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation dialog "Auswertung": the score record as it was when the dialog was opened, "Löschen", and the way
// to the history of every answer kept between runs.
#pragma once

#include "punktestand.h"
#include "toolkit.h"

#include <QDialog>

class AuswertungsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AuswertungsDialog(Punktestand &punktestand, QWidget *parent = nullptr);

    // Shows the record as it is now; the figures stay until the dialog is opened again.
    void anzeigen();
    // Fills the figures from a record.
    void zeige(const Punktestand::Stand &stand);

signals:
    // "Verlauf": the pupil wants the history of all answers, kept between runs.
    void verlaufGewuenscht();

private:
    Punktestand &m_punktestand;
    tk::Label *m_richtig, *m_zeit, *m_quote, *m_falsch;
    QPushButton *m_loeschen, *m_abbrechen, *m_hilfe, *m_verlauf;
};

// The rate the dialog shows, right answers per 100 seconds: "0" while no second has been counted.
QString quotentext(std::int32_t richtig, std::int32_t sekunden);
