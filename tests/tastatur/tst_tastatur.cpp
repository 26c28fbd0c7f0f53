// SPDX-License-Identifier: GPL-3.0-or-later
// Every exercise solved with the keyboard alone, as a pupil without a mouse solves it: the window is opened from the
// main window's menus by their Alt letters, the boxes are reached with Tab, the answers typed key by key, the check
// pressed with Enter, the verdict read; a wrong answer is checked with Alt and the check's letter and judged wrong.
// The demonstrations are stepped through to their end with their keys, the coordinate task is clicked with the
// keyboard's cursor. Every key goes to the window that has the focus, as the desktop sends it, so that Qt's shortcut
// map, focus chain and event filters all take part.
#include "koordinatenfenster.h"
#include "koordinatenzeiger.h"
#include "loesungswegfenster.h"
#include "parabelfenster.h"
#include "quadratgleichungsdialog.h"
#include "rechenfenster.h"
#include "schnittpunktfenster.h"
#include "testsupport.h"
#include "trigonometriedialog.h"
#include "uebungsregister.h"
#include "ungleichungsdialog.h"
#include "vorfuehrungsfenster.h"
#include "wertetabellendialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <functional>

using testsupport::kind;

// A failed check inside a helper ends the test function too.
#define SCHRITT(aufruf)                                                                                               \
    do {                                                                                                              \
        aufruf;                                                                                                       \
        if (QTest::currentTestFailed())                                                                               \
            return;                                                                                                   \
    } while (false)

namespace {

constexpr std::uint64_t kKeim = 11;

const QString kRichtig = QStringLiteral("Das Ergebnis ist richtig");
const QString kFalsch = QStringLiteral("Das Ergebnis ist falsch");

QWidget *fokus()
{
    return QApplication::focusWidget();
}

QString fokusName()
{
    return fokus() ? fokus()->objectName() : QStringLiteral("(nothing)");
}

// A key as the desktop sends it: to the window that has the focus.
void taste(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWindow *fenster = QGuiApplication::focusWindow();
    QVERIFY2(fenster, "no window has the focus");
    QTest::keyClick(fenster, k, mods);
}

bool einKnopfGedrueckt()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
                if (b->isDown())
                    return true;
    return false;
}

// Alt and a letter. A button pressed by its letter shows itself pressed and clicks a moment later; the next key waits
// for that click, as a pupil waits to see it.
void alt(char buchstabe)
{
    SCHRITT(taste(Qt::Key(QChar::fromLatin1(buchstabe).toUpper().unicode()), Qt::AltModifier));
    QTRY_VERIFY(!einKnopfGedrueckt());
}

