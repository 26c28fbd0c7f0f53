// SPDX-License-Identifier: GPL-3.0-or-later
#include "verlaufsfenster.h"

#include "fensterteile.h"
#include "uebungsregister.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The wrong part of each bar is also hatched, so the two colours can still be told apart where
// colour is lost, such as in grey print.
const QColor kRichtig{0, 140, 60};
const QColor kFalsch{200, 30, 30};
// A chart of more days would make its bars too thin to read: it shows the latest.
constexpr int kTage = 30;

// The seven column headings. Their order must match the texts from zeile() and the seven shares in
// bericht(). Column 3, the task, is the one stretched in the table.
QStringList spalten()
{
    return {QStringLiteral("Zeit"),    QStringLiteral("Übung"),    QStringLiteral("Stufe"),   QStringLiteral("Aufgabe"),
            QStringLiteral("Antwort"), QStringLiteral("Ergebnis"), QStringLiteral("Sekunden")};
}

// Builds one row's texts in the order of spalten(). The time is shown without seconds. The seconds
// are rounded to whole numbers with the locale's digits, so 2.6 shows as 3. The exercise shows as
// its title, not its objectName.
QStringList zeile(const Verlaufseintrag &e)
{
    return {QLocale().toString(e.zeit, QStringLiteral("dd.MM.yyyy HH:mm")),
            uebungsregister::titel(e.uebung),
            e.stufe,
            e.aufgabe,
            e.eingabe,
            e.richtig ? QStringLiteral("richtig") : QStringLiteral("falsch"),
            QLocale().toString(e.sekunden, 'f', 0)};
}

} // namespace

// The minimum size keeps a month of bars and their day labels readable. The accessible name tells
// a screen reader what the chart shows.
Verlaufsdiagramm::Verlaufsdiagramm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VerlaufDiagramm"));
    setMinimumSize(420, 180);
    setAccessibleName(QStringLiteral("Diagramm: richtige und falsche Antworten je Tag"));
}

// Keeps the list for painting. It also spells out every day's counts as the accessible
// description, so the chart's numbers reach a screen reader. An empty list gives the same words
// that zeichne draws.
void Verlaufsdiagramm::setzeTage(const QList<Tageszahl> &tage)
{
    m_tage = tage;
    QStringList text;
    for (const Tageszahl &t : tage)
        text << QStringLiteral("%1: %2 richtig, %3 falsch")
                    .arg(QLocale().toString(t.tag, QStringLiteral("d. MMMM")))
                    .arg(t.richtig)
                    .arg(t.falsch);
    setAccessibleDescription(text.isEmpty() ? QStringLiteral("Noch keine Antworten") : text.join(QStringLiteral("; ")));
    update();
}

// Painting goes through the static zeichne, so the chart on screen and the chart on a printed or
// PDF page are drawn by the same code.
void Verlaufsdiagramm::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    zeichne(maler, rect(), m_tage);
}

