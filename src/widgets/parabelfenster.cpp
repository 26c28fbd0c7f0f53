// SPDX-License-Identifier: GPL-3.0-or-later
#include "parabelfenster.h"

#include "loesungswegfenster.h"
#include "parabelbild.h"
#include "rasterzeichnung.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QShortcut>
#include <QWindow>

#include <optional>
#include <utility>

namespace {

// The answer row's height: the drawing takes the window above it. Two lines under the formula row: the verdict, and
// the wanted form of a right value typed in another form.
constexpr int kLeistenHoehe = 116;
// The narrowest window that shows the formula row and its buttons side by side (the buttons closed up to the
// formula), the Lösungsweg button above the row's right end beside the drawing.
constexpr int kKleinsteBreite = 304 + 296 + 8;

// Where the formula row's label after the first box stands, and the raised "2", in the design.
constexpr QPoint kNachFaktor{104, 24};
// Edit2 and the label after it in the design; the row f(x) = [a] · [q]^x moves them beside the start value.
constexpr QRect kZweites{152, 26, 48, 24};
constexpr QPoint kNachKlammer{208, 26};

// Everything one mode shows: each field is set whenever the mode is opened, so that no mode inherits a part of the
// row of the mode before it.
struct Modusbild {
    QString titel;
    bool demo;
    // The stopwatch of the score record starts or stops; none leaves it as it is.
    std::optional<bool> stoppuhr;
    QString pruefenText;
    enum class Zeile { Quadratisch, Potenz, Exponential, Gerade } zeile;
    // Left edge and width of Edit1.
    int faktorLinks, faktorBreite;
    const char *hilfe;
};

const Modusbild &bildVon(ParabelFenster::Modus modus)
{
    const QString pruefen = QStringLiteral("&Prüfen");
    const QString berechnung = QStringLiteral("&Berechnung");
    using Z = Modusbild::Zeile;
    static const Modusbild bilder[] = {
        {QStringLiteral("Normalparabeln"), false, true, pruefen, Z::Quadratisch, 71, 15, "parabel-normal.html"},
        {QStringLiteral("Allgemeine Parabeln"), false, true, pruefen, Z::Quadratisch, 51, 45,
         "parabel-allgemein.html"},
        {QStringLiteral("Potenzfunktionen"), false, {}, pruefen, Z::Potenz, 71, 15, "potenzfunktionen.html"},
        {QStringLiteral("Demo - Normalparabeln"), true, false, berechnung, Z::Quadratisch, 71, 15,
         "demo-normalparabeln.html"},
        {QStringLiteral("Demo - Allgemeine Parabeln"), true, false, berechnung, Z::Quadratisch, 51, 45,
         "demo-allgemeine-parabeln.html"},
        // The demonstration of power functions shares the exercise's caption, and so its help page.
        {QStringLiteral("Potenzfunktionen"), true, {}, berechnung, Z::Potenz, 71, 15, "potenzfunktionen.html"},
        {QStringLiteral("Exponentialfunktionen"), true, {}, berechnung, Z::Exponential, 56, 45,
         "exponentialfunktionen.html"},
        {QStringLiteral("Geraden"), false, {}, pruefen, Z::Gerade, 51, 39, "geraden.html"},
        // Not the demonstration's caption "Exponentialfunktionen": the pupil sees which of the two is open.
        {QStringLiteral("Übung - Exponentialfunktionen"), false, {}, pruefen, Z::Exponential, 56, 45,
         "exponentialfunktionen-uebung.html"},
    };
    return bilder[modus];
}

// The marks of a worked solution: filled squares in a colour the drawing uses nowhere else.
const QColor kMarkenfarbe = tk::clBlue;

} // namespace