// Types a text key by key; a character beyond ASCII ("√", "ℝ", "½") comes as the key event of a keyboard layout or
// compose key that makes it.
void tippe(const QString &text)
{
    for (const QChar c : text) {
        QWindow *fenster = QGuiApplication::focusWindow();
        QVERIFY2(fenster, "no window has the focus");
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            QTest::keyClick(fenster, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, fenster, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Replaces what the box with the focus holds by `text`: everything selected, deleted, the text typed.
void ersetze(const QString &text)
{
    SCHRITT(taste(Qt::Key_A, Qt::ControlModifier));
    SCHRITT(taste(Qt::Key_Backspace));
    SCHRITT(tippe(text));
}

// Tab until `ziel` has the focus, at most `hoechstens` presses.
void tabBis(QWidget *ziel, int hoechstens)
{
    QVERIFY(ziel);
    for (int i = 0; i < hoechstens && fokus() != ziel; ++i)
        SCHRITT(taste(Qt::Key_Tab));
    QVERIFY2(fokus() == ziel, qPrintable(QStringLiteral("Tab does not reach %1 in %2 presses; the focus is on %3")
                                             .arg(ziel->objectName())
                                             .arg(hoechstens)
                                             .arg(fokusName())));
}

struct Feld {
    QLineEdit *box;
    QString text;
};

// Types the answers box by box. The first box has the focus already (or is the next stop of Tab, where a choice
// comes first); each next box is reached with Tab, passing nothing but boxes on the way (boxes of given values, which
// the pupil passes over), so that the answer boxes follow each other in the order they are read.
void fuelleAus(const QList<Feld> &felder, bool ersterPerTab = false)
{
    for (qsizetype i = 0; i < felder.size(); ++i) {
        QLineEdit *box = felder[i].box;
        QVERIFY(box);
        if (i == 0 && !ersterPerTab) {
            QVERIFY2(fokus() == box,
                     qPrintable(QStringLiteral("the cursor is on %1, not in the first box %2").arg(fokusName(),
                                                                                                   box->objectName())));
        } else {
            for (int tabs = 0; fokus() != box; ++tabs) {
                QVERIFY2(tabs < 8, qPrintable(QStringLiteral("Tab does not reach %1").arg(box->objectName())));
                QVERIFY2(tabs == 0 || qobject_cast<QLineEdit *>(fokus()),
                         qPrintable(QStringLiteral("on the way to %1 Tab stops on %2, which is no box")
                                        .arg(box->objectName(), fokusName())));
                SCHRITT(taste(Qt::Key_Tab));
            }
        }
        SCHRITT(ersetze(felder[i].text));
        QCOMPARE(box->text(), felder[i].text);
    }
}

QStringList texte(const QList<Feld> &felder)
{
    QStringList t;
    for (const Feld &f : felder)
        t << f.text;
    return t;
}

// The worked solution opened by its key, after the check: its boxes' texts are the ones the pupil typed (where the
// answer is typed at all).
void loesungswegPerTaste(QWidget *fenster, char buchstabe, QStringList getippt)
{
    auto *weg = fenster->findChild<LoesungswegFenster *>();
    QVERIFY(weg);
    SCHRITT(alt(buchstabe));
    QTRY_VERIFY(weg->isVisible());
    if (!getippt.isEmpty()) {
        QStringList darin;
        for (const Loesungsweg::Eingabe &e : weg->weg().eingaben)
            darin << e.text;
        std::sort(getippt.begin(), getippt.end());
        std::sort(darin.begin(), darin.end());
        QCOMPARE(darin, getippt);
    }
    // It opens as the active window; Esc closes it, and only it.
    QTRY_COMPARE(QGuiApplication::focusWindow(), weg->windowHandle());
    SCHRITT(taste(Qt::Key_Escape));
    QTRY_VERIFY(!weg->isVisible());
    QVERIFY(fenster->isVisible());
    // A desktop's window manager hands the activation back to the exercise window; the offscreen platform has none
    // that would, so the test does what it does.
    if (!QGuiApplication::focusWindow())
        fenster->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), fenster->windowHandle());
}

// The verdicts a window reports to the score record, as they arrive.
struct Berichte {
    explicit Berichte(Uebung &uebung)
        : spion(&uebung.melder(), &Antwortmelder::beurteilt)
    {
    }
    // The last report, which must be the only one since the last look.
    void erwarte(bool richtig)
    {
        QCOMPARE(spion.size(), 1);
        QCOMPARE(spion.takeFirst().at(0).value<Antwort>().richtig, richtig);
    }
    QSignalSpy spion;
};

// ------------------------------------------------------------------------------------------------ opening by menu

const uebungsregister::Platz *platzVon(const QByteArray &name)
{
    for (const uebungsregister::Platz &p : uebungsregister::plaetze())
        if (name == p.name)
            return &p;
    return nullptr;
}

// The Alt letter of a caption, upper case; none where it has no '&'.
QChar buchstabeVon(const QString &titel)
{
    for (qsizetype i = 0; i + 1 < titel.size(); ++i) {
        if (titel.at(i) == u'&' && titel.at(i + 1) != u'&')
            return titel.at(i + 1).toUpper();
        if (titel.at(i) == u'&')
            ++i;
    }
    return {};
}

Qt::Key tasteFuer(QChar buchstabe)
{
    return Qt::Key(buchstabe.unicode());
}

// Opens an exercise from the shown main window as a pupil does without a mouse: Alt and the menu's letter, then in
// each menu the entry's letter (pressed again where two entries share it, then Enter), or the arrows to an entry
// without a letter. Returns the window that opened.
QWidget *oeffneMitTasten(testsupport::Programm &programm, const QByteArray &eintrag)
{
    QList<const uebungsregister::Platz *> pfad;
    for (const uebungsregister::Platz *p = platzVon(eintrag); p; p = platzVon(p->obermenue))
        pfad.prepend(p);
    if (pfad.size() < 2 || QByteArray(pfad.first()->obermenue) != "") {
        qWarning("%s is not in a menu of the menu bar", eintrag.constData());
        return nullptr;
    }
    Hauptfenster &haupt = programm.hauptfenster();
    if (!haupt.isVisible()) {
        haupt.show();
        if (!QTest::qWaitForWindowActive(&haupt))
            return nullptr;
    }
    const auto scheitert = [](const QString &warum) {
        qWarning("%s", qPrintable(warum));
        return nullptr;
    };

    const QChar oben = buchstabeVon(QString::fromUtf8(pfad.first()->titel));
    if (oben.isNull())
        return scheitert(QStringLiteral("the menu %1 has no Alt letter").arg(QLatin1String(pfad.first()->name)));
    QTest::keyClick(QGuiApplication::focusWindow(), tasteFuer(oben), Qt::AltModifier);
    for (qsizetype stufe = 1; stufe < pfad.size(); ++stufe) {
        const QString menuName = QLatin1String(pfad[stufe - 1]->name) + QStringLiteral("Menu");
        if (!QTest::qWaitFor([&] {
                return QApplication::activePopupWidget() && QApplication::activePopupWidget()->objectName() == menuName;
            }))
            return scheitert(QStringLiteral("the menu %1 did not open").arg(menuName));
        auto *menue = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QAction *ziel = haupt.eintrag(QString::fromLatin1(pfad[stufe]->name));
        if (!menue || !ziel || !menue->actions().contains(ziel))
            return scheitert(QStringLiteral("%1 is not in %2").arg(QLatin1String(pfad[stufe]->name), menuName));
        QWindow *popup = menue->windowHandle();
        const QChar buchstabe = buchstabeVon(ziel->text());
        int gleiche = 0;
        for (QAction *a : menue->actions())
            gleiche += !buchstabe.isNull() && a->isVisible() && buchstabeVon(a->text()) == buchstabe;
        if (gleiche == 1) {
            // The letter alone chooses the entry (or opens the submenu).
            QTest::keyClick(popup, tasteFuer(buchstabe));
            continue;
        }
        // A letter that two entries share goes from one to the next; an entry without a letter is reached with the
        // arrows. Enter then chooses it.
        const int hoechstens = int(menue->actions().size()) + 1;
        for (int i = 0; i < hoechstens && menue->activeAction() != ziel; ++i)
            QTest::keyClick(popup, buchstabe.isNull() ? Qt::Key_Down : tasteFuer(buchstabe));
        if (menue->activeAction() != ziel)
            return scheitert(QStringLiteral("the keys do not reach %1 in %2").arg(ziel->text(), menuName));
        QTest::keyClick(popup, Qt::Key_Return);
    }
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }))
        return scheitert(QStringLiteral("the menu stays open"));
    Uebung *uebung = programm.anwendung().uebung(QString::fromLatin1(eintrag));
    if (!uebung || !QTest::qWaitForWindowActive(uebung->fenster()))
        return scheitert(QStringLiteral("the window of %1 did not open").arg(QLatin1String(eintrag)));
    return uebung->fenster();
}

