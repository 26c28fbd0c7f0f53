// SPDX-License-Identifier: GPL-3.0-or-later
#include "trigonometriedialog.h"

#include "loesungswegfenster.h"
#include "zahlen.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
const QString kNamen[5] = {QStringLiteral("a = "), QStringLiteral("b = "), QStringLiteral("c = "),
                           QStringLiteral("α = "), QStringLiteral("β = ")};
// The quantities' label prefixes; index i is the same quantity everywhere below (0–2 the sides a,
// b, c; 3 and 4 the angles α, β), and loesungZeigen takes the first character as the short name.
constexpr int kKnopfleisteHoehe = 42;
// The quantities' panel keeps this width at the right edge whatever the window's size; the picture
// gets the rest of the width.
constexpr int kGroessenleisteBreite = 186;
// The worked-solution button sits left of Prüfen, so at the designed width it starts at 547 - 112
// = 435.
constexpr int kLoesungswegBreite = 112;
// Below the five rows of the quantities.
constexpr int kHinweisOben = 230;
// The drawing is black on white; what the worked solution uses stands out in blue.
const QColor kMarke = tk::clBlue;
} // namespace

TrigonometrieDialog::TrigonometrieDialog(const Umgebung &umgebung, QWidget *parent)
    : QDialog(parent)
    , m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("TrigForm"));
    setWindowTitle(QStringLiteral("Berechnungen in rechtwinkligen Dreiecken"));
    const QFont standard = tk::font(QStringLiteral("MS Sans Serif"), 11);
    setFont(standard);

    // Placed at the designed drawing area first; anordnen then gives it the whole area left of the
    // panel and above the buttons.
    m_bild = new tk::ImageControl(this, "Image1", dreieck::Bildflaeche);

    // Designed for an 834 × 558 window (516 + 42 = 558), the size set below; anordnen moves the
    // bar and its buttons to the real width.
    m_knopfleiste = tk::panel(this, "Panel1", {0, 516, 834, kKnopfleisteHoehe});
    m_pruefen = tk::button(m_knopfleiste, "Button1", {547, 1, 88, 40}, QStringLiteral("&Prüfen"), standard);
    m_neu = tk::button(m_knopfleiste, "Button2", {635, 1, 80, 40}, QStringLiteral("&Neu"), standard);
    m_abbrechen = tk::cancelButton(m_knopfleiste, "BitBtn2", {715, 1, 119, 40}, standard, QStringLiteral("Abbrechen"));

    // 648 + 186 = 834: the panel ends at the designed window's right edge.
    m_groessenleiste = tk::panel(this, "Panel2", {648, 0, kGroessenleisteBreite, 516});
    // Entry i of these three arrays is the top of row i's name label, answer box and solution
    // label.
    const int nameOben[5] = {32, 72, 112, 154, 197};
    const int eingabeOben[5] = {26, 65, 107, 149, 191};
    const int loesungOben[5] = {31, 70, 110, 152, 195};
    static const char *const nameIds[5] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
    static const char *const eingabeIds[5] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
    static const char *const loesungIds[5] = {"Label6", "Label7", "Label8", "Label9", "Label10"};
    static const char *const zugangsnamen[5] = {"Seite a in cm", "Seite b in cm", "Hypotenuse c in cm",
                                                "Winkel α in Grad", "Winkel β in Grad"};
    for (int i = 0; i < 5; ++i) {
        // Width 1 is only a start: with autoSize on, the label takes the width of its text.
        m_namen[i] = new tk::Label(m_groessenleiste, nameIds[i], {8, nameOben[i], 1, 16}, kNamen[i], standard, true);
        m_eingaben[i] = tk::edit(m_groessenleiste, eingabeIds[i], {40, eingabeOben[i], 58, 27}, standard);
        m_eingaben[i]->setAccessibleName(QString::fromUtf8(zugangsnamen[i]));
        // Empty until loesungZeigen writes the correct value; announcing makes screen readers read
        // it out when it appears.
        m_loesungen[i] = new tk::Label(m_groessenleiste, loesungIds[i], {126, loesungOben[i], 1, 16}, QString(),
                                       standard, true);
        m_loesungen[i]->setAnnounce(true);
    }
    // autoSize is off, so the width stays fixed and wrapping works; anordnen sets the height from
    // the window's height.
    m_formhinweis = new tk::Label(m_groessenleiste, "Formhinweis", {8, kHinweisOben, kGroessenleisteBreite - 16, 60},
                                  QString(), standard, false);
    m_formhinweis->setWordWrap(true);
    m_formhinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_formhinweis->setAnnounce(true);

    m_loesungswegKnopf = tk::button(m_knopfleiste, "Loesungsweg", {547 - kLoesungswegBreite, 1, kLoesungswegBreite, 40},
                                    QStringLiteral("Lösungs&weg"), standard);
    // The callback, when called, turns the marks on, redraws the triangle with them and supplies
    // the current task's worked solution.
    m_loesungsweg = new Loesungswegzeige(this, m_loesungswegKnopf, [this] {
        m_markiert = true;
        zeichnen();
        return m_aufgabe.loesungsweg();
    });

    m_pruefen->setAccessibleName(QStringLiteral("Prüfen: richtige Werte zeigen"));
    m_neu->setAccessibleName(QStringLiteral("Neu: neues Dreieck"));
    m_abbrechen->setAccessibleName(QStringLiteral("Abbrechen: Fenster schließen"));
    m_pruefen->setToolTip(QStringLiteral("Schreibt die richtigen Werte neben deine Felder, damit du vergleichen kannst "
                                         "(auch Enter in einem Feld)."));
    m_neu->setToolTip(QStringLiteral("Zeichnet ein neues rechtwinkliges Dreieck mit zwei gegebenen Größen."));
    m_abbrechen->setToolTip(QStringLiteral("Schließt das Fenster (Esc)."));
    // Sides (i < 3) are asked to two decimals, angles to one, matching the two hint texts.
    for (int i = 0; i < 5; ++i)
        m_eingaben[i]->setToolTip(QString::fromUtf8(zugangsnamen[i])
                                  + (i < 3 ? QStringLiteral(": auf zwei Stellen nach dem Komma gerundet, mit "
                                                            "Dezimalkomma, ohne Einheit, z. B. 7,25")
                                           : QStringLiteral(": auf eine Stelle nach dem Komma gerundet, mit "
                                                            "Dezimalkomma, ohne Gradzeichen, z. B. 35,2")));

    // Tab runs across the buttons first, then from Neu into the answer boxes a to β in order.
    setTabOrder(m_pruefen, m_loesungswegKnopf);
    setTabOrder(m_loesungswegKnopf, m_abbrechen);
    setTabOrder(m_abbrechen, m_neu);
    setTabOrder(m_neu, m_eingaben[0]);
    for (int i = 0; i + 1 < 5; ++i)
        setTabOrder(m_eingaben[i], m_eingaben[i + 1]);
    m_eingaben[0]->setFocus();

    // Every control stays reachable at the smallest size: the buttons side by side, the five rows and three lines of
    // form hints.
    setMinimumSize(kGroessenleisteBreite + 260, kKnopfleisteHoehe + kHinweisOben + 100);
    // Size and place as designed; anordnen lays the controls out for that size at once, without
    // waiting for a resize event.
    resize(834, 558);
    move(272, 186);
    anordnen();

    connect(m_pruefen, &QPushButton::clicked, this, &TrigonometrieDialog::loesungZeigen);
    connect(m_neu, &QPushButton::clicked, this, &TrigonometrieDialog::neueAufgabe);
    connect(m_abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    tk::enterChecks(this, m_pruefen);
    tk::escapeCloses(this, m_abbrechen);
}

