// Start-up of the program: the icon, the German texts of Qt's own dialogs, fonts, and the ten windows.
#include "shell/startup.h"

#include "drills/unit3.h"
#include "drills/unit5.h"
#include "drills/unitlin.h"
#include "drills/unitpro.h"
#include "graphs/unit2.h"
#include "graphs/unitgl.h"
#include "graphs/unitko.h"
#include "graphs/unitungl.h"
#include "shell/hilfe.h"
#include "shell/toolkit.h"
#include "shell/unit1.h"
#include "shell/unit4.h"
#include "shell/zugang.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

static void initResources()
{
    Q_INIT_RESOURCE(murvantel);
}

namespace startup {

void registerIcon()
{
    initResources();
}

void initToolkit(QApplication &app)
{
#if defined(__GLIBC__)
    // glibc raises the size from which a block gets pages of its own to the largest block freed so far. After the
    // first window bitmap of some megabytes had been freed, every later bitmap, picture and long text came from the
    // shared heap, whose freed pages stay with the program: windows resized and closed lesson after lesson left it
    // holding tens of megabytes it no longer used. With a fixed threshold every block of 128 KiB or more goes back to
    // the system as soon as it is freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    tk::initFonts();
    // Menus, message boxes and the help window speak in the main window's font.
    QApplication::setFont(tk::font(QStringLiteral("System"), 13));
    QApplication::setApplicationName(QStringLiteral("Murvantel"));
    QApplication::setWindowIcon(tk::lazyIcon([] {
        static const QIcon icon(QPixmap(QStringLiteral(":/MAINICON"), "PNG"));
        return icon;
    }));
}

void createWindows()
{
    Main = new TMain;
    Parabel = new TParabel;
    qgleichung = new Tqgleichung;
    BtnBottomDlg = new TBtnBottomDlg;
    Funktion = new TFunktion;
    BtnBottomDlg2 = new TBtnBottomDlg2;
    BtnBottomDlg3 = new TBtnBottomDlg3;
    gleichung = new Tgleichung;
    BtnBottomDlg1 = new TBtnBottomDlg1;
    TrigForm = new TTrigForm;
    // Qt polishes every new widget in the first turn of the event loop, before the main window is first painted;
    // the windows that are not open yet are polished when they first open instead.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    const QList<QWidget *> exercises{Parabel, qgleichung, BtnBottomDlg, Funktion, BtnBottomDlg2,
                                     BtnBottomDlg3, gleichung, BtnBottomDlg1, TrigForm};
    for (QWidget *window : exercises)
        tk::releaseScreenPictureWhenClosed(window);
    zugang::benennen();
    hilfe::verbinden(QList<QWidget *>{Main} + exercises);
}

} // namespace startup
