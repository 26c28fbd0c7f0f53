// SPDX-License-Identifier: GPL-3.0-or-later
// The picture windows on a screen of twice the pixel ratio (2732 × 1536 device pixels, 1366 × 768 for the windows):
// at the designed size and maximised, each drawing is drawn anew at the screen's pixels, smooth along its graphs and
// with sharp letters, while the designed picture stays the one that is checked and clicks reach its pixels.
#include "pruefung.h"

using scharf::kFenster;

class TestScharfDpr2 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(qFuzzyCompare(qApp->devicePixelRatio(), 2.0));
    }

    void doppelteDichte_data()
    {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<QSize>("groesse");
        for (int i = 0; i < int(std::size(kFenster)); ++i) {
            QTest::addRow("%s designed", kFenster[i].eintrag) << i << kFenster[i].entwurf;
            QTest::addRow("%s maximised", kFenster[i].eintrag) << i << QSize();
        }
    }
    void doppelteDichte()
    {
        QFETCH(int, fenster);
        QFETCH(QSize, groesse);
        scharf::pruefeGroesse(kFenster[fenster], groesse);
    }

    void kleinesFenster_data()
    {
        QTest::addColumn<int>("fenster");
        for (int i = 0; i < int(std::size(kFenster)); ++i)
            QTest::addRow("%s", kFenster[i].eintrag) << i;
    }
    void kleinesFenster()
    {
        QFETCH(int, fenster);
        scharf::pruefeKleinesFenster(kFenster[fenster], QSize(300, 200));
    }
};

int main(int argc, char *argv[])
{
    scharf::bildschirm(2732, 1536, 2);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestScharfDpr2 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_scharf_dpr2.moc"
