// SPDX-License-Identifier: GPL-3.0-or-later
#include "ungleichungsdialog.h"

#include "rasterzeichnung.h"

#include <QFrame>
#include <QHeaderView>
#include <QTableWidget>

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
    QLineEdit *antworten[3] = {tk::edit(this, "Edit1", {472, 24, 138, 29}, gross),
                               tk::edit(this, "Edit2", {472, 64, 138, 29}, gross),
                               tk::edit(this, "Edit3", {472, 104, 138, 29}, gross)};
    antworten[0]->setAccessibleName(QStringLiteral("Antwort zur purpurnen Geraden"));
    antworten[1]->setAccessibleName(QStringLiteral("Antwort zur blauen Geraden"));
    antworten[2]->setAccessibleName(QStringLiteral("Antwort zur grünen Geraden"));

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
    for (int zeile = 0; zeile < 3; ++zeile) {
        // Column 0 is the fixed heading column.
        auto *kopf = new QTableWidgetItem;
        kopf->setFlags(Qt::ItemIsEnabled);
        kopf->setBackground(palette().color(QPalette::Button));
        m_gleichungen->setItem(zeile, 0, kopf);
        auto *zelle = new QTableWidgetItem;
        zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_gleichungen->setItem(zeile, 1, zelle);
    }
    m_gleichungen->setVisible(false);

    m_kopieren = tk::button(this, "Button3", {227, 396, 71, 26}, QStringLiteral("&Kopieren"), font());
    m_pruefen = tk::button(this, "Button2", {307, 396, 71, 26}, QStringLiteral("&Prüfen"), font());
    m_neu = tk::button(this, "Button1", {386, 396, 65, 26}, QStringLiteral("&Neu"), font());
    m_abbrechen = tk::cancelButton(this, "CancelBtn", {460, 396, 77, 27}, font());
    m_hilfe = tk::helpButton(this, "HelpBtn", {544, 396, 77, 27}, font());
    m_kopieren->setAccessibleName(QStringLiteral("Kopieren: Bild in die Zwischenablage"));
    m_pruefen->setAccessibleName(QStringLiteral("Prüfen: Gleichungen der Geraden zeigen"));
    m_neu->setAccessibleName(QStringLiteral("Neu: neue Aufgabe"));
    m_abbrechen->setAccessibleName(QStringLiteral("Abbrechen: Fenster schließen"));
    m_hilfe->setAccessibleName(QStringLiteral("Hilfe"));

    setTabOrder(m_abbrechen, m_hilfe);
    setTabOrder(m_hilfe, m_neu);
    setTabOrder(m_neu, m_pruefen);
    setTabOrder(m_pruefen, antworten[0]);
    setTabOrder(antworten[0], antworten[1]);
    setTabOrder(antworten[1], antworten[2]);
    setTabOrder(antworten[2], m_gleichungen);
    setTabOrder(m_gleichungen, m_kopieren);
    antworten[0]->setFocus();

    connect(m_neu, &QPushButton::clicked, this, &UngleichungsDialog::neueAufgabe);
    connect(m_pruefen, &QPushButton::clicked, this, &UngleichungsDialog::gleichungenZeigen);
    connect(m_kopieren, &QPushButton::clicked, this, &UngleichungsDialog::kopieren);
    connect(m_abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void UngleichungsDialog::oeffnen(int)
{
    m_umgebung.dialoge.modal(this);
}

void UngleichungsDialog::zuruecksetzen()
{
    m_gleichungen->setVisible(false);
}

void UngleichungsDialog::neueAufgabe()
{
    zuruecksetzen();
    static const char *const farben[3] = {"Purpur", "Blau", "Grün"};
    for (int zeile = 0; zeile < 3; ++zeile)
        m_gleichungen->item(zeile, 0)->setText(QString::fromUtf8(farben[zeile]));

    m_aufgabe = UngleichungsAufgabe::erzeuge(m_umgebung.zufall);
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
    canvas.FloodFill(f.x(), f.y(), tk::clWhite, rasterflaeche);

    canvas.Brush = tk::clWhite;
    rasterzeichnung::gitter(canvas);
    rasterzeichnung::achsen(canvas, 170, 170, 197);
}

void UngleichungsDialog::gleichungenZeigen()
{
    m_gleichungen->setVisible(true);
}

void UngleichungsDialog::kopieren()
{
    // Before the first "&Neu" there is no picture to copy.
    if (!m_bild->hasPicture())
        return;
    tk::copyToClipboard(m_bild->image());
}
