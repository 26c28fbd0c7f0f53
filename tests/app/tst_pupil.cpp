// SPDX-License-Identifier: GPL-3.0-or-later
// The randomised pupil: a long random sequence of what a pupil can do in every window, with the program's rules
// checked after every step (only its own texts in message lines, the score counted once per parabola check and
// cleared only by "Löschen", the time growing only while the stopwatch runs).
//
// MURVANTEL_PUPIL_SEED=<n> repeats a run (the seed is printed at the start and on failure);
// MURVANTEL_PUPIL_STEPS=<n> sets the number of steps (a long soak: 50000 and more).
#include "koordinatenfenster.h"
#include "parabelfenster.h"
#include "punktestand.h"
#include "quadratgleichungsdialog.h"
#include "schnittpunktfenster.h"
#include "testsupport.h"
#include "wertetabellendialog.h"
#include "zahlen.h"

#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <thread>

using testsupport::kind;

namespace {

// ---------------------------------------------------------------- the program's own texts

QRegularExpression form(const QString &pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}
QRegularExpression exact(const QString &text)
{
    return form(QRegularExpression::escape(text));
}

const QString richtig = QStringLiteral("Das Ergebnis ist richtig");
const QString falsch = QStringLiteral("Das Ergebnis ist falsch");
const QString keineAufgabe = QStringLiteral("Bitte zuerst mit „Neu“ eine Aufgabe stellen.");
const QString hinweisMC = QStringLiteral("m und c sind als gekürzte ungemischte Brüche anzugeben.");
// A fraction text of the parabola window: «3», «-5_1/2», «-2/3».
const QString bruch = QStringLiteral("-?(\\d+_)?\\d+(/\\d+)?");
// A number text: «7», «-5,5», «42,8571428571429».
const QString zahl = QStringLiteral("-?\\d+(,\\d+)?");
// A coordinate of the intersection point: a whole number or the two-decimal form, at least five characters.
const QString koordinate = QStringLiteral("(-?\\d+| *-?\\d+,\\d\\d)");
const QString mc = QStringLiteral("m ist (richtig|falsch) c ist (richtig|falsch)");

// The parabola window's captions: the two exercises whose checks count in the score record, and the two whose tasks
// carry a stretch factor.
bool isCounted(const QString &caption)
{
    return caption == QLatin1String("Normalparabeln") || caption == QLatin1String("Allgemeine Parabeln");
}
bool isGeneral(const QString &caption)
{
    return caption == QLatin1String("Allgemeine Parabeln") || caption == QLatin1String("Demo - Allgemeine Parabeln");
}

// The program's windows by objectName. Windows are made when their menu entry is first chosen: until then a window
// has no message lines to check.
class Fensterliste
{
public:
    QWidget *operator()(const QString &name)
    {
        QPointer<QWidget> &w = m_gefunden[name];
        if (!w)
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->objectName() == name)
                    w = top;
        return w;
    }

private:
    QHash<QString, QPointer<QWidget>> m_gefunden;
};

// Every message line and value label the pupil can see, with the forms of text it may hold.
// A new verdict is one more entry in the list of its line.
struct MessageLine {
    QString name;
    // The text; none while the window is not made yet.
    std::function<std::optional<QString>()> text;
    QList<QRegularExpression> forms;
};

