// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfefenster.h"

#include "bildschirmplatz.h"
#include "toolkit.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

HilfeFenster::HilfeFenster(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Hilfe"));
    setWindowTitle(QStringLiteral("Hilfe"));
    setModal(false);
    resize(560, 600);

    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("Hilfetext"));
    m_text->setAccessibleName(QStringLiteral("Hilfetext"));
    m_text->setOpenLinks(false);
    m_text->setFont(tk::font(QStringLiteral("Arial"), 15));

    m_schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    m_schliessen->setObjectName(QStringLiteral("Schliessen"));
    m_schliessen->setAccessibleName(QStringLiteral("Hilfe schließen"));
    m_schliessen->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_schliessen, 0, Qt::AlignRight);

    connect(m_schliessen, &QPushButton::clicked, this, &QDialog::hide);
    tk::releaseScreenPictureWhenClosed(this);
    bildschirmplatz::imBildschirmHalten(this);
}

QString HilfeFenster::seitentext(const QString &seite)
{
    for (const QString &name : {seite, QStringLiteral("uebersicht.html")}) {
        QFile datei(QStringLiteral(":/hilfe/") + name);
        // The line break that ends the file is no part of the page.
        if (!name.isEmpty() && datei.open(QIODevice::ReadOnly))
            return QString::fromUtf8(datei.readAll()).trimmed();
    }
    return QString();
}

bool HilfeFenster::eventFilter(QObject *watched, QEvent *event)
{
    // Not when the window is only minimised (a hide the window system makes): it comes back with its help.
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous()
        && !parentWidget()->isVisible())
        hide();
    return QDialog::eventFilter(watched, event);
}

void HilfeFenster::besitzerGeht()
{
    hide();
    setParent(nullptr, windowFlags());
}

void HilfeFenster::zeigen(QWidget *fenster, const QString &seite)
{
    QWidget *besitzer = fenster ? fenster->window() : nullptr;
    if (besitzer == this)
        return;
    if (besitzer && parentWidget() != besitzer) {
        // A modal window blocks every window but its own children: the help belongs to the window it explains.
        if (parentWidget()) {
            disconnect(parentWidget(), &QObject::destroyed, this, &HilfeFenster::besitzerGeht);
            parentWidget()->removeEventFilter(this);
        }
        setParent(besitzer, windowFlags());
        connect(besitzer, &QObject::destroyed, this, &HilfeFenster::besitzerGeht);
        besitzer->installEventFilter(this);
    }
    setWindowTitle(besitzer && !besitzer->windowTitle().isEmpty()
                       ? QStringLiteral("Hilfe – ") + besitzer->windowTitle()
                       : QStringLiteral("Hilfe"));
    m_text->setHtml(seitentext(seite));
    if (!isVisible()) {
        // No taller or wider than the screen has room for, so that "Schließen" is on it; the text scrolls. The
        // frame is taken to be that of the window asking, until the help has one of its own.
        const QMargins rahmen = bildschirmplatz::rahmen(this, besitzer);
        resize(size().boundedTo(bildschirmplatz::platz(besitzer ? besitzer : this, rahmen)));
        if (besitzer) {
            // Beside the window when there is room on its screen; otherwise over the part of it that holds the
            // fewest of its answer boxes and buttons, so that the pupil can read the help and still type.
            const QRect aussen = besitzer->frameGeometry();
            const QSize eigen = size().grownBy(rahmen);
            QList<QRect> freihalten;
            for (QWidget *w : besitzer->findChildren<QWidget *>())
                if (w->isVisible() && (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractButton *>(w)))
                    freihalten << QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
            const QScreen *s = besitzer->screen();
            const QRect frei = s ? s->availableGeometry() : aussen.united(QRect(aussen.topLeft(), eigen));
            const QPoint ecke = bildschirmplatz::nebenPlatz(eigen, aussen, freihalten, frei);
            move(ecke);
        }
    }
    show();
    raise();
    activateWindow();
    m_text->setFocus();
}