// Every size follows from the height of feld, through the font size, so the chart scales from a
// 180 px widget to a 70 mm page. The painter's state is saved and restored on both returns, so the
// caller's font and pen are unchanged.
void Verlaufsdiagramm::zeichne(QPainter &maler, const QRectF &feld, const QList<Tageszahl> &alle)
{
    maler.save();
    maler.fillRect(feld, Qt::white);
    maler.setRenderHint(QPainter::Antialiasing);
    QFont schrift = maler.font();
    // The font is one sixteenth of the height, but at least 9 px: a 180 px widget gets 11 px.
    schrift.setPixelSize(std::max(9, static_cast<int>(feld.height() / 16)));
    maler.setFont(schrift);
    const QFontMetricsF masse(schrift, maler.device());
    const double zeile = masse.height();
    maler.setPen(Qt::black);
    if (alle.isEmpty()) {
        maler.drawText(feld, Qt::AlignCenter, QStringLiteral("Noch keine Antworten"));
        maler.restore();
        return;
    }
    // Keeps only the last kTage entries. The list comes oldest first, so with 45 days mid(15)
    // keeps days 16 to 45.
    const QList<Tageszahl> tage = alle.mid(std::max<qsizetype>(0, alle.size() - kTage));
    // Starting at 1 keeps the divisions by hoechste defined when every count is zero. The tallest
    // day's bar reaches the top of the area.
    int hoechste = 1;
    for (const Tageszahl &t : tage)
        hoechste = std::max(hoechste, t.richtig + t.falsch);

    // The key above, the day labels below, the count scale on the left.
    const double links = feld.left() + masse.horizontalAdvance(QString::number(hoechste)) + zeile;
    // The plotting area leaves 1.8 lines above it for the key. The same again below holds the day
    // labels.
    const QRectF flaeche(links, feld.top() + 1.8 * zeile, feld.right() - links - zeile / 2,
                         feld.height() - 3.6 * zeile);
    // Draws one key square with its text. It returns the x at which the next key may begin, one
    // line past the end of the text.
    const auto schluessel = [&](double x, const QColor &farbe, Qt::BrushStyle muster, const QString &text) {
        const QRectF kasten(x, feld.top() + 0.3 * zeile, zeile * 0.9, zeile * 0.9);
        maler.fillRect(kasten, farbe);
        if (muster != Qt::SolidPattern)
            maler.fillRect(kasten, QBrush(Qt::white, muster));
        maler.setPen(Qt::black);
        maler.drawRect(kasten);
        maler.drawText(QPointF(kasten.right() + zeile * 0.3, kasten.bottom() - zeile * 0.15), text);
        return kasten.right() + zeile * 0.6 + masse.horizontalAdvance(text) + zeile;
    };
    double x = schluessel(links, kRichtig, Qt::SolidPattern, QStringLiteral("richtig"));
    schluessel(x, kFalsch, Qt::BDiagPattern, QStringLiteral("falsch"));

    maler.setPen(QPen(QColor(120, 120, 120), 1));
    maler.drawLine(flaeche.bottomLeft(), flaeche.bottomRight());
    maler.drawLine(flaeche.bottomLeft(), flaeche.topLeft());
    maler.setPen(Qt::black);
    // The scale is labelled only at 0 and at the highest day total.
    for (const int wert : {0, hoechste}) {
        const double y = flaeche.bottom() - flaeche.height() * wert / hoechste;
        maler.drawText(QRectF(feld.left(), y - zeile / 2, links - feld.left() - zeile / 3, zeile),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(wert));
    }
    // Each day gets an equal slot. Its bar fills the middle 70 %, with 15 % left free on each
    // side.
    const double breite = flaeche.width() / tage.size();
    // Labels every nth day so that dates do not overlap. With a label 40 px wide and slots of 20
    // px, 40 × 1.3 / 20 = 2.6 becomes 2, plus 1: every third day is labelled.
    const int beschriftungAlle = std::max(1, static_cast<int>(masse.horizontalAdvance(QStringLiteral("00.00.")) * 1.3 / breite) + 1);
    for (int i = 0; i < tage.size(); ++i) {
        const Tageszahl &t = tage[i];
        const double x0 = flaeche.left() + i * breite + breite * 0.15;
        const double w = breite * 0.7;
        // Both heights use the same scale. The wrong answers are stacked on top of the right ones,
        // so the whole bar stands for the day's total.
        const double hR = flaeche.height() * t.richtig / hoechste;
        const double hF = flaeche.height() * t.falsch / hoechste;
        const QRectF richtig(x0, flaeche.bottom() - hR, w, hR);
        const QRectF falsch(x0, flaeche.bottom() - hR - hF, w, hF);
        maler.fillRect(richtig, kRichtig);
        maler.fillRect(falsch, kFalsch);
        maler.fillRect(falsch, QBrush(Qt::white, Qt::BDiagPattern));
        // The last day is always labelled, so the newest date is visible. The label is centred in
        // a box three slots wide, which leaves room for text wider than one bar.
        if (i % beschriftungAlle == 0 || i == tage.size() - 1)
            maler.drawText(QRectF(x0 - breite, flaeche.bottom() + zeile * 0.2, w + 2 * breite, zeile),
                           Qt::AlignHCenter | Qt::AlignTop, QLocale().toString(t.tag, QStringLiteral("dd.MM.")));
    }
    maler.restore();
}