// The argument is not used; the window is fitted to the screen before it is shown modally, so that
// it opens fully visible.
void TrigonometrieDialog::oeffnen(int)
{
    m_umgebung.zufall.neuSaeen();
    einpassen();
    m_umgebung.dialoge.modal(this);
}

// Shrinks the window to the screen's free area less the frame (never below the minimum size) and
// moves it so that its inner area lies inside.
void TrigonometrieDialog::einpassen()
{
    // A maximised or full-screen window is sized by the window manager.
    if (isMaximized() || isFullScreen())
        return;
    const QScreen *bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    const QRect frei = bildschirm->availableGeometry();
    // The window manager's frame is known once the window has been shown; before, a title bar and a border as most
    // window managers draw them.
    const QRect aussen = frameGeometry(), innen = geometry();
    QMargins rahmen(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                    aussen.bottom() - innen.bottom());
    // Before the first showing, frame and geometry coincide, so the margins are null and assumed
    // values take their place.
    if (rahmen.isNull())
        rahmen = QMargins(8, 32, 8, 8);
    const QSize platz(frei.width() - rahmen.left() - rahmen.right(), frei.height() - rahmen.top() - rahmen.bottom());
    // The minimum wins over the free space: on a screen smaller than the minimum, the window stays
    // larger than the screen.
    const QSize groesse = size().boundedTo(platz).expandedTo(minimumSize());
    if (groesse != size())
        resize(groesse);
    // Example: free area 1366 wide at x 0, margins 8 on each side, width 834: x lies in [8, 524],
    // so a window at 700 moves to 524. The max keeps the upper bound at or above the lower one
    // when the window is wider than the free space; it is then pinned to the left edge.
    const int x = std::clamp(innen.left(), frei.left() + rahmen.left(),
                             std::max(frei.left() + rahmen.left(), frei.right() + 1 - rahmen.right() - groesse.width()));
    const int y = std::clamp(innen.top(), frei.top() + rahmen.top(),
                             std::max(frei.top() + rahmen.top(), frei.bottom() + 1 - rahmen.bottom() - groesse.height()));
    if (QPoint(x, y) != innen.topLeft())
        move(x - rahmen.left(), y - rahmen.top());
}

