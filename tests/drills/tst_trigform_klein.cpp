// SPDX-License-Identifier: GPL-3.0-or-later
// The triangle window on a 640 × 480 screen: it opens within the screen, frame included, with every box, label and
// button inside it, the drawing whole and the form hints and the worked solution readable.
#include "loesungswegfenster.h"
#include "testsupport.h"
#include "trigonometriedialog.h"
#include "virtuellerbildschirm.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

using testsupport::kind;

class TestTrigFormKlein : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_programm = std::make_unique<testsupport::Programm>();
        m_dlg = m_programm->fenster<TrigonometrieDialog>("MenuItem5");
        QVERIFY(m_dlg);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 640, 480));
    }
    void cleanup()
    {
        m_dlg = nullptr;
        m_programm.reset();
    }

    // The window, frame included, lies on the screen, and so does every control of it; the picture, the panel of the
    // quantities and the button row do not overlap.
    void opensWithinTheScreen()
    {
        open();
        const QRect frei = m_dlg->screen()->availableGeometry();
        QVERIFY2(frei.contains(m_dlg->frameGeometry()), qPrintable(QString("%1,%2 %3x%4")
                                                                      .arg(m_dlg->frameGeometry().x())
                                                                      .arg(m_dlg->frameGeometry().y())
                                                                      .arg(m_dlg->frameGeometry().width())
                                                                      .arg(m_dlg->frameGeometry().height())));
        QVERIFY(m_dlg->width() >= m_dlg->minimumWidth() && m_dlg->height() >= m_dlg->minimumHeight());
        int controls = 0;
        for (QWidget *w : m_dlg->findChildren<QWidget *>()) {
            if (w->window() != m_dlg || !w->isVisibleTo(m_dlg))
                continue;
            const QRect imFenster(w->mapTo(m_dlg, QPoint()), w->size());
            QVERIFY2(m_dlg->rect().contains(imFenster), qPrintable(w->objectName()));
            QVERIFY2(frei.contains(QRect(w->mapToGlobal(QPoint()), w->size())), qPrintable(w->objectName()));
            ++controls;
        }
        QVERIFY(controls >= 20);
        const QRect bild = kind(m_dlg, "Image1")->geometry(), rechts = kind(m_dlg, "Panel2")->geometry(),
                    unten = kind(m_dlg, "Panel1")->geometry();
        QVERIFY(!bild.intersects(rechts) && !bild.intersects(unten) && !rechts.intersects(unten));
        const QStringList knoepfe{"Loesungsweg", "Button1", "Button2", "BitBtn2"};
        for (int i = 0; i < knoepfe.size(); ++i)
            for (int j = i + 1; j < knoepfe.size(); ++j)
                QVERIFY(!button(knoepfe[i])->geometry().intersects(button(knoepfe[j])->geometry()));
    }

    // A task at this size: the triangle drawn whole, three form hints readable below the rows, the worked solution
    // on the screen.
    void aTaskAtThisSize()
    {
        open();
        {
            testsupport::ScriptedDraws script(*m_programm, {1, 0, 10, 4, 0}); // a = 3,24 cm, c = 7,63 cm given
            QTest::mouseClick(button("Button2"), Qt::LeftButton);
        }
        tk::ImageControl *bild = kind<tk::ImageControl>(m_dlg, "Image1");
        QCOMPARE(bild->image().size(), bild->size());
        // The drawing scaled to the picture: its three vertices, mapped as the window maps them, are black and inside.
        const double s = std::min(bild->width() / 648.0, bild->height() / 516.0);
        const QPoint mitte(std::lround(bild->width() / 2.0), std::lround(bild->height() / 2.0));
        const auto map = [&](QPoint p) {
            return mitte + QPoint(std::lround((p.x() - 324) * s), std::lround((p.y() - 258) * s));
        };
        const dreieck::Dreieck &d = m_dlg->aufgabe().dreieck;
        for (const QPoint &p : {map(dreieck::Trafo(dreieck::Bildflaeche, d.A)),
                                map(dreieck::Trafo(dreieck::Bildflaeche, d.C)), map(d.B)}) {
            QVERIFY(bild->image().rect().contains(p));
            QCOMPARE(testsupport::pixelAt(bild, p.x(), p.y()), tk::clBlack);
        }

        testsupport::typeInto(kind<QLineEdit>(m_dlg, "Edit2"), "6.9079");
        testsupport::typeInto(kind<QLineEdit>(m_dlg, "Edit4"), "+25,13");
        testsupport::typeInto(kind<QLineEdit>(m_dlg, "Edit5"), " 64,87 °");
        QTest::keyClick(kind<QLineEdit>(m_dlg, "Edit5"), Qt::Key_Return);
        QLabel *hinweis = kind<QLabel>(m_dlg, "Formhinweis");
        QCOMPARE(hinweis->text().count('\n'), 2);
        QVERIFY2(hinweis->heightForWidth(hinweis->width()) <= hinweis->height(),
                 qPrintable(QString::number(hinweis->heightForWidth(hinweis->width()))));
        QVERIFY(m_dlg->rect().contains(QRect(hinweis->mapTo(m_dlg, QPoint()), hinweis->size())));

        QTest::mouseClick(button("Loesungsweg"), Qt::LeftButton);
        LoesungswegFenster *weg = m_dlg->loesungsweg()->fenster();
        QVERIFY(weg->isVisible());
        QVERIFY(m_dlg->screen()->availableGeometry().contains(weg->frameGeometry()));
    }

private:
    void open()
    {
        m_programm->waehle("MenuItem5");
        QVERIFY(QTest::qWaitForWindowActive(m_dlg));
        QTest::qWait(0); // the fitting once the frame is known
    }

    QPushButton *button(const QString &name) const { return kind<QPushButton>(m_dlg, qPrintable(name)); }

    std::unique_ptr<testsupport::Programm> m_programm;
    TrigonometrieDialog *m_dlg = nullptr;
};

MURVANTEL_TEST_AUF_BILDSCHIRM(TestTrigFormKlein, 640, 480)
#include "tst_trigform_klein.moc"
