// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fit.h"

#include "model/design.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

namespace quiz::ui {

namespace {

// A line edit keeps this much beside its text inside its frame, as Qt's does.
constexpr int kFieldMargin = 2;

// The result is the space left for text inside an element of the given size. Labels keep it all,
// and buttons keep what the style leaves for contents. A field loses its frame on every side and
// the margin on left and right, and a list keeps its edit field less the margin.
QSize room(QSize element, Holder holder)
{
    QStyle *style = QApplication::style();
    const QRect r(QPoint(0, 0), element);
    switch (holder) {
    case Holder::Label:
    case Holder::Wrapped:
        return element;
    case Holder::Button: {
        QStyleOptionButton option;
        option.rect = r;
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, nullptr).size();
    }
    case Holder::Field: {
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
        // For a 100×20 field with a frame of 1, this leaves 94×18.
        return r.adjusted(frame + kFieldMargin, frame, -frame - kFieldMargin, -frame).size();
    }
    case Holder::List: {
        QStyleOptionComboBox option;
        option.rect = r;
        option.editable = true;
        option.frame = true;
        const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, nullptr);
        return field.adjusted(kFieldMargin, 0, -kFieldMargin, 0).size();
    }
    }
    return element;
}

} // namespace

TextRoom textRoom(const QString &text, const QFont &font, QSize element, Holder holder)
{
    const QFontMetrics metrics(font);
    TextRoom out{.room = room(element, holder), .descent = metrics.descent()};
    if (holder == Holder::Wrapped) {
        // Wrapped text is measured at the room's width. The rect is 1<<20 tall so the height never
        // cuts the text short.
        out.needed = metrics.boundingRect(QRect(0, 0, out.room.width(), 1 << 20), Qt::TextWordWrap, text).size();
        return out;
    }
    // Unwrapped text needs the widest line's width and one font height per line. "ab\nabcd" takes
    // the width of "abcd" and two heights.
    int widest = 0;
    const QStringList lines = text.split(u'\n');
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    out.needed = {widest, int(lines.size()) * metrics.height()};
    return out;
}

// The holder follows the widget's type, and any other widget counts as a plain label.
TextRoom textRoom(const QString &text, const QWidget *element)
{
    Holder holder = Holder::Label;
    if (const auto *label = qobject_cast<const QLabel *>(element))
        holder = label->wordWrap() ? Holder::Wrapped : Holder::Label;
    else if (qobject_cast<const QPushButton *>(element))
        holder = Holder::Button;
    else if (qobject_cast<const QLineEdit *>(element))
        holder = Holder::Field;
    else if (qobject_cast<const QComboBox *>(element))
        holder = Holder::List;
    // The element's own font and current size are measured, so the result depends on its geometry
    // when this is called.
    return textRoom(text, element->font(), element->size(), holder);
}

std::vector<FragmentCaption> fragmentCaptions(const std::vector<std::pair<int, Rect>> &buttons)
{
    struct Form {
        const char16_t *text;
        FontDef font;
    };
    static constexpr Form kForms[] = {
        {u"Фрагмент %1", kFragmentFont},
        {u"Фрагм. %1", kFragmentFont},
        {u"Фрагм. %1", kNarrowFragmentFont},
        {u"%1", kFragmentFont},
    };
    // The number alone is taken where no form fits, as it is the shortest.
    std::vector<FragmentCaption> out;
    // The forms are tried in order, and every button takes the first form that fits them all. If
    // none fits, the last form, the number alone, is kept. With no buttons, the first form
    // succeeds and the result is empty.
    for (const Form &form : kForms) {
        out.clear();
        bool all = true;
        for (const auto &[k, button] : buttons) {
            // The %1 in each form is replaced by the fragment number k.
            out.push_back({QString::fromUtf16(form.text).arg(k), form.font});
            all = all && fits(out.back().caption, form.font, button, Holder::Button);
        }
        if (all)
            break;
    }
    return out;
}

} // namespace quiz::ui
