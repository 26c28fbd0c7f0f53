// SPDX-License-Identifier: GPL-3.0-or-later
#include "loesungswegfenster.h"

#include "toolkit.h"
#include "vorlesen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QFontMetrics>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

LoesungswegFenster::LoesungswegFenster(QWidget *uebungsfenster)
    : QDialog(uebungsfenster, Qt::Tool)
{
    setObjectName(QStringLiteral("LoesungswegFenster"));
    setWindowTitle(QStringLiteral("Lösungsweg"));
    setModal(false);
    // Texts of a whiteboard: large enough to be read from the back of a class.
    setFont(tk::font(QStringLiteral("Arial"), 17));

    m_antwort = new QLabel(this);
    m_antwort->setObjectName(QStringLiteral("LoesungswegAntwort"));
    m_antwort->setTextFormat(Qt::PlainText);
    m_antwort->setWordWrap(true);
    m_antwort->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont fett = font();
    fett.setBold(true);
    m_antwort->setFont(fett);

    m_schritte = new QLabel;
    m_schritte->setObjectName(QStringLiteral("LoesungswegSchritte"));
    m_schritte->setTextFormat(Qt::PlainText);
    m_schritte->setWordWrap(true);
    m_schritte->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_schritte->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A long solution on a small screen scrolls rather than losing its last steps below the screen's edge.
    m_rolle = new QScrollArea(this);
    m_rolle->setWidget(m_schritte);
    m_rolle->setWidgetResizable(true);
    m_rolle->setFrameShape(QFrame::NoFrame);
    m_rolle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    m_schliessen->setObjectName(QStringLiteral("LoesungswegSchliessen"));
    m_schliessen->setAutoDefault(false);
    m_schliessen->setAccessibleName(QStringLiteral("Schließen: Lösungsweg schließen"));
    connect(m_schliessen, &QPushButton::clicked, this, &QDialog::close);

    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(m_antwort);
    spalte->addWidget(m_rolle, 1);
    spalte->addWidget(m_schliessen, 0, Qt::AlignRight);
}

QString LoesungswegFenster::text() const
{
    return m_antwort->text() + QLatin1Char('\n') + m_schritte->text();
}

void LoesungswegFenster::zeige(const Loesungsweg &weg)
{
    m_weg = weg;
    m_antwort->setText(QStringLiteral("Lösung: ") + weg.antwort);
    QStringList zeilen;
    for (int i = 0; i < weg.schritte.size(); ++i)
        zeilen << QStringLiteral("%1. %2").arg(i + 1).arg(weg.schritte.at(i));
    m_schritte->setText(zeilen.join(QLatin1Char('\n')));
    setAccessibleDescription(text());
    // Spoken through the exercise window, which keeps the activation while the solution opens beside it.
    vorlesen::ansagen(parentWidget() ? parentWidget() : this, text());
    const bool schonDa = isVisible();
    platzieren(!schonDa);
    show();
    raise();
    // The window manager's frame is known only once the window is shown: then it is fitted again, in its place.
    QTimer::singleShot(0, this, [this] { platzieren(false); });
}

int LoesungswegFenster::hoeheFuer(int breite) const
{
    const QMargins rand = layout()->contentsMargins();
    const int innen = breite - rand.left() - rand.right();
    const int abstand = layout()->spacing();
    return rand.top() + m_antwort->heightForWidth(innen) + abstand + m_schritte->heightForWidth(innen) + abstand
         + m_schliessen->sizeHint().height() + rand.bottom();
}