QList<MessageLine> messageLines(Fensterliste &fenster)
{
    using F = QList<QRegularExpression>;
    QList<MessageLine> lines;
    // The text of a label of a window.
    auto label = [&lines, &fenster](const char *window, const char *name, const F &forms) {
        const QString w = QString::fromLatin1(window), n = QString::fromLatin1(name);
        lines << MessageLine{w + QLatin1Char('.') + n,
                             [&fenster, w, n]() -> std::optional<QString> {
                                 QWidget *f = fenster(w);
                                 if (!f)
                                     return std::nullopt;
                                 QLabel *l = f->findChild<QLabel *>(n);
                                 return l ? l->text() : QStringLiteral("<kein Feld %1>").arg(n);
                             },
                             forms};
    };

    label("Parabel", "Label2",
          F{exact(""), exact(hinweisMC), exact(keineAufgabe), exact(richtig), exact(falsch),
            form(QRegularExpression::escape(falsch) + ": y=-?(1/)?[234]x²\\+" + bruch + "x\\+" + bruch), form(mc),
            // General parabolas at "schwer" (factors 3/4 and 4/9) and the exponential exercise.
            form(QRegularExpression::escape(falsch) + ": y=-?(3/4|4/9)x²\\+" + bruch + "x\\+" + bruch),
            exact(QStringLiteral("Bitte alle Werte eingeben")), form(QStringLiteral("Bei [aq] steht keine Zahl\\.")),
            form(QStringLiteral("a ist (richtig|falsch), q ist (richtig|falsch)\\."))});
    label("Parabel", "Label3", F{exact("x +"), exact("x  +"), exact("(x +"), exact("x"), exact("·")});
    label("Parabel", "Formhinweis",
          F{exact(""), form("Richtig gerechnet – schreibe .+ statt .+\\."),
            // The exponential exercise: how to write the base, and a base with no exact decimal.
            form("Schreibe eine ganze Zahl, einen Bruch oder eine Dezimalzahl, .+"),
            form("[aq] lässt sich nicht genau als Dezimalzahl schreiben: schreibe [aq] als Bruch\\.")});
    // In the exponential exercise at "schwer", f(x) = a · qˣ: Label3 is the "·" and Label4 the raised x.
    label("Parabel", "Label4", F{exact("x +"), exact(") +"), exact("x")});

    label("gleichung", "Label2", F{exact(hinweisMC), exact(keineAufgabe), form(mc)});
    label("gleichung", "Label6", F{exact(""), form(mc)});
    // The wanted form of right values: a line for f, one for g, or both.
    label("gleichung", "Formhinweis",
          F{exact(""), form("([fg]: Richtig gerechnet – schreibe .+ statt .+\\.\n?){1,2}")});
    label("gleichung", "Label9",
          F{exact("S(         ¦         )"), form("S\\(" + koordinate + "¦" + koordinate + "\\)"),
            exact("Die Geraden sind parallel, es gibt keinen Schnittpunkt."), exact("Die Geraden sind identisch.")});

    label("qgleichung", "Label9", F{exact(""), exact(richtig), exact(falsch), exact(keineAufgabe)});
    label("qgleichung", "Label1", F{exact("x²          x           =  0"), form("[234]?x² [-+] \\d+x \\+ \\d+ = \\d+")});
    label("qgleichung", "Label10", F{exact("")});
    label("qgleichung", "Formhinweis",
          F{exact(""), form("Richtig gerechnet – schreibe .+ statt .+\\."),
            form("Richtig gerechnet – schreibe x₁ = -?\\d+ und x₂ = -?\\d+\\.")});

    label("Funktion", "Label2",
          F{exact(""), exact("Klicke den angegebenen Punkt mit der linken Maustaste an"), exact(richtig),
            form(QRegularExpression::escape(falsch) + ", angeklickt wurde: P \\( -?\\d+\\.\\d ¦ -?\\d+\\.\\d \\)")});

    const QString regel = QStringLiteral("Die Funktionsvorschrift ist (richtig|falsch)\\.");
    const QString spalten = QStringLiteral(" Fehler in Spalte( 1;)?( 2;)?( 3;)?( 4;)?( 5;)?");
    const F tabelle{exact(""), exact("Bitte alle Werte eingeben"), form(regel), form(regel + spalten),
                    exact("Die ganze Aufgabe ist richtig"), exact(keineAufgabe)};
    label("BtnBottomDlg3", "Label1", tabelle + F{form("(m|c) ist (richtig|falsch)\\.")});
    label("BtnBottomDlg2", "Label1", tabelle + F{form("Der Proportionalitätsfaktor ist (richtig|falsch)\\.")});
    for (const char *tabellenfenster : {"BtnBottomDlg3", "BtnBottomDlg2"})
        label(tabellenfenster, "Formhinweis", F{exact(""), form("Richtig gerechnet – schreibe -?\\d+(/\\d+)? statt .+\\.")});

    // The triangle window: the names of the five quantities (with the given values) and the true values.
    static const char *const namen[5] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
    static const char *const werte[5] = {"Label6", "Label7", "Label8", "Label9", "Label10"};
    const QString groessen[5] = {"a", "b", "c", "α", "β"};
    for (int i = 0; i < 5; ++i) {
        const QString einheit = i < 3 ? QStringLiteral(" cm") : QStringLiteral(" °");
        label("TrigForm", namen[i], F{form(groessen[i] + " = (" + zahl + einheit + ")?")});
        label("TrigForm", werte[i], F{exact(""), form(zahl + einheit)});
    }

    label("BtnBottomDlg", "Label5", F{exact(""), form("\\d+")});
    label("BtnBottomDlg", "Label8", F{exact(""), form("\\d+")});
    label("BtnBottomDlg", "Label7", F{exact(""), form(zahl)});
    label("BtnBottomDlg", "Label6", F{exact(""), form("\\d+ sec\\.")});

    for (int row = 0; row < 3; ++row)
        lines << MessageLine{"BtnBottomDlg1.StringGrid1[" + QString::number(row) + ",1]",
                             [row, &fenster]() -> std::optional<QString> {
                                 QWidget *f = fenster(QStringLiteral("BtnBottomDlg1"));
                                 if (!f)
                                     return std::nullopt;
                                 auto *grid = f->findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
                                 const QTableWidgetItem *item = grid ? grid->item(row, 1) : nullptr;
                                 return item ? item->text() : QStringLiteral("<keine Zelle>");
                             },
                             F{exact(""), form("y\\(x\\)=-?\\d+(/\\d+)?\\*x[-+]\\d+(/\\d+)?")}};
    return lines;
}

// Texts of the message boxes the program may show.
const QList<QRegularExpression> messageBoxForms{
    exact("Ist die Zuordnung eine Funktion?"), exact("Die Antwort ist richtig"), exact("Die Antwort ist falsch"),
    // The worksheet and the history.
    exact("Bitte mindestens eine Übung wählen."),
    QRegularExpression(QStringLiteral("^Sollen alle \\d+ gespeicherten Antworten gelöscht werden\\? .*$")),
    QRegularExpression(QStringLiteral("^Die Datei .* konnte nicht geschrieben werden\\.$"))};

