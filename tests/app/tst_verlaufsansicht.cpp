// SPDX-License-Identifier: GPL-3.0-or-later
// The history as the pupil meets it: answers judged in the real windows are kept with their task, level and typed
// answer; the start page's tiles tell of them and open their exercise; the history window shows them as a chart and a
// table, saves them as CSV and PDF, and deletes them only after a yes.
#include "auswertungsdialog.h"
#include "rechenfenster.h"
#include "startseite.h"
#include "testsupport.h"
#include "verlauf.h"
#include "verlaufsfenster.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>

#include <atomic>
#include <functional>
#include <thread>

using testsupport::kind;

class TestVerlaufsansicht : public QObject
{
    Q_OBJECT
private slots:
    void antwortenWerdenBehalten();
    void kachelnZeigenUndOeffnen();
    void erstesBildWartetNichtAufDenVerlauf();
    void beschaedigterVerlaufWirdNachDemErstenBildGemeldet();
    void tastaturBeginntBeiDerErstenKachel();
    void fensterZeigtDiagrammUndTabelle();
    void csvUndPdf();
    void loeschenNurNachJa();
};

namespace {

// Answers `anzahl` tasks of the root window, right or wrong by turns (right first), through the window.
void beantworte(testsupport::Programm &programm, int anzahl)
{
    programm.waehle("MenuItem1");
    auto *fenster = programm.fenster<RechenFenster>("MenuItem1");
    QVERIFY(fenster);
    for (int i = 0; i < anzahl; ++i) {
        QTest::mouseClick(kind<QPushButton>(fenster, "Neu"), Qt::LeftButton);
        const Loesungsweg weg = fenster->aufgabe()->loesungsweg();
        for (int f = 0; f < weg.eingaben.size(); ++f) {
            auto *feld = fenster->findChild<QLineEdit *>(QStringLiteral("Feld%1").arg(f + 1));
            testsupport::typeInto(feld, i % 2 == 0 ? weg.eingaben[f].text : weg.eingaben[f].text + u'9');
        }
        QTest::keyClick(fenster->findChild<QLineEdit *>(QStringLiteral("Feld1")), Qt::Key_Return);
    }
}

} // namespace

void TestVerlaufsansicht::antwortenWerdenBehalten()
{
    QString aufgabe;
    {
        testsupport::Programm programm(31);
        programm.anwendung().setzeSchwierigkeit(Schwierigkeit::Schwer);
        beantworte(programm, 3);
        aufgabe = programm.fenster<RechenFenster>("MenuItem1")->aufgabe()->aufgabentext();
        const QList<Verlaufseintrag> letzte = programm.anwendung().verlauf().letzte(10);
        QCOMPARE(letzte.size(), 3);
        QCOMPARE(letzte.first().uebung, QStringLiteral("MenuItem1"));
        QCOMPARE(letzte.first().stufe, QStringLiteral("schwer"));
        QCOMPARE(letzte.first().aufgabe, aufgabe);
        QVERIFY(letzte.first().richtig);
        QVERIFY(!letzte.at(1).richtig);
        QVERIFY2(letzte.at(1).eingabe.contains(u'9'), qPrintable(letzte.at(1).eingabe));
        QVERIFY(letzte.first().sekunden >= 0);
        // The session's "Löschen" clears only the session's count.
        programm.waehle("Lschen1");
        QCOMPARE(programm.anwendung().verlauf().anzahl(), 3);
        // The answers outlast the program: the next run, reading the same file, finds them.
        Verlauf naechsterLauf(programm.verlaufsordner());
        QVERIFY(naechsterLauf.verfuegbar());
        QCOMPARE(naechsterLauf.anzahl(), 3);
        QCOMPARE(naechsterLauf.letzte(1).first().aufgabe, aufgabe);
    }
}

