// SPDX-License-Identifier: GPL-3.0-or-later
#include "start.h"

#include "gezeichnetessymbol.h"
#include "toolkit.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QSocketNotifier>
#include <QTranslator>

#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace start {

namespace {

bool uebersetzungLaden(QTranslator &uebersetzung)
{
    return uebersetzung.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// While the application object is being made: Qt's own words about a display it cannot open are replaced by one
// German line, and its abort by exit code 1.
void ohneAnzeige(QtMsgType typ, const QMessageLogContext &kontext, const QString &text)
{
    if (typ == QtFatalMsg) {
        std::fputs("murvantel: Keine Anzeige gefunden – das Programm braucht eine grafische Oberfläche "
                   "(X11 oder Wayland).\n",
                   stderr);
        std::_Exit(1);
    }
    if (QByteArray(kontext.category ? kontext.category : "").startsWith("qt.qpa"))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

std::optional<int> befehlszeile(int argc, char *argv[])
{
    // Without options there is nothing to read: the window opens at once.
    if (argc <= 1)
        return std::nullopt;
    // A core application for the parser's German texts, gone before the real one is made.
    QCoreApplication kern(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("murvantel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MURVANTEL_VERSION));
    QTranslator uebersetzung;
    if (uebersetzungLaden(uebersetzung))
        QCoreApplication::installTranslator(&uebersetzung);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Murvantel – Mathematik üben für die Klassen 7 bis 9."));
    const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Zeigt diese Hilfe und endet."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Zeigt die Versionsnummer und endet."));
    parser.addOption(hilfe);
    parser.addOption(version);
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "murvantel: %s\n%s", qPrintable(parser.errorText()),
                     "Mehr dazu: murvantel --help\n");
        return 2;
    }
    if (parser.isSet(hilfe)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("Murvantel %s\n", MURVANTEL_VERSION);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "murvantel: Unerwartetes Argument „%s“.\nMehr dazu: murvantel --help\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        return 2;
    }
    return std::nullopt;
}

QApplication *anwendungsobjekt(int &argc, char *argv[])
{
    const QtMessageHandler vorher = qInstallMessageHandler(ohneAnzeige);
    auto *app = new QApplication(argc, argv);
    qInstallMessageHandler(vorher);
    return app;
}

int endesignaleSperren()
{
    sigset_t signale;
    sigemptyset(&signale);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&signale, signal);
    if (sigprocmask(SIG_BLOCK, &signale, nullptr) != 0)
        return -1;
    return signalfd(-1, &signale, SFD_CLOEXEC | SFD_NONBLOCK);
}

void endesignaleBeachten(QApplication &app, int deskriptor)
{
    if (deskriptor < 0)
        return;
    auto *melder = new QSocketNotifier(deskriptor, QSocketNotifier::Read, &app);
    QObject::connect(melder, &QSocketNotifier::activated, &app, [deskriptor] {
        signalfd_siginfo info;
        while (::read(deskriptor, &info, sizeof info) == sizeof info) {
        }
        QCoreApplication::quit();
    });
}

void richteEin(QApplication &app)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto *uebersetzung = new QTranslator(&app);
    if (uebersetzungLaden(*uebersetzung))
        QCoreApplication::installTranslator(uebersetzung);
    tk::initFonts();
    // Menus, message boxes and the help window speak in the main window's font.
    QApplication::setFont(tk::font(QStringLiteral("System"), 13));
    QApplication::setApplicationName(QStringLiteral("Murvantel"));
    QApplication::setApplicationVersion(QStringLiteral(MURVANTEL_VERSION));
    // The icon in the sizes a window manager puts on a window's frame and task list, each read when asked for. An X
    // window carries every size in a property made when it opens; larger sizes come from the installed icon theme.
    QApplication::setWindowIcon(tk::symbolAusDateien(QStringLiteral(":/icons/%1.png"), {16, 32, 48, 64}));
}

} // namespace start
