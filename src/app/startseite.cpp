// SPDX-License-Identifier: GPL-3.0-or-later
#include "startseite.h"

#include "gezeichnetessymbol.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QKeyEvent>
#include <QToolButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Fixed width of every tile in pixels. anordnen divides the page width by this plus 8 to get the
// columns, and the caption is wrapped to this minus the symbol minus 30, so 230 − 44 − 30 = 156
// pixels of text.
constexpr int kKachelBreite = 230;
// Side of the square drawing on each tile in pixels; it also sets the tile's least height, 44 + 16
// = 60.
constexpr int kSymbol = 44;

// Takes the title by value and drops every '&', so "Geradeng&leichung" becomes "Geradengleichung";
// a doubled "&&" loses both signs too.
QString ohneKuerzel(QString titel)
{
    return titel.remove(u'&');
}

// Breaks a caption into lines no wider than `breite`, at blanks, so that a long one is read whole.
QString umbrochen(const QString &text, const QFontMetrics &masse, int breite)
{
    QStringList zeilen;
    QString zeile;
    for (const QString &wort : text.split(u' ')) {
        const QString laenger = zeile.isEmpty() ? wort : zeile + u' ' + wort;
        // A word joins the current line unless that makes the line wider than `breite`. The
        // non-empty check lets a single word wider than `breite` stand alone on its line,
        // unbroken, rather than leave an empty line before it.
        if (!zeile.isEmpty() && masse.horizontalAdvance(laenger) > breite) {
            zeilen.append(zeile);
            zeile = wort;
        } else {
            zeile = laenger;
        }
    }
    // The last line is always added, so an empty text gives one empty line rather than none.
    zeilen.append(zeile);
    return zeilen.join(u'\n');
}

// The picture a topic gets: a graph, a figure, or the sign its arithmetic turns on.
enum class Symbol { Punkt, Tabelle, Gerade, Schnitt, Bereich, System, Wurzel, Definition, Quadrat, Parabel, Potenz,
                    Exponential, Zerlegung, Biquadrat, Bruch, Wurzelgleichung, Division, Dreieck };

// Looks a topic up by its menu entry's objectName. Keys must match the names in
// uebungsregister::plaetze() character for character; any name not in the table, including one
// renamed there but not here, gets the System picture.
Symbol symbolVon(const QString &eintrag)
{
    // Built once, on the first call, and kept for the program's lifetime.
    static const QHash<QString, Symbol> tabelle{
        {QStringLiteral("Koordinatensystem1"), Symbol::Punkt},
        {QStringLiteral("ProportiohnaleFunktionen1"), Symbol::Tabelle},
        {QStringLiteral("Funktionen1"), Symbol::Tabelle},
        {QStringLiteral("Geraden1"), Symbol::Gerade},
        {QStringLiteral("Geradengleichung1"), Symbol::Gerade},
        {QStringLiteral("SchnittpunktvonGeraden1"), Symbol::Schnitt},
        {QStringLiteral("Schnittpunktberechnung2"), Symbol::Schnitt},
        {QStringLiteral("Ungleichungen1"), Symbol::Bereich},
        {QStringLiteral("Ungleichung2"), Symbol::Bereich},
        {QStringLiteral("Gleichsetzungsverfahren1"), Symbol::System},
        {QStringLiteral("Additionsverfahren1"), Symbol::System},
        {QStringLiteral("Einsetzungsverfahren1"), Symbol::System},
        {QStringLiteral("MenuItem1"), Symbol::Wurzel},
        {QStringLiteral("MenuItem2"), Symbol::Definition},
        {QStringLiteral("QuadratischeGleichung2"), Symbol::Quadrat},
        {QStringLiteral("QuadratischeGleichung3"), Symbol::Quadrat},
        {QStringLiteral("Normalparabel"), Symbol::Parabel},
        {QStringLiteral("AllgemeineParabeln"), Symbol::Parabel},
        {QStringLiteral("Normalparabeln1"), Symbol::Parabel},
        {QStringLiteral("MenuItem6"), Symbol::Parabel},
        {QStringLiteral("Potenzfunktionen1"), Symbol::Potenz},
        {QStringLiteral("Potenzfunktionen3"), Symbol::Potenz},
        {QStringLiteral("Exponentialfunktion2"), Symbol::Exponential},
        {QStringLiteral("Exponentialfunktionen1"), Symbol::Exponential},
        {QStringLiteral("Produktzerlegung2"), Symbol::Zerlegung},
        {QStringLiteral("BiquadratischeGleichung2"), Symbol::Biquadrat},
        {QStringLiteral("Bruchgleichung2"), Symbol::Bruch},
        {QStringLiteral("Wurzelgleichung2"), Symbol::Wurzelgleichung},
        {QStringLiteral("Polynomdivision2"), Symbol::Division},
        {QStringLiteral("MenuItem5"), Symbol::Dreieck},
    };
    return tabelle.value(eintrag, Symbol::System);
}