// ------------------------------------------------------------------------------------------------ the recipes

// What a recipe gets: the window and the reports its exercise makes.
struct Lage {
    QWidget *fenster;
    Berichte &berichte;
};

QLabel *label(const Lage &l, const char *name)
{
    return kind<QLabel>(l.fenster, name);
}

QLineEdit *box(const Lage &l, const char *name)
{
    return kind<QLineEdit>(l.fenster, name);
}

// The parabola window: a graph to read off (its boxes f(x) = [1] x² + [2] x + [3], or with the exponent [4]), the
// demonstrations that fill them in, and the lines with m and c.
void parabel(const Lage &l)
{
    auto *fenster = qobject_cast<ParabelFenster *>(l.fenster);
    const ParabelFenster::Modus modus = fenster->modus();
    QLineEdit *const kaesten[4] = {box(l, "Edit1"), box(l, "Edit2"), box(l, "Edit3"), box(l, "Edit4")};
    QLabel *urteil = label(l, "Label2");

    if (modus == ParabelFenster::Geraden) {
        SCHRITT(alt('n'));
        const GeradenAufgabe &g = fenster->geradenAufgabe();
        QVERIFY(g.gestellt());
        const QList<Feld> richtig{{kaesten[0], g.steigung()}, {kaesten[1], g.achsenabschnitt()}};
        SCHRITT(fuelleAus(richtig));
        SCHRITT(taste(Qt::Key_Return));
        QCOMPARE(urteil->text(), QStringLiteral("m ist richtig c ist richtig"));
        SCHRITT(loesungswegPerTaste(l.fenster, 'w', texte(richtig)));

        SCHRITT(alt('n'));
        const GeradenAufgabe &h = fenster->geradenAufgabe();
        SCHRITT(fuelleAus({{kaesten[0], h.steigung()}, {kaesten[1], QStringLiteral("999")}}));
        SCHRITT(alt('p'));
        QCOMPARE(urteil->text(), QStringLiteral("m ist richtig c ist falsch"));
        return;
    }

    const bool quadratisch = modus == ParabelFenster::Normalparabeln || modus == ParabelFenster::AllgemeineParabeln
                          || modus == ParabelFenster::DemoNormalparabeln
                          || modus == ParabelFenster::DemoAllgemeineParabeln;
    const bool allgemein = modus == ParabelFenster::AllgemeineParabeln
                        || modus == ParabelFenster::DemoAllgemeineParabeln;
    const bool demo = modus == ParabelFenster::DemoNormalparabeln || modus == ParabelFenster::DemoAllgemeineParabeln
                   || modus == ParabelFenster::DemoPotenzfunktionen
                   || modus == ParabelFenster::DemoExponentialfunktionen;
    const auto antwort = [&](bool falsch) {
        const ParabelAufgabe &a = fenster->aufgabe();
        const auto s = a.erwartet(quadratisch, allgemein);
        QList<Feld> felder;
        for (const int i : a.kaesten(quadratisch))
            felder.append({kaesten[i], s[std::size_t(i)]});
        if (falsch)
            felder.last().text = QStringLiteral("999");
        return felder;
    };

    SCHRITT(alt('n'));
    QVERIFY(fenster->loesungsweg()->knopf()->isEnabled() == demo);
    if (demo) {
        // The demonstration writes the solution itself ("&Berechnung", also Enter): over whatever the pupil typed.
        QCOMPARE(kind<QPushButton>(l.fenster, "Button1")->text(), QStringLiteral("&Berechnung"));
        const QList<Feld> loesung = antwort(false);
        QList<Feld> daneben = loesung;
        for (Feld &f : daneben)
            f.text = QStringLiteral("999");
        SCHRITT(fuelleAus(daneben));
        SCHRITT(taste(Qt::Key_Return));
        for (const Feld &f : loesung)
            QCOMPARE(f.box->text(), f.text);
        QCOMPARE(l.berichte.spion.size(), 0);
        SCHRITT(loesungswegPerTaste(l.fenster, 'w', texte(loesung)));
        return;
    }
    const QList<Feld> richtig = antwort(false);
    SCHRITT(fuelleAus(richtig));
    SCHRITT(taste(Qt::Key_Return));
    QCOMPARE(urteil->text(), kRichtig);
    SCHRITT(l.berichte.erwarte(true));
    SCHRITT(loesungswegPerTaste(l.fenster, 'w', texte(richtig)));

    SCHRITT(alt('n'));
    SCHRITT(fuelleAus(antwort(true)));
    SCHRITT(alt('p'));
    QCOMPARE(urteil->text(), allgemein ? kFalsch + QStringLiteral(": ")
                                             + loesungstext(fenster->aufgabe().erwartet(quadratisch, allgemein))
                                       : kFalsch);
    SCHRITT(l.berichte.erwarte(false));
}

