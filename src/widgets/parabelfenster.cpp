// SPDX-License-Identifier: GPL-3.0-or-later
#include "parabelfenster.h"

#include "rasterzeichnung.h"

#include <QCloseEvent>
#include <QEvent>

#include <optional>
#include <utility>

namespace {

// The answer row's height: the drawing takes the window above it.
constexpr int kLeistenHoehe = 109;

// What one mode sets in the window; an empty field leaves what the mode before it set.
struct Modusbild {
    QString titel;
    std::optional<bool> demo;
    std::optional<bool> stoppuhr;
    std::optional<bool> pruefenSichtbar;
    std::optional<QString> pruefenText;
    enum class Leiste { Parabel, NurKnoepfe, Gerade } leiste;
    std::optional<bool> exponentSichtbar;
    std::optional<std::pair<int, int>> faktorBreiteLinks;
    std::optional<bool> meldungSichtbar;
    std::optional<bool> quadratisch;
    const char *hilfe;
};

const Modusbild &bildVon(ParabelFenster::Modus modus)
{
    const QString pruefen = QStringLiteral("&Prüfen");
    const QString berechnung = QStringLiteral("&Berechnung");
    using L = Modusbild::Leiste;
    using B = std::pair<int, int>;
    static const Modusbild bilder[] = {
        {QStringLiteral("Normalparabeln"), false, true, false, pruefen, L::Parabel, false, B{15, 71}, false, true,
         "parabel-normal.html"},
        {QStringLiteral("Allgemeine Parabeln"), false, true, false, pruefen, L::Parabel, false, B{45, 51}, false, true,
         "parabel-allgemein.html"},
        {QStringLiteral("Potenzfunktionen"), false, {}, true, {}, L::Parabel, {}, {}, {}, false,
         "potenzfunktionen.html"},
        {QStringLiteral("Demo - Normalparabeln"), true, false, false, berechnung, L::Parabel, {}, {}, false, true,
         "demo-normalparabeln.html"},
        {QStringLiteral("Demo - Allgemeine Parabeln"), true, false, false, berechnung, L::Parabel, false, B{45, 51},
         false, true, "demo-allgemeine-parabeln.html"},
        // The demonstration of power functions shares the exercise's caption, and so its help page.
        {QStringLiteral("Potenzfunktionen"), true, {}, false, {}, L::NurKnoepfe, {}, {}, {}, false,
         "potenzfunktionen.html"},
        {QStringLiteral("Exponentialfunktionen"), true, {}, false, {}, L::NurKnoepfe, {}, {}, false, false,
         "exponentialfunktionen.html"},
        {QStringLiteral("Geraden"), {}, {}, {}, {}, L::Gerade, false, B{39, 51}, true, {}, "geraden.html"},
    };
    return bilder[modus];
}

} // namespace

