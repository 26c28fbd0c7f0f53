// SPDX-License-Identifier: GPL-3.0-or-later
// The picture windows on screens of 1366 × 768 and 1920 × 1080 at a pixel ratio of 1: each drawing shown as large as
// the window's room allows, drawn anew at that size (smooth graphs, no staircase of enlarged pixels), its designed
// picture kept as the one that is checked, clicks mapped to the drawing's pixels; and each window made smaller than
// designed with every control inside it and none over the picture.
#include "pruefung.h"

using scharf::kFenster;

class TestScharf : public QObject
{
    Q_OBJECT
private slots:
    void grosseBildschirme_data()
    {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<QSize>("groesse");
        for (int i = 0; i < int(std::size(kFenster)); ++i) {
            // A window maximised on a screen of 1366 × 768 under a panel and a title bar.
            QTest::addRow("%s 1366 × 768", kFenster[i].eintrag) << i << QSize(1366, 705);
            QTest::addRow("%s 1920 × 1080 maximised", kFenster[i].eintrag) << i << QSize();
        }
    }
    void grosseBildschirme()
    {
        QFETCH(int, fenster);
        QFETCH(QSize, groesse);
        scharf::pruefeGroesse(kFenster[fenster], groesse);
    }

    void kleinesFenster_data()
    {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<QSize>("groesse");
        for (int i = 0; i < int(std::size(kFenster)); ++i) {
            QTest::addRow("%s 300 × 200", kFenster[i].eintrag) << i << QSize(300, 200);
            QTest::addRow("%s low", kFenster[i].eintrag) << i << QSize(kFenster[i].entwurf.width(), 250);
            QTest::addRow("%s narrow", kFenster[i].eintrag) << i << QSize(420, kFenster[i].entwurf.height());
        }
    }
    void kleinesFenster()
    {
        QFETCH(int, fenster);
        QFETCH(QSize, groesse);
        scharf::pruefeKleinesFenster(kFenster[fenster], groesse);
    }
};

int main(int argc, char *argv[])
{
    scharf::bildschirm(1920, 1080, 1);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestScharf tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_scharf.moc"
