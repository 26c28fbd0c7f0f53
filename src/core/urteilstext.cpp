// SPDX-License-Identifier: GPL-3.0-or-later
#include "urteil.h"

#include "zahlen.h"

namespace urteilstext {

QString text(const KeineAufgabe &)
{
    return QStringLiteral("Bitte zuerst mit „Neu“ eine Aufgabe stellen.");
}

// A right answer gets the plain text even if a solution is stored; the solution is only appended
// to a wrong one, after a colon.
QString text(const ErgebnisUrteil &u)
{
    if (u.richtig)
        return QStringLiteral("Das Ergebnis ist richtig");
    if (u.loesung)
        return QStringLiteral("Das Ergebnis ist falsch: ") + *u.loesung;
    return QStringLiteral("Das Ergebnis ist falsch");
}

QString text(const GeradenUrteil &u)
{
    // Both halves are always written, the c half starting with a blank: steigungRichtig true and
    // achsenabschnittRichtig false give "m ist richtig c ist falsch".
    return (u.steigungRichtig ? QStringLiteral("m ist richtig") : QStringLiteral("m ist falsch"))
         + (u.achsenabschnittRichtig ? QStringLiteral(" c ist richtig") : QStringLiteral(" c ist falsch"));
}

QString text(const KlickUrteil &u)
{
    if (u.richtig)
        return QStringLiteral("Das Ergebnis ist richtig");
    // The point is stored in tenths and divided by 10.0 before formatting with one decimal, so
    // zehntelX = −35 is shown as −3.5.
    return QStringLiteral("Das Ergebnis ist falsch, angeklickt wurde: P ( ") + num::fixedText(u.zehntelX / 10.0, 1, 0)
         + QStringLiteral(" ¦ ") + num::fixedText(u.zehntelY / 10.0, 1, 0) + QStringLiteral(" )");
}

QString text(const AntwortUrteil &u)
{
    return u.richtig ? QStringLiteral("Die Antwort ist richtig") : QStringLiteral("Die Antwort ist falsch");
}

QString text(const GroessenUrteil &u)
{
    // The factor case only breaks out of the switch, so its text is the one after the switch. Any
    // other value of groesse also reaches that text.
    switch (u.groesse) {
    case GroessenUrteil::Groesse::Steigung:
        return u.richtig ? QStringLiteral("m ist richtig.") : QStringLiteral("m ist falsch.");
    case GroessenUrteil::Groesse::Achsenabschnitt:
        return u.richtig ? QStringLiteral("c ist richtig.") : QStringLiteral("c ist falsch.");
    case GroessenUrteil::Groesse::Proportionalitaetsfaktor:
        break;
    }
    return u.richtig ? QStringLiteral("Der Proportionalitätsfaktor ist richtig.")
                     : QStringLiteral("Der Proportionalitätsfaktor ist falsch.");
}

QString text(const TabellenUrteil &u)
{
    const QString regel = u.regelRichtig ? QStringLiteral("Die Funktionsvorschrift ist richtig.")
                                         : QStringLiteral("Die Funktionsvorschrift ist falsch.");
    // With no wrong column, a right rule means the whole task is right. A wrong rule gets only its
    // own sentence.
    if (u.falscheSpalten.isEmpty())
        return u.regelRichtig ? QStringLiteral("Die ganze Aufgabe ist richtig") : regel;
    QString spalten = QStringLiteral(" Fehler in Spalte");
    // Each wrong column adds a blank, its number and a semicolon: {1, 3} gives " Fehler in Spalte
    // 1; 3;".
    for (int spalte : u.falscheSpalten)
        spalten += QLatin1Char(' ') + QString::number(spalte) + QLatin1Char(';');
    return regel + spalten;
}

} // namespace urteilstext
