// SPDX-License-Identifier: GPL-3.0-or-later
#include "schnittpunktfenster.h"

#include "farbfeld.h"
#include "loesungswegfenster.h"
#include "rasterzeichnung.h"

#include <QResizeEvent>

#include <algorithm>

namespace {
const QString kLeererPunkt = QStringLiteral("S(         ¦         )");
constexpr int kLeistenHoehe = 108;
} // namespace

SchnittpunktFenster::SchnittpunktFenster(const Umgebung &umgebung, QWidget *parent)
    : QWidget(parent)
    , m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("gleichung"));
    setWindowTitle(QStringLiteral("Schnittpunktberechnung"));
    setFont(tk::font(QStringLiteral("System"), 13));
    resize(760, 509);

    const QFont arial = tk::font(QStringLiteral("Arial"), 19);
    const QFont fett = tk::font(QStringLiteral("System"), 13, true);

    m_bild = new tk::ImageControl(this, "Image1", {8, 0, 353, 321});
    rasterzeichnung::papier(m_bild);
    m_leiste = tk::panel(this, "Panel1", {0, height() - kLeistenHoehe, width(), kLeistenHoehe});

    new tk::Label(m_leiste, "Label1", {8, 10, 124, 22}, QStringLiteral("f(x) =          x  +"), arial, true);
    m_mF = tk::edit(m_leiste, "Edit1", {55, 10, 39, 27}, font());
    m_cF = tk::edit(m_leiste, "Edit2", {138, 10, 39, 27}, fett);
    new tk::Label(m_leiste, "Label5", {189, 16, 28, 18}, QStringLiteral("blau"), font(), false);
    new tk::Label(m_leiste, "Label4", {4, 40, 129, 22}, QStringLiteral("g(x) =          x  +"), arial, true);
    m_mG = tk::edit(m_leiste, "Edit3", {55, 40, 40, 27}, font());
    m_cG = tk::edit(m_leiste, "Edit4", {138, 40, 40, 27}, font());
    m_cG->setVisible(false); // the menu entry shows it
    new tk::Label(m_leiste, "Label7", {189, 43, 30, 18}, QStringLiteral("grün"), font(), false);
    // The colour of each line beside its colour word, in the room before the buttons.
    new Farbfeld(m_leiste, "FarbeF", {218, 18, 11, 11}, tk::clBlue);
    new Farbfeld(m_leiste, "FarbeG", {219, 45, 11, 11}, tk::clGreen);
    m_zeigeS = tk::button(m_leiste, "Button7", {231, 4, 89, 33}, QStringLiteral("&S anzeigen"), font());
    new tk::Label(m_leiste, "Label3", {242, 40, 122, 22}, kLeererPunkt, arial, true);
    m_sX = tk::edit(m_leiste, "Edit5", {265, 42, 40, 27}, font());
    m_sY = tk::edit(m_leiste, "Edit6", {313, 42, 40, 27}, font());
    m_schnittpunkt = new tk::Label(m_leiste, "Label9", {378, 42, 122, 22}, kLeererPunkt, arial, true);
    QWidget *knoepfe = tk::panel(m_leiste, "Panel3", {328, 4, 217, 37});
    m_pruefen = tk::button(knoepfe, "Button5", {2, 0, 65, 33}, QStringLiteral("&Prüfen"), font());
    m_neu = tk::button(knoepfe, "Button2", {69, 0, 57, 33}, QStringLiteral("&Neu"), font());
    m_schliessen = tk::button(knoepfe, "Button6", {128, 0, 65, 33}, QStringLiteral("&ESC"), font());
    // The verdict for g right below the one for f, in the panel's last pixels, far enough down that the small letters
    // stay clear of the large ones' descenders ("richtig").
    m_meldungF = new tk::Label(m_leiste, "Label2", {8, 67, 647, 24}, urteilstext::mUndCGekuerzt,
                               tk::font(QStringLiteral("System"), 19, true), true);
    m_meldungG = new tk::Label(m_leiste, "Label6", {9, 89, 3, 19}, QString(), font(), true);
    // The wanted form of right values, one line for each line f and g, right of the verdicts.
    m_formhinweis = new tk::Label(m_leiste, "Formhinweis", {236, 70, 516, 36}, QString(), font(), false);
    m_formhinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_formhinweis->setVisible(false);
    m_loesungswegKnopf = tk::button(m_leiste, "Loesungsweg", {549, 4, 84, 33}, QStringLiteral("Lösungs&weg"), font());
    // Never so low that the panel would cover the drawing, nor so narrow that the panel's last button left the window.
    setMinimumSize(m_loesungswegKnopf->geometry().right() + 1 + 4, m_bild->height() + kLeistenHoehe);
    m_meldungF->setAnnounce(true);
    m_meldungG->setAnnounce(true);
    m_formhinweis->setAnnounce(true);
    // The boxes lie on top of the labels of their formula rows.
    for (QLineEdit *box : {m_sX, m_sY, m_mF, m_cF, m_mG, m_cG})
        box->raise();

    m_mF->setAccessibleName(QStringLiteral("Steigung m von f, der blauen Geraden"));
    m_cF->setAccessibleName(QStringLiteral("y-Achsenabschnitt c von f, der blauen Geraden"));
    m_mG->setAccessibleName(QStringLiteral("Steigung m von g, der grünen Geraden"));
    m_cG->setAccessibleName(QStringLiteral("y-Achsenabschnitt c von g, der grünen Geraden"));
    m_sX->setAccessibleName(QStringLiteral("x-Koordinate des Schnittpunkts S"));
    m_sY->setAccessibleName(QStringLiteral("y-Koordinate des Schnittpunkts S"));
    m_zeigeS->setAccessibleName(QStringLiteral("S anzeigen: berechneten Schnittpunkt zeigen"));
    m_pruefen->setAccessibleName(QStringLiteral("Prüfen"));
    m_neu->setAccessibleName(QStringLiteral("Neu: neue Aufgabe"));
    m_schliessen->setAccessibleName(QStringLiteral("ESC: Fenster schließen"));

    setTabOrder(m_mF, m_cF);
    setTabOrder(m_cF, m_mG);
    setTabOrder(m_mG, m_cG);
    setTabOrder(m_cG, m_pruefen);
    setTabOrder(m_pruefen, m_schliessen);
    setTabOrder(m_schliessen, m_neu);
    setTabOrder(m_neu, m_sX);
    setTabOrder(m_sX, m_sY);
    setTabOrder(m_sY, m_zeigeS);
    setTabOrder(m_zeigeS, m_loesungswegKnopf);

    m_mF->setToolTip(QStringLiteral("Steigung m der blauen Geraden f: gekürzter Bruch wie -2/3 oder ganze Zahl wie 2; "
                                    "auch Δy/Δx zweier Gitterpunkte wie 4/6"));
    m_cF->setToolTip(QStringLiteral("y-Achsenabschnitt c der blauen Geraden f: gekürzter ungemischter Bruch wie 7/2 "
                                    "oder ganze Zahl wie -3"));
    m_mG->setToolTip(QStringLiteral("Steigung m der grünen Geraden g: gekürzter Bruch wie -2/3 oder ganze Zahl wie 2; "
                                    "auch Δy/Δx zweier Gitterpunkte wie 4/6"));
    m_cG->setToolTip(QStringLiteral("y-Achsenabschnitt c der grünen Geraden g: gekürzter ungemischter Bruch wie 7/2 "
                                    "oder ganze Zahl wie -3"));
    m_sX->setToolTip(QStringLiteral("x-Koordinate des Schnittpunkts S, auf Hundertstel gerundet wie 0,33; "
                                    "vergleiche sie mit „S anzeigen“"));
    m_sY->setToolTip(QStringLiteral("y-Koordinate des Schnittpunkts S, auf Hundertstel gerundet wie -1,5; "
                                    "vergleiche sie mit „S anzeigen“"));
    m_zeigeS->setToolTip(QStringLiteral("Zeigt den beim Prüfen berechneten Schnittpunkt S (Alt+S)"));
    m_pruefen->setToolTip(QStringLiteral("Prüft m und c beider Geraden (Enter oder Alt+P)"));
    m_neu->setToolTip(QStringLiteral("Zeichnet zwei neue Geraden (Alt+N)"));
    m_schliessen->setToolTip(QStringLiteral("Schließt das Fenster; die Aufgabe bleibt (Esc)"));

    connect(m_neu, &QPushButton::clicked, this, &SchnittpunktFenster::neueAufgabe);
    connect(m_pruefen, &QPushButton::clicked, this, &SchnittpunktFenster::pruefen);
    connect(m_zeigeS, &QPushButton::clicked, this, &SchnittpunktFenster::schnittpunktZeigen);
    connect(m_schliessen, &QPushButton::clicked, this, &QWidget::hide);
    // Typed as a decimal, one half becomes the sign ½, which the check reads as the fraction it stands for.
    connect(m_cG, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text == QLatin1String("0,5"))
            m_cG->setText(Bruch(1, 2).mitHalbzeichen());
    });

    m_loesungsweg = new Loesungswegzeige(this, m_loesungswegKnopf, [this] {
        // The slope triangles the steps read m from, once a task (their labels would otherwise move away from
        // their own first copies); gone with the next task's drawing.
        if (!m_dreieckeGezeichnet) {
            rasterzeichnung::steigungsdreiecke(m_bild->canvas(), {m_aufgabe.f.gerade(), m_aufgabe.g.gerade()});
            m_dreieckeGezeichnet = true;
        }
        return m_aufgabe.loesungsweg();
    });
    tk::enterChecks(this, m_pruefen);
    tk::escapeCloses(this, m_schliessen);

    rasterzeichnung::leeren(m_bild->canvas());
}