// The index of the first form the text has, -1 for none.
int formOf(const QString &text, const QList<QRegularExpression> &forms)
{
    for (int i = 0; i < forms.size(); ++i)
        if (forms[i].match(text).hasMatch())
            return i;
    return -1;
}

bool matchesAny(const QString &text, const QList<QRegularExpression> &forms)
{
    return formOf(text, forms) >= 0;
}

QString shorten(const QString &text)
{
    return text.size() <= 80 ? text : text.left(80) + QStringLiteral("… (%1 Zeichen)").arg(text.size());
}

// ---------------------------------------------------------------- the pupil's hands

class Pupil
{
public:
    explicit Pupil(std::uint64_t seed)
        : m_rng(seed)
    {
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_rng); }
    template <typename T>
    T one(const QList<T> &list) { return list.at(pick(int(list.size()))); }

    Qt::MouseButton mouseButton()
    {
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                                  Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton};
        return buttons[pick(int(std::size(buttons)))];
    }

    // A text of any kind a pupil might type or paste.
    QString text()
    {
        static const QStringList fixed{
            "", " ", "0", "-0", "+3", "007", " 5", "5 ", "\t-12", "1/2", "2/4", "-2/3", "1_1/2", "-5_1/2", "0,5",
            "0.5", "½", "²", "¦", "α", "β°", "ä ö ü ß", "$ff", "$", "x", "0x", "0X1F", "x7fffffff", "%101", "%2",
            "&17", "&8", "-$80000000", "2147483647", "2147483648", "-2147483648", "-2147483649",
            "99999999999999999999", "1e5", "NaN", "inf", "-", "+", "--1", "3-", "😀", "👍🏽", "שלום", "e\u0301",
            "a\u200db", "\u202e12", QString(QChar(0xD800)), QString(QChar(0xDC00)) + "1", QStringLiteral("\x01\x02"),
            "\n", "\r\n5", QString(QChar(0)) + "1", "\x7f", "\x1b", "S(1¦2)", "Das Ergebnis ist richtig",
            "<b>fett</b>", "%1 %2", "y(x)=1*x+1"};
        switch (pick(8)) {
        case 0:
            return fixed.at(pick(int(fixed.size())));
        case 1:
            return QString::number(pick(61) - 30);
        case 2: { // digits, from a few to ten thousand
            static const int lengths[] = {3, 12, 40, 1000, 10000};
            const int n = lengths[pick(5)];
            QString s = chance(0.3) ? QStringLiteral("-") : QString();
            for (int i = 0; i < n; ++i)
                s += QChar(u'0' + pick(10));
            return s;
        }
        case 3: { // printable ASCII
            QString s;
            const int n = 1 + pick(12);
            for (int i = 0; i < n; ++i)
                s += QChar(32 + pick(95));
            return s;
        }
        case 4: { // any code points, surrogate halves and controls included
            QString s;
            const int n = 1 + pick(chance(0.1) ? 10000 : 20);
            for (int i = 0; i < n; ++i) {
                switch (pick(4)) {
                case 0: s += QChar(pick(32)); break;
                case 1: s += QChar(char16_t(pick(0x10000))); break;
                case 2: s += QString::fromUcs4(std::u32string(1, char32_t(0x10000 + pick(0x100000))).data(), 1); break;
                default: s += QChar(u' ' + pick(95)); break;
                }
            }
            return s;
        }
        case 5: // a fraction
            return QStringLiteral("%1%2/%3").arg(chance(0.4) ? "-" : "").arg(pick(20)).arg(pick(12));
        case 6: { // a real with a comma or a point
            const QString s = QString::number((pick(2001) - 1000) / 8.0);
            return chance(0.5) ? QString(s).replace(u'.', u',') : s;
        }
        default: { // ten thousand of one character
            static const QStringList chars{"9", "-", " ", "½", "😀", "x"};
            const QString c = chars.at(pick(int(chars.size())));
            return c.repeated(10000 / c.size());
        }
        }
    }

private:
    std::mt19937_64 m_rng;
};

// Whether a text can be typed key by key (short, printable, no surrogates); other texts are pasted.
bool typeable(const QString &text)
{
    if (text.size() > 24)
        return false;
    for (QChar c : text)
        if (c.unicode() < 32 || c.unicode() == 0x7f || c.isSurrogate())
            return false;
    return true;
}

void typeText(QWidget *target, const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(target, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The widget under a point of a window, as a real click would find it.
QWidget *under(QWidget *window, QPoint pos)
{
    QWidget *child = window->childAt(pos);
    return child ? child : window;
}

void clickAt(QWidget *window, QPoint pos, Qt::MouseButton button, bool twice = false)
{
    QWidget *target = under(window, pos);
    const QPoint local = target->mapFrom(window, pos);
    if (twice)
        QTest::mouseDClick(target, button, Qt::NoModifier, local);
    else
        QTest::mouseClick(target, button, Qt::NoModifier, local);
}

void clickWidget(QWidget *window, QWidget *w, Qt::MouseButton button = Qt::LeftButton)
{
    clickAt(window, w->mapTo(window, w->rect().center()), button);
}

bool shownIn(QWidget *window, QWidget *w)
{
    return window->isVisible() && w->isVisibleTo(window);
}

// Resident memory in KiB: all of it, and the part backed by files (the libraries' code and data); the rest is the
// program's own memory.
struct Resident {
    long all = -1;
    long files = -1;
};

Resident resident()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> fields = f.readAll().split(' ');
    if (fields.size() < 3)
        return {};
    return {fields[1].toLong() * 4, fields[2].toLong() * 4};
}

long residentKiB()
{
    return resident().all;
}

// Lets the stopwatch's ticks through only when the pupil's clock says a second has passed: the pupil's run is timed
// by its own steps, never by real time.
class Uhrsperre : public QObject
{
public:
    bool durchlassen = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Timer && !durchlassen; }
};

