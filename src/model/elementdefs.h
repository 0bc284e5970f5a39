// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The element kinds of a screen as plain descriptions: what the screens and
// a quiz's model are written in. No widget header is needed to read or write
// them; ui/elements.h turns them into widgets.

#include "model/units.h"

#include <QString>
#include <QStringList>

namespace quiz::ui {

struct Colour {
    int rgb = -1; // -1: the toolkit's default for the element's kind
    constexpr bool isSet() const { return rgb >= 0; }
    constexpr bool operator==(const Colour &) const = default;
};
constexpr Colour rgb(int value) { return {value}; }

enum class Face {
    Default, // the toolkit's own font
    Sans,    // "MS Sans Serif" in the design
    Comic,   // "Comic Sans MS" in the design
};

// Sizes are the em heights in 96-dpi pixels (12 pt is 16 px), so text scales
// with the layout.
struct FontDef {
    Face face = Face::Default;
    int px = 0;
    bool bold = false;
    bool italic = false;
    constexpr bool operator==(const FontDef &) const = default;
};

enum class Align { Left, Centre };
enum class Border { None, Single };

struct LabelDef {
    QString name;
    Rect rect;
    QString text;
    FontDef font{};
    Colour colour{};
    Colour background{};
    Border border = Border::None;
    Align align = Align::Left;
    bool wrap = false;
    bool visible = true;
    bool operator==(const LabelDef &) const = default;
};

// The sunken border of a Bordered picture, each side.
inline constexpr int kBorderPixels = 2;

enum class Draw {
    Natural,  // exactly the picture's size
    Bordered, // the picture's size inside a 2-px sunken border
    Stretched // scaled to the rectangle, aspect ratio not kept
};

struct PictureDef {
    QString name;
    QString picture; // a name in the catalogue it is drawn from
    Rect rect;       // Natural and Bordered take only Left and Top from it
    Draw draw = Draw::Natural;
    bool visible = true;
    QString spoken{}; // what a screen reader calls it
    bool clickable = false; // a button, that the screen connects to; else a graphic
    bool operator==(const PictureDef &) const = default;
};

// A red and a green light at natural size on one place, at most one shown.
struct LightPairDef {
    QString red, green; // element names
    Place place;
    bool redShown = true;
    QString redSpoken, greenSpoken;
    bool redClickable = false; // a red light that checks an answer; a green one is only shown
};

struct ButtonDef {
    QString name;
    Rect rect;
    QString caption;
    FontDef font{};
    Colour background{}; // set: the graphical style with this face colour
    bool visible = true;
};

// The most characters the names list's field and a text field keep: no
// name is longer than 20 letters, and a pasted book cannot grow a field.
inline constexpr int kMaxTyped = 100;

struct ComboDef {
    QString name;
    Rect rect;
    QStringList items;
    QString text; // initial text of the edit field
    FontDef font{};
    Colour colour{};
    bool visible = true;
    QString spoken{};
};

struct TextFieldDef {
    QString name;
    Rect rect;
    FontDef font{};
    Colour background{};
    QString spoken{};
};

} // namespace quiz::ui
