// SPDX-License-Identifier: GPL-3.0-or-later
// The start page in the main window: every topic of the menus Klasse 7, 8 and 9 as a tile with a small drawing,
// grouped as the menus group them, each opening its exercise and showing how the pupil's last answers there went.
#pragma once

#include "uebungsregister.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <utility>

class QGridLayout;
class QGroupBox;
class QPainter;
class QToolButton;

class Startseite : public QWidget
{
    Q_OBJECT
public:
    explicit Startseite(QWidget *parent = nullptr);

    // Right and wrong answers of each exercise (by its menu entry's objectName) over its last answers; an exercise
    // without answers shows "Noch nicht geübt". Until it is first called the tiles show their titles alone.
    void zeigeBilanz(const QHash<QString, std::pair<int, int>> &bilanz, int ueber);
    // The tile of a menu entry.
    QToolButton *kachel(const QString &eintrag) const;

    // Draws the small picture of a topic into a square, on its own white paper.
    static void zeichneSymbol(QPainter &maler, const QRectF &feld, const QString &eintrag);

signals:
    void gewaehlt(const uebungsregister::Platz &platz);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Enter and Return open the tile that has the focus, as Space does.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Gruppe {
        QGroupBox *rahmen;
        QGridLayout *raster;
        QList<QToolButton *> kacheln;
    };
    void anordnen();
    // The tile's title with `stand` on the line under it (left empty if `stand` is).
    void beschrifte(const QString &eintrag, const QString &stand);

    QList<Gruppe> m_gruppen;
    QHash<QString, QToolButton *> m_kacheln;
    // The titles broken into the tile's lines, once: only the line under them changes with the history.
    QHash<QString, QString> m_beschriftung;
    int m_spalten = 0;
};