// The windows the pupil acts in, by objectName; while a modal one is open, only it takes input.
const QStringList modalWindows{"Funktion", "BtnBottomDlg2", "BtnBottomDlg3", "BtnBottomDlg1", "TrigForm"};
const QStringList modelessWindows{"Parabel", "gleichung", "qgleichung", "BtnBottomDlg"};

} // namespace

class TestPupil : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void randomPupil();
    void cleanupTestCase();

private:
    struct Step {
        QString what;
        QWidget *window = nullptr;     // the window acted in (nullptr: the menu or the clock)
        QString entry;                 // the menu entry chosen
        bool tick = false;             // one second of the stopwatch
    };

    // Brings a window to the front and makes it the one that takes the keyboard, as a click on it would.
    bool activate(QWidget *window);
    Step act(Pupil &p);
    Step actIn(Pupil &p, QWidget *window);
    void answerCorrectly(Pupil &p, QWidget *window);
    void enter(QWidget *window, QLineEdit *edit, const QString &text);
    QString check(const Step &step);
    QString report(const QString &fault) const;

    QWidget *mainWindow() { return &m_programm->hauptfenster(); }
    ParabelFenster *parabel() { return qobject_cast<ParabelFenster *>(m_fenster(QStringLiteral("Parabel"))); }
    // Whether the parabola window asks for the expanded quadratic form: the form of the menu entry that opened it
    // last, the line entry leaving the form as it was.
    bool quadratisch(const ParabelFenster *parabel) const;

    std::unique_ptr<testsupport::Programm> m_programm;
    Fensterliste m_fenster;
    QTimer *m_stoppuhr = nullptr;
    Uhrsperre m_uhrsperre;
    QList<QAction *> m_entries;
    QList<MessageLine> m_lines;
    std::deque<int> m_pending;    // answers given to the message boxes, in the order they will be used
    QStringList m_foreignBoxes;   // texts of real modal boxes that some control opened and the pupil closed
    std::uint64_t m_seed = 0;
    int m_steps = 0;
    int m_stepNo = 0;
    std::deque<QString> m_recent;
    QSet<QString> m_seen;         // message line and form of every text seen, to report what the run reached
    bool m_quadratisch = false;   // the parabola window's form, as its menu entries set it
    int m_seconds = 0, m_counted = 0; // ticks of the stopwatch and counted checks, to report what the run reached

    // State before the step.
    Punktestand::Stand m_stand;
    bool m_timer = false, m_countable = false;
    bool m_funkt = false;
};

void TestPupil::initTestCase()
{
    bool ok = false;
    m_seed = qEnvironmentVariable("MURVANTEL_PUPIL_SEED").toULongLong(&ok);
    if (!ok)
        m_seed = std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    m_steps = qEnvironmentVariableIntValue("MURVANTEL_PUPIL_STEPS", &ok);
    if (!ok || m_steps <= 0)
        m_steps = 20000;
    // The program's draws come from the seed too, so that a run repeats.
    m_programm = std::make_unique<testsupport::Programm>(m_seed);
    mainWindow()->show();
    for (QAction *a : mainWindow()->findChildren<QAction *>()) {
        // "B&eenden" ends the program, as closing the main window does: not part of a lesson.
        if (a->isSeparator() || a->menu() || a->objectName().isEmpty() || a->objectName() == QLatin1String("Beenden1"))
            continue;
        m_entries << a;
    }
    QVERIFY(m_entries.size() > 20);
    m_lines = messageLines(m_fenster);
    // The stopwatch is driven by the pupil's clock, one tick per simulated second, never by real time.
    m_stoppuhr = m_programm->punktestand().findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY2(m_stoppuhr, "the score record has no stopwatch Timer1");
    m_stoppuhr->installEventFilter(&m_uhrsperre);
}

void TestPupil::cleanupTestCase()
{
    if (m_stoppuhr)
        m_stoppuhr->removeEventFilter(&m_uhrsperre);
    m_programm.reset();
}

bool TestPupil::quadratisch(const ParabelFenster *parabel) const
{
    switch (parabel->modus()) {
    case ParabelFenster::Normalparabeln:
    case ParabelFenster::AllgemeineParabeln:
    case ParabelFenster::DemoNormalparabeln:
    case ParabelFenster::DemoAllgemeineParabeln:
        return true;
    case ParabelFenster::Potenzfunktionen:
    case ParabelFenster::DemoPotenzfunktionen:
    case ParabelFenster::DemoExponentialfunktionen:
        return false;
    case ParabelFenster::Geraden:
    case ParabelFenster::Exponentialfunktionen:
        break;
    }
    return m_quadratisch;
}

