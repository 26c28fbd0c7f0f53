// SPDX-License-Identifier: GPL-3.0-or-later
#include "loesungswegfenster.h"

#include "toolkit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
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

    m_schritte = new QLabel(this);
    m_schritte->setObjectName(QStringLiteral("LoesungswegSchritte"));
    m_schritte->setTextFormat(Qt::PlainText);
    m_schritte->setWordWrap(true);
    m_schritte->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_schritte->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    schliessen->setObjectName(QStringLiteral("LoesungswegSchliessen"));
    schliessen->setAutoDefault(false);
    schliessen->setAccessibleName(QStringLiteral("Schließen: Lösungsweg schließen"));
    connect(schliessen, &QPushButton::clicked, this, &QDialog::close);

    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(m_antwort);
    spalte->addWidget(m_schritte, 1);
    spalte->addWidget(schliessen, 0, Qt::AlignRight);
    setMinimumWidth(360);
    setMaximumWidth(620);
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
    adjustSize();
    const bool schonDa = isVisible();
    show();
    if (!schonDa)
        platzieren();
    raise();
}

void LoesungswegFenster::platzieren()
{
    QWidget *uebung = parentWidget();
    if (!uebung)
        return;
    const QRect rahmen = uebung->frameGeometry();
    const QScreen *bildschirm = uebung->screen() ? uebung->screen() : QGuiApplication::primaryScreen();
    const QRect frei = bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize groesse = frameGeometry().size().expandedTo(size());
    // Beside the exercise window where the screen has room, else in its top-right corner, which every exercise
    // window keeps for its drawing's margin or its title, never for its answer boxes.
    QPoint ort;
    if (rahmen.right() + 1 + groesse.width() <= frei.right() + 1)
        ort = QPoint(rahmen.right() + 1, rahmen.top());
    else if (rahmen.left() - groesse.width() >= frei.left())
        ort = QPoint(rahmen.left() - groesse.width(), rahmen.top());
    else
        ort = QPoint(rahmen.right() + 1 - groesse.width(), rahmen.top());
    ort.setX(std::clamp(ort.x(), frei.left(), std::max(frei.left(), frei.right() + 1 - groesse.width())));
    ort.setY(std::clamp(ort.y(), frei.top(), std::max(frei.top(), frei.bottom() + 1 - groesse.height())));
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
