// SPDX-License-Identifier: GPL-3.0-or-later
#include "rechenfenster.h"

#include "fensterteile.h"
#include "loesungswegfenster.h"
#include "urteil.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The number of radio buttons the window builds; felderZeigen asserts that a task offers no more
// choices than this.
constexpr int kWahlen = 3;
constexpr int kFeldHoechstbreite = 560;

} // namespace

// Builds the column from top to bottom: task text, format line, choice group, grid of boxes,
// verdict, hint, stretch and buttons. setzeBild relies on the task text and format line being the
// column's first two items. The last step, felderZeigen, runs while there is no task yet, so every
// box, the choice and the format line are hidden and Prüfen is disabled.
RechenFenster::RechenFenster(const Umgebung &umgebung, const Art &art, std::unique_ptr<Rechenthema> thema,
                             QWidget *parent)
    : QDialog(parent)
    , m_umgebung(umgebung)
    , m_art(art)
    , m_thema(std::move(thema))
{
    setObjectName(QString::fromLatin1(art.name));
    setWindowTitle(art.titel);
    setFont(tk::font(QStringLiteral("MS Sans Serif"), 16));

    m_spalte = new QVBoxLayout(this);
    m_spalte->setSpacing(10);

    m_aufgabentext = fensterteile::aufgabenzeile(this);
    m_aufgabentext->setMinimumWidth(420);
    m_spalte->addWidget(m_aufgabentext);

    m_format = new QLabel(this);
    m_format->setObjectName(QStringLiteral("Format"));
    m_format->setWordWrap(true);
    m_format->setTextFormat(Qt::PlainText);
    m_spalte->addWidget(m_format);

    m_wahlrahmen = new QGroupBox(QStringLiteral("Lösungsmenge"), this);
    m_wahlrahmen->setObjectName(QStringLiteral("Wahl"));
    auto *wahlzeile = new QVBoxLayout(m_wahlrahmen);
    // The ids given to the buttons, 0 to 2, are the indexes into the task's wahlmoeglichkeiten.
    // checkedId() gives −1 while no button is checked, and pruefe and felderFuerWahl receive that
    // −1 as it is.
    m_wahl = new QButtonGroup(this);
    static const char *const wahlNamen[kWahlen] = {"Wahl1", "Wahl2", "Wahl3"};
    for (int i = 0; i < kWahlen; ++i) {
        auto *w = new QRadioButton(m_wahlrahmen);
        w->setObjectName(QString::fromLatin1(wahlNamen[i]));
        m_wahl->addButton(w, i);
        // As wide as its words: stretched over the group, its middle would lie beyond them, where a click chooses
        // nothing.
        wahlzeile->addWidget(w, 0, Qt::AlignLeft);
        m_wahlknoepfe.append(w);
    }
    // idToggled fires for the button that goes off as well as for the one that goes on; reacting
    // only to the one going on runs wahlGeaendert once per change.
    connect(m_wahl, &QButtonGroup::idToggled, this, [this](int, bool an) {
        if (an)
            wahlGeaendert();
    });
    m_spalte->addWidget(m_wahlrahmen);

    auto *raster = new QGridLayout;
    // Only column 1, the boxes, takes extra width. The names sit right-aligned in column 0, so
    // they end next to their boxes.
    raster->setColumnStretch(1, 1);
    static const char *const feldNamen[kFelder] = {"Feld1", "Feld2", "Feld3", "Feld4"};
    static const char *const namensNamen[kFelder] = {"FeldName1", "FeldName2", "FeldName3", "FeldName4"};
    static const char *const danachNamen[kFelder] = {"FeldDanach1", "FeldDanach2", "FeldDanach3", "FeldDanach4"};
    const QFont gross = tk::font(QStringLiteral("MS Sans Serif"), 19, true);
    for (int i = 0; i < kFelder; ++i) {
        auto *name = new QLabel(this);
        name->setObjectName(QString::fromLatin1(namensNamen[i]));
        name->setFont(gross);
        auto *feld = new QLineEdit(this);
        feld->setObjectName(QString::fromLatin1(feldNamen[i]));
        feld->setFont(gross);
        feld->setMaxLength(tk::kAntwortlaenge);
        feld->setMinimumWidth(220);
        // Maximised on a wide screen, a box stays as wide as an answer needs, with what closes it ("}") beside it.
        feld->setMaximumWidth(kFeldHoechstbreite);
        // With the box as buddy, a mnemonic in a field name moves the focus to its box.
        name->setBuddy(feld);
        raster->addWidget(name, i, 0, Qt::AlignRight);
        raster->addWidget(feld, i, 1);
        auto *danach = new QLabel(this);
        danach->setObjectName(QString::fromLatin1(danachNamen[i]));
        danach->setFont(gross);
        // Hidden until felderZeigen finds a non-empty danach text for this row.
        danach->hide();
        raster->addWidget(danach, i, 2, Qt::AlignLeft);
        m_feldnamen.append(name);
        m_felder.append(feld);
        m_feldDanach.append(danach);
    }
    // The room a box may not take goes beside the boxes.
    raster->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    m_spalte->addLayout(raster);

    m_meldung = fensterteile::meldungszeile(this, "Meldung", tk::font(QStringLiteral("MS Sans Serif"), 16, true));
    m_spalte->addWidget(m_meldung);
    m_formhinweis = fensterteile::meldungszeile(this, "Formhinweis", font());
    m_spalte->addWidget(m_formhinweis);

    auto *knoepfe = new QHBoxLayout;
    m_pruefen = fensterteile::knopf(this, "Pruefen", QStringLiteral("&Prüfen"),
                                    QStringLiteral("Prüft die Antwort (Eingabetaste)"));
    m_neu = fensterteile::knopf(this, "Neu", QStringLiteral("&Neu"), QStringLiteral("Stellt eine neue Aufgabe"));
    m_loesungswegKnopf = fensterteile::knopf(this, "Loesungsweg", QStringLiteral("Lösungs&weg"),
                                             QStringLiteral("Zeigt den Lösungsweg, sobald die Antwort geprüft ist"));
    m_hilfe = fensterteile::hilfeknopf(this);
    m_schliessen = fensterteile::schliessknopf(this);
    for (QPushButton *k : {m_pruefen, m_neu, m_loesungswegKnopf, m_hilfe, m_schliessen})
        knoepfe->addWidget(k);
    // A window taller than its lines need (maximised) keeps the lines together under the task and the buttons at the
    // bottom, rather than spreading the lines over the height.
    m_spalte->addStretch(1);
    m_spalte->addLayout(knoepfe);
    // The window can never be made smaller than the layout's minimum size.
    m_spalte->setSizeConstraint(QLayout::SetMinimumSize);

    m_pruefen->setAccessibleName(QStringLiteral("Prüfen"));
    m_neu->setAccessibleName(QStringLiteral("Neu: neue Aufgabe"));

    connect(m_pruefen, &QPushButton::clicked, this, &RechenFenster::pruefen);
    connect(m_neu, &QPushButton::clicked, this, &RechenFenster::neueAufgabe);
    connect(m_schliessen, &QPushButton::clicked, this, &QWidget::hide);
    // The lambda reads m_aufgabe each time the solution is asked for, so it always follows the
    // current task and gives an empty Loesungsweg before the first one.
    m_loesungsweg = new Loesungswegzeige(this, m_loesungswegKnopf, [this] {
        return m_aufgabe ? m_aufgabe->loesungsweg() : Loesungsweg{};
    });
    tk::enterChecks(this, m_pruefen);
    tk::escapeCloses(this, m_schliessen);
    felderZeigen();
}