void TestVerlaufsansicht::kachelnZeigenUndOeffnen()
{
    testsupport::Programm programm(32);
    Startseite *start = programm.hauptfenster().startseite();
    QVERIFY(start);
    QToolButton *kachel = start->kachel(QStringLiteral("MenuItem1"));
    QVERIFY(kachel && kachel->isEnabled());
    // Until the history is read the tile claims nothing; read, it tells that this exercise was never answered.
    QVERIFY2(!kachel->text().contains(QStringLiteral("geübt")), qPrintable(kachel->text()));
    programm.anwendung().verlauf();
    QVERIFY(kachel->text().contains(QStringLiteral("Noch nicht geübt")));
    beantworte(programm, 3);
    QVERIFY2(kachel->text().contains(QStringLiteral("Zuletzt 2 von 3 richtig")), qPrintable(kachel->text()));
    QVERIFY(kachel->accessibleDescription().contains(QStringLiteral("2 von 3")));
    // Every entry of the menus has its tile, and a tile opens what its entry opens: by click, and by Enter.
    for (const uebungsregister::Platz &platz : uebungsregister::plaetze())
        if (platz.art == uebungsregister::Platz::Art::Eintrag)
            QVERIFY2(start->kachel(QString::fromLatin1(platz.name)), platz.name);
    programm.fenster<QWidget>("MenuItem1")->hide();
    programm.hauptfenster().show();
    QVERIFY(QTest::qWaitForWindowActive(&programm.hauptfenster()));
    QToolButton *qg = start->kachel(QStringLiteral("QuadratischeGleichung2"));
    qg->setFocus();
    QTest::keyClick(qg, Qt::Key_Return);
    QTRY_VERIFY(programm.fenster<QWidget>("QuadratischeGleichung2")->isVisible());
    QTest::mouseClick(start->kachel(QStringLiteral("Produktzerlegung2")), Qt::LeftButton);
    QTRY_VERIFY(programm.fenster<QWidget>("Produktzerlegung2")->isVisible());
}

namespace {

// Keeps what a tile says, and whether a condition held, when the main window begins its first frame.
class ErstesBild : public QObject
{
public:
    ErstesBild(QWidget *fenster, QToolButton *kachel, std::function<bool()> bedingung)
        : m_kachel(kachel), m_bedingung(std::move(bedingung))
    {
        fenster->installEventFilter(this);
    }
    QString text;
    bool bedingung = false;
    std::atomic<bool> gemalt = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !gemalt) {
            text = m_kachel->text();
            bedingung = m_bedingung();
            gemalt = true;
        }
        return false;
    }

private:
    QToolButton *m_kachel;
    std::function<bool()> m_bedingung;
};

void frueheAntworten(const QString &ordner)
{
    Verlauf frueher(ordner);
    QVERIFY(frueher.verfuegbar());
    for (const bool richtig : {true, false, true}) {
        Verlaufseintrag e;
        e.zeit = QDateTime::currentDateTime();
        e.uebung = QStringLiteral("MenuItem1");
        e.stufe = QStringLiteral("mittel");
        e.aufgabe = QStringLiteral("√49");
        e.eingabe = richtig ? QStringLiteral("7") : QStringLiteral("8");
        e.richtig = richtig;
        QVERIFY(frueher.erfasse(e));
    }
}

} // namespace

// The first frame never waits for the history. Here another program holds the file's write lock, as one writing an
// answer does, until the main window has been painted (or for 2.5 s, within the history's busy timeout): the window
// must be painted while the lock is held, and the tiles show the earlier answers once it is free.
void TestVerlaufsansicht::erstesBildWartetNichtAufDenVerlauf()
{
    testsupport::Programm programm(33);
    frueheAntworten(programm.verlaufsordner());
    if (QTest::currentTestFailed())
        return;
    QToolButton *kachel = programm.hauptfenster().startseite()->kachel(QStringLiteral("MenuItem1"));

    std::atomic<bool> gesperrt = false, freigegeben = false;
    ErstesBild erstesBild(&programm.hauptfenster(), kachel, [&freigegeben] { return !freigegeben; });
    std::thread sperre([&, datei = QDir(programm.verlaufsordner()).filePath(QStringLiteral("verlauf.sqlite"))] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sperre"));
            db.setDatabaseName(datei);
            QSqlQuery q(db);
            if (db.open() && q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
                gesperrt = true;
                QElapsedTimer uhr;
                uhr.start();
                while (!erstesBild.gemalt && uhr.elapsed() < 2500)
                    QThread::msleep(5);
                // A moment more, so that the program is waiting for the lock when it goes.
                QThread::msleep(100);
                q.exec(QStringLiteral("COMMIT"));
            }
            freigegeben = true;
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("sperre"));
    });
    // Joined on every way out of the test, a failed check included.
    const auto warten = qScopeGuard([&sperre] { sperre.join(); });
    QTRY_VERIFY(gesperrt || freigegeben);
    QVERIFY(gesperrt);
    programm.hauptfenster().show();
    QTRY_VERIFY_WITH_TIMEOUT(freigegeben, 10000);
    QTRY_VERIFY(erstesBild.gemalt);
    QVERIFY2(erstesBild.bedingung, "the first frame waited until the history's file was free");
    // The first frame claims nothing it has not read.
    QVERIFY2(!erstesBild.text.contains(QStringLiteral("geübt")) && !erstesBild.text.contains(QStringLiteral("richtig")),
             qPrintable(erstesBild.text));
    QTRY_VERIFY2(kachel->text().contains(QStringLiteral("Zuletzt 2 von 3 richtig")), qPrintable(kachel->text()));
    QVERIFY(programm.dialoge().texte.isEmpty());
    QCOMPARE(QDir(programm.verlaufsordner()).entryList({QStringLiteral("*beiseite*")}, QDir::Files), QStringList());
}