// A graph y = f(x) over x in [−2, 2] into the square, y from −2 to 2 upwards.
template <class F>
void graph(QPainter &maler, const QRectF &f, F funktion)
{
    // Samples 41 points, x = −2.0, −1.9, … 2.0, and joins them into one open path. Both axes map
    // 4.4 units onto the square's side, so x = ±2 lands 0.45 of the width from the centre.
    QPainterPath pfad;
    bool erster = true;
    for (int i = 0; i <= 40; ++i) {
        const double x = -2.0 + i * 0.1;
        // Steep curves are cut at ±2.4, which maps to about 0.55 of the height from the centre, a
        // little past the square's edge. Example: the parabola x² − 1.5 gives 2.5 at x = 2 and is
        // drawn at 2.4.
        const double y = std::clamp(funktion(x), -2.4, 2.4);
        // Screen y grows downwards, so y is subtracted from the centre to make the graph rise.
        const QPointF p(f.center().x() + x * f.width() / 4.4, f.center().y() - y * f.height() / 4.4);
        if (erster)
            pfad.moveTo(p);
        else
            pfad.lineTo(p);
        erster = false;
    }
    maler.drawPath(pfad);
}

// Grey axes through the centre, stopping 3 pixels short of each edge. The painter is saved and
// restored so the caller's pen survives. Callers draw the axes before their curves so the curves
// lie on top.
void achsen(QPainter &maler, const QRectF &f)
{
    maler.save();
    maler.setPen(QPen(QColor(150, 150, 150), 1));
    maler.drawLine(QPointF(f.left() + 3, f.center().y()), QPointF(f.right() - 3, f.center().y()));
    maler.drawLine(QPointF(f.center().x(), f.top() + 3), QPointF(f.center().x(), f.bottom() - 3));
    maler.restore();
}

// Bold, centred text whose pixel size is `groesse` times the box height, never below 8. Example:
// for a half-square 19 pixels high and groesse 0.6, 11.4 becomes 11. The font is left set on the
// painter; zeichneSymbol's final restore puts it back.
void zeichen(QPainter &maler, const QRectF &f, const QString &text, double groesse = 0.42)
{
    QFont schrift = maler.font();
    schrift.setPixelSize(std::max(8, static_cast<int>(f.height() * groesse)));
    schrift.setBold(true);
    maler.setFont(schrift);
    maler.drawText(f, Qt::AlignCenter, text);
}

} // namespace

