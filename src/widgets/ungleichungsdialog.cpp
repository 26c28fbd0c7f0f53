// SPDX-License-Identifier: GPL-3.0-or-later
#include "ungleichungsdialog.h"

#include "farbfeld.h"
#include "loesungswegfenster.h"
#include "raster.h"
#include "rasterzeichnung.h"

#include <QFrame>
#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>

#include <optional>

namespace {
// The colour of the worked solution's marks, which the drawing uses nowhere else.
const QColor kMarkenfarbe(255, 128, 0);

// The pixel of a point in grid units.
QPointF pixel(const BruchPunkt &p)
{
    // Grid units to pixels: 30 pixels per unit, the origin at pixel (170, 170), and y flipped so
    // that up on the grid is up on the screen; the point (1, 2) lands at (200, 110).
    return QPointF(30 * p.x.alsDouble() + 170, 170 - 30 * p.y.alsDouble());
}
} // namespace

// Builds the window at its fixed size with an empty picture and the equation table hidden; nothing
// is drawn until neueAufgabe() makes the first task.
UngleichungsDialog::UngleichungsDialog(const Umgebung &umgebung, QWidget *parent)
    : QDialog(parent)
    , m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("BtnBottomDlg1"));
    setWindowTitle(QStringLiteral("Ungleichungen"));
    setFont(tk::font(QStringLiteral("MS Sans Serif"), 11, true));
    setFixedSize(635, 432);

    const QFont gross = tk::font(QStringLiteral("MS Sans Serif"), 16, true);
    tk::bevel(this, "Bevel1", {0, 8, 353, 353});
    m_bild = new tk::ImageControl(this, "Image1", {8, 16, 337, 337});
    new tk::Label(this, "Label1", {392, 32, 1, 20}, QStringLiteral("Purpur"), gross, true);
    new tk::Label(this, "Label2", {392, 64, 1, 20}, QStringLiteral("Blau"), gross, true);
    new tk::Label(this, "Label3", {392, 104, 1, 20}, QStringLiteral("Grün"), gross, true);
    // Each colour word with a square of its line's colour before it.
    new Farbfeld(this, "Farbe1", {372, 35, 14, 14}, tk::clPurple);
    new Farbfeld(this, "Farbe2", {372, 67, 14, 14}, tk::clBlue);
    new Farbfeld(this, "Farbe3", {372, 107, 14, 14}, tk::clGreen);
    // The three answer boxes keep the order purple, blue, green, the same order as the table rows,
    // the colour squares and the pens in neueAufgabe(), so index i means the same line everywhere.
    m_antworten = {tk::edit(this, "Edit1", {472, 24, 138, 29}, gross), tk::edit(this, "Edit2", {472, 64, 138, 29}, gross),
                   tk::edit(this, "Edit3", {472, 104, 138, 29}, gross)};
    m_antworten[0]->setAccessibleName(QStringLiteral("Antwort zur purpurnen Geraden"));
    m_antworten[1]->setAccessibleName(QStringLiteral("Antwort zur blauen Geraden"));
    m_antworten[2]->setAccessibleName(QStringLiteral("Antwort zur grünen Geraden"));
    const QString farbwoerter[3] = {QStringLiteral("purpurnen"), QStringLiteral("blauen"), QStringLiteral("grünen")};
    for (int i = 0; i < 3; ++i)
        m_antworten[i]->setToolTip(
            QStringLiteral("Die Ungleichung des türkisen Gebiets zur %1 Geraden, z. B. y<1/3*x-1/3: „y“, dann „<“ oder "
                           "„>“, dann die rechte Seite der Geradengleichung, wie sie „Prüfen“ zeigt.")
                .arg(farbwoerter[i]));

    // Made without a parent, and its headers hidden before it gets its rows and columns, so that nothing is measured
    // in the window's font before the window opens.
    m_gleichungen = new QTableWidget;
    m_gleichungen->setObjectName(QStringLiteral("StringGrid1"));
    m_gleichungen->horizontalHeader()->hide();
    m_gleichungen->verticalHeader()->hide();
    m_gleichungen->setRowCount(3);
    m_gleichungen->setColumnCount(2);
    m_gleichungen->setColumnWidth(0, 135);
    m_gleichungen->setColumnWidth(1, 135);
    m_gleichungen->setRowHeight(0, 23);
    m_gleichungen->setRowHeight(1, 24);
    m_gleichungen->setRowHeight(2, 24);
    m_gleichungen->setParent(this);
    m_gleichungen->setGeometry(355, 168, 278, 81);
    m_gleichungen->setFont(gross);
    m_gleichungen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_gleichungen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_gleichungen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Each row gets both its items here, once; neueAufgabe() and the rest of the class only set
    // their texts through item(), which relies on these items existing.
    for (int zeile = 0; zeile < 3; ++zeile) {
        // Column 0 is the fixed heading column.
        auto *kopf = new QTableWidgetItem;
        kopf->setFlags(Qt::ItemIsEnabled);
        kopf->setBackground(palette().color(QPalette::Button));
        // The heading cell shows a square of its row's colour as decoration, in the same purple,
        // blue, green order as the pens.
        kopf->setData(Qt::DecorationRole, QList<QColor>{tk::clPurple, tk::clBlue, tk::clGreen}.at(zeile));
        m_gleichungen->setItem(zeile, 0, kopf);
        auto *zelle = new QTableWidgetItem;
        zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_gleichungen->setItem(zeile, 1, zelle);
    }
    // The table is the check of the task, so it stays hidden until "&Prüfen" shows it;
    // zuruecksetzen() hides it again.
    m_gleichungen->setVisible(false);

    m_kopieren = tk::button(this, "Button3", {227, 396, 71, 26}, QStringLiteral("&Kopieren"), font());
    m_pruefen = tk::button(this, "Button2", {307, 396, 71, 26}, QStringLiteral("&Prüfen"), font());
    m_neu = tk::button(this, "Button1", {386, 396, 65, 26}, QStringLiteral("&Neu"), font());
    m_abbrechen = tk::cancelButton(this, "CancelBtn", {460, 396, 77, 27}, font());
    m_hilfe = tk::helpButton(this, "HelpBtn", {544, 396, 77, 27}, font());
    // Left of the row of buttons, under the drawing's frame.
    m_loesungswegKnopf = tk::button(this, "Loesungsweg", {130, 396, 89, 26}, QStringLiteral("Lösungs&weg"), font());
    m_kopieren->setAccessibleName(QStringLiteral("Kopieren: Bild in die Zwischenablage"));
    m_pruefen->setAccessibleName(QStringLiteral("Prüfen: Gleichungen der Geraden zeigen"));
    m_neu->setAccessibleName(QStringLiteral("Neu: neue Aufgabe"));
    m_abbrechen->setAccessibleName(QStringLiteral("Abbrechen: Fenster schließen"));
    m_hilfe->setAccessibleName(QStringLiteral("Hilfe"));
    m_kopieren->setToolTip(QStringLiteral("Legt das Bild in die Zwischenablage (Alt+K)."));
    m_pruefen->setToolTip(QStringLiteral("Zeigt die Gleichungen der drei Geraden zum Vergleich (Alt+P oder Enter)."));
    m_neu->setToolTip(QStringLiteral("Zeichnet drei neue Geraden und färbt ein Gebiet zwischen ihnen (Alt+N)."));
    m_abbrechen->setToolTip(QStringLiteral("Schließt das Fenster (Esc)."));
    m_hilfe->setToolTip(QStringLiteral("Zeigt die Hilfe zu diesem Fenster (F1)."));

    // Tab order runs from the buttons into the three answers, then the table, then "&Kopieren" and
    // the solution button; focus starts in the purple answer.
    setTabOrder(m_abbrechen, m_hilfe);
    setTabOrder(m_hilfe, m_neu);
    setTabOrder(m_neu, m_pruefen);
    setTabOrder(m_pruefen, m_antworten[0]);
    setTabOrder(m_antworten[0], m_antworten[1]);
    setTabOrder(m_antworten[1], m_antworten[2]);
    setTabOrder(m_antworten[2], m_gleichungen);
    setTabOrder(m_gleichungen, m_kopieren);
    setTabOrder(m_kopieren, m_loesungswegKnopf);
    m_antworten[0]->setFocus();

    // The solution is built only when asked for, through this callback, which returns an empty
    // solution until a task has been set.
    m_loesungsweg = new Loesungswegzeige(this, m_loesungswegKnopf, [this] { return loesungswegZeigen(); });
    m_loesungswegKnopf->setToolTip(QStringLiteral("Zeigt nach „Prüfen“ für jede Gerade m, c und mit einem Prüfpunkt, auf "
                                                  "welcher Seite das türkise Gebiet liegt (Alt+W)."));

    connect(m_neu, &QPushButton::clicked, this, &UngleichungsDialog::neueAufgabe);
    connect(m_pruefen, &QPushButton::clicked, this, &UngleichungsDialog::gleichungenZeigen);
    connect(m_kopieren, &QPushButton::clicked, this, &UngleichungsDialog::kopieren);
    connect(m_abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // Enter runs "&Prüfen" and Escape presses "Abbrechen", as their tooltips tell.
    tk::enterChecks(this, m_pruefen);
    tk::escapeCloses(this, m_abbrechen);
}