// Two lines f and g: m and c of each, then the intersection point shown with Alt+S.
void schnittpunkt(const Lage &l)
{
    auto *fenster = qobject_cast<SchnittpunktFenster *>(l.fenster);
    const auto antwort = [&](bool falsch) {
        const SchnittAufgabe &a = fenster->aufgabe();
        return QList<Feld>{{box(l, "Edit1"), a.f.steigung()},
                           {box(l, "Edit2"), a.f.achsenabschnitt()},
                           {box(l, "Edit3"), a.g.steigung()},
                           {box(l, "Edit4"), falsch ? QStringLiteral("999") : a.g.achsenabschnitt()}};
    };
    SCHRITT(alt('n'));
    const QList<Feld> richtig = antwort(false);
    SCHRITT(fuelleAus(richtig));
    SCHRITT(taste(Qt::Key_Return));
    QCOMPARE(label(l, "Label2")->text(), QStringLiteral("m ist richtig c ist richtig"));
    QCOMPARE(label(l, "Label6")->text(), QStringLiteral("m ist richtig c ist richtig"));
    QVERIFY(!label(l, "Label9")->isVisible());
    SCHRITT(alt('s'));
    QVERIFY(label(l, "Label9")->isVisible());
    QCOMPARE(label(l, "Label9")->text(), fenster->aufgabe().schnittpunktText());
    SCHRITT(loesungswegPerTaste(l.fenster, 'w', {}));

    SCHRITT(alt('n'));
    SCHRITT(fuelleAus(antwort(true)));
    SCHRITT(alt('p'));
    QCOMPARE(label(l, "Label2")->text(), QStringLiteral("m ist richtig c ist richtig"));
    QCOMPARE(label(l, "Label6")->text(), QStringLiteral("m ist richtig c ist falsch"));
}

// "-4", "2,5": a box's value in halves of a unit.
int halbeAus(const QString &text)
{
    return qRound(QString(text).replace(u',', u'.').toDouble() * 2);
}