ParabelFenster::ParabelFenster(const Umgebung &umgebung, QWidget *parent)
    : QWidget(parent)
    , m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("Parabel"));
    setWindowTitle(QStringLiteral("Normalparabeln"));
    setFont(tk::font(QStringLiteral("System"), 13));
    resize(728, 509);

    m_bild = new tk::ImageControl(this, "Image1", QRect(QPoint(8, 0), parabelbild::kGroesse));
    // Never so low that the answer row would cover the drawing, nor so narrow that a button left the window.
    setMinimumSize(kKleinsteBreite, m_bild->height() + kLeistenHoehe);
    rasterzeichnung::papier(m_bild);

    m_antwortleiste = tk::panel(this, "Panel1", {0, 509 - kLeistenHoehe, 728, kLeistenHoehe});
    const QFont arial19 = tk::font(QStringLiteral("Arial"), 19);
    const QFont courier19 = tk::font(QStringLiteral("Courier New"), 19, true);
    new tk::Label(m_antwortleiste, "Label1", {6, 26, 44, 23}, QStringLiteral("f(x) ="), arial19, true);
    m_faktor = tk::edit(m_antwortleiste, "Edit1", {56, 24, 30, 24}, font());
    m_nachFaktor = new tk::Label(m_antwortleiste, "Label3", {kNachFaktor.x(), kNachFaktor.y(), 34, 23},
                                 QStringLiteral("x +"), courier19, true);
    m_hochZwei = new tk::Label(m_antwortleiste, "Label5", {115, 16, 12, 23}, QStringLiteral("2"), courier19, true);
    m_zweites = tk::edit(m_antwortleiste, "Edit2", {152, 26, 48, 24}, tk::font(QStringLiteral("System"), 13, true));
    m_exponent = tk::edit(m_antwortleiste, "Edit4", {216, 7, 17, 24}, font());
    m_exponent->setVisible(false);
    m_nachKlammer = new tk::Label(m_antwortleiste, "Label4", {kNachKlammer.x(), kNachKlammer.y(), 34, 23},
                                  QStringLiteral("x +"), courier19, true);
    m_drittes = tk::edit(m_antwortleiste, "Edit3", {248, 26, 53, 24}, font());
    m_meldung = new tk::Label(m_antwortleiste, "Label2", {24, 72, 385, 17}, urteilstext::mUndCGekuerzt,
                              tk::font(QStringLiteral("System"), 19, true), true);
    m_meldung->setAnnounce(true);
    m_formhinweis = new tk::Label(m_antwortleiste, "Formhinweis", {24, 95, 385, 17}, QString(),
                                  tk::font(QStringLiteral("System"), 15, true), true);
    m_formhinweis->setAnnounce(true);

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

    // One "Lösungsweg" button for every mode, beside whichever button panel the mode shows.
    // A child of the window, not of the answer row: where the row is too narrow for it, it stands above the row.
    m_loesungswegKnopf = tk::button(this, "Loesungsweg", {648, 509 - kLeistenHoehe + 20, 105, 33},
                                    QStringLiteral("Lösungs&weg"),
                                    font());
    m_loesungsweg = new Loesungswegzeige(this, m_loesungswegKnopf, [this] { return loesungswegZeigen(); });

    m_neu->setAccessibleName(QStringLiteral("Neu: neue Aufgabe"));
    m_schliessen->setAccessibleName(QStringLiteral("ESC: Fenster schließen"));
    m_geradePruefen->setAccessibleName(QStringLiteral("Prüfen: Steigung und Achsenabschnitt beurteilen"));
    m_neueGerade->setAccessibleName(QStringLiteral("Neu: neue Gerade"));
    m_geradeSchliessen->setAccessibleName(QStringLiteral("ESC: Fenster schließen"));
    m_neu->setToolTip(QStringLiteral("Stellt eine neue Aufgabe (Alt+N)."));
    m_schliessen->setToolTip(QStringLiteral("Schließt das Fenster (Esc)."));
    m_geradePruefen->setToolTip(QStringLiteral("Beurteilt m und c (Enter). Du darfst verbessern und noch einmal "
                                               "prüfen."));
    m_neueGerade->setToolTip(QStringLiteral("Zeichnet eine neue Gerade (Alt+N)."));
    m_geradeSchliessen->setToolTip(QStringLiteral("Schließt das Fenster (Esc)."));

    // From left to right as the pupil reads the row; hidden controls are skipped.
    const QList<QWidget *> reihenfolge{m_faktor,          m_zweites,  m_exponent,   m_drittes,
                                       m_pruefen,         m_geradePruefen,          m_loesungswegKnopf,
                                       m_neu,             m_neueGerade,             m_schliessen,
                                       m_geradeSchliessen};
    for (qsizetype i = 1; i < reihenfolge.size(); ++i)
        setTabOrder(reihenfolge[i - 1], reihenfolge[i]);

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

    // Enter checks with whichever check button the mode shows. Esc closes through the close button of the panel on
    // the screen: each shortcut belongs to its panel, so that only the shown one answers.
    tk::enterChecks(this, m_pruefen);
    tk::enterChecks(this, m_geradePruefen);
    tk::escapeCloses(m_parabelKnoepfe, m_schliessen);
    tk::escapeCloses(m_geradenKnoepfe, m_geradeSchliessen);
    // A window shortcut also answers while a tool window of this window (the worked solution) is active, whose own Esc
    // closes it alone: the shortcuts listen only while this window itself is the active one.
    QList<QShortcut *> escTasten = m_parabelKnoepfe->findChildren<QShortcut *>(Qt::FindDirectChildrenOnly);
    escTasten += m_geradenKnoepfe->findChildren<QShortcut *>(Qt::FindDirectChildrenOnly);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this, escTasten](QWindow *fokus) {
        for (QShortcut *taste : escTasten)
            taste->setEnabled(fokus == nullptr || fokus == windowHandle());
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
    m_demo = bild.demo;
    m_quadratisch = bild.zeile == Modusbild::Zeile::Quadratisch;
    if (bild.stoppuhr)
        emit melder().uebungszeit(*bild.stoppuhr);
    setWindowTitle(bild.titel);
    // Another entry than the last one is another kind of task: its own empty state, not the task, the boxes and the
    // verdict of the mode before. The same entry again finds its task as it left it.
    if (m_zuletzt != m_modus)
        leererZustand();
    m_zuletzt = m_modus;
    zeileSetzen();
    tk::showWindow(this, true);
}

