// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of every picture window at a window size, run by the test programs of a screen's size and pixel ratio.
#pragma once

#include "scharf.h"

#include <memory>

namespace scharf {

constexpr std::uint64_t kKeim = 20261215;

// The drawing a window makes of its first task at its designed size: what it must draw at every other size too.
inline QImage entwurfsbild(const Bildfenster &f)
{
    testsupport::Programm programm(kKeim);
    QWidget *w = oeffne(programm, f);
    if (!w)
        return {};
    setzeGroesse(w, f.entwurf);
    QTest::mouseClick(testsupport::kind<QPushButton>(w, f.neu), Qt::LeftButton);
    auto *bild = testsupport::kind<tk::ImageControl>(w, f.bild);
    const QImage b = bild ? bild->image() : QImage();
    w->close();
    return b;
}

// `groesse` empty: the window maximised (a fixed-size window keeps its size).
inline void pruefeGroesse(const Bildfenster &f, const QSize &groesse)
{
    const QImage entwurf = entwurfsbild(f);
    QVERIFY(!entwurf.isNull());

    testsupport::Programm programm(kKeim);
    QWidget *w = oeffne(programm, f);
    QVERIFY(w);
    if (groesse.isEmpty()) {
        w->showMaximized();
        QTRY_VERIFY(w->isMaximized() || w->minimumSize() == w->maximumSize());
    } else {
        setzeGroesse(w, groesse);
    }
    QTest::mouseClick(testsupport::kind<QPushButton>(w, f.neu), Qt::LeftButton);
    auto *bild = testsupport::kind<tk::ImageControl>(w, f.bild);
    QVERIFY(bild);
    QCoreApplication::processEvents();

    // The picture at its designed size is what the window holds and gives out, whatever it shows.
    const QImage eigenschaft = bild->property("bild").value<QImage>();
    QCOMPARE(eigenschaft, bild->image());
    if (f.graph || QByteArray(f.eintrag) == "Koordinatensystem1")
        QCOMPARE(eigenschaft, entwurf);
    else
        QCOMPARE(eigenschaft.size(), bild->size()); // the triangle window draws at its picture's size itself

    // The window's room is used: as large as it fits beside and above the controls, keeping the drawing's shape.
    const qreal s = geraetemassstab(bild);
    const QImage shown = gezeigt(bild);
    // SCHARF_BILDER=<folder> keeps each picture as shown and its bitmap, to look at.
    if (qEnvironmentVariableIsSet("SCHARF_BILDER")) {
        shown.save(QStringLiteral("%1/%2-%3.png").arg(qEnvironmentVariable("SCHARF_BILDER"), QString::fromLatin1(f.eintrag)).arg(w->width()));
        bild->image().save(QStringLiteral("%1/%2-bitmap.png").arg(qEnvironmentVariable("SCHARF_BILDER"), QString::fromLatin1(f.eintrag)));
    }
    qInfo("%s in a window of %d × %d: %.3f device pixels to a drawing pixel", f.eintrag, w->width(), w->height(), s);
    if (s == 1) {
        QCOMPARE(shown, bild->image());
    } else {
        int geprueft = 0;
        QCOMPARE(flaechenFalsch(shown, bild, &geprueft), 0);
        QVERIFY(geprueft > 200);
        if (f.graph) {
            const QList<QPoint> graph = graphpixel(bild->image());
            QVERIFY2(graph.size() > 40, qPrintable(QString::number(graph.size())));
            QString erster;
            const int bloecke = bloeckeAmGraphen(shown, bild, graph, &erster);
            QVERIFY2(bloecke == 0, qPrintable(QStringLiteral("%1 of %2 graph pixels, first at %3").arg(bloecke)
                                                  .arg(graph.size()).arg(erster)));
        }
        // Drawn anew, not enlarged: a fair share of the device pixels are not those of the bitmap's pixel beneath.
        const double anders = neuGezeichnet(shown, bild, QRect(QPoint(0, 0), bild->image().size()).adjusted(0, 0, 0, 0));
        QVERIFY2(anders > 0.05, qPrintable(QString::number(anders)));
    }

    // Clicks reach the drawing pixel under them.
    const QString abbildung = klickAbbildung(bild, {{20, 20}, {170, 170}, {245, 200}, {100, 300}, {331, 13}});
    QVERIFY2(abbildung.isEmpty(), qPrintable(abbildung));
    if (QByteArray(f.eintrag) == "Koordinatensystem1") {
        // The coordinate window judges the click at the pixel under it: P(3 ¦ −2) is drawing pixel (245, 200).
        {
            testsupport::ScriptedDraws draws(programm, {13, 8});
            QTest::mouseClick(testsupport::kind<QPushButton>(w, "button2"), Qt::LeftButton);
        }
        auto *urteil = testsupport::kind<tk::Label>(w, "Label2");
        const QRectF r = bild->fromBitmap(QRectF(245, 200, 1, 1));
        const QPoint erster(int(std::ceil(r.left())), int(std::ceil(r.top())));
        const QPoint letzter(int(std::ceil(r.right())) - 1, int(std::ceil(r.bottom())) - 1);
        for (const QPoint &pos : {erster, letzter}) {
            QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, bild->mapTo(w, pos));
            QCOMPARE(urteil->text(), QStringLiteral("Das Ergebnis ist richtig"));
        }
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, bild->mapTo(w, letzter + QPoint(1, 0)));
        QCOMPARE(urteil->text(), QStringLiteral("Das Ergebnis ist falsch, angeklickt wurde: P ( 3.1 ¦ -2.0 )"));
    }
    const QStringList fehler = ueberdeckt(w, bild);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    w->close();
}

// A window made smaller than designed keeps every control inside it and none over its picture.
inline void pruefeKleinesFenster(const Bildfenster &f, const QSize &groesse)
{
    testsupport::Programm programm(kKeim);
    QWidget *w = oeffne(programm, f);
    QVERIFY(w);
    QTest::mouseClick(testsupport::kind<QPushButton>(w, f.neu), Qt::LeftButton);
    setzeGroesse(w, groesse);
    auto *bild = testsupport::kind<tk::ImageControl>(w, f.bild);
    QVERIFY(bild);
    const QStringList fehler = ueberdeckt(w, bild);
    QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("%1 × %2:\n").arg(w->width()).arg(w->height())
                                          + fehler.join(QLatin1Char('\n'))));
    w->close();
}

} // namespace scharf