// Lays the window out for its present size: buttons flush right, the panel at the right edge, the
// picture filling the rest.
void TrigonometrieDialog::anordnen()
{
    const int w = width(), h = height();
    m_knopfleiste->setGeometry(0, h - kKnopfleisteHoehe, w, kKnopfleisteHoehe);
    // Right to left, the buttons keep their designed widths 119, 80, 88 and 112; at width 834 this
    // gives 715, 635, 547 and 435, the constructor's places.
    m_abbrechen->move(w - 119, 1);
    m_neu->move(w - 119 - 80, 1);
    m_pruefen->move(w - 119 - 80 - 88, 1);
    m_loesungswegKnopf->move(w - 119 - 80 - 88 - kLoesungswegBreite, 1);
    m_groessenleiste->setGeometry(w - kGroessenleisteBreite, 0, kGroessenleisteBreite, h - kKnopfleisteHoehe);
    // At height 558 the hint gets 558 - 42 - 230 - 4 = 282 pixels; the max keeps the height
    // positive in a very small window.
    m_formhinweis->resize(m_formhinweis->width(), std::max(1, h - kKnopfleisteHoehe - kHinweisOben - 4));
    const QSize bild(std::max(1, w - kGroessenleisteBreite), std::max(1, h - kKnopfleisteHoehe));
    // resizeBitmap drops the picture, so it is drawn anew, but only when the picture's size really
    // changed.
    if (m_bild->size() != bild) {
        m_bild->setGeometry(QRect(QPoint(0, 0), bild));
        m_bild->resizeBitmap(bild);
        zeichnen();
    }
}

void TrigonometrieDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    anordnen();
}

// A closed window keeps its triangle but not its picture, which is as large as the window was; the picture is
// drawn anew when the window opens again.
void TrigonometrieDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Resizing to the same size drops the picture and gives back its memory; hasPicture is then
    // false, so showEvent draws it anew.
    m_bild->resizeBitmap(m_bild->size());
    // The worked solution belongs to the open window; the button brings it back.
    m_loesungsweg->fenster()->close();
}

