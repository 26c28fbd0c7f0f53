// SPDX-License-Identifier: GPL-3.0-or-later
#include "anwendung.h"

#include "auswertungsdialog.h"
#include "bildschirmplatz.h"
#include "hauptfenster.h"
#include "hilfefenster.h"
#include "punktestand.h"

#include <QKeySequence>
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

Anwendung::Anwendung(Zufall &zufall, tk::Dialogfuehrung &dialoge)
    : m_umgebung{zufall, dialoge, m_schwierigkeit}
    , m_punktestand(std::make_unique<Punktestand>())
    , m_hauptfenster(std::make_unique<Hauptfenster>())
{
    ressourcenEinbinden();
    connect(m_hauptfenster.get(), &Hauptfenster::uebungGewaehlt, this, &Anwendung::oeffne);
    m_schwierigkeit = schwierigkeit::ausName(einstellungen().value(kSchwierigkeitSchluessel).toString())
                          .value_or(Schwierigkeit::Mittel);
    m_hauptfenster->zeigeSchwierigkeit(m_schwierigkeit);
    connect(m_hauptfenster.get(), &Hauptfenster::schwierigkeitGewaehlt, this, &Anwendung::setzeSchwierigkeit);
    connect(m_hauptfenster.get(), &Hauptfenster::auswertungAnzeigen, this, [this] { auswertung().anzeigen(); });
    connect(m_hauptfenster.get(), &Hauptfenster::auswertungLoeschen, m_punktestand.get(), &Punktestand::loeschen);
    hilfeVerbinden(m_hauptfenster.get(), [] { return QStringLiteral("uebersicht.html"); });
    bildschirmplatz::imBildschirmHalten(m_hauptfenster.get());
}

// The windows go before the objects they report to; the help window first, since it may belong to any of them.
Anwendung::~Anwendung()
{
    m_hilfe.reset();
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
        m_auswertung = std::make_unique<AuswertungsDialog>(*m_punktestand);
        tk::releaseScreenPictureWhenClosed(m_auswertung.get());
        bildschirmplatz::imBildschirmHalten(m_auswertung.get());
        hilfeVerbinden(m_auswertung.get(), [] { return QStringLiteral("auswertung.html"); });
    }
    return *m_auswertung;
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
    uebung(platz).oeffnen(platz.modus);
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
