// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether a text fits the element that shows it, in the font it is drawn
// with, as the program's style lays the element out.

#include "model/elementdefs.h"
#include "ui/fonts.h"
#include "model/units.h"

#include <QFont>
#include <QSize>
#include <QString>

#include <utility>
#include <vector>

class QWidget;

namespace quiz::ui {

enum class Holder {
    Label,   // lines as the text breaks them
    Wrapped, // lines broken at spaces, too
    Button,
    Field,   // a line edit with its frame
    List,    // an editable combo box: its field beside its arrow
};

// What a text needs and what its element leaves it, in pixels at 1x.
struct TextRoom {
    QSize needed, room;
    int descent = 0; // the last line's may reach into the element's edge
    bool fits() const { return needed.width() <= room.width() && needed.height() <= room.height() + descent; }
};

TextRoom textRoom(const QString &text, const QFont &font, QSize element, Holder holder);
// In an element the program made: a label, button, line edit or combo box.
TextRoom textRoom(const QString &text, const QWidget *element);
inline bool fits(const QString &text, const FontDef &font, const Rect &rect, Holder holder)
{
    return textRoom(text, ui::font(font), toPixels(rect).size(), holder).fits();
}

// The captions fragment buttons get where a pack gives none, one for each
// (number, button) in the order given: one form for all of them, the first
// of "Фрагмент n", the short "Фрагм. n", the short one in the narrow font,
// and the number alone that fits every one of these buttons; the number
// alone where none does. A screen so shows one caption style.
struct FragmentCaption {
    QString caption;
    FontDef font;
};
std::vector<FragmentCaption> fragmentCaptions(const std::vector<std::pair<int, Rect>> &buttons);

} // namespace quiz::ui
