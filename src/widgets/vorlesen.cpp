// SPDX-License-Identifier: GPL-3.0-or-later
#include "vorlesen.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace vorlesen {

namespace {

// The announcer as a notification whose name is its text. Orca speaks such an object, role name first
// ("Benachrichtigung"), whenever it reports itself as shown, whether or not it has the focus.
class AnsageZugang : public QAccessibleWidget
{
public:
    explicit AnsageZugang(Ansage *ansage)
        : QAccessibleWidget(ansage, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text art) const override
    {
        return art == QAccessible::Name ? static_cast<Ansage *>(widget())->text() : QString();
    }
};

// A plain widget that is a window (the parabola and the intersection windows) as a window with its title. Qt gives
// such a widget the role of an anonymous filler, and Orca then neither names the window nor reads it as one.
class FensterZugang : public QAccessibleWidget
{
public:
    explicit FensterZugang(QWidget *fenster)
        : QAccessibleWidget(fenster, QAccessible::Window)
    {
    }
    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }
};

// Qt asks the factories for each class of an object, the most derived first, until one answers. A dialog or a main
// window has been answered at its own class by Qt's factory before "QWidget" is asked, so at "QWidget" only plain
// widgets arrive; this factory, installed after Qt's, is asked there before Qt's.
QAccessibleInterface *fabrik(const QString &klasse, QObject *objekt)
{
    if (!objekt || !objekt->isWidgetType())
        return nullptr;
    if (auto *ansage = qobject_cast<Ansage *>(objekt))
        return new AnsageZugang(ansage);
    auto *widget = static_cast<QWidget *>(objekt);
    if (klasse == QLatin1String("QWidget") && widget->isWindow())
        return new FensterZugang(widget);
    return nullptr;
}

} // namespace

void einrichten()
{
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&fabrik);
        return true;
    }();
    Q_UNUSED(eingerichtet);
}

void ansagen(QWidget *widget, const QString &text)
{
    if (!widget || text.trimmed().isEmpty())
        return;
    Ansage::von(widget->window())->hinzufuegen(text);
}

Ansage *Ansage::von(QWidget *fenster)
{
    if (auto *ansage = fenster->findChild<Ansage *>(QString(), Qt::FindDirectChildrenOnly))
        return ansage;
    return new Ansage(fenster);
}

Ansage::Ansage(QWidget *fenster)
    : QWidget(fenster)
{
    einrichten();
    setObjectName(QStringLiteral("Ansage"));
    // Never drawn, never in a layout, never focused: the announcer exists for screen readers alone.
    setAttribute(Qt::WA_DontShowOnScreen);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
    fenster->installEventFilter(this);
}

void Ansage::hinzufuegen(const QString &text)
{
    // A repeated text in one turn (a task set while its window opens, then announced by the opening) is said once.
    if (m_wartend.isEmpty() || m_wartend.constLast() != text)
        m_wartend.append(text);
    if (!m_geplant) {
        m_geplant = true;
        // Everything one key press sets (a verdict and a hint, or an emptied verdict and a new task) is spoken as
        // one: each announcement interrupts the one before.
        QTimer::singleShot(0, this, [this] {
            m_geplant = false;
            sprechenWennBereit();
        });
    }
}

void Ansage::sprechenWennBereit()
{
    // An inactive window keeps its texts until it is activated: a screen reader that speaks the window's title
    // and focus on activation would otherwise cut them off. A tool window of its own (the worked solution) that
    // holds the activation counts as the window's.
    const QWidget *aktiv = QApplication::activeWindow();
    const QWidget *fenster = parentWidget();
    const bool bereit = fenster->isVisible() && aktiv
                     && (aktiv == fenster || (aktiv->parentWidget() && aktiv->parentWidget()->window() == fenster));
    if (bereit)
        sprechen();
}

void Ansage::sprechen()
{
    if (m_wartend.isEmpty())
        return;
    m_text = m_wartend.join(QLatin1Char('\n'));
    m_wartend.clear();
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent gezeigt(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&gezeigt);
    emit angesagt(m_text);
}

bool Ansage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::WindowActivate && !m_wartend.isEmpty()
        && !m_geplant) {
        // After the activation's own events (the window, its focused control), which the screen reader speaks first.
        m_geplant = true;
        QTimer::singleShot(0, this, [this] {
            m_geplant = false;
            sprechenWennBereit();
        });
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vorlesen
