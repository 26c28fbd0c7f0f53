// SPDX-License-Identifier: GPL-3.0-or-later
#include "arbeitsblatt.h"

#include "geradengleichungsfenster.h"
#include "parabelbild.h"
#include "uebungsregister.h"

#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace arbeitsblatt {

namespace {

// A graph exercise of the parabola window: its tasks come from the window's generator and are drawn as it draws them.
struct Graphthema {
    // The menu entry's objectName, matched by graphthema() against the names that themen() and the
    // dialog pass around.
    const char *eintrag;
    const char *text;
    const char *format;
    // The three flags pick the generator and the drawing: `exponential` picks the exponential
    // generator, and the other two go on to the parabola generator, the solution and
    // parabelbild::male.
    bool quadratisch, allgemein, exponential;
};

// Only these four entries of the parabola window can go on a sheet; its other entries are not
// listed here and so never appear in themen().
const Graphthema kGraphthemen[] = {
    {"Normalparabel", "Lies die Funktionsgleichung der verschobenen Normalparabel ab.",
     "Schreibe sie als f(x) = x² + bx + c, nach unten geöffnet als f(x) = −x² + bx + c.", true, false, false},
    {"AllgemeineParabeln", "Lies die Funktionsgleichung der Parabel ab.",
     "Schreibe sie als f(x) = ax² + bx + c; Brüche als 3/4.", true, true, false},
    {"Potenzfunktionen1", "Lies die Funktionsgleichung der verschobenen Potenzfunktion ab.",
     "Schreibe sie als f(x) = a(x + d)ⁿ + e, eine Wurzel mit der Hochzahl ½.", false, false, false},
    {"Exponentialfunktion2", "Lies die Funktionsgleichung der Exponentialfunktion ab.",
     "Schreibe sie als f(x) = qˣ oder f(x) = a · qˣ; Brüche als 1/2.", false, false, true},
};

// Looks up an entry by exact name. It gives null for any other entry, which both themen() and
// erzeuge() read as "not a graph exercise".
const Graphthema *graphthema(const QString &eintrag)
{
    for (const Graphthema &g : kGraphthemen)
        if (eintrag == QLatin1String(g.eintrag))
            return &g;
    return nullptr;
}

// A task's drawing, scaled into `feld`: the line window's own drawing routine, as vectors.
void zeichneGerade(QPainter &maler, const QRectF &feld, const GeradengleichungsAufgabe &aufgabe)
{
    // A widget made only to be drawn. It is never shown, so it is resized to its size hint to give
    // render() a size and give the scale below its base.
    Geradenbild bild;
    bild.setzeAufgabe(aufgabe);
    bild.resize(bild.sizeHint());
    // The painter's state is saved and restored so the translation and scale do not carry over
    // into the text printed after the drawing.
    maler.save();
    // The smaller ratio keeps the drawing's proportions inside the field. For example, a 300×200
    // drawing in a 600×600 field gets factors 2 and 3, takes 2, and fills 600×400 from the top
    // left.
    const double faktor = std::min(feld.width() / bild.width(), feld.height() / bild.height());
    maler.translate(feld.topLeft());
    maler.scale(faktor, faktor);
    bild.render(&maler, QPoint(), QRegion(), QWidget::DrawChildren);
    maler.restore();
}

Aufgabe ausRechenaufgabe(const QString &eintrag, std::shared_ptr<const Rechenaufgabe> a)
{
    // The fields in declaration order are: entry, task, form hint, choices, an answer line filled
    // in just below, solution, and an empty drawing.
    Aufgabe blatt{eintrag, a->aufgabentext(), a->formhinweis(), a->wahlmoeglichkeiten(), {}, a->loesungsweg().antwort,
                  {}};
    // Blanks for writing: each box's name and a line after it.
    QStringList teile;
    for (const Antwortfeld &f : a->felder())
        teile.append(f.name + QStringLiteral(" ________________"));
    blatt.antwortzeile = teile.join(QStringLiteral("     "));
    // Only line tasks of the lattice-point kind get a drawing; any other task, including any other
    // kind of line task, leaves `bild` empty and prints without one.
    const auto *gerade = dynamic_cast<const GeradengleichungsAufgabe *>(a.get());
    if (gerade && gerade->art() == GeradengleichungsAufgabe::Art::Gitterpunkte)
        blatt.bild = [a, gerade](QPainter &maler, const QRectF &feld) { zeichneGerade(maler, feld, *gerade); };
    return blatt;
}

Aufgabe ausGraph(const Graphthema &g, Schwierigkeit stufe, Zufall &zufall)
{
    // A non-exponential topic passes `quadratisch` and its negation as the two kind flags. The
    // exponential one uses its own generator and ignores both.
    const ParabelAufgabe a = g.exponential ? ParabelAufgabe::erzeugeExponential(zufall, stufe)
                                           : ParabelAufgabe::erzeuge(zufall, g.quadratisch, !g.quadratisch,
                                                                     g.allgemein, stufe);
    // An exponential topic is never treated as quadratic for the solution or the drawing, whatever
    // its `quadratisch` flag says.
    const bool quadratisch = g.quadratisch && !g.exponential;
    Aufgabe blatt{QString::fromLatin1(g.eintrag), QString::fromUtf8(g.text), QString::fromUtf8(g.format), {},
                  QStringLiteral("f(x) = ________________________________"),
                  a.loesungsweg(quadratisch, g.allgemein).antwort, {}};
    // The task is captured by value, so the drawing can still be made after ausGraph has returned.
    blatt.bild = [a, quadratisch, allgemein = g.allgemein](QPainter &maler, const QRectF &feld) {
        parabelbild::male(maler, feld, a, quadratisch, allgemein);
    };
    return blatt;
}

} // namespace

