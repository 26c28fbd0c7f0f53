// SPDX-License-Identifier: GPL-3.0-or-later
// The application: it owns the main window, the score record, the evaluation dialog, the help window and every
// exercise window, makes each window when it is first needed and wires its signals once.
#pragma once

#include "uebung.h"
#include "uebungsregister.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

#include <map>
#include <memory>

class ArbeitsblattDialog;
class AuswertungsDialog;
class Hauptfenster;
class HilfeFenster;
class Punktestand;
class Verlauf;
class VerlaufsFenster;

class Anwendung : public QObject
{
    Q_OBJECT
public:
    // `zufall` and `dialoge` must outlive the application. The history of answers lives in `verlaufsordner`, by
    // default the user's data folder.
    Anwendung(Zufall &zufall, tk::Dialogfuehrung &dialoge, const QString &verlaufsordner = QString());
    ~Anwendung() override;

    Hauptfenster &hauptfenster() { return *m_hauptfenster; }
    Punktestand &punktestand() { return *m_punktestand; }
    AuswertungsDialog &auswertung();
    HilfeFenster &hilfe();
    // The history of answers, opened on first use: at the latest once the main window's first frame is on screen,
    // when the pupil is also told, once, if it could not be opened as it was.
    Verlauf &verlauf();
    VerlaufsFenster &verlaufsfenster();
    ArbeitsblattDialog &arbeitsblatt();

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
    // Tells the pupil when the history could not be opened as it was.
    void verlaufsmeldungZeigen();
    // F1, and the window's help button if it has one, show the window's help page.
    void hilfeVerbinden(QWidget *fenster, std::function<QString()> seite);
    // Keeps a judged answer of an exercise in the history.
    void erfasse(Uebung &uebung, const Antwort &antwort);
    void bilanzZeigen();

    Schwierigkeit m_schwierigkeit = Schwierigkeit::Mittel;
    Umgebung m_umgebung;
    QString m_verlaufsordner;
    std::unique_ptr<Verlauf> m_verlauf;
    std::unique_ptr<Punktestand> m_punktestand;
    std::unique_ptr<Hauptfenster> m_hauptfenster;
    std::unique_ptr<AuswertungsDialog> m_auswertung;
    std::unique_ptr<HilfeFenster> m_hilfe;
    std::unique_ptr<VerlaufsFenster> m_verlaufsfenster;
    std::unique_ptr<ArbeitsblattDialog> m_arbeitsblatt;
    std::map<uebungsregister::Fabrik, std::unique_ptr<Uebung>> m_uebungen;
    // Since when each exercise's present answer has been worked on: since it opened or since its last answer.
    QHash<const Uebung *, QElapsedTimer> m_bearbeitung;
    QHash<const Uebung *, const uebungsregister::Platz *> m_geoeffnetVon;
};