bool TestPupil::activate(QWidget *window)
{
    if (QApplication::activeWindow() != window) {
        window->raise();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QCoreApplication::processEvents();
        if (QApplication::activeWindow() != window)
            (void)QTest::qWaitForWindowActive(window, 500);
    }
    return QApplication::activeWindow() == window;
}

void TestPupil::enter(QWidget *window, QLineEdit *edit, const QString &text)
{
    clickWidget(window, edit);
    edit->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else if (typeable(text)) {
        typeText(edit, text);
    } else { // pasted
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
}

// Types the answers the window expects (or clicks the right pixel), so that right verdicts occur too.
void TestPupil::answerCorrectly(Pupil &p, QWidget *window)
{
    // Before the first task of a line there are no texts to expect: the boxes are emptied.
    auto some = [&p](const GeradenAufgabe &g) {
        const bool reduced = p.chance(0.5);
        return !g.gestellt() ? QString() : reduced ? g.steigung() : g.steigungUngekuerzt();
    };
    auto intercept = [](const GeradenAufgabe &g) { return g.gestellt() ? g.achsenabschnitt() : QString(); };
    auto box = [window](const char *name) { return kind<QLineEdit>(window, name); };
    const QString name = window->objectName();
    if (auto *parabel = qobject_cast<ParabelFenster *>(window)) {
        if (shownIn(window, kind(window, "Panel3"))) {
            const GeradenAufgabe &g = parabel->geradenAufgabe();
            enter(window, box("Edit1"), some(g));
            enter(window, box("Edit2"), intercept(g));
        } else {
            const auto s = parabel->aufgabe().erwartet(quadratisch(parabel), isGeneral(window->windowTitle()));
            const char *const names[4] = {"Edit1", "Edit2", "Edit3", "Edit4"};
            for (int i = 0; i < 4; ++i)
                if (shownIn(window, box(names[i])))
                    enter(window, box(names[i]), s[std::size_t(i)]);
        }
    } else if (auto *schnitt = qobject_cast<SchnittpunktFenster *>(window)) {
        const SchnittAufgabe &a = schnitt->aufgabe();
        enter(window, box("Edit1"), some(a.f));
        enter(window, box("Edit2"), intercept(a.f));
        enter(window, box("Edit3"), some(a.g));
        if (shownIn(window, box("Edit4")))
            enter(window, box("Edit4"), intercept(a.g));
    } else if (auto *qgleichung = qobject_cast<QuadratgleichungsDialog *>(window)) {
        enter(window, box("Edit1"), qgleichung->aufgabe().x1());
        enter(window, box("Edit2"), qgleichung->aufgabe().x2());
    } else if (auto *tabelle = qobject_cast<WertetabellenDialog *>(window)) {
        const WertetabellenAufgabe &a = tabelle->aufgabe();
        const auto y = a.erwarteteY();
        const char *const yBoxes[5] = {"Edit6", "Edit7", "Edit8", "Edit9", "Edit10"};
        for (int i = 0; i < 5; ++i)
            if (p.chance(0.9))
                enter(window, box(yBoxes[i]), y[std::size_t(i)]);
        enter(window, box("Edit15"), a.steigung().text());
        if (name == QLatin1String("BtnBottomDlg3"))
            enter(window, box("Edit16"), num::decimalText(a.c));
    } else if (qobject_cast<KoordinatenFenster *>(window)) {
        const auto x = num::readInteger(box("Edit1")->text());
        const auto y = num::readInteger(box("Edit2")->text());
        if (x && y && *x >= -10 && *x <= 10 && *y >= -10 && *y <= 10)
            clickAt(window, QPoint(200 + 15 * *x, 170 - 15 * *y), p.mouseButton());
    }
}

TestPupil::Step TestPupil::actIn(Pupil &p, QWidget *window)
{
    const bool active = activate(window);
    Step step;
    step.window = window;
    const QString name = window->objectName();

    QList<QPushButton *> buttons;
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (shownIn(window, b) && b->isEnabled())
            buttons << b;
    QList<QLineEdit *> edits;
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        if (shownIn(window, e))
            edits << e;
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != window)
        focus = window;

    int choice = p.pick(20);
    // Keys go to the active window only: without it the pupil uses the mouse.
    if (!active && choice >= 14 && choice <= 16)
        choice = 0;
    switch (choice) {
    case 0: case 1: case 2: case 3: case 4: case 5: // a button, mostly with the left mouse button
        if (!buttons.isEmpty()) {
            QPushButton *b = p.one(buttons);
            const Qt::MouseButton mb = p.chance(0.85) ? Qt::LeftButton : p.mouseButton();
            step.what = QStringLiteral("%1: Knopf %2 (%3)").arg(name, b->objectName()).arg(int(mb));
            clickWidget(window, b, mb);
            break;
        }
        [[fallthrough]];
    case 6: case 7: case 8: case 9: // a text into an edit box
        if (!edits.isEmpty()) {
            QLineEdit *e = p.one(edits);
            const QString t = p.text();
            step.what = QStringLiteral("%1: tippt in %2: «%3»").arg(name, e->objectName(), shorten(t));
            enter(window, e, t);
            break;
        }
        [[fallthrough]];
    case 10: case 11: // the expected answers
        step.what = QStringLiteral("%1: richtige Antworten").arg(name);
        answerCorrectly(p, window);
        break;
    case 12: case 13: { // a click anywhere in the window, with any button, drawings included
        const QPoint pos(p.pick(window->width()), p.pick(window->height()));
        const Qt::MouseButton mb = p.mouseButton();
        const bool twice = p.chance(0.1);
        step.what = QStringLiteral("%1: Klick (%2, %3) Taste %4%5").arg(name).arg(pos.x()).arg(pos.y()).arg(int(mb))
                        .arg(twice ? " doppelt" : "");
        clickAt(window, pos, mb, twice);
        break;
    }
    case 14: { // focus moves by keyboard
        const bool back = p.chance(0.3);
        step.what = QStringLiteral("%1: %2 in %3").arg(name, back ? "Umschalt+Tab" : "Tab", focus->objectName());
        QTest::keyClick(focus, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        break;
    }
    case 15: { // a button's accelerator
        QList<QPair<QChar, QPushButton *>> keys;
        for (QPushButton *b : buttons) {
            const qsizetype amp = b->text().indexOf(u'&');
            if (amp >= 0 && amp + 1 < b->text().size())
                keys.append({b->text().at(amp + 1).toUpper(), b});
        }
        if (keys.isEmpty())
            keys.append({u'N', nullptr});
        const auto [key, button] = p.one(keys);
        step.what = QStringLiteral("%1: Alt+%2 in %3").arg(name, QString(key), focus->objectName());
        if (button && p.chance(0.9)) {
            // What the accelerator does, without its 100 ms of animation: the button takes the focus, then clicks.
            if (button->focusPolicy() & Qt::TabFocus)
                button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        } else {
            QTest::keyClick(focus, Qt::Key(key.unicode()), Qt::AltModifier);
            QTest::qWait(150); // the animated click happens within this step
        }
        break;
    }
    case 16: { // other keys
        static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Delete,
                                       Qt::Key_Backspace, Qt::Key_Home, Qt::Key_End};
        const Qt::Key key = keys[p.pick(int(std::size(keys)))];
        step.what = QStringLiteral("%1: Taste %2 in %3").arg(name).arg(int(key), 0, 16).arg(focus->objectName());
        QTest::keyClick(focus, key);
        break;
    }
    case 17: { // the window's size
        const bool fixed = window->minimumSize() == window->maximumSize();
        if (!fixed && p.chance(0.7)) {
            const QSize size(200 + p.pick(1400), 150 + p.pick(900));
            step.what = QStringLiteral("%1: Größe %2 × %3").arg(name).arg(size.width()).arg(size.height());
            window->showNormal();
            window->resize(size);
        } else {
            step.what = QStringLiteral("%1: maximiert").arg(name);
            window->showMaximized();
        }
        break;
    }
    case 18: // closed through its border
        step.what = QStringLiteral("%1: Fenster geschlossen").arg(name);
        window->close();
        break;
    default: { // a wrong answer near the right one: typed with a blank, a sign or a leading zero
        if (edits.isEmpty())
            break;
        QLineEdit *e = p.one(edits);
        static const QStringList decorations{" %1", "%1 ", "+%1", "0%1", "%1,0", "-%1"};
        const QString t = p.one(decorations).arg(e->text().isEmpty() ? QStringLiteral("1") : e->text().left(30));
        step.what = QStringLiteral("%1: ändert %2 zu «%3»").arg(name, e->objectName(), shorten(t));
        enter(window, e, t);
        break;
    }
    }
    return step;
}

