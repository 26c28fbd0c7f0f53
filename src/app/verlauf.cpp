// SPDX-License-Identifier: GPL-3.0-or-later
#include "verlauf.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QVariant>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace {

const QString kDateiname = QStringLiteral("verlauf.sqlite");
const QString kTreiber = QStringLiteral("QSQLITE");

// The files SQLite keeps beside the database; they belong to it and go where it goes.
const char *const kBeifiles[] = {"-wal", "-shm", "-journal"};

// Step i brings a file from version i to i + 1. A new file takes every step, so the way from an older file is the
// way every file has come.
const QStringList kSchritte[Verlauf::kSchemaVersion] = {
    // 1: the answers as the first history kept them.
    {QStringLiteral("CREATE TABLE antwort (id INTEGER PRIMARY KEY, zeit TEXT NOT NULL, uebung TEXT NOT NULL, "
                    "aufgabe TEXT NOT NULL, eingabe TEXT NOT NULL, richtig INTEGER NOT NULL)"),
     QStringLiteral("CREATE INDEX antwort_zeit ON antwort (zeit)")},
    // 2: the level and the seconds spent; answers from before the levels were given at today's "mittel". The local
    // day of each answer, fixed when it is recorded: the day view then walks one covering index instead of
    // converting and sorting every answer.
    {QStringLiteral("ALTER TABLE antwort ADD COLUMN stufe TEXT NOT NULL DEFAULT 'mittel'"),
     QStringLiteral("ALTER TABLE antwort ADD COLUMN sekunden REAL NOT NULL DEFAULT 0"),
     QStringLiteral("ALTER TABLE antwort ADD COLUMN tag TEXT NOT NULL DEFAULT ''"),
     QStringLiteral("UPDATE antwort SET tag = date(zeit, 'localtime')"),
     QStringLiteral("CREATE INDEX antwort_uebung_zeit ON antwort (uebung, zeit)"),
     QStringLiteral("CREATE INDEX antwort_tag ON antwort (tag, uebung, richtig)")},
};

const QString kSpalten = QStringLiteral("zeit, uebung, stufe, aufgabe, eingabe, richtig, sekunden");

QString zeitText(const QDateTime &zeit)
{
    const QDateTime z = zeit.isValid() ? zeit : QDateTime::currentDateTimeUtc();
    return z.toUTC().toString(Qt::ISODateWithMs);
}

Verlaufseintrag eintragAus(const QSqlQuery &q)
{
    Verlaufseintrag e;
    e.zeit = QDateTime::fromString(q.value(0).toString(), Qt::ISODateWithMs).toLocalTime();
    e.uebung = q.value(1).toString();
    e.stufe = q.value(2).toString();
    e.aufgabe = q.value(3).toString();
    e.eingabe = q.value(4).toString();
    e.richtig = q.value(5).toInt() != 0;
    e.sekunden = q.value(6).toDouble();
    return e;
}

// SQLite's primary result code (the driver passes it as text; extended codes keep it in the low byte).
int ergebnisCode(const QSqlError &fehler)
{
    bool ok = false;
    const int code = fehler.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : -1;
}

// A rename that never replaces what is already there.
bool verschiebe(const QString &von, const QString &nach)
{
    const QByteArray a = QFile::encodeName(von);
    const QByteArray b = QFile::encodeName(nach);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    // A file system without the flag: check first; two programs moving the same file aside in the same
    // millisecond is the only race left.
    if (QFileInfo::exists(nach) || QFileInfo(nach).isSymLink())
        return false;
    return ::rename(a.constData(), b.constData()) == 0;
}