void SchnittpunktFenster::oeffnen(int)
{
    m_umgebung.zufall.neuSaeen();
    m_cG->setVisible(true);
    tk::showWindow(this, true);
}

void SchnittpunktFenster::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_leiste)
        return;
    m_leiste->setGeometry(0, height() - kLeistenHoehe, width(), kLeistenHoehe);
    m_formhinweis->resize(std::max(1, width() - m_formhinweis->x() - 8), m_formhinweis->height());
    // A window larger than designed shows the drawing as large as it fits above the panel.
    m_bild->scaleToFit(QSize(width() - 2 * m_bild->x(), height() - kLeistenHoehe));
}

void SchnittpunktFenster::zuruecksetzen()
{
    m_mF->setText(QString());
    m_cF->setText(QString());
    m_meldungF->setVisible(false);
    m_schnittpunkt->setVisible(false);
    m_mG->setText(QString());
    m_cG->setText(QString());
    m_meldungG->setVisible(false);
    m_formhinweis->setVisible(false);
    m_zeigeS->setVisible(false);
    m_loesungsweg->sperren();
}

void SchnittpunktFenster::neueAufgabe()
{
    zuruecksetzen();
    m_aufgabe = SchnittAufgabe::erzeuge(m_umgebung.zufall, m_umgebung.schwierigkeit);
    m_dreieckeGezeichnet = false;
    tk::Canvas &canvas = m_bild->canvas();
    rasterzeichnung::koordinatensystem(canvas);
    canvas.Pen = tk::clBlue;
    rasterzeichnung::gerade(canvas, m_aufgabe.f.gerade());
    canvas.Pen = tk::clGreen;
    rasterzeichnung::gerade(canvas, m_aufgabe.g.gerade());
    canvas.Pen = tk::clBlack;
    // Their names beside them, as the formula rows call them, for eyes that do not tell blue from green.
    rasterzeichnung::geradenname(canvas, m_aufgabe.f.gerade(), QStringLiteral("f"));
    rasterzeichnung::geradenname(canvas, m_aufgabe.g.gerade(), QStringLiteral("g"));
    m_mF->setFocus();
    aufgabeAnsagen();
}