void TrigonometrieDialog::showEvent(QShowEvent *event)
{
    // Drawn before the base class shows the window, so that the first paint already has the
    // triangle.
    if (!m_bild->hasPicture())
        zeichnen();
    QDialog::showEvent(event);
    // Now that the window manager's frame is known, the window is fitted again if the frame is larger than assumed.
    QTimer::singleShot(0, this, &TrigonometrieDialog::einpassen);
}

// Shows every answer box again, clears the values, solutions and hints, locks the worked solution
// and turns the marks off.
void TrigonometrieDialog::zuruecksetzen()
{
    for (int i = 0; i < 5; ++i) {
        m_eingaben[i]->show();
        m_eingaben[i]->setText(QString());
        m_namen[i]->setText(kNamen[i]);
        m_loesungen[i]->setText(QString());
    }
    m_formhinweis->setText(QString());
    m_loesungsweg->sperren();
    m_markiert = false;
}

// Each given quantity loses its answer box and shows its value in its label instead; the focus
// goes to the first box still asked for.
void TrigonometrieDialog::neueAufgabe()
{
    zuruecksetzen();
    m_aufgabe = dreieck::DreiecksAufgabe::erzeuge(m_umgebung.zufall, m_umgebung.schwierigkeit);
    for (int i = 0; i < 5; ++i) {
        if (!m_aufgabe.istGegeben(i))
            continue;
        m_eingaben[i]->hide();
        m_namen[i]->setText(kNamen[i] + m_aufgabe.werttext(i));
    }
    zeichnen();
    // isHidden looks only at the box's own state, so it also works before the window itself is
    // shown, where isVisible would be false for every box.
    for (QLineEdit *box : m_eingaben) {
        if (!box->isHidden()) {
            box->setFocus();
            break;
        }
    }
    aufgabeAnsagen();
}

// Does nothing until a task has been made.
void TrigonometrieDialog::zeichnen()
{
    if (!m_aufgabe.gestellt())
        return;
    const dreieck::Dreieck &d = m_aufgabe.dreieck;
    const int w = m_bild->width(), h = m_bild->height();
    // At the designed size the map is the identity; at any other size the drawing is scaled about the centre by the
    // smaller of the two ratios, so that it keeps its shape and stays within the picture.
    const QPoint mitte0 = dreieck::Trafo(dreieck::Bildflaeche, {0, 0});
    const QPoint mitte = dreieck::Trafo(QRect(0, 0, w, h), {0, 0});
    // Example: a picture twice as wide as the designed area but of the same height gives s = 1;
    // the triangle keeps its size and stays centred.
    const double s = std::min(w / double(dreieck::Bildflaeche.width()), h / double(dreieck::Bildflaeche.height()));
    const auto abbilden = [&](QPoint p) {
        return QPoint(mitte.x() + static_cast<int>(num::roundToInt((p.x() - mitte0.x()) * s)),
                      mitte.y() + static_cast<int>(num::roundToInt((p.y() - mitte0.y()) * s)));
    };
    const QPoint ta = abbilden(dreieck::Trafo(dreieck::Bildflaeche, d.A));
    const QPoint tc = abbilden(dreieck::Trafo(dreieck::Bildflaeche, d.C));
    const QPoint tb = abbilden(d.B);

    tk::Canvas &cv = m_bild->canvas();
    cv.Brush = tk::clWhite;
    cv.Pen = tk::clBlack;
    // Filling the whole bitmap starts the canvas's record afresh, so marks from an earlier drawing
    // are not replayed.
    cv.Rectangle(0, 0, w, h);
    // The vertex letters sit beside their corners: A to the left below, C above, B to the right
    // below.
    cv.TextOut(ta.x() - 12, ta.y() + 2, QStringLiteral("A"));
    cv.TextOut(tc.x(), tc.y() - 18, QStringLiteral("C"));
    cv.TextOut(tb.x() + 4, tb.y() + 2, QStringLiteral("B"));
    cv.Line(ta.x(), ta.y(), tc.x(), tc.y());
    cv.Line(tc.x(), tc.y(), tb.x(), tb.y());
    cv.Line(tb.x(), tb.y(), ta.x(), ta.y());
    // Only after the worked solution was asked for; zuruecksetzen turns the marks off for each new
    // task.
    if (m_markiert)
        markieren(ta, tb, tc, s);
}