ParabelFenster::ParabelFenster(const Umgebung &umgebung, QWidget *parent)
    : QWidget(parent)
    , m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("Parabel"));
    setWindowTitle(QStringLiteral("Normalparabeln"));
    setFont(tk::font(QStringLiteral("System"), 13));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, tk::clWhite);
    setPalette(pal);
    resize(728, 509);

    m_bild = new tk::ImageControl(this, "Image1", {8, 0, 353, 321});

    m_antwortleiste = tk::panel(this, "Panel1", {0, 509 - kLeistenHoehe, 728, kLeistenHoehe});
    const QFont arial19 = tk::font(QStringLiteral("Arial"), 19);
    const QFont courier19 = tk::font(QStringLiteral("Courier New"), 19, true);
    new tk::Label(m_antwortleiste, "Label1", {6, 26, 44, 23}, QStringLiteral("f(x) ="), arial19, true);
    m_faktor = tk::edit(m_antwortleiste, "Edit1", {56, 24, 30, 24}, font());
    m_nachFaktor = new tk::Label(m_antwortleiste, "Label3", {104, 24, 34, 23}, QStringLiteral("x +"), courier19, true);
    m_hochZwei = new tk::Label(m_antwortleiste, "Label5", {115, 16, 12, 23}, QStringLiteral("2"), courier19, true);
    m_zweites = tk::edit(m_antwortleiste, "Edit2", {152, 26, 48, 24}, tk::font(QStringLiteral("System"), 13, true));
    m_exponent = tk::edit(m_antwortleiste, "Edit4", {216, 7, 17, 24}, font());
    m_exponent->setVisible(false);
    m_nachKlammer = new tk::Label(m_antwortleiste, "Label4", {208, 26, 34, 23}, QStringLiteral("x +"), courier19, true);
    m_drittes = tk::edit(m_antwortleiste, "Edit3", {248, 26, 53, 24}, font());
    m_meldung = new tk::Label(m_antwortleiste, "Label2", {24, 72, 385, 17}, urteilstext::mUndCGekuerzt,
                              tk::font(QStringLiteral("System"), 19, true), true);
    m_meldung->setAnnounce(true);

    m_parabelKnoepfe = tk::panel(m_antwortleiste, "Panel2", {344, 16, 296, 49});
    m_pruefen = tk::button(m_parabelKnoepfe, "Button1", {32, 4, 105, 33}, QStringLiteral("&Prüfen"), font());
    m_pruefen->setVisible(false);
    m_neu = tk::button(m_parabelKnoepfe, "button3", {152, 4, 57, 33}, QStringLiteral("&Neu"), font());
    m_schliessen = tk::button(m_parabelKnoepfe, "Button4", {224, 4, 65, 33}, QStringLiteral("&ESC"), font());

    // The line buttons stand in the formula row (where the third box is hidden in line mode), so that the hint and
    // the verdicts in the message line below are never covered by them.
    m_geradenKnoepfe = tk::panel(m_antwortleiste, "Panel3", {304, 16, 217, 49});
    m_geradePruefen = tk::button(m_geradenKnoepfe, "Button5", {8, 8, 65, 33}, QStringLiteral("&Prüfen"), font());
    m_neueGerade = tk::button(m_geradenKnoepfe, "Button2", {81, 8, 57, 33}, QStringLiteral("&Neu"), font());
    m_geradeSchliessen = tk::button(m_geradenKnoepfe, "Button6", {144, 8, 65, 33}, QStringLiteral("&ESC"), font());

    m_neu->setAccessibleName(QStringLiteral("Neu: neue Aufgabe"));
    m_schliessen->setAccessibleName(QStringLiteral("ESC: Fenster schließen"));
    m_geradePruefen->setAccessibleName(QStringLiteral("Prüfen: Steigung und Achsenabschnitt beurteilen"));
    m_neueGerade->setAccessibleName(QStringLiteral("Neu: neue Gerade"));
    m_geradeSchliessen->setAccessibleName(QStringLiteral("ESC: Fenster schließen"));

    setTabOrder(m_zweites, m_drittes);
    setTabOrder(m_drittes, m_exponent);
    setTabOrder(m_exponent, m_pruefen);
    setTabOrder(m_pruefen, m_schliessen);
    setTabOrder(m_schliessen, m_neu);
    setTabOrder(m_neu, m_geradePruefen);
    setTabOrder(m_geradePruefen, m_geradeSchliessen);
    setTabOrder(m_geradeSchliessen, m_neueGerade);
    setTabOrder(m_neueGerade, m_faktor);

    connect(m_schliessen, &QPushButton::clicked, this, &ParabelFenster::schliessen);
    connect(m_geradeSchliessen, &QPushButton::clicked, this, &ParabelFenster::schliessen);
    connect(m_neu, &QPushButton::clicked, this, &ParabelFenster::neueAufgabe);
    connect(m_pruefen, &QPushButton::clicked, this, &ParabelFenster::pruefen);
    connect(m_neueGerade, &QPushButton::clicked, this, &ParabelFenster::neueGerade);
    connect(m_geradePruefen, &QPushButton::clicked, this, &ParabelFenster::geradePruefen);
    // Typed as a decimal, one half becomes the sign ½ (the exponent of the root).
    connect(m_exponent, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text == QLatin1String("0,5"))
            m_exponent->setText(Bruch(1, 2).mitHalbzeichen());
    });

    // The check button's accessible name follows the caption it has whenever it is shown.
    m_pruefen->installEventFilter(this);

    m_fertig = true;
    zeilenNamen();
    rasterzeichnung::leeren(m_bild->canvas());
}