void ParabelFenster::leererZustand()
{
    m_gestellt = false;
    m_beurteilt = false;
    m_loesungsweg->sperren();
    zuruecksetzen();
    rasterzeichnung::leeren(m_bild->canvas());
    if (m_modus == Geraden) {
        m_gerade = GeradenAufgabe{};
        m_meldung->setText(urteilstext::mUndCGekuerzt);
        m_meldung->setVisible(true);
    } else {
        m_meldung->setVisible(false);
    }
}

void ParabelFenster::zeileSetzen()
{
    const Modusbild &bild = bildVon(m_modus);
    using Z = Modusbild::Zeile;
    const Z zeile = bild.zeile;
    const bool gerade = zeile == Z::Gerade;
    // The start value's box shows with a task a·q^x (made at "schwer").
    const bool mitAnfangswert = zeile == Z::Exponential && m_gestellt && m_aufgabe.mitAnfangswert();

    m_parabelKnoepfe->setVisible(!gerade);
    m_geradenKnoepfe->setVisible(gerade);
    m_pruefen->setText(bild.pruefenText);
    // The check waits for a task of this mode.
    m_pruefen->setVisible(!gerade && m_gestellt);
    m_geradePruefen->setVisible(true);
    knoepfeAnordnen();

    m_faktor->setGeometry(bild.faktorLinks, m_faktor->y(), bild.faktorBreite, m_faktor->height());
    switch (zeile) {
    case Z::Quadratisch:
        m_nachFaktor->setText(QStringLiteral("x  +"));
        m_nachKlammer->setText(QStringLiteral("x +"));
        break;
    case Z::Potenz:
        m_nachFaktor->setText(QStringLiteral("(x +"));
        m_nachKlammer->setText(QStringLiteral(") +"));
        break;
    case Z::Exponential:
        m_nachFaktor->setText(mitAnfangswert ? QStringLiteral("·") : QStringLiteral("x"));
        m_nachKlammer->setText(QStringLiteral("x"));
        break;
    case Z::Gerade:
        m_nachFaktor->setText(QStringLiteral("x +"));
        break;
    }
    // f(x) = [q] with a raised x after the box, or f(x) = [a] · [q] with the raised x after the second box; every other
    // row has its labels level with the boxes where the design put them.
    m_zweites->setGeometry(kZweites);
    m_nachKlammer->move(kNachKlammer);
    if (zeile == Z::Exponential && mitAnfangswert) {
        m_nachFaktor->move(m_faktor->x() + m_faktor->width() + 4, m_faktor->y());
        m_zweites->setGeometry(m_faktor->x() + m_faktor->width() + 24, m_faktor->y(), m_faktor->width(),
                               m_faktor->height());
        m_nachKlammer->move(m_zweites->x() + m_zweites->width() + 2, 8);
    } else if (zeile == Z::Exponential) {
        m_nachFaktor->move(m_faktor->x() + m_faktor->width() + 2, 8);
    } else {
        m_nachFaktor->move(kNachFaktor);
    }
    m_hochZwei->setVisible(zeile == Z::Quadratisch);
    m_zweites->setVisible(zeile != Z::Exponential || mitAnfangswert);
    m_exponent->setVisible(zeile == Z::Potenz);
    m_nachKlammer->setVisible(zeile == Z::Quadratisch || zeile == Z::Potenz || mitAnfangswert);
    m_drittes->setVisible(zeile == Z::Quadratisch || zeile == Z::Potenz);
    zeilenNamen();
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
    knoepfeAnordnen();
    // A window larger than designed shows the drawing as large as it fits above the answer row, and beside the
    // Lösungsweg button where that stands above the row.
    const int rechts = m_loesungswegKnopf->y() < m_antwortleiste->y() ? m_loesungswegKnopf->x() - 8 : width() - m_bild->x();
    m_bild->scaleToFit(QSize(rechts - m_bild->x(), height() - kLeistenHoehe));
}