// Static, so the tile icons' drawing callbacks can call it without a page object. All state
// changes happen between save and restore, so the caller's painter comes back unchanged.
void Startseite::zeichneSymbol(QPainter &maler, const QRectF &feld, const QString &eintrag)
{
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(QColor(120, 120, 120), 1));
    maler.setBrush(Qt::white);
    // The half-pixel inset puts the 1-pixel border on whole pixels, so it is drawn sharp and not
    // blurred over two pixels.
    maler.drawRoundedRect(feld.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    // Every picture is drawn into `f`, 3 pixels inside the paper's border.
    const QRectF f = feld.adjusted(3, 3, -3, -3);
    const QPen blau(QColor(0, 70, 200), 2.2);
    const QPen rot(QColor(200, 0, 0), 2.2);
    // Without this, the white brush would fill the open curves that graph draws, and fill the
    // triangle.
    maler.setBrush(Qt::NoBrush);
    switch (symbolVon(eintrag)) {
    case Symbol::Punkt:
        achsen(maler, f);
        maler.setPen(Qt::NoPen);
        maler.setBrush(QColor(200, 0, 0));
        // A red dot of radius 3.5, up and to the right of the origin.
        maler.drawEllipse(QPointF(f.center().x() + f.width() * 0.22, f.center().y() - f.height() * 0.2), 3.5, 3.5);
        break;
    case Symbol::Tabelle:
        maler.setPen(QPen(Qt::black, 1));
        // Five vertical and three horizontal lines make a grid of four columns by two rows in the
        // middle half of the height.
        for (int i = 0; i <= 4; ++i)
            maler.drawLine(QPointF(f.left() + i * f.width() / 4, f.top() + f.height() * 0.25),
                           QPointF(f.left() + i * f.width() / 4, f.bottom() - f.height() * 0.25));
        for (int j = 0; j <= 2; ++j)
            maler.drawLine(QPointF(f.left(), f.top() + f.height() * (0.25 + j * 0.25)),
                           QPointF(f.right(), f.top() + f.height() * (0.25 + j * 0.25)));
        break;
    case Symbol::Gerade:
        achsen(maler, f);
        maler.setPen(blau);
        graph(maler, f, [](double x) { return 0.7 * x + 0.5; });
        break;
    case Symbol::Schnitt:
        achsen(maler, f);
        maler.setPen(blau);
        graph(maler, f, [](double x) { return 0.8 * x + 0.4; });
        maler.setPen(rot);
        graph(maler, f, [](double x) { return -0.6 * x + 1.1; });
        break;
    // The area under a rising line is filled first; the axes and the line come after so that they
    // stay visible on the fill. fillPath uses no pen.
    case Symbol::Bereich: {
        QPainterPath flaeche;
        flaeche.moveTo(f.bottomLeft());
        flaeche.lineTo(f.left(), f.center().y() + f.height() * 0.2);
        flaeche.lineTo(f.right(), f.top() + f.height() * 0.15);
        flaeche.lineTo(f.bottomRight());
        flaeche.closeSubpath();
        maler.fillPath(flaeche, QColor(255, 220, 120));
        achsen(maler, f);
        maler.setPen(blau);
        maler.drawLine(QPointF(f.left(), f.center().y() + f.height() * 0.2),
                       QPointF(f.right(), f.top() + f.height() * 0.15));
        break;
    }
    case Symbol::System:
        maler.setPen(Qt::black);
        // The two halves of the square hold "I" and "II", one equation each.
        zeichen(maler, f.adjusted(0, 0, 0, -f.height() / 2), QStringLiteral("I"), 0.6);
        zeichen(maler, f.adjusted(0, f.height() / 2, 0, 0), QStringLiteral("II"), 0.6);
        break;
    case Symbol::Wurzel:
        maler.setPen(Qt::black);
        zeichen(maler, f, QStringLiteral("√"), 0.6);
        break;
    case Symbol::Definition:
        maler.setPen(Qt::black);
        // A plain D: the double-struck letter is in none of the program's faces, and searching every installed
        // font for it delayed the start page.
        zeichen(maler, f, QStringLiteral("D"), 0.6);
        break;
    case Symbol::Quadrat:
        maler.setPen(Qt::black);
        zeichen(maler, f, QStringLiteral("x²"), 0.5);
        break;
    case Symbol::Parabel:
        achsen(maler, f);
        maler.setPen(blau);
        graph(maler, f, [](double x) { return x * x - 1.5; });
        break;
    case Symbol::Potenz:
        achsen(maler, f);
        maler.setPen(blau);
        graph(maler, f, [](double x) { return 0.3 * x * x * x; });
        break;
    case Symbol::Exponential:
        achsen(maler, f);
        maler.setPen(blau);
        graph(maler, f, [](double x) { return std::pow(2.0, x) - 1.2; });
        break;
    case Symbol::Zerlegung:
        maler.setPen(Qt::black);
        zeichen(maler, f, QStringLiteral("()()"), 0.4);
        break;
    case Symbol::Biquadrat:
        maler.setPen(Qt::black);
        zeichen(maler, f, QStringLiteral("x⁴"), 0.5);
        break;
    case Symbol::Bruch:
        maler.setPen(Qt::black);
        // The "1" sits in the upper half and the "x" in the lower; the fraction bar between them
        // spans the middle 40% of the width.
        zeichen(maler, f.adjusted(0, 0, 0, -f.height() / 2), QStringLiteral("1"), 0.8);
        maler.drawLine(QPointF(f.left() + f.width() * 0.3, f.center().y()),
                       QPointF(f.right() - f.width() * 0.3, f.center().y()));
        zeichen(maler, f.adjusted(0, f.height() / 2, 0, 0), QStringLiteral("x"), 0.8);
        break;
    case Symbol::Wurzelgleichung:
        maler.setPen(Qt::black);
        zeichen(maler, f, QStringLiteral("√x"), 0.45);
        break;
    case Symbol::Division:
        maler.setPen(Qt::black);
        zeichen(maler, f, QStringLiteral(":"), 0.6);
        break;
    case Symbol::Dreieck: {
        maler.setPen(QPen(Qt::black, 1.6));
        // A right triangle with its right angle at b, the lower right corner. The small 7-pixel
        // square drawn inside that corner marks the right angle.
        const QPointF a(f.left() + 4, f.bottom() - 6), b(f.right() - 4, f.bottom() - 6), c(f.right() - 4, f.top() + 6);
        maler.drawPolygon(QPolygonF{a, b, c});
        maler.drawRect(QRectF(b.x() - 7, b.y() - 7, 7, 7));
        break;
    }
    }
    maler.restore();
}

