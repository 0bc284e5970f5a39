// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tasks/tasktable.h"

#include <array>

namespace quiz::tasks {

namespace {

using namespace quiz::ui;

// Names offered by the lists; several tasks share one list.
constexpr std::array<std::string_view, 6> kNames1{
    "Весы", "Манометр", "Барометр", "Линейка", "Динамометр", "Мензурка"};
// Shared by tasks 2 and 3, whose answers both appear in it. Each task's answer has to be one of
// its list's entries, or checkName can never accept a name.
constexpr std::array<std::string_view, 6> kNames23{
    "Весы", "Мензурка", "Барометр", "Линейка", "Динамометр", "Манометр"};
// Shared by tasks 4, 6 and 7; a seventh name is added so that task 7's answer is on offer.
constexpr std::array<std::string_view, 7> kNames467{
    "Динамометр", "Термометр", "Барометр", "Линейка", "Весы", "Манометр", "Мензурка"};
// Task 5 only; eight names, including the one entry no other list has, which is its answer.
constexpr std::array<std::string_view, 8> kNames5{
    "Манометр", "Термометр", "Барометр", "Линейка", "Секундомер", "Мензурка", "Весы", "Динамометр"};
// Task 8 only; the same eight names as task 5's list in another order.
constexpr std::array<std::string_view, 8> kNames8{
    "Барометр", "Термометр", "Секундомер", "Линейка", "Динамометр", "Манометр", "Мензурка", "Весы"};

// Fragment numbers start at 2 because Image1 is the photograph. Each number k ties Command k,
// Image k and the picture FormN.Imagek together. Here the first button's corner (720, 5640) is the
// photograph's corner, since the buttons lie over the photograph.
constexpr std::array<Fragment, 2> kFragments1{{
    {.number = 2, .caption = "Фрагмент 2", .button = {720, 5640, 2415, 1335}, .tabIndex = 0, .loose = {6600, 3840}},
    {.number = 3, .caption = "Фрагмент 3", .button = {6360, 5640, 4215, 1335}, .tabIndex = 1, .loose = {1200, 3840}},
}};
// Fragment 3's button is 1215 twips wide and 3975 tall, hence the short caption and the narrow
// font.
constexpr std::array<Fragment, 3> kFragments2{{
    {.number = 2, .caption = "Фрагмент 2", .button = {6480, 6240, 3015, 1335}, .tabIndex = 0, .loose = {2760, 2280}},
    {.number = 3, .caption = "Фрагм. 3", .button = {8280, 2280, 1215, 3975}, .tabIndex = 1, .loose = {1200, 2520}, .font = kNarrowFragmentFont},
    {.number = 4, .caption = "Фрагмент 4", .button = {6480, 2280, 1815, 2655}, .tabIndex = 2, .loose = {3360, 4320}},
}};
// With Combo1 at tab index 0, focus runs Combo1, Command4, Command3, Command2, Command5. The gap
// at 4 does not matter because the screen keeps only the order.
constexpr std::array<Fragment, 4> kFragments3{{
    {.number = 2, .caption = "Фрагм. 2", .button = {4440, 1440, 1335, 3255}, .tabIndex = 3, .loose = {6000, 1800}},
    {.number = 3, .caption = "Фрагмент 3", .button = {2760, 4680, 3015, 1695}, .tabIndex = 2, .loose = {8400, 1680}}, // reaches past the right edge
    {.number = 4, .caption = "Фрагмент 4", .button = {600, 1440, 3855, 1215}, .tabIndex = 1, .loose = {7440, 3360}},
    {.number = 5, .caption = "Фрагмент 5", .button = {600, 2640, 2175, 3735}, .tabIndex = 5, .loose = {7920, 4680}},
}};
// Command5's index 11 puts it after Combo1's 3. The focus order is Command2, Command3, Command4,
// Combo1, Command5.
constexpr std::array<Fragment, 4> kFragments4{{
    {.number = 2, .caption = "Фрагмент 2", .button = {480, 2880, 5415, 1935}, .tabIndex = 0, .loose = {5880, 1200}}, // its top strip lies under Frame1
    {.number = 3, .caption = "Фрагмент 3", .button = {2880, 1440, 3015, 1455}, .tabIndex = 1, .loose = {7440, 4560}},
    {.number = 4, .caption = "Фрагмент 4", .button = {480, 4800, 2775, 1815}, .tabIndex = 2, .loose = {6480, 6360}},
    {.number = 5, .caption = "Фрагмент 5", .button = {480, 1440, 2415, 1455}, .tabIndex = 11, .loose = {1440, 6720}},
}};
// Fragments 3 and 4 take the short caption on 1215 and 1335 twip wide buttons but keep the default
// fragment font.
constexpr std::array<Fragment, 3> kFragments5{{
    {.number = 2, .caption = "Фрагмент 2", .button = {7680, 2280, 2535, 1335}, .tabIndex = 3, .loose = {2160, 6120}},
    {.number = 3, .caption = "Фрагм. 3", .button = {9000, 3600, 1215, 3015}, .tabIndex = 2, .loose = {1680, 2640}},
    {.number = 4, .caption = "Фрагм. 4", .button = {7680, 3600, 1335, 3015}, .tabIndex = 1, .loose = {3960, 2400}},
}};
// The largest set, five fragments. With Combo1 at 0, focus runs Combo1, then Commands 4, 3, 2, 5
// and 6 by indexes 1, 2, 3, 4 and 7.
constexpr std::array<Fragment, 5> kFragments6{{
    {.number = 2, .caption = "Фрагмент 2", .button = {1440, 6480, 3735, 1455}, .tabIndex = 3, .loose = {6360, 4200}},
    {.number = 3, .caption = "Фрагмент 3", .button = {2640, 3720, 2535, 1335}, .tabIndex = 2, .loose = {7920, 1680}},
    {.number = 4, .caption = "Фрагмент 4", .button = {1440, 2040, 2295, 1695}, .tabIndex = 1, .loose = {7800, 6480}},
    {.number = 5, .caption = "Фрагм. 5", .button = {1440, 3720, 1215, 1335}, .tabIndex = 4, .loose = {6000, 6000}},
    {.number = 6, .caption = "Фрагм. 6", .button = {3720, 2040, 1455, 1695}, .tabIndex = 7, .loose = {5760, 1800}},
}};
// Fragment 4's button is a wide, low strip (3735 by 735) and is the first to take focus.
constexpr std::array<Fragment, 3> kFragments7{{
    {.number = 2, .caption = "Фрагмент 2", .button = {8520, 2640, 1695, 4095}, .tabIndex = 2, .loose = {3960, 3120}},
    {.number = 3, .caption = "Фрагмент 3", .button = {6480, 2640, 2055, 4095}, .tabIndex = 1, .loose = {1080, 2880}},
    {.number = 4, .caption = "Фрагмент 4", .button = {6480, 6720, 3735, 735}, .tabIndex = 0, .loose = {2520, 1560}},
}};
// Form8 overlaps most: Frame1 and ImageRed1 lie over Image4, Command2 over
// the left of Image5, and Image5 over a corner of Image2 and the right strip
// of Image1 (loose pictures are stacked in ascending number).
constexpr std::array<Fragment, 4> kFragments8{{
    {.number = 2, .caption = "Фрагмент 2", .button = {3480, 3480, 2655, 3495}, .tabIndex = 3, .loose = {8640, 2880}},
    {.number = 3, .caption = "Фрагмент 3", .button = {240, 1080, 3255, 1335}, .tabIndex = 2, .loose = {2280, 7080}},
    {.number = 4, .caption = "Фрагмент 4", .button = {240, 5280, 3255, 1695}, .tabIndex = 1, .loose = {6840, 1200}},
    {.number = 5, .caption = "Фрагмент 5", .button = {240, 2400, 3255, 2895}, .tabIndex = 4, .loose = {6000, 5520}},
}};

// Form1's instruction panel: a heading and three numbered boxes, with the red
// light and the arrow as small pictures inside the boxes that speak of them.
constexpr std::array<LabelDef, 4> kInstructions{{
    {.name = "Label2", .rect = {4560, 1080, 1935, 375}, .text = "Инструкция.",
     .font = kInstructionHeadingFont, .colour = kInstructionBlue, .align = Align::Centre},
    {.name = "Label3", .rect = {120, 1680, 4215, 1575},
     .text = " 1. Сделай щелчок левой клавишей мыши по номеру фрагмента, а затем по изображению "
             "выбранного фрагмента",
     .font = kInstructionFont, .colour = kInstructionBlue, .border = Border::Single,
     .align = Align::Centre, .wrap = true},
    {.name = "Label4", .rect = {4560, 1680, 4095, 1575},
     .text = "2. Открой список с названиями приборов, выбери название полученного прибора и "
             "сделай щелчок по красному значку  ",
     .font = kInstructionFont, .colour = kInstructionBlue, .border = Border::Single,
     .align = Align::Centre, .wrap = true},
    {.name = "Label5", .rect = {8880, 1680, 2295, 1575},
     .text = "3. Переход к следующему заданию через кнопку",
     .font = kInstructionFont, .colour = kInstructionBlue, .border = Border::Single,
     .align = Align::Centre, .wrap = true},
}};
// Each picture lies inside the box that mentions it. Image4 at (8160, 2640) falls within Label4's
// 4560 to 8655 across and 1680 to 3255 down; Image5 at (10560, 2760) falls within Label5's 8880 to
// 11175. Task 1's fragments are only 2 and 3, so the names Image4 and Image5 are free on Form1.
constexpr std::array<PictureDef, 2> kInstructionPictures{{
    {.name = "Image4", .picture = "LightRed", .rect = {8160, 2640, 375, 495}, .draw = Draw::Stretched,
     .spoken = "Красный значок"},
    {.name = "Image5", .picture = "Arrow", .rect = {10560, 2760, 375, 375}, .draw = Draw::Stretched,
     .spoken = "Стрелка перехода"},
}};

// Index i holds task i + 1, and the number fields follow that order. Each answer is one of the
// entries of the list named in the same row.
constexpr std::array<TaskTable, 8> kTasks{{
    {.number = 1, .caption = "Задание № 1", .taskLineLeft = 240, .clockLeft = 8160,
     .photoLeft = 720, .photoTop = 5640, .fragments = kFragments1,
     .comboLeft = 3840, .comboTop = 4080, .comboTabIndex = 2, .names = kNames1, .answer = "Линейка",
     .assemblyLightLeft = 5400, .assemblyLightTop = 7440, .checkLightLeft = 7320, .checkLightTop = 4080,
     .arrowLeft = 10560, .extraLabels = kInstructions, .extraPictures = kInstructionPictures},
    {.number = 2, .caption = "Задание № 2", .taskLineLeft = 240, .clockLeft = 8160,
     .photoLeft = 6480, .photoTop = 2280, .fragments = kFragments2,
     .comboLeft = 2160, .comboTop = 2400, .comboTabIndex = 4, .names = kNames23, .answer = "Мензурка",
     .assemblyLightLeft = 5400, .assemblyLightTop = 4920, .checkLightLeft = 3360, .checkLightTop = 3360,
     .arrowLeft = 10560},
    // Form3 stands 120 twips further right: its task line, clock and arrow.
    {.number = 3, .caption = "Задание № 3", .taskLineLeft = 360, .clockLeft = 8280,
     .photoLeft = 600, .photoTop = 1440, .fragments = kFragments3,
     .comboLeft = 6960, .comboTop = 2760, .comboTabIndex = 0, .names = kNames23, .answer = "Барометр",
     .assemblyLightLeft = 4800, .assemblyLightTop = 6480, .checkLightLeft = 8160, .checkLightTop = 3720,
     .arrowLeft = 10680},
    {.number = 4, .caption = "Задание № 4", .taskLineLeft = 240, .clockLeft = 8160,
     .photoLeft = 480, .photoTop = 1440, .fragments = kFragments4,
     .comboLeft = 6840, .comboTop = 3120, .comboTabIndex = 3, .names = kNames467, .answer = "Весы",
     .assemblyLightLeft = 4080, .assemblyLightTop = 6840, .checkLightLeft = 8280, .checkLightTop = 3720,
     .arrowLeft = 10560},
    {.number = 5, .caption = "Задание № 5", .taskLineLeft = 240, .clockLeft = 8160,
     .photoLeft = 6480, .photoTop = 2280, .fragments = kFragments5,
     .comboLeft = 1920, .comboTop = 3240, .comboTabIndex = 0, .names = kNames5, .answer = "Секундомер",
     .assemblyLightLeft = 8280, .assemblyLightTop = 6840, .checkLightLeft = 3240, .checkLightTop = 4440,
     .arrowLeft = 10560},
    {.number = 6, .caption = "Задание № 6", .taskLineLeft = 240, .clockLeft = 8160,
     .photoLeft = 1440, .photoTop = 2040, .fragments = kFragments6,
     .comboLeft = 6840, .comboTop = 3120, .comboTabIndex = 0, .names = kNames467, .answer = "Манометр",
     .assemblyLightLeft = 3240, .assemblyLightTop = 1080, .checkLightLeft = 8040, .checkLightTop = 4320,
     .arrowLeft = 10560},
    {.number = 7, .caption = "Задание № 7", .taskLineLeft = 240, .clockLeft = 8160,
     .photoLeft = 6480, .photoTop = 1800, .fragments = kFragments7,
     .comboLeft = 2160, .comboTop = 2400, .comboTabIndex = 5, .names = kNames467, .answer = "Термометр",
     .assemblyLightLeft = 5640, .assemblyLightTop = 6720, .checkLightLeft = 3600, .checkLightTop = 3360,
     .arrowLeft = 10560},
    {.number = 8, .caption = "Задание № 8", .taskLineLeft = 240, .clockLeft = 8160,
     .photoLeft = 240, .photoTop = 1080, .fragments = kFragments8,
     .comboLeft = 7560, .comboTop = 3120, .comboTabIndex = 0, .names = kNames8, .answer = "Динамометр",
     .assemblyLightLeft = 6480, .assemblyLightTop = 1080, .checkLightLeft = 8760, .checkLightTop = 3960,
     .arrowLeft = 10560},
}};

} // namespace

// A view of the static array; its entries live for the whole program, which TaskScreen's stored
// reference relies on.
std::span<const TaskTable> taskTables() { return kTasks; }

} // namespace quiz::tasks
