// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The element kinds of a screen as plain, constexpr descriptions: what the
// tables are written in. No widget header is needed to read or write them;
// ui/elements.h turns them into widgets.

#include "ui/units.h"

#include <span>
#include <string_view>

namespace quiz::ui {

struct Colour {
    int rgb = -1; // -1: the toolkit's default for the element's kind
    constexpr bool isSet() const { return rgb >= 0; }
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
    std::string_view name;
    Rect rect;
    std::string_view text;
    FontDef font{};
    Colour colour{};
    Colour background{};
    Border border = Border::None;
    Align align = Align::Left;
    bool wrap = false;
    bool visible = true;
};

// The sunken border of a Bordered picture, each side.
inline constexpr int kBorderPixels = 2;

enum class Draw {
    Natural,  // exactly the picture's size
    Bordered, // the picture's size inside a 2-px sunken border
    Stretched // scaled to the rectangle, aspect ratio not kept
};

struct PictureDef {
    std::string_view name;
    std::string_view picture; // a name from the picture table
    Rect rect;                // Natural and Bordered take only Left and Top from it
    Draw draw = Draw::Natural;
    bool visible = true;
    std::string_view spoken{}; // what a screen reader calls it
    bool clickable = false;    // a button, that the screen connects to; else a graphic
};

// A red and a green light at natural size on one place, at most one shown.
struct LightPairDef {
    std::string_view red, green; // element names
    Place place;
    bool redShown = true;
    std::string_view redSpoken, greenSpoken;
    bool redClickable = false; // a red light that checks an answer; a green one is only shown
};

struct ButtonDef {
    std::string_view name;
    Rect rect;
    std::string_view caption;
    FontDef font{};
    Colour background{}; // set: the graphical style with this face colour
    bool visible = true;
};

// The most characters the names list's field and a text field keep: no
// name is longer than 20 letters, and a pasted book cannot grow a field.
inline constexpr int kMaxTyped = 100;

struct ComboDef {
    std::string_view name;
    Rect rect;
    std::span<const std::string_view> items;
    std::string_view text; // initial text of the edit field
    FontDef font{};
    Colour colour{};
    bool visible = true;
    std::string_view spoken{};
};

struct TextFieldDef {
    std::string_view name;
    Rect rect;
    FontDef font{};
    Colour background{};
    std::string_view spoken{};
};

} // namespace quiz::ui