// Keeps references to the history and to the dialog helper; both must outlive the window.
VerlaufsFenster::VerlaufsFenster(Verlauf &verlauf, tk::Dialogfuehrung &dialoge, QWidget *parent)
    : QDialog(parent)
    , m_verlauf(verlauf)
    , m_dialoge(dialoge)
{
    setObjectName(QStringLiteral("Verlaufsfenster"));
    setWindowTitle(QStringLiteral("Verlauf aller Antworten"));
    // A long history reads better on the whole screen: a dialog gets no maximise button of its own.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    auto *spalte = new QVBoxLayout(this);

    m_ort = new QLabel(this);
    m_ort->setObjectName(QStringLiteral("VerlaufOrt"));
    m_ort->setWordWrap(true);
    m_ort->setTextInteractionFlags(Qt::TextSelectableByMouse);
    spalte->addWidget(m_ort);

    auto *wahlzeile = new QHBoxLayout;
    // The & makes Alt+B a shortcut; the buddy link moves the focus to the selection box.
    auto *wahlname = new QLabel(QStringLiteral("Ü&bung:"), this);
    wahlname->setObjectName(QStringLiteral("VerlaufAuswahlName"));
    m_auswahl = new QComboBox(this);
    m_auswahl->setObjectName(QStringLiteral("VerlaufAuswahl"));
    wahlname->setBuddy(m_auswahl);
    wahlzeile->addWidget(wahlname);
    wahlzeile->addWidget(m_auswahl, 1);
    spalte->addLayout(wahlzeile);

    m_diagramm = new Verlaufsdiagramm(this);
    // With stretch factors 2 and 3, the table gets more of any extra height than the chart.
    spalte->addWidget(m_diagramm, 2);

    // The column count is taken from spalten(), so the table stays in step with the headings and
    // with zeile().
    m_tabelle = new QTableWidget(0, static_cast<int>(spalten().size()), this);
    m_tabelle->setObjectName(QStringLiteral("VerlaufTabelle"));
    m_tabelle->setHorizontalHeaderLabels(spalten());
    m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabelle->verticalHeader()->hide();
    m_tabelle->horizontalHeader()->setStretchLastSection(false);
    m_tabelle->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    m_tabelle->setAccessibleName(QStringLiteral("Die letzten Antworten"));
    spalte->addWidget(m_tabelle, 3);

    auto *knoepfe = new QHBoxLayout;
    m_csv = fensterteile::knopf(this, "VerlaufCsv", QStringLiteral("Als &CSV speichern …"),
                                QStringLiteral("Speichert alle Antworten als Tabelle für eine Tabellenkalkulation"));
    m_pdf = fensterteile::knopf(this, "VerlaufPdf", QStringLiteral("Als &PDF speichern …"),
                                QStringLiteral("Speichert Diagramm und letzte Antworten als PDF"));
    m_drucken = fensterteile::knopf(this, "VerlaufDrucken", QStringLiteral("&Drucken …"),
                                    QStringLiteral("Druckt Diagramm und letzte Antworten"));
    m_loeschen = fensterteile::knopf(this, "VerlaufLoeschen", QStringLiteral("Verlauf &löschen …"),
                                     QStringLiteral("Löscht nach einer Rückfrage alle gespeicherten Antworten"));
    m_hilfe = fensterteile::knopf(this, "HelpBtn", QStringLiteral("&Hilfe"), QStringLiteral("Zeigt die Hilfe (F1)"));
    m_schliessen = fensterteile::knopf(this, "VerlaufSchliessen", QStringLiteral("Schlie&ßen"),
                                       QStringLiteral("Schließt das Fenster (Esc)"));
    for (QPushButton *k : {m_csv, m_pdf, m_drucken, m_loeschen, m_hilfe, m_schliessen})
        knoepfe->addWidget(k);
    spalte->addLayout(knoepfe);
    resize(820, 600);

    // Changing the exercise redraws only the chart. The table always lists the latest answers of
    // all exercises.
    connect(m_auswahl, &QComboBox::currentIndexChanged, this,
            [this] { m_diagramm->setzeTage(tageFuerAuswahl()); });
    connect(m_csv, &QPushButton::clicked, this, [this] {
        // An empty path means the user cancelled, and nothing happens. Only a failed write is
        // reported.
        const QString pfad = dateiWaehlen(QStringLiteral("Verlauf als CSV speichern"), QStringLiteral(".csv"),
                                          QStringLiteral("CSV-Dateien (*.csv)"));
        if (!pfad.isEmpty() && !speichereCsv(pfad))
            m_dialoge.nachricht(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(pfad),
                                tk::MsgType::Information, tk::MsgButtons::Ok);
    });
    connect(m_pdf, &QPushButton::clicked, this, [this] {
        const QString pfad = dateiWaehlen(QStringLiteral("Verlauf als PDF speichern"), QStringLiteral(".pdf"),
                                          QStringLiteral("PDF-Dateien (*.pdf)"));
        if (!pfad.isEmpty() && !speicherePdf(pfad))
            m_dialoge.nachricht(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(pfad),
                                tk::MsgType::Information, tk::MsgButtons::Ok);
    });
    connect(m_drucken, &QPushButton::clicked, this, [this] {
        // The print dialog fills in this printer. Only when it is accepted is the report drawn
        // onto it.
        QPrinter drucker(QPrinter::HighResolution);
        QPrintDialog dialog(&drucker, this);
        dialog.setWindowTitle(QStringLiteral("Verlauf drucken"));
        if (m_dialoge.modal(&dialog) == QDialog::Accepted)
            bericht(drucker);
    });
    connect(m_loeschen, &QPushButton::clicked, this, &VerlaufsFenster::loeschenNachFrage);
    // Hiding keeps the window and its state, ready for the next anzeigen().
    connect(m_schliessen, &QPushButton::clicked, this, &QWidget::hide);
    // A hidden window ignores new answers; anzeigen() catches up when it is shown again.
    connect(&m_verlauf, &Verlauf::erfasst, this, [this] {
        if (isVisible())
            aktualisieren();
    });
    tk::escapeCloses(this, m_schliessen);
}

