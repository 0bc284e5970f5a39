// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether a text fits the element that shows it, in the font it is drawn
// with, as the program's style lays the element out.

#include "ui/elementdefs.h"

#include <QString>

namespace quiz::ui {

enum class Holder {
    Label,   // one line
    Wrapped, // lines broken at spaces
    Button,
    Field,   // a line edit with its frame
    List,    // an editable combo box: its field beside its arrow
};

// The room a holder of that rectangle, in twips, leaves for its text, in pixels at 1x.
QSize room(const Rect &rect, Holder holder);
bool fits(const QString &text, const FontDef &font, const Rect &rect, Holder holder);

// The caption a fragment's button gets when a pack gives none: "Фрагмент k",
// or the short "Фрагм. k", in the fragment font or the narrow one, or the
// number alone; the first that fits the button.
struct FragmentCaption {
    QString caption;
    FontDef font;
};
FragmentCaption fragmentCaption(int k, const Rect &button);

} // namespace quiz::ui
