// SPDX-License-Identifier: GPL-3.0-or-later
// The history: every judged answer, kept in an SQLite file in the per-user data folder so that progress outlasts the
// run. The file is written in WAL mode with full syncs, one short transaction per answer, so that a program killed
// at any moment loses at most the answer being judged and a second instance of the program can record at the same
// time. A file that cannot be used (damaged, cut short, locked for good, a folder, not ours to read or write) is
// moved aside under a name with a time stamp, never deleted or overwritten, and a fresh history is begun; a data
// folder that cannot be written leaves the program working without history.
//
// The file (schema version 2, in PRAGMA user_version):
//   antwort (id INTEGER PRIMARY KEY, zeit TEXT (UTC, "2026-05-04T08:00:00.125Z"), uebung TEXT, aufgabe TEXT,
//            eingabe TEXT, richtig INTEGER (0 or 1), stufe TEXT, sekunden REAL, tag TEXT (local date, "2026-05-04"))
//   indices antwort_zeit (zeit), antwort_uebung_zeit (uebung, zeit), antwort_tag (tag, uebung, richtig)
// Version 1 had neither stufe, sekunden nor tag; opening it adds them ("mittel", 0, the local date of zeit).
#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <utility>

class QIODevice;
class QSqlError;

struct Verlaufseintrag {
    QDateTime zeit;      // when it was judged (stored as UTC, ISO 8601 with milliseconds; read back in local time)
    QString uebung;      // the menu entry's objectName of the exercise ("Normalparabel", "MenuItem1")
    QString stufe;       // "leicht", "mittel", "schwer"
    QString aufgabe;     // the task as shown
    QString eingabe;     // the typed answer
    bool richtig = false;
    double sekunden = 0; // time spent on it
};
struct Tageszahl { QDate tag; QString uebung; int richtig = 0; int falsch = 0; };

class Verlauf : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSchemaVersion = 2;
    // How long an answer waits for another instance's write before the file counts as locked for good.
    static constexpr int kWartezeitMs = 3000;

    // Opens or creates the history file "verlauf.sqlite" in `ordner` (the program passes
    // QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)); creates the folder if missing.
    explicit Verlauf(const QString &ordner, QObject *parent = nullptr);
    // As above, with another wait for a locked file (tests shorten it).
    Verlauf(const QString &ordner, int wartezeitMs, QObject *parent = nullptr);
    ~Verlauf() override;
    Verlauf(const Verlauf &) = delete;
    Verlauf &operator=(const Verlauf &) = delete;

    bool verfuegbar() const;         // false: the program works without history
    QString meldung() const;         // what went wrong at opening, one clear German sentence or two; empty if nothing
    QString dateipfad() const;
    // The file last moved aside (its -wal and -shm beside it under the same name), or empty.
    QString beiseitegelegt() const;

    // One row, durable when it returns true. An invalid time stands for now.
    bool erfasse(const Verlaufseintrag &eintrag);
    // Many rows in one transaction: all or none.
    bool erfasseAlle(const QList<Verlaufseintrag> &eintraege);
    // Per day (the local date when the answer was recorded) and exercise, oldest first.
    QList<Tageszahl> tageszahlen() const;
    QList<Verlaufseintrag> letzte(int anzahl) const;  // newest first
    // Right and wrong answers per exercise over its last `anzahl` answers (for the start page's tiles).
    QHash<QString, std::pair<int, int>> bilanz(int anzahl) const;
    int anzahl() const;              // every answer recorded
    bool loeschen();                 // deletes every answer (the confirmation is the caller's)
    bool alsCsv(QIODevice &ziel) const;  // header line + one line per answer, UTF-8, ';' separated, quoted as needed

signals:
    void erfasst(const Verlaufseintrag &eintrag);
    // The file turned out damaged or locked after it was opened: it was moved aside and a fresh history begun (or,
    // if that failed, the program goes on without history). `meldung` is the new meldung().
    void gestoert(const QString &meldung);

private:
    enum class Stoerung { Keine, Beschaedigt, Gesperrt, Ordner, KeineBerechtigung, Neuer, Sonstige };
    struct Versuch {
        Stoerung stoerung = Stoerung::Keine;
        QString text;  // SQLite's own words, for a message that has no better ones
    };

    void oeffne();
    Versuch versuche();
    void schliesse();
    // Moves the unusable file aside and begins afresh; the message says what was found.
    void beginneNeu(const Versuch &fund);
    // A failure of SQL after opening: damage or a lasting lock sends the file aside. True if the store was renewed.
    bool behandle(const QSqlError &fehler);
    bool behandleLesefehler(const QSqlError &fehler) const;
    bool ordnerBeschreibbar() const;
    QString legeBeiseite();
    void ohneVerlauf(const QString &meldung);
    bool fuegeEin(const QList<Verlaufseintrag> &eintraege, QSqlError &fehler);

    static Stoerung einordnen(const QSqlError &fehler);

    QString m_ordner;
    QString m_pfad;
    QString m_verbindung;
    QString m_meldung;
    QString m_beiseite;
    int m_wartezeitMs = kWartezeitMs;
    bool m_offen = false;
};
