// SPDX-License-Identifier: GPL-3.0-or-later
#include "geradengleichungsfenster.h"

#include "geradenaufgabe.h"
#include "loesungswegfenster.h"
#include "toolkit.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kR = GeradengleichungsAufgabe::kRand;
constexpr int kMitte = Geradenbild::kGroesse / 2;
// Between a label and what it names.
constexpr int kAbstand = 5;

QFont beschriftungsschrift()
{
    return tk::font(QStringLiteral("Arial"), 12, true);
}

QFont achsenschrift()
{
    return tk::font(QStringLiteral("Arial"), 11);
}

QPointF punktPixel(const BruchPunkt &p)
{
    return {kMitte + Geradenbild::kEinheit * p.x.alsDouble(), kMitte - Geradenbild::kEinheit * p.y.alsDouble()};
}

QRect gitterRechteck()
{
    const int a = kMitte - kR * Geradenbild::kEinheit;
    return QRect(a, a, 2 * kR * Geradenbild::kEinheit + 1, 2 * kR * Geradenbild::kEinheit + 1);
}

// The axis names and the two "1": where they stand, so that no label covers them.
struct Achsentext {
    QString text;
    QRect ort;
};

QList<Achsentext> achsentexte()
{
    const QFontMetrics fm(achsenschrift());
    const int e = Geradenbild::kEinheit, rechts = kMitte + kR * e;
    const auto ort = [&](const QString &t, int x, int y) { return Achsentext{t, QRect(x, y, fm.horizontalAdvance(t), fm.height())}; };
    return {ort(QStringLiteral("x"), rechts + 4, kMitte + 2),
            ort(QStringLiteral("y"), kMitte + 6, 0),
            ort(QStringLiteral("1"), kMitte + e - fm.horizontalAdvance(QStringLiteral("1")) / 2, kMitte + 3),
            ort(QStringLiteral("1"), kMitte - 4 - fm.horizontalAdvance(QStringLiteral("1")), kMitte - e - fm.height() / 2)};
}

// What is drawn, as lines sampled every two pixels and rectangles, so that a label is put where it covers the least.
struct Hindernisse {
    QList<QPointF> linie;  // the line and the legs of the triangle
    QList<QRect> feste;    // points and labels already placed
    QList<QRect> achsen;   // the axes and their texts: covering them is allowed, but worse than paper
};

void abtasten(QList<QPointF> &ziel, QPointF a, QPointF b)
{
    const double laenge = std::hypot(b.x() - a.x(), b.y() - a.y());
    const int schritte = std::max(1, static_cast<int>(laenge / 2));
    for (int i = 0; i <= schritte; ++i)
        ziel.append(a + (b - a) * (static_cast<double>(i) / schritte));
}

// The part of the line inside the grid.
std::pair<QPointF, QPointF> geradenstueck(const GeradengleichungsAufgabe &a)
{
    // Walk from x = −kR to kR and keep what stays within −kR … kR in y.
    const double m = a.steigung().alsDouble(), c = a.achsenabschnitt().alsDouble();
    double x1 = -kR, x2 = kR;
    if (m != 0) {
        const double xa = (kR - c) / m, xb = (-kR - c) / m;
        x1 = std::max(x1, std::min(xa, xb));
        x2 = std::min(x2, std::max(xa, xb));
    }
    const auto pixelVon = [&](double x) {
        return QPointF(kMitte + Geradenbild::kEinheit * x, kMitte - Geradenbild::kEinheit * (m * x + c));
    };
    return {pixelVon(x1), pixelVon(x2)};
}

int kosten(const QRect &r, const Hindernisse &h)
{
    const QRect bild(0, 0, Geradenbild::kGroesse, Geradenbild::kGroesse);
    int k = bild.contains(r) ? 0 : 1000;
    const QRectF rand = QRectF(r).adjusted(-2, -2, 2, 2);
    for (const QPointF &p : h.linie)
        if (rand.contains(p)) {
            k += 50;
            break;
        }
    for (const QRect &f : h.feste)
        if (f.intersects(r))
            k += 100;
    for (const QRect &a : h.achsen)
        if (a.intersects(r))
            k += 3;
    return k;
}