// The coordinate task: Alt+K for a grid, Alt+P for a point, one Tab to the grid's cursor, Home to the origin, the
// arrows to the point (or one step beside it), Enter.
void koordinaten(const Lage &l)
{
    auto *zeiger = kind<KoordinatenZeiger>(l.fenster, "Zeiger");
    QVERIFY(zeiger);
    QLabel *urteil = label(l, "Label2");
    SCHRITT(alt('k'));
    const auto klicke = [&](int daneben, Qt::Key nimm) {
        alt('p');
        if (QTest::currentTestFailed())
            return QPoint();
        const QPoint ziel(halbeAus(box(l, "Edit1")->text()), halbeAus(box(l, "Edit2")->text()));
        // A whole unit to the right, or to the left at the grid's right edge.
        const QPoint stelle = ziel + QPoint(ziel.x() >= 20 ? -2 * daneben : 2 * daneben, 0);
        tabBis(zeiger, 6);
        if (QTest::currentTestFailed())
            return QPoint();
        taste(Qt::Key_Home);
        for (int i = 0; i < std::abs(stelle.x()) / 2; ++i)
            taste(stelle.x() > 0 ? Qt::Key_Right : Qt::Key_Left);
        for (int i = 0; i < std::abs(stelle.y()) / 2; ++i)
            taste(stelle.y() > 0 ? Qt::Key_Up : Qt::Key_Down);
        taste(nimm);
        return stelle;
    };
    const QPoint richtig = klicke(0, Qt::Key_Return);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(zeiger->halbe(), richtig);
    QCOMPARE(urteil->text(), kRichtig);
    SCHRITT(l.berichte.erwarte(true));
    SCHRITT(loesungswegPerTaste(l.fenster, 'w', {}));

    const QPoint falsch = klicke(1, Qt::Key_Space);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(zeiger->halbe(), falsch);
    QCOMPARE(urteil->text(), QStringLiteral("Das Ergebnis ist falsch, angeklickt wurde: P ( %1 ¦ %2 )")
                                 .arg(QString::asprintf("%.1f", falsch.x() / 2.0),
                                      QString::asprintf("%.1f", falsch.y() / 2.0)));
    SCHRITT(l.berichte.erwarte(false));
}

// The inequality window never reads its boxes: Enter shows the lines' equations for the pupil to compare with, and
// judges nothing.
void ungleichungen(const Lage &l)
{
    auto *fenster = qobject_cast<UngleichungsDialog *>(l.fenster);
    auto *tabelle = kind<QTableWidget>(l.fenster, "StringGrid1");
    QVERIFY(tabelle);
    for (const bool falsch : {false, true}) {
        SCHRITT(alt('n'));
        QVERIFY(!tabelle->isVisible());
        const auto antworten = fenster->aufgabe().antworten(fenster->gefaerbt());
        QList<Feld> felder{{box(l, "Edit1"), antworten[0]}, {box(l, "Edit2"), antworten[1]},
                           {box(l, "Edit3"), antworten[2]}};
        if (falsch)
            felder[2].text = QStringLiteral("y<999");
        SCHRITT(fuelleAus(felder));
        SCHRITT(falsch ? alt('p') : taste(Qt::Key_Return));
        QVERIFY(tabelle->isVisible());
        const auto geraden = fenster->aufgabe().geraden();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(tabelle->item(i, 1)->text(), gleichungstext(geraden[std::size_t(i)]));
        QCOMPARE(l.berichte.spion.size(), 0);
        if (!falsch)
            SCHRITT(loesungswegPerTaste(l.fenster, 'w', texte(felder)));
    }
}

// The value tables: the missing y values, then the rule's factor (and the linear table's c) after the table's rows.
void wertetabelle(const Lage &l)
{
    auto *fenster = qobject_cast<WertetabellenDialog *>(l.fenster);
    static const char *const yNamen[5] = {"Edit6", "Edit7", "Edit8", "Edit9", "Edit10"};
    const auto antwort = [&](bool falsch) {
        const WertetabellenAufgabe &a = fenster->aufgabe();
        const Loesungsweg weg = a.loesungsweg();
        const auto wert = [&](const QString &name) {
            for (const Loesungsweg::Eingabe &e : weg.eingaben)
                if (e.feld == name)
                    return e.text;
            return QStringLiteral("(no %1 in the worked solution)").arg(name);
        };
        QList<Feld> felder;
        for (int spalte = 1; spalte <= 5; ++spalte)
            if (!a.gegebeneSpalten().contains(spalte))
                felder.append({box(l, yNamen[spalte - 1]),
                               felder.isEmpty() && falsch ? QStringLiteral("99999")
                                                          : wert(QStringLiteral("y in Spalte %1").arg(spalte))});
        felder.append({box(l, "Edit15"), wert(a.linear ? QStringLiteral("m") : QStringLiteral("k"))});
        if (a.linear)
            felder.append({box(l, "Edit16"), wert(QStringLiteral("c"))});
        return felder;
    };
    SCHRITT(alt('n'));
    const QList<Feld> richtig = antwort(false);
    SCHRITT(fuelleAus(richtig));
    SCHRITT(taste(Qt::Key_Return));
    QCOMPARE(label(l, "Label1")->text(), QStringLiteral("Die ganze Aufgabe ist richtig"));
    SCHRITT(l.berichte.erwarte(true));
    SCHRITT(loesungswegPerTaste(l.fenster, 'w', texte(richtig)));

    SCHRITT(alt('n'));
    const QList<Feld> falsch = antwort(true);
    SCHRITT(fuelleAus(falsch));
    SCHRITT(alt('p'));
    const int spalte = int(std::find(std::begin(yNamen), std::end(yNamen), falsch.first().box->objectName().toLatin1())
                           - std::begin(yNamen))
                     + 1;
    QCOMPARE(label(l, "Label1")->text(),
             QStringLiteral("Die Funktionsvorschrift ist richtig. Fehler in Spalte %1;").arg(spalte));
    SCHRITT(l.berichte.erwarte(false));
}