QString csvFeld(QString text)
{
    static const QRegularExpression kBesonders(QStringLiteral("[;\"\\r\\n]|^\\s|\\s$"));
    if (!text.contains(kBesonders))
        return text;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

Verlauf::Verlauf(const QString &ordner, QObject *parent)
    : Verlauf(ordner, kWartezeitMs, parent)
{
}

Verlauf::Verlauf(const QString &ordner, int wartezeitMs, QObject *parent)
    : QObject(parent)
    , m_ordner(ordner)
    , m_pfad(QDir(ordner).filePath(kDateiname))
    , m_verbindung(QStringLiteral("verlauf-%1").arg(reinterpret_cast<quintptr>(this), 0, 16))
    , m_wartezeitMs(wartezeitMs)
{
    oeffne();
}

Verlauf::~Verlauf()
{
    schliesse();
}

bool Verlauf::verfuegbar() const
{
    return m_offen;
}

QString Verlauf::meldung() const
{
    return m_meldung;
}

QString Verlauf::dateipfad() const
{
    return m_pfad;
}

QString Verlauf::beiseitegelegt() const
{
    return m_beiseite;
}

void Verlauf::schliesse()
{
    if (!QSqlDatabase::contains(m_verbindung))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_verbindung, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_verbindung);
    m_offen = false;
}

void Verlauf::ohneVerlauf(const QString &meldung)
{
    schliesse();
    m_meldung = meldung;
}

bool Verlauf::ordnerBeschreibbar() const
{
    // Permission bits say nothing for root or on a read-only mount: only a file really made tells.
    QTemporaryFile probe(QDir(m_ordner).filePath(QStringLiteral(".verlauf-probe-XXXXXX")));
    return probe.open();
}

void Verlauf::oeffne()
{
    if (!QSqlDatabase::isDriverAvailable(kTreiber)) {
        ohneVerlauf(tr("Der SQLite-Treiber von Qt fehlt (Paket libqt6sql6-sqlite). Das Programm arbeitet ohne "
                       "Verlauf."));
        return;
    }
    if (!QDir().mkpath(m_ordner)) {
        ohneVerlauf(tr("Der Datenordner „%1“ ist schreibgeschützt. Das Programm arbeitet ohne Verlauf; die "
                       "Antworten werden nicht gespeichert.")
                        .arg(QDir::toNativeSeparators(m_ordner)));
        return;
    }
    const Versuch fund = versuche();
    if (fund.stoerung == Stoerung::Keine)
        return;
    beginneNeu(fund);
}

void Verlauf::beginneNeu(const Versuch &fund)
{
    schliesse();
    if (fund.stoerung == Stoerung::Neuer) {
        ohneVerlauf(tr("Die Verlaufsdatei „%1“ stammt von einer neueren Version des Programms. Das Programm "
                       "arbeitet ohne Verlauf; die Datei bleibt unverändert.")
                        .arg(QDir::toNativeSeparators(m_pfad)));
        return;
    }
    if (!ordnerBeschreibbar()) {
        ohneVerlauf(tr("Der Datenordner „%1“ ist schreibgeschützt. Das Programm arbeitet ohne Verlauf; die "
                       "Antworten werden nicht gespeichert.")
                        .arg(QDir::toNativeSeparators(m_ordner)));
        return;
    }
    if (fund.stoerung == Stoerung::Sonstige || !QFileInfo(m_pfad).exists()) {
        ohneVerlauf(tr("Der Verlauf lässt sich nicht öffnen (%1). Das Programm arbeitet ohne Verlauf.")
                        .arg(fund.text));
        return;
    }
    const QString beiseite = legeBeiseite();
    if (beiseite.isEmpty()) {
        ohneVerlauf(tr("Die Verlaufsdatei „%1“ ist unbrauchbar und ließ sich nicht beiseitelegen. Das Programm "
                       "arbeitet ohne Verlauf.")
                        .arg(QDir::toNativeSeparators(m_pfad)));
        return;
    }
    m_beiseite = beiseite;
    const QString name = QDir::toNativeSeparators(beiseite);
    QString was;
    switch (fund.stoerung) {
    case Stoerung::Gesperrt:
        was = tr("Die Verlaufsdatei war von einem anderen Programm dauerhaft gesperrt und wurde als „%1“ "
                 "beiseitegelegt.")
                  .arg(name);
        break;
    case Stoerung::Ordner:
        was = tr("An der Stelle der Verlaufsdatei stand ein Ordner oder etwas anderes als eine Datei; es wurde als "
                 "„%1“ beiseitegelegt.")
                  .arg(name);
        break;
    case Stoerung::KeineBerechtigung:
        was = tr("Die Verlaufsdatei durfte nicht gelesen oder geschrieben werden und wurde als „%1“ beiseitegelegt.")
                  .arg(name);
        break;
    default:
        was = tr("Die Verlaufsdatei war beschädigt und wurde als „%1“ beiseitegelegt.").arg(name);
        break;
    }
    const Versuch neu = versuche();
    if (neu.stoerung != Stoerung::Keine) {
        ohneVerlauf(was + QLatin1Char(' ')
                    + tr("Ein neuer Verlauf ließ sich nicht anlegen (%1); das Programm arbeitet ohne Verlauf.")
                          .arg(neu.text));
        return;
    }
    m_meldung = was + QLatin1Char(' ') + tr("Ein neuer, leerer Verlauf wurde begonnen.");
}

