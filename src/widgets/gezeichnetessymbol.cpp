// SPDX-License-Identifier: GPL-3.0-or-later
#include "gezeichnetessymbol.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace tk {
namespace {

// The pixmaps an engine has made, by their size in device pixels; an icon shows at one or two sizes.
class Vorrat
{
public:
    // Looks the size up as a width and height pair; only on a miss is machen called, and its
    // result is stored even if null, so later calls with the same size return that pixmap without
    // calling machen again.
    template <class Machen>
    QPixmap holen(const QSize &groesse, Machen machen)
    {
        const auto schluessel = std::pair(groesse.width(), groesse.height());
        auto it = m_bilder.find(schluessel);
        if (it == m_bilder.end())
            it = m_bilder.emplace(schluessel, machen()).first;
        return it->second;
    }

private:
    std::map<std::pair<int, int>, QPixmap> m_bilder;
};

// Draws by handing a painter and a target rectangle to the stored function; pixmaps are cached per
// device size.
class GezeichnetEngine : public QIconEngine
{
public:
    explicit GezeichnetEngine(std::function<void(QPainter &, const QRectF &)> zeichne)
        : m_zeichne(std::move(zeichne))
    {
    }

    void paint(QPainter *maler, const QRect &feld, QIcon::Mode, QIcon::State) override
    {
        // Painting goes straight into the given field with no cache, so it works at any size.
        m_zeichne(*maler, QRectF(feld));
    }

    QPixmap pixmap(const QSize &groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        return scaledPixmap(groesse, modus, zustand, 1.0);
    }

    QPixmap scaledPixmap(const QSize &groesse, QIcon::Mode, QIcon::State, qreal skala) override
    {
        // Example: 16×16 at skala 2 gives a 32×32 pixmap with device pixel ratio 2, while the
        // function still draws into a 16×16 logical rectangle.
        const QSize geraet = groesse * skala;
        // A zero or negative side returns a null pixmap and is not cached.
        if (geraet.isEmpty())
            return {};
        return m_vorrat.holen(geraet, [&] {
            QPixmap bild(geraet);
            bild.setDevicePixelRatio(skala);
            bild.fill(Qt::transparent);
            QPainter maler(&bild);
            m_zeichne(maler, QRectF(QPointF(0, 0), QSizeF(groesse)));
            return bild;
        });
    }

    QSize actualSize(const QSize &groesse, QIcon::Mode, QIcon::State) override { return groesse; }
    // The copy shares the drawing function but starts with an empty cache.
    QIconEngine *clone() const override { return new GezeichnetEngine(m_zeichne); }
    QString key() const override { return QStringLiteral("murvantel-gezeichnet"); }

private:
    std::function<void(QPainter &, const QRectF &)> m_zeichne;
    Vorrat m_vorrat;
};

class DateienEngine : public QIconEngine
{
public:
    DateienEngine(QString muster, QList<int> groessen)
        : m_muster(std::move(muster))
        , m_groessen(std::move(groessen))
    {
        // The sizes must be ascending for the lower_bound search in pixmap.
        std::sort(m_groessen.begin(), m_groessen.end());
    }

    void paint(QPainter *maler, const QRect &feld, QIcon::Mode modus, QIcon::State zustand) override
    {
        // The pixmap is asked for in device pixels, and drawPixmap fits it back into the logical
        // field.
        maler->drawPixmap(feld, pixmap(feld.size() * maler->device()->devicePixelRatio(), modus, zustand));
    }

    // The smallest file at least as large as asked, scaled down if it is larger; the largest if none is.
    QPixmap pixmap(const QSize &groesse, QIcon::Mode, QIcon::State) override
    {
        if (groesse.isEmpty() || m_groessen.isEmpty())
            return {};
        // Example: with sizes 16, 32 and 48, a request for 20×24 gives seite 24, which selects
        // file 32, scaled to 20×20; a request for 64 selects 48, which is scaled up.
        const int seite = std::max(groesse.width(), groesse.height());
        const auto passend = std::lower_bound(m_groessen.cbegin(), m_groessen.cend(), seite);
        const int datei = passend == m_groessen.cend() ? m_groessen.back() : *passend;
        QPixmap bild = m_vorrat.holen(QSize(datei, datei), [&] {
            // The size is put into the pattern's placeholder; a file that cannot be read gives a
            // null pixmap, which is cached and returned unscaled.
            return QPixmap::fromImage(QImageReader(m_muster.arg(datei)).read());
        });
        return bild.size() == groesse || bild.isNull()
                   ? bild
                   : bild.scaled(groesse, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QSize actualSize(const QSize &groesse, QIcon::Mode, QIcon::State) override { return groesse; }
    // Each file is reported as a square of its size.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> groessen;
        for (const int g : std::as_const(m_groessen))
            groessen.append(QSize(g, g));
        return groessen;
    }
    QIconEngine *clone() const override { return new DateienEngine(m_muster, m_groessen); }
    QString key() const override { return QStringLiteral("murvantel-dateien"); }

private:
    QString m_muster;
    QList<int> m_groessen;
    Vorrat m_vorrat;
};

} // namespace

// The QIcon takes ownership of the new engine.
QIcon gezeichnetesSymbol(std::function<void(QPainter &, const QRectF &)> zeichne)
{
    return QIcon(new GezeichnetEngine(std::move(zeichne)));
}

QIcon symbolAusDateien(const QString &muster, const QList<int> &groessen)
{
    return QIcon(new DateienEngine(muster, groessen));
}

} // namespace tk