namespace {

// The unit vector in v's direction; a zero vector (two equal points) gives a zero vector instead
// of a division by zero.
QPointF einheit(QPointF v)
{
    const double l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : QPointF();
}

// Qt's angles: in degrees, counter-clockwise from three o'clock, with y downwards on the screen.
double richtung(QPoint von, QPoint nach)
{
    // The minus turns the screen's downward y upwards: from (0, 0) to (0, -10), a point above on
    // the screen, gives atan2(10, 0) = 90°.
    return std::atan2(-(nach.y() - von.y()), nach.x() - von.x()) * 180 / M_PI;
}

} // namespace

void TrigonometrieDialog::markieren(QPoint ta, QPoint tb, QPoint tc, double massstab)
{
    // Through the canvas, so that the marks are drawn anew with the picture on a screen of a higher pixel ratio; with
    // copies of what they show, since the canvas keeps the drawing.
    std::array<bool, 5> gegeben{};
    for (int i = 0; i < 5; ++i)
        gegeben[std::size_t(i)] = m_aufgabe.istGegeben(i);
    // The givens are copied at this point and the dialog's font with them, so a replay shows what
    // was given for this triangle.
    m_bild->canvas().Paint([ta, tb, tc, massstab, gegeben, grundschrift = font()](QPainter &maler) {
        zeichneMarken(maler, ta, tb, tc, massstab, gegeben, grundschrift);
    });
}

void TrigonometrieDialog::zeichneMarken(QPainter &maler, QPoint ta, QPoint tb, QPoint tc, double massstab,
                                        const std::array<bool, 5> &gegeben, const QFont &grundschrift)
{
    const QPointF schwerpunkt = QPointF(ta + tb + tc) / 3;
    // Width 3 at scale 1, never below 2: scale 0.5 gives lround(1.5) = 2, scale 2 gives 6.
    const int breit = std::max(2, static_cast<int>(std::lround(3 * massstab)));

    // The given sides, drawn over in the marking colour.
    const std::array<std::pair<QPoint, QPoint>, 3> seiten{std::pair{tc, tb}, std::pair{ta, tc}, std::pair{ta, tb}};
    maler.setPen(QPen(kMarke, breit, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i)
        if (gegeben[std::size_t(i)])
            maler.drawLine(seiten[i].first, seiten[i].second);

    // The right angle at C: a square in the corner with a dot.
    const QPointF zuA = einheit(QPointF(ta - tc)), zuB = einheit(QPointF(tb - tc));
    // The square's edge is 18 pixels at scale 1, never below 8.
    const double kante = std::max(8.0, 18 * massstab);
    maler.setPen(QPen(kMarke, std::max(1, breit - 1)));
    // From the point on CA, through the corner opposite C, to the point on CB; since the legs are
    // perpendicular this outlines two sides of a square.
    maler.drawPolyline(QPolygonF{QPointF(tc) + zuA * kante, QPointF(tc) + (zuA + zuB) * kante,
                                 QPointF(tc) + zuB * kante});
    maler.setBrush(kMarke);
    // The dot sits at the square's centre, halfway along the diagonal from C.
    maler.drawEllipse(QPointF(tc) + (zuA + zuB) * kante / 2, 1.5, 1.5);
    maler.setBrush(Qt::NoBrush);

    // The angles at A and B as arcs, the given one thick.
    QFont schrift = grundschrift;
    schrift.setPixelSize(std::max(11, static_cast<int>(std::lround(17 * massstab))));
    schrift.setBold(true);
    maler.setFont(schrift);
    // The arc radius is 34 pixels at scale 1, never below 14; the labels are set outside it.
    const double radius = std::max(14.0, 34 * massstab);
    const auto winkel = [&](QPoint ecke, QPoint zu1, QPoint zu2, int groesse, const QString &name) {
        const double start = richtung(ecke, zu1);
        // The span is brought into (-180, 180] so the arc takes the short way, the interior angle,
        // whichever way round the triangle runs: start 170 and end -170 give -340, turned into 20.
        double spanne = richtung(ecke, zu2) - start;
        while (spanne > 180)
            spanne -= 360;
        while (spanne <= -180)
            spanne += 360;
        // groesse is the quantity index, 3 or 4: a given angle is drawn at the thick width, the
        // other at 1 pixel.
        maler.setPen(QPen(kMarke, gegeben[std::size_t(groesse)] ? breit : 1));
        const QRectF kreis(ecke.x() - radius, ecke.y() - radius, 2 * radius, 2 * radius);
        // drawArc takes angles in sixteenths of a degree.
        maler.drawArc(kreis, static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(spanne * 16)));
        // The unit bisector of the angle; the name is set beyond the arc by 0.8 of the font's
        // height, centred in a 24 × 24 box.
        const QPointF mitte = einheit(einheit(QPointF(zu1 - ecke)) + einheit(QPointF(zu2 - ecke)));
        const QPointF ort = QPointF(ecke) + mitte * (radius + schrift.pixelSize() * 0.8);
        maler.setPen(kMarke);
        maler.drawText(QRectF(ort - QPointF(12, 12), QSizeF(24, 24)), Qt::AlignCenter, name);
    };
    // α is at A, between the sides to C and to B; β is at B, between those to A and to C.
    winkel(ta, tc, tb, 3, QStringLiteral("α"));
    winkel(tb, ta, tc, 4, QStringLiteral("β"));

    // The names of the sides beside their middles, outside the triangle.
    static const char *const namen[3] = {"a", "b", "c"};
    maler.setPen(kMarke);
    for (int i = 0; i < 3; ++i) {
        const QPointF mitte = QPointF(seiten[i].first + seiten[i].second) / 2;
        // Pushed away from the centroid by 0.9 of the font's height, so that each side's name
        // lands outside the triangle.
        const QPointF ort = mitte + einheit(mitte - schwerpunkt) * (schrift.pixelSize() * 0.9);
        maler.drawText(QRectF(ort - QPointF(12, 12), QSizeF(24, 24)), Qt::AlignCenter, QString::fromLatin1(namen[i]));
    }
}