void ParabelFenster::knoepfeAnordnen()
{
    const int breite = m_antwortleiste->width();
    // Where the row is narrower than designed (a window on a small screen), the parabola's buttons close up to the
    // formula, which ends at x 301 in every mode.
    constexpr int kEntwurfLinks = 344, kEngLinks = 304;
    m_parabelKnoepfe->move(breite >= kEntwurfLinks + m_parabelKnoepfe->width() + 8 ? kEntwurfLinks : kEngLinks,
                           m_parabelKnoepfe->y());
    const bool gerade = m_modus == Geraden;
    const QPoint imFeld = gerade ? QPoint(m_geradenKnoepfe->x() + m_geradenKnoepfe->width() + 8,
                                          m_geradenKnoepfe->y() + m_geradePruefen->y())
                                 : QPoint(m_parabelKnoepfe->x() + m_parabelKnoepfe->width() + 8,
                                          m_parabelKnoepfe->y() + m_pruefen->y());
    // Beside the buttons where the row has room; else above the row's right end, where the drawing gives way to it.
    if (imFeld.x() + m_loesungswegKnopf->width() + 4 <= breite)
        m_loesungswegKnopf->move(m_antwortleiste->mapTo(this, imFeld));
    else
        m_loesungswegKnopf->move(width() - m_loesungswegKnopf->width() - 8,
                                 m_antwortleiste->y() - m_loesungswegKnopf->height() - 4);
    m_loesungswegKnopf->raise();
}

