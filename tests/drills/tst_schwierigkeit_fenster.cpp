// SPDX-License-Identifier: GPL-3.0-or-later
// The difficulty chosen from the real menu (Voreinstellungen › Schwierigkeitsgrad) reaches the next task of the
// windows: the quadratic drill gets a leading factor at "schwer" and small numbers at "leicht", the coordinate
// window points in halves that a click between two pixels hits; and the level is remembered for the next start.
#include "anwendung.h"
#include "koordinatenfenster.h"
#include "loesungswegfenster.h"
#include "quadratgleichungsdialog.h"
#include "testsupport.h"
#include "ungleichungsdialog.h"
#include "wertetabellendialog.h"

#include <QAction>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <memory>

using testsupport::kind;
using testsupport::Programm;

namespace {

// "4x² - 80x + 400 = 324": the factor before x² (1 when there is none), and the numbers.
struct Gleichung {
    long long a = 0, b = 0, c = 0, d = 0;
};

std::optional<Gleichung> gelesen(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d*)x² ([+-]) (\\d+)x \\+ (\\d+) = (\\d+)$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return Gleichung{m.captured(1).isEmpty() ? 1 : m.captured(1).toLongLong(),
                     m.captured(3).toLongLong() * (m.captured(2) == QLatin1String("-") ? -1 : 1),
                     m.captured(4).toLongLong(), m.captured(5).toLongLong()};
}

// The two whole solutions of a·x² + b·x + c = d, smaller first, found by trying, as a check independent of the task.
QStringList loesungen(const Gleichung &g)
{
    QStringList l;
    for (long long x = -60; x <= 60; ++x)
        if (g.a * x * x + g.b * x + g.c == g.d)
            l << QString::number(x);
    return l;
}

} // namespace

class TestSchwierigkeitFenster : public QObject
{
    Q_OBJECT

    // The preferences of this test alone, so that no other test started at the same time changes them under it.
    QTemporaryDir m_einstellungen;
    std::unique_ptr<Programm> m_programm;

    QAction *stufeneintrag(const char *name) { return m_programm->hauptfenster().eintrag(QString::fromLatin1(name)); }