// A damaged history is told once, over the main window already on screen; the program goes on with a fresh one.
void TestVerlaufsansicht::beschaedigterVerlaufWirdNachDemErstenBildGemeldet()
{
    testsupport::Programm programm(36);
    QFile datei(QDir(programm.verlaufsordner()).filePath(QStringLiteral("verlauf.sqlite")));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray("Das ist keine Datenbank.\n").repeated(40));
    datei.close();
    QToolButton *kachel = programm.hauptfenster().startseite()->kachel(QStringLiteral("MenuItem1"));
    ErstesBild erstesBild(&programm.hauptfenster(), kachel,
                          [&programm] { return programm.dialoge().texte.isEmpty(); });
    programm.hauptfenster().show();
    QTRY_COMPARE(programm.dialoge().texte.size(), 1);
    QVERIFY2(erstesBild.gemalt && erstesBild.bedingung, "the message came before the main window was on screen");
    QVERIFY2(programm.dialoge().texte.first().startsWith(QStringLiteral("Die Verlaufsdatei war beschädigt")),
             qPrintable(programm.dialoge().texte.first()));
    QVERIFY(kachel->text().contains(QStringLiteral("Noch nicht geübt")));
    beantworte(programm, 1);
    QVERIFY2(kachel->text().contains(QStringLiteral("Zuletzt 1 von 1 richtig")), qPrintable(kachel->text()));
    QCOMPARE(programm.dialoge().texte.size(), 1);
}

// A pupil at the keyboard starts on the first tile: the page around the tiles is no stop of its own, which would
// show nothing and cost a key press.
void TestVerlaufsansicht::tastaturBeginntBeiDerErstenKachel()
{
    testsupport::Programm programm(34);
    Startseite *start = programm.hauptfenster().startseite();
    programm.hauptfenster().show();
    QVERIFY(QTest::qWaitForWindowActive(&programm.hauptfenster()));
    QToolButton *erste = start->kachel(QStringLiteral("Koordinatensystem1"));
    QTRY_COMPARE(QApplication::focusWidget(), erste);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), start->kachel(QStringLiteral("ProportiohnaleFunktionen1")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), erste);
    // On a small screen the page scrolls: Page Down from a tile moves it, and Tab brings the tile it reaches into view.
    programm.hauptfenster().resize(520, 320);
    auto *rolle = kind<QScrollArea>(start, "StartseiteRolle");
    QTRY_VERIFY(rolle->verticalScrollBar()->maximum() > 0);
    QTest::keyClick(erste, Qt::Key_PageDown);
    QVERIFY(rolle->verticalScrollBar()->value() > 0);
    QTest::keyClick(erste, Qt::Key_Backtab, Qt::ShiftModifier);
    auto *letzte = qobject_cast<QToolButton *>(QApplication::focusWidget());
    QVERIFY2(letzte && letzte != erste, qPrintable(QApplication::focusWidget()->objectName()));
    const QRect sichtbar = rolle->viewport()->rect();
    QVERIFY(sichtbar.contains(QRect(letzte->mapTo(rolle->viewport(), QPoint()), letzte->size())));
    erste->setFocus();
    QTest::keyClick(erste, Qt::Key_Return);
    QTRY_VERIFY(programm.fenster<QWidget>("Koordinatensystem1")->isVisible());
}