void ParabelFenster::zeilenNamen()
{
    const auto name = [](QWidget *w, const char *text) { w->setAccessibleName(QString::fromUtf8(text)); };
    const auto tipp = [](QWidget *w, const char *text) { w->setToolTip(QString::fromUtf8(text)); };
    if (exponentialzeile() && m_gestellt && m_aufgabe.mitAnfangswert()) {
        name(m_faktor, "Anfangswert a von f(x) gleich a mal q hoch x");
        name(m_zweites, "Basis q von f(x) gleich a mal q hoch x");
        tipp(m_faktor, "Anfangswert a = f(0): eine ganze Zahl wie „4“.");
        tipp(m_zweites, "Basis q: eine ganze Zahl wie „3“, ein Bruch wie „3/2“ oder eine Dezimalzahl wie „1,5“.");
    } else if (m_modus == Exponentialfunktionen) {
        name(m_faktor, "Basis q von f(x) gleich q hoch x");
        tipp(m_faktor, "Basis q: eine ganze Zahl wie „3“, ein Bruch wie „1/3“ oder eine Dezimalzahl wie „0,5“.");
    } else if (m_modus == DemoExponentialfunktionen) {
        name(m_faktor, "Basis q von f(x) gleich q hoch x");
        tipp(m_faktor, "Basis q: eine ganze Zahl wie „3“ oder ein Bruch wie „1/3“.");
    } else if (m_modus == Geraden) {
        name(m_faktor, "Steigung m");
        name(m_zweites, "y-Achsenabschnitt c");
        tipp(m_faktor, "Steigung m: ganze Zahl oder ungemischter Bruch mit Schrägstrich, z. B. „-1/3“ oder „2“.");
        tipp(m_zweites, "y-Achsenabschnitt c: gekürzt, ganze Zahl oder ungemischter Bruch, z. B. „4/3“ oder „-2“.");
    } else if (bildVon(m_modus).zeile == Modusbild::Zeile::Potenz) {
        name(m_faktor, "Vorzeichen vor der Klammer");
        name(m_zweites, "Zahl in der Klammer, die zu x addiert wird");
        name(m_exponent, "Exponent");
        name(m_drittes, "Zahl nach der Klammer");
        tipp(m_faktor, "Vorzeichen vor der Klammer: leer lassen oder „-“, wenn der Graph gespiegelt ist.");
        tipp(m_zweites, "Zahl, die in der Klammer zu x addiert wird, als ganze Zahl, z. B. „-2“ oder „0“.");
        tipp(m_exponent, "Exponent als ganze Zahl, z. B. „3“ oder „-1“; für die Wurzel „0,5“ tippen (wird ½).");
        tipp(m_drittes, "Zahl nach der Klammer als ganze Zahl, z. B. „-3“ oder „0“.");
    } else {
        name(m_faktor, "Vorzeichen oder Faktor vor x²");
        name(m_zweites, "Zahl vor x");
        name(m_drittes, "Zahl ohne x");
        name(m_exponent, "Exponent");
        if (istAllgemein()) {
            tipp(m_faktor, "Faktor vor x²: ganze Zahl oder Bruch mit Schrägstrich, z. B. „-1/2“ oder „3“.");
            tipp(m_zweites, "Zahl vor x: ganze Zahl, Bruch „2/3“ oder gemischte Zahl „1_1/2“; „0“, wenn kein x "
                            "vorkommt.");
            tipp(m_drittes, "Zahl ohne x: ganze Zahl, Bruch „1/3“ oder gemischte Zahl „-5_1/2“.");
        } else {
            tipp(m_faktor, "Vor x²: leer lassen, wenn die Parabel nach oben geöffnet ist, „-“, wenn nach unten.");
            tipp(m_zweites, "Zahl vor x als ganze Zahl ohne Pluszeichen, z. B. „-4“; „0“, wenn kein x vorkommt.");
            tipp(m_drittes, "Zahl ohne x als ganze Zahl ohne Pluszeichen, z. B. „6“ oder „-5“.");
        }
    }
    // The check button reads "Prüfen" in the exercises and "Berechnung" in the demonstrations.
    const QString text = m_pruefen->text().remove(QLatin1Char('&'));
    const bool berechnung = text == QLatin1String("Berechnung");
    m_pruefen->setAccessibleName(berechnung ? QStringLiteral("Berechnung: Lösung zeigen") : text);
    m_pruefen->setToolTip(berechnung ? QStringLiteral("Schreibt die Lösung in die Felder (Enter).")
                                     : QStringLiteral("Beurteilt die Eingaben (Enter). Du darfst verbessern und noch "
                                                      "einmal prüfen; gezählt wird die erste Prüfung."));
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
    m_formhinweis->setText(QString());
    for (QLineEdit *box : {m_faktor, m_zweites, m_drittes, m_exponent})
        box->setText(QString());
}

