// SPDX-License-Identifier: GPL-3.0-or-later
// The main window "Murvantel": its menu leads to every exercise (built from the exercise registry), to the
// evaluation and out of the program.
#pragma once

#include "schwierigkeit.h"
#include "uebungsregister.h"

#include <QMainWindow>

class QAction;
class QMenu;

class Hauptfenster : public QMainWindow
{
    Q_OBJECT
public:
    explicit Hauptfenster(QWidget *parent = nullptr);

    // A menu entry by its objectName ("Normalparabel", "Lschen1", …).
    QAction *eintrag(const QString &name) const;
    // Checks the difficulty's entry under Voreinstellungen › Schwierigkeitsgrad.
    void zeigeSchwierigkeit(Schwierigkeit schwierigkeit);

signals:
    void uebungGewaehlt(const uebungsregister::Platz &platz);
    void auswertungAnzeigen();
    void auswertungLoeschen();
    void schwierigkeitGewaehlt(Schwierigkeit schwierigkeit);

protected:
    // Closing the main window ends the program, whatever other windows are open.
    void closeEvent(QCloseEvent *event) override;

private:
    QMenu *untermenue(QMenu *ober, const char *name, const QString &titel);
};
