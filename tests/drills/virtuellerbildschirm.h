// SPDX-License-Identifier: GPL-3.0-or-later
// A test program on a screen of a chosen size. Qt's offscreen platform shows one 800 × 600 screen unless a
// configuration file gives it another; window tests that measure where a window opens need the size a pupil has.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QTemporaryFile>
#include <QTest>

namespace testsupport {

// Under the offscreen platform, the one screen becomes `breite` × `hoehe` (all of it free). Call before the
// application object is made; other platforms keep their screens.
inline void virtuellerBildschirm(int breite, int hoehe)
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    static QTemporaryFile datei;
    if (!datei.open())
        return;
    datei.write(QByteArrayLiteral(R"({"screens": [{"name": "Bildschirm", "x": 0, "y": 0, "width": %1, "height": %2,)"
                                  R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                    .replace("%1", QByteArray::number(breite))
                    .replace("%2", QByteArray::number(hoehe)));
    datei.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + datei.fileName().toLocal8Bit());
}

} // namespace testsupport

// QTEST_MAIN on a screen of that size.
#define MURVANTEL_TEST_AUF_BILDSCHIRM(Klasse, breite, hoehe)                                                           \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        testsupport::virtuellerBildschirm(breite, hoehe);                                                              \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        Klasse tc;                                                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
