// The shared part of the two value-table dialogs (linear and proportional functions): controls, checks, texts.
#include "drills/wertetabelle.h"

#include "shell/numbers.h"
#include "shell/random.h"

#include <QEvent>
#include <QFrame>
#include <QScreen>

namespace wertetabelle {

Zahlen drawXValues()
{
    // Each column comes from its own band given by the arguments, the bands rising from left to
    // right, so the x values grow across the table.
    Zahlen x{};
    x[0] = rnd::RandomRange(-21, -2);
    x[1] = rnd::RandomRange(0, 10);
    x[2] = rnd::RandomRange(21, 30);
    x[3] = rnd::RandomRange(31, 40);
    x[4] = rnd::RandomRange(41, 50);
    return x;
}

Texte expectedY(const Zahlen &x, std::int32_t m, std::int32_t c)
{
    Texte y;
    // The product is formed in 64 bits before the text is written; x = 45, m = -3, c = -5 gives
    // "-140".
    for (int i = 0; i < Spalten; ++i)
        y[i] = num::decimalText(std::int64_t{x[i]} * m + c);
    return y;
}

QString columnErrors(const Texte &typed, const Texte &expected)
{
    // Starts from SpaltenAnfang and adds " n;" for each column whose typed text differs from the
    // expected one, so wrong columns 2 and 5 give SpaltenAnfang + " 2; 5;". A result equal to
    // SpaltenAnfang means every column is right.
    QString sf = SpaltenAnfang;
    for (int i = 0; i < Spalten; ++i)
        if (typed[i] != expected[i])
            sf += QLatin1Char(' ') + QString::number(i + 1) + QLatin1Char(';');
    return sf;
}

QString fullVerdict(bool ruleRight, const QString &columnErrorText)
{
    const QString rule = ruleRight ? RegelRichtig : RegelFalsch;
    // With column errors the rule verdict comes first and the column list follows; without any,
    // the verdict is GanzRichtig for a right rule and RegelFalsch alone otherwise.
    if (columnErrorText != SpaltenAnfang)
        return rule + columnErrorText;
    return ruleRight ? GanzRichtig : RegelFalsch;
}

bool readsAs(const QString &text, std::int32_t expected)
{
    const auto value = num::readInteger(text);
    // Any text that readInteger rejects counts as not matching.
    return value && *value == expected;
}

} // namespace wertetabelle

using namespace wertetabelle;

