// Tests of the edit boxes' undo history: edits give the results of Qt's own box, but long texts and long lessons
// leave no large history behind.
#include "testsupport.h"
#include "toolkit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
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

enum class Action { PasteKey, PasteMenu, CutKey, CutMenu, DeleteMenu, TypeKey, Backspace, Left, ShiftHome, Drop };

// What a box shows after an edit.
struct State {
    QString text;
    int cursor = 0;
    int selectionStart = -1;
    int selectionLength = 0;
    bool operator==(const State &) const = default;
};

State stateOf(const QLineEdit &box)
{
    return {box.text(), box.cursorPosition(), box.selectionStart(), box.selectionLength()};
}

char *toString(const State &s)
{
    return QTest::toString(QStringLiteral("%1 characters, cursor %2, selection %3+%4")
                               .arg(s.text.size())
                               .arg(s.cursor)
                               .arg(s.selectionStart)
                               .arg(s.selectionLength));
}

// Triggers an entry of the box's context menu, as a pupil does with the right mouse button.
void chooseFromMenu(QLineEdit *box, const char *entry)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(box, &event);
    QMenu *menu = box->findChild<QMenu *>();
    QVERIFY(menu);
    QAction *action = menu->findChild<QAction *>(QString::fromLatin1(entry));
    QVERIFY2(action, entry);
    QVERIFY(action->isEnabled());
    action->trigger();
    menu->close();
    delete menu;
}

// Does `action` to a box as a pupil would. With a plain QLineEdit, the menu entries are its own slots.
void act(QLineEdit *box, Action action, bool plain)
{
    switch (action) {
    case Action::PasteKey:
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Action::CutKey:
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        break;
    case Action::PasteMenu:
        plain ? box->paste() : chooseFromMenu(box, "edit-paste");
        break;
    case Action::CutMenu:
        plain ? box->cut() : chooseFromMenu(box, "edit-cut");
        break;
    case Action::DeleteMenu:
        plain ? box->del() : chooseFromMenu(box, "edit-delete");
        break;
    case Action::TypeKey:
        QTest::keyClick(box, Qt::Key_5);
        break;
    case Action::Backspace:
        QTest::keyClick(box, Qt::Key_Backspace);
        break;
    case Action::Left:
        QTest::keyClick(box, Qt::Key_Left);
        break;
    case Action::ShiftHome:
        QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
        break;
    case Action::Drop: { // the clipboard's text dragged in from another program and dropped after the box's text
        QMimeData data;
        data.setText(QGuiApplication::clipboard()->text());
        QDropEvent drop(QPoint(box->width() - 4, box->height() / 2), Qt::CopyAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
        // Qt delivers a drop only while a drag is under way, so the box is handed it directly.
        static_cast<QObject *>(box)->event(&drop);
        break;
    }
    }
}

} // namespace

class TestEditHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editsGiveQtsResults_data();
    void editsGiveQtsResults();
    void aLessonOfTypingKeepsASmallHistory();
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

