// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfefenster.h"

#include "bildschirmplatz.h"
#include "toolkit.h"

#include <QFile>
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
        if (parentWidget())
            disconnect(parentWidget(), &QObject::destroyed, this, &HilfeFenster::besitzerGeht);
        setParent(besitzer, windowFlags());
        connect(besitzer, &QObject::destroyed, this, &HilfeFenster::besitzerGeht);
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
            // Beside the window when there is room on its screen, otherwise over its right edge.
            const QRect aussen = besitzer->frameGeometry();
            const QSize eigen = size().grownBy(rahmen);
            QPoint pos(aussen.right() + 8, aussen.top());
            if (QScreen *s = besitzer->screen()) {
                const QRect frei = s->availableGeometry();
                pos.setX(std::clamp(pos.x(), frei.left(), std::max(frei.left(), frei.right() + 1 - eigen.width())));
                pos.setY(std::clamp(pos.y(), frei.top(), std::max(frei.top(), frei.bottom() + 1 - eigen.height())));
            }
            move(pos);
        }
    }
    show();
    raise();
    activateWindow();
    m_text->setFocus();
}