QString ParabelFenster::hilfeseite() const
{
    return QString::fromLatin1(bildVon(m_modus).hilfe);
}

void ParabelFenster::oeffnen(int modus)
{
    m_umgebung.zufall.neuSaeen();
    m_modus = static_cast<Modus>(modus);
    const Modusbild &bild = bildVon(m_modus);
    if (bild.demo)
        m_demo = *bild.demo;
    if (bild.stoppuhr)
        emit melder().uebungszeit(*bild.stoppuhr);
    setWindowTitle(bild.titel);
    // A new mode is a new kind of task: the exponential row gives way to the row the others expect.
    if (m_modus != DemoExponentialfunktionen)
        zeileZurueck();
    if (bild.pruefenSichtbar)
        m_pruefen->setVisible(*bild.pruefenSichtbar);
    if (bild.pruefenText)
        m_pruefen->setText(*bild.pruefenText);
    switch (bild.leiste) {
    case Modusbild::Leiste::Parabel:
        m_drittes->setVisible(true);
        m_exponent->setVisible(true);
        m_nachKlammer->setVisible(true);
        m_hochZwei->setVisible(true);
        m_parabelKnoepfe->setVisible(true);
        m_geradenKnoepfe->setVisible(false);
        break;
    case Modusbild::Leiste::NurKnoepfe:
        m_parabelKnoepfe->setVisible(true);
        m_geradenKnoepfe->setVisible(false);
        break;
    case Modusbild::Leiste::Gerade:
        m_geradenKnoepfe->setVisible(true);
        m_parabelKnoepfe->setVisible(false);
        m_geradePruefen->setVisible(true);
        m_drittes->setVisible(false);
        m_nachKlammer->setVisible(false);
        m_hochZwei->setVisible(false);
        break;
    }
    if (bild.exponentSichtbar)
        m_exponent->setVisible(*bild.exponentSichtbar);
    if (bild.faktorBreiteLinks) {
        const auto [breite, links] = *bild.faktorBreiteLinks;
        m_faktor->setGeometry(links, m_faktor->y(), breite, m_faktor->height());
    }
    if (bild.meldungSichtbar)
        m_meldung->setVisible(*bild.meldungSichtbar);
    if (bild.quadratisch)
        m_quadratisch = *bild.quadratisch;
    zeilenNamen();
    tk::showWindow(this, true);
}

bool ParabelFenster::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pruefen && event->type() == QEvent::Show && m_fertig)
        zeilenNamen();
    return QWidget::eventFilter(watched, event);
}

void ParabelFenster::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_antwortleiste->setGeometry(0, height() - kLeistenHoehe, width(), kLeistenHoehe);
    // A window larger than designed shows the drawing at the largest whole zoom that fits above the answer row.
    m_bild->zoomToFit(QSize(width() - 2 * m_bild->x(), height() - kLeistenHoehe));
}

void ParabelFenster::zeilenNamen()
{
    const auto name = [](QWidget *w, const char *text) { w->setAccessibleName(QString::fromUtf8(text)); };
    if (m_zeile.aktiv) {
        name(m_faktor, "Basis q von f(x) gleich q hoch x");
    } else if (m_modus == Geraden) {
        name(m_faktor, "Steigung m");
        name(m_zweites, "y-Achsenabschnitt c");
    } else if (windowTitle() == QLatin1String("Potenzfunktionen")
               || windowTitle() == QLatin1String("Exponentialfunktionen")) {
        name(m_faktor, "Vorzeichen vor der Klammer");
        name(m_zweites, "Zahl in der Klammer, die zu x addiert wird");
        name(m_exponent, "Exponent");
        name(m_drittes, "Zahl nach der Klammer");
    } else {
        name(m_faktor, "Vorzeichen oder Faktor vor x²");
        name(m_zweites, "Zahl vor x");
        name(m_drittes, "Zahl ohne x");
        name(m_exponent, "Exponent");
    }
    // The check button reads "Prüfen" in the exercises and "Berechnung" in the demonstrations.
    const QString text = m_pruefen->text().remove(QLatin1Char('&'));
    m_pruefen->setAccessibleName(text == QLatin1String("Berechnung") ? QStringLiteral("Berechnung: Lösung zeigen")
                                                                    : text);
}

