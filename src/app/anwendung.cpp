// SPDX-License-Identifier: GPL-3.0-or-later
#include "anwendung.h"

#include "arbeitsblatt.h"
#include "auswertungsdialog.h"
#include "bildschirmplatz.h"
#include "hauptfenster.h"
#include "hilfefenster.h"
#include "punktestand.h"
#include "startseite.h"
#include "verlauf.h"
#include "verlaufsfenster.h"
#include "vorlesen.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QStandardPaths>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>

// The icon and the help pages are resources of the application library, which programs link statically: the linker
// keeps the resources' object file only if something names it. (Q_INIT_RESOURCE cannot stand inside a namespace.)
static void ressourcenEinbinden()
{
    Q_INIT_RESOURCE(murvantel);
}

namespace {

const QString kSchwierigkeitSchluessel = QStringLiteral("schwierigkeitsgrad");

// The pupil's preferences, in the user's configuration folder (~/.config/murvantel/murvantel.conf).
QSettings einstellungen()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("murvantel"), QStringLiteral("murvantel"));
}

} // namespace

Anwendung::Anwendung(Zufall &zufall, tk::Dialogfuehrung &dialoge, const QString &verlaufsordner)
    : m_umgebung{zufall, dialoge, m_schwierigkeit}
    , m_verlaufsordner(verlaufsordner.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                                : verlaufsordner)
    , m_punktestand(std::make_unique<Punktestand>())
    , m_hauptfenster(std::make_unique<Hauptfenster>())
{
    ressourcenEinbinden();
    vorlesen::einrichten();
    connect(m_hauptfenster.get(), &Hauptfenster::uebungGewaehlt, this, &Anwendung::oeffne);
    m_schwierigkeit = schwierigkeit::ausName(einstellungen().value(kSchwierigkeitSchluessel).toString())
                          .value_or(Schwierigkeit::Mittel);
    m_hauptfenster->zeigeSchwierigkeit(m_schwierigkeit);
    connect(m_hauptfenster.get(), &Hauptfenster::schwierigkeitGewaehlt, this, &Anwendung::setzeSchwierigkeit);
    connect(m_hauptfenster.get(), &Hauptfenster::auswertungAnzeigen, this, [this] { auswertung().anzeigen(); });
    connect(m_hauptfenster.get(), &Hauptfenster::auswertungLoeschen, m_punktestand.get(), &Punktestand::loeschen);
    hilfeVerbinden(m_hauptfenster.get(), [] { return QStringLiteral("uebersicht.html"); });
    connect(m_hauptfenster.get(), &Hauptfenster::druckenGewuenscht, this,
            [this] { arbeitsblatt().anzeigen(m_schwierigkeit); });
    // The history is read once the main window's first frame is on screen, never before: a file on a slow disk, or
    // one another instance is writing, would otherwise hold a blank window for as long as SQLite waits for it (up to
    // its busy timeout). Until then the tiles claim nothing.
    connect(m_hauptfenster.get(), &Hauptfenster::erstesBildGezeigt, this, [this] {
        verlauf();
        verlaufsmeldungZeigen();
    });
    bildschirmplatz::imBildschirmHalten(m_hauptfenster.get());
}

// The windows go before the objects they report to; the help window first, since it may belong to any of them.
Anwendung::~Anwendung()
{
    m_hilfe.reset();
    m_verlaufsfenster.reset();
    m_arbeitsblatt.reset();
    m_uebungen.clear();
    m_auswertung.reset();
    m_hauptfenster.reset();
}

void Anwendung::setzeSchwierigkeit(Schwierigkeit schwierigkeit)
{
    m_schwierigkeit = schwierigkeit;
    m_hauptfenster->zeigeSchwierigkeit(schwierigkeit);
    einstellungen().setValue(kSchwierigkeitSchluessel, schwierigkeit::name(schwierigkeit));
}

AuswertungsDialog &Anwendung::auswertung()
{
    if (!m_auswertung) {
        // It belongs to the main window, so that the window manager keeps it above that window when the pupil goes
        // back to the menu; the program still deletes it before the main window.
        m_auswertung = std::make_unique<AuswertungsDialog>(*m_punktestand, m_hauptfenster.get());
        connect(m_auswertung.get(), &AuswertungsDialog::verlaufGewuenscht, this, [this] { verlaufsfenster().anzeigen(); });
        tk::releaseScreenPictureWhenClosed(m_auswertung.get());
        bildschirmplatz::imBildschirmHalten(m_auswertung.get());
        hilfeVerbinden(m_auswertung.get(), [] { return QStringLiteral("auswertung.html"); });
    }
    return *m_auswertung;
}

VerlaufsFenster &Anwendung::verlaufsfenster()
{
    if (!m_verlaufsfenster) {
        m_verlaufsfenster = std::make_unique<VerlaufsFenster>(verlauf(), m_umgebung.dialoge);
        connect(m_verlaufsfenster.get(), &VerlaufsFenster::verlaufGeloescht, this, &Anwendung::bilanzZeigen);
        tk::releaseScreenPictureWhenClosed(m_verlaufsfenster.get());
        bildschirmplatz::imBildschirmHalten(m_verlaufsfenster.get());
        hilfeVerbinden(m_verlaufsfenster.get(), [] { return QStringLiteral("auswertung.html"); });
    }
    return *m_verlaufsfenster;
}