// The first of the cheapest places. Where each covers another label or a point, the places nearby are tried too,
// nearest first, so that two labels never lie on each other.
QRect besterOrt(const QList<QRect> &orte, const Hindernisse &h)
{
    QRect bester = orte.first();
    int wenigste = -1;
    for (const QRect &r : orte) {
        const int k = kosten(r, h);
        if (wenigste < 0 || k < wenigste) {
            bester = r;
            wenigste = k;
        }
    }
    if (wenigste < 100)
        return bester;
    QList<QPoint> schritte;
    for (int dy = -48; dy <= 48; dy += 6)
        for (int dx = -48; dx <= 48; dx += 6)
            schritte << QPoint(dx, dy);
    std::stable_sort(schritte.begin(), schritte.end(),
                     [](QPoint a, QPoint b) { return a.manhattanLength() < b.manhattanLength(); });
    for (const QRect &r : orte)
        for (const QPoint &d : schritte) {
            const int k = kosten(r.translated(d), h);
            if (k < wenigste) {
                bester = r.translated(d);
                wenigste = k;
            }
            if (wenigste < 100)
                return bester;
        }
    return bester;
}

// Places around a point: for the left point the left side first, for the right point the right side, and above or
// below where the line leaves that side.
QList<QRect> orteUm(QPoint p, QSize g, bool links, bool steigt)
{
    const int a = kAbstand;
    const QRect obenLinks(p.x() - a - g.width(), p.y() - a - g.height(), g.width(), g.height());
    const QRect untenLinks(p.x() - a - g.width(), p.y() + a, g.width(), g.height());
    const QRect obenRechts(p.x() + a, p.y() - a - g.height(), g.width(), g.height());
    const QRect untenRechts(p.x() + a, p.y() + a, g.width(), g.height());
    const QRect oben(p.x() - g.width() / 2, p.y() - a - 2 - g.height(), g.width(), g.height());
    const QRect unten(p.x() - g.width() / 2, p.y() + a + 2, g.width(), g.height());
    // A rising line leaves the left point downwards on the left, and the right point upwards on the right.
    if (links)
        return steigt ? QList<QRect>{obenLinks, untenLinks, oben, unten, untenRechts, obenRechts}
                      : QList<QRect>{untenLinks, obenLinks, unten, oben, obenRechts, untenRechts};
    return steigt ? QList<QRect>{untenRechts, obenRechts, unten, oben, obenLinks, untenLinks}
                  : QList<QRect>{obenRechts, untenRechts, oben, unten, untenLinks, obenLinks};
}

struct Anordnung {
    QList<Geradenbild::Beschriftung> punkte;  // P's and Q's labels, in that order
    QList<Geradenbild::Beschriftung> dreieck; // Δx, then Δy (none while not marked)
    QPointF links, rechts, ecke;
    std::pair<QPointF, QPointF> gerade;
};