void LoesungswegFenster::platzieren(bool neuerOrt)
{
    // The width the longest line would take unbroken, within what a reader's eye can follow.
    const QMargins rand = layout()->contentsMargins();
    int breite = 0;
    const QFontMetrics fm(m_schritte->font());
    const QFontMetrics fmFett(m_antwort->font());
    for (const QString &zeile : m_schritte->text().split(QLatin1Char('\n')))
        breite = std::max(breite, fm.horizontalAdvance(zeile));
    breite = std::max(breite, fmFett.horizontalAdvance(m_antwort->text()));
    breite = std::clamp(breite + rand.left() + rand.right() + 24, kMindestbreite, kHoechstbreite);

    QWidget *uebung = parentWidget();
    const QScreen *bildschirm = uebung && uebung->screen() ? uebung->screen() : QGuiApplication::primaryScreen();
    const QRect frei = bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 1024, 768);
    // The frame the window manager adds around the window: its own once it has been shown, until then that of its
    // exercise window.
    // Window managers report a frame late, some only after the first move: at least a title bar is allowed for, so
    // that the solution's title bar, by which the pupil moves it, never lies above the screen.
    const QSize rahmenZugabe = (isVisible() ? frameGeometry().size() - size()
                                : uebung    ? uebung->frameGeometry().size() - uebung->size()
                                            : QSize(0, 0))
                                   .expandedTo(QSize(0, kTitelleiste));
    QRect uebungsRahmen = uebung ? uebung->frameGeometry() : QRect();
    int rechts = frei.right() - uebungsRahmen.right() - rahmenZugabe.width();
    int links = uebungsRahmen.left() - frei.left() - rahmenZugabe.width();
    // A window centred on a screen of middle size (an 834-pixel dialog on 1366 × 768) leaves too little room on
    // either side, while the screen has room for both: the exercise then moves to the left edge to make that room.
    if (neuerOrt && uebung && !(uebung->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        && std::max(rechts, links) < kMindestbreite
        && frei.width() - uebungsRahmen.width() - rahmenZugabe.width() >= kMindestbreite) {
        uebung->move(frei.left(), uebung->pos().y());
        uebungsRahmen = uebung->frameGeometry();
        rechts = frei.right() - uebungsRahmen.right() - rahmenZugabe.width();
        links = uebungsRahmen.left() - frei.left() - rahmenZugabe.width();
    }

    // Beside the exercise window where the screen has room, narrowed to that room if need be; else in the exercise
    // window's top-right corner, which every exercise keeps for its drawing's margin or its title, not for its boxes.
    QPoint ort;
    if (uebung && std::max(rechts, links) >= kMindestbreite) {
        if (rechts >= std::min(breite, std::max(rechts, links))) {
            breite = std::min(breite, rechts);
            ort = QPoint(uebungsRahmen.right() + 1, uebungsRahmen.top());
        } else {
            breite = std::min(breite, links);
            ort = QPoint(uebungsRahmen.left() - breite - rahmenZugabe.width(), uebungsRahmen.top());
        }
    } else {
        breite = std::min(breite, frei.width() - rahmenZugabe.width());
        ort = uebung ? QPoint(uebungsRahmen.right() + 1 - breite - rahmenZugabe.width(), uebungsRahmen.top())
                     : frei.topLeft();
    }
    const int hoehe = std::min(hoeheFuer(breite), frei.height() - rahmenZugabe.height());
    resize(breite, hoehe);
    if (!neuerOrt)
        ort = pos();
    const QSize aussen = QSize(breite, hoehe) + rahmenZugabe;
    ort.setX(std::clamp(ort.x(), frei.left(), std::max(frei.left(), frei.right() + 1 - aussen.width())));
    // Until the window manager has told its frame, move() places the window's inside, and the title bar goes on top.
    const int oben = frei.top() + (frameGeometry().top() < geometry().top() ? 0 : rahmenZugabe.height());
    ort.setY(std::clamp(ort.y(), oben, std::max(oben, frei.bottom() + 1 - aussen.height() + (oben - frei.top()))));
    move(ort);
}

Loesungswegzeige::Loesungswegzeige(QWidget *uebungsfenster, QPushButton *knopf, std::function<Loesungsweg()> quelle)
    : QObject(uebungsfenster)
    , m_knopf(knopf)
    , m_fenster(new LoesungswegFenster(uebungsfenster))
    , m_quelle(std::move(quelle))
{
    m_knopf->setEnabled(false);
    m_knopf->setAccessibleName(QStringLiteral("Lösungsweg: die Lösung mit ihren Schritten zeigen"));
    m_knopf->setToolTip(QStringLiteral("Zeigt nach dem Prüfen die richtige Antwort und den Weg dorthin."));
    connect(m_knopf, &QPushButton::clicked, this, &Loesungswegzeige::zeigen);
    // The solution belongs to its exercise: it goes when the exercise window is closed or hidden.
    uebungsfenster->installEventFilter(this);
}

bool Loesungswegzeige::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && (event->type() == QEvent::Hide || event->type() == QEvent::Close))
        m_fenster->close();
    return QObject::eventFilter(watched, event);
}

void Loesungswegzeige::freigeben()
{
    m_knopf->setEnabled(true);
}

void Loesungswegzeige::sperren()
{
    m_knopf->setEnabled(false);
    m_fenster->close();
}

void Loesungswegzeige::zeigen()
{
    if (!m_knopf->isEnabled())
        return;
    m_fenster->zeige(m_quelle());
}
