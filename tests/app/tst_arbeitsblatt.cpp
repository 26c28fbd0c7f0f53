// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets as the teacher gets them: the PDF read back as text holds every task and, after "Lösungen", every answer
// in order; a task with a drawing has it on the page in its colours; the dialog behind Auswertung › Drucken makes one.
#include "arbeitsblatt.h"
#include "geradengleichung.h"
#include "testsupport.h"

#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include <tuple>

class TestArbeitsblatt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void aufgabenUndLoesungen_data();
    void aufgabenUndLoesungen();
    void zeichnungAufDemBlatt();
    void ueberDasMenue();
};

namespace {

QString pdfText(const QString &pdf)
{
    QProcess p;
    // In the order the page was written, not as columns a reader would guess.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Without blanks and line breaks: the page breaks a long line where it likes.
QString dicht(QString text)
{
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

QImage seite(const QString &pdf, int nummer, const QString &ordner)
{
    QProcess p;
    const QString stamm = ordner + QStringLiteral("/seite");
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"),
                                         QString::number(nummer), QStringLiteral("-l"), QString::number(nummer),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stamm});
    p.waitForFinished(30000);
    return QImage(stamm + QStringLiteral(".png"));
}

} // namespace

void TestArbeitsblatt::initTestCase()
{
    testsupport::Programm programm; // sets Qt up as the program does
}

void TestArbeitsblatt::aufgabenUndLoesungen_data()
{
    QTest::addColumn<QStringList>("themen");
    QTest::addColumn<int>("stufe");
    QTest::newRow("alle, mittel") << arbeitsblatt::themen() << int(Schwierigkeit::Mittel);
    QTest::newRow("Wurzeln, schwer") << QStringList{QStringLiteral("MenuItem1")} << int(Schwierigkeit::Schwer);
    QTest::newRow("Graphen, schwer") << QStringList{QStringLiteral("Normalparabel"), QStringLiteral("AllgemeineParabeln"),
                                                    QStringLiteral("Potenzfunktionen1"),
                                                    QStringLiteral("Exponentialfunktion2")}
                                     << int(Schwierigkeit::Schwer);
    QTest::newRow("Gleichungssysteme, leicht")
        << QStringList{QStringLiteral("Gleichsetzungsverfahren1"), QStringLiteral("Additionsverfahren1"),
                       QStringLiteral("Einsetzungsverfahren1")}
        << int(Schwierigkeit::Leicht);
}

void TestArbeitsblatt::aufgabenUndLoesungen()
{
    QFETCH(QStringList, themen);
    QFETCH(int, stufe);
    QVERIFY(arbeitsblatt::themen().size() >= 10);
    Uhrzufall zufall(41);
    const auto aufgaben = arbeitsblatt::erzeuge(themen, static_cast<Schwierigkeit>(stufe), 20, zufall);
    QCOMPARE(aufgaben.size(), std::size_t(20));
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("blatt.pdf"));
    QVERIFY(arbeitsblatt::alsPdf(pdf, aufgaben, static_cast<Schwierigkeit>(stufe)));
    if (qEnvironmentVariableIsSet("MURVANTEL_BLATT"))
        QFile::copy(pdf, qEnvironmentVariable("MURVANTEL_BLATT") + QString::number(stufe) + QStringLiteral(".pdf"));
    const QString text = dicht(pdfText(pdf));
    const qsizetype schluessel = text.indexOf(QStringLiteral("LösungenzumArbeitsblatt"));
    QVERIFY2(schluessel > 0, "no answer key");
    qsizetype vorige = 0;
    qsizetype vorigeLoesung = schluessel;
    for (const arbeitsblatt::Aufgabe &a : aufgaben) {
        // Each task before the key, in order, and its answer in the key, in order.
        const QString aufgabe = dicht(a.text);
        const qsizetype wo = text.indexOf(aufgabe, vorige);
        QVERIFY2(wo >= 0 && wo < schluessel, qPrintable(aufgabe + QStringLiteral(" not in ") + text.left(schluessel)));
        vorige = wo + 1;
        const QString loesung = dicht(a.loesung);
        const qsizetype wl = text.indexOf(loesung, vorigeLoesung);
        QVERIFY2(wl > schluessel, qPrintable(a.loesung));
        vorigeLoesung = wl;
    }
}

void TestArbeitsblatt::zeichnungAufDemBlatt()
{
    QTemporaryDir ordner;
    const auto farben = [&](const QStringList &themen) {
        Uhrzufall zufall(42);
        const auto aufgaben = arbeitsblatt::erzeuge(themen, Schwierigkeit::Leicht, 2, zufall);
        const QString pdf = ordner.filePath(QStringLiteral("bild.pdf"));
        arbeitsblatt::alsPdf(pdf, aufgaben, Schwierigkeit::Leicht);
        const QImage bild = seite(pdf, 1, ordner.path());
        int blau = 0, gruen = 0, rot = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                blau += c.blue() > 200 && c.red() < 80 && c.green() < 80;
                gruen += c.green() > 100 && c.red() < 60 && c.blue() < 60;
                // The grid's thin red lines come out pink at this page resolution.
                rot += c.red() > 200 && c.red() - c.green() > 30 && std::abs(c.green() - c.blue()) < 20;
            }
        return std::tuple{blau, gruen, rot};
    };
    // Lines through marked grid points at the easy level: the blue line and the green points are on the paper.
    const auto [blau, gruen, rot] = farben({QStringLiteral("Geradengleichung1")});
    QVERIFY2(blau > 100 && gruen > 20, qPrintable(QStringLiteral("%1 blue, %2 green").arg(blau).arg(gruen)));
    // A parabola on the red grid of its window.
    const int gitter = std::get<2>(farben({QStringLiteral("Normalparabel")}));
    QVERIFY2(gitter > 1000, qPrintable(QString::number(gitter)));
    // Roots have no drawing.
    const auto [wurzelBlau, wurzelGruen, wurzelRot] = farben({QStringLiteral("MenuItem1")});
    QCOMPARE(wurzelBlau + wurzelRot, 0);
    Q_UNUSED(wurzelGruen);
    Q_UNUSED(rot);
}

void TestArbeitsblatt::ueberDasMenue()
{
    testsupport::Programm programm(43);
    programm.anwendung().setzeSchwierigkeit(Schwierigkeit::Schwer);
    programm.waehle("Drucken1");
    ArbeitsblattDialog &dialog = programm.anwendung().arbeitsblatt();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.stufe(), Schwierigkeit::Schwer);
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("menue.pdf"));
    QVERIFY2(!dialog.speicherePdf(pdf), "a sheet without any exercise");
    auto *liste = testsupport::kind<QListWidget>(&dialog, "ArbeitsblattThemen");
    liste->item(0)->setCheckState(Qt::Checked);
    testsupport::kind<QSpinBox>(&dialog, "ArbeitsblattAnzahl")->setValue(3);
    QVERIFY(dialog.speicherePdf(pdf));
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("Arbeitsblatt")));
    QVERIFY(text.contains(QStringLiteral("Schwierigkeitsgrad schwer")));
    QVERIFY(text.contains(QStringLiteral("3.")));
}

QTEST_MAIN(TestArbeitsblatt)
#include "tst_arbeitsblatt.moc"