TWertetabelle::TWertetabelle(QWidget *parent, const char *name, const QString &caption, const QRect &ruleRect,
                             const QString &ruleText, int factorLeft)
    : QDialog(parent)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setFont(tk::font(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(491, 296);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    const QFont small = tk::font(QStringLiteral("MS Sans Serif"), 13, true);
    const QFont box = tk::font(QStringLiteral("MS Sans Serif"), 16, true);
    const QFont rule = tk::font(QStringLiteral("MS Sans Serif"), 19, true);
    const QFont system = tk::font(QStringLiteral("System"), 13, true);

    Bevel1 = tk::bevel(this, "Bevel1", {78, 8, 345, 209});
    Label2 = new tk::Label(this, "Label2", {104, 48, 9, 18}, QStringLiteral("x"), small, true);
    Label3 = new tk::Label(this, "Label3", {104, 80, 9, 18}, QStringLiteral("y"), small, true);

    // The columns share one row geometry, x boxes at y 40 and y boxes at y 72; the fifth column is
    // 5 pixels wider.
    const int lefts[Spalten] = {136, 184, 232, 280, 328};
    const int widths[Spalten] = {45, 45, 45, 45, 50};
    static const char *const xNames[Spalten] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
    static const char *const yNames[Spalten] = {"Edit6", "Edit7", "Edit8", "Edit9", "Edit10"};
    QLineEdit **xs[Spalten] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
    QLineEdit **ys[Spalten] = {&Edit6, &Edit7, &Edit8, &Edit9, &Edit10};
    for (int i = 0; i < Spalten; ++i) {
        *xs[i] = tk::edit(this, xNames[i], {lefts[i], 40, widths[i], 29}, box);
        *ys[i] = tk::edit(this, yNames[i], {lefts[i], 72, widths[i], 29}, box);
    }

    Label4 = new tk::Label(this, "Label4", ruleRect, ruleText, rule, false);

    // The five factor boxes lie on top of each other; Edit15, made last, is the one on top.
    static const char *const fNames[Spalten] = {"Edit11", "Edit12", "Edit13", "Edit14", "Edit15"};
    QLineEdit **fs[Spalten] = {&Edit11, &Edit12, &Edit13, &Edit14, &Edit15};
    for (int i = 0; i < Spalten; ++i) {
        QLineEdit *e = tk::edit(this, fNames[i], {factorLeft, 128, 35, 29}, box);
        *fs[i] = e;
        // Each box passes itself to Edit11Exit; the call is made only while m_alive holds, and the
        // destructor clears it, so no exit after destruction has begun reaches the virtual
        // handler.
        tk::onExit(e, [this, e] {
            if (m_alive)
                Edit11Exit(e);
        });
        // The box that takes the focus comes to the top, so that the pupil sees what is typed into it.
        e->installEventFilter(this);
    }

    Button1 = tk::button(this, "Button1", {76, 220, 89, 27}, QStringLiteral("&Prüfen"), small);
    Button2 = tk::button(this, "Button2", {168, 220, 89, 27}, QStringLiteral("&Neu"), small);
    HelpBtn = tk::helpButton(this, "HelpBtn", {264, 220, 77, 27}, system, QStringLiteral("&Hilfe"));
    CancelBtn = tk::cancelButton(this, "CancelBtn", {348, 220, 77, 27}, system, QStringLiteral("&Esc"));

    Label1 = new tk::Label(this, "Label1", {16, 264, 1, 18}, QString(), small, true);

    // Tab order: four factor boxes, the buttons, x row, y row, the fifth factor box (a subclass may add more).
    QWidget *order[] = {Edit11, Edit12, Edit13, Edit14, Button1, Button2, HelpBtn, CancelBtn,
                        Edit1,  Edit2,  Edit3,  Edit4,  Edit5,   Edit6,   Edit7,   Edit8,
                        Edit9,  Edit10, Edit15};
    // Each pair links one widget to the next, 19 widgets in all.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    Edit1->setFocus();

    // The handlers are virtual: the lambdas call the subclass's own.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(CancelBtn, &QPushButton::clicked, this, &TWertetabelle::CancelBtnClick);
}

TWertetabelle::~TWertetabelle()
{
    // The destructor body runs before QWidget's destructor deletes the child boxes, so the flag is
    // already false when their exit callbacks could fire.
    m_alive = false;
}

void TWertetabelle::showEvent(QShowEvent *event)
{
    // The first showing places the dialog at the centre of the screen; later showings keep where it was moved.
    if (!m_placed) {
        m_placed = true;
        // Subtracting the dialog's own centre puts the two centres on top of each other; without a
        // screen no move is made.
        if (QScreen *s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

bool TWertetabelle::eventFilter(QObject *watched, QEvent *event)
{
    // Only FocusIn is acted on, and the event is passed on either way, so the box still gets its
    // focus.
    if (event->type() == QEvent::FocusIn)
        if (auto *w = qobject_cast<QWidget *>(watched))
            w->raise();
    return QDialog::eventFilter(watched, event);
}

void TWertetabelle::Fill(std::int32_t p, std::int32_t w)
{
    // p is a 1-based column; anything outside 1 to Spalten writes nothing.
    if (p < 1 || p > Spalten)
        return;
    yBoxes()[p - 1]->setText(num::decimalText(w));
}

void TWertetabelle::Reset()
{
    // Clears the message and every box of the base dialog; a subclass with more boxes clears them
    // after calling this.
    setMessage(QString());
    for (QLineEdit *e : xBoxes())
        e->setText(QString());
    for (QLineEdit *e : yBoxes())
        e->setText(QString());
    for (QLineEdit *e : factorBoxes())
        e->setText(QString());
}

void TWertetabelle::CancelBtnClick()
{
    reject();
}

void TWertetabelle::takeFocus(QPushButton *button)
{
    // Focus moves only when the dialog is the active window and the button does not already hold
    // it, so an inactive dialog never pulls the focus.
    if (isActiveWindow() && !button->hasFocus())
        button->setFocus(Qt::ShortcutFocusReason);
}

void TWertetabelle::writeX(const Zahlen &x)
{
    const auto boxes = xBoxes();
    for (int i = 0; i < Spalten; ++i)
        boxes[i]->setText(num::decimalText(x[i]));
}

Texte TWertetabelle::typedY() const
{
    Texte t;
    const auto boxes = yBoxes();
    // The texts are taken as typed, without trimming, and columnErrors compares them as such.
    for (int i = 0; i < Spalten; ++i)
        t[i] = boxes[i]->text();
    return t;
}

bool TWertetabelle::factorBoxesHold(const QString &text) const
{
    // All five boxes must hold the text; a single mismatch makes the rule wrong.
    for (QLineEdit *e : factorBoxes())
        if (e->text() != text)
            return false;
    return true;
}

void TWertetabelle::copyFactor(QLineEdit *from)
{
    const QString text = from->text();
    // The sending box keeps its text and the other four take it, so after leaving any box all five
    // agree.
    for (QLineEdit *e : factorBoxes())
        if (e != from)
            e->setText(text);
}
