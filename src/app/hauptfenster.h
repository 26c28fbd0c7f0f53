// SPDX-License-Identifier: GPL-3.0-or-later
// The main window "Murvantel": its menu leads to every exercise (built from the exercise registry), to the
// evaluation and out of the program.
#pragma once

#include "schwierigkeit.h"
#include "uebungsregister.h"

#include <QMainWindow>

class QAction;
class QMenu;
class Startseite;

class Hauptfenster : public QMainWindow
{
    Q_OBJECT
public:
    explicit Hauptfenster(QWidget *parent = nullptr);

    // A menu entry by its objectName ("Normalparabel", "Lschen1", …).
    QAction *eintrag(const QString &name) const;
    // Checks the difficulty's entry under Voreinstellungen › Schwierigkeitsgrad.
    void zeigeSchwierigkeit(Schwierigkeit schwierigkeit);
    // The start page in the client area: a tile for every topic.
    Startseite *startseite() const { return m_startseite; }

signals:
    void uebungGewaehlt(const uebungsregister::Platz &platz);
    void auswertungAnzeigen();
    void auswertungLoeschen();
    void druckenGewuenscht();
    void schwierigkeitGewaehlt(Schwierigkeit schwierigkeit);
    // The window's first frame has been painted whole and handed to the window system: from now on the pupil sees
    // the window, whatever the program does next.
    void erstesBildGezeigt();

protected:
    bool event(QEvent *event) override;
    // Closing the main window ends the program, whatever other windows are open.
    void closeEvent(QCloseEvent *event) override;

private:
    QMenu *untermenue(QMenu *ober, const char *name, const QString &titel);

    Startseite *m_startseite;
    bool m_gemalt = false;
};
