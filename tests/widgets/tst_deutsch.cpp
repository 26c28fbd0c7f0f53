// SPDX-License-Identifier: GPL-3.0-or-later
// The program's standard buttons and message boxes speak German without Qt's translation files: this test program
// installs no translation at all, as on a machine where they are missing.
#include "toolkit.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestDeutsch : public QObject
{
    Q_OBJECT
private slots:
    void standardknoepfe();
    void meldungen_data();
    void meldungen();
};

void TestDeutsch::standardknoepfe()
{
    QWidget fenster;
    const QFont schrift = fenster.font();
    QCOMPARE(tk::cancelButton(&fenster, "CancelBtn", {0, 0, 77, 27}, schrift)->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(tk::helpButton(&fenster, "HelpBtn", {0, 30, 77, 27}, schrift)->text(), QStringLiteral("Hilfe"));
}

void TestDeutsch::meldungen_data()
{
    QTest::addColumn<int>("knoepfe");
    QTest::addColumn<QStringList>("texte");
    QTest::newRow("question") << int(tk::MsgButtons::YesNo) << QStringList{"&Ja", "&Nein"};
    QTest::newRow("note") << int(tk::MsgButtons::Cancel) << QStringList{"Abbrechen"};
}

void TestDeutsch::meldungen()
{
    QFETCH(int, knoepfe);
    QStringList gesehen;
    // The box is modal: it is read and answered from the event loop it runs.
    QTimer::singleShot(0, [&gesehen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        for (QAbstractButton *knopf : box->buttons())
            gesehen << knopf->text();
        box->reject();
    });
    tk::Dialogfuehrung dialoge;
    dialoge.nachricht(QStringLiteral("Ist die Zuordnung eine Funktion?"), tk::MsgType::Confirmation,
                      tk::MsgButtons(knoepfe));
    gesehen.sort();
    QFETCH(QStringList, texte);
    texte.sort();
    QCOMPARE(gesehen, texte);
}

QTEST_MAIN(TestDeutsch)
#include "tst_deutsch.moc"