QString Verlauf::legeBeiseite()
{
    const QFileInfo info(m_pfad);
    const QString stamm = info.dir().filePath(QStringLiteral("verlauf-beiseite-")
                                              + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
    for (int n = 1; n < 1000; ++n) {
        const QString ziel = stamm + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + QStringLiteral(".sqlite");
        bool frei = !QFileInfo::exists(ziel) && !QFileInfo(ziel).isSymLink();
        for (const char *bei : kBeifiles)
            frei = frei && !QFileInfo::exists(ziel + QLatin1String(bei));
        if (!frei)
            continue;
        // The companions first: a write-ahead log left behind would be played into the fresh file.
        for (const char *bei : kBeifiles) {
            const QString von = m_pfad + QLatin1String(bei);
            if (QFileInfo::exists(von) && !verschiebe(von, ziel + QLatin1String(bei)))
                return {};
        }
        if (verschiebe(m_pfad, ziel))
            return ziel;
        if (!QFileInfo::exists(m_pfad) && !QFileInfo(m_pfad).isSymLink())
            return ziel + QStringLiteral(" (schon von einem anderen Programm beiseitegelegt)");
        if (QFileInfo::exists(ziel))
            continue;
        return {};
    }
    return {};
}

Verlauf::Stoerung Verlauf::einordnen(const QSqlError &fehler)
{
    switch (ergebnisCode(fehler)) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        return Stoerung::Gesperrt;
    case 3:  // SQLITE_PERM
    case 8:  // SQLITE_READONLY
    case 14: // SQLITE_CANTOPEN
    case 23: // SQLITE_AUTH
        return Stoerung::KeineBerechtigung;
    case 1:  // SQLITE_ERROR: at opening, a schema that is not ours
    case 10: // SQLITE_IOERR
    case 11: // SQLITE_CORRUPT
    case 20: // SQLITE_MISMATCH
    case 24: // SQLITE_FORMAT
    case 26: // SQLITE_NOTADB
        return Stoerung::Beschaedigt;
    default:
        return Stoerung::Sonstige;
    }
}