Anordnung anordnen(const GeradengleichungsAufgabe &a, bool markiert)
{
    Anordnung o;
    const QFontMetrics fm(beschriftungsschrift());
    const auto groesse = [&](const QString &t) { return QSize(fm.horizontalAdvance(t) + 4, fm.height()); };
    o.gerade = geradenstueck(a);
    o.links = punktPixel(a.links());
    o.rechts = punktPixel(a.rechts());

    Hindernisse h;
    abtasten(h.linie, o.gerade.first, o.gerade.second);
    const QRect gitter = gitterRechteck();
    h.achsen << QRect(gitter.left(), kMitte - 1, gitter.width() + 12, 3) << QRect(kMitte - 1, 4, 3, gitter.bottom());
    for (const Achsentext &t : achsentexte())
        h.achsen << t.ort;
    for (const QPointF &p : {o.links, o.rechts})
        h.feste << QRect(p.toPoint() - QPoint(4, 4), QSize(9, 9));

    const bool steigt = a.steigung() > Bruch(0);
    for (const BruchPunkt *p : {&a.p(), &a.q()}) {
        const QString text = punktText(p == &a.p() ? QStringLiteral("P") : QStringLiteral("Q"), *p);
        const bool istLinks = p->x < (p == &a.p() ? a.q().x : a.p().x);
        const QRect ort = besterOrt(orteUm(punktPixel(*p).toPoint(), groesse(text), istLinks, steigt), h);
        h.feste << ort;
        o.punkte.append({text, ort});
    }
    if (!markiert)
        return o;

    // The legs first, then their labels outside the triangle where the drawing has room.
    const Bruch dx = a.rechts().x - a.links().x, dy = a.rechts().y - a.links().y;
    const QPoint l = o.links.toPoint(), r = o.rechts.toPoint();
    const QString dxText = QStringLiteral("Δx = %1").arg(zahlImSchritt(dx));
    const QString dyText = QStringLiteral("Δy = %1").arg(zahlImSchritt(dy));
    const QSize gx = groesse(dxText), gy = groesse(dyText);
    const int mitteX = (l.x() + r.x() - gx.width()) / 2, viertel = (r.x() - l.x()) / 4;
    if (dy == Bruch(0)) {
        // A horizontal line: the run as a measure just below it, labelled below that.
        abtasten(h.linie, QPointF(l.x(), l.y() + 5), QPointF(r.x(), r.y() + 5));
        QList<QRect> orteX;
        for (const int y : {l.y() + 9, l.y() - kAbstand - gx.height()})
            for (const int x : {mitteX, mitteX - viertel, mitteX + viertel, l.x(), r.x() - gx.width()})
                orteX << QRect(QPoint(x, y), gx);
        o.ecke = o.rechts;
        o.dreieck.append({dxText, besterOrt(orteX, h)});
        return o;
    }
    // The corner under or over the right point, unless a leg would lie on an axis and hide it there while the corner
    // at the left point keeps off them.
    const auto aufAchse = [](const Bruch &x, const Bruch &y) { return (x == Bruch(0)) + (y == Bruch(0)); };
    const bool eckeRechts = aufAchse(a.rechts().x, a.links().y) <= aufAchse(a.links().x, a.rechts().y);
    const QPoint ecke = eckeRechts ? QPoint(r.x(), l.y()) : QPoint(l.x(), r.y());
    const QPoint waagerecht = eckeRechts ? l : r; // the other end of the run
    const QPoint senkrecht = eckeRechts ? r : l;  // the other end of the rise
    o.ecke = ecke;
    abtasten(h.linie, waagerecht, ecke);
    abtasten(h.linie, ecke, senkrecht);

    // The triangle lies on the side of the run where the rise goes: the run's label goes to the other side first.
    const int unter = ecke.y() + kAbstand, ueber = ecke.y() - kAbstand - gx.height();
    const QList<int> zeilen = senkrecht.y() < ecke.y() ? QList<int>{unter, ueber} : QList<int>{ueber, unter};
    QList<QRect> orteX;
    for (const int y : zeilen)
        for (const int x : {mitteX, mitteX - viertel, mitteX + viertel, l.x(), r.x() - gx.width()})
            orteX << QRect(QPoint(x, y), gx);
    const QRect ortX = besterOrt(orteX, h);
    h.feste << ortX;
    o.dreieck.append({dxText, ortX});

    const int mitteY = (ecke.y() + senkrecht.y() - gy.height()) / 2, viertelY = (ecke.y() - senkrecht.y()) / 4;
    const int aussen = eckeRechts ? ecke.x() + kAbstand + 1 : ecke.x() - kAbstand - 1 - gy.width();
    const int innen = eckeRechts ? ecke.x() - kAbstand - 1 - gy.width() : ecke.x() + kAbstand + 1;
    QList<QRect> orteY;
    for (const int x : {aussen, innen})
        for (const int y : {mitteY, mitteY - viertelY, mitteY + viertelY, std::min(ecke.y(), senkrecht.y()),
                            std::max(ecke.y(), senkrecht.y()) - gy.height()})
            orteY << QRect(QPoint(x, y), gy);
    o.dreieck.append({dyText, besterOrt(orteY, h)});
    return o;
}

void beschriften(QPainter &maler, const Geradenbild::Beschriftung &b, const QColor &farbe)
{
    maler.setPen(Qt::NoPen);
    maler.setBrush(Qt::white);
    maler.drawRect(b.ort);
    maler.setPen(farbe);
    maler.drawText(b.ort, Qt::AlignCenter, b.text);
}

} // namespace

Geradenbild::Geradenbild(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Geradenbild"));
    setFixedSize(kGroesse, kGroesse);
    setAccessibleName(QStringLiteral("Zeichnung der Geraden"));
}

void Geradenbild::setzeAufgabe(const std::optional<GeradengleichungsAufgabe> &aufgabe)
{
    m_aufgabe = aufgabe;
    m_markiert = false;
    setAccessibleDescription(aufgabe ? QStringLiteral("Die Gerade durch %1 und %2 im Koordinatengitter.")
                                           .arg(punktText(QStringLiteral("P"), aufgabe->p()),
                                                punktText(QStringLiteral("Q"), aufgabe->q()))
                                     : QString());
    update();
}

void Geradenbild::setzeMarkierung(bool an)
{
    if (m_markiert == an)
        return;
    m_markiert = an;
    update();
}

QPoint Geradenbild::pixel(int x, int y)
{
    return {kMitte + kEinheit * x, kMitte - kEinheit * y};
}

std::optional<QPoint> Geradenbild::dreieckEcke() const
{
    if (!m_aufgabe || !m_markiert)
        return std::nullopt;
    return anordnen(*m_aufgabe, true).ecke.toPoint();
}