TestPupil::Step TestPupil::act(Pupil &p)
{
    // A second passes on the stopwatch.
    if (m_stoppuhr->isActive() && p.chance(0.15)) {
        Step s;
        s.tick = true;
        s.what = QStringLiteral("eine Sekunde vergeht");
        m_uhrsperre.durchlassen = true;
        QTimerEvent second(m_stoppuhr->timerId());
        QCoreApplication::sendEvent(m_stoppuhr, &second);
        m_uhrsperre.durchlassen = false;
        return s;
    }
    // While a modal window is open, only it takes input.
    for (const QString &name : modalWindows)
        if (QWidget *w = m_fenster(name); w && w->isVisible())
            return actIn(p, w);

    QList<QWidget *> open;
    for (const QString &name : modelessWindows)
        if (QWidget *w = m_fenster(name); w && w->isVisible())
            open << w;
    // Any other window a control opened (the help, for one) is used like the others.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != mainWindow() && !qobject_cast<QMenu *>(w) && !modalWindows.contains(w->objectName())
            && !open.contains(w) && !w->objectName().isEmpty())
            open << w;
    if (open.isEmpty() || p.chance(0.12)) {
        QAction *a = p.one(m_entries);
        Step s;
        s.entry = a->objectName();
        s.what = QStringLiteral("Menü: %1").arg(s.entry);
        activate(mainWindow());
        a->trigger();
        return s;
    }
    return actIn(p, p.one(open));
}

