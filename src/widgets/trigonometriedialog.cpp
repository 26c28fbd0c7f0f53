// SPDX-License-Identifier: GPL-3.0-or-later
#include "trigonometriedialog.h"

#include "zahlen.h"

#include <QResizeEvent>

#include <algorithm>

namespace {
const QString kNamen[5] = {QStringLiteral("a = "), QStringLiteral("b = "), QStringLiteral("c = "),
                           QStringLiteral("α = "), QStringLiteral("β = ")};
constexpr int kKnopfleisteHoehe = 42;
constexpr int kGroessenleisteBreite = 186;
} // namespace

TrigonometrieDialog::TrigonometrieDialog(const Umgebung &umgebung, QWidget *parent)
    : QDialog(parent)
    , m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("TrigForm"));
    setWindowTitle(QStringLiteral("Berechnungen in rechtwinkligen Dreiecken"));
    const QFont standard = tk::font(QStringLiteral("MS Sans Serif"), 11);
    setFont(standard);

    m_bild = new tk::ImageControl(this, "Image1", dreieck::Bildflaeche);

    m_knopfleiste = tk::panel(this, "Panel1", {0, 516, 834, kKnopfleisteHoehe});
    m_pruefen = tk::button(m_knopfleiste, "Button1", {547, 1, 88, 40}, QStringLiteral("&Prüfen"), standard);
    m_neu = tk::button(m_knopfleiste, "Button2", {635, 1, 80, 40}, QStringLiteral("&Neu"), standard);
    m_abbrechen = tk::cancelButton(m_knopfleiste, "BitBtn2", {715, 1, 119, 40}, standard, QStringLiteral("Abbrechen"));

    m_groessenleiste = tk::panel(this, "Panel2", {648, 0, kGroessenleisteBreite, 516});
    const int nameOben[5] = {32, 72, 112, 154, 197};
    const int eingabeOben[5] = {26, 65, 107, 149, 191};
    const int loesungOben[5] = {31, 70, 110, 152, 195};
    static const char *const nameIds[5] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
    static const char *const eingabeIds[5] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
    static const char *const loesungIds[5] = {"Label6", "Label7", "Label8", "Label9", "Label10"};
    static const char *const zugangsnamen[5] = {"Seite a in cm", "Seite b in cm", "Hypotenuse c in cm",
                                                "Winkel α in Grad", "Winkel β in Grad"};
    for (int i = 0; i < 5; ++i) {
        m_namen[i] = new tk::Label(m_groessenleiste, nameIds[i], {8, nameOben[i], 1, 16}, kNamen[i], standard, true);
        m_eingaben[i] = tk::edit(m_groessenleiste, eingabeIds[i], {40, eingabeOben[i], 58, 27}, standard);
        m_eingaben[i]->setAccessibleName(QString::fromUtf8(zugangsnamen[i]));
        m_loesungen[i] = new tk::Label(m_groessenleiste, loesungIds[i], {126, loesungOben[i], 1, 16}, QString(),
                                       standard, true);
        m_loesungen[i]->setAnnounce(true);
    }
    m_pruefen->setAccessibleName(QStringLiteral("Prüfen: richtige Werte zeigen"));
    m_neu->setAccessibleName(QStringLiteral("Neu: neues Dreieck"));
    m_abbrechen->setAccessibleName(QStringLiteral("Abbrechen: Fenster schließen"));

    setTabOrder(m_pruefen, m_abbrechen);
    setTabOrder(m_abbrechen, m_neu);
    setTabOrder(m_neu, m_eingaben[0]);
    for (int i = 0; i + 1 < 5; ++i)
        setTabOrder(m_eingaben[i], m_eingaben[i + 1]);
    m_eingaben[0]->setFocus();

    setMinimumSize(kGroessenleisteBreite + 260, kKnopfleisteHoehe + 240);
    resize(834, 558);
    move(272, 186);
    anordnen();

    connect(m_pruefen, &QPushButton::clicked, this, &TrigonometrieDialog::loesungZeigen);
    connect(m_neu, &QPushButton::clicked, this, &TrigonometrieDialog::neueAufgabe);
    connect(m_abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void TrigonometrieDialog::oeffnen(int)
{
    m_umgebung.zufall.neuSaeen();
    m_umgebung.dialoge.modal(this);
}

void TrigonometrieDialog::anordnen()
{
    const int w = width(), h = height();
    m_knopfleiste->setGeometry(0, h - kKnopfleisteHoehe, w, kKnopfleisteHoehe);
    m_abbrechen->move(w - 119, 1);
    m_neu->move(w - 119 - 80, 1);
    m_pruefen->move(w - 119 - 80 - 88, 1);
    m_groessenleiste->setGeometry(w - kGroessenleisteBreite, 0, kGroessenleisteBreite, h - kKnopfleisteHoehe);
    const QSize bild(std::max(1, w - kGroessenleisteBreite), std::max(1, h - kKnopfleisteHoehe));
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
    m_bild->resizeBitmap(m_bild->size());
}

void TrigonometrieDialog::showEvent(QShowEvent *event)
{
    if (!m_bild->hasPicture())
        zeichnen();
    QDialog::showEvent(event);
}

void TrigonometrieDialog::zuruecksetzen()
{
    for (int i = 0; i < 5; ++i) {
        m_eingaben[i]->show();
        m_eingaben[i]->setText(QString());
        m_namen[i]->setText(kNamen[i]);
        m_loesungen[i]->setText(QString());
    }
}

void TrigonometrieDialog::neueAufgabe()
{
    zuruecksetzen();
    m_aufgabe = dreieck::DreiecksAufgabe::erzeuge(m_umgebung.zufall);
    for (int i = 0; i < 5; ++i) {
        if (!m_aufgabe.istGegeben(i))
            continue;
        m_eingaben[i]->hide();
        m_namen[i]->setText(kNamen[i] + m_aufgabe.werttext(i));
    }
    zeichnen();
}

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
    cv.Rectangle(0, 0, w, h);
    cv.TextOut(ta.x() - 12, ta.y() + 2, QStringLiteral("A"));
    cv.TextOut(tc.x(), tc.y() - 18, QStringLiteral("C"));
    cv.TextOut(tb.x() + 4, tb.y() + 2, QStringLiteral("B"));
    cv.Line(ta.x(), ta.y(), tc.x(), tc.y());
    cv.Line(tc.x(), tc.y(), tb.x(), tb.y());
    cv.Line(tb.x(), tb.y(), ta.x(), ta.y());
}

void TrigonometrieDialog::loesungZeigen()
{
    if (!m_aufgabe.gestellt())
        return; // no triangle yet: nothing to show
    for (int i = 0; i < 5; ++i)
        if (!m_eingaben[i]->isHidden())
            m_loesungen[i]->setText(m_aufgabe.werttext(i));
}
