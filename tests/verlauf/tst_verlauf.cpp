// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the history on real SQLite files in temporary folders: what is recorded is read back, per day in local
// time, per exercise, as CSV; an older file is brought up to date; a damaged, cut short, locked or foreign file is
// moved aside with its bytes untouched and a fresh history begun; a program killed while recording loses nothing it
// reported as recorded; two programs record at once; a file or folder the user may not write is handled as such.
#include "verlauf.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <ctime>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Path of the helper program, set at build time through VERLAUF_SCHREIBER. The tests start it with
// the subcommands "sperre", "schreibe" and "oeffne", and initTestCase stops early if it is not
// executable.
const QString kSchreiber = QStringLiteral(VERLAUF_SCHREIBER);

// Builds one answer. The time is parsed as ISO text with milliseconds. An empty aufgabe becomes
// "Aufgabe von <time>", so each answer's text carries its own time, which
// deletingEmptiesTheHistory then searches for in the raw file bytes. An empty eingabe becomes
// "1/2".
Verlaufseintrag eintrag(const QString &zeitUtc, const QString &uebung, bool richtig, const QString &aufgabe = {},
                        const QString &eingabe = {}, const QString &stufe = QStringLiteral("mittel"), double sekunden = 0)
{
    Verlaufseintrag e;
    e.zeit = QDateTime::fromString(zeitUtc, Qt::ISODateWithMs);
    e.uebung = uebung;
    e.stufe = stufe;
    e.aufgabe = aufgabe.isEmpty() ? QStringLiteral("Aufgabe von %1").arg(zeitUtc) : aufgabe;
    e.eingabe = eingabe.isEmpty() ? QStringLiteral("1/2") : eingabe;
    e.richtig = richtig;
    e.sekunden = sekunden;
    return e;
}

// Compares every field. QDateTime equality compares instants, so an answer read back in local time
// equals one built from UTC text. sekunden is compared exactly; the values used here (12.5, 40.25,
// 3, 7.5) are exact in binary.
bool gleich(const Verlaufseintrag &a, const Verlaufseintrag &b)
{
    return a.zeit == b.zeit && a.uebung == b.uebung && a.stufe == b.stufe && a.aufgabe == b.aufgabe
           && a.eingabe == b.eingabe && a.richtig == b.richtig && a.sekunden == b.sekunden;
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty one read
// alike. It is also used on the "-wal" companion.
QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreibeDatei(const QString &pfad, const QByteArray &bytes)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A connection of the test's own, beside the store's, to look into the file as SQLite sees it.
class Blick
{
public:
    // The connection name is this object's address in hex, so two views alive at once get distinct
    // names. The result of open() is not checked here; a failed open shows up later as the
    // "Fehler:" text from wert.
    explicit Blick(const QString &datei)
        : m_name(QStringLiteral("blick-%1").arg(reinterpret_cast<quintptr>(this), 0, 16))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(datei);
        db.open();
    }
    // database(name, false) fetches the connection without reopening it. Closing it before
    // removeDatabase leaves nothing registered under this name.
    ~Blick()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // Yields the first column of the first row. If the statement fails or returns no row, it
    // yields an error text instead, so a failed QCOMPARE prints that text rather than an empty
    // value.
    QVariant wert(const QString &sql) const
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        if (!q.exec(sql) || !q.next())
            return QStringLiteral("Fehler: %1").arg(q.lastError().text());
        return q.value(0);
    }
    // Collects one column from every row. For EXPLAIN QUERY PLAN, column 3 is the plan's detail
    // text. A failing statement gives an empty list.
    QStringList spalte(const QString &sql, int spalte) const
    {
        QStringList werte;
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        if (q.exec(sql))
            while (q.next())
                werte.append(q.value(spalte).toString());
        return werte;
    }
    // Tells only whether the statement ran; no rows are read.
    bool fuehreAus(const QString &sql) const
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        return q.exec(sql);
    }

private:
    QString m_name;
};

// Every eingabe the history holds for one exercise.
QMultiHash<QString, QString> eingabenJeUebung(const Verlauf &verlauf)
{
    // letzte(1000000) stands for "everything" at the sizes these tests use. The helper records its
    // running counter as eingabe, so the values under one exercise name are that program's
    // counters.
    QMultiHash<QString, QString> h;
    for (const Verlaufseintrag &e : verlauf.letzte(1000000))
        h.insert(e.uebung, e.eingabe);
    return h;
}

// Output of the second program, one key=value a line.
QHash<QString, QString> schluessel(const QByteArray &ausgabe)
{
    // Only the first '=' splits a line, so "meldung=a=b" gives key "meldung" and value "a=b".
    // Lines without '=', or starting with it, are skipped. A key seen twice keeps its last value,
    // because QHash::insert replaces.
    QHash<QString, QString> h;
    for (const QString &z : QString::fromUtf8(ausgabe).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int gleichheit = z.indexOf(QLatin1Char('='));
        if (gleichheit > 0)
            h.insert(z.left(gleichheit), z.mid(gleichheit + 1));
    }
    return h;
}

// Matches a path ending in "verlauf-beiseite-" with a date, a six-digit time of day and an
// optional "-N" before ".sqlite". The number keeps names apart when several files are moved aside
// within the same second.
const QRegularExpression kBeiseiteName(QStringLiteral("/verlauf-beiseite-\\d{4}-\\d\\d-\\d\\d-\\d{6}(-\\d+)?\\.sqlite$"));

} // namespace

// QTest runs the private slots in the order they are declared. Each "_data" slot fills the rows
// for the slot of the same name that follows it.
class TestVerlauf : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void recordsAndReadsBack();
    void countsPerLocalDay();
    void bilanzOverTheLastAnswersOfEachExercise();
    void csvQuotesWhatNeedsIt();
    void deletingEmptiesTheHistory();
    void twoStoresInOneProgram();
    void createsTheFolder();
    void migratesAnOlderFile();
    void leavesANewerFileAlone();
    void unusableFileIsMovedAside_data();
    void unusableFileIsMovedAside();
    void damageFoundWhileReadingRenewsTheStore();
    void neverOverwritesWhatWasMovedAside();
    void killedWhileRecordingLosesNothingReported();
    void twoProgramsRecordAtOnce();
    void fileWithoutPermissionIsMovedAside_data();
    void fileWithoutPermissionIsMovedAside();
    void readOnlyFolderWorksWithoutHistory_data();
    void readOnlyFolderWorksWithoutHistory();