// The quadratic equation: x₁ and x₂, the smaller first; its demonstration writes them itself and has no check.
void quadratgleichung(const Lage &l)
{
    auto *fenster = qobject_cast<QuadratgleichungsDialog *>(l.fenster);
    QLineEdit *x1 = box(l, "Edit1"), *x2 = box(l, "Edit2");
    SCHRITT(alt('n'));
    const QuadratgleichungsAufgabe &a = fenster->aufgabe();
    if (!kind<QPushButton>(l.fenster, "Button1")->isVisible()) {
        QCOMPARE(x1->text(), a.x1());
        QCOMPARE(x2->text(), a.x2());
        // Nothing to type or to check: the boxes only show.
        QVERIFY(x1->isReadOnly() && x2->isReadOnly());
        SCHRITT(loesungswegPerTaste(l.fenster, 'w', {a.x1(), a.x2()}));
        QCOMPARE(l.berichte.spion.size(), 0);
        return;
    }
    SCHRITT(fuelleAus({{x1, a.x1()}, {x2, a.x2()}}));
    SCHRITT(taste(Qt::Key_Return));
    QCOMPARE(label(l, "Label9")->text(), kRichtig);
    SCHRITT(l.berichte.erwarte(true));
    SCHRITT(loesungswegPerTaste(l.fenster, 'w', {a.x1(), a.x2()}));

    SCHRITT(alt('n'));
    SCHRITT(fuelleAus({{x1, fenster->aufgabe().x1()}, {x2, QStringLiteral("999")}}));
    SCHRITT(alt('p'));
    QCOMPARE(label(l, "Label9")->text(), kFalsch);
    SCHRITT(l.berichte.erwarte(false));
}

// The right triangle: the three quantities not given; the check shows the true values beside the boxes for the pupil
// to compare, and says where a right value is typed in another form.
void dreieck(const Lage &l)
{
    auto *fenster = qobject_cast<TrigonometrieDialog *>(l.fenster);
    static const char *const boxen[5] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
    static const char *const werte[5] = {"Label6", "Label7", "Label8", "Label9", "Label10"};
    static const char *const namen[5] = {"a", "b", "c", "α", "β"};
    const auto antwort = [&] {
        QList<Feld> felder;
        for (int i = 0; i < 5; ++i)
            if (!fenster->aufgabe().istGegeben(i))
                felder.append({box(l, boxen[i]), fenster->aufgabe().zahltext(i)});
        return felder;
    };
    SCHRITT(alt('n'));
    const QList<Feld> richtig = antwort();
    QCOMPARE(richtig.size(), 3);
    SCHRITT(fuelleAus(richtig));
    SCHRITT(taste(Qt::Key_Return));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(label(l, werte[i])->text(),
                 fenster->aufgabe().istGegeben(i) ? QString() : fenster->aufgabe().werttext(i));
    for (const Feld &f : richtig)
        QVERIFY(label(l, werte[std::find(std::begin(boxen), std::end(boxen), f.box->objectName().toLatin1())
                                 - std::begin(boxen)])
                    ->text()
                    .startsWith(f.text + u' '));
    QCOMPARE(label(l, "Formhinweis")->text(), QString());
    QCOMPARE(l.berichte.spion.size(), 0);
    SCHRITT(loesungswegPerTaste(l.fenster, 'w', texte(richtig)));

    // A right value with a plus sign: the check reads it and names the wanted form.
    SCHRITT(alt('n'));
    QList<Feld> anders = antwort();
    anders.first().text.prepend(u'+');
    SCHRITT(fuelleAus(anders));
    SCHRITT(alt('p'));
    const int erste = int(std::find(std::begin(boxen), std::end(boxen), anders.first().box->objectName().toLatin1())
                          - std::begin(boxen));
    const auto hinweis = fenster->aufgabe().formhinweis(erste, anders.first().text);
    QVERIFY(hinweis);
    QVERIFY2(hinweis->startsWith(QStringLiteral("Richtig gerechnet")), qPrintable(*hinweis));
    QCOMPARE(label(l, "Formhinweis")->text(), QString::fromUtf8(namen[erste]) + QStringLiteral(": ") + *hinweis);
}