QString TestPupil::check(const Step &step)
{
    // Message lines hold only the program's own texts.
    for (const MessageLine &line : std::as_const(m_lines)) {
        const std::optional<QString> t = line.text();
        if (!t)
            continue;
        const int f = formOf(*t, line.forms);
        if (f < 0)
            return QStringLiteral("%1 zeigt einen fremden Text: «%2»").arg(line.name, shorten(*t));
        m_seen.insert(line.name + QLatin1Char('#') + QString::number(f));
    }

    // Message boxes: the program's own texts, and the question's answer judged by the points given.
    testsupport::TestDialoge &dialoge = m_programm->dialoge();
    const QStringList boxes = dialoge.texte;
    for (const QString &t : boxes + m_foreignBoxes)
        if (!matchesAny(t, messageBoxForms))
            return QStringLiteral("Meldung mit fremdem Text: «%1»").arg(shorten(t));
    for (int i = 0; i < boxes.size(); ++i) {
        const int answer = m_pending.front();
        m_pending.pop_front();
        if (boxes[i] == QLatin1String("Ist die Zuordnung eine Funktion?")) {
            if (i + 1 >= boxes.size())
                return QStringLiteral("Die Frage nach der Funktion blieb ohne Urteil");
            const bool right = (answer == tk::mrYes && m_funkt) || (answer == tk::mrNo && !m_funkt);
            const QString expected = right ? QStringLiteral("Die Antwort ist richtig")
                                           : QStringLiteral("Die Antwort ist falsch");
            if (boxes[i + 1] != expected)
                return QStringLiteral("Antwort %1 auf die Frage (Funktion: %2) ergab «%3»")
                    .arg(answer).arg(m_funkt).arg(boxes[i + 1]);
        }
    }
    dialoge.texte.clear();
    dialoge.arten.clear();
    dialoge.knoepfe.clear();
    m_foreignBoxes.clear();

    // The score record.
    const Punktestand::Stand stand = m_programm->punktestand().stand();
    const bool loeschen = (step.window && step.window->objectName() == QLatin1String("BtnBottomDlg"))
                       || step.entry == QLatin1String("Lschen1");
    const bool cleared = stand == Punktestand::Stand{};
    const QString score = QStringLiteral("Punkte %1 → %2, Fehler %3 → %4, Zeit %5 → %6")
                              .arg(m_stand.richtig).arg(stand.richtig).arg(m_stand.falsch).arg(stand.falsch)
                              .arg(m_stand.sekunden).arg(stand.sekunden);
    if (loeschen && cleared && m_stand != Punktestand::Stand{}) {
        // "Löschen": everything back to 0.
    } else {
        const int dp = stand.richtig - m_stand.richtig, df = stand.falsch - m_stand.falsch;
        if (dp != 0 || df != 0) {
            ParabelFenster *parabel = this->parabel();
            if (!m_countable || !parabel || !((dp == 1 && df == 0) || (dp == 0 && df == 1)))
                return QStringLiteral("Zählung ohne gezählte Prüfung: ") + score;
            const QString caption = parabel->windowTitle();
            const auto s = parabel->aufgabe().erwartet(quadratisch(parabel), isGeneral(caption));
            const bool same = kind<QLineEdit>(parabel, "Edit1")->text() == s[0]
                           && kind<QLineEdit>(parabel, "Edit2")->text() == s[1]
                           && kind<QLineEdit>(parabel, "Edit3")->text() == s[2];
            const QString verdict = kind<QLabel>(parabel, "Label2")->text();
            if (dp == 1 && (!same || verdict != richtig))
                return QStringLiteral("Richtig gezählt, aber «%1» bei %2").arg(shorten(verdict), score);
            if (df == 1 && (same || !verdict.startsWith(falsch)))
                return QStringLiteral("Falsch gezählt, aber «%1» bei %2").arg(shorten(verdict), score);
            // "&Prüfen" stays for a corrected answer, but the task has had its one counted check.
            if (!parabel->beurteilt())
                return QStringLiteral("Nach der gezählten Prüfung gilt die Aufgabe nicht als beurteilt");
        }
        m_counted += dp + df;
        m_seconds += step.tick ? 1 : 0;
        const int expectedZeit = m_stand.sekunden + (step.tick ? 1 : 0);
        if (stand.sekunden != expectedZeit)
            return QStringLiteral("Zeit ohne laufende Stoppuhr geändert: ") + score;
    }

    // The stopwatch starts only through the two parabola exercises, and stops only in the parabola window
    // or through the two parabola demonstrations.
    const bool running = m_stoppuhr->isActive();
    if (running != m_programm->punktestand().stoppuhrLaeuft())
        return QStringLiteral("Die Stoppuhr Timer1 ist nicht die des Punktestands");
    const bool inParabel = step.window && step.window->objectName() == QLatin1String("Parabel");
    if (running && !m_timer && step.entry != QLatin1String("Normalparabel")
        && step.entry != QLatin1String("AllgemeineParabeln"))
        return QStringLiteral("Die Stoppuhr lief von selbst an");
    if (!running && m_timer && !inParabel && step.entry != QLatin1String("Normalparabeln1")
        && step.entry != QLatin1String("MenuItem6"))
        return QStringLiteral("Die Stoppuhr hielt von selbst an");
    return QString();
}