// Writes the correct value beside every quantity asked for, collects a hint for each answer that
// formhinweis finds one for, and then unlocks the worked solution.
void TrigonometrieDialog::loesungZeigen()
{
    if (!m_aufgabe.gestellt())
        return; // no triangle yet: nothing to show
    QStringList hinweise;
    for (int i = 0; i < 5; ++i) {
        if (m_eingaben[i]->isHidden())
            continue;
        m_loesungen[i]->setText(m_aufgabe.werttext(i));
        if (const auto hinweis = m_aufgabe.formhinweis(i, m_eingaben[i]->text()))
            hinweise << kNamen[i].left(1) + QStringLiteral(": ") + *hinweis;
    }
    // No hints give an empty text, which clears the hints of an earlier check.
    m_formhinweis->setText(hinweise.join(QLatin1Char('\n')));
    m_loesungsweg->freigeben();
}

// The task in words, empty when there is none: given a and α, it reads "Gegeben: a = <value> und α
// = <value>. Gesucht: b, c, β."
QString TrigonometrieDialog::aufgabenbeschreibung() const
{
    if (!m_aufgabe.gestellt())
        return {};
    static const char *const namen[5] = {"a", "b", "c", "α", "β"};
    QStringList gegeben, gesucht;
    for (int i = 0; i < 5; ++i) {
        if (m_aufgabe.istGegeben(i))
            gegeben << kNamen[i] + m_aufgabe.werttext(i);
        else
            gesucht << QString::fromUtf8(namen[i]);
    }
    return QStringLiteral("Ein rechtwinkliges Dreieck ABC mit dem rechten Winkel bei C ist gezeichnet. Gegeben: %1. "
                          "Gesucht: %2.")
        .arg(gegeben.join(QStringLiteral(" und ")), gesucht.join(QStringLiteral(", ")));
}
