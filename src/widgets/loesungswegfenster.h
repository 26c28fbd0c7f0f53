// SPDX-License-Identifier: GPL-3.0-or-later
// The worked solution of an exercise window: its "Lösungsweg" button, which becomes usable once the task has been
// checked, and the small window beside the exercise that shows the answer in the wanted form and the steps to it.
#pragma once

#include "loesungsweg.h"

#include <QDialog>

#include <functional>

class QLabel;
class QScrollArea;
class QPushButton;

// Shows one worked solution: the answer line and the numbered steps. A non-modal tool window of its exercise window,
// placed beside it where the screen has room, so that the answer boxes stay visible.
class LoesungswegFenster : public QDialog
{
    Q_OBJECT
public:
    explicit LoesungswegFenster(QWidget *uebungsfenster);

    void zeige(const Loesungsweg &weg);
    const Loesungsweg &weg() const { return m_weg; }
    // The steps as the window shows them, one line each, for tests and screen readers.
    QString text() const;

private:
    static constexpr int kMindestbreite = 360;
    static constexpr int kHoechstbreite = 620;
    static constexpr int kTitelleiste = 32;

    // Sizes the window to its text and, when `neuerOrt`, places it; it always stays on the screen.
    void platzieren(bool neuerOrt);
    // The height that shows the answer, every step and the button at this width.
    int hoeheFuer(int breite) const;

    Loesungsweg m_weg;
    QLabel *m_antwort;
    QLabel *m_schritte;
    QScrollArea *m_rolle;
    QPushButton *m_schliessen;
};

// Wires an exercise window's "Lösungsweg" button. `quelle` makes the worked solution of the task the window holds
// now (and marks the drawing where the steps use it); it is asked on every click, never before the first check of a
// task. Showing it reports nothing to the score record.
class Loesungswegzeige : public QObject
{
    Q_OBJECT
public:
    Loesungswegzeige(QWidget *uebungsfenster, QPushButton *knopf, std::function<Loesungsweg()> quelle);

    // The task has been checked: the button may be used.
    void freigeben();
    // A new task (or none): the button waits for the next check, and the shown solution closes.
    void sperren();
    // Shows the worked solution of the present task, as the button does.
    void zeigen();

    QPushButton *knopf() const { return m_knopf; }
    LoesungswegFenster *fenster() const { return m_fenster; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *m_knopf;
    LoesungswegFenster *m_fenster;
    std::function<Loesungsweg()> m_quelle;
};
