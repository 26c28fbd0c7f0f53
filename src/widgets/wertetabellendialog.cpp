// SPDX-License-Identifier: GPL-3.0-or-later
#include "wertetabellendialog.h"

#include "loesungswegfenster.h"
#include "zahlen.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QScreen>

namespace {
// Five columns; the position arrays and object-name tables below each list exactly five entries to
// match this count.
constexpr int kSpalten = WertetabellenAufgabe::kSpalten;
// The background of the columns the worked solution reads its numbers from: a colour the window does not otherwise
// use.
const QColor kMarkierung{255, 226, 140};
}

// Builds every control at a fixed pixel position and wires it up, but sets no task: the boxes stay
// empty until neueAufgabe fills in the x values and the given y values. The linear kind also gets
// the offset box for c.
WertetabellenDialog::WertetabellenDialog(Art art, const Umgebung &umgebung, QWidget *parent)
    : QDialog(parent)
    , m_art(art)
    , m_umgebung(umgebung)
{
    const bool linear = art == Art::Linear;
    // The still-empty task already knows its kind before neueAufgabe replaces it with a generated
    // one.
    m_aufgabe.linear = linear;
    setObjectName(linear ? QStringLiteral("BtnBottomDlg3") : QStringLiteral("BtnBottomDlg2"));
    setWindowTitle(linear ? QStringLiteral("Lineare Funktionen Wertetabellen berechnen")
                          : QStringLiteral("Proportionale Funktionen Wertetabellen berechnen"));
    setFont(tk::font(QStringLiteral("MS Sans Serif"), 11));
    // 20 pixels below the message line hold the wanted-form hint.
    setFixedSize(491, 316);
    // Only the title, the system menu and the close button are asked for, so the dialog offers no
    // minimise or maximise buttons and cannot be resized.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    const QFont klein = tk::font(QStringLiteral("MS Sans Serif"), 13, true);
    const QFont box = tk::font(QStringLiteral("MS Sans Serif"), 16, true);
    const QFont regel = tk::font(QStringLiteral("MS Sans Serif"), 19, true);
    const QFont system = tk::font(QStringLiteral("System"), 13, true);

    tk::bevel(this, "Bevel1", {78, 8, 345, 209});
    new tk::Label(this, "Label2", {104, 48, 9, 18}, QStringLiteral("x"), klein, true);
    new tk::Label(this, "Label3", {104, 80, 9, 18}, QStringLiteral("y"), klein, true);

    // Column left edges lie 48 pixels apart; the fifth box is 5 pixels wider. For example, the
    // third column starts at 232 and ends at 277, leaving 3 pixels before the fourth at 280.
    const int links[kSpalten] = {136, 184, 232, 280, 328};
    const int breiten[kSpalten] = {45, 45, 45, 45, 50};
    static const char *const xNamen[kSpalten] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
    static const char *const yNamen[kSpalten] = {"Edit6", "Edit7", "Edit8", "Edit9", "Edit10"};
    // Each column gets its x box at height 40 and its y box just below at 72. Accessible names
    // count the columns from 1, matching the column numbers used by the task.
    for (int i = 0; i < kSpalten; ++i) {
        m_x[i] = tk::edit(this, xNamen[i], {links[i], 40, breiten[i], 29}, box);
        m_y[i] = tk::edit(this, yNamen[i], {links[i], 72, breiten[i], 29}, box);
        m_x[i]->setAccessibleName(QStringLiteral("x-Wert in Spalte %1").arg(i + 1));
        m_y[i]->setAccessibleName(QStringLiteral("y-Wert in Spalte %1").arg(i + 1));
        m_x[i]->setToolTip(QStringLiteral("Der x-Wert dieser Spalte ist gegeben."));
        m_y[i]->setToolTip(linear ? QStringLiteral("y = m·x + c dieser Spalte als ganze Zahl, z. B. -19")
                                  : QStringLiteral("y = k·x dieser Spalte als ganze Zahl, z. B. -100"));
    }

    if (linear)
        new tk::Label(this, "Label4", {152, 128, 181, 24}, QStringLiteral("f (x) =           x +"), regel, false);
    else
        new tk::Label(this, "Label4", {184, 128, 158, 24}, QStringLiteral("f (x) =           x"), regel, false);

    // The five factor boxes lie on top of each other; the last made is the one on top.
    static const char *const faktorNamen[kSpalten] = {"Edit11", "Edit12", "Edit13", "Edit14", "Edit15"};
    // The factor boxes sit in the gap of the rule label. That label starts 32 pixels further right
    // in the proportional window (184 against 152), so the boxes move the same 32 pixels (256
    // against 224).
    const int faktorLinks = linear ? 224 : 256;
    for (int i = 0; i < kSpalten; ++i) {
        QLineEdit *e = tk::edit(this, faktorNamen[i], {faktorLinks, 128, 35, 29}, box);
        m_faktor[i] = e;
        e->setAccessibleName(linear ? QStringLiteral("Steigung m") : QStringLiteral("Proportionalitätsfaktor k"));
        e->setToolTip(linear ? QStringLiteral("Die Steigung m als ganze Zahl, z. B. -3")
                             : QStringLiteral("Der Proportionalitätsfaktor k als ganze Zahl, z. B. -4"));
        // The m_lebt check skips judging the box when the exit comes from a box being destroyed
        // along with the dialog; otherwise the verdict is shown and the text is copied into the
        // other four boxes.
        tk::onExit(e, [this, e] {
            if (m_lebt)
                faktorVerlassen(e);
        });
        // The box that takes the focus comes to the top, so that the pupil sees what is typed into it.
        e->installEventFilter(this);
    }

    m_pruefen = tk::button(this, "Button1", {76, 220, 89, 27}, QStringLiteral("&Prüfen"), klein);
    m_neu = tk::button(this, "Button2", {168, 220, 89, 27}, QStringLiteral("&Neu"), klein);
    m_hilfe = tk::helpButton(this, "HelpBtn", {264, 220, 77, 27}, system, QStringLiteral("&Hilfe"));
    m_schliessen = tk::cancelButton(this, "CancelBtn", {348, 220, 77, 27}, system, QStringLiteral("&Esc"));
    m_pruefen->setAccessibleName(QStringLiteral("Prüfen: die ganze Tabelle beurteilen"));
    m_neu->setAccessibleName(QStringLiteral("Neu: neue Tabelle"));
    m_hilfe->setAccessibleName(QStringLiteral("Hilfe"));
    m_schliessen->setAccessibleName(QStringLiteral("Esc: Fenster schließen"));
    m_pruefen->setToolTip(QStringLiteral("Prüft die Funktionsvorschrift und alle y-Werte (Eingabetaste)"));
    m_neu->setToolTip(QStringLiteral("Stellt eine neue Wertetabelle"));
    m_hilfe->setToolTip(QStringLiteral("Zeigt die Hilfe zu diesem Fenster (F1)"));
    m_schliessen->setToolTip(QStringLiteral("Schließt das Fenster (Esc)"));
    // In the frame's empty corner below the rule, where it covers nothing.
    m_loesungswegKnopf = tk::button(this, "Loesungsweg", {326, 180, 93, 27}, QStringLiteral("Lösungs&weg"), klein);

    // The message line and the wanted-form hint line sit 22 pixels apart below the buttons;
    // zeigeMeldung sets both at once.
    m_meldung = new tk::Label(this, "Label1", {16, 264, 1, 18}, QString(), klein, true);
    m_meldung->setAnnounce(true);
    m_formhinweis = new tk::Label(this, "Formhinweis", {16, 286, 1, 18}, QString(), klein, true);
    m_formhinweis->setAnnounce(true);

    // Tab order: four factor boxes, the buttons, the x row, the y row, the fifth factor box, the offset box.
    QWidget *reihenfolge[] = {m_faktor[0], m_faktor[1], m_faktor[2], m_faktor[3], m_pruefen, m_neu,   m_hilfe,
                              m_schliessen, m_x[0],     m_x[1],      m_x[2],      m_x[3],    m_x[4],  m_y[0],
                              m_y[1],       m_y[2],     m_y[3],      m_y[4],      m_faktor[4]};
    // Links each entry to the next, so 19 entries give 18 setTabOrder calls; the bound i + 1 <
    // size keeps the last entry from pairing past the end.
    for (std::size_t i = 0; i + 1 < std::size(reihenfolge); ++i)
        setTabOrder(reihenfolge[i], reihenfolge[i + 1]);

    // In the linear window only, the offset box uses the factor boxes' font and follows the fifth
    // factor box in the tab order. Its exit is judged like a factor box's, with the same m_lebt
    // guard.
    if (linear) {
        m_offset = tk::edit(this, "Edit16", {312, 128, 45, 29}, m_faktor[4]->font());
        m_offset->setAccessibleName(QStringLiteral("y-Achsenabschnitt c"));
        m_offset->setToolTip(QStringLiteral("Der y-Achsenabschnitt c als ganze Zahl, z. B. -7"));
        setTabOrder(m_faktor[4], m_offset);
        tk::onExit(m_offset, [this] {
            if (m_lebt)
                offsetVerlassen();
        });
    }
    // The solution button closes the tab chain, after the offset box when there is one and
    // otherwise after the fifth factor box.
    setTabOrder(m_offset ? m_offset : m_faktor[4], m_loesungswegKnopf);
    m_x[0]->setFocus();

    connect(m_pruefen, &QPushButton::clicked, this, &WertetabellenDialog::pruefen);
    connect(m_neu, &QPushButton::clicked, this, &WertetabellenDialog::neueAufgabe);
    connect(m_schliessen, &QPushButton::clicked, this, &QDialog::reject);
    // The callback runs whenever the solution view asks for its text: it first marks the given
    // columns the solution reads from and then returns the solution of the current task.
    m_loesungsweg = new Loesungswegzeige(this, m_loesungswegKnopf, [this] {
        markiereGegebeneSpalten(true);
        return m_aufgabe.loesungsweg();
    });
    tk::enterChecks(this, m_pruefen);
    tk::escapeCloses(this, m_schliessen);
}

