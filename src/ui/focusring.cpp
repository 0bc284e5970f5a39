// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/focusring.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace quiz::ui {

namespace {

constexpr QRgb kDark = 0x000000;
constexpr QRgb kLight = 0xffffff;

} // namespace

FocusRing::FocusRing(QWidget *screen) : QWidget(screen)
{
    setObjectName(QStringLiteral("FocusRing"));
    // Clicks go through it to what lies under it, and screen readers skip it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Follows focus that lands inside the screen; hides when focus leaves the application or moves
    // to something else in this window; focus in another window leaves the ring as it is.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && parentWidget()->isAncestorOf(now))
            follow(now);
        else if (!now || now->window() == window())
            hide(); // nothing of the screen has the focus
    });
    // The focus may have been given before the ring was made.
    if (QWidget *now = screen->focusWidget())
        follow(now);
}

void FocusRing::follow(QWidget *w)
{
    // Climbs to the screen's direct child, so a list's inner field rings the whole list.
    while (w && w->parentWidget() != parentWidget())
        w = w->parentWidget();
    if (!w || w == this)
        return;
    const int reach = 3 * m_band;
    // Clipped to the screen, so beside its edge the outer bands may be cut short.
    const QRect around = w->geometry().adjusted(-reach, -reach, reach, reach) & parentWidget()->rect();
    setGeometry(around);
    m_element = w->geometry().translated(-around.topLeft());
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Two nested rectangles filled odd-even leave a frame between them; at a band of 2 the three
    // frames span 0–2, 2–4 and 4–6 pixels outside the element.
    const auto band = [&](int from, int to, QRgb colour) {
        QPainterPath path;
        path.addRect(m_element.adjusted(-to, -to, to, to));
        path.addRect(m_element.adjusted(-from, -from, from, from));
        p.fillPath(path, QColor(colour));
    };
    band(0, m_band, kDark);
    band(m_band, 2 * m_band, kLight);
    band(2 * m_band, 3 * m_band, kDark);
}

} // namespace quiz::ui
