// SPDX-License-Identifier: GPL-3.0-or-later
// A dark colour scheme as a desktop's dark theme gives it (light grey text on a dark grey window), for tests and for
// looking at the windows under it.
#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QStyleFactory>

namespace dunkel {

inline QPalette palette()
{
    QPalette p;
    const QColor fenster(0x2e, 0x2f, 0x30), text(0xd0, 0xd0, 0xd0), grund(0x1f, 0x20, 0x21),
        knopf(0x3a, 0x3b, 0x3c), grau(0x80, 0x80, 0x80);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Window, fenster);
        p.setColor(g, QPalette::WindowText, text);
        p.setColor(g, QPalette::Base, grund);
        p.setColor(g, QPalette::AlternateBase, fenster);
        p.setColor(g, QPalette::Text, text);
        p.setColor(g, QPalette::Button, knopf);
        p.setColor(g, QPalette::ButtonText, text);
        p.setColor(g, QPalette::BrightText, Qt::white);
        p.setColor(g, QPalette::ToolTipBase, grund);
        p.setColor(g, QPalette::ToolTipText, text);
        p.setColor(g, QPalette::PlaceholderText, grau);
        p.setColor(g, QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
        p.setColor(g, QPalette::HighlightedText, fenster);
        p.setColor(g, QPalette::Link, QColor(0x6c, 0xb4, 0xff));
        p.setColor(g, QPalette::Light, QColor(0x50, 0x51, 0x52));
        p.setColor(g, QPalette::Midlight, QColor(0x44, 0x45, 0x46));
        p.setColor(g, QPalette::Mid, QColor(0x28, 0x29, 0x2a));
        p.setColor(g, QPalette::Dark, QColor(0x1a, 0x1a, 0x1a));
        p.setColor(g, QPalette::Shadow, Qt::black);
    }
    p.setColor(QPalette::Disabled, QPalette::Window, fenster);
    p.setColor(QPalette::Disabled, QPalette::Base, fenster);
    p.setColor(QPalette::Disabled, QPalette::Button, knopf);
    p.setColor(QPalette::Disabled, QPalette::WindowText, grau);
    p.setColor(QPalette::Disabled, QPalette::Text, grau);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, grau);
    return p;
}

// The Fusion style (which follows the palette everywhere) with the dark palette, for the whole application.
inline void anwenden()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(palette());
}

} // namespace dunkel