QString TestPupil::report(const QString &fault) const
{
    QWidget *active = QApplication::activeWindow(), *focus = QApplication::focusWidget();
    QString r = QStringLiteral("%1\nSchritt %2, Startwert MURVANTEL_PUPIL_SEED=%3, aktiv: %4, Fokus: %5\n"
                               "letzte Schritte:\n")
                    .arg(fault).arg(m_stepNo).arg(m_seed)
                    .arg(active ? active->objectName() : QStringLiteral("-"), focus ? focus->objectName() : QStringLiteral("-"));
    for (const QString &s : m_recent)
        r += QStringLiteral("  ") + s + QLatin1Char('\n');
    return r;
}

void TestPupil::randomPupil()
{
    const int steps = m_steps;
    qInfo("Startwert MURVANTEL_PUPIL_SEED=%llu, %d Schritte", static_cast<unsigned long long>(m_seed), steps);
    Pupil p(m_seed);
    testsupport::TestDialoge &dialoge = m_programm->dialoge();

    // A real modal box opened by some control would wait for a person: the pupil answers it and it is checked.
    QTimer closer;
    closer.setInterval(20);
    connect(&closer, &QTimer::timeout, this, [this] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            m_foreignBoxes << (box ? box->text() : modal->windowTitle());
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        }
    });
    closer.start();

    // A step that hangs ends the run with its seed.
    std::atomic<long long> beat{0};
    std::atomic<bool> done{false};
    std::atomic<int> stepNo{0};
    const std::uint64_t seed = m_seed;
    std::thread watchdog([&] {
        using namespace std::chrono;
        long long last = -1;
        auto since = steady_clock::now();
        while (!done) {
            std::this_thread::sleep_for(milliseconds(200));
            if (beat != last) {
                last = beat;
                since = steady_clock::now();
            } else if (steady_clock::now() - since > seconds(120)) {
                std::fprintf(stderr, "Der Schüler hängt in Schritt %d, MURVANTEL_PUPIL_SEED=%llu\n", stepNo.load(),
                             static_cast<unsigned long long>(seed));
                std::abort();
            }
        }
    });
    struct Join {
        std::atomic<bool> &done;
        std::thread &t;
        ~Join() { done = true; t.join(); }
    } join{done, watchdog};

    for (m_stepNo = 1; m_stepNo <= steps; ++m_stepNo) {
        beat = m_stepNo;
        stepNo = m_stepNo;
        while (m_pending.size() < 4) {
            static const int answers[] = {tk::mrYes, tk::mrYes, tk::mrNo, tk::mrNo, tk::mrCancel};
            m_pending.push_back(answers[p.pick(5)]);
            dialoge.antworte(m_pending.back());
        }
        m_stand = m_programm->punktestand().stand();
        m_timer = m_stoppuhr->isActive();
        ParabelFenster *parabel = this->parabel();
        m_countable = parabel && isCounted(parabel->windowTitle()) && shownIn(parabel, kind(parabel, "Button1"))
                      && !parabel->beurteilt();
        if (auto *funktion = qobject_cast<KoordinatenFenster *>(m_fenster(QStringLiteral("Funktion"))))
            m_funkt = funktion->punktreihe().istFunktion();

        const Step step = act(p);
        QCoreApplication::processEvents();
        m_recent.push_back(step.what);
        if (m_recent.size() > 15)
            m_recent.pop_front();
        const QString fault = check(step);
        if (!fault.isEmpty())
            std::fprintf(stderr, "%s", qPrintable(report(fault)));
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1 (Schritt %2, MURVANTEL_PUPIL_SEED=%3)")
                                                 .arg(fault).arg(m_stepNo).arg(m_seed)));
        if (ParabelFenster *pf = this->parabel())
            m_quadratisch = quadratisch(pf);
        if (m_stepNo % 10000 == 0) {
            // Each reading is taken in the same state, as at the end of a lesson: every window but the main window
            // closed. What an open window holds (its picture on screen, as large as the pupil left the window) is
            // not growth.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w != mainWindow())
                    w->close();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const Resident r = resident();
            qInfo("Schritt %d: %ld KiB resident (%ld KiB from files)", m_stepNo, r.all, r.files);
        }
    }
    QStringList unseen;
    for (const MessageLine &line : std::as_const(m_lines))
        for (int i = 0; i < line.forms.size(); ++i)
            if (!m_seen.contains(line.name + QLatin1Char('#') + QString::number(i)))
                unseen << line.name + QLatin1Char(' ') + line.forms[i].pattern();
    qInfo("Nie gesehene Textformen: %s", qPrintable(unseen.join(QStringLiteral("; "))));
    const Punktestand::Stand stand = m_programm->punktestand().stand();
    qInfo("Ende: %ld KiB resident; Punkte %d, Fehler %d, Zeit %d; im ganzen Lauf %d gezählte Prüfungen, %d Sekunden",
          residentKiB(), stand.richtig, stand.falsch, stand.sekunden, m_counted, m_seconds);
}

QTEST_MAIN(TestPupil)
#include "tst_pupil.moc"
