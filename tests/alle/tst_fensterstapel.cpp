// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation stays above the main window when the pupil goes back to the main window and its menu, as a window
// manager stacks it; F1 there still explains the main window. Only a real X server with a window manager can show
// this: the test runs under tests/programm/xsitzung.py (Xvfb and openbox) and skips on other platforms.
#include "hilfefenster.h"
#include "testsupport.h"

#include <QMenuBar>
#include <QProcess>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest>

#include <optional>

using testsupport::kind;

namespace {

// The managed windows from bottom to top, as the window manager keeps them on the root window.
QList<WId> stapel()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"),
                                          QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!xprop.waitForFinished(10000))
        return {};
    // "_NET_CLIENT_LIST_STACKING: window id # 0x200006, 0x400008"
    const QString ausgabe = QString::fromLatin1(xprop.readAllStandardOutput());
    QList<WId> fenster;
    for (const QString &teil : ausgabe.section(u'#', 1).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const WId id = teil.trimmed().toULongLong(&ok, 16);
        if (ok)
            fenster << id;
    }
    return fenster;
}

// True once `oben` lies above `unten` in the window manager's stack.
bool liegtUeber(const QWidget *oben, const QWidget *unten)
{
    const QList<WId> s = stapel();
    const qsizetype o = s.indexOf(oben->winId());
    const qsizetype u = s.indexOf(unten->winId());
    return o >= 0 && u >= 0 && o > u;
}

// A click of the left mouse button at `ort` on the screen, as real input through the X server: the window manager
// answers it as it answers a pupil. (A window's own request to be activated may be refused as focus stealing when its
// time stamp is not newer than the active window's.)
bool klick(QPoint ort)
{
    return QProcess::execute(QStringLiteral(PYTHON), {QStringLiteral(KLICK), QString::number(ort.x()),
                                                      QString::number(ort.y())})
           == 0;
}

// A point of `fenster`'s title bar that `verdeckt` does not cover, away from the bar's buttons at both ends.
std::optional<QPoint> freieTitelleiste(const QWidget *fenster, const QWidget *verdeckt)
{
    const QRect rahmen = fenster->frameGeometry();
    const int y = (rahmen.top() + fenster->geometry().top()) / 2;
    const QRect frei = rahmen.adjusted(100, 0, -100, 0);
    for (int schritt = 0; schritt <= frei.width() / 2; schritt += 20)
        for (const int x : {frei.center().x() - schritt, frei.center().x() + schritt})
            if (!verdeckt->frameGeometry().contains(x, y))
                return QPoint(x, y);
    return std::nullopt;
}

} // namespace

class TestFensterstapel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void auswertungBleibtOben();

private:
    std::unique_ptr<testsupport::Programm> m_programm;
};

void TestFensterstapel::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with a window manager: run under tests/programm/xsitzung.py");
    m_programm = std::make_unique<testsupport::Programm>();
}

void TestFensterstapel::auswertungBleibtOben()
{
    Hauptfenster &haupt = m_programm->hauptfenster();
    haupt.show();
    QVERIFY(QTest::qWaitForWindowActive(&haupt));

    m_programm->waehle("Anzeigen1");
    QWidget *auswertung = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("BtnBottomDlg"))
            auswertung = w;
    QVERIFY(auswertung);
    QTRY_COMPARE(QApplication::activeWindow(), auswertung);
    QTRY_VERIFY(liegtUeber(auswertung, &haupt));

    // The pupil clicks into the main window: the window manager activates and raises it.
    const std::optional<QPoint> titel = freieTitelleiste(&haupt, auswertung);
    QVERIFY2(titel, "the evaluation covers the whole title bar of the main window");
    QVERIFY(klick(*titel));
    QTRY_COMPARE(QApplication::activeWindow(), &haupt);
    QTest::qWait(200); // the restacking has no event of its own to wait for
    QVERIFY2(liegtUeber(auswertung, &haupt), "the evaluation went behind the main window");
    QVERIFY(auswertung->isVisible());

    // … and opens its menu, then leaves it again.
    QMenu *menue = haupt.findChild<QMenu *>(QStringLiteral("Auswertung1Menu"));
    QVERIFY(menue);
    haupt.menuBar()->setActiveAction(menue->menuAction());
    QTRY_VERIFY(menue->isVisible());
    QTest::keyClick(menue, Qt::Key_Escape);
    QTest::keyClick(haupt.menuBar(), Qt::Key_Escape);
    QTRY_VERIFY(!menue->isVisible());
    QTest::qWait(200);
    QVERIFY2(liegtUeber(auswertung, &haupt), "the evaluation went behind the main window");

    // F1 in the active main window explains the main window, not the evaluation above it.
    QTest::keyClick(haupt.windowHandle(), Qt::Key_F1);
    HilfeFenster &hilfe = m_programm->anwendung().hilfe();
    QTRY_VERIFY(hilfe.isVisible());
    QVERIFY(kind<QTextBrowser>(&hilfe, "Hilfetext")->toPlainText().startsWith(QStringLiteral("Murvantel")));
}

QTEST_MAIN(TestFensterstapel)
#include "tst_fensterstapel.moc"
