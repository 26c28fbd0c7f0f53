// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the answer boxes' bound: long input is cut to the answer length, so that neither the text nor Qt's undo
// history of it can grow large, and a new task starts the history afresh.
#include "testsupport.h"
#include "toolkit.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

// The large blocks asked of operator new while a KeptBlocks is alive and not yet given back. Qt keeps an edit box's
// undo steps in a std::vector, so a long history shows here as one large block.
namespace {
constexpr std::size_t kLarge = 64 * 1024;
constexpr int kSlots = 256;
std::atomic<bool> g_watching{false};
void *g_blocks[kSlots];
std::size_t g_sizes[kSlots];

void forget(void *p)
{
    for (int i = 0; i < kSlots; ++i)
        if (g_blocks[i] == p)
            g_blocks[i] = nullptr;
}
} // namespace

void *operator new(std::size_t size)
{
    void *p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    if (size >= kLarge && g_watching.load(std::memory_order_relaxed))
        for (int i = 0; i < kSlots; ++i)
            if (!g_blocks[i]) {
                g_blocks[i] = p;
                g_sizes[i] = size;
                break;
            }
    return p;
}

void operator delete(void *p) noexcept
{
    if (p)
        forget(p);
    std::free(p);
}

void operator delete(void *p, std::size_t size) noexcept
{
    if (p && size >= kLarge)
        forget(p);
    std::free(p);
}

namespace {

class KeptBlocks
{
public:
    KeptBlocks()
    {
        std::fill(std::begin(g_blocks), std::end(g_blocks), nullptr);
        g_watching = true;
    }
    ~KeptBlocks() { g_watching = false; }
    KeptBlocks(const KeptBlocks &) = delete;
    KeptBlocks &operator=(const KeptBlocks &) = delete;
    std::size_t bytes() const
    {
        std::size_t sum = 0;
        for (int i = 0; i < kSlots; ++i)
            if (g_blocks[i])
                sum += g_sizes[i];
        return sum;
    }
};

} // namespace

class TestEditHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void longInputIsCutToTheAnswerLength_data();
    void longInputIsCutToTheAnswerLength();
    void longPastesKeepNoLargeBlock();
    void aNewTaskEmptiesTheBoxesWithoutHistory_data();
    void aNewTaskEmptiesTheBoxesWithoutHistory();

private:
    // Qt set up as the program's start sets it up.
    std::unique_ptr<testsupport::Programm> m_programm;
};

void TestEditHistory::initTestCase()
{
    m_programm = std::make_unique<testsupport::Programm>();
}

void TestEditHistory::longInputIsCutToTheAnswerLength_data()
{
    QTest::addColumn<QString>("before");   // typed first
    QTest::addColumn<QString>("pasted");   // then pasted with Ctrl+V at the end
    QTest::addColumn<QString>("typedAfter");
    QTest::addColumn<QString>("shown");
    const QString tausend = QString(1000, u'7');
    QTest::newRow("a short answer is whole") << "-3/4" << QString() << QString() << "-3/4";
    QTest::newRow("a long paste into an empty box")
        << QString() << tausend << QString() << QString(tk::kAntwortlaenge, u'7');
    QTest::newRow("a paste after typed digits fills the rest")
        << "12" << tausend << QString() << QStringLiteral("12") + QString(tk::kAntwortlaenge - 2, u'7');
    QTest::newRow("typing on in a full box adds nothing")
        << QString() << tausend << "345" << QString(tk::kAntwortlaenge, u'7');
    QTest::newRow("typing up to the bound") << QString(tk::kAntwortlaenge + 10, u'1') << QString() << QString()
                                            << QString(tk::kAntwortlaenge, u'1');
}

void TestEditHistory::longInputIsCutToTheAnswerLength()
{
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, typedAfter);
    QWidget window;
    QLineEdit *box = tk::edit(&window, "Edit1", {0, 0, 200, 24}, window.font());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QTest::keyClicks(box, before);
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    QTest::keyClicks(box, typedAfter);
    QTEST(box->text(), "shown");
    // What was typed can still be taken back.
    if (!before.isEmpty()) {
        box->undo();
        QVERIFY(box->text().size() <= before.size());
    }
}

// Found by the randomised pupil: every character of a long text pasted or removed becomes an undo step of its own,
// and a box keeps the storage of its history until it is given a new text: one paste of ten thousand characters
// kept 0.2 MiB. The bound keeps each paste to a few steps; a long lesson still grows the history until the next
// task, by a few bytes a keystroke.
void TestEditHistory::longPastesKeepNoLargeBlock()
{
    QWidget window;
    QLineEdit *box = tk::edit(&window, "Edit1", {0, 0, 200, 24}, window.font());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QGuiApplication::clipboard()->setText(QString(10000, u'5'));
    std::size_t kept = 0;
    {
        const KeptBlocks watch;
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Delete);
        }
        kept = watch.bytes();
    }
    QVERIFY2(kept == 0, qPrintable(QStringLiteral("%1 bytes kept in large blocks").arg(kept)));
    QVERIFY(box->text().isEmpty());
    box->undo();
    QCOMPARE(box->text(), QString(tk::kAntwortlaenge, u'5'));
}

// A new task empties the answer boxes as setting their text does, which starts their history afresh. Emptying them
// with clear() was itself undoable: it recorded every character of a long answer as a step of its own.
void TestEditHistory::aNewTaskEmptiesTheBoxesWithoutHistory_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button"); // empty: the menu entry itself starts the task
    QTest::newRow("line intersection, new task") << "SchnittpunktvonGeraden1" << "gleichung" << "Button2";
    QTest::newRow("quadratic equation, chosen again") << "QuadratischeGleichung2" << "qgleichung" << QString();
    QTest::newRow("quadratic equation, new task") << "QuadratischeGleichung2" << "qgleichung" << "Button2";
    QTest::newRow("right triangles, new task") << "MenuItem5" << "TrigForm" << "Button2";
    QTest::newRow("proportional functions, new task") << "ProportiohnaleFunktionen1" << "BtnBottomDlg2" << "Button2";
    QTest::newRow("linear functions, new task") << "Funktionen1" << "BtnBottomDlg3" << "Button2";
}

void TestEditHistory::aNewTaskEmptiesTheBoxesWithoutHistory()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, button);
    testsupport::Programm programm;
    const QByteArray entry = item.toLatin1();
    programm.waehle(entry.constData());
    QWidget *shown = programm.fenster<QWidget>(entry.constData());
    QVERIFY(shown && shown->isVisible());
    QCOMPARE(shown->objectName(), window);
    QList<QLineEdit *> typed;
    for (QLineEdit *e : shown->findChildren<QLineEdit *>())
        if (e->isVisibleTo(shown)) {
            testsupport::typeInto(e, QStringLiteral("-3/4"));
            QVERIFY(e->isUndoAvailable());
            typed << e;
        }
    QVERIFY(!typed.isEmpty());

    if (button.isEmpty()) {
        programm.waehle(entry.constData());
    } else {
        auto *b = testsupport::kind<QPushButton>(shown, button.toLatin1().constData());
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    int emptied = 0;
    for (QLineEdit *e : std::as_const(typed))
        if (e->text().isEmpty()) {
            QVERIFY2(!e->isUndoAvailable(), qPrintable(e->objectName()));
            ++emptied;
        }
    QVERIFY(emptied > 0);
    shown->close();
}

QTEST_MAIN(TestEditHistory)
#include "tst_edithistory.moc"
