// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/grownstyle.h"

#include "model/units.h"

#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace quiz::ui {

namespace {

// Draws with the painter scaled by the layout's factor and the option's
// rectangle made as much smaller, so that what the style draws in it fills
// the same place with lines and arrows that many times as large. The option
// is the caller's, of a kind only the style knows; its rectangle is put back.
// A part the style draws inside one already grown (the arrow of a list, the
// frame of a button's panel) grows with it, not once more.
thread_local bool g_growing = false;

template <typename Draw>
void grown(const QStyleOption *option, QPainter *painter, Draw draw)
{
    const qreal factor = layoutScale();
    if (factor <= 1.0 || !painter || g_growing) {
        draw();
        return;
    }
    g_growing = true;
    auto *given = const_cast<QStyleOption *>(option);
    const QRect place = given->rect;
    given->rect = QRect(0, 0, int(std::lround(place.width() / factor)), int(std::lround(place.height() / factor)));
    painter->save();
    painter->translate(place.topLeft());
    painter->scale(qreal(place.width()) / given->rect.width(), qreal(place.height()) / given->rect.height());
    draw();
    painter->restore();
    given->rect = place;
    g_growing = false;
}

} // namespace

GrownStyle::GrownStyle(QStyle *style) : QProxyStyle(style) {}

void GrownStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    // Primitives are frames, panels and indicators: no text of the widget's,
    // whose font has grown already.
    if (!option || option->rect.isEmpty())
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    grown(option, painter, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
}

void GrownStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                    const QWidget *widget) const
{
    // The style draws a list's arrow at one size: drawn here instead, grown.
    const auto *list = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (control != CC_ComboBox || !list || layoutScale() <= 1.0)
        return QProxyStyle::drawComplexControl(control, option, painter, widget);
    QStyleOptionComboBox withoutArrow = *list;
    withoutArrow.subControls &= ~SC_ComboBoxArrow;
    QProxyStyle::drawComplexControl(control, &withoutArrow, painter, widget);
    QStyleOption arrow = *option;
    arrow.rect = subControlRect(control, option, SC_ComboBoxArrow, widget);
    drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
}

QRect GrownStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                                 const QWidget *widget) const
{
    // A list's arrow takes its grown room at the right; its text the rest.
    const QRect given = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_ComboBox || layoutScale() <= 1.0 || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
        return given;
    const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
    const int extra = int(std::lround(arrow.width() * (layoutScale() - 1.0)));
    return part == SC_ComboBoxArrow ? given.adjusted(-extra, 0, 0, 0) : given.adjusted(0, 0, -extra, 0);
}

} // namespace quiz::ui