// Refreshes before showing, because answers recorded while the window was hidden were not drawn.
void VerlaufsFenster::anzeigen()
{
    aktualisieren();
    tk::showWindow(this);
    m_auswahl->setFocus();
}

// Reads everything anew from the history: the location line, the state of the buttons, the
// exercise list, the chart and the table.
void VerlaufsFenster::aktualisieren()
{
    if (m_verlauf.verfuegbar())
        m_ort->setText(QStringLiteral("Gespeichert in %1 – %2 Antworten.")
                           .arg(QDir::toNativeSeparators(m_verlauf.dateipfad()))
                           .arg(m_verlauf.anzahl()));
    else
        m_ort->setText(m_verlauf.meldung());
    // Without a history, export and delete are disabled; help and close stay usable.
    for (QPushButton *k : {m_csv, m_pdf, m_drucken, m_loeschen})
        k->setEnabled(m_verlauf.verfuegbar());

    m_alleTage = m_verlauf.tageszahlen();
    // The chosen exercise is remembered by its data and sought again after the list is rebuilt. If
    // it is gone, for example after deletion, findData gives -1 and the selection falls back to
    // index 0, "Alle Übungen". The signal blocker keeps clear() and the additions from redrawing
    // the chart each time; it is drawn once, below.
    const QString gewaehlt = m_auswahl->currentData().toString();
    QSignalBlocker sperre(m_auswahl);
    m_auswahl->clear();
    // Empty data stands for all exercises: tageFuerAuswahl then filters nothing.
    m_auswahl->addItem(QStringLiteral("Alle Übungen"), QString());
    // Keyed by title, each exercise is listed once, although it appears on many days, and the list
    // is in alphabetical order of titles.
    QMap<QString, QString> uebungen;
    for (const Tageszahl &t : std::as_const(m_alleTage))
        uebungen.insert(uebungsregister::titel(t.uebung), t.uebung);
    for (auto it = uebungen.cbegin(); it != uebungen.cend(); ++it)
        m_auswahl->addItem(it.key(), it.value());
    m_auswahl->setCurrentIndex(std::max(0, m_auswahl->findData(gewaehlt)));
    m_diagramm->setzeTage(tageFuerAuswahl());

    // Fetches the newest kZeilen answers, newest first. setRowCount drops any rows left over from
    // a longer list.
    m_letzte = m_verlauf.letzte(kZeilen);
    m_tabelle->setRowCount(static_cast<int>(m_letzte.size()));
    for (int r = 0; r < m_letzte.size(); ++r) {
        const QStringList texte = zeile(m_letzte[r]);
        for (int c = 0; c < texte.size(); ++c)
            m_tabelle->setItem(r, c, new QTableWidgetItem(texte[c]));
    }
    // Only the time column is fitted to its contents; the task column takes the remaining width.
    m_tabelle->resizeColumnToContents(0);
}