std::array<QString, 4> ParabelFenster::getippt() const
{
    return {m_faktor->text(), m_zweites->text(), m_drittes->text(), m_exponent->text()};
}

void ParabelFenster::neueAufgabe()
{
    const bool exponential = exponentialzeile();
    zuruecksetzen();
    m_loesungsweg->sperren();

    if (exponential) {
        // q^x (or a·q^x) on axes through (170, 320), never mirrored.
        m_aufgabe = ParabelAufgabe::erzeugeExponential(m_umgebung.zufall, m_umgebung.schwierigkeit);
    } else {
        // The power-function exercise draws its task type first: x^n, the reciprocal 1/x^n or the root √x.
        m_aufgabe = ParabelAufgabe::erzeuge(m_umgebung.zufall, m_quadratisch, m_modus == Potenzfunktionen && !m_demo,
                                            istAllgemein(), m_umgebung.schwierigkeit);
    }
    m_gestellt = true;
    m_beurteilt = false;
    zeileSetzen();
    parabelbild::zeichne(m_bild->canvas(), m_aufgabe, m_quadratisch && !exponential, istAllgemein());

    if (m_demo) {
        // The demonstrations show the solution at once (the general parabola's on "&Berechnung"), and with it the
        // way to it.
        if (!istAllgemein()) {
            const auto s = m_aufgabe.erwartet(m_quadratisch, false);
            QLineEdit *const kaesten[4] = {m_faktor, m_zweites, m_drittes, m_exponent};
            for (const int i : m_aufgabe.kaesten(m_quadratisch))
                kaesten[i]->setText(s[std::size_t(i)]);
        }
        m_loesungsweg->freigeben();
    }
    m_faktor->setFocus(Qt::OtherFocusReason);
    aufgabeAnsagen();
}

void ParabelFenster::pruefen()
{
    m_meldung->setVisible(true);
    m_formhinweis->setText(QString());
    if (!m_gestellt) {
        m_meldung->setText(urteilstext::text(KeineAufgabe{}));
        return;
    }
    const bool allgemein = istAllgemein();
    const auto s = m_aufgabe.erwartet(m_quadratisch, allgemein);
    const auto eingabe = getippt();

    if (m_modus == Exponentialfunktionen) {
        // Values, not texts: an empty box or a text that is no number is sent back with a word on the form, unjudged.
        const Pruefung p = m_aufgabe.pruefeExponential(eingabe);
        m_meldung->setText(p.meldung);
        m_formhinweis->setText(p.hinweis.value_or(QString()));
        if (p.beurteilt()) {
            // Reported as judged, but outside the evaluation's figures, which count the parabolas alone.
            melde(p.richtig(), false);
            m_beurteilt = true;
            m_loesungsweg->freigeben();
        }
        return;
    }

    if (m_demo) {
        QLineEdit *const kaesten[4] = {m_faktor, m_zweites, m_drittes, m_exponent};
        for (const int i : m_aufgabe.kaesten(m_quadratisch))
            kaesten[i]->setText(s[std::size_t(i)]);
    } else {
        const bool richtig = m_aufgabe.richtig(eingabe, m_quadratisch, allgemein);
        ErgebnisUrteil urteil{richtig, std::nullopt};
        if (!richtig && m_modus == AllgemeineParabeln)
            urteil.loesung = loesungstext(s);
        m_meldung->setText(urteilstext::text(urteil));
        if (!richtig)
            m_formhinweis->setText(m_aufgabe.formhinweis(eingabe, m_quadratisch, allgemein).value_or(QString()));
        // Only the first check of a task counts: a corrected answer, perhaps after the worked solution, is judged
        // but earns nothing. The power functions never count.
        melde(richtig, m_modus != Potenzfunktionen && !m_beurteilt);
        m_beurteilt = true;
    }
    m_loesungsweg->freigeben();
}

