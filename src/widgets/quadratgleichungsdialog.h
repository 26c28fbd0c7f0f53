// SPDX-License-Identifier: GPL-3.0-or-later
// The quadratic-equation drill: an equation to solve, the two solutions typed smaller first, and the check. The
// demonstration shows the solutions of the equation, with its worked solution.
#pragma once

#include "quadratgleichungsaufgabe.h"
#include "uebung.h"

#include <QDialog>

#include <optional>

class Loesungswegzeige;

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
    QString aufgabenbeschreibung() const override;

    const QuadratgleichungsAufgabe &aufgabe() const { return m_aufgabe; }
    Loesungswegzeige *loesungsweg() const { return m_loesungsweg; }

public slots:
    void pruefen();

private:
    // Writes the message line; a long message wraps over the width of the dialog, above the hint line. Below it, the
    // wanted-form hint (or nothing).
    void zeigeMeldung(const QString &text, const std::optional<QString> &hinweis = std::nullopt);
    // The demonstration writes the solutions into the boxes and offers the worked solution at once.
    void zeigeLoesung();

    Umgebung m_umgebung;
    QuadratgleichungsAufgabe m_aufgabe;
    Modus m_modus = Uebungsmodus;

    tk::Label *m_gleichung;
    tk::Label *m_leer10;
    QLineEdit *m_x1, *m_x2;
    tk::Label *m_meldung;
    tk::Label *m_formhinweis;
    QPushButton *m_pruefen, *m_neu, *m_schliessen, *m_hilfe;
    QPushButton *m_loesungswegKnopf;
    Loesungswegzeige *m_loesungsweg;
};
