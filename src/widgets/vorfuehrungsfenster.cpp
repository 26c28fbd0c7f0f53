// SPDX-License-Identifier: GPL-3.0-or-later
#include "vorfuehrungsfenster.h"

#include "fensterteile.h"
#include "loesungswegfenster.h"
#include "zahlenstrahlbild.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

VorfuehrungsFenster::VorfuehrungsFenster(const Umgebung &umgebung, const Art &art,
                                         std::unique_ptr<Vorfuehrungsthema> thema, QWidget *parent)
    : QDialog(parent)
    , m_umgebung(umgebung)
    , m_art(art)
    , m_thema(std::move(thema))
{
    setObjectName(QString::fromLatin1(art.name));
    setWindowTitle(art.titel);
    setFont(tk::font(QStringLiteral("MS Sans Serif"), 16));

    auto *spalte = new QVBoxLayout(this);
    spalte->setSpacing(10);

    m_aufgabe = fensterteile::aufgabenzeile(this);
    spalte->addWidget(m_aufgabe);

    // The own numbers: named boxes, two to a row so that a typed term has room, and the button that takes them over.
    auto *zahlenrahmen = new QGridLayout;
    auto *eigene = new QLabel(QStringLiteral("Eigene Zahlen:"), this);
    eigene->setObjectName(QStringLiteral("EigeneZahlen"));
    zahlenrahmen->addWidget(eigene, 0, 0, 1, 4);
    static const char *const zahlNamen[kZahlen] = {"Zahl1", "Zahl2", "Zahl3", "Zahl4"};
    static const char *const zahlNamenNamen[kZahlen] = {"ZahlName1", "ZahlName2", "ZahlName3", "ZahlName4"};
    const QList<Antwortfeld> felder = m_thema->eigeneZahlen();
    Q_ASSERT(felder.size() <= kZahlen);
    for (int i = 0; i < felder.size(); ++i) {
        auto *name = new QLabel(felder[i].name, this);
        name->setObjectName(QString::fromLatin1(zahlNamenNamen[i]));
        auto *feld = new QLineEdit(this);
        feld->setObjectName(QString::fromLatin1(zahlNamen[i]));
        feld->setMaxLength(tk::kAntwortlaenge);
        feld->setMinimumWidth(170);
        feld->setAccessibleName(QStringLiteral("Eigene Zahl ") + felder[i].name);
        feld->setAccessibleDescription(felder[i].beschreibung);
        feld->setToolTip(felder[i].beschreibung);
        name->setBuddy(feld);
        zahlenrahmen->addWidget(name, 1 + i / 2, (i % 2) * 2, Qt::AlignRight);
        zahlenrahmen->addWidget(feld, 1 + i / 2, (i % 2) * 2 + 1);
        m_zahlnamen.append(name);
        m_zahlen.append(feld);
    }
    zahlenrahmen->setColumnStretch(1, 1);
    zahlenrahmen->setColumnStretch(3, 1);
    m_uebernehmen = fensterteile::knopf(this, "Uebernehmen", QStringLiteral("Ü&bernehmen"),
                                        QStringLiteral("Rechnet das Beispiel mit den eigenen Zahlen (Eingabetaste)"));
    zahlenrahmen->addWidget(m_uebernehmen, 1 + (static_cast<int>(felder.size()) + 1) / 2, 3, Qt::AlignRight);
    spalte->addLayout(zahlenrahmen);

    m_schritteText = new tk::Label(this, "Schritte", {}, QString(), font(), false);
    m_schritteText->setWordWrap(true);
    // Plain and not selectable: a selectable label lays out its whole text as a rich-text document at every step,
    // which made a step take milliseconds once an example had a dozen lines.
    m_schritteText->setTextFormat(Qt::PlainText);
    m_schritteText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_schritteText->setAnnounce(true);
    m_rolle = new QScrollArea(this);
    m_rolle->setObjectName(QStringLiteral("SchritteRolle"));
    m_rolle->setWidget(m_schritteText);
    m_rolle->setWidgetResizable(true);
    // The newest step in view: the steps only grow while "Weiter" is pressed, so a longer range means a new step
    // at the bottom. Following the range in the same layout pass paints the window once, not once more after a scroll.
    connect(m_rolle->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this](int, int hoechster) { m_rolle->verticalScrollBar()->setValue(hoechster); });
    // Small, so that the window fits a small screen; it opens larger where there is room (oeffnen).
    m_rolle->setMinimumSize(440, 120);
    m_rolle->setFocusPolicy(Qt::NoFocus);
    spalte->addWidget(m_rolle, 1);

    m_zahlenstrahl = new Zahlenstrahlbild(this);
    m_zahlenstrahl->hide();
    spalte->addWidget(m_zahlenstrahl);

    m_meldung = fensterteile::meldungszeile(this, "Meldung", tk::font(QStringLiteral("MS Sans Serif"), 16, true));
    spalte->addWidget(m_meldung);

    auto *knoepfe = new QHBoxLayout;
    m_weiter = fensterteile::knopf(this, "Weiter", QStringLiteral("&Weiter"),
                                   QStringLiteral("Zeigt den nächsten Schritt"));
    m_neu = fensterteile::knopf(this, "Neu", QStringLiteral("&Neu"), QStringLiteral("Zeigt ein neues Beispiel"));
    // Alt+W belongs to "Weiter", the button a demonstration is driven by; the worked solution takes Alt+L here.
    m_loesungswegKnopf = fensterteile::knopf(this, "Loesungsweg", QStringLiteral("&Lösungsweg"),
                                             QStringLiteral("Zeigt alle Schritte auf einmal in einem eigenen Fenster"));
    m_hilfe = fensterteile::hilfeknopf(this);
    m_schliessen = fensterteile::schliessknopf(this);
    for (QPushButton *k : {m_weiter, m_neu, m_loesungswegKnopf, m_hilfe, m_schliessen})
        knoepfe->addWidget(k);
    spalte->addLayout(knoepfe);

    m_weiter->setAccessibleName(QStringLiteral("Weiter: nächster Schritt"));
    m_neu->setAccessibleName(QStringLiteral("Neu: neues Beispiel"));

    connect(m_weiter, &QPushButton::clicked, this, &VorfuehrungsFenster::weiter);
    connect(m_neu, &QPushButton::clicked, this, &VorfuehrungsFenster::neueAufgabe);
    connect(m_uebernehmen, &QPushButton::clicked, this, &VorfuehrungsFenster::uebernehmen);
    connect(m_schliessen, &QPushButton::clicked, this, &QWidget::hide);
    m_loesungsweg = new Loesungswegzeige(this, m_loesungswegKnopf, [this] {
        return m_beispiel ? m_beispiel->loesungsweg() : Loesungsweg{};
    });
    tk::enterChecks(this, m_uebernehmen);
    tk::escapeCloses(this, m_schliessen);
}