    // "&Neu" in the quadratic drill, then its equation.
    QString neueGleichung(QuadratgleichungsDialog *dlg)
    {
        QTest::mouseClick(kind<QPushButton>(dlg, "Button2"), Qt::LeftButton);
        return kind<QLabel>(dlg, "Label1")->text();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_einstellungen.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_einstellungen.path());
    }

    void init() { m_programm = std::make_unique<Programm>(); }
    void cleanup() { m_programm.reset(); }

    // The menu's three levels, one checked; each choice is the program's level.
    void menueWaehltDieStufe()
    {
        QVERIFY(stufeneintrag("SchwierigkeitMittel")->isChecked());
        for (const auto &[eintrag, stufe] : {std::pair{"SchwierigkeitLeicht", Schwierigkeit::Leicht},
                                             std::pair{"SchwierigkeitSchwer", Schwierigkeit::Schwer},
                                             std::pair{"SchwierigkeitMittel", Schwierigkeit::Mittel}}) {
            m_programm->waehle(eintrag);
            QCOMPARE(m_programm->anwendung().schwierigkeit(), stufe);
            QVERIFY(stufeneintrag(eintrag)->isChecked());
        }
    }

    // The quadratic drill: at "schwer" a factor before x², at "leicht" small numbers, and the level chosen while the
    // window is open counts from its next task on. Answers typed as a pupil does are judged right.
    void quadratgleichungFolgtDerStufe()
    {
        m_programm->waehle("SchwierigkeitSchwer");
        m_programm->waehle("QuadratischeGleichung2");
        auto *dlg = m_programm->fenster<QuadratgleichungsDialog>("QuadratischeGleichung2");
        QVERIFY(dlg);
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        for (int i = 0; i < 20; ++i) {
            const QString text = neueGleichung(dlg);
            const auto g = gelesen(text);
            QVERIFY2(g, qPrintable(text));
            QVERIFY2(g->a >= 2 && g->a <= 4, qPrintable(text));
            const QStringList x = loesungen(*g);
            QCOMPARE(x.size(), 2);
            QLineEdit *x1 = kind<QLineEdit>(dlg, "Edit1");
            QTRY_VERIFY(x1->hasFocus());
            QTest::keyClicks(x1, x[0]);
            QTest::keyClick(x1, Qt::Key_Tab);
            QTest::keyClicks(kind<QLineEdit>(dlg, "Edit2"), x[1]);
            QTest::keyClick(kind<QLineEdit>(dlg, "Edit2"), Qt::Key_Return);
            QCOMPARE(kind<QLabel>(dlg, "Label9")->text(), QStringLiteral("Das Ergebnis ist richtig"));
        }
        // The equation on screen stays until "&Neu"; the new level makes the next one.
        const QString vorher = kind<QLabel>(dlg, "Label1")->text();
        m_programm->waehle("SchwierigkeitLeicht");
        QCOMPARE(kind<QLabel>(dlg, "Label1")->text(), vorher);
        for (int i = 0; i < 20; ++i) {
            const QString text = neueGleichung(dlg);
            const auto g = gelesen(text);
            QVERIFY2(g && g->a == 1, qPrintable(text));
            // (x ∓ p)² = q² with p and q at most 5.
            QVERIFY2(std::abs(g->b) <= 10 && g->d <= 25, qPrintable(text));
        }
    }

    // The coordinate window at "schwer": every point has a half, written with a comma; a click on either pixel beside
    // the half is right, and the worked solution names the point.
    void koordinatenInHalben()
    {
        m_programm->waehle("SchwierigkeitSchwer");
        m_programm->waehle("Koordinatensystem1");
        auto *fenster = m_programm->fenster<KoordinatenFenster>("Koordinatensystem1");
        QVERIFY(fenster);
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        QTest::mouseClick(kind<QPushButton>(fenster, "Button1"), Qt::LeftButton);
        static const QRegularExpression halb(QStringLiteral("^-?\\d+,5$"));
        static const QRegularExpression zahl(QStringLiteral("^-?\\d+(,5)?$"));
        for (int i = 0; i < 4; ++i) {
            QTest::mouseClick(kind<QPushButton>(fenster, "button2"), Qt::LeftButton);
            const QString xText = kind<QLineEdit>(fenster, "Edit1")->text();
            const QString yText = kind<QLineEdit>(fenster, "Edit2")->text();
            QVERIFY2(zahl.match(xText).hasMatch() && zahl.match(yText).hasMatch(), qPrintable(xText + "|" + yText));
            QVERIFY(halb.match(xText).hasMatch() || halb.match(yText).hasMatch());
            const double x = QString(xText).replace(u',', u'.').toDouble();
            const double y = QString(yText).replace(u',', u'.').toDouble();
            QVERIFY(std::abs(x) <= 10 && std::abs(y) <= 10);
            // Left of the point by half a unit: wrong, and the message says where.
            const int px = 200 + static_cast<int>(std::floor(15 * x)), py = 170 - static_cast<int>(std::ceil(15 * y));
            QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, QPoint(px - 8, py));
            QVERIFY(kind<QLabel>(fenster, "Label2")->text().startsWith(QStringLiteral("Das Ergebnis ist falsch")));
            for (const QPoint klick : {QPoint(px, py), QPoint(200 + static_cast<int>(std::ceil(15 * x)),
                                                              170 - static_cast<int>(std::floor(15 * y)))}) {
                QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, klick);
                QCOMPARE(kind<QLabel>(fenster, "Label2")->text(), QStringLiteral("Das Ergebnis ist richtig"));
            }
            const Loesungsweg weg = fenster->loesungswegZeigen();
            QCOMPARE(weg.antwort, QStringLiteral("P(%1\u00A0¦\u00A0%2)").arg(xText, yText));
        }
        fenster->loesungsweg()->fenster()->close();
        QTest::mouseClick(kind<QPushButton>(fenster, "CancelBtn"), Qt::LeftButton);
    }

    // The value table at "schwer" asks for the slope as a fraction, and says so.
    void wertetabelleMitBruch()
    {
        m_programm->waehle("SchwierigkeitSchwer");
        m_programm->waehle("Funktionen1");
        auto *dlg = m_programm->fenster<WertetabellenDialog>("Funktionen1");
        QVERIFY(dlg);
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        QTest::mouseClick(kind<QPushButton>(dlg, "Button2"), Qt::LeftButton);
        const WertetabellenAufgabe &a = dlg->aufgabe();
        QVERIFY(a.nenner >= 2);
        QCOMPARE(kind<QLineEdit>(dlg, "Edit15")->toolTip(), QStringLiteral("Die Steigung m als Bruch, z. B. -3/4"));
        // Every x a multiple of the denominator, as the table shows it.
        for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"})
            QCOMPARE(kind<QLineEdit>(dlg, name)->text().toInt() % a.nenner, 0);
    }

    // The inequality window at both levels: every task fills a region (the levels promise one), and the worked
    // solution's test point is the origin exactly at "leicht".
    void ungleichungenFaerbenImmer()
    {
        m_programm->waehle("Ungleichungen1");
        auto *dlg = m_programm->fenster<UngleichungsDialog>("Ungleichungen1");
        QVERIFY(dlg);
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        for (const char *stufe : {"SchwierigkeitLeicht", "SchwierigkeitSchwer"}) {
            m_programm->waehle(stufe);
            const bool leicht = QByteArray(stufe).endsWith("Leicht");
            for (int i = 0; i < 60; ++i) {
                QTest::mouseClick(kind<QPushButton>(dlg, "Button1"), Qt::LeftButton);
                QVERIFY(dlg->gefaerbt());
                QTest::mouseClick(kind<QPushButton>(dlg, "Button2"), Qt::LeftButton);
                const Loesungsweg weg = dlg->loesungswegZeigen();
                QCOMPARE(weg.eingaben.size(), 3);
                QCOMPARE(weg.schritte.value(0).startsWith(QStringLiteral("Prüfpunkt T(0\u00A0¦\u00A00)")), leicht);
                for (const Gerade &g : dlg->aufgabe().geraden())
                    QCOMPARE(g.steigung().istGanz(), leicht);
            }
        }
    }

    // The level chosen from the menu is kept in the preferences, and a program started afterwards begins with it.
    void stufeBleibtGespeichert()
    {
        m_programm->waehle("SchwierigkeitSchwer");
        QSettings einstellungen(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("murvantel"),
                                QStringLiteral("murvantel"));
        QCOMPARE(einstellungen.value(QStringLiteral("schwierigkeitsgrad")).toString(), QStringLiteral("schwer"));
        m_programm.reset();

        Uhrzufall zufall(5);
        testsupport::TestDialoge dialoge;
        QTemporaryDir verlauf;
        {
            Anwendung zweite(zufall, dialoge, verlauf.path());
            QCOMPARE(zweite.schwierigkeit(), Schwierigkeit::Schwer);
            QVERIFY(zweite.hauptfenster().eintrag(QStringLiteral("SchwierigkeitSchwer"))->isChecked());
            zweite.hauptfenster().eintrag(QStringLiteral("SchwierigkeitLeicht"))->trigger();
        }
        {
            Anwendung dritte(zufall, dialoge, verlauf.path());
            QCOMPARE(dritte.schwierigkeit(), Schwierigkeit::Leicht);
        }
        // A setting the program does not know starts it at "mittel".
        einstellungen.setValue(QStringLiteral("schwierigkeitsgrad"), QStringLiteral("sehr schwer"));
        einstellungen.sync();
        Anwendung vierte(zufall, dialoge, verlauf.path());
        QCOMPARE(vierte.schwierigkeit(), Schwierigkeit::Mittel);
    }
};

QTEST_MAIN(TestSchwierigkeitFenster)
#include "tst_schwierigkeit_fenster.moc"