void UngleichungsDialog::oeffnen(int)
{
    // The window has one menu entry, so the mode is ignored; the environment's dialog handler
    // shows it modally.
    m_umgebung.dialoge.modal(this);
}

void UngleichungsDialog::zuruecksetzen()
{
    // Called first by neueAufgabe(), so that a new task never shows the old equations or the old
    // worked solution.
    m_gleichungen->setVisible(false);
    m_loesungsweg->sperren();
}

void UngleichungsDialog::neueAufgabe()
{
    zuruecksetzen();
    // The same colour words head the table rows and are later written beside the lines in the
    // drawing.
    static const char *const farben[3] = {"Purpur", "Blau", "Grün"};
    for (int zeile = 0; zeile < 3; ++zeile)
        m_gleichungen->item(zeile, 0)->setText(QString::fromUtf8(farben[zeile]));

    // The difficulty is read now, so a change under Voreinstellungen applies from the next task
    // on.
    m_aufgabe = UngleichungsAufgabe::erzeuge(m_umgebung.zufall, m_umgebung.schwierigkeit);
    tk::Canvas &canvas = m_bild->canvas();
    rasterzeichnung::leeren(canvas);
    const QColor stifte[3] = {tk::clPurple, tk::clBlue, tk::clGreen};
    const auto geraden = m_aufgabe.geraden();
    for (int i = 0; i < 3; ++i) {
        m_gleichungen->item(i, 1)->setText(gleichungstext(geraden[i]));
        canvas.Pen = stifte[i];
        rasterzeichnung::gerade(canvas, geraden[i]);
    }

    // The region between the lines that holds the start pixel, within the grid square only.
    canvas.Brush = tk::clAqua;
    const QPoint f = m_aufgabe.fuellpunkt();
    // The fill replaces white starting at the task's fill point and is kept within rasterflaeche;
    // the lines are already drawn, so they bound it.
    canvas.FloodFill(f.x(), f.y(), tk::clWhite, rasterflaeche);
    // Whether a region was coloured is read back from the start pixel: if that pixel lies on a
    // line, the fill changes nothing there and it is not aqua. This flag then picks the task text
    // and the worked solution's wording.
    m_gefaerbt = canvas.pixel(f.x(), f.y()) == tk::clAqua;
    m_gestellt = true;

    canvas.Brush = tk::clWhite;
    rasterzeichnung::gitter(canvas);
    // The lines again over the grid: a horizontal line lies on a grid line, which would hide it.
    for (int i = 0; i < 3; ++i) {
        canvas.Pen = stifte[i];
        rasterzeichnung::gerade(canvas, geraden[i]);
    }
    // The axes cross at pixel (170, 170), the same origin that pixel() uses.
    rasterzeichnung::achsen(canvas, 170, 170, 197);
    // Each line's colour word beside it, as the answer rows call it, for eyes that do not tell the colours apart.
    for (int i = 0; i < 3; ++i)
        rasterzeichnung::geradenname(canvas, geraden[i], QString::fromUtf8(farben[i]));
    m_antworten[0]->setFocus();
    // Screen readers hear the new task, in the words of aufgabenbeschreibung().
    aufgabeAnsagen();
}