QList<Geradenbild::Beschriftung> Geradenbild::beschriftungen() const
{
    if (!m_aufgabe)
        return {};
    const Anordnung o = anordnen(*m_aufgabe, m_markiert);
    return o.punkte + o.dreieck;
}

QImage Geradenbild::bild() const
{
    QImage bild(kGroesse, kGroesse, QImage::Format_RGB32);
    QPainter maler(&bild);
    zeichne(maler);
    return bild;
}

void Geradenbild::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter maler(this);
    zeichne(maler);
}

void Geradenbild::zeichne(QPainter &maler) const
{
    maler.fillRect(QRect(0, 0, kGroesse, kGroesse), Qt::white);
    const QRect gitter = gitterRechteck();
    maler.setPen(QPen(kGitter, 1));
    for (int i = -kR; i <= kR; ++i) {
        const int k = kMitte + kEinheit * i;
        maler.drawLine(gitter.left(), k, gitter.right(), k);
        maler.drawLine(k, gitter.top(), k, gitter.bottom());
    }

    // Axes with arrow heads and ticks, the axis names and a "1" on each.
    maler.setPen(QPen(Qt::black, 1));
    const int xEnde = gitter.right() + 10, yEnde = gitter.top() - 10;
    maler.drawLine(gitter.left(), kMitte, xEnde, kMitte);
    maler.drawLine(kMitte, gitter.bottom(), kMitte, yEnde);
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setBrush(Qt::black);
    maler.drawPolygon(QPolygonF{QPointF(xEnde + 1, kMitte), QPointF(xEnde - 6, kMitte - 3.5), QPointF(xEnde - 6, kMitte + 3.5)});
    maler.drawPolygon(QPolygonF{QPointF(kMitte, yEnde - 1), QPointF(kMitte - 3.5, yEnde + 6), QPointF(kMitte + 3.5, yEnde + 6)});
    maler.setRenderHint(QPainter::Antialiasing, false);
    for (int i = -kR; i <= kR; ++i) {
        const int k = kMitte + kEinheit * i;
        maler.drawLine(k, kMitte - 3, k, kMitte + 3);
        maler.drawLine(kMitte - 3, k, kMitte + 3, k);
    }
    maler.setFont(achsenschrift());
    for (const Achsentext &t : achsentexte())
        maler.drawText(t.ort, Qt::AlignCenter, t.text);

    if (!m_aufgabe)
        return;
    const Anordnung o = anordnen(*m_aufgabe, m_markiert);
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.save();
    maler.setClipRect(gitter);
    maler.setPen(QPen(kGerade, 2));
    maler.drawLine(o.gerade.first, o.gerade.second);
    maler.restore();

    if (m_markiert) {
        maler.setPen(QPen(kMarkierung, 2, Qt::SolidLine, Qt::FlatCap));
        if (o.links.y() == o.rechts.y()) {
            // A horizontal line: its run as a measure just below it, with end ticks, so that the line stays visible.
            const double y = o.links.y() + 5;
            maler.drawLine(QPointF(o.links.x(), y), QPointF(o.rechts.x(), y));
            maler.drawLine(QPointF(o.links.x(), y - 3), QPointF(o.links.x(), y + 3));
            maler.drawLine(QPointF(o.rechts.x(), y - 3), QPointF(o.rechts.x(), y + 3));
        } else {
            maler.drawLine(o.links, o.ecke);
            maler.drawLine(o.ecke, o.rechts);
        }
    }

    maler.setPen(Qt::NoPen);
    maler.setBrush(kPunkte);
    for (const QPointF &p : {o.links, o.rechts})
        maler.drawEllipse(p, 4.5, 4.5);

    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setFont(beschriftungsschrift());
    for (const Beschriftung &b : o.punkte)
        beschriften(maler, b, kPunkte);
    for (const Beschriftung &b : o.dreieck)
        beschriften(maler, b, kMarkierung);
}

GeradengleichungsFenster::GeradengleichungsFenster(const Umgebung &umgebung, QWidget *parent)
    : RechenFenster(umgebung,
                    RechenFenster::Art{"Geradengleichung", QStringLiteral("Geradengleichung"),
                                       QStringLiteral("geradengleichung.html")},
                    std::make_unique<GeradengleichungsThema>(), parent)
    , m_bild(new Geradenbild(this))
{
    if (!nebenDieFelder())
        setzeBild(m_bild);
    m_bild->hide();
    connect(this, &RechenFenster::aufgabeGestellt, this, &GeradengleichungsFenster::aufgabeZeigen);
    loesungsweg()->fenster()->installEventFilter(this);
}