Verlauf::Versuch Verlauf::versuche()
{
    schliesse();
    const QFileInfo info(m_pfad);
    if (info.exists() && !info.isFile())
        return {Stoerung::Ordner, {}};

    Versuch fund;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(kTreiber, m_verbindung);
        db.setDatabaseName(m_pfad);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_wartezeitMs));
        auto gescheitert = [&fund](const QSqlError &fehler) {
            fund = {einordnen(fehler), fehler.text()};
            return fund;
        };
        if (!db.open())
            gescheitert(db.lastError());
        QSqlQuery q(db);
        const auto fuehreAus = [&q](const QString &sql) { return q.exec(sql); };
        // WAL: an answer is one append to the log, readers never wait for writers, and a log cut short by a kill
        // is ignored from the first incomplete frame on. FULL syncs the log at every commit: durable on return.
        if (fund.stoerung != Stoerung::Keine) {
        } else if (!fuehreAus(QStringLiteral("PRAGMA journal_mode=WAL"))
                   || !fuehreAus(QStringLiteral("PRAGMA synchronous=FULL"))
            || !fuehreAus(QStringLiteral("PRAGMA secure_delete=ON"))) {
            gescheitert(q.lastError());
        } else if (!fuehreAus(QStringLiteral("BEGIN IMMEDIATE"))) {
            // Takes the write lock: a file locked for good, or one we may only read, shows itself now.
            gescheitert(q.lastError());
        } else {
            int version = -1;
            if (fuehreAus(QStringLiteral("PRAGMA user_version")) && q.next())
                version = q.value(0).toInt();
            q.finish();
            bool ok = version >= 0;
            if (!ok)
                gescheitert(q.lastError());
            else if (version > kSchemaVersion) {
                fund = {Stoerung::Neuer, {}};
                ok = false;
            }
            for (int schritt = version; ok && schritt < kSchemaVersion; ++schritt)
                for (const QString &sql : kSchritte[schritt])
                    if (ok && !fuehreAus(sql)) {
                        gescheitert(q.lastError());
                        ok = false;
                    }
            // A file opened for reading alone (SQLite falls back to that quietly) lets BEGIN IMMEDIATE pass; a
            // write that changes nothing is refused all the same.
            if (ok && !fuehreAus(QStringLiteral("DELETE FROM antwort WHERE 0"))) {
                gescheitert(q.lastError());
                ok = false;
            }
            // A constant of this program, not data: PRAGMA takes no bound parameter.
            if (ok && version < kSchemaVersion
                && !fuehreAus(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion))) {
                gescheitert(q.lastError());
                ok = false;
            }
            if (ok && !fuehreAus(QStringLiteral("COMMIT"))) {
                gescheitert(q.lastError());
                ok = false;
            }
            if (!ok)
                fuehreAus(QStringLiteral("ROLLBACK"));
            // The columns as this program reads them, and the first and last pages of the table and its indices:
            // a file cut short or a schema not ours fails here rather than at the first answer.
            const QString proben[] = {
                QStringLiteral("SELECT %1 FROM antwort ORDER BY zeit DESC, id DESC LIMIT 1").arg(kSpalten),
                QStringLiteral("SELECT zeit FROM antwort ORDER BY zeit LIMIT 1"),
                QStringLiteral("SELECT uebung, zeit FROM antwort ORDER BY uebung DESC, zeit DESC LIMIT 1"),
                QStringLiteral("SELECT uebung, zeit FROM antwort ORDER BY uebung, zeit LIMIT 1"),
                QStringLiteral("SELECT tag, uebung, richtig FROM antwort ORDER BY tag DESC, uebung DESC LIMIT 1"),
                QStringLiteral("SELECT max(id) FROM antwort")};
            for (const QString &sql : proben) {
                if (!ok)
                    break;
                if (!fuehreAus(sql)) {
                    gescheitert(q.lastError());
                    ok = false;
                }
                while (ok && q.next()) {
                }
                if (ok && q.lastError().isValid()) {
                    gescheitert(q.lastError());
                    ok = false;
                }
                q.finish();
            }
        }
    }
    if (fund.stoerung != Stoerung::Keine) {
        schliesse();
        return fund;
    }
    m_offen = true;
    return fund;
}

bool Verlauf::behandle(const QSqlError &fehler)
{
    const Stoerung art = einordnen(fehler);
    if (art != Stoerung::Beschaedigt && art != Stoerung::Gesperrt)
        return false;
    // SQLITE_ERROR after opening is a fault of the statement, not of the file.
    if (ergebnisCode(fehler) == 1)
        return false;
    beginneNeu({art, fehler.text()});
    emit gestoert(m_meldung);
    return m_offen;
}

bool Verlauf::behandleLesefehler(const QSqlError &fehler) const
{
    // Reading may find a damaged page that opening did not touch. The store is never a const object (the
    // application owns it); renewing it now lets the next answer land in a sound file.
    if (einordnen(fehler) != Stoerung::Beschaedigt || ergebnisCode(fehler) == 1)
        return false;
    return const_cast<Verlauf *>(this)->behandle(fehler);
}