ArbeitsblattDialog &Anwendung::arbeitsblatt()
{
    if (!m_arbeitsblatt) {
        m_arbeitsblatt = std::make_unique<ArbeitsblattDialog>(m_umgebung.zufall, m_umgebung.dialoge);
        bildschirmplatz::imBildschirmHalten(m_arbeitsblatt.get());
        hilfeVerbinden(m_arbeitsblatt.get(), [] { return QStringLiteral("auswertung.html"); });
    }
    return *m_arbeitsblatt;
}

Verlauf &Anwendung::verlauf()
{
    if (!m_verlauf) {
        m_verlauf = std::make_unique<Verlauf>(m_verlaufsordner);
        connect(m_verlauf.get(), &Verlauf::erfasst, this, &Anwendung::bilanzZeigen);
        connect(m_verlauf.get(), &Verlauf::gestoert, this, [this](const QString &meldung) {
            m_umgebung.dialoge.nachricht(meldung, tk::MsgType::Information, tk::MsgButtons::Ok);
        });
        bilanzZeigen();
    }
    return *m_verlauf;
}

void Anwendung::verlaufsmeldungZeigen()
{
    if (!verlauf().meldung().isEmpty())
        m_umgebung.dialoge.nachricht(verlauf().meldung(), tk::MsgType::Information, tk::MsgButtons::Ok);
}

void Anwendung::bilanzZeigen()
{
    // The tiles tell of the last ten answers: enough to show a trend, few enough that practice soon shows in them.
    constexpr int kLetzte = 10;
    m_hauptfenster->startseite()->zeigeBilanz(verlauf().bilanz(kLetzte), kLetzte);
}

void Anwendung::erfasse(Uebung &uebung, const Antwort &antwort)
{
    // Windows serve several entries (the parabola window five): the answer belongs to the one it was opened from.
    const uebungsregister::Platz *platz = m_geoeffnetVon.value(&uebung);
    if (!platz)
        return;
    QElapsedTimer &uhr = m_bearbeitung[&uebung];
    Verlaufseintrag eintrag;
    eintrag.zeit = QDateTime::currentDateTime();
    eintrag.uebung = QString::fromLatin1(platz->name);
    eintrag.stufe = schwierigkeit::name(m_schwierigkeit);
    QWidget *fenster = uebung.fenster();
    eintrag.aufgabe = uebung.aufgabenbeschreibung();
    if (eintrag.aufgabe.isEmpty())
        eintrag.aufgabe = fenster->windowTitle();
    eintrag.eingabe = uebung.antwortbeschreibung();
    if (eintrag.eingabe.isEmpty()) {
        // The answer boxes the pupil could type into, in the order the Tab key visits them.
        QStringList texte;
        for (QWidget *w = fenster->nextInFocusChain(); w && w != fenster; w = w->nextInFocusChain())
            if (auto *feld = qobject_cast<QLineEdit *>(w); feld && feld->isVisible() && !feld->isReadOnly())
                texte.append(feld->text());
        eintrag.eingabe = texte.join(QStringLiteral("; "));
    }
    eintrag.richtig = antwort.richtig;
    eintrag.sekunden = uhr.isValid() ? uhr.elapsed() / 1000.0 : 0.0;
    uhr.start();
    verlauf().erfasse(eintrag);
}

HilfeFenster &Anwendung::hilfe()
{
    if (!m_hilfe)
        m_hilfe = std::make_unique<HilfeFenster>();
    return *m_hilfe;
}

Uebung &Anwendung::uebung(const uebungsregister::Platz &platz)
{
    std::unique_ptr<Uebung> &fenster = m_uebungen[platz.fabrik];
    if (!fenster) {
        fenster = platz.fabrik(m_umgebung);
        Uebung *u = fenster.get();
        connect(&u->melder(), &Antwortmelder::beurteilt, m_punktestand.get(), &Punktestand::erfasse);
        connect(&u->melder(), &Antwortmelder::beurteilt, this,
                [this, u](const Antwort &antwort) { erfasse(*u, antwort); });
        connect(&u->melder(), &Antwortmelder::uebungszeit, m_punktestand.get(), &Punktestand::setzeStoppuhr);
        tk::releaseScreenPictureWhenClosed(u->fenster());
        hilfeVerbinden(u->fenster(), [u] { return u->hilfeseite(); });
    }
    return *fenster;
}

Uebung *Anwendung::uebung(const QString &eintrag)
{
    for (const uebungsregister::Platz &platz : uebungsregister::plaetze())
        if (platz.fabrik && eintrag == QLatin1String(platz.name))
            return &uebung(platz);
    return nullptr;
}

void Anwendung::oeffne(const uebungsregister::Platz &platz)
{
    Uebung &u = uebung(platz);
    m_bearbeitung[&u].start();
    m_geoeffnetVon.insert(&u, &platz);
    u.oeffnen(platz.modus);
    // A window opened again shows the task it kept: that is spoken too, once the window is active.
    u.aufgabeAnsagen();
}

void Anwendung::hilfeVerbinden(QWidget *fenster, std::function<QString()> seite)
{
    const auto zeigen = [this, fenster, seite] { hilfe().zeigen(fenster, seite()); };
    if (auto *knopf = fenster->findChild<QPushButton *>(QStringLiteral("HelpBtn")))
        connect(knopf, &QPushButton::clicked, this, zeigen);
    auto *f1 = new QShortcut(QKeySequence::HelpContents, fenster);
    f1->setObjectName(QStringLiteral("HilfeF1"));
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, zeigen);
}
