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
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

using testsupport::kind;

class TestVerlaufsansicht : public QObject
{
    Q_OBJECT
private slots:
    void antwortenWerdenBehalten();
    void kachelnZeigenUndOeffnen();
    void ersterFrameZeigtDenVerlauf();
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

// The history is read while the window system maps the main window; the first frame must still show what it holds,
// never a page of "Noch nicht geübt" that changes a moment later.
void TestVerlaufsansicht::ersterFrameZeigtDenVerlauf()
{
    testsupport::Programm programm(33);
    {
        // An earlier run's answers, in the file the program is about to open.
        Verlauf frueher(programm.verlaufsordner());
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
    QToolButton *kachel = programm.hauptfenster().startseite()->kachel(QStringLiteral("MenuItem1"));

    // What the tile says when the main window paints its first frame.
    class ErsterFrame : public QObject
    {
    public:
        explicit ErsterFrame(QToolButton *kachel) : m_kachel(kachel) {}
        QString text;
    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && text.isNull())
                text = m_kachel->text();
            return false;
        }
    private:
        QToolButton *m_kachel;
    } ersterFrame(kachel);
    programm.hauptfenster().installEventFilter(&ersterFrame);
    programm.hauptfenster().show();
    QVERIFY(QTest::qWaitForWindowExposed(&programm.hauptfenster()));
    QTRY_VERIFY(!ersterFrame.text.isNull());
    programm.hauptfenster().removeEventFilter(&ersterFrame);
    QVERIFY2(ersterFrame.text.contains(QStringLiteral("Zuletzt 2 von 3 richtig")), qPrintable(ersterFrame.text));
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