bool Verlauf::fuegeEin(const QList<Verlaufseintrag> &eintraege, QSqlError &fehler)
{
    QSqlDatabase db = QSqlDatabase::database(m_verbindung, false);
    QSqlQuery q(db);
    const bool mehrere = eintraege.size() > 1;
    if (mehrere && !q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        fehler = q.lastError();
        return false;
    }
    bool ok = q.prepare(QStringLiteral("INSERT INTO antwort (%1, tag) VALUES (?, ?, ?, ?, ?, ?, ?, ?)").arg(kSpalten));
    for (const Verlaufseintrag &e : eintraege) {
        if (!ok)
            break;
        q.bindValue(0, zeitText(e.zeit));
        q.bindValue(1, e.uebung);
        q.bindValue(2, e.stufe);
        q.bindValue(3, e.aufgabe);
        q.bindValue(4, e.eingabe);
        q.bindValue(5, e.richtig ? 1 : 0);
        q.bindValue(6, e.sekunden);
        q.bindValue(7, e.zeit.toLocalTime().date().toString(Qt::ISODate));
        ok = q.exec();
    }
    if (!ok)
        fehler = q.lastError();
    q.finish();
    if (mehrere) {
        QSqlQuery ende(db);
        if (ok && !ende.exec(QStringLiteral("COMMIT"))) {
            fehler = ende.lastError();
            ok = false;
        }
        if (!ok)
            ende.exec(QStringLiteral("ROLLBACK"));
    }
    return ok;
}

bool Verlauf::erfasse(const Verlaufseintrag &eintrag)
{
    return erfasseAlle({eintrag});
}

bool Verlauf::erfasseAlle(const QList<Verlaufseintrag> &eintraege)
{
    if (!m_offen)
        return false;
    if (eintraege.isEmpty())
        return true;
    // The moment is fixed once, so that the signal carries what the file holds.
    QList<Verlaufseintrag> liste = eintraege;
    for (Verlaufseintrag &e : liste)
        if (!e.zeit.isValid())
            e.zeit = QDateTime::fromString(zeitText(e.zeit), Qt::ISODateWithMs).toLocalTime();
    QSqlError fehler;
    bool ok = fuegeEin(liste, fehler);
    // A damaged or locked file is moved aside; the answers then go into the fresh one.
    if (!ok && behandle(fehler))
        ok = fuegeEin(liste, fehler);
    if (!ok)
        return false;
    for (const Verlaufseintrag &e : liste)
        emit erfasst(e);
    return true;
}

QList<Tageszahl> Verlauf::tageszahlen() const
{
    QList<Tageszahl> zahlen;
    if (!m_offen)
        return zahlen;
    QSqlError fehler;
    {
        QSqlQuery q(QSqlDatabase::database(m_verbindung, false));
        q.setForwardOnly(true);
        if (q.exec(QStringLiteral("SELECT tag, uebung, sum(richtig), count(*) - sum(richtig) FROM antwort "
                                  "GROUP BY tag, uebung ORDER BY tag, uebung"))) {
            while (q.next())
                zahlen.append({QDate::fromString(q.value(0).toString(), Qt::ISODate), q.value(1).toString(),
                               q.value(2).toInt(), q.value(3).toInt()});
        }
        fehler = q.lastError();
    }
    if (fehler.isValid()) {
        zahlen.clear();
        behandleLesefehler(fehler);
    }
    return zahlen;
}

QList<Verlaufseintrag> Verlauf::letzte(int anzahl) const
{
    QList<Verlaufseintrag> liste;
    if (!m_offen || anzahl <= 0)
        return liste;
    QSqlError fehler;
    {
        QSqlQuery q(QSqlDatabase::database(m_verbindung, false));
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT %1 FROM antwort ORDER BY zeit DESC, id DESC LIMIT ?").arg(kSpalten));
        q.addBindValue(anzahl);
        if (q.exec()) {
            liste.reserve(anzahl);
            while (q.next())
                liste.append(eintragAus(q));
        }
        fehler = q.lastError();
    }
    if (fehler.isValid()) {
        liste.clear();
        behandleLesefehler(fehler);
    }
    return liste;
}