// Found by the randomised pupil: every character of a long text pasted or removed became an undo step of its own,
// and the box kept the storage of its longest history for good (about 0.3 MiB for ten thousand characters), box
// after box. An edit must give exactly what Qt's own box gives, and leave no large block behind.
void TestEditHistory::editsGiveQtsResults_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("undo");

    const QString longText(10000, u'9');
    const QString digits = QStringLiteral("1234567890").repeated(1000);
    QTest::newRow("long paste into an empty box") << QString() << 0 << 0 << longText << Action::PasteKey << false;
    QTest::newRow("long paste over a short selection")
        << QStringLiteral("12") << 0 << 2 << longText << Action::PasteKey << false;
    QTest::newRow("long paste from the menu") << QStringLiteral("12") << 1 << 1 << longText << Action::PasteMenu
                                              << false;
    QTest::newRow("long paste over the same long text") << longText << 0 << 10000 << longText << Action::PasteKey
                                                        << false;
    QTest::newRow("short paste over a long selection") << digits << 0 << 10000 << "5" << Action::PasteKey << false;
    QTest::newRow("key typed over a long selection, selected backwards")
        << digits << 9000 << 10 << QString() << Action::TypeKey << false;
    QTest::newRow("backspace at the end of a long text")
        << digits << 10000 << 10000 << QString() << Action::Backspace << false;
    QTest::newRow("long selection cut") << digits << 5 << 9995 << QString() << Action::CutKey << false;
    QTest::newRow("long selection cut from the menu")
        << digits << 9995 << 5 << QString() << Action::CutMenu << false;
    QTest::newRow("long selection deleted from the menu")
        << digits << 0 << 10000 << QString() << Action::DeleteMenu << false;
    QTest::newRow("cursor moved in a long text") << digits << 7 << 7 << QString() << Action::Left << false;
    QTest::newRow("selection made in a long text")
        << digits << 20 << 20 << QString() << Action::ShiftHome << false;
    QTest::newRow("long text dropped into a short one") << QStringLiteral("12") << 0 << 0 << longText << Action::Drop
                                                         << false;
    QTest::newRow("short paste into a short text") << QStringLiteral("12") << 1 << 1 << "34" << Action::PasteKey
                                                   << true;
    QTest::newRow("short key over a short selection")
        << QStringLiteral("-3/4") << 4 << 1 << QString() << Action::TypeKey << true;
}

void TestEditHistory::editsGiveQtsResults()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, clipboard);
    QFETCH(Action, action);
    QFETCH(bool, undo);

    QWidget window;
    QLineEdit *box = tk::edit(&window, "Edit1", {0, 30, 200, 24}, window.font());
    QLineEdit plain(&window);
    plain.setGeometry(0, 0, 200, 24);
    plain.setFont(box->font());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A box loses its selection when it loses the focus, so each is made ready just before its edit.
    const auto ready = [&](QLineEdit *b) {
        b->setFocus();
        b->setText(text);
        if (anchor == position)
            b->setCursorPosition(position);
        else
            b->setSelection(anchor, position - anchor);
    };
    QClipboard *board = QGuiApplication::clipboard();
    ready(&plain);
    board->setText(clipboard);
    QSignalSpy plainChanged(&plain, &QLineEdit::textChanged);
    QSignalSpy plainEdited(&plain, &QLineEdit::textEdited);
    act(&plain, action, true);
    const State expected = stateOf(plain);
    const QString expectedClipboard = board->text();

    ready(box);
    board->setText(clipboard);
    QSignalSpy changed(box, &QLineEdit::textChanged);
    QSignalSpy edited(box, &QLineEdit::textEdited);
    std::size_t kept = 0;
    {
        const KeptBlocks watch;
        act(box, action, false);
        kept = watch.bytes();
    }
    QCOMPARE(stateOf(*box), expected);
    QCOMPARE(board->text(), expectedClipboard);
    QCOMPARE(changed.count(), plainChanged.count());
    QCOMPARE(edited.count(), plainEdited.count());
    QVERIFY2(kept == 0, qPrintable(QStringLiteral("%1 bytes kept in large blocks").arg(kept)));
    QCOMPARE(box->isUndoAvailable(), undo);
}

// A lesson of typing into one box without a new task: the history stays small, and undo still works.
void TestEditHistory::aLessonOfTypingKeepsASmallHistory()
{
    QWidget window;
    QLineEdit *box = tk::edit(&window, "Edit1", {0, 0, 200, 24}, window.font());
    window.show();
    std::size_t kept = 0;
    {
        const KeptBlocks watch;
        for (int i = 0; i < 5000; ++i) {
            QTest::keyClick(box, Qt::Key_7);
            QTest::keyClick(box, Qt::Key_Backspace);
        }
        kept = watch.bytes();
    }
    QVERIFY2(kept == 0, qPrintable(QStringLiteral("%1 bytes kept in large blocks").arg(kept)));
    QTest::keyClicks(box, QStringLiteral("12"));
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClicks(box, QStringLiteral("-"));
    box->undo();
    QCOMPARE(box->text(), QStringLiteral("12"));
    box->redo();
    QCOMPARE(box->text(), QStringLiteral("-12"));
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