WertetabellenDialog::~WertetabellenDialog()
{
    // Runs before QWidget's destructor deletes the child boxes, so any exit events those deletions
    // cause find m_lebt false and give no verdict.
    m_lebt = false;
}

QString WertetabellenDialog::hilfeseite() const
{
    return m_art == Art::Linear ? QStringLiteral("lineare-funktionen.html")
                                : QStringLiteral("proportionale-funktionen.html");
}

void WertetabellenDialog::oeffnen(int)
{
    // The mode argument is ignored; the dialog is always opened modal through the environment's
    // dialog handling.
    m_umgebung.dialoge.modal(this);
}

void WertetabellenDialog::showEvent(QShowEvent *event)
{
    // The first showing places the dialog at the centre of the screen; later showings keep where it was moved.
    if (!m_platziert) {
        m_platziert = true;
        if (QScreen *s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

bool WertetabellenDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only the five stacked factor boxes have this filter installed, so raising a widget here
    // brings the factor box that has just taken the focus above the other four.
    if (event->type() == QEvent::FocusIn)
        if (auto *w = qobject_cast<QWidget *>(watched))
            w->raise();
    return QDialog::eventFilter(watched, event);
}

void WertetabellenDialog::zuruecksetzen()
{
    // The order matters: the message lines are cleared, the worked solution is locked and its
    // column marks are removed, and then every box, x values included, is emptied.
    zeigeMeldung(QString());
    m_loesungsweg->sperren();
    markiereGegebeneSpalten(false);
    for (auto *reihe : {&m_x, &m_y, &m_faktor})
        for (QLineEdit *e : *reihe)
            e->setText(QString());
    if (m_offset)
        m_offset->setText(QString());
}

void WertetabellenDialog::neueAufgabe()
{
    // Moving the focus first lets a box that is being left run its exit handler now, before the
    // reset clears the boxes, rather than judging it against the new task.
    fokusAuf(m_neu);
    zuruecksetzen();
    zeigeMeldung(urteilstext::bitteAlleWerte);
    m_umgebung.zufall.neuSaeen();
    const Schwierigkeit stufe = m_umgebung.schwierigkeit;
    m_aufgabe = m_art == Art::Linear ? WertetabellenAufgabe::erzeugeLinear(m_umgebung.zufall, stufe)
                                     : WertetabellenAufgabe::erzeugeProportional(m_umgebung.zufall, stufe);
    for (int i = 0; i < kSpalten; ++i)
        m_x[i]->setText(num::decimalText(m_aufgabe.x[i]));
    // A fractional slope or factor (at "schwer") is typed as a fraction.
    const bool linear = m_art == Art::Linear;
    // A denominator other than 1 means that the slope or factor is a fraction, so the tooltips of
    // all five factor boxes ask for a fraction instead of an integer.
    const bool bruch = m_aufgabe.nenner != 1;
    for (QLineEdit *e : m_faktor)
        e->setToolTip(linear ? (bruch ? QStringLiteral("Die Steigung m als Bruch, z. B. -3/4")
                                      : QStringLiteral("Die Steigung m als ganze Zahl, z. B. -3"))
                             : (bruch ? QStringLiteral("Der Proportionalitätsfaktor k als Bruch, z. B. 5/2")
                                      : QStringLiteral("Der Proportionalitätsfaktor k als ganze Zahl, z. B. -4")));
    // Column numbers run from 1, hence the index spalte − 1. Only the given columns receive a y
    // value; the others stay empty for the pupil.
    const QList<int> gegeben = m_aufgabe.gegebeneSpalten();
    for (int spalte : gegeben)
        m_y[spalte - 1]->setText(num::decimalText(m_aufgabe.y(spalte)));
    // On to the first y the pupil works out.
    for (int spalte = 1; spalte <= kSpalten; ++spalte)
        if (!gegeben.contains(spalte)) {
            m_y[spalte - 1]->setFocus(Qt::OtherFocusReason);
            break;
        }
    aufgabeAnsagen();
}

void WertetabellenDialog::pruefen()
{
    fokusAuf(m_pruefen);
    std::array<QString, kSpalten> faktoren, y;
    for (int i = 0; i < kSpalten; ++i) {
        faktoren[i] = m_faktor[i]->text();
        y[i] = m_y[i]->text();
    }
    // The box texts are read before this check. Without a task there is only the no-task message,
    // and the worked solution stays locked.
    if (!m_aufgabe.gestellt()) {
        zeigeMeldung(urteilstext::text(KeineAufgabe{}));
        return;
    }
    const QString offset = m_offset ? m_offset->text() : QString();
    const TabellenUrteil urteil = m_aufgabe.pruefe(faktoren, offset, y);
    zeigeMeldung(urteilstext::text(urteil), m_aufgabe.formhinweis(faktoren, offset, y));
    // Counts as correct only if the rule is right and no column is wrong. After any check, right
    // or wrong, the worked solution is unlocked.
    melde(urteil.regelRichtig && urteil.falscheSpalten.isEmpty(), false);
    m_loesungsweg->freigeben();
}

void WertetabellenDialog::faktorVerlassen(QLineEdit *box)
{
    // The verdict is given on the text of the box that was left. That text is then written into
    // the other four boxes, so whichever box ends up on top shows the same value.
    const QString text = box->text();
    if (m_aufgabe.gestellt())
        zeigeMeldung(urteilstext::text(m_aufgabe.pruefeFaktor(text)), m_aufgabe.faktorhinweis(text));
    else
        zeigeMeldung(urteilstext::text(KeineAufgabe{}));
    for (QLineEdit *e : m_faktor)
        if (e != box)
            e->setText(text);
}

void WertetabellenDialog::offsetVerlassen()
{
    // Judges the offset on its own, like a factor box, but there is no copy to make because there
    // is only one offset box.
    const QString text = m_offset->text();
    if (m_aufgabe.gestellt())
        zeigeMeldung(urteilstext::text(m_aufgabe.pruefeOffset(text)), m_aufgabe.offsethinweis(text));
    else
        zeigeMeldung(urteilstext::text(KeineAufgabe{}));
}

void WertetabellenDialog::zeigeMeldung(const QString &text, const std::optional<QString> &hinweis)
{
    m_meldung->setText(text);
    // Without a hint, the second line is emptied, so an earlier hint never outlives a new verdict.
    m_formhinweis->setText(hinweis.value_or(QString()));
}

void WertetabellenDialog::markiereGegebeneSpalten(bool an)
{
    // When marking is turned off the list is empty, so every column is unmarked. With given
    // columns 2 and 4, for example, indexes 1 and 3 get marked in both the x row and the y row.
    const QList<int> gegeben = an ? m_aufgabe.gegebeneSpalten() : QList<int>{};
    for (int i = 0; i < kSpalten; ++i) {
        const bool markiert = gegeben.contains(i + 1);
        for (QLineEdit *e : {m_x[i], m_y[i]}) {
            if (!markiert) {
                // An unmarked box gets a default palette, which drops any earlier marking colours.
                e->setPalette(QPalette());
                continue;
            }
            // The light marking takes dark text with it: under a dark colour scheme the scheme's light text would
            // vanish on it.
            QPalette farben = e->palette();
            farben.setColor(QPalette::Base, kMarkierung);
            farben.setColor(QPalette::Text, Qt::black);
            e->setPalette(farben);
        }
    }
}

void WertetabellenDialog::fokusAuf(QPushButton *knopf)
{
    // The focus is only moved while this dialog is the active window, so a button pressed from
    // elsewhere does not pull the focus here.
    if (isActiveWindow() && !knopf->hasFocus())
        knopf->setFocus(Qt::ShortcutFocusReason);
}

QString WertetabellenDialog::aufgabenbeschreibung() const
{
    // Without a task the description is empty. Otherwise it lists all five x values and the given
    // pairs, such as "f(−2) = 5 und f(3) = −5".
    if (!m_aufgabe.gestellt())
        return {};
    QStringList xe, gegeben;
    for (int spalte = 1; spalte <= WertetabellenAufgabe::kSpalten; ++spalte)
        xe << num::decimalText(m_aufgabe.x[spalte - 1]);
    for (const int spalte : m_aufgabe.gegebeneSpalten())
        gegeben << QStringLiteral("f(%1) = %2")
                       .arg(num::decimalText(m_aufgabe.x[spalte - 1]), num::decimalText(m_aufgabe.y(spalte)));
    const bool linear = m_art == Art::Linear;
    return QStringLiteral("Eine Wertetabelle der Funktion %1 mit x = %2; gegeben %3. Gesucht: %4 und die fehlenden "
                          "y-Werte.")
        .arg(linear ? QStringLiteral("f(x) = m·x + c") : QStringLiteral("f(x) = k·x"),
             xe.join(QStringLiteral("; ")), gegeben.join(QStringLiteral(" und ")),
             linear ? QStringLiteral("m, c") : QStringLiteral("k"));
}