void UngleichungsDialog::gleichungenZeigen()
{
    // Every press shows the table; before the first "&Neu" it holds only empty equation cells, and
    // the solution stays locked.
    m_gleichungen->setVisible(true);
    // The table is the check of the task: once it is shown, so may be the way to it.
    if (m_gestellt)
        m_loesungsweg->freigeben();
}

Loesungsweg UngleichungsDialog::loesungswegZeigen()
{
    // Before the first task there is nothing to solve, and the picture gets no marks.
    if (!m_gestellt)
        return {};
    // The marks go onto the picture before the solution is returned, so the drawing matches the
    // sentence added below.
    markieren();
    Loesungsweg weg = m_aufgabe.loesungsweg(m_gefaerbt);
    // The test point is mentioned only when a region was coloured, since only then is it drawn.
    weg.schritte << (m_gefaerbt ? QStringLiteral("Im Bild sind die zwei Gitterpunkte jeder Geraden orange umkreist und "
                                                 "der Prüfpunkt T orange gefüllt.")
                                : QStringLiteral("Im Bild sind die zwei Gitterpunkte jeder Geraden orange umkreist."));
    return weg;
}

void UngleichungsDialog::markieren()
{
    // Through the canvas, so that the marks are drawn anew with the picture wherever it is shown larger.
    QList<QPointF> ringe;
    // Two grid points for each of the three lines, six rings in all, placed through the raster
    // conversions of column and row.
    for (const Gerade &g : m_aufgabe.geraden())
        for (const QPoint p : {g.p(), g.q()})
            ringe << QPointF(raster::spalte(p.x()), raster::zeile(Bruch(p.y())));
    std::optional<QPointF> pruefpunkt;
    // The test point is marked only when the task has one and the fill coloured a region.
    if (const auto t = m_aufgabe.pruefpunkt(); t && m_gefaerbt)
        pruefpunkt = pixel(*t);
    // The lambda captures the ring and point lists by value, so it holds its own copies for
    // whenever the canvas paints it.
    m_bild->canvas().Paint([ringe, pruefpunkt](QPainter &painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        // A half-pixel shift lines the 2-pixel antialiased outlines up with whole pixels.
        painter.translate(0.5, 0.5);
        painter.setPen(QPen(kMarkenfarbe, 2));
        painter.setBrush(Qt::NoBrush);
        for (const QPointF &ring : ringe)
            painter.drawEllipse(ring, 6, 6);
        if (pruefpunkt) {
            painter.setBrush(kMarkenfarbe);
            painter.drawEllipse(*pruefpunkt, 4, 4);
            painter.setFont(tk::font(QStringLiteral("Arial"), 14, true));
            // The letter sits 6 pixels right of and 5 pixels above the dot's centre, just outside
            // its radius of 4.
            painter.drawText(*pruefpunkt + QPointF(6, -5), QStringLiteral("T"));
        }
    });
}

void UngleichungsDialog::kopieren()
{
    // Before the first "&Neu" there is no picture to copy.
    if (!m_bild->hasPicture())
        return;
    tk::copyToClipboard(m_bild->image());
}

QString UngleichungsDialog::aufgabenbeschreibung() const
{
    // Empty before the first task, so the application falls back to the window title and the
    // answer box texts.
    if (!m_gestellt)
        return {};
    const QString geraden = QStringLiteral("Ein Koordinatensystem mit Gitter; drei Geraden sind eingezeichnet, purpur, "
                                           "blau und grün");
    // Without a coloured region there is no inequality to ask for, so the description asks for the
    // equations of the three lines instead.
    return m_gefaerbt ? geraden + QStringLiteral(", und ein Gebiet zwischen ihnen ist türkis gefärbt. Gesucht: zu "
                                                 "jeder Geraden die Ungleichung, die das gefärbte Gebiet beschreibt.")
                      : geraden + QStringLiteral(". Gesucht: die Gleichungen der drei Geraden.");
}
