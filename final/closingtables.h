// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the final test and the results screen are made of, as plain data:
// the built-in quiz's tables here, a teacher's pack its own.

#include "ui/units.h"

#include <array>
#include <span>
#include <string_view>

namespace quiz::closing {

// A hint stands over the top of its field, this many twips above it.
inline constexpr int kHintAbove = 360;

// Item n (from 1) is row n of its table: its lights are ImageR n and ImageG n.
struct NamingItem {
    std::string_view photo;      // the photograph element
    std::string_view picture;    // a photograph, stretched (a task's, in the built-in quiz)
    ui::Rect photoRect;
    std::string_view field;
    ui::Rect fieldRect;
    int tabIndex;                // the field's
    std::string_view answer;
    std::string_view hint;       // kHintAbove over its field, as wide, over its top 15 twips
    ui::Place light;
};

inline constexpr std::array<NamingItem, 6> kNamingItems{{
    {"Image4", "Form6.Image1", {840, 1080, 3735, 5295}, "TextMan", {840, 5880, 3735, 495}, 3, "манометр", "LabelMan", {4680, 3840}},
    {"Image3", "Form8.Image1", {5760, 960, 3855, 3735}, "TextDin", {5760, 4680, 3855, 495}, 2, "динамометр", "LabelDin", {9720, 3960}},
    {"Image1", "Form2.Image1", {11520, 1680, 1935, 5055}, "TextMen", {11280, 6720, 2415, 495}, 0, "мензурка", "LabelMen", {13560, 5400}},
    {"Image6", "Form5.Image1", {840, 6600, 2415, 2415}, "TextSec", {840, 9000, 2415, 495}, 1, "секундомер", "LabelSecmer", {3600, 8160}},
    {"Image5", "Form7.Image1", {4680, 5280, 2295, 3735}, "TextTer", {4680, 9240, 2295, 495}, 4, "термометр", "LabelTer", {7200, 8160}},
    {"Image2", "Form3.Image1", {8280, 5880, 2655, 2415}, "TextBar", {8280, 8640, 2655, 495}, 5, "барометр", "LabelBar", {11160, 8280}},
}};

// The final test's client area, the largest window of the quiz, in twips.
inline constexpr int kFinalTestWidth = 14385;
inline constexpr int kFinalTestHeight = 9900;

// The final test: its caption, its heading and note, and its items.
struct FinalTestDef {
    std::string_view caption = "Итоговое задание";
    std::string_view heading = "Подпиши правильно названия физических приборов";
    std::string_view note = "(названия набирать строчными буквами)";
    std::span<const NamingItem> items = kNamingItems;
};
inline constexpr FinalTestDef kFinalTest{};

// The results screen's texts and its picture.
struct ResultsDef {
    std::string_view title = "Тест-викторина успешно завершён!";
    std::string_view farewell = "Удачи в дальнейшем изучении физики!!!";
    std::string_view picture = "Form10.Image1"; // stretched under the farewell; empty: none
    std::string_view exit = "Выход";            // the button that ends the program
};
inline constexpr ResultsDef kResults{};

} // namespace quiz::closing
