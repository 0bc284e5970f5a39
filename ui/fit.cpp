// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fit.h"

#include "ui/design.h"
#include "ui/fonts.h"
#include "ui/units.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOption>

namespace quiz::ui {

namespace {

// A line edit keeps this much beside its text inside its frame, as Qt's does.
constexpr int kFieldMargin = 2;

// The origin is zero because only the size is used. Integer division drops a partial pixel, so a
// width one twip short of a whole pixel loses that pixel.
QRect pixels(const Rect &r) { return {0, 0, r.width / kTwipsPerPixel, r.height / kTwipsPerPixel}; }

} // namespace

QSize room(const Rect &rect, Holder holder)
{
    QStyle *style = QApplication::style();
    const QRect r = pixels(rect);
    switch (holder) {
    case Holder::Label:
    case Holder::Wrapped:
        return r.size();
    case Holder::Button: {
        QStyleOptionButton option;
        option.rect = r;
        // The style's contents rectangle of a push button of this size is the room left after its
        // bevel and padding.
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, nullptr).size();
    }
    case Holder::Field: {
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
        // The frame width is taken off all four sides, and the extra margin only on the left and
        // right.
        return r.adjusted(frame + kFieldMargin, frame, -frame - kFieldMargin, -frame).size();
    }
    case Holder::List: {
        QStyleOptionComboBox option;
        option.rect = r;
        option.editable = true;
        option.frame = true;
        // The edit field's rectangle is asked of an editable, framed combo, so the arrow's width
        // is excluded.
        const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, nullptr);
        return field.adjusted(kFieldMargin, 0, -kFieldMargin, 0).size();
    }
    }
    // Reached only for a Holder value outside the enumerators.
    return r.size();
}

bool fits(const QString &text, const FontDef &font, const Rect &rect, Holder holder)
{
    const QFontMetrics metrics(ui::font(font));
    const QSize space = room(rect, holder);
    if (holder == Holder::Wrapped) {
        // The height limit of 1 << 20 pixels leaves the wrapping free to use as many lines as it
        // needs. The measured width and height are then both compared with the room.
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, space.width(), 1 << 20), Qt::TextWordWrap, text);
        return needed.width() <= space.width() && needed.height() <= space.height();
    }
    // Every line of the text whole, and the lines one above the other; the
    // last line's descent may reach into the element's edge.
    const QStringList lines = text.split(u'\n');
    // For example, two lines in a font of height 16 and descent 4 need 32 pixels, so a room 28
    // pixels high is enough.
    return std::ranges::all_of(lines, [&](const QString &line) { return metrics.horizontalAdvance(line) <= space.width(); })
           && int(lines.size()) * metrics.height() <= space.height() + metrics.descent();
}

FragmentCaption fragmentCaption(int k, const Rect &button)
{
    const FragmentCaption candidates[] = {
        {QStringLiteral("Фрагмент %1").arg(k), kFragmentFont},
        {QStringLiteral("Фрагм. %1").arg(k), kFragmentFont},
        {QStringLiteral("Фрагм. %1").arg(k), kNarrowFragmentFont},
    };
    // The candidates are tried in order, and the first that fits is used. The number alone is
    // returned without checking whether it fits.
    for (const FragmentCaption &c : candidates)
        if (fits(c.caption, c.font, button, Holder::Button))
            return c;
    return {QString::number(k), kFragmentFont};
}

} // namespace quiz::ui