QHash<QString, std::pair<int, int>> Verlauf::bilanz(int anzahl) const
{
    QHash<QString, std::pair<int, int>> ergebnis;
    if (!m_offen || anzahl <= 0)
        return ergebnis;
    QSqlError fehler;
    {
        QSqlQuery q(QSqlDatabase::database(m_verbindung, false));
        q.setForwardOnly(true);
        // One statement, so that the start page costs one round through the driver however many exercises the
        // pupil has tried: the exercises are found by skipping along the index from one name to the next, and each
        // one's last answers are read off the same index backwards, never the whole history.
        q.prepare(QStringLiteral(
            "WITH RECURSIVE uebungen(name) AS ("
            " SELECT min(uebung) FROM antwort"
            " UNION ALL SELECT (SELECT min(uebung) FROM antwort WHERE uebung > name) FROM uebungen"
            " WHERE name IS NOT NULL) "
            "SELECT name,"
            " (SELECT sum(richtig) FROM (SELECT richtig FROM antwort WHERE uebung = name"
            " ORDER BY zeit DESC, id DESC LIMIT :anzahl)),"
            " (SELECT count(*) FROM (SELECT 1 FROM antwort WHERE uebung = name"
            " ORDER BY zeit DESC, id DESC LIMIT :anzahl)) "
            "FROM uebungen WHERE name IS NOT NULL"));
        q.bindValue(QStringLiteral(":anzahl"), anzahl);
        if (q.exec()) {
            while (q.next()) {
                const int richtig = q.value(1).toInt();
                ergebnis.insert(q.value(0).toString(), {richtig, q.value(2).toInt() - richtig});
            }
        }
        fehler = q.lastError();
    }
    if (fehler.isValid()) {
        ergebnis.clear();
        behandleLesefehler(fehler);
    }
    return ergebnis;
}

int Verlauf::anzahl() const
{
    if (!m_offen)
        return 0;
    QSqlError fehler;
    int n = 0;
    {
        QSqlQuery q(QSqlDatabase::database(m_verbindung, false));
        if (q.exec(QStringLiteral("SELECT count(*) FROM antwort")) && q.next())
            n = q.value(0).toInt();
        fehler = q.lastError();
    }
    if (fehler.isValid()) {
        behandleLesefehler(fehler);
        return 0;
    }
    return n;
}

bool Verlauf::loeschen()
{
    if (!m_offen)
        return false;
    QSqlError fehler;
    {
        // secure_delete (set at opening) overwrites the freed pages; the checkpoint then empties the log, so that
        // the deleted answers are gone from the files too, not only from the table.
        QSqlQuery q(QSqlDatabase::database(m_verbindung, false));
        if (!q.exec(QStringLiteral("DELETE FROM antwort")))
            fehler = q.lastError();
        else
            q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    if (!fehler.isValid())
        return true;
    // A damaged file is moved aside rather than deleted: the fresh history is empty all the same.
    return behandle(fehler) && anzahl() == 0;
}

bool Verlauf::alsCsv(QIODevice &ziel) const
{
    if (!ziel.isWritable())
        return false;
    const auto schreibe = [&ziel](const QString &zeile) {
        const QByteArray bytes = zeile.toUtf8();
        return ziel.write(bytes) == bytes.size();
    };
    if (!schreibe(QStringLiteral("Zeit;Übung;Stufe;Aufgabe;Eingabe;Richtig;Sekunden\n")))
        return false;
    if (!m_offen)
        return true;
    QSqlError fehler;
    bool ok = true;
    {
        QSqlQuery q(QSqlDatabase::database(m_verbindung, false));
        q.setForwardOnly(true);
        if (q.exec(QStringLiteral("SELECT %1 FROM antwort ORDER BY zeit, id").arg(kSpalten))) {
            QString block;
            while (ok && q.next()) {
                const Verlaufseintrag e = eintragAus(q);
                // Local time with its offset: readable, and unambiguous across a change of summer time.
                const QDateTime lokal = e.zeit.toOffsetFromUtc(e.zeit.offsetFromUtc());
                block += lokal.toString(Qt::ISODateWithMs) + QLatin1Char(';') + csvFeld(e.uebung) + QLatin1Char(';')
                         + csvFeld(e.stufe) + QLatin1Char(';') + csvFeld(e.aufgabe) + QLatin1Char(';')
                         + csvFeld(e.eingabe) + QLatin1Char(';') + (e.richtig ? QStringLiteral("ja") : QStringLiteral("nein"))
                         + QLatin1Char(';') + QString::number(e.sekunden, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','))
                         + QLatin1Char('\n');
                if (block.size() > 64 * 1024) {
                    ok = schreibe(block);
                    block.clear();
                }
            }
            ok = ok && schreibe(block);
        }
        fehler = q.lastError();
    }
    if (fehler.isValid()) {
        behandleLesefehler(fehler);
        return false;
    }
    return ok;
}