void TestVerlaufsansicht::fensterZeigtDiagrammUndTabelle()
{
    testsupport::Programm programm(33);
    beantworte(programm, 5);
    programm.waehle("Anzeigen1");
    auto *auswertung = &programm.anwendung().auswertung();
    QTest::mouseClick(kind<QPushButton>(auswertung, "VerlaufZeigen"), Qt::LeftButton);
    VerlaufsFenster &fenster = programm.anwendung().verlaufsfenster();
    QVERIFY(fenster.isVisible());
    auto *tabelle = kind<QTableWidget>(&fenster, "VerlaufTabelle");
    QCOMPARE(tabelle->rowCount(), 5);
    QCOMPARE(tabelle->item(0, 1)->text(), QStringLiteral("Wurzelziehen"));
    QCOMPARE(tabelle->item(0, 5)->text(), QStringLiteral("richtig"));
    QCOMPARE(tabelle->item(1, 5)->text(), QStringLiteral("falsch"));
    auto *diagramm = kind<Verlaufsdiagramm>(&fenster, "VerlaufDiagramm");
    QCOMPARE(diagramm->tage().size(), 1);
    QCOMPARE(diagramm->tage().first().richtig, 3);
    QCOMPARE(diagramm->tage().first().falsch, 2);
    // The chart as drawn: a green bar, with red above it, on white paper.
    QImage bild(600, 240, QImage::Format_RGB32);
    {
        QPainter maler(&bild);
        Verlaufsdiagramm::zeichne(maler, QRectF(0, 0, 600, 240), diagramm->tage());
    }
    int gruen = 0, rot = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            gruen += c.green() > 120 && c.red() < 40;
            rot += c.red() > 180 && c.green() < 60;
        }
    QVERIFY2(gruen > 500 && rot > 200, qPrintable(QStringLiteral("%1 green, %2 red").arg(gruen).arg(rot)));
    // A new answer shows at once.
    beantworte(programm, 1);
    QCOMPARE(tabelle->rowCount(), 6);
}

void TestVerlaufsansicht::csvUndPdf()
{
    testsupport::Programm programm(34);
    beantworte(programm, 4);
    VerlaufsFenster &fenster = programm.anwendung().verlaufsfenster();
    fenster.anzeigen();
    QTemporaryDir ziel;
    const QString csv = ziel.filePath(QStringLiteral("v.csv"));
    QVERIFY(fenster.speichereCsv(csv));
    QFile datei(csv);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(datei.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(programm.anwendung().verlauf().anzahl() >= 2);
    QCOMPARE(zeilen.size(), programm.anwendung().verlauf().anzahl() + 1);
    const QString aufgabe = programm.fenster<RechenFenster>("MenuItem1")->aufgabe()->aufgabentext();
    const QString pdf = ziel.filePath(QStringLiteral("v.pdf"));
    QVERIFY(fenster.speicherePdf(pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(20000));
    const QString inhalt = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(inhalt.contains(QStringLiteral("Verlauf aller Antworten")), qPrintable(inhalt));
    QVERIFY2(inhalt.contains(QStringLiteral("Wurzelziehen")), qPrintable(inhalt));
    QCOMPARE(inhalt.count(QStringLiteral("richtig")) >= 2, true);
    QVERIFY2(inhalt.contains(aufgabe.left(4)), qPrintable(aufgabe));
}

void TestVerlaufsansicht::loeschenNurNachJa()
{
    testsupport::Programm programm(35);
    beantworte(programm, 2);
    VerlaufsFenster &fenster = programm.anwendung().verlaufsfenster();
    fenster.anzeigen();
    programm.dialoge().antworte(tk::mrNo);
    QTest::mouseClick(kind<QPushButton>(&fenster, "VerlaufLoeschen"), Qt::LeftButton);
    QCOMPARE(programm.dialoge().texte.size(), 1);
    QVERIFY(programm.dialoge().texte.first().contains(QStringLiteral("2 gespeicherten Antworten")));
    QCOMPARE(programm.anwendung().verlauf().anzahl(), 2);
    programm.dialoge().antworte(tk::mrYes);
    QTest::mouseClick(kind<QPushButton>(&fenster, "VerlaufLoeschen"), Qt::LeftButton);
    QCOMPARE(programm.anwendung().verlauf().anzahl(), 0);
    QCOMPARE(kind<QTableWidget>(&fenster, "VerlaufTabelle")->rowCount(), 0);
    QVERIFY(programm.hauptfenster().startseite()->kachel(QStringLiteral("MenuItem1"))->text().contains(
        QStringLiteral("Noch nicht geübt")));
}

QTEST_MAIN(TestVerlaufsansicht)
#include "tst_verlaufsansicht.moc"