void SchnittpunktFenster::pruefen()
{
    m_zeigeS->setVisible(true);
    const auto urteilF = m_aufgabe.f.pruefe(m_mF->text(), m_cF->text());
    if (std::holds_alternative<KeineAufgabe>(urteilF)) {
        m_meldungF->setText(urteilstext::text(KeineAufgabe{}));
        m_meldungF->setVisible(true);
        return;
    }
    // The sign ½ that this box makes of "0,5" is one half.
    const QString cG = m_cG->text() == Bruch(1, 2).mitHalbzeichen() ? Bruch(1, 2).text() : m_cG->text();
    m_meldungF->setText(urteilstext::text(std::get<GeradenUrteil>(urteilF)));
    m_meldungF->setVisible(true);
    const auto urteilG = m_aufgabe.g.pruefe(m_mG->text(), cG);
    std::visit([this](const auto &u) { m_meldungG->setText(urteilstext::text(u)); }, urteilG);
    m_meldungG->setVisible(true);
    QStringList hinweise;
    if (const auto h = m_aufgabe.f.formhinweis(m_mF->text(), m_cF->text()))
        hinweise << QStringLiteral("f: ") + *h;
    if (const auto h = m_aufgabe.g.formhinweis(m_mG->text(), cG))
        hinweise << QStringLiteral("g: ") + *h;
    m_formhinweis->setText(hinweise.join(QLatin1Char('\n')));
    m_formhinweis->setVisible(!hinweise.isEmpty());
    // The intersection point, or the note on parallel or identical lines; revealed by "&S anzeigen".
    m_schnittpunkt->setText(m_aufgabe.schnittpunktText());
    m_loesungsweg->freigeben();
}

void SchnittpunktFenster::schnittpunktZeigen()
{
    m_schnittpunkt->setVisible(true);
}

QString SchnittpunktFenster::aufgabenbeschreibung() const
{
    if (!m_aufgabe.gestellt())
        return {};
    return QStringLiteral("Ein Koordinatensystem mit Gitter; zwei Geraden sind eingezeichnet, f blau und g grün. "
                          "Gesucht: ihre Gleichungen f(x) = m·x + c und g(x) = m·x + c, danach ihr Schnittpunkt S.");
}
