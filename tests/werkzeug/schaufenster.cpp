// SPDX-License-Identifier: GPL-3.0-or-later
// Opens one window as a pupil would and saves its picture, for looking at a window without clicking through the menu:
//
//   murvantel_schaufenster <picture.png> <menu entry> [step …]
//
// A step presses a button by its objectName ("Neu", "Weiter", "Pruefen"), types into a box ("Feld1=3/4"), or checks
// a choice ("Wahl2"). "Loesungsweg" also saves the worked solution beside the picture (<picture>-loesungsweg.png);
// "groesse=WxH" resizes the window; "maximiert" maximises it and "normal" shows it unmaximised (as the window manager
// does, on a real X server); "fenster=<objectName>" goes on in another top-level window (one a step opened); "schwer"
// and "leicht" set the difficulty before the window opens; "dunkel" gives the application a dark colour scheme.
// Runs on any platform, offscreen too (QT_QPA_PLATFORM=offscreen).
#include "../alle/dunkel.h"
#include "anwendung.h"
#include "loesungswegfenster.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: murvantel_schaufenster <picture.png> <menu entry> [step …]\n");
        return 2;
    }
    testsupport::Programm programm(1);
    const QString bild = QString::fromLocal8Bit(argv[1]);
    for (int i = 3; i < argc; ++i) {
        const QString s = QString::fromLocal8Bit(argv[i]);
        if (s == QLatin1String("schwer"))
            programm.anwendung().setzeSchwierigkeit(Schwierigkeit::Schwer);
        else if (s == QLatin1String("leicht"))
            programm.anwendung().setzeSchwierigkeit(Schwierigkeit::Leicht);
        else if (s == QLatin1String("dunkel"))
            dunkel::anwenden();
    }
    programm.waehle(argv[2]);
    QWidget *fenster = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() != QLatin1String("Main"))
            fenster = w;
    if (!fenster) {
        std::fprintf(stderr, "no window opened\n");
        return 1;
    }
    QTest::qWait(100);
    for (int i = 3; i < argc; ++i) {
        const QString s = QString::fromLocal8Bit(argv[i]);
        if (s.contains(u'=')) {
            const QString name = s.section(u'=', 0, 0);
            const QString wert = s.section(u'=', 1);
            if (name == QLatin1String("fenster")) {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (w->objectName() == wert)
                        fenster = w;
            } else if (name == QLatin1String("groesse")) {
                fenster->resize(wert.section(u'x', 0, 0).toInt(), wert.section(u'x', 1).toInt());
            } else if (auto *feld = fenster->findChild<QLineEdit *>(name)) {
                testsupport::typeInto(feld, wert);
            }
        } else if (s == QLatin1String("maximiert")) {
            fenster->showMaximized();
            QTest::qWait(300);
        } else if (s == QLatin1String("normal")) {
            fenster->showNormal();
            QTest::qWait(300);
        } else if (auto *knopf = fenster->findChild<QAbstractButton *>(s)) {
            knopf->click();
        }
        QTest::qWait(50);
    }
    QTest::qWait(100);
    fenster->grab().save(bild);
    if (auto *weg = fenster->findChild<LoesungswegFenster *>(); weg && weg->isVisible())
        weg->grab().save(QString(bild).replace(QLatin1String(".png"), QLatin1String("-loesungsweg.png")));
    return 0;
}