void ParabelFenster::exponentialzeileZeigen()
{
    if (!m_zeile.aktiv) {
        m_zeile.aktiv = true;
        m_zeile.faktor = m_faktor->geometry();
        m_zeile.nachFaktor = m_nachFaktor->geometry();
        m_zeile.nachFaktorText = m_nachFaktor->text();
        m_zeile.zweitesVerborgen = m_zweites->isHidden();
        m_zeile.drittesVerborgen = m_drittes->isHidden();
        m_zeile.exponentVerborgen = m_exponent->isHidden();
        m_zeile.nachKlammerVerborgen = m_nachKlammer->isHidden();
        m_zeile.hochZweiVerborgen = m_hochZwei->isHidden();
    }
    // f(x) = [q] with a raised x after the box.
    m_faktor->setGeometry(56, m_faktor->y(), 45, m_faktor->height());
    m_nachFaktor->setText(QStringLiteral("x"));
    m_nachFaktor->move(m_faktor->x() + m_faktor->width() + 2, 8);
    for (QWidget *w : std::initializer_list<QWidget *>{m_zweites, m_drittes, m_exponent, m_nachKlammer, m_hochZwei})
        w->setVisible(false);
    zeilenNamen();
}

void ParabelFenster::zeileZurueck()
{
    if (!m_zeile.aktiv)
        return;
    m_zeile.aktiv = false;
    m_faktor->setGeometry(m_zeile.faktor);
    m_nachFaktor->setText(m_zeile.nachFaktorText);
    m_nachFaktor->setGeometry(m_zeile.nachFaktor);
    m_zweites->setHidden(m_zeile.zweitesVerborgen);
    m_drittes->setHidden(m_zeile.drittesVerborgen);
    m_exponent->setHidden(m_zeile.exponentVerborgen);
    m_nachKlammer->setHidden(m_zeile.nachKlammerVerborgen);
    m_hochZwei->setHidden(m_zeile.hochZweiVerborgen);
    zeilenNamen();
}

void ParabelFenster::closeEvent(QCloseEvent *event)
{
    emit melder().uebungszeit(false);
    QWidget::closeEvent(event);
}

void ParabelFenster::schliessen()
{
    emit melder().uebungszeit(false);
    hide();
}

void ParabelFenster::koordinatensystem(int nx, int ny)
{
    tk::Canvas &c = m_bild->canvas();
    rasterzeichnung::leeren(c);
    rasterzeichnung::gitter(c);
    rasterzeichnung::achsen(c, nx, ny, nx + 17);
}

void ParabelFenster::zuruecksetzen()
{
    m_meldung->setText(QString());
    for (QLineEdit *box : {m_faktor, m_zweites, m_drittes, m_exponent})
        box->setText(QString());
}