// The list keeps the registry's order. Only places of the entry kind that have a calculation topic
// or a graph topic count; headings and other kinds are skipped.
QStringList themen()
{
    QStringList liste;
    for (const uebungsregister::Platz &platz : uebungsregister::plaetze()) {
        const QString name = QString::fromLatin1(platz.name);
        if (platz.art == uebungsregister::Platz::Art::Eintrag
            && (uebungsregister::rechenthema(name) || graphthema(name)))
            liste.append(name);
    }
    return liste;
}

std::vector<Aufgabe> erzeuge(const QStringList &themen, Schwierigkeit stufe, int anzahl, Zufall &zufall)
{
    std::vector<Aufgabe> aufgaben;
    // Each chosen exercise as a maker of its next task.
    std::vector<std::function<Aufgabe()>> macher;
    for (const QString &t : themen) {
        if (std::shared_ptr<Rechenthema> thema = uebungsregister::rechenthema(t)) {
            // Each call makes a fresh random task. The generator is held by reference, which holds
            // because every call happens before erzeuge returns.
            macher.push_back([t, thema, stufe, &zufall] {
                // The generated task is wrapped in a shared pointer so that a drawing lambda made
                // from it can keep it alive.
                return ausRechenaufgabe(t, std::shared_ptr<const Rechenaufgabe>(thema->erzeuge(zufall, stufe)));
            });
        } else if (const Graphthema *g = graphthema(t)) {
            macher.push_back([g, stufe, &zufall] { return ausGraph(*g, stufe, zufall); });
        }
    }
    // With no usable topic, or a topic list that is empty, the result is empty whatever `anzahl`
    // asks for.
    if (macher.empty())
        return aufgaben;
    for (int i = 0; i < anzahl; ++i)
        aufgaben.push_back(macher[static_cast<std::size_t>(i) % macher.size()]());
    return aufgaben;
}

