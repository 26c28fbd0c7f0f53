// SPDX-License-Identifier: GPL-3.0-or-later
#include "bildschirmplatz.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace bildschirmplatz {

namespace {

QMargins eigenerRahmen(const QWidget *fenster)
{
    const QRect innen = fenster->geometry();
    const QRect aussen = fenster->frameGeometry();
    return QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                    aussen.bottom() - innen.bottom());
}

const QScreen *bildschirmVon(const QWidget *fenster)
{
    const QScreen *s = fenster->screen();
    return s ? s : QGuiApplication::primaryScreen();
}

// Fits the window once the window system has settled its geometry after a show or a change of state. That takes a
// while: a window restored from maximised gets its normal geometry only after its change of state has been
// announced, and a window manager adds its frame (and may move the window) after the show. So for a moment after
// either, moves and resizes are watched too; later ones are the pupil's own and are left alone, unless the window
// grows past the screen.
class Hueter : public QObject
{
public:
    explicit Hueter(QWidget *fenster)
        : QObject(fenster)
        , m_fenster(fenster)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_fenster)
            return false;
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WindowStateChange:
            m_seit.start();
            bestellen();
            break;
        case QEvent::Move:
            if (m_seit.isValid() && m_seit.elapsed() < kEinschwingen)
                bestellen();
            break;
        case QEvent::Resize:
            bestellen();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr qint64 kEinschwingen = 1000; // ms

    void bestellen()
    {
        if (m_bestellt)
            return;
        m_bestellt = true;
        QTimer::singleShot(0, this, [this] {
            m_bestellt = false;
            if (m_fenster && m_fenster->isVisible())
                einpassen(m_fenster);
        });
    }

    QPointer<QWidget> m_fenster;
    QElapsedTimer m_seit;
    bool m_bestellt = false;
};

} // namespace

QMargins rahmen(const QWidget *fenster, const QWidget *vorbild)
{
    if (fenster->testAttribute(Qt::WA_WState_Created) && fenster->isVisible())
        return eigenerRahmen(fenster);
    if (vorbild && vorbild->isVisible())
        return eigenerRahmen(vorbild);
    return {};
}

QSize platz(const QWidget *fenster, const QMargins &rahmen)
{
    const QScreen *s = bildschirmVon(fenster);
    if (!s)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return s->availableGeometry().size().shrunkBy(rahmen).expandedTo(QSize(1, 1));
}

void einpassen(QWidget *fenster)
{
    if (fenster->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QScreen *s = bildschirmVon(fenster);
    if (!s)
        return;
    const QMargins r = rahmen(fenster);
    const QSize groesse = fenster->size().boundedTo(platz(fenster, r)).expandedTo(fenster->minimumSize());
    if (groesse != fenster->size())
        fenster->resize(groesse);
    const QRect frei = s->availableGeometry();
    const QSize aussen = groesse.grownBy(r);
    const QPoint ort = fenster->frameGeometry().topLeft();
    const QPoint neu(std::clamp(ort.x(), frei.left(), std::max(frei.left(), frei.right() + 1 - aussen.width())),
                     std::clamp(ort.y(), frei.top(), std::max(frei.top(), frei.bottom() + 1 - aussen.height())));
    if (neu != ort)
        fenster->move(neu);
}

void imBildschirmHalten(QWidget *fenster)
{
    fenster->installEventFilter(new Hueter(fenster));
}

QPoint nebenPlatz(const QSize &groesse, const QRect &neben, const QList<QRect> &freihalten, const QRect &frei)
{
    const int abstand = 8;
    const auto passt = [&](QPoint p) { return frei.contains(QRect(p, groesse)); };
    for (const QPoint p : {QPoint(neben.right() + 1 + abstand, neben.top()),
                           QPoint(neben.left() - abstand - groesse.width(), neben.top()),
                           QPoint(neben.left(), neben.bottom() + 1 + abstand),
                           QPoint(neben.left(), neben.top() - abstand - groesse.height())}) {
        // Slid along the window's edge into the free area, if it fits there.
        const QPoint q(std::clamp(p.x(), frei.left(), std::max(frei.left(), frei.right() + 1 - groesse.width())),
                       std::clamp(p.y(), frei.top(), std::max(frei.top(), frei.bottom() + 1 - groesse.height())));
        if (passt(q) && !QRect(q, groesse).intersects(neben))
            return q;
    }
    const auto verdeckt = [&](QPoint p) {
        const QRect r(p, groesse);
        qint64 flaeche = 0;
        for (const QRect &k : freihalten) {
            const QRect s = r.intersected(k);
            flaeche += qint64(s.width()) * s.height();
        }
        return flaeche;
    };
    const int rechts = std::max(frei.left(), frei.right() + 1 - groesse.width());
    const int unten = std::max(frei.top(), frei.bottom() + 1 - groesse.height());
    QPoint beste(rechts, frei.top());
    qint64 wenigste = verdeckt(beste);
    for (const QPoint p : {QPoint(frei.left(), frei.top()), QPoint(rechts, unten), QPoint(frei.left(), unten)})
        if (const qint64 v = verdeckt(p); v < wenigste) {
            wenigste = v;
            beste = p;
        }
    return beste;
}

} // namespace bildschirmplatz
