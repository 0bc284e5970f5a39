// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The final test: six photographs to name in lower case, each with its text
// field, a hint label that shows the answer after a wrong try, and a light
// that runs the check. The arrow appears with the sixth right name.

#include "ui/elements.h"
#include "ui/screen.h"

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;

namespace quiz::closing {

// Item n (1 to 6) is row n of the table: its lights are ImageR n and ImageG n.
struct NamingItem {
    std::string_view photo;      // the photograph element
    std::string_view picture;    // a task's photograph, stretched
    ui::Rect photoRect;
    std::string_view field;
    ui::Rect fieldRect;
    int tabIndex;                // the field's
    std::string_view answer;
    std::string_view hint;       // just above its field, as wide, over its top 15 twips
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

class FinalTestScreen : public ui::Screen {
    Q_OBJECT
public:
    explicit FinalTestScreen(ui::Input input = ui::Input::Mouse);

    int namesDone() const { return m_namesDone; }

signals:
    // Item n (1 to 6) has been named right: its light has turned green.
    void named(int n);

private:
    // What the pupil handles of one item.
    struct ItemHandles {
        QLineEdit *field = nullptr;
        QLabel *hint = nullptr;
        ui::LightPair light;
    };

    void check(std::size_t i);

    std::array<ItemHandles, kNamingItems.size()> m_items;
    ui::Picture *m_arrow = nullptr;
    std::uint8_t m_namesDone = 0; // never above the six items
};

} // namespace quiz::closing