RechenFenster::~RechenFenster() = default;

void RechenFenster::setzeBild(QWidget *bild)
{
    // Below the format line, above the choice and the boxes.
    m_spalte->insertWidget(2, bild);
}

void RechenFenster::oeffnen(int modus)
{
    Q_UNUSED(modus);
    // Reseeded on every opening, not only the first, so a task posed after reopening follows the
    // new seed.
    m_umgebung.zufall.neuSaeen();
    if (!m_aufgabe)
        neueAufgabe();
    tk::showWindow(this);
    // Runs after showWindow because hoeheAnpassen moves the window only while it is visible.
    hoeheAnpassen();
    fokusAufErsteAntwort();
    m_rahmenPruefen = true;
    // Move and resize events are watched for eight seconds; after that, a move by the user is left
    // alone.
    QTimer::singleShot(8000, this, [this] { m_rahmenPruefen = false; });
    // A frame added without moving the window sends no event: it is looked at again a little later too.
    for (const int ms : {250, 1000, 3000})
        QTimer::singleShot(ms, this, [this] {
            if (isVisible())
                rahmenImBildschirm();
        });
}

bool RechenFenster::event(QEvent *event)
{
    // The base class handles the event first, so the frame geometry read in rahmenImBildschirm
    // already reflects the move or resize.
    const bool ergebnis = QDialog::event(event);
    if (m_rahmenPruefen && isVisible() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        rahmenImBildschirm();
    return ergebnis;
}

void RechenFenster::rahmenImBildschirm()
{
    const QScreen *bildschirm = screen();
    if (!bildschirm)
        return;
    const QRect frei = bildschirm->availableGeometry(), rahmen = frameGeometry();
    // Shifts the frame left by the amount it overhangs on the right, but never past the free
    // area's left edge. Example: free area 0–1919, frame 1800–2099, overhang 180, links = 1620. A
    // frame wider than the screen ends up with its left edge at 0.
    const int links = std::max(frei.left(), rahmen.left() - std::max(0, rahmen.right() - frei.right()));
    const int oben = std::max(frei.top(), rahmen.top() - std::max(0, rahmen.bottom() - frei.bottom()));
    if (links != rahmen.left() || oben != rahmen.top())
        move(pos() + QPoint(links - rahmen.left(), oben - rahmen.top()));
}

void RechenFenster::fokusAufErsteAntwort()
{
    if (!m_aufgabe)
        return;
    if (m_aufgabe->wahlmoeglichkeiten().isEmpty())
        m_felder.first()->setFocus(Qt::OtherFocusReason);
    else
        m_wahlknoepfe.first()->setFocus(Qt::OtherFocusReason);
}

void RechenFenster::neueAufgabe()
{
    // The new task replaces the old one, which the unique_ptr frees. The boxes are rebuilt for it
    // first, then cleared and focused by zuruecksetzen. aufgabeGestellt is emitted only once the
    // new task is in place, so a drawing connected to it reads the new task.
    m_aufgabe = m_thema->erzeuge(m_umgebung.zufall, m_umgebung.schwierigkeit);
    m_aufgabentext->setText(m_aufgabe->aufgabentext());
    m_aufgabentext->setAccessibleName(QStringLiteral("Aufgabe: ") + m_aufgabe->aufgabentext());
    felderZeigen();
    zuruecksetzen();
    emit aufgabeGestellt();
    aufgabeAnsagen();
}

void RechenFenster::felderZeigen()
{
    const QList<Antwortfeld> felder = m_aufgabe ? m_aufgabe->felder() : QList<Antwortfeld>{};
    Q_ASSERT(felder.size() <= kFelder);
    for (int i = 0; i < kFelder; ++i) {
        const bool benutzt = i < felder.size();
        m_feldnamen[i]->setVisible(benutzt);
        m_felder[i]->setVisible(benutzt);
        // felder[i] is read only when benutzt is true, because && stops at false.
        m_feldDanach[i]->setVisible(benutzt && !felder[i].danach.isEmpty());
        if (!benutzt)
            continue;
        m_feldnamen[i]->setText(felder[i].name);
        m_feldDanach[i]->setText(felder[i].danach);
        m_felder[i]->setAccessibleName(felder[i].name);
        m_felder[i]->setAccessibleDescription(felder[i].beschreibung);
        m_felder[i]->setToolTip(felder[i].beschreibung);
    }
    const QString format = m_aufgabe ? m_aufgabe->formhinweis() : QString();
    m_format->setText(format);
    m_format->setVisible(!format.isEmpty());

    const QStringList wahl = m_aufgabe ? m_aufgabe->wahlmoeglichkeiten() : QStringList{};
    Q_ASSERT(wahl.size() <= kWahlen);
    m_wahlrahmen->setVisible(!wahl.isEmpty());
    for (int i = 0; i < kWahlen; ++i) {
        m_wahlknoepfe[i]->setVisible(i < wahl.size());
        m_wahlknoepfe[i]->setText(i < wahl.size() ? wahl[i] : QString());
    }
    // Prüfen stays disabled until a task exists.
    m_pruefen->setEnabled(m_aufgabe != nullptr);
}

void RechenFenster::wahlGeaendert()
{
    if (!m_aufgabe)
        return;
    // The list may be shorter than kFelder; boxes past its end keep their current enabled state.
    const QList<bool> benutzt = m_aufgabe->felderFuerWahl(m_wahl->checkedId());
    for (int i = 0; i < benutzt.size() && i < kFelder; ++i) {
        m_felder[i]->setEnabled(benutzt[i]);
        m_feldnamen[i]->setEnabled(benutzt[i]);
    }
}

void RechenFenster::zuruecksetzen()
{
    // Every box is enabled again, because wahlGeaendert may have disabled some for the previous
    // choice.
    for (QLineEdit *feld : std::as_const(m_felder)) {
        feld->clear();
        feld->setEnabled(true);
    }
    for (QLabel *name : std::as_const(m_feldnamen))
        name->setEnabled(true);
    // A choice the pupil has not made yet: no option is checked.
    m_wahl->setExclusive(false);
    for (QRadioButton *w : std::as_const(m_wahlknoepfe))
        w->setChecked(false);
    m_wahl->setExclusive(true);
    zeigeMeldung(QString(), std::nullopt);
    // The worked solution is locked until the next answer is judged.
    m_loesungsweg->sperren();
    fokusAufErsteAntwort();
}

QStringList RechenFenster::eingaben() const
{
    QStringList texte;
    // Only the boxes the task uses are read; a hidden box is skipped even if it still holds text.
    const qsizetype anzahl = m_aufgabe ? m_aufgabe->felder().size() : 0;
    for (qsizetype i = 0; i < anzahl; ++i)
        texte.append(m_felder[i]->text());
    return texte;
}

void RechenFenster::pruefen()
{
    if (!m_aufgabe) {
        zeigeMeldung(urteilstext::text(KeineAufgabe{}), std::nullopt);
        return;
    }
    const Pruefung p = m_aufgabe->pruefe(eingaben(), m_wahl->checkedId());
    zeigeMeldung(p.meldung, p.hinweis);
    // Only a judged answer is reported and unlocks the worked solution; otherwise only the message
    // and hint are shown.
    if (p.beurteilt()) {
        melde(p.richtig(), false);
        m_loesungsweg->freigeben();
    }
}

void RechenFenster::zeigeMeldung(const QString &text, const std::optional<QString> &hinweis)
{
    m_meldung->setText(text);
    m_formhinweis->setText(hinweis.value_or(QString()));
    // The hint line shows whenever the optional holds a value, even an empty one, and is hidden
    // only when it holds none.
    m_formhinweis->setVisible(hinweis.has_value());
    // A longer verdict or hint may wrap onto more lines, so the height is checked again after each
    // message.
    hoeheAnpassen();
}

void RechenFenster::hoeheAnpassen()
{
    // A top-level window takes its minimum height from its layout without the height that wrapped labels need at
    // its width, so a long task, format line or hint would be cut off: the window grows to what the lines need.
    QLayout *spalte = layout();
    // Without a layout that wraps, the height is already correct.
    if (!spalte || !spalte->hasHeightForWidth())
        return;
    // Activating first makes the layout's sizes current before totalHeightForWidth is asked.
    spalte->activate();
    int breite = width();
    int noetig = spalte->totalHeightForWidth(breite);
    // The window only ever grows here; a shorter need leaves its height as it is.
    if (noetig <= height())
        return;
    const QScreen *bildschirm = screen();
    if (!bildschirm) {
        resize(breite, noetig);
        return;
    }
    // On a small screen a wider window needs fewer lines: it widens as far as the screen's free area allows before
    // it grows taller than that area, and never beyond it, so that every button can be on the screen.
    const QRect frei = bildschirm->availableGeometry();
    // A window manager's frame is known only once the window is decorated; until then it is taken as a title bar.
    QSize rahmen = frameGeometry().size() - size();
    if (rahmen.height() <= 0)
        rahmen = QSize(8, 32);
    const int hoechstens = frei.height() - rahmen.height();
    // Example: free area 1024 × 600 with a frame of 8 × 32, so hoechstens is 568. A window 500
    // wide that needs 700 widens in steps of 40 until the need is at most 568 or its width reaches
    // 1016.
    while (noetig > hoechstens && breite < frei.width() - rahmen.width()) {
        breite = std::min(breite + 40, frei.width() - rahmen.width());
        noetig = spalte->totalHeightForWidth(breite);
    }
    // The height never drops below the current one and never rises above hoechstens.
    resize(breite, std::max(height(), std::min(noetig, hoechstens)));
    if (!isVisible())
        return;
    // The frame with the window inside the free area; move() places a window by its frame.
    const int seite = rahmen.width() / 2;
    // The frame is split as half its width on the left, the right and the bottom, with the rest on
    // top for the title bar. With 8 × 32, that is 4 on three sides and 28 on top.
    QRect aussen = geometry().adjusted(-seite, -(rahmen.height() - seite), seite, seite);
    aussen.moveRight(std::min(aussen.right(), frei.right()));
    aussen.moveBottom(std::min(aussen.bottom(), frei.bottom()));
    // Left and top are clamped after right and bottom, so when the frame is larger than the free
    // area, its top-left corner stays on screen.
    aussen.moveLeft(std::max(aussen.left(), frei.left()));
    aussen.moveTop(std::max(aussen.top(), frei.top()));
    if (aussen.topLeft() != frameGeometry().topLeft())
        move(aussen.topLeft());
}

QString RechenFenster::aufgabenbeschreibung() const
{
    return m_aufgabe ? m_aufgabe->aufgabentext() : QString();
}

QString RechenFenster::antwortbeschreibung() const
{
    if (!m_aufgabe)
        return {};
    QStringList teile;
    const int wahl = m_wahl->checkedId();
    // An unchecked choice (−1) adds nothing. value() gives an empty string for an id the task does
    // not offer.
    if (wahl >= 0)
        teile.append(m_aufgabe->wahlmoeglichkeiten().value(wahl));
    const QList<Antwortfeld> felder = m_aufgabe->felder();
    const QList<bool> benutzt = m_aufgabe->felderFuerWahl(wahl);
    for (int i = 0; i < felder.size(); ++i)
        if (benutzt.value(i, true))
            teile.append(felder[i].name + u' ' + m_felder[i]->text());
    // The parts are joined with "; ": the chosen option's text first, then each used box as its
    // name, a space and its text.
    return teile.join(QStringLiteral("; "));
}
