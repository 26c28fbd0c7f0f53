// SPDX-License-Identifier: GPL-3.0-or-later
// A second program for the history tests, so that a history can be killed, locked and shared across processes:
//   verlauf_schreiber schreibe <ordner> <kennung> <anzahl>   records answers (0: without end) and prints the number
//                                                            of each after it was recorded
//   verlauf_schreiber sperre <datei>                         holds the file's write lock until killed
//   verlauf_schreiber oeffne <ordner>                        opens the history as the program does, records one
//                                                            answer and prints what it found, one key=value a line
#include "verlauf.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <cstdio>

namespace {

void zeile(const QString &text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

int schreibe(const QString &ordner, const QString &kennung, long anzahl)
{
    Verlauf verlauf(ordner);
    if (!verlauf.verfuegbar()) {
        std::fprintf(stderr, "ohne Verlauf: %s\n", qPrintable(verlauf.meldung()));
        return 2;
    }
    for (long i = 1; anzahl == 0 || i <= anzahl; ++i) {
        Verlaufseintrag e;
        e.zeit = QDateTime::currentDateTimeUtc();
        e.uebung = kennung;
        e.stufe = QStringLiteral("mittel");
        e.aufgabe = QStringLiteral("Aufgabe %1: 9 + 1 = ?").arg(i);
        e.eingabe = QString::number(i);
        e.richtig = i % 3 != 0;
        e.sekunden = 0.5 * double(i % 20);
        if (!verlauf.erfasse(e)) {
            std::fprintf(stderr, "Antwort %ld nicht erfasst\n", i);
            return 3;
        }
        zeile(QString::number(i));
    }
    return verlauf.meldung().isEmpty() ? 0 : 4;
}

int sperre(const QString &datei)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sperre"));
        db.setDatabaseName(datei);
        QSqlQuery q(db);
        if (!db.open() || !q.exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
            std::fprintf(stderr, "keine Sperre: %s\n", qPrintable(q.lastError().text()));
            return 2;
        }
        zeile(QStringLiteral("gesperrt"));
        for (;;)
            QThread::sleep(1);
    }
}

int oeffne(const QString &ordner)
{
    Verlauf verlauf(ordner, 300);
    zeile(QStringLiteral("verfuegbar=%1").arg(verlauf.verfuegbar() ? 1 : 0));
    zeile(QStringLiteral("meldung=%1").arg(verlauf.meldung()));
    zeile(QStringLiteral("beiseite=%1").arg(verlauf.beiseitegelegt()));
    Verlaufseintrag e;
    e.uebung = QStringLiteral("Normalparabel");
    e.stufe = QStringLiteral("leicht");
    e.aufgabe = QStringLiteral("y = x²");
    e.eingabe = QStringLiteral("0|0");
    e.richtig = true;
    zeile(QStringLiteral("erfasst=%1").arg(verlauf.erfasse(e) ? 1 : 0));
    zeile(QStringLiteral("anzahl=%1").arg(verlauf.anzahl()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 5 && a[1] == QLatin1String("schreibe"))
        return schreibe(a[2], a[3], a[4].toLong());
    if (a.size() == 3 && a[1] == QLatin1String("sperre"))
        return sperre(a[2]);
    if (a.size() == 3 && a[1] == QLatin1String("oeffne"))
        return oeffne(a[2]);
    std::fprintf(stderr, "Aufruf: verlauf_schreiber schreibe <ordner> <kennung> <anzahl> | sperre <datei> | "
                         "oeffne <ordner>\n");
    return 1;
}