Startseite::Startseite(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Startseite"));
    auto *aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    // The scroll area resizes its inner widget to the viewport, so the groups stretch with the
    // page. Only the tile columns change, in anordnen.
    auto *rolle = new QScrollArea(this);
    rolle->setObjectName(QStringLiteral("StartseiteRolle"));
    rolle->setWidgetResizable(true);
    rolle->setFrameShape(QFrame::NoFrame);
    // The tiles take the focus, not the page around them: a stop that shows nothing would cost a pupil at the
    // keyboard a key press, and the page taking the focus whenever the window is activated would paint it anew.
    // Tab still scrolls the focused tile into view, and Page Up and Down still reach the page.
    rolle->setFocusPolicy(Qt::NoFocus);
    aussen->addWidget(rolle);
    auto *innen = new QWidget(rolle);
    auto *spalte = new QVBoxLayout(innen);
    spalte->setSpacing(12);
    rolle->setWidget(innen);
    // The main window's background shows through: two more fills of a maximised page would only repeat it.
    rolle->viewport()->setAutoFillBackground(false);
    innen->setAutoFillBackground(false);

    auto *gruss = new QLabel(QStringLiteral("Wähle ein Thema. Unter jedem steht, wie deine letzten Antworten waren."),
                             innen);
    gruss->setObjectName(QStringLiteral("StartseiteGruss"));
    gruss->setWordWrap(true);
    spalte->addWidget(gruss);

    // Groups as the menus group them: a submenu's entries under its caption, with the captions of the menus above.
    QHash<QString, QString> pfad;
    // Maps an entry's menu to its group's index in m_gruppen. A group box is made the first time
    // an entry of that menu appears, so the groups follow the menus' order.
    QHash<QString, int> gruppeVon;
    for (const uebungsregister::Platz &platz : uebungsregister::plaetze()) {
        const QString name = QString::fromLatin1(platz.name);
        const QString ober = QString::fromLatin1(platz.obermenue);
        const QString titel = ohneKuerzel(QString::fromUtf8(platz.titel));
        if (platz.art == uebungsregister::Platz::Art::Untermenue) {
            pfad.insert(name, ober.isEmpty() ? titel : pfad.value(ober) + QStringLiteral(" › ") + titel);
            continue;
        }
        if (!gruppeVon.contains(ober)) {
            auto *rahmen = new QGroupBox(pfad.value(ober), innen);
            rahmen->setObjectName(QStringLiteral("Gruppe") + ober);
            auto *raster = new QGridLayout(rahmen);
            raster->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            spalte->addWidget(rahmen);
            // The size before the append is the index the new group gets.
            gruppeVon.insert(ober, static_cast<int>(m_gruppen.size()));
            m_gruppen.append({rahmen, raster, {}});
        }
        // Made as a child of `innen`. When anordnen adds it to its group's grid, the layout moves
        // it into that group box.
        auto *kachel = new QToolButton(innen);
        kachel->setObjectName(QStringLiteral("Kachel") + name);
        kachel->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        kachel->setFocusPolicy(Qt::StrongFocus);
        // The page watches the tile's key presses so that Enter and Return can open it.
        kachel->installEventFilter(this);
        kachel->setFixedWidth(kKachelBreite);
        kachel->setMinimumHeight(kSymbol + 16);
        // Drawn when the tile is first shown, at the screen's pixel ratio.
        kachel->setIcon(tk::gezeichnetesSymbol(
            [name](QPainter &maler, const QRectF &feld) { zeichneSymbol(maler, feld, name); }));
        kachel->setIconSize(QSize(kSymbol, kSymbol));
        // An entry without a window stays visible but greyed out.
        kachel->setEnabled(platz.fabrik != nullptr);
        // The name and tooltip stay; only the line under the title changes with the history.
        kachel->setAccessibleName(titel);
        kachel->setToolTip(QStringLiteral("Öffnet „%1“").arg(titel));
        // The wrapped title is computed once, with the tile's own font, and reused each time the
        // line under it changes.
        m_beschriftung.insert(name, umbrochen(titel, kachel->fontMetrics(), kKachelBreite - kSymbol - 30));
        m_kacheln.insert(name, kachel);
        m_gruppen[gruppeVon.value(ober)].kacheln.append(kachel);
        // The lambda keeps a reference to the entry in the static list from plaetze(). That list
        // lives until the program ends, so every emitted `gewaehlt` refers to a valid entry.
        connect(kachel, &QToolButton::clicked, this, [this, &platz] { emit gewaehlt(platz); });
    }
    spalte->addStretch(1);
    // Until the history is read the line under the title stays empty, but there: the tiles keep their height.
    for (auto it = m_kacheln.cbegin(); it != m_kacheln.cend(); ++it)
        beschrifte(it.key(), QString());
    // m_spalten starts at 0 and anordnen always finds at least one column, so this first call
    // always places the tiles in their grids.
    anordnen();
}

