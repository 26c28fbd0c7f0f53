// SPDX-License-Identifier: GPL-3.0-or-later
// Verdict values: what a check found, without words. The German texts of every verdict are made from these values
// in one place (urteilstext), so that a verdict reads the same in every window and a test can compare values.
#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// A check that found no task to judge ("&Neu" has not made one yet).
struct KeineAufgabe {
};

// The whole answer is right or wrong; a wrong one may carry the solution to show with it.
struct ErgebnisUrteil {
    bool richtig = false;
    std::optional<QString> loesung;
};

// Slope m and intercept c of a line, each judged on its own.
struct GeradenUrteil {
    bool steigungRichtig = false;
    bool achsenabschnittRichtig = false;
};

// A click into the coordinate system: right, or the clicked point in tenths of a unit.
struct KlickUrteil {
    bool richtig = false;
    std::int64_t zehntelX = 0;
    std::int64_t zehntelY = 0;
};

// The answer to a yes/no question.
struct AntwortUrteil {
    bool richtig = false;
};

// One quantity of a function rule, judged as the pupil leaves its box.
struct GroessenUrteil {
    enum class Groesse { Steigung, Achsenabschnitt, Proportionalitaetsfaktor };
    Groesse groesse = Groesse::Steigung;
    bool richtig = false;
};

// A whole value table: the rule and the columns (1 to 5) whose y value is wrong.
struct TabellenUrteil {
    bool regelRichtig = false;
    QList<int> falscheSpalten;
};

namespace urteilstext {

QString text(const KeineAufgabe &);
// "Das Ergebnis ist richtig", "Das Ergebnis ist falsch", "Das Ergebnis ist falsch: " + solution.
QString text(const ErgebnisUrteil &u);
// "m ist richtig c ist falsch".
QString text(const GeradenUrteil &u);
// "Das Ergebnis ist falsch, angeklickt wurde: P ( -3.5 ¦ 2.0 )".
QString text(const KlickUrteil &u);
// "Die Antwort ist richtig".
QString text(const AntwortUrteil &u);
// "m ist richtig.", "c ist falsch.", "Der Proportionalitätsfaktor ist richtig.".
QString text(const GroessenUrteil &u);
// The rule verdict, then " Fehler in Spalte 1; 3;" if any column is wrong; "Die ganze Aufgabe ist richtig" when all
// is right.
QString text(const TabellenUrteil &u);

// Texts of the message lines that are not verdicts.
inline const QString bitteAlleWerte = QStringLiteral("Bitte alle Werte eingeben");
inline const QString klickeDenPunkt = QStringLiteral("Klicke den angegebenen Punkt mit der linken Maustaste an");
inline const QString mUndCGekuerzt = QStringLiteral("m und c sind als gekürzte ungemischte Brüche anzugeben.");
inline const QString istEsEineFunktion = QStringLiteral("Ist die Zuordnung eine Funktion?");

} // namespace urteilstext