// The history gives one entry per day and exercise. This adds them up per day, either for the
// chosen exercise or for all. For example, on one day exercise A has 3 right and 1 wrong, and B
// has 2 right: "Alle Übungen" gives 5 right and 1 wrong. The QMap keyed by date returns the days
// oldest first, as zeichne expects.
QList<Tageszahl> VerlaufsFenster::tageFuerAuswahl() const
{
    const QString uebung = m_auswahl->currentData().toString();
    QMap<QDate, Tageszahl> summe;
    for (const Tageszahl &t : m_alleTage) {
        if (!uebung.isEmpty() && t.uebung != uebung)
            continue;
        Tageszahl &s = summe[t.tag];
        s.tag = t.tag;
        s.uebung = uebung;
        s.richtig += t.richtig;
        s.falsch += t.falsch;
    }
    return summe.values();
}

// Suggests a file in the documents folder. It appends the extension if the chosen name lacks it;
// the check ignores case, so a name ending in ".CSV" is kept as it is.
QString VerlaufsFenster::dateiWaehlen(const QString &titel, const QString &endung, const QString &filter)
{
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString pfad = m_dialoge.speicherort(this, titel, ordner + QStringLiteral("/murvantel-verlauf") + endung, filter);
    if (!pfad.isEmpty() && !pfad.endsWith(endung, Qt::CaseInsensitive))
        pfad += endung;
    return pfad;
}

// Truncating keeps a longer old file from leaving its tail behind. Success needs both the export
// and the flush to succeed.
bool VerlaufsFenster::speichereCsv(const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return m_verlauf.alsCsv(datei) && datei.flush();
}

// A4 at 300 dpi. Success is judged by whether the file exists once bericht's painter has finished.
bool VerlaufsFenster::speicherePdf(const QString &pfad)
{
    QPdfWriter pdf(pfad);
    if (!pdf.setPageSize(QPageSize(QPageSize::A4)))
        return false;
    pdf.setResolution(300);
    pdf.setTitle(QStringLiteral("Murvantel – Verlauf aller Antworten"));
    pdf.setCreator(QStringLiteral("Murvantel"));
    bericht(pdf);
    return QFile::exists(pfad);
}