void ParabelFenster::neueAufgabe()
{
    const bool exponential = m_modus == DemoExponentialfunktionen;
    if (!exponential)
        zeileZurueck();
    m_pruefen->setVisible(true);
    zuruecksetzen();

    m_hochZwei->setVisible(m_quadratisch);
    if (!m_quadratisch) {
        m_nachFaktor->setText(QStringLiteral("(x +"));
        m_nachKlammer->setText(QStringLiteral(") +"));
        m_exponent->setVisible(true);
    } else {
        m_nachFaktor->setText(QStringLiteral("x  +"));
        m_nachKlammer->setText(QStringLiteral("x +"));
        m_exponent->setVisible(false);
    }

    tk::Canvas &canvas = m_bild->canvas();
    if (exponential) {
        // q^x on axes through (170, 320), never mirrored.
        m_aufgabe = ParabelAufgabe::erzeugeExponential(m_umgebung.zufall);
        m_potenzaufgabe = false;
        const QPoint kreuz = m_aufgabe.achsenkreuz();
        koordinatensystem(kreuz.x(), kreuz.y());
        for (const QLine &linie : m_aufgabe.graph(false, false))
            canvas.Line(linie.x1(), linie.y1(), linie.x2(), linie.y2());
        exponentialzeileZeigen();
        if (m_demo)
            m_faktor->setText(m_aufgabe.erwartet(false, false)[0]);
        return;
    }

    // The power-function exercise draws its task type first: x^n, the reciprocal 1/x^n or the root √x.
    const bool allgemein = istAllgemein();
    m_aufgabe = ParabelAufgabe::erzeuge(m_umgebung.zufall, m_quadratisch, m_modus == Potenzfunktionen && !m_demo,
                                        allgemein);
    const QPoint kreuz = m_aufgabe.achsenkreuz();
    koordinatensystem(kreuz.x(), kreuz.y());
    m_potenzaufgabe = !m_quadratisch;
    zeilenNamen();
    for (const QLine &linie : m_aufgabe.graph(m_quadratisch, allgemein))
        canvas.Line(linie.x1(), linie.y1(), linie.x2(), linie.y2());

    if (m_demo && !allgemein) {
        // The demonstrations show the solution at once.
        const auto s = m_aufgabe.erwartet(m_quadratisch, false);
        if (!m_quadratisch)
            m_exponent->setText(s[3]);
        m_zweites->setText(s[1]);
        m_drittes->setText(s[2]);
        m_faktor->setText(s[0]);
    }
}

void ParabelFenster::pruefen()
{
    m_meldung->setVisible(true);
    const auto s = m_aufgabe.erwartet(m_quadratisch, istAllgemein());
    const bool dreiRichtig = m_faktor->text() == s[0] && m_zweites->text() == s[1] && m_drittes->text() == s[2];

    switch (m_modus) {
    case DemoNormalparabeln:
    case DemoAllgemeineParabeln:
        m_faktor->setText(s[0]);
        m_zweites->setText(s[1]);
        m_drittes->setText(s[2]);
        break;
    case Normalparabeln:
    case AllgemeineParabeln: {
        ErgebnisUrteil urteil{dreiRichtig, std::nullopt};
        if (!dreiRichtig && m_modus == AllgemeineParabeln)
            urteil.loesung = loesungstext(s);
        m_meldung->setText(urteilstext::text(urteil));
        melde(dreiRichtig, true);
        break;
    }
    case Potenzfunktionen:
        // Judged like the normal parabolas, the exponent included, but only a power task can be judged, and the
        // score record does not count it.
        if (!m_potenzaufgabe) {
            m_meldung->setText(urteilstext::text(KeineAufgabe{}));
        } else {
            const bool richtig = dreiRichtig && m_exponent->text() == s[3];
            m_meldung->setText(urteilstext::text(ErgebnisUrteil{richtig, std::nullopt}));
            melde(richtig, false);
        }
        break;
    case DemoPotenzfunktionen:
    case DemoExponentialfunktionen:
    case Geraden:
        break;
    }
    m_pruefen->setVisible(false);
}

void ParabelFenster::neueGerade()
{
    m_faktor->setText(QString());
    m_zweites->setText(QString());
    m_meldung->setVisible(false);
    m_gerade = GeradenAufgabe::erzeuge(m_umgebung.zufall);
    tk::Canvas &canvas = m_bild->canvas();
    koordinatensystem(170, 170);
    rasterzeichnung::gerade(canvas, m_gerade.gerade());
}

void ParabelFenster::geradePruefen()
{
    const auto urteil = m_gerade.pruefe(m_faktor->text(), m_zweites->text());
    std::visit([this](const auto &u) { m_meldung->setText(urteilstext::text(u)); }, urteil);
    m_meldung->setVisible(true);
}
