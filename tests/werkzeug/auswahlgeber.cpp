// SPDX-License-Identifier: GPL-3.0-or-later
// A clipboard owner for the real-input run: takes the clipboard or the primary selection with the text of a file and
// serves it, as a desktop program would, until another client takes the selection.
//
//     murvantel_auswahlgeber clipboard|primary <file>
//
// It prints "bereit" once it owns the selection. Qt serves large texts in pieces (INCR) the way Qt programs expect.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QClipboard::Mode modus = qstrcmp(argv[1], "primary") == 0 ? QClipboard::Selection : QClipboard::Clipboard;
    QFile datei(QString::fromLocal8Bit(argv[2]));
    if (!datei.open(QIODevice::ReadOnly))
        return 2;
    auto *daten = new QMimeData;
    // The bytes as they are: text/plain;charset=utf-8 and UTF8_STRING, without a round trip through QString that
    // would mend broken sequences.
    daten->setData(QStringLiteral("text/plain;charset=utf-8"), datei.readAll());
    QClipboard *ablage = QGuiApplication::clipboard();
    ablage->setMimeData(daten, modus);
    QObject::connect(ablage, &QClipboard::changed, &app, [ablage, modus](QClipboard::Mode geaendert) {
        if (geaendert == modus && !(modus == QClipboard::Selection ? ablage->ownsSelection() : ablage->ownsClipboard()))
            QCoreApplication::quit();
    });
    QTimer::singleShot(0, [] {
        std::puts("bereit");
        std::fflush(stdout);
    });
    return app.exec();
}