const GeradengleichungsAufgabe *GeradengleichungsFenster::geradenaufgabe() const
{
    return dynamic_cast<const GeradengleichungsAufgabe *>(aufgabe());
}

bool GeradengleichungsFenster::nebenDieFelder()
{
    auto *spalte = qobject_cast<QBoxLayout *>(layout());
    auto *meldung = findChild<QWidget *>(QStringLiteral("Meldung"), Qt::FindDirectChildrenOnly);
    auto *hinweis = findChild<QWidget *>(QStringLiteral("Formhinweis"), Qt::FindDirectChildrenOnly);
    if (!spalte || !meldung || !hinweis || spalte->indexOf(meldung) < 0 || spalte->indexOf(hinweis) < 0)
        return false;
    int stelle = -1;
    for (int i = 0; i < spalte->count() && stelle < 0; ++i)
        if (qobject_cast<QGridLayout *>(spalte->itemAt(i)->layout()))
            stelle = i;
    if (stelle < 0)
        return false;
    QLayout *felder = spalte->takeAt(stelle)->layout();
    spalte->removeWidget(meldung);
    spalte->removeWidget(hinweis);
    auto *links = new QVBoxLayout;
    links->addLayout(felder);
    links->addWidget(meldung);
    links->addWidget(hinweis);
    links->addStretch(1);
    auto *zeile = new QHBoxLayout;
    zeile->addLayout(links, 1);
    zeile->addWidget(m_bild, 0, Qt::AlignTop);
    spalte->insertLayout(stelle, zeile);
    return true;
}

void GeradengleichungsFenster::aufgabeZeigen()
{
    const GeradengleichungsAufgabe *a = geradenaufgabe();
    const bool gezeichnet = a && a->art() == GeradengleichungsAufgabe::Art::Gitterpunkte;
    m_bild->setzeAufgabe(gezeichnet ? std::optional<GeradengleichungsAufgabe>(*a) : std::nullopt);
    if (gezeichnet == m_bild->isVisibleTo(this))
        return;
    m_bild->setVisible(gezeichnet);
    // A shown window closes up without the drawing and grows to hold it; one not yet shown is sized as it opens.
    if (isVisible())
        anpassen();
}

QSize GeradengleichungsFenster::sizeHint() const
{
    QSize s = RechenFenster::sizeHint();
    if (layout() && layout()->hasHeightForWidth())
        s.setHeight(std::max(s.height(), layout()->totalHeightForWidth(s.width())));
    return s;
}

void GeradengleichungsFenster::oeffnen(int modus)
{
    const bool schonOffen = isVisible();
    RechenFenster::oeffnen(modus);
    if (!schonOffen)
        anpassen();
}

void GeradengleichungsFenster::anpassen()
{
    adjustSize();
    // The wrapped task and format lines need more height at the window's width than its size hint guesses.
    if (layout()->hasHeightForWidth())
        resize(width(), std::max(height(), layout()->totalHeightForWidth(width())));
    imBildschirm();
    // The window manager tells its frame (the title bar) only after the window is shown: until then, each move it
    // makes is checked again.
    m_rahmenPruefen = true;
    QTimer::singleShot(8000, this, [this] { m_rahmenPruefen = false; });
}

bool GeradengleichungsFenster::event(QEvent *event)
{
    const bool ergebnis = RechenFenster::event(event);
    if (m_rahmenPruefen && isVisible() && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        // The window manager may answer an earlier, smaller size after the window grew to hold its wrapped lines.
        if (layout()->hasHeightForWidth() && height() < layout()->totalHeightForWidth(width()))
            resize(width(), layout()->totalHeightForWidth(width()));
        imBildschirm();
    }
    return ergebnis;
}

void GeradengleichungsFenster::imBildschirm()
{
    const QRect frei = screen()->availableGeometry(), rahmen = frameGeometry();
    const int links = std::max(frei.left(), rahmen.left() - std::max(0, rahmen.right() - frei.right()));
    const int oben = std::max(frei.top(), rahmen.top() - std::max(0, rahmen.bottom() - frei.bottom()));
    if (links != rahmen.left() || oben != rahmen.top())
        move(pos() + QPoint(links - rahmen.left(), oben - rahmen.top()));
}

bool GeradengleichungsFenster::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == loesungsweg()->fenster() && event->type() == QEvent::Show && m_bild->isVisibleTo(this))
        m_bild->setzeMarkierung(true);
    return RechenFenster::eventFilter(watched, event);
}
