// SPDX-License-Identifier: GPL-3.0-or-later
// The application: it owns the main window, the score record, the evaluation dialog, the help window and every
// exercise window, makes each window when it is first needed and wires its signals once.
#pragma once

#include "uebung.h"
#include "uebungsregister.h"

#include <QObject>

#include <map>
#include <memory>

class AuswertungsDialog;
class Hauptfenster;
class HilfeFenster;
class Punktestand;

class Anwendung : public QObject
{
    Q_OBJECT
public:
    // `zufall` and `dialoge` must outlive the application.
    Anwendung(Zufall &zufall, tk::Dialogfuehrung &dialoge);
    ~Anwendung() override;

    Hauptfenster &hauptfenster() { return *m_hauptfenster; }
    Punktestand &punktestand() { return *m_punktestand; }
    AuswertungsDialog &auswertung();
    HilfeFenster &hilfe();

    // The exercise window of a registry entry, made on first use.
    Uebung &uebung(const uebungsregister::Platz &platz);
    // The exercise window opened by the menu entry of that objectName, made on first use; null for an entry that
    // opens none.
    Uebung *uebung(const QString &eintrag);

    // The difficulty every exercise makes its tasks at; remembered between runs.
    Schwierigkeit schwierigkeit() const { return m_schwierigkeit; }
    void setzeSchwierigkeit(Schwierigkeit schwierigkeit);

    // Opens an exercise from its menu entry.
    void oeffne(const uebungsregister::Platz &platz);

private:
    // F1, and the window's help button if it has one, show the window's help page.
    void hilfeVerbinden(QWidget *fenster, std::function<QString()> seite);

    Schwierigkeit m_schwierigkeit = Schwierigkeit::Mittel;
    Umgebung m_umgebung;
    std::unique_ptr<Punktestand> m_punktestand;
    std::unique_ptr<Hauptfenster> m_hauptfenster;
    std::unique_ptr<AuswertungsDialog> m_auswertung;
    std::unique_ptr<HilfeFenster> m_hilfe;
    std::map<uebungsregister::Fabrik, std::unique_ptr<Uebung>> m_uebungen;
};