VorfuehrungsFenster::~VorfuehrungsFenster() = default;

void VorfuehrungsFenster::oeffnen(int modus)
{
    Q_UNUSED(modus);
    m_umgebung.zufall.neuSaeen();
    if (!m_beispiel)
        neueAufgabe();
    if (!isVisible()) {
        // Room for a dozen steps where the screen has it; never more than the screen's free area, less its frame.
        QSize groesse(std::max(minimumSizeHint().width(), 640), std::max(minimumSizeHint().height(), 620));
        if (const QScreen *bildschirm = screen())
            groesse = groesse.boundedTo(bildschirm->availableGeometry().size() - QSize(16, 40));
        resize(groesse);
    }
    tk::showWindow(this);
    m_weiter->setFocus(Qt::OtherFocusReason);
}

void VorfuehrungsFenster::neueAufgabe()
{
    m_meldung->setText(QString());
    zeigeBeispiel(m_thema->erzeuge(m_umgebung.zufall, m_umgebung.schwierigkeit));
    aufgabeAnsagen();
}

QString VorfuehrungsFenster::aufgabenbeschreibung() const
{
    return m_beispiel ? m_beispiel->aufgabe() : QString();
}

void VorfuehrungsFenster::uebernehmen()
{
    QStringList texte;
    for (const QLineEdit *feld : std::as_const(m_zahlen))
        texte.append(feld->text());
    auto ergebnis = m_thema->ausZahlen(texte);
    if (auto *fehler = std::get_if<QString>(&ergebnis)) {
        m_meldung->setText(*fehler);
        return;
    }
    m_meldung->setText(QString());
    zeigeBeispiel(std::move(std::get<std::unique_ptr<Beispiel>>(ergebnis)));
}

void VorfuehrungsFenster::zeigeBeispiel(std::unique_ptr<Beispiel> beispiel)
{
    m_beispiel = std::move(beispiel);
    m_aufgabe->setText(m_beispiel->aufgabe());
    m_aufgabe->setAccessibleName(QStringLiteral("Beispiel: ") + m_beispiel->aufgabe());
    m_schritte = m_beispiel->schritte();
    m_schritteText->setFont(m_beispiel->festeBreite() ? tk::font(QStringLiteral("Courier New"), 16) : font());
    // A row broken in two would leave its columns: such steps scroll sideways instead, and break their own lines.
    m_schritteText->setWordWrap(!m_beispiel->festeBreite());
    const QStringList zahlen = m_beispiel->zahlen();
    for (int i = 0; i < m_zahlen.size() && i < zahlen.size(); ++i)
        m_zahlen[i]->setText(zahlen[i]);
    zuruecksetzen();
    // The solution of the old example goes; a demonstration has nothing to check, so the new one may be read at once.
    m_loesungsweg->sperren();
    m_loesungsweg->freigeben();
}

void VorfuehrungsFenster::zuruecksetzen()
{
    m_gezeigt = 0;
    schritteZeigen();
}

void VorfuehrungsFenster::weiter()
{
    if (m_gezeigt < m_schritte.size()) {
        ++m_gezeigt;
        schritteZeigen();
    }
}

void VorfuehrungsFenster::schritteZeigen()
{
    QStringList zeilen;
    for (int i = 0; i < m_gezeigt; ++i)
        zeilen.append(QStringLiteral("%1. %2").arg(i + 1).arg(m_schritte[i]));
    m_schritteText->setText(zeilen.join(u'\n'));
    const bool fertig = m_gezeigt >= m_schritte.size();
    const std::optional<Zahlenstrahl> menge = m_beispiel ? m_beispiel->zahlenstrahl() : std::nullopt;
    m_zahlenstrahl->setzeMenge(fertig ? menge : std::nullopt);
    m_zahlenstrahl->setVisible(fertig && menge.has_value());
    m_weiter->setEnabled(!fertig);
    if (fertig && m_weiter->hasFocus())
        m_neu->setFocus(Qt::OtherFocusReason);
}