Loesungsweg ParabelFenster::loesungswegZeigen()
{
    tk::Canvas &canvas = m_bild->canvas();
    if (m_modus == Geraden) {
        rasterzeichnung::steigungsdreieck(canvas, m_gerade.gerade());
        return m_gerade.loesungsweg();
    }
    const QColor stift = canvas.Pen, pinsel = canvas.Brush;
    canvas.Pen = kMarkenfarbe;
    canvas.Brush = kMarkenfarbe;
    for (const QPoint &p : m_aufgabe.markierungsPixel(istAllgemein()))
        canvas.Rectangle(p.x() - 3, p.y() - 3, p.x() + 4, p.y() + 4);
    canvas.Pen = stift;
    canvas.Brush = pinsel;
    return m_aufgabe.loesungsweg(m_quadratisch, istAllgemein());
}

void ParabelFenster::neueGerade()
{
    m_faktor->setText(QString());
    m_zweites->setText(QString());
    m_formhinweis->setText(QString());
    m_meldung->setVisible(false);
    m_loesungsweg->sperren();
    m_gerade = GeradenAufgabe::erzeuge(m_umgebung.zufall, m_umgebung.schwierigkeit);
    tk::Canvas &canvas = m_bild->canvas();
    koordinatensystem(170, 170);
    rasterzeichnung::gerade(canvas, m_gerade.gerade());
    // Named as the formula row names it.
    rasterzeichnung::geradenname(canvas, m_gerade.gerade(), QStringLiteral("f"));
    m_faktor->setFocus(Qt::OtherFocusReason);
    aufgabeAnsagen();
}

void ParabelFenster::geradePruefen()
{
    const auto urteil = m_gerade.pruefe(m_faktor->text(), m_zweites->text());
    std::visit([this](const auto &u) { m_meldung->setText(urteilstext::text(u)); }, urteil);
    m_meldung->setVisible(true);
    m_formhinweis->setText(m_gerade.formhinweis(m_faktor->text(), m_zweites->text()).value_or(QString()));
    if (m_gerade.gestellt())
        m_loesungsweg->freigeben();
}


QString ParabelFenster::aufgabenbeschreibung() const
{
    // What a sighted pupil sees and is asked, never which graph it is: its shape and place are the task.
    const QString gitter = QStringLiteral("Ein Koordinatensystem mit Gitter; ");
    if (m_modus == Geraden)
        return m_gerade.gestellt() ? gitter + QStringLiteral("eine Gerade ist eingezeichnet. Gesucht: ihre Gleichung "
                                                             "y = m·x + c.")
                                   : QString();
    if (!m_gestellt)
        return {};
    QString graph, gesucht;
    switch (bildVon(m_modus).zeile) {
    case Modusbild::Zeile::Quadratisch:
        graph = istAllgemein() ? QStringLiteral("eine Parabel") : QStringLiteral("eine Normalparabel");
        gesucht = QStringLiteral("ihre Funktionsgleichung f(x) = a·x² + b·x + c.");
        break;
    case Modusbild::Zeile::Potenz:
        graph = QStringLiteral("der Graph einer Potenzfunktion");
        gesucht = QStringLiteral("ihre Funktionsgleichung f(x) = ±(x + d) hoch n + e.");
        break;
    case Modusbild::Zeile::Exponential:
        graph = QStringLiteral("der Graph einer Exponentialfunktion");
        gesucht = m_aufgabe.mitAnfangswert() ? QStringLiteral("ihre Funktionsgleichung f(x) = a·q hoch x.")
                                             : QStringLiteral("ihre Funktionsgleichung f(x) = q hoch x.");
        break;
    case Modusbild::Zeile::Gerade:
        break;
    }
    if (m_demo)
        return gitter + graph + QStringLiteral(" ist eingezeichnet. Die Vorführung zeigt ") + gesucht;
    return gitter + graph + QStringLiteral(" ist eingezeichnet. Gesucht: ") + gesucht;
}