// The calculation exercises: a choice of how many solutions where the task has one (the arrows to the option, Space
// to take it), then the boxes; Enter checks, or Alt+P where the choice leaves no box.
void rechnen(const Lage &l)
{
    auto *fenster = qobject_cast<RechenFenster *>(l.fenster);
    QLabel *meldung = label(l, "Meldung");
    static const char *const feldNamen[4] = {"Feld1", "Feld2", "Feld3", "Feld4"};
    static const char *const wahlNamen[3] = {"Wahl1", "Wahl2", "Wahl3"};

    // Chooses `wahl` (or nothing, -1) and types the texts into the boxes the choice uses; then checks with Enter or
    // Alt+P.
    const auto antworte = [&](int wahl, const QStringList &texte, bool mitAlt) {
        const Rechenaufgabe *a = fenster->aufgabe();
        if (wahl >= 0) {
            QVERIFY2(fokusName() == QStringLiteral("Wahl1"),
                     qPrintable(QStringLiteral("the cursor is on %1, not on the first option").arg(fokusName())));
            for (int i = 0; i < wahl; ++i)
                SCHRITT(taste(Qt::Key_Down));
            QCOMPARE(fokusName(), QString::fromLatin1(wahlNamen[wahl]));
            SCHRITT(taste(Qt::Key_Space));
            QVERIFY(kind<QRadioButton>(l.fenster, wahlNamen[wahl])->isChecked());
        }
        const QList<bool> benutzt = a->felderFuerWahl(wahl);
        QList<Feld> felder;
        for (int i = 0; i < benutzt.size(); ++i)
            if (benutzt[i])
                felder.append({box(l, feldNamen[i]), texte.value(felder.size())});
        QCOMPARE(felder.size(), texte.size());
        if (felder.isEmpty()) {
            SCHRITT(alt('p'));
            return;
        }
        SCHRITT(fuelleAus(felder, wahl >= 0));
        SCHRITT(mitAlt ? alt('p') : taste(Qt::Key_Return));
    };

    // The window poses a task as it opens, the cursor at its first answer.
    QVERIFY(fenster->aufgabe());
    const Loesungsweg weg = fenster->aufgabe()->loesungsweg();
    const int wahl = fenster->aufgabe()->richtigeWahl();
    QStringList richtig;
    for (const Loesungsweg::Eingabe &e : weg.eingaben)
        richtig << e.text;
    SCHRITT(antworte(wahl, richtig, false));
    QCOMPARE(meldung->text(), kRichtig);
    SCHRITT(l.berichte.erwarte(true));
    SCHRITT(loesungswegPerTaste(l.fenster, 'w', richtig));

    SCHRITT(alt('n'));
    const Rechenaufgabe *a = fenster->aufgabe();
    int falscheWahl = a->richtigeWahl();
    QStringList falsch;
    for (const Loesungsweg::Eingabe &e : a->loesungsweg().eingaben)
        falsch << e.text;
    if (falscheWahl < 0) {
        falsch.last() = QStringLiteral("999");
    } else {
        // Another option, the one that needs the fewest boxes the right one leaves empty; its boxes keep the right
        // texts, and a box the right option leaves empty gets a number.
        const QList<bool> rechts = a->felderFuerWahl(falscheWahl);
        QStringList jeBox;
        for (qsizetype i = 0, k = 0; i < rechts.size(); ++i)
            jeBox << (rechts[i] ? falsch.value(k++) : QStringLiteral("1"));
        int beste = -1;
        qsizetype wenigste = 0;
        for (int w = 0; w < int(a->wahlmoeglichkeiten().size()); ++w) {
            if (w == falscheWahl)
                continue;
            qsizetype mehr = 0;
            for (qsizetype i = 0; i < rechts.size(); ++i)
                mehr += a->felderFuerWahl(w).value(i) && !rechts[i];
            if (beste < 0 || mehr < wenigste) {
                beste = w;
                wenigste = mehr;
            }
        }
        falscheWahl = beste;
        falsch.clear();
        for (qsizetype i = 0; i < jeBox.size(); ++i)
            if (a->felderFuerWahl(falscheWahl).value(i))
                falsch << jeBox[i];
    }
    SCHRITT(antworte(falscheWahl, falsch, true));
    const Pruefung erwartet = a->pruefe(fenster->eingaben(), falscheWahl);
    QVERIFY2(erwartet.beurteilt() && !erwartet.richtig(), qPrintable(erwartet.meldung));
    QCOMPARE(meldung->text(), erwartet.meldung);
    QVERIFY2(meldung->text().contains(QStringLiteral("falsch")), qPrintable(meldung->text()));
    SCHRITT(l.berichte.erwarte(false));
}