private:
    // A history of `n` answers in `ordner`, closed again (its log checkpointed into the file).
    void legeAn(const QString &ordner, int n);
    // Runs "verlauf_schreiber oeffne <ordner>" as an unprivileged user when the tests run as root (root passes
    // every permission check, so chmod alone would prove nothing).
    QHash<QString, QString> oeffneAlsNutzer(const QString &ordner);
    // A folder the unprivileged user may reach: the temporary folder itself is root's alone.
    QString erreichbarerOrdner(const QTemporaryDir &tmp, bool gehoertNutzer);
    // Whether the effective user is root; this decides whether erreichbarerOrdner changes
    // ownership and oeffneAlsNutzer drops privileges.
    bool m_root = false;
    // One seed for every randomised test. It is printed so that a failing run can be replayed by
    // setting MURVANTEL_SEED.
    quint32 m_seed = 0;
};

void TestVerlauf::initTestCase()
{
    // A time zone with summer time, so that days in local time differ from days in UTC.
    qputenv("TZ", "Europe/Berlin");
    // tzset makes the C library read the changed TZ before any store or local-time conversion is
    // made.
    tzset();
    m_root = ::geteuid() == 0;
    // Without the variable, the current time in milliseconds is cut to 32 bits, so each run draws
    // different numbers.
    m_seed = qEnvironmentVariableIsSet("MURVANTEL_SEED") ? quint32(qEnvironmentVariableIntValue("MURVANTEL_SEED"))
                                                         : quint32(QDateTime::currentMSecsSinceEpoch());
    qInfo("MURVANTEL_SEED=%u", m_seed);
    // Fails at once, naming the path, if the helper is missing, instead of failing later inside
    // every test that starts it.
    QVERIFY2(QFileInfo(kSchreiber).isExecutable(), qPrintable(kSchreiber));
}

// Answers are 3607 s apart (one hour and seven seconds), so they spread over days and seconds.
// Exercises cycle through MenuItem0..6, and every answer with i % 4 == 0 is wrong. For example,
// i=0 is 07:00:00Z, MenuItem0, wrong; i=1 is 08:00:07Z, MenuItem1, right. The store is destroyed
// when the function returns.
void TestVerlauf::legeAn(const QString &ordner, int n)
{
    Verlauf verlauf(ordner);
    QVERIFY2(verlauf.verfuegbar(), qPrintable(verlauf.meldung()));
    QList<Verlaufseintrag> liste;
    const QDateTime beginn = QDateTime::fromString(QStringLiteral("2026-01-05T07:00:00.000Z"), Qt::ISODateWithMs);
    for (int i = 0; i < n; ++i)
        liste.append(eintrag(beginn.addSecs(3607LL * i).toString(Qt::ISODateWithMs),
                             QStringLiteral("MenuItem%1").arg(i % 7), i % 4 != 0));
    QVERIFY(verlauf.erfasseAlle(liste));
}