void drucke(QPagedPaintDevice &geraet, const std::vector<Aufgabe> &aufgaben, Schwierigkeit stufe)
{
    // The margins are set before the painter opens the device, so the pages it paints use that
    // layout.
    geraet.setPageMargins(QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter);
    QPainter maler(&geraet);
    const QRectF seite(0, 0, geraet.width(), geraet.height());
    // This gives device pixels per millimetre, and all sizes below are written in millimetres
    // through it. At 300 dpi, mm ≈ 11.81, so the 5.5 mm title font is 64 pixels after truncation.
    const double mm = geraet.logicalDpiY() / 25.4;
    QFont titelschrift(QStringLiteral("Liberation Sans"));
    titelschrift.setPixelSize(static_cast<int>(5.5 * mm));
    titelschrift.setBold(true);
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(static_cast<int>(3.6 * mm));
    QFont klein = schrift;
    klein.setPixelSize(static_cast<int>(2.9 * mm));

    // Topic titles without repeats, in order of first appearance. The heading of both the task
    // pages and the key lists them.
    QStringList namen;
    for (const Aufgabe &a : aufgaben)
        if (!namen.contains(uebungsregister::titel(a.eintrag)))
            namen.append(uebungsregister::titel(a.eintrag));
    double y = seite.top();
    // Draws the title, the line with topics, level and date, and a rule. It moves the shared `y`
    // down by 19 mm in all.
    const auto kopf = [&](const QString &titel) {
        maler.setFont(titelschrift);
        maler.drawText(QRectF(seite.left(), y, seite.width(), 8 * mm), Qt::AlignLeft | Qt::AlignVCenter, titel);
        y += 9 * mm;
        maler.setFont(klein);
        maler.drawText(QRectF(seite.left(), y, seite.width(), 5 * mm), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("%1 · Schwierigkeitsgrad %2 · %3")
                           .arg(namen.join(QStringLiteral(", ")), schwierigkeit::name(stufe),
                                QLocale().toString(QDate::currentDate(), QStringLiteral("dd.MM.yyyy"))));
        y += 6 * mm;
        maler.drawLine(QPointF(seite.left(), y), QPointF(seite.right(), y));
        y += 4 * mm;
    };
    // The wrapped height is measured with the same flags the text is drawn with, so `y` moves down
    // by exactly the space the paragraph takes.
    const auto absatz = [&](const QFont &f, const QString &text, double einzug) {
        maler.setFont(f);
        const QRectF raum(seite.left() + einzug, y, seite.width() - einzug, seite.bottom() - y);
        const QRectF noetig = maler.boundingRect(raum, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        maler.drawText(raum, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        y += noetig.height();
    };

    kopf(QStringLiteral("Arbeitsblatt"));
    maler.setFont(schrift);
    maler.drawText(QRectF(seite.left(), y, seite.width(), 6 * mm), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Name: ______________________________     Datum: ______________"));
    y += 10 * mm;
    const double einzug = 9 * mm;
    const double bildgroesse = 60 * mm;
    for (std::size_t i = 0; i < aufgaben.size(); ++i) {
        const Aufgabe &a = aufgaben[i];
        const bool mitBild = static_cast<bool>(a.bild);
        // A task starts on a new page when it would not end on this one.
        const double braucht = 30 * mm + (mitBild ? bildgroesse : 0);
        if (y + braucht > seite.bottom()) {
            geraet.newPage();
            y = seite.top();
        }
        maler.setFont(schrift);
        // The task number sits in the 9 mm indent column, and every paragraph of the task starts
        // after it.
        maler.drawText(QRectF(seite.left(), y, einzug, 6 * mm), Qt::AlignLeft | Qt::AlignTop,
                       QStringLiteral("%1.").arg(i + 1));
        absatz(schrift, a.text, einzug);
        if (!a.format.isEmpty())
            absatz(klein, a.format, einzug);
        y += 2 * mm;
        if (mitBild) {
            // The drawing is given a 60 mm square, and the drawing functions scale themselves into
            // it.
            a.bild(maler, QRectF(seite.left() + einzug, y, bildgroesse, bildgroesse));
            y += bildgroesse + 2 * mm;
        }
        if (!a.wahl.isEmpty())
            absatz(schrift, QStringLiteral("☐ ") + a.wahl.join(QStringLiteral("    ☐ ")), einzug);
        y += 3 * mm;
        absatz(schrift, a.antwortzeile, einzug);
        y += 7 * mm;
    }

    // The key always starts on a page of its own, even when the last task left room.
    geraet.newPage();
    y = seite.top();
    kopf(QStringLiteral("Lösungen zum Arbeitsblatt"));
    for (std::size_t i = 0; i < aufgaben.size(); ++i) {
        // Each solution is assumed to need 12 mm. A longer one is not measured beforehand and can
        // run past the bottom.
        if (y + 12 * mm > seite.bottom()) {
            geraet.newPage();
            y = seite.top();
        }
        maler.setFont(schrift);
        maler.drawText(QRectF(seite.left(), y, einzug, 6 * mm), Qt::AlignLeft | Qt::AlignTop,
                       QStringLiteral("%1.").arg(i + 1));
        absatz(schrift, aufgaben[i].loesung, einzug);
        y += 2.5 * mm;
    }
}

bool alsPdf(const QString &pfad, const std::vector<Aufgabe> &aufgaben, Schwierigkeit stufe)
{
    {
        // The writer lives in its own block. It is destroyed when the block ends, which finishes
        // and closes the file before its size is read below.
        QPdfWriter pdf(pfad);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(300);
        pdf.setTitle(QStringLiteral("Murvantel – Arbeitsblatt"));
        pdf.setCreator(QStringLiteral("Murvantel"));
        drucke(pdf, aufgaben, stufe);
    }
    // A file that is missing or empty after writing counts as a failure.
    return QFile(pfad).size() > 0;
}

} // namespace arbeitsblatt

ArbeitsblattDialog::ArbeitsblattDialog(Zufall &zufall, tk::Dialogfuehrung &dialoge, QWidget *parent)
    : QDialog(parent)
    , m_zufall(zufall)
    , m_dialoge(dialoge)
{
    setObjectName(QStringLiteral("ArbeitsblattDialog"));
    setWindowTitle(QStringLiteral("Arbeitsblatt drucken"));
    auto *spalte = new QVBoxLayout(this);
    auto *hinweis = new QLabel(QStringLiteral("Aufgaben der gewählten Übungen, danach die Lösungen auf einer eigenen "
                                              "Seite."),
                               this);
    hinweis->setWordWrap(true);
    spalte->addWidget(hinweis);

    auto *formular = new QFormLayout;
    m_themen = new QListWidget(this);
    m_themen->setObjectName(QStringLiteral("ArbeitsblattThemen"));
    for (const QString &t : arbeitsblatt::themen()) {
        auto *eintrag = new QListWidgetItem(uebungsregister::titel(t), m_themen);
        // The list shows the readable title but keeps the menu entry in the user role, which
        // gewaehlteThemen() returns and erzeuge() looks up.
        eintrag->setData(Qt::UserRole, t);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        eintrag->setCheckState(Qt::Unchecked);
    }
    // The list is tall enough for every topic plus one spare row, so no topic is hidden behind a
    // scroll bar.
    m_themen->setMinimumHeight(m_themen->sizeHintForRow(0) * (m_themen->count() + 1));
    auto *themenName = new QLabel(QStringLiteral("Ü&bungen:"), this);
    themenName->setBuddy(m_themen);
    formular->addRow(themenName, m_themen);
    m_stufe = new QComboBox(this);
    m_stufe->setObjectName(QStringLiteral("ArbeitsblattStufe"));
    for (const Schwierigkeit s : {Schwierigkeit::Leicht, Schwierigkeit::Mittel, Schwierigkeit::Schwer})
        m_stufe->addItem(schwierigkeit::name(s), static_cast<int>(s));
    auto *stufeName = new QLabel(QStringLiteral("&Schwierigkeitsgrad:"), this);
    stufeName->setBuddy(m_stufe);
    formular->addRow(stufeName, m_stufe);
    m_anzahl = new QSpinBox(this);
    m_anzahl->setObjectName(QStringLiteral("ArbeitsblattAnzahl"));
    m_anzahl->setRange(1, 60);
    m_anzahl->setValue(10);
    auto *anzahlName = new QLabel(QStringLiteral("&Anzahl der Aufgaben:"), this);
    anzahlName->setBuddy(m_anzahl);
    formular->addRow(anzahlName, m_anzahl);
    spalte->addLayout(formular);

    auto *knoepfe = new QDialogButtonBox(this);
    m_pdf = knoepfe->addButton(QStringLiteral("Als &PDF speichern …"), QDialogButtonBox::ActionRole);
    m_pdf->setObjectName(QStringLiteral("ArbeitsblattPdf"));
    m_drucken = knoepfe->addButton(QStringLiteral("&Drucken …"), QDialogButtonBox::ActionRole);
    m_drucken->setObjectName(QStringLiteral("ArbeitsblattDrucken"));
    m_abbrechen = knoepfe->addButton(QStringLiteral("Schlie&ßen"), QDialogButtonBox::RejectRole);
    m_abbrechen->setObjectName(QStringLiteral("ArbeitsblattSchliessen"));
    spalte->addWidget(knoepfe);

    // Closing only hides the dialog, so the ticked topics, level and count remain for the next
    // time it is shown.
    connect(m_abbrechen, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_pdf, &QPushButton::clicked, this, [this] {
        if (gewaehlteThemen().isEmpty()) {
            m_dialoge.nachricht(QStringLiteral("Bitte mindestens eine Übung wählen."), tk::MsgType::Information,
                                tk::MsgButtons::Ok);
            return;
        }
        // The suggested file is arbeitsblatt.pdf in the documents folder. An empty path means the
        // pupil cancelled, and nothing is written.
        QString pfad = m_dialoge.speicherort(
            this, QStringLiteral("Arbeitsblatt als PDF speichern"),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/arbeitsblatt.pdf"),
            QStringLiteral("PDF-Dateien (*.pdf)"));
        if (pfad.isEmpty())
            return;
        // ".pdf" is added when missing, ignoring case: "blatt" becomes "blatt.pdf", while
        // "Blatt.PDF" stays as it is.
        if (!pfad.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            pfad += QStringLiteral(".pdf");
        if (!speicherePdf(pfad))
            m_dialoge.nachricht(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(pfad),
                                tk::MsgType::Information, tk::MsgButtons::Ok);
    });
    connect(m_drucken, &QPushButton::clicked, this, [this] {
        if (gewaehlteThemen().isEmpty()) {
            m_dialoge.nachricht(QStringLiteral("Bitte mindestens eine Übung wählen."), tk::MsgType::Information,
                                tk::MsgButtons::Ok);
            return;
        }
        QPrinter drucker(QPrinter::HighResolution);
        QPrintDialog dialog(&drucker, this);
        dialog.setWindowTitle(QStringLiteral("Arbeitsblatt drucken"));
        // The tasks are made only after the print dialog is accepted. Each print and each PDF
        // draws new random tasks, so two sheets from the same choices differ.
        if (m_dialoge.modal(&dialog) == QDialog::Accepted)
            arbeitsblatt::drucke(drucker, arbeitsblatt::erzeuge(gewaehlteThemen(), stufe(), anzahl(), m_zufall),
                                 stufe());
    });
    tk::escapeCloses(this, m_abbrechen);
}

void ArbeitsblattDialog::anzeigen(Schwierigkeit stufe)
{
    m_stufe->setCurrentIndex(m_stufe->findData(static_cast<int>(stufe)));
    tk::showWindow(this);
    m_themen->setFocus();
}

QStringList ArbeitsblattDialog::gewaehlteThemen() const
{
    QStringList liste;
    for (int i = 0; i < m_themen->count(); ++i)
        if (m_themen->item(i)->checkState() == Qt::Checked)
            liste.append(m_themen->item(i)->data(Qt::UserRole).toString());
    return liste;
}

Schwierigkeit ArbeitsblattDialog::stufe() const
{
    return static_cast<Schwierigkeit>(m_stufe->currentData().toInt());
}

int ArbeitsblattDialog::anzahl() const
{
    return m_anzahl->value();
}

bool ArbeitsblattDialog::speicherePdf(const QString &pfad)
{
    // The check is repeated here so that a caller not going through the button also gets false
    // with nothing chosen.
    const QStringList t = gewaehlteThemen();
    if (t.isEmpty())
        return false;
    return arbeitsblatt::alsPdf(pfad, arbeitsblatt::erzeuge(t, stufe(), anzahl(), m_zufall), stufe());
}