// The worked demonstrations: Alt+W shows step after step until the last; the own numbers are reached with Tab, and
// Enter takes them over, or says what is wrong with them.
void vorfuehrung(const Lage &l)
{
    auto *fenster = qobject_cast<VorfuehrungsFenster *>(l.fenster);
    auto *weiter = kind<QPushButton>(l.fenster, "Weiter");
    QLabel *schritte = label(l, "Schritte");
    QVERIFY(fenster->beispiel());
    QCOMPARE(fokus(), weiter);
    const QStringList alle = fenster->beispiel()->schritte();
    QVERIFY(!alle.isEmpty());
    for (int i = 1; i <= alle.size(); ++i) {
        SCHRITT(alt('w'));
        QCOMPARE(fenster->gezeigt(), i);
        QVERIFY(schritte->text().endsWith(QStringLiteral("%1. %2").arg(i).arg(alle[i - 1])));
    }
    // At the end "Weiter" has nothing more to show; the cursor waits on "Neu".
    QVERIFY(!weiter->isEnabled());
    QCOMPARE(fokusName(), QStringLiteral("Neu"));
    QCOMPARE(kind<QWidget>(l.fenster, "Zahlenstrahl")->isVisible(), fenster->beispiel()->zahlenstrahl().has_value());
    SCHRITT(loesungswegPerTaste(l.fenster, 'l', {}));
    QCOMPARE(l.fenster->findChild<LoesungswegFenster *>()->weg().antwort, fenster->beispiel()->loesungsweg().antwort);

    // The first example's numbers, typed as own numbers into the next example's boxes, bring it back.
    const QString erstes = fenster->beispiel()->aufgabe();
    const QStringList zahlen = fenster->beispiel()->zahlen();
    SCHRITT(alt('n'));
    QCOMPARE(fenster->gezeigt(), 0);
    const QString zweites = fenster->beispiel()->aufgabe();
    QList<Feld> eigene;
    for (int i = 0; i < zahlen.size(); ++i)
        eigene.append({kind<QLineEdit>(l.fenster, qPrintable(QStringLiteral("Zahl%1").arg(i + 1))), zahlen[i]});
    QVERIFY(!eigene.isEmpty());
    SCHRITT(tabBis(eigene.first().box, 8));
    SCHRITT(ersetze(QStringLiteral("abc")));
    SCHRITT(taste(Qt::Key_Return));
    // What is wrong with them, and the example stays.
    QVERIFY(!label(l, "Meldung")->text().isEmpty());
    QCOMPARE(fenster->beispiel()->aufgabe(), zweites);

    SCHRITT(fuelleAus(eigene));
    SCHRITT(alt('b'));
    QCOMPARE(label(l, "Meldung")->text(), QString());
    QCOMPARE(fenster->beispiel()->aufgabe(), erstes);
    QCOMPARE(label(l, "Aufgabe")->text(), erstes);
    QCOMPARE(fenster->gezeigt(), 0);
    QCOMPARE(l.berichte.spion.size(), 0);
}

// Each window class with the way it is solved.
struct Rezept {
    std::function<bool(QWidget *)> passt;
    void (*loese)(const Lage &);
};

template <class Fenster>
bool ist(QWidget *w)
{
    return qobject_cast<Fenster *>(w) != nullptr;
}

const QList<Rezept> &rezepte()
{
    static const QList<Rezept> liste{
        {ist<ParabelFenster>, parabel},
        {ist<SchnittpunktFenster>, schnittpunkt},
        {ist<KoordinatenFenster>, koordinaten},
        {ist<UngleichungsDialog>, ungleichungen},
        {ist<WertetabellenDialog>, wertetabelle},
        {ist<QuadratgleichungsDialog>, quadratgleichung},
        {ist<TrigonometrieDialog>, dreieck},
        {ist<RechenFenster>, rechnen},
        {ist<VorfuehrungsFenster>, vorfuehrung},
    };
    return liste;
}

} // namespace

class TestTastatur : public QObject
{
    Q_OBJECT
private slots:
    void loesen_data();
    void loesen();
};

// Every entry of the menus Klasse 7, 8 and 9 that opens a window: an exercise added to the registry joins by itself.
void TestTastatur::loesen_data()
{
    QTest::addColumn<QByteArray>("eintrag");
    for (const uebungsregister::Platz &p : uebungsregister::plaetze())
        if (p.art == uebungsregister::Platz::Art::Eintrag && p.fabrik)
            QTest::newRow(p.name) << QByteArray(p.name);
}

void TestTastatur::loesen()
{
    QFETCH(QByteArray, eintrag);
    testsupport::Programm programm(kKeim);
    QWidget *fenster = oeffneMitTasten(programm, eintrag);
    QVERIFY2(fenster, "the window does not open by the menus' keys");
    QCOMPARE(QGuiApplication::focusWindow(), fenster->windowHandle());
    Uebung *uebung = programm.anwendung().uebung(QString::fromLatin1(eintrag));
    QVERIFY(uebung);
    const auto rezept = std::find_if(rezepte().begin(), rezepte().end(), [&](const Rezept &r) { return r.passt(fenster); });
    QVERIFY2(rezept != rezepte().end(), qPrintable(QStringLiteral("no keyboard recipe for the window %1 (%2)")
                                                       .arg(fenster->objectName(),
                                                            QLatin1String(fenster->metaObject()->className()))));
    Berichte berichte(*uebung);
    rezept->loese(Lage{fenster, berichte});
}

QTEST_MAIN(TestTastatur)
#include "tst_tastatur.moc"