void TestVerlauf::recordsAndReadsBack()
{
    QTemporaryDir tmp;
    Verlauf verlauf(tmp.path());
    QVERIFY2(verlauf.verfuegbar(), qPrintable(verlauf.meldung()));
    // A fresh folder opens without any message.
    QVERIFY(verlauf.meldung().isEmpty());
    QCOMPARE(verlauf.dateipfad(), QDir(tmp.path()).filePath(QStringLiteral("verlauf.sqlite")));
    // Each erfasst signal carries the recorded answer as its first argument.
    QSignalSpy erfasst(&verlauf, &Verlauf::erfasst);

    const QList<Verlaufseintrag> liste = {
        eintrag(QStringLiteral("2026-05-04T08:00:00.125Z"), QStringLiteral("Normalparabel"), true,
                QStringLiteral("Scheitel von y = (x - 2)² + 1?"), QStringLiteral("2|1"), QStringLiteral("leicht"), 12.5),
        eintrag(QStringLiteral("2026-05-04T08:01:00.000Z"), QStringLiteral("MenuItem1"), false,
                QStringLiteral("Löse 3x = ½"), QStringLiteral("-3/4"), QStringLiteral("schwer"), 40.25),
        // Two answers in the same millisecond keep the order they were given in.
        eintrag(QStringLiteral("2026-05-04T08:01:00.000Z"), QStringLiteral("MenuItem1"), true,
                QStringLiteral("Löse 3x = ½"), QStringLiteral("1/6"), QStringLiteral("schwer"), 3)};
    for (const Verlaufseintrag &e : liste)
        QVERIFY(verlauf.erfasse(e));
    QCOMPARE(erfasst.size(), 3);
    QVERIFY(gleich(erfasst.at(1).at(0).value<Verlaufseintrag>(), liste.at(1)));
    QCOMPARE(verlauf.anzahl(), 3);

    const QList<Verlaufseintrag> gelesen = verlauf.letzte(10);
    QCOMPARE(gelesen.size(), 3);
    // letzte returns the newest first, so read index i matches given index 2-i. The two answers in
    // the same millisecond come back with the later-recorded one first.
    for (int i = 0; i < 3; ++i)
        QVERIFY2(gleich(gelesen.at(i), liste.at(2 - i)), qPrintable(gelesen.at(i).eingabe));
    // Times are returned in local time, although they are stored as UTC text.
    QCOMPARE(gelesen.first().zeit.timeSpec(), Qt::LocalTime);
    QCOMPARE(verlauf.letzte(2).size(), 2);
    // letzte(2) holds "1/6" and then "-3/4", the two newest.
    QCOMPARE(verlauf.letzte(2).last().eingabe, QStringLiteral("-3/4"));
    QVERIFY(verlauf.letzte(0).isEmpty());

    // Without a time, the answer is given the moment it is recorded.
    const QDateTime vorher = QDateTime::currentDateTime();
    Verlaufseintrag ohneZeit = liste.first();
    ohneZeit.zeit = {};
    QVERIFY(verlauf.erfasse(ohneZeit));
    const QDateTime zeit = verlauf.letzte(1).first().zeit;
    // The recording moment must lie between just before the call and just after it; one
    // millisecond of slack is allowed at the lower end.
    QVERIFY(zeit >= vorher.addMSecs(-1) && zeit <= QDateTime::currentDateTime());
    // The signal reports the same moment that was stored.
    QCOMPARE(erfasst.last().at(0).value<Verlaufseintrag>().zeit, zeit);

    // The file is in WAL mode and stored as the program reads it: UTC with milliseconds.
    Blick blick(verlauf.dateipfad());
    QCOMPARE(blick.wert(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    QCOMPARE(blick.wert(QStringLiteral("SELECT zeit FROM antwort ORDER BY id LIMIT 1")).toString(),
             QStringLiteral("2026-05-04T08:00:00.125Z"));
    // user_version holds the schema version the store writes.
    QCOMPARE(blick.wert(QStringLiteral("PRAGMA user_version")).toInt(), Verlauf::kSchemaVersion);
    // The newest answers are read along the time index, without sorting the whole table.
    const QString plaene = blick.spalte(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM antwort ORDER BY zeit DESC, "
                                                      "id DESC LIMIT 5"),
                                        3)
                               .join(QLatin1Char('\n'));
    // SQLite reports "TEMP B-TREE" when it has to sort. Its absence, together with the index name,
    // shows that rows are read in index order.
    QVERIFY2(plaene.contains(QLatin1String("antwort_zeit")) && !plaene.contains(QLatin1String("TEMP B-TREE")),
             qPrintable(plaene));
    // The days are counted along one covering index, without a sort.
    const QString tagesplan = blick.spalte(QStringLiteral("EXPLAIN QUERY PLAN SELECT tag, uebung, sum(richtig), "
                                                         "count(*) - sum(richtig) FROM antwort GROUP BY tag, uebung "
                                                         "ORDER BY tag, uebung"),
                                           3)
                                  .join(QLatin1Char('\n'));
    QVERIFY2(tagesplan.contains(QLatin1String("COVERING INDEX antwort_tag")) && !tagesplan.contains(QLatin1String("TEMP B-TREE")),
             qPrintable(tagesplan));
}

void TestVerlauf::countsPerLocalDay()
{
    QTemporaryDir tmp;
    Verlauf verlauf(tmp.path());
    QVERIFY(verlauf.verfuegbar());
    // Around midnight in Berlin, in winter and in summer time and on the days the clocks change.
    const QList<Verlaufseintrag> fest = {
        eintrag(QStringLiteral("2026-03-28T22:59:59.999Z"), QStringLiteral("A"), true),   // 23:59:59 CET, 28th
        eintrag(QStringLiteral("2026-03-28T23:00:00.000Z"), QStringLiteral("A"), false),  // 00:00 CET, 29th
        eintrag(QStringLiteral("2026-03-29T01:30:00.000Z"), QStringLiteral("A"), true),   // 03:30 CEST, 29th
        eintrag(QStringLiteral("2026-03-29T22:30:00.000Z"), QStringLiteral("B"), true),   // 00:30 CEST, 30th
        eintrag(QStringLiteral("2026-10-24T22:30:00.000Z"), QStringLiteral("B"), false),  // 00:30 CEST, 25th
        eintrag(QStringLiteral("2026-10-25T22:30:00.000Z"), QStringLiteral("B"), true)};  // 23:30 CET, 25th
    QVERIFY(verlauf.erfasseAlle(fest));
    // Checks that the zone really is +1 h in winter and +2 h in summer. Otherwise the fixed
    // expectations below would not hold and are skipped.
    if (QDateTime(QDate(2026, 1, 1), QTime(12, 0)).offsetFromUtc() == 3600
        && QDateTime(QDate(2026, 7, 1), QTime(12, 0)).offsetFromUtc() == 7200) {
        const QList<Tageszahl> tage = verlauf.tageszahlen();
        // Four groups, ordered by day and then exercise: A on the 28th, A on the 29th, B on the
        // 30th, and B on 25 October. There the 00:30 CEST answer and the 23:30 CET answer fall on
        // the same day, because the clocks go back in between.
        QCOMPARE(tage.size(), 4);
        const auto pruefe = [&tage](int i, QDate tag, const char *uebung, int richtig, int falsch) {
            return tage.at(i).tag == tag && tage.at(i).uebung == QLatin1String(uebung) && tage.at(i).richtig == richtig
                   && tage.at(i).falsch == falsch;
        };
        QVERIFY(pruefe(0, QDate(2026, 3, 28), "A", 1, 0));
        QVERIFY(pruefe(1, QDate(2026, 3, 29), "A", 1, 1));
        QVERIFY(pruefe(2, QDate(2026, 3, 30), "B", 1, 0));
        QVERIFY(pruefe(3, QDate(2026, 10, 25), "B", 1, 1));
    } else {
        qWarning("no Europe/Berlin time zone here: the fixed days are not checked");
    }

    // Many answers at random moments over two years, counted again here from their local dates.
    QRandomGenerator zufall(m_seed);
    QList<Verlaufseintrag> viele;
    const qint64 beginn = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    for (int i = 0; i < 2000; ++i) {
        Verlaufseintrag e = eintrag({}, QStringLiteral("Uebung%1").arg(zufall.bounded(5)), zufall.bounded(3) != 0);
        // A random whole second within 730 days from 2025-01-01 UTC. 730·24·3600 = 63,072,000,
        // which fits the 32-bit bound.
        e.zeit = QDateTime::fromMSecsSinceEpoch(beginn + qint64(zufall.bounded(730 * 24 * 3600)) * 1000, Qt::UTC);
        viele.append(e);
    }
    QVERIFY(verlauf.erfasseAlle(viele));
    // std::map keeps keys sorted by date and then exercise name, the order tageszahlen is expected
    // to return. The names are ASCII, so Qt's ordering and SQLite's agree.
    std::map<std::pair<QDate, QString>, std::pair<int, int>> erwartet;
    for (const Verlaufseintrag &e : fest + viele) {
        // Counted with Qt's own local time, so this half checks the store against whatever zone is
        // in effect, Berlin or not.
        auto &z = erwartet[{e.zeit.toLocalTime().date(), e.uebung}];
        // Increments the first count for a right answer and the second for a wrong one.
        ++(e.richtig ? z.first : z.second);
    }
    const QList<Tageszahl> tage = verlauf.tageszahlen();
    QCOMPARE(tage.size(), qsizetype(erwartet.size()));
    int i = 0;
    for (const auto &[schluessel, zahl] : erwartet) {
        const Tageszahl &t = tage.at(i++);
        QCOMPARE(t.tag, schluessel.first);
        QCOMPARE(t.uebung, schluessel.second);
        QCOMPARE(t.richtig, zahl.first);
        QCOMPARE(t.falsch, zahl.second);
    }
}

void TestVerlauf::bilanzOverTheLastAnswersOfEachExercise()
{
    QTemporaryDir tmp;
    Verlauf verlauf(tmp.path());
    // An empty store gives an empty result, not a map of zeros.
    QVERIFY(verlauf.bilanz(20).isEmpty());
    QList<Verlaufseintrag> liste;
    const QDateTime beginn = QDateTime::fromString(QStringLiteral("2026-02-01T10:00:00.000Z"), Qt::ISODateWithMs);
    // "Normalparabel": 30 answers, the first ten wrong, then right every time but the last.
    for (int i = 0; i < 30; ++i)
        liste.append(eintrag(beginn.addSecs(60 * i).toString(Qt::ISODateWithMs), QStringLiteral("Normalparabel"),
                             i >= 10 && i != 29));
    // "Geraden1": 3 answers, recorded out of order: the newest by time counts, not the last recorded.
    liste.append(eintrag(QStringLiteral("2026-02-03T10:00:00.000Z"), QStringLiteral("Geraden1"), true));
    liste.append(eintrag(QStringLiteral("2026-02-01T10:00:00.000Z"), QStringLiteral("Geraden1"), false));
    liste.append(eintrag(QStringLiteral("2026-02-02T10:00:00.000Z"), QStringLiteral("Geraden1"), false));
    // An exercise whose name sorts first and one whose name sorts last: the walk along the index starts and ends there.
    liste.append(eintrag(QStringLiteral("2026-02-02T10:00:00.000Z"), QStringLiteral("A"), true));
    liste.append(eintrag(QStringLiteral("2026-02-02T10:00:00.000Z"), QStringLiteral("Zz"), false));
    QVERIFY(verlauf.erfasseAlle(liste));

    const auto b = verlauf.bilanz(20);
    QCOMPARE(b.size(), 4);
    // The last 20 are i=10..29: 10..28 are right (19), and 29 is wrong (1).
    QCOMPARE(b.value(QStringLiteral("Normalparabel")), std::make_pair(19, 1));
    // By time, Feb 3 is right and Feb 1 and Feb 2 are wrong, giving (1,2). bilanz(2) takes Feb 3
    // and Feb 2, giving (1,1). Taking the last two recorded would have given (0,2).
    QCOMPARE(b.value(QStringLiteral("Geraden1")), std::make_pair(1, 2));
    QCOMPARE(b.value(QStringLiteral("A")), std::make_pair(1, 0));
    QCOMPARE(b.value(QStringLiteral("Zz")), std::make_pair(0, 1));
    QCOMPARE(verlauf.bilanz(2).value(QStringLiteral("Geraden1")), std::make_pair(1, 1));
    // All 30 counted: i=10..28 are right (19); i=0..9 and i=29 are wrong (11).
    QCOMPARE(verlauf.bilanz(1000).value(QStringLiteral("Normalparabel")), std::make_pair(19, 11));
    QVERIFY(verlauf.bilanz(0).isEmpty());
}

void TestVerlauf::csvQuotesWhatNeedsIt()
{
    QTemporaryDir tmp;
    Verlauf verlauf(tmp.path());
    QVERIFY(verlauf.erfasseAlle(
        {eintrag(QStringLiteral("2026-03-28T22:59:59.999Z"), QStringLiteral("Normalparabel"), true,
                 QStringLiteral("Scheitel; dann „Öffnung“?"), QStringLiteral("2|1"), QStringLiteral("leicht"), 12.5),
         eintrag(QStringLiteral("2026-07-01T10:00:00.000Z"), QStringLiteral("MenuItem1"), false,
                 QStringLiteral("Er sagt \"x = 2\"\nund dann?"), QStringLiteral(" 1/2"), QStringLiteral("schwer"), 0)}));
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QVERIFY(verlauf.alsCsv(puffer));
    // Semicolon-separated, with times in local time plus offset, a decimal comma, and ja/nein for
    // the result. Fields holding ';', '"', a line break or a leading space are quoted, with inner
    // quotes doubled. 22:59:59.999Z becomes 23:59:59.999+01:00, 10:00Z in July becomes
    // 12:00+02:00, and 0 seconds is written "0,0".
    const QString erwartet = QStringLiteral(
        "Zeit;Übung;Stufe;Aufgabe;Eingabe;Richtig;Sekunden\n"
        "2026-03-28T23:59:59.999+01:00;Normalparabel;leicht;\"Scheitel; dann „Öffnung“?\";2|1;ja;12,5\n"
        "2026-07-01T12:00:00.000+02:00;MenuItem1;schwer;\"Er sagt \"\"x = 2\"\"\nund dann?\";\" 1/2\";nein;0,0\n");
    // The whole text is compared only when the winter offset is one hour; the UTF-8 header is
    // checked in every zone.
    if (QDateTime(QDate(2026, 1, 1), QTime(12, 0)).offsetFromUtc() == 3600)
        QCOMPARE(QString::fromUtf8(puffer.data()), erwartet);
    QVERIFY(puffer.data().startsWith("Zeit;\xc3\x9c" "bung;"));

    // An empty history is its header line alone; a device that cannot be written is refused.
    QTemporaryDir leer;
    Verlauf ohne(leer.path());
    QBuffer kopf;
    kopf.open(QIODevice::WriteOnly);
    QVERIFY(ohne.alsCsv(kopf));
    QCOMPARE(kopf.data(), QByteArray("Zeit;\xc3\x9c" "bung;Stufe;Aufgabe;Eingabe;Richtig;Sekunden\n"));
    QBuffer zu;
    // The buffer was never opened, so alsCsv must return false.
    QVERIFY(!verlauf.alsCsv(zu));
}

void TestVerlauf::deletingEmptiesTheHistory()
{
    QTemporaryDir tmp;
    legeAn(tmp.path(), 300);
    // Both instances are opened on the same file before the delete.
    Verlauf verlauf(tmp.path());
    Verlauf zweiter(tmp.path());
    QCOMPARE(verlauf.anzahl(), 300);
    QVERIFY(verlauf.loeschen());
    QCOMPARE(verlauf.anzahl(), 0);
    QVERIFY(verlauf.tageszahlen().isEmpty());
    QVERIFY(verlauf.letzte(10).isEmpty());
    QVERIFY(verlauf.bilanz(20).isEmpty());
    // The other instance sees the same empty history, and both go on recording.
    QCOMPARE(zweiter.anzahl(), 0);
    QVERIFY(zweiter.erfasse(eintrag(QStringLiteral("2026-06-01T10:00:00.000Z"), QStringLiteral("A"), true)));
    QVERIFY(verlauf.erfasse(eintrag(QStringLiteral("2026-06-01T10:00:01.000Z"), QStringLiteral("B"), true)));
    QCOMPARE(verlauf.anzahl(), 2);
    // The deleted answers' texts are gone from the files as well, not only from the table.
    const QByteArray datei = inhalt(verlauf.dateipfad()) + inhalt(verlauf.dateipfad() + QStringLiteral("-wal"));
    QVERIFY(!datei.contains("Aufgabe von 2026-01-05T07:00:00.000Z"));
}

void TestVerlauf::twoStoresInOneProgram()
{
    QTemporaryDir tmp;
    auto erster = std::make_unique<Verlauf>(tmp.path());
    Verlauf zweiter(tmp.path());
    QVERIFY(erster->erfasse(eintrag(QStringLiteral("2026-06-01T10:00:00.000Z"), QStringLiteral("A"), true)));
    QVERIFY(zweiter.erfasse(eintrag(QStringLiteral("2026-06-01T10:00:01.000Z"), QStringLiteral("B"), false)));
    // Each instance counts the other's answer, so both read the one file.
    QCOMPARE(erster->anzahl(), 2);
    QCOMPARE(zweiter.anzahl(), 2);
    erster.reset();
    QVERIFY(zweiter.erfasse(eintrag(QStringLiteral("2026-06-01T10:00:02.000Z"), QStringLiteral("C"), true)));
    QCOMPARE(zweiter.letzte(1).first().uebung, QStringLiteral("C"));
    // After the first instance is destroyed, a connection is still registered, and the second
    // keeps recording.
    QVERIFY(!QSqlDatabase::connectionNames().isEmpty());
}

void TestVerlauf::createsTheFolder()
{
    QTemporaryDir tmp;
    // Neither "tief" nor "Murvantel" exists yet; the store must create both.
    const QString ordner = tmp.filePath(QStringLiteral("tief/Murvantel"));
    {
        Verlauf verlauf(ordner);
        QVERIFY2(verlauf.verfuegbar(), qPrintable(verlauf.meldung()));
        QVERIFY(verlauf.erfasse(eintrag(QStringLiteral("2026-06-01T10:00:00.000Z"), QStringLiteral("A"), true)));
    }
    QVERIFY(QFileInfo(QDir(ordner).filePath(QStringLiteral("verlauf.sqlite"))).isFile());
    // Closed, the store leaves no connection behind.
    QVERIFY(!QSqlDatabase::connectionNames().join(QLatin1Char(' ')).contains(QLatin1String("verlauf-")));
    // An empty file (as a crash right after creating it leaves) is a new history.
    QTemporaryDir leer;
    // A zero-byte file must be taken as new, not moved aside: the message stays empty.
    schreibeDatei(leer.filePath(QStringLiteral("verlauf.sqlite")), {});
    Verlauf verlauf(leer.path());
    QVERIFY(verlauf.verfuegbar());
    QVERIFY(verlauf.meldung().isEmpty());
    QVERIFY(verlauf.erfasse(eintrag(QStringLiteral("2026-06-01T10:00:00.000Z"), QStringLiteral("A"), true)));
}

void TestVerlauf::migratesAnOlderFile()
{
    QTemporaryDir tmp;
    const QString datei = tmp.filePath(QStringLiteral("verlauf.sqlite"));
    {
        // The first layout: no level, no seconds, one index, a rollback journal.
        Blick alt(datei);
        // Builds the old layout by hand through the test's own connection.
        QVERIFY(alt.fuehreAus(QStringLiteral(
            "CREATE TABLE antwort (id INTEGER PRIMARY KEY, zeit TEXT NOT NULL, uebung TEXT NOT NULL, "
            "aufgabe TEXT NOT NULL, eingabe TEXT NOT NULL, richtig INTEGER NOT NULL)")));
        QVERIFY(alt.fuehreAus(QStringLiteral("CREATE INDEX antwort_zeit ON antwort (zeit)")));
        QVERIFY(alt.fuehreAus(QStringLiteral(
            "INSERT INTO antwort (zeit, uebung, aufgabe, eingabe, richtig) VALUES "
            "('2025-09-01T08:00:00.000Z', 'Normalparabel', 'Scheitel?', '0|0', 1), "
            "('2025-09-01T08:02:00.500Z', 'Normalparabel', 'Scheitel?', '1|0', 0), "
            "('2025-09-02T09:00:00.000Z', 'Geraden1', 'Steigung?', '½', 1)")));
        // user_version 1 marks the file as the old layout.
        QVERIFY(alt.fuehreAus(QStringLiteral("PRAGMA user_version=1")));
        // The old file uses a rollback journal, so the later switch to "wal" can be seen.
        QCOMPARE(alt.wert(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
    }
    {
        Verlauf verlauf(tmp.path());
        QVERIFY2(verlauf.verfuegbar(), qPrintable(verlauf.meldung()));
        QVERIFY(verlauf.meldung().isEmpty());
        const QList<Verlaufseintrag> liste = verlauf.letzte(10);
        QCOMPARE(liste.size(), 3);
        // Rows lacking stufe and sekunden get "mittel" and 0, which match eintrag's defaults, so
        // gleich holds.
        QVERIFY(gleich(liste.at(0), eintrag(QStringLiteral("2025-09-02T09:00:00.000Z"), QStringLiteral("Geraden1"),
                                            true, QStringLiteral("Steigung?"), QStringLiteral("½"))));
        QVERIFY(gleich(liste.at(1), eintrag(QStringLiteral("2025-09-01T08:02:00.500Z"), QStringLiteral("Normalparabel"),
                                            false, QStringLiteral("Scheitel?"), QStringLiteral("1|0"))));
        // liste.at(2) is the oldest row, the first one inserted.
        QCOMPARE(liste.at(2).stufe, QStringLiteral("mittel"));
        QCOMPARE(liste.at(2).sekunden, 0.0);
        QCOMPARE(verlauf.bilanz(20).value(QStringLiteral("Normalparabel")), std::make_pair(1, 1));
        // The old answers are counted on their local days.
        const QList<Tageszahl> tage = verlauf.tageszahlen();
        QCOMPARE(tage.size(), 2);
        QCOMPARE(tage.at(0).tag, QDate(2025, 9, 1));
        QCOMPARE(tage.at(0).uebung, QStringLiteral("Normalparabel"));
        QCOMPARE(std::make_pair(tage.at(0).richtig, tage.at(0).falsch), std::make_pair(1, 1));
        QCOMPARE(tage.at(1).tag, QDate(2025, 9, 2));
        QCOMPARE(std::make_pair(tage.at(1).richtig, tage.at(1).falsch), std::make_pair(1, 0));
        QVERIFY(verlauf.erfasse(eintrag(QStringLiteral("2026-01-01T08:00:00.000Z"), QStringLiteral("Geraden1"), false,
                                        {}, {}, QStringLiteral("schwer"), 7.5)));
        QCOMPARE(verlauf.letzte(1).first().stufe, QStringLiteral("schwer"));
        QCOMPARE(verlauf.letzte(1).first().sekunden, 7.5);
    }
    Blick neu(datei);
    QCOMPARE(neu.wert(QStringLiteral("PRAGMA user_version")).toInt(), Verlauf::kSchemaVersion);
    QCOMPARE(neu.wert(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    // All three indexes exist after migration, including those the old layout lacked.
    QCOMPARE(neu.wert(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN "
                                     "('antwort_zeit', 'antwort_uebung_zeit', 'antwort_tag')"))
                 .toInt(),
             3);
    QCOMPARE(neu.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

void TestVerlauf::leavesANewerFileAlone()
{
    QTemporaryDir tmp;
    legeAn(tmp.path(), 20);
    const QString datei = tmp.filePath(QStringLiteral("verlauf.sqlite"));
    {
        Blick blick(datei);
        // A user_version one above what the store knows stands for a file from a newer program.
        QVERIFY(blick.fuehreAus(QStringLiteral("PRAGMA user_version=%1").arg(Verlauf::kSchemaVersion + 1)));
    }
    const QByteArray vorher = inhalt(datei);
    {
        Verlauf verlauf(tmp.path());
        QVERIFY(!verlauf.verfuegbar());
        QCOMPARE(verlauf.meldung(),
                 QStringLiteral("Die Verlaufsdatei „%1“ stammt von einer neueren Version des Programms. Das Programm "
                                "arbeitet ohne Verlauf; die Datei bleibt unverändert.")
                     .arg(QDir::toNativeSeparators(datei)));
        // Refused files take no answers and give empty reads.
        QVERIFY(!verlauf.erfasse(eintrag(QStringLiteral("2026-06-01T10:00:00.000Z"), QStringLiteral("A"), true)));
        QVERIFY(verlauf.letzte(5).isEmpty());
        QVERIFY(verlauf.tageszahlen().isEmpty());
    }
    QCOMPARE(inhalt(datei), vorher);
    // Nothing is created or moved: no companion files and no aside copy remain.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("verlauf.sqlite")});
}

void TestVerlauf::unusableFileIsMovedAside_data()
{
    QTest::addColumn<QString>("fall");
    // The message has a %1 for the aside path. The test adds the sentence about the new history
    // itself.
    QTest::addColumn<QString>("meldung");
    const QString beschaedigt = QStringLiteral("Die Verlaufsdatei war beschädigt und wurde als „%1“ beiseitegelegt.");
    QTest::newRow("Kopf überschrieben") << "kopf" << beschaedigt;
    QTest::newRow("Textdatei") << "text" << beschaedigt;
    QTest::newRow("abgeschnitten") << "halb" << beschaedigt;
    QTest::newRow("nur der Kopf") << "kopfallein" << beschaedigt;
    QTest::newRow("Ordner") << "ordner"
                            << QStringLiteral("An der Stelle der Verlaufsdatei stand ein Ordner oder etwas anderes als "
                                              "eine Datei; es wurde als „%1“ beiseitegelegt.");
    QTest::newRow("gesperrt") << "gesperrt"
                              << QStringLiteral("Die Verlaufsdatei war von einem anderen Programm dauerhaft gesperrt und "
                                                "wurde als „%1“ beiseitegelegt.");
}

void TestVerlauf::unusableFileIsMovedAside()
{
    QFETCH(QString, fall);
    QFETCH(QString, meldung);
    QTemporaryDir tmp;
    const QString datei = tmp.filePath(QStringLiteral("verlauf.sqlite"));
    // Used only in the "gesperrt" case; otherwise it is never started and stays NotRunning.
    QProcess sperre;
    if (fall == QLatin1String("ordner")) {
        QVERIFY(QDir().mkpath(datei));
        schreibeDatei(QDir(datei).filePath(QStringLiteral("darin.txt")), "bleibt");
    } else {
        // 2000 answers make a file over 100000 bytes, so cutting it in half still leaves a long
        // partial database.
        legeAn(tmp.path(), 2000);
        QByteArray bytes = inhalt(datei);
        QVERIFY(bytes.size() > 100000);
        if (fall == QLatin1String("kopf"))
            bytes.replace(0, 100, QByteArray(100, 'x'));
        else if (fall == QLatin1String("text"))
            bytes = QByteArray("Das ist keine Datenbank.\n").repeated(40);
        else if (fall == QLatin1String("halb"))
            bytes.truncate(bytes.size() / 2);
        else if (fall == QLatin1String("kopfallein"))
            bytes.truncate(100);
        schreibeDatei(datei, bytes);
        // Here the file stays intact. The helper holds a lock on it and prints "gesperrt" once it
        // does, so the store opens against a lock that is already in place.
        if (fall == QLatin1String("gesperrt")) {
            sperre.start(kSchreiber, {QStringLiteral("sperre"), datei});
            QVERIFY(sperre.waitForReadyRead(20000));
            QCOMPARE(sperre.readLine().trimmed(), QByteArray("gesperrt"));
        }
    }
    const QByteArray vorher = inhalt(datei);

    auto verlauf = std::make_unique<Verlauf>(tmp.path(), 300);
    // The lock is released only after the constructor returns, so it lasts through the whole open.
    if (sperre.state() != QProcess::NotRunning) {
        sperre.kill();
        sperre.waitForFinished();
    }
    QVERIFY2(verlauf->verfuegbar(), qPrintable(verlauf->meldung()));
    const QString beiseite = verlauf->beiseitegelegt();
    QVERIFY2(beiseite.contains(kBeiseiteName), qPrintable(beiseite));
    // The message is the reason sentence, a space, and the sentence about the new history.
    QCOMPARE(verlauf->meldung(), meldung.arg(QDir::toNativeSeparators(beiseite)) + QLatin1Char(' ')
                                     + QStringLiteral("Ein neuer, leerer Verlauf wurde begonnen."));
    // Kept aside byte for byte; its companions went along.
    if (fall == QLatin1String("ordner")) {
        QCOMPARE(inhalt(QDir(beiseite).filePath(QStringLiteral("darin.txt"))), QByteArray("bleibt"));
    } else {
        QCOMPARE(inhalt(beiseite), vorher);
        // For the locked file, its "-wal" companion was moved along to the aside name.
        if (fall == QLatin1String("gesperrt"))
            QVERIFY(QFileInfo::exists(beiseite + QStringLiteral("-wal")));
    }
    // A fresh history in its place that works.
    QVERIFY(QFileInfo(datei).isFile());
    QCOMPARE(verlauf->anzahl(), 0);
    QVERIFY(verlauf->erfasse(eintrag(QStringLiteral("2026-06-01T10:00:00.000Z"), QStringLiteral("A"), true)));
    QCOMPARE(verlauf->letzte(5).size(), 1);
    verlauf.reset();
    // Reopened, the fresh file counts as normal: no message, and its one answer is kept.
    Verlauf wieder(tmp.path());
    QVERIFY(wieder.meldung().isEmpty());
    QCOMPARE(wieder.anzahl(), 1);
}

void TestVerlauf::damageFoundWhileReadingRenewsTheStore()
{
    // A damaged stretch in the middle of the file: opening reads only the ends, the first full reading finds it.
    QTemporaryDir tmp;
    legeAn(tmp.path(), 3000);
    const QString datei = tmp.filePath(QStringLiteral("verlauf.sqlite"));
    QByteArray bytes = inhalt(datei);
    // Both bounds are rounded down to multiples of 4096, so whole pages are overwritten. For a
    // 300000-byte file, von = 24·4096 = 98304 and bis = 48·4096 = 196608.
    const int seite = 4096;
    const int von = (bytes.size() / 3) / seite * seite;
    const int bis = (2 * bytes.size() / 3) / seite * seite;
    bytes.replace(von, bis - von, QByteArray(bis - von, '\xff'));
    schreibeDatei(datei, bytes);

    Verlauf verlauf(tmp.path(), 300);
    // The spy is attached before any full read, so it catches the signal raised while reading.
    QSignalSpy gestoert(&verlauf, &Verlauf::gestoert);
    QVERIFY(verlauf.verfuegbar());
    // Opening did not notice the damage.
    QVERIFY2(verlauf.meldung().isEmpty(), qPrintable(verlauf.meldung()));
    // The three newest rows are still read. The later day count crosses the damaged pages, gets
    // nothing, and renews the store.
    QCOMPARE(verlauf.letzte(3).size(), 3);
    QVERIFY(verlauf.tageszahlen().isEmpty());
    // Exactly one signal, carrying the message the store now shows.
    QCOMPARE(gestoert.size(), 1);
    QCOMPARE(gestoert.first().first().toString(), verlauf.meldung());
    QVERIFY2(verlauf.meldung().startsWith(QStringLiteral("Die Verlaufsdatei war beschädigt")), qPrintable(verlauf.meldung()));
    QCOMPARE(inhalt(verlauf.beiseitegelegt()), bytes);
    // After renewal the store takes answers again and holds only the new one.
    QVERIFY(verlauf.verfuegbar());
    QVERIFY(verlauf.erfasse(eintrag(QStringLiteral("2026-06-01T10:00:00.000Z"), QStringLiteral("A"), true)));
    QCOMPARE(verlauf.anzahl(), 1);
}

void TestVerlauf::neverOverwritesWhatWasMovedAside()
{
    QTemporaryDir tmp;
    const QString datei = tmp.filePath(QStringLiteral("verlauf.sqlite"));
    QStringList beiseite;
    for (int i = 0; i < 3; ++i) {
        // Each round writes a new broken file at the same path. The store from the previous round
        // was destroyed at the end of its iteration.
        schreibeDatei(datei, QByteArray("kaputt ") + QByteArray::number(i) + QByteArray(600, '#'));
        Verlauf verlauf(tmp.path());
        QVERIFY(verlauf.verfuegbar());
        beiseite.append(verlauf.beiseitegelegt());
    }
    // Within the same second the names differ by a number; each keeps its own bytes.
    QCOMPARE(QSet<QString>(beiseite.begin(), beiseite.end()).size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY(inhalt(beiseite.at(i)).startsWith(QByteArray("kaputt ") + QByteArray::number(i)));
}

void TestVerlauf::killedWhileRecordingLosesNothingReported()
{
    QTemporaryDir tmp;
    QRandomGenerator zufall(m_seed);
    int gesamt = 0;
    for (int runde = 1; runde <= 6; ++runde) {
        const QString kennung = QStringLiteral("Runde%1").arg(runde);
        QProcess kind;
        // Started with a count of 0; this test ends it by SIGKILL and never waits for it to stop
        // on its own.
        kind.start(kSchreiber, {QStringLiteral("schreibe"), tmp.path(), kennung, QStringLiteral("0")});
        QVERIFY(kind.waitForStarted());
        // Between 5 and 119 reported answers before the kill.
        const int ziel = zufall.bounded(5, 120);
        QByteArray ausgabe;
        // Reads until at least that many line breaks have arrived; more may come in the same read.
        while (ausgabe.count('\n') < ziel) {
            QVERIFY2(kind.waitForReadyRead(30000), kind.readAllStandardError().constData());
            ausgabe += kind.readAllStandardOutput();
        }
        // Somewhere inside the next answer: before, during or after its commit.
        QThread::usleep(zufall.bounded(4000));
        ::kill(pid_t(kind.processId()), SIGKILL);
        QVERIFY(kind.waitForFinished(30000));
        QCOMPARE(kind.exitStatus(), QProcess::CrashExit);
        // Output written before the kill may still be in the pipe.
        ausgabe += kind.readAllStandardOutput();
        // Only whole lines were reported; a line cut short was not.
        QList<QByteArray> zeilen = ausgabe.split('\n');
        // The piece after the last line break is either empty or a line cut short. For example,
        // "1\n2\n3" keeps 1 and 2, and "1\n2\n" keeps 1 and 2.
        zeilen.removeLast();
        const int gemeldet = int(zeilen.size());
        // Reported lines are the counters 1, 2, … with no gap.
        for (int i = 0; i < gemeldet; ++i)
            QCOMPARE(zeilen.at(i).toInt(), i + 1);

        // After the crash the file must open without being judged damaged.
        Verlauf verlauf(tmp.path());
        QVERIFY2(verlauf.meldung().isEmpty(), qPrintable(verlauf.meldung()));
        const QStringList da = eingabenJeUebung(verlauf).values(kennung);
        const QSet<QString> menge(da.begin(), da.end());
        // No answer was recorded twice.
        QCOMPARE(menge.size(), da.size());
        for (int i = 1; i <= gemeldet; ++i)
            QVERIFY2(menge.contains(QString::number(i)), qPrintable(QStringLiteral("Runde %1, Antwort %2 fehlt").arg(runde).arg(i)));
        // At most the answer being judged when the kill came is there unreported.
        QVERIFY2(da.size() <= gemeldet + 1, qPrintable(QString::number(da.size())));
        // All rounds share one folder, so the expected count is the running total.
        gesamt += int(da.size());
        QCOMPARE(verlauf.anzahl(), gesamt);
        Blick blick(verlauf.dateipfad());
        QCOMPARE(blick.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }
}

void TestVerlauf::twoProgramsRecordAtOnce()
{
    QTemporaryDir tmp;
    const int n = 150;
    QProcess a, b;
    // Both programs write to the same folder at the same time, each n answers under its own
    // exercise name.
    a.start(kSchreiber, {QStringLiteral("schreibe"), tmp.path(), QStringLiteral("A"), QString::number(n)});
    b.start(kSchreiber, {QStringLiteral("schreibe"), tmp.path(), QStringLiteral("B"), QString::number(n)});
    for (QProcess *p : {&a, &b}) {
        QVERIFY(p->waitForFinished(180000));
        QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0, p->readAllStandardError().constData());
        // Each program reports one line per recorded answer.
        QCOMPARE(p->readAllStandardOutput().count('\n'), n);
    }
    Verlauf verlauf(tmp.path());
    QCOMPARE(verlauf.anzahl(), 2 * n);
    const auto h = eingabenJeUebung(verlauf);
    for (const QString &kennung : {QStringLiteral("A"), QStringLiteral("B")}) {
        const QStringList da = h.values(kennung);
        // Each program's n counters are all present and distinct.
        QCOMPARE(QSet<QString>(da.begin(), da.end()).size(), n);
    }
    Blick blick(verlauf.dateipfad());
    QCOMPARE(blick.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

QString TestVerlauf::erreichbarerOrdner(const QTemporaryDir &tmp, bool gehoertNutzer)
{
    // QTemporaryDir creates its folder for its owner alone. Opening it to 0755 lets the
    // unprivileged user reach "daten" inside.
    const QString ordner = tmp.filePath(QStringLiteral("daten"));
    QDir().mkpath(ordner);
    ::chmod(QFile::encodeName(tmp.path()).constData(), 0755);
    // As root, the folder is given to uid and gid 65534, the user oeffneAlsNutzer switches to. An
    // empty return means that failed.
    if (m_root && gehoertNutzer && ::chown(QFile::encodeName(ordner).constData(), 65534, 65534) != 0)
        return {};
    return ordner;
}

// Returns the helper's key=value lines. On failure it returns only a "fehler" key holding the
// reason or stderr, which every caller checks first.
QHash<QString, QString> TestVerlauf::oeffneAlsNutzer(const QString &ordner)
{
    QProcess kind;
    if (m_root) {
        // setpriv (util-linux) drops to "nobody" with no groups and no capabilities left.
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            return {{QStringLiteral("fehler"), QStringLiteral("setpriv fehlt")}};
        // Real and effective ids become 65534 and all supplementary groups are dropped before the
        // helper runs.
        kind.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                             QStringLiteral("--clear-groups"), kSchreiber, QStringLiteral("oeffne"), ordner});
    } else {
        kind.start(kSchreiber, {QStringLiteral("oeffne"), ordner});
    }
    // A timeout, crash or non-zero exit counts as failure.
    if (!kind.waitForFinished(60000) || kind.exitStatus() != QProcess::NormalExit || kind.exitCode() != 0)
        return {{QStringLiteral("fehler"), QString::fromLocal8Bit(kind.readAllStandardError())}};
    return schluessel(kind.readAllStandardOutput());
}

void TestVerlauf::fileWithoutPermissionIsMovedAside_data()
{
    QTest::addColumn<int>("rechte");
    // Octal modes: no access at all, and read only.
    QTest::newRow("weder lesen noch schreiben") << 0000;
    QTest::newRow("nur lesen") << 0444;
}

void TestVerlauf::fileWithoutPermissionIsMovedAside()
{
    QFETCH(int, rechte);
    QTemporaryDir tmp;
    const QString ordner = erreichbarerOrdner(tmp, true);
    QVERIFY(!ordner.isEmpty());
    // The history is made by the test process, then its mode is changed. The unprivileged user
    // owns the folder, so it can still rename the file.
    legeAn(ordner, 50);
    const QString datei = QDir(ordner).filePath(QStringLiteral("verlauf.sqlite"));
    const QByteArray vorher = inhalt(datei);
    QVERIFY(::chmod(QFile::encodeName(datei).constData(), mode_t(rechte)) == 0);

    // Besides the aside path and message, the checks expect the helper to report the history
    // available and one answer recorded and counted.
    const QHash<QString, QString> fund = oeffneAlsNutzer(ordner);
    QVERIFY2(!fund.contains(QStringLiteral("fehler")), qPrintable(fund.value(QStringLiteral("fehler"))));
    const QString beiseite = fund.value(QStringLiteral("beiseite"));
    QVERIFY2(beiseite.contains(kBeiseiteName), qPrintable(beiseite));
    QCOMPARE(fund.value(QStringLiteral("meldung")),
             QStringLiteral("Die Verlaufsdatei durfte nicht gelesen oder geschrieben werden und wurde als „%1“ "
                            "beiseitegelegt. Ein neuer, leerer Verlauf wurde begonnen.")
                 .arg(QDir::toNativeSeparators(beiseite)));
    QCOMPARE(fund.value(QStringLiteral("verfuegbar")), QStringLiteral("1"));
    QCOMPARE(fund.value(QStringLiteral("erfasst")), QStringLiteral("1"));
    QCOMPARE(fund.value(QStringLiteral("anzahl")), QStringLiteral("1"));
    QCOMPARE(inhalt(beiseite), vorher);
}

void TestVerlauf::readOnlyFolderWorksWithoutHistory_data()
{
    QTest::addColumn<bool>("mitDatei");
    QTest::newRow("leerer Ordner") << false;
    QTest::newRow("mit einem Verlauf darin") << true;
}

void TestVerlauf::readOnlyFolderWorksWithoutHistory()
{
    QFETCH(bool, mitDatei);
    QTemporaryDir tmp;
    // The folder stays with the test's own user. Mode 0555 then keeps everyone but root from
    // creating or renaming entries in it.
    const QString ordner = erreichbarerOrdner(tmp, false);
    const QString datei = QDir(ordner).filePath(QStringLiteral("verlauf.sqlite"));
    if (mitDatei)
        legeAn(ordner, 50);
    // Empty when no file was made; the same must hold afterwards.
    const QByteArray vorher = inhalt(datei);
    const QStringList dateien = QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QVERIFY(::chmod(QFile::encodeName(ordner).constData(), 0555) == 0);

    const QHash<QString, QString> fund = oeffneAlsNutzer(ordner);
    ::chmod(QFile::encodeName(ordner).constData(), 0755);
    QVERIFY2(!fund.contains(QStringLiteral("fehler")), qPrintable(fund.value(QStringLiteral("fehler"))));
    QCOMPARE(fund.value(QStringLiteral("verfuegbar")), QStringLiteral("0"));
    QCOMPARE(fund.value(QStringLiteral("meldung")),
             QStringLiteral("Der Datenordner „%1“ ist schreibgeschützt. Das Programm arbeitet ohne Verlauf; die "
                            "Antworten werden nicht gespeichert.")
                 .arg(QDir::toNativeSeparators(ordner)));
    QCOMPARE(fund.value(QStringLiteral("erfasst")), QStringLiteral("0"));
    // QHash::value gives an empty string whether the key is missing or empty.
    QCOMPARE(fund.value(QStringLiteral("beiseite")), QString());
    // Nothing moved, nothing written.
    QCOMPARE(QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), dateien);
    QCOMPARE(inhalt(datei), vorher);
}

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestVerlauf)
#include "tst_verlauf.moc"
