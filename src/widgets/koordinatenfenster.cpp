// SPDX-License-Identifier: GPL-3.0-or-later
#include "koordinatenfenster.h"

#include "koordinatenzeiger.h"
#include "loesungswegfenster.h"
#include "rasterzeichnung.h"
#include "zahlen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {
// The drawing area of the window at its designed size (760 × 509 less the panel): the unit of its scale.
const QSize kEntwurfsflaeche(760, 509 - 93);
constexpr int kLeistenHoehe = 93;
// The panel with the help and cancel buttons in a third row, for windows narrower than designed.
constexpr int kSchmaleLeistenHoehe = 108;
constexpr int kEntwurfsbreite = 760;
// The colour of the worked solution's marks, which the drawing uses nowhere else.
const QColor kMarkenfarbe(255, 128, 0);
} // namespace

// The marks of the worked solution over the drawing: the way from the origin along the x axis and then up or down to
// the asked point, a ring round that point and a dashed ring round the click. They lie over the picture instead of in
// it, so that the next point takes them away and leaves the marks of the clicks.
class KlickMarken : public QWidget
{
public:
    explicit KlickMarken(tk::ImageControl *bild)
        : QWidget(bild)
        , m_bild(bild)
    {
        setObjectName(QStringLiteral("KlickMarken"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

    void zeige(const KoordinatenPunkt &gesucht, QPoint klick)
    {
        m_gesucht = gesucht;
        m_klick = klick;
        setGeometry(m_bild->rect());
        show();
        raise();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Drawing pixels, enlarged as the picture is, each mark in the middle of its pixel.
        painter.scale(m_bild->scale(), m_bild->scale());
        painter.translate(0.5, 0.5);
        const QPointF ursprung(200, 170);
        // A half lies between two pixels: the ring sits exactly there.
        const QPointF ziel(200 + 1.5 * static_cast<double>(m_gesucht.zehntelX()),
                           170 - 1.5 * static_cast<double>(m_gesucht.zehntelY()));
        const QPointF aufAchse(ziel.x(), 170);
        QPen stift(kMarkenfarbe, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(stift);
        painter.setBrush(Qt::NoBrush);
        // The way ends at the ring round the point, so that its arrow does not cover the point.
        const auto vorDemRing = [](QPointF von, QPointF bis) {
            const QPointF d = bis - von;
            const double laenge = std::hypot(d.x(), d.y());
            return laenge > 9 ? bis - d / laenge * 8 : von;
        };
        const bool aufDerAchse = m_gesucht.y == 0;
        const QPointF knick = aufDerAchse ? vorDemRing(ursprung, aufAchse) : aufAchse;
        const QPointF ende = aufDerAchse ? knick : vorDemRing(aufAchse, ziel);
        QPainterPath weg(ursprung);
        weg.lineTo(knick);
        weg.lineTo(ende);
        painter.drawPath(weg);
        pfeilspitze(painter, ursprung, knick);
        pfeilspitze(painter, knick, ende);
        painter.drawEllipse(ziel, 7, 7);
        stift.setWidth(2);
        stift.setStyle(Qt::DashLine);
        painter.setPen(stift);
        painter.drawEllipse(QPointF(m_klick), 9, 9);
    }

private:
    static void pfeilspitze(QPainter &painter, QPointF von, QPointF bis)
    {
        const QPointF d = bis - von;
        const double laenge = std::hypot(d.x(), d.y());
        if (laenge < 12)
            return;
        const QPointF e = d / laenge, n(-e.y(), e.x());
        painter.drawLine(bis, bis - 8 * e + 5 * n);
        painter.drawLine(bis, bis - 8 * e - 5 * n);
    }

    tk::ImageControl *m_bild;
    KoordinatenPunkt m_gesucht;
    QPoint m_klick;
};

KoordinatenFenster::KoordinatenFenster(const Umgebung &umgebung, QWidget *parent)
    : QDialog(parent)
    , m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("Funktion"));
    setWindowTitle(QStringLiteral("Koordinatensystem"));
    setFont(tk::font(QStringLiteral("System"), 13));
    resize(760, 509);
    // The narrow panel's widest row beside the grid with its lowest label ("-10" under the y axis, down to row 333):
    // a window never so small that the panel covers the grid or a control leaves the window.
    setMinimumSize(632, 334 + kSchmaleLeistenHoehe);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setWindowState(Qt::WindowMaximized);

    // The picture has the drawing's size; the control covers the area above the panel.
    m_bild = new tk::ImageControl(this, "Bild", QRect(QPoint(0, 0), kEntwurfsflaeche));
    m_bild->setAttribute(Qt::WA_TransparentForMouseEvents);
    rasterzeichnung::papier(m_bild);
    tk::Canvas &canvas = m_bild->canvas();
    canvas.Font = font();
    canvas.Brush = tk::clWhite;

    m_leiste = tk::panel(this, "Panel1", {0, height() - kLeistenHoehe, width(), kLeistenHoehe});
    // Clicks on the panel are not clicks into the drawing.
    m_leiste->setAttribute(Qt::WA_NoMousePropagation);
    const QFont arial = tk::font(QStringLiteral("Arial"), 19);
    const QFont fett = tk::font(QStringLiteral("System"), 13, true);
    new tk::Label(m_leiste, "Label1", {6, 20, 121, 18}, QStringLiteral(" Punktkoordinaten:"), font(), false);
    new tk::Label(m_leiste, "Label3", {136, 14, 102, 22}, QStringLiteral("P(       ¦       )"), arial, true);
    m_x = tk::edit(m_leiste, "Edit1", {160, 16, 25, 27}, font());
    m_y = tk::edit(m_leiste, "Edit2", {200, 16, 25, 27}, fett);
    m_pruefen = tk::button(m_leiste, "Button3", {248, 9, 65, 34}, QStringLiteral("&Prüfen"), font());
    m_neuesSystem = tk::button(m_leiste, "Button1", {328, 9, 193, 33}, QStringLiteral("Neues &Koordinatensystem"),
                               font());
    m_neuerPunkt = tk::button(m_leiste, "button2", {528, 8, 97, 33}, QStringLiteral("Neuer &Punkt "), font());
    // Every click is judged at once: a button that checks has nothing to do and is not shown.
    m_pruefen->hide();
    // In the place of that button, which it does not cover, since that is never shown.
    m_loesungswegKnopf = tk::button(m_leiste, "Loesungsweg", {243, 9, 82, 34}, QStringLiteral("Lösungs&weg"), font());
    m_meldung = new tk::Label(m_leiste, "Label2", {19, 59, 3, 19}, QString(),
                              tk::font(QStringLiteral("System"), 19, true), true);
    m_meldung->setAnnounce(true);
    // The help and cancel buttons stand right of the longest verdict (about 560 pixels wide), so that the clicked
    // point in the verdict is never hidden behind them.
    m_hilfe = tk::helpButton(m_leiste, "HelpBtn", {600, 56, 61, 29}, font(), QStringLiteral("Hilfe"));
    m_abbrechen = tk::cancelButton(m_leiste, "CancelBtn", {668, 56, 85, 29}, fett, QStringLiteral("&Abbruch"));
    m_marken = new KlickMarken(m_bild);
    // Arrows, Enter and Space on the picture: a click at the grid point under the cursor.
    m_zeiger = new KoordinatenZeiger(m_bild);
    connect(m_zeiger, &KoordinatenZeiger::gesetzt, this, [this](QPoint pixel) { klicken(pixel.x(), pixel.y()); });

    m_x->setAccessibleName(QStringLiteral("x-Koordinate des Punktes P"));
    m_y->setAccessibleName(QStringLiteral("y-Koordinate des Punktes P"));
    m_pruefen->setAccessibleName(QStringLiteral("Prüfen (jeder Klick wird sofort geprüft)"));
    m_neuesSystem->setAccessibleName(QStringLiteral("Neues Koordinatensystem"));
    m_neuerPunkt->setAccessibleName(QStringLiteral("Neuer Punkt"));
    m_hilfe->setAccessibleName(QStringLiteral("Hilfe"));
    m_abbrechen->setAccessibleName(QStringLiteral("Abbruch: Fenster schließen"));

    m_x->setToolTip(QStringLiteral("x-Koordinate des Punktes, den du anklicken sollst: wie weit nach rechts (+) oder "
                                   "links (-). „Neuer Punkt“ trägt sie ein."));
    m_y->setToolTip(QStringLiteral("y-Koordinate des Punktes, den du anklicken sollst: wie weit nach oben (+) oder "
                                   "unten (-). „Neuer Punkt“ trägt sie ein."));
    m_neuesSystem->setToolTip(QStringLiteral("Zeichnet ein leeres Koordinatensystem von -10 bis 10 (Alt+K)."));
    m_neuerPunkt->setToolTip(QStringLiteral("Nennt den nächsten Punkt P(x ¦ y); klicke ihn dann im Gitter an. Nach fünf "
                                            "Punkten kommt die Frage, ob sie eine Funktion bilden (Alt+P)."));
    m_hilfe->setToolTip(QStringLiteral("Zeigt die Hilfe zu diesem Fenster (F1)."));
    m_abbrechen->setToolTip(QStringLiteral("Schließt das Fenster (Alt+A oder Esc)."));

    setTabOrder(m_x, m_y);
    setTabOrder(m_y, m_neuesSystem);
    setTabOrder(m_neuesSystem, m_neuerPunkt);
    setTabOrder(m_neuerPunkt, m_zeiger);
    setTabOrder(m_zeiger, m_pruefen);
    setTabOrder(m_pruefen, m_loesungswegKnopf);
    setTabOrder(m_loesungswegKnopf, m_hilfe);
    setTabOrder(m_hilfe, m_abbrechen);

    m_loesungsweg = new Loesungswegzeige(this, m_loesungswegKnopf, [this] { return loesungswegZeigen(); });
    m_loesungswegKnopf->setToolTip(QStringLiteral("Zeigt nach einem Klick ins Gitter, wo der gesuchte Punkt liegt und "
                                                  "wie man ihn vom Ursprung aus findet (Alt+W)."));

    connect(m_neuesSystem, &QPushButton::clicked, this, &KoordinatenFenster::neuesKoordinatensystem);
    connect(m_neuerPunkt, &QPushButton::clicked, this, &KoordinatenFenster::neueAufgabe);
    connect(m_abbrechen, &QPushButton::clicked, this, &QWidget::close);
    tk::escapeCloses(this, m_abbrechen);
    anordnen();
}

void KoordinatenFenster::anordnen()
{
    const bool schmal = width() < kEntwurfsbreite;
    const int hoehe = schmal ? kSchmaleLeistenHoehe : kLeistenHoehe;
    const QSize flaeche(width(), std::max(1, height() - hoehe));
    m_leiste->setGeometry(0, flaeche.height(), width(), hoehe);
    if (schmal) {
        // The verdict right under the first row, the two buttons right-aligned beneath it.
        m_meldung->move(19, 46);
        m_abbrechen->move(std::max(0, width() - 7 - m_abbrechen->width()), 73);
        m_hilfe->move(m_abbrechen->x() - 7 - m_hilfe->width(), 73);
    } else {
        m_meldung->move(19, 59);
        m_hilfe->move(600, 56);
        m_abbrechen->move(668, 56);
    }
    m_bild->resize(flaeche);
    if (m_marken->isVisible())
        m_marken->setGeometry(m_bild->rect());
    // A window larger than designed shows the drawing as large as it fits. The picture keeps the drawing's own size
    // whatever the window's: its grid, axes and the marks of clicks on them. A click beyond it (white space at any
    // scale) is judged, and leaves no mark to keep.
    m_bild->setScale(tk::ImageControl::fittingScale(kEntwurfsflaeche, flaeche));
}

void KoordinatenFenster::oeffnen(int)
{
    m_umgebung.dialoge.modal(this);
}

void KoordinatenFenster::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (m_marken)
        anordnen();
}

void KoordinatenFenster::neuesKoordinatensystem()
{
    tk::Canvas &canvas = m_bild->canvas();
    const QImage &bild = m_bild->image();
    canvas.Brush = tk::clWhite;
    canvas.Pen = tk::clWhite;
    canvas.Rectangle(0, 0, bild.width(), bild.height());
    gitter();
    achsen();
    markenWeg();
    m_bild->repaint();
}

void KoordinatenFenster::gitter()
{
    tk::Canvas &canvas = m_bild->canvas();
    canvas.Pen = tk::clRed;
    for (int i = 0; i <= 20; ++i) {
        canvas.Line(50, 20 + 15 * i, 350, 20 + 15 * i);
        canvas.Line(50 + 15 * i, 20, 50 + 15 * i, 320);
    }
}

void KoordinatenFenster::achsen()
{
    tk::Canvas &canvas = m_bild->canvas();
    canvas.Pen = tk::clBlack;
    canvas.TextOut(198, 2, QStringLiteral("^"));
    canvas.Line(200, 4, 200, 330);
    canvas.TextOut(205, 0, QStringLiteral("y"));
    canvas.TextOut(362, 162, QStringLiteral(">"));
    canvas.Line(20, 170, 365, 170);
    canvas.TextOut(364, 175, QStringLiteral("x"));
    for (int i = 0; i <= 20; ++i) {
        canvas.setFontSize(16);
        canvas.Line(195, 20 + 15 * i, 205, 20 + 15 * i);
        if (i == 0 || i == 20)
            canvas.TextOut(174, 12 + 15 * i, num::decimalText(10 - i));
        else if (i == 5 || i == 15)
            canvas.TextOut(182, 12 + 15 * i, num::decimalText(10 - i));
        canvas.Line(50 + 15 * i, 165, 50 + 15 * i, 175);
        if (i == 0)
            canvas.TextOut(36, 175, num::decimalText(i - 10));
        else if (i == 5)
            canvas.TextOut(117, 175, num::decimalText(i - 10));
        else if (i == 15)
            canvas.TextOut(272, 175, num::decimalText(i - 10));
        else if (i == 20)
            canvas.TextOut(342, 175, num::decimalText(i - 10));
    }
}

void KoordinatenFenster::zuruecksetzen()
{
    m_x->setText(QString());
    m_y->setText(QString());
    m_geprueft.reset();
    markenWeg();
    m_loesungsweg->sperren();
}

void KoordinatenFenster::neueAufgabe()
{
    if (m_reihe.voll()) {
        tk::Dialogfuehrung &dialoge = m_umgebung.dialoge;
        const int antwort = dialoge.nachricht(urteilstext::istEsEineFunktion, tk::MsgType::Confirmation,
                                              tk::MsgButtons::YesNo);
        // Any answer but yes or no (the box closed) is neither, and so wrong.
        const bool richtig = (antwort == tk::mrYes && m_reihe.istFunktion())
                          || (antwort == tk::mrNo && !m_reihe.istFunktion());
        dialoge.nachricht(urteilstext::text(AntwortUrteil{richtig}), tk::MsgType::Information, tk::MsgButtons::Cancel);
        melde(richtig, false);
        m_reihe.neu();
    }
    m_meldung->setText(urteilstext::klickeDenPunkt);
    zuruecksetzen();
    m_umgebung.zufall.neuSaeen();
    const KoordinatenPunkt punkt = KoordinatenPunkt::erzeuge(m_umgebung.zufall, m_umgebung.schwierigkeit);
    // A point in halves (at "schwer") reads its boxes in halves until the next point.
    m_halbe = punkt.nenner != 1;
    m_zeiger->setHalbeSchritte(m_halbe);
    // "-9,5" needs a few pixels more than "-10": the boxes then fill the frame's room up to "P(", "¦" and ")".
    m_x->setGeometry(m_halbe ? QRect(157, 16, 31, 27) : QRect(160, 16, 25, 27));
    m_y->setGeometry(m_halbe ? QRect(199, 16, 31, 27) : QRect(200, 16, 25, 27));
    m_reihe.fuegeHinzu(punkt);
    m_x->setText(punkt.xText());
    m_y->setText(punkt.yText());
    aufgabeAnsagen();
}

void KoordinatenFenster::mousePressEvent(QMouseEvent *event)
{
    // The click in the drawing's own pixels, whatever the scale and the screen's pixel ratio.
    const QPoint pos = m_bild->toBitmap(m_bild->mapFrom(this, event->position()));
    klicken(pos.x(), pos.y());
    event->accept();
}

void KoordinatenFenster::klicken(int x, int y)
{
    m_bild->canvas().TextOut(x - 4, y - 9, QStringLiteral("x"));
    m_meldung->setVisible(true);
    const KlickUrteil urteil = klickUrteil(x, y, m_x->text(), m_y->text(), m_halbe);
    m_klick = QPoint(static_cast<int>(urteil.zehntelX), static_cast<int>(urteil.zehntelY));
    m_meldung->setText(urteilstext::text(urteil));
    melde(urteil.richtig, false);

    // A click judged against a point is a checked task; boxes that hold no point leave nothing to show.
    m_urteil = urteil;
    m_klickPixel = QPoint(x, y);
    m_geprueft = KoordinatenPunkt::gelesen(m_x->text(), m_y->text(), m_halbe);
    markenWeg();
    if (!m_geprueft) {
        m_loesungsweg->sperren();
        return;
    }
    m_loesungsweg->freigeben();
    // A worked solution the pupil has open follows the clicks.
    if (m_loesungsweg->fenster()->isVisible())
        m_loesungsweg->zeigen();
}

Loesungsweg KoordinatenFenster::loesungswegZeigen()
{
    if (!m_geprueft)
        return {};
    Loesungsweg weg = m_geprueft->loesungsweg(m_urteil);
    m_marken->zeige(*m_geprueft, m_klickPixel);
    weg.schritte << QStringLiteral("Im Bild ist der Weg orange eingezeichnet: vom Ursprung auf der x-Achse bis x = %1, "
                                   "dann senkrecht bis y = %2. Der gestrichelte Ring zeigt deinen Klick.")
                        .arg(m_geprueft->xText(), m_geprueft->yText());
    return weg;
}

bool KoordinatenFenster::markiert() const
{
    return m_marken->isVisible();
}

void KoordinatenFenster::markenWeg()
{
    m_marken->hide();
}

QString KoordinatenFenster::aufgabenbeschreibung() const
{
    if (m_x->text().isEmpty())
        return {};
    return QStringLiteral("Ein Koordinatensystem mit Gitter von -10 bis 10. Gesucht: der Punkt P mit x = %1 und "
                          "y = %2.")
        .arg(m_x->text(), m_y->text());
}
