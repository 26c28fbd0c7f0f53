// SPDX-License-Identifier: GPL-3.0-or-later
#include "hauptfenster.h"

#include "bildschirmplatz.h"
#include "startseite.h"
#include "toolkit.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

// Each entry gets an objectName so that eintrag() can find it later by that name.
QAction *eintragIn(QMenu *menue, const char *name, const QString &titel)
{
    QAction *a = menue->addAction(titel);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// An entry that does nothing yet: shown disabled, so nobody expects it to.
void geplant(QMenu *menue, const char *name, const QString &titel)
{
    eintragIn(menue, name, titel)->setEnabled(false);
}

} // namespace

Hauptfenster::Hauptfenster(QWidget *parent)
    : QMainWindow(parent)
{
    // This objectName, like those of the menus and entries below, is a name that eintrag() and
    // findChild can look up.
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Murvantel"));
    setFont(tk::font(QStringLiteral("System"), 13));
    // The normal size, for when the pupil restores the maximised window: no larger than a small screen.
    resize(QSize(760, 509).boundedTo(bildschirmplatz::platz(this, {})));
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));

    QMenu *voreinstellungen = untermenue(nullptr, "Voreinstellungen1", QStringLiteral("&Voreinstellungen"));
    // The difficulty: three checkable entries, one of them always checked.
    QMenu *grad = untermenue(voreinstellungen, "Schwierigkeitsgrad1", QStringLiteral("&Schwierigkeitsgrad"));
    // A QActionGroup is exclusive by default, so checking one entry unchecks the other two. Each
    // entry's data holds the enum's int value, which zeigeSchwierigkeit() compares against.
    auto *stufen = new QActionGroup(grad);
    static const char *const stufenNamen[] = {"SchwierigkeitLeicht", "SchwierigkeitMittel", "SchwierigkeitSchwer"};
    int i = 0;
    for (const Schwierigkeit s : {Schwierigkeit::Leicht, Schwierigkeit::Mittel, Schwierigkeit::Schwer}) {
        // stufenNamen is indexed in the same order as the enum list. The "Schwierigkeit" prefix of
        // each name is what zeigeSchwierigkeit() searches for.
        QAction *a = eintragIn(grad, stufenNamen[i++], u'&' + schwierigkeit::name(s));
        a->setCheckable(true);
        a->setData(static_cast<int>(s));
        stufen->addAction(a);
        connect(a, &QAction::triggered, this, [this, s] { emit schwierigkeitGewaehlt(s); });
    }
    voreinstellungen->addSeparator()->setObjectName(QStringLiteral("N1"));
    connect(eintragIn(voreinstellungen, "Beenden1", QStringLiteral("B&eenden")), &QAction::triggered, this,
            &QWidget::close);

    QHash<QString, QMenu *> menues;
    // Entries are read in registry order, so a submenu has to come before the entries that name it
    // as obermenue. A parent name not yet in the hash gives nullptr, and untermenue() then puts
    // that submenu on the menu bar.
    for (const uebungsregister::Platz &platz : uebungsregister::plaetze()) {
        QMenu *ober = menues.value(QString::fromLatin1(platz.obermenue));
        const QString titel = QString::fromUtf8(platz.titel);
        if (platz.art == uebungsregister::Platz::Art::Untermenue) {
            menues.insert(QString::fromLatin1(platz.name), untermenue(ober, platz.name, titel));
        } else if (!platz.fabrik) {
            geplant(ober, platz.name, titel);
        } else {
            connect(eintragIn(ober, platz.name, titel), &QAction::triggered, this,
                    [this, &platz] { emit uebungGewaehlt(platz); });
        }
    }

    QMenu *auswertung = untermenue(nullptr, "Auswertung1", QStringLiteral("Auswertung"));
    connect(eintragIn(auswertung, "Anzeigen1", QStringLiteral("Anzeigen")), &QAction::triggered, this,
            &Hauptfenster::auswertungAnzeigen);
    // The objectName "Lschen1" has no umlaut even though the title does; eintrag("Lschen1") finds
    // this entry.
    connect(eintragIn(auswertung, "Lschen1", QStringLiteral("Löschen")), &QAction::triggered, this,
            &Hauptfenster::auswertungLoeschen);
    connect(eintragIn(auswertung, "Drucken1", QStringLiteral("Drucken")), &QAction::triggered, this,
            &Hauptfenster::druckenGewuenscht);

    // The tiles open their exercise exactly as the menu entries do.
    m_startseite = new Startseite(this);
    setCentralWidget(m_startseite);
    connect(m_startseite, &Startseite::gewaehlt, this, &Hauptfenster::uebungGewaehlt);
}

QMenu *Hauptfenster::untermenue(QMenu *ober, const char *name, const QString &titel)
{
    // With no parent menu the submenu goes on the menu bar. The menu itself is named name +
    // "Menu", and the action that opens it is named plainly, so that eintrag(name) returns that
    // action.
    QMenu *menue = ober ? ober->addMenu(titel) : menuBar()->addMenu(titel);
    menue->setObjectName(QString::fromLatin1(name) + QStringLiteral("Menu"));
    menue->menuAction()->setObjectName(QString::fromLatin1(name));
    return menue;
}

void Hauptfenster::zeigeSchwierigkeit(Schwierigkeit schwierigkeit)
{
    // Searches every QAction below the window and keeps the checkable ones whose names start with
    // "Schwierigkeit". For Mittel, only "SchwierigkeitMittel" ends up checked. setChecked emits no
    // triggered, so schwierigkeitGewaehlt is not sent back.
    for (QAction *a : findChildren<QAction *>())
        if (a->isCheckable() && a->objectName().startsWith(QLatin1String("Schwierigkeit")))
            a->setChecked(a->data().toInt() == static_cast<int>(schwierigkeit));
}

QAction *Hauptfenster::eintrag(const QString &name) const
{
    // findChild searches recursively and returns nullptr for an unknown name.
    return findChild<QAction *>(name);
}

bool Hauptfenster::event(QEvent *event)
{
    // The base class handles the paint first, so the check below follows a frame that has already
    // been painted.
    const bool erledigt = QMainWindow::event(event);
    // m_gemalt makes erstesBildGezeigt fire only for the first paint.
    if (event->type() == QEvent::Paint && !m_gemalt) {
        m_gemalt = true;
        // The children are painted and the frame is flushed in this same turn of the event loop; a timer of no delay
        // runs only after that.
        QTimer::singleShot(0, this, &Hauptfenster::erstesBildGezeigt);
    }
    return erledigt;
}

void Hauptfenster::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // Quitting the event loop ends the run even while the help or a dialog is still open.
    QCoreApplication::quit();
}