// Refreshes first, so the page matches the stored history. It draws the title with the chosen
// exercise, then a 70 mm chart, then the latest answers as a table, adding pages as needed. The
// same code serves the printer and the PDF writer.
void VerlaufsFenster::bericht(QPagedPaintDevice &geraet)
{
    aktualisieren();
    // Margins are set before the painter opens the device. width() and height() then give the area
    // inside them.
    geraet.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPainter maler(&geraet);
    const QRectF seite(0, 0, geraet.width(), geraet.height());
    // Sizes in millimetres of paper, whatever the device's resolution.
    const double mm = geraet.logicalDpiY() / 25.4;
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(static_cast<int>(5 * mm));
    schrift.setBold(true);
    maler.setFont(schrift);
    maler.drawText(QRectF(seite.left(), seite.top(), seite.width(), 8 * mm), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Verlauf aller Antworten – %1").arg(m_auswahl->currentText()));
    // The title band is 8 mm with a 2 mm gap below it; the 70 mm chart is followed by a 6 mm gap.
    double y = seite.top() + 10 * mm;
    Verlaufsdiagramm::zeichne(maler, QRectF(seite.left(), y, seite.width(), 70 * mm), tageFuerAuswahl());
    y += 76 * mm;

    schrift.setBold(false);
    schrift.setPixelSize(static_cast<int>(2.8 * mm));
    maler.setFont(schrift);
    const double hoehe = 4.6 * mm;
    // Column widths as parts of the page: the task gets the most room.
    const QList<double> anteile{0.14, 0.17, 0.07, 0.30, 0.18, 0.08, 0.06};
    // Draws one row, shortening any text too wide for its cell with an ellipsis. It rules a grey
    // line beneath the row and moves the shared y down by one row.
    const auto zeileZeichnen = [&](const QStringList &texte, bool kopf) {
        double x = seite.left();
        QFont f = schrift;
        f.setBold(kopf);
        maler.setFont(f);
        for (int c = 0; c < texte.size(); ++c) {
            const double w = seite.width() * anteile[c];
            const QRectF zelle(x + 0.8 * mm, y, w - 1.6 * mm, hoehe);
            maler.drawText(zelle, Qt::AlignLeft | Qt::AlignVCenter,
                           maler.fontMetrics().elidedText(texte[c], Qt::ElideRight, static_cast<int>(zelle.width())));
            x += w;
        }
        // A pen width of 0 draws one device pixel thick at any resolution.
        maler.setPen(QPen(QColor(180, 180, 180), 0));
        maler.drawLine(QPointF(seite.left(), y + hoehe), QPointF(seite.right(), y + hoehe));
        maler.setPen(Qt::black);
        y += hoehe;
    };
    zeileZeichnen(spalten(), true);
    for (const Verlaufseintrag &e : std::as_const(m_letzte)) {
        // When the next row would cross the bottom edge, a new page begins and the headings are
        // repeated at its top.
        if (y + hoehe > seite.bottom()) {
            geraet.newPage();
            y = seite.top();
            zeileZeichnen(spalten(), true);
        }
        zeileZeichnen(zeile(e), false);
    }
}

// Asks with the current count, and deletes only on Yes. It then refreshes from the store and emits
// verlaufGeloescht.
void VerlaufsFenster::loeschenNachFrage()
{
    const int antwort = m_dialoge.nachricht(
        QStringLiteral("Sollen alle %1 gespeicherten Antworten gelöscht werden? Das lässt sich nicht rückgängig machen. "
                       "(Die Zählung der laufenden Sitzung bleibt.)")
            .arg(m_verlauf.anzahl()),
        tk::MsgType::Confirmation, tk::MsgButtons::YesNo);
    if (antwort != tk::mrYes)
        return;
    m_verlauf.loeschen();
    aktualisieren();
    emit verlaufGeloescht();
}
