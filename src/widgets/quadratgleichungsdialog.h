// SPDX-License-Identifier: GPL-3.0-or-later
// The quadratic-equation drill: an equation to solve, the two solutions typed smaller first, and the check.
#pragma once

#include "quadratgleichungsaufgabe.h"
#include "uebung.h"

#include <QDialog>

class QuadratgleichungsDialog : public QDialog, public Uebung
{
    Q_OBJECT
public:
    enum Modus { Uebungsmodus, Demo };

    explicit QuadratgleichungsDialog(const Umgebung &umgebung, QWidget *parent = nullptr);

    QWidget *fenster() override { return this; }
    void oeffnen(int modus) override;
    void neueAufgabe() override;
    void zuruecksetzen() override;
    QString hilfeseite() const override { return QStringLiteral("quadratische-gleichung.html"); }

    const QuadratgleichungsAufgabe &aufgabe() const { return m_aufgabe; }

public slots:
    void pruefen();

private:
    // Writes the message line; a long message wraps over the width of the dialog, above the buttons.
    void zeigeMeldung(const QString &text);

    Umgebung m_umgebung;
    QuadratgleichungsAufgabe m_aufgabe;

    tk::Label *m_gleichung;
    tk::Label *m_leer10;
    QLineEdit *m_x1, *m_x2;
    tk::Label *m_meldung;
    QPushButton *m_pruefen, *m_neu, *m_schliessen, *m_hilfe;
};