QToolButton *Startseite::kachel(const QString &eintrag) const
{
    // Null for a name that has no tile.
    return m_kacheln.value(eintrag);
}

void Startseite::zeigeBilanz(const QHash<QString, std::pair<int, int>> &bilanz, int ueber)
{
    // Exercises missing from `bilanz` count as 0 right and 0 wrong and read "Noch nicht geübt".
    // Entries of `bilanz` without a tile are ignored, because the loop walks the tiles. Example:
    // {3, 1} gives "Zuletzt 3 von 4 richtig".
    Q_UNUSED(ueber);
    for (auto it = m_kacheln.cbegin(); it != m_kacheln.cend(); ++it) {
        const auto [richtig, falsch] = bilanz.value(it.key(), {0, 0});
        beschrifte(it.key(), richtig + falsch == 0 ? QStringLiteral("Noch nicht geübt")
                                                   : QStringLiteral("Zuletzt %1 von %2 richtig")
                                                         .arg(richtig)
                                                         .arg(richtig + falsch));
    }
}

void Startseite::beschrifte(const QString &eintrag, const QString &stand)
{
    // Both callers pass keys taken from m_kacheln, so a tile is always found.
    QToolButton *kachel = m_kacheln.value(eintrag);
    // A no-break space holds the empty line's place.
    kachel->setText(m_beschriftung.value(eintrag) + u'\n' + (stand.isEmpty() ? QStringLiteral("\u00a0") : stand));
    // Screen readers get `stand` itself, empty before any history, not the no-break space that
    // fills the visible line.
    kachel->setAccessibleDescription(stand);
}

bool Startseite::eventFilter(QObject *watched, QEvent *event)
{
    // Only the tiles install this filter. Other keys and events go on to the base class unchanged.
    if (event->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent *>(event)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            if (auto *kachel = qobject_cast<QToolButton *>(watched)) {
                kachel->click();
                // Returning true consumes the key, so the tile does not handle the same press
                // again.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Startseite::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The base class runs first; then the tiles are laid out again for the new width.
    anordnen();
}

void Startseite::anordnen()
{
    // One column per 238 pixels after a 40-pixel allowance, never fewer than one. Example: a width
    // of 1000 gives 960 / 238 = 4 columns; a width of 500 gives 1.
    const int spalten = std::max(1, (width() - 40) / (kKachelBreite + 8));
    // Most resizes keep the column count, and then the grids are left alone.
    if (spalten == m_spalten)
        return;
    m_spalten = spalten;
    for (Gruppe &g : m_gruppen) {
        // Every tile leaves its grid before any is put back, so no old position stays behind.
        for (QToolButton *k : std::as_const(g.kacheln))
            g.raster->removeWidget(k);
        // Tiles are filled row by row. With 3 columns, tile 5 goes to row 1, column 2.
        for (int i = 0; i < g.kacheln.size(); ++i)
            g.raster->addWidget(g.kacheln[i], i / spalten, i % spalten);
    }
}
