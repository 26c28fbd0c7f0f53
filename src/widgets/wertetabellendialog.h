// SPDX-License-Identifier: GPL-3.0-or-later
// The value-table windows of linear functions f(x) = m·x + c and of proportional functions f(x) = k·x: five x values,
// the y values the pupil completes, the rule typed into its boxes, and the checks.
#pragma once

#include "uebung.h"
#include "wertetabellenaufgabe.h"

#include <QDialog>

#include <array>
#include <optional>

class QFrame;
class Loesungswegzeige;

class WertetabellenDialog : public QDialog, public Uebung
{
    Q_OBJECT
public:
    enum class Art { Linear, Proportional };

    WertetabellenDialog(Art art, const Umgebung &umgebung, QWidget *parent = nullptr);
    ~WertetabellenDialog() override;

    QWidget *fenster() override { return this; }
    void oeffnen(int modus) override;
    void neueAufgabe() override;
    void zuruecksetzen() override;
    QString hilfeseite() const override;
    QString aufgabenbeschreibung() const override;

    const WertetabellenAufgabe &aufgabe() const { return m_aufgabe; }
    Loesungswegzeige *loesungsweg() const { return m_loesungsweg; }

public slots:
    // "&Prüfen": the rule and every column.
    void pruefen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The verdict on a factor box as the pupil leaves it; its text goes into the other four.
    void faktorVerlassen(QLineEdit *box);
    void offsetVerlassen();
    // Moves the focus to a button that was pressed by its Alt key without taking the focus, so that the box being
    // left gives its verdict before the button acts.
    void fokusAuf(QPushButton *knopf);
    // The verdict in the message line and, below it, the wanted-form hint (or nothing).
    void zeigeMeldung(const QString &text, const std::optional<QString> &hinweis = std::nullopt);
    // Marks the columns the worked solution reads its numbers from, or takes the marks away.
    void markiereGegebeneSpalten(bool an);

    const Art m_art;
    Umgebung m_umgebung;
    WertetabellenAufgabe m_aufgabe;
    bool m_platziert = false;
    // False while the dialog is being destroyed: the exit events of its dying boxes are not judged.
    bool m_lebt = true;

    tk::Label *m_meldung;
    // The second line under the verdict: the right value typed in a form the window does not read.
    tk::Label *m_formhinweis;
    std::array<QLineEdit *, WertetabellenAufgabe::kSpalten> m_x{}, m_y{};
    // The factor (slope m or factor k): five boxes on top of each other that act as one.
    std::array<QLineEdit *, WertetabellenAufgabe::kSpalten> m_faktor{};
    QLineEdit *m_offset = nullptr; // c, in the linear table only
    QPushButton *m_pruefen, *m_neu, *m_hilfe, *m_schliessen;
    QPushButton *m_loesungswegKnopf;
    Loesungswegzeige *m_loesungsweg;
};
