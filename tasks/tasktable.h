// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What one assembly task is made of, as plain data: the task screen builds
// itself from its table, and the eight tables are the only difference
// between the eight tasks. Rectangles are in twips.

#include "ui/design.h"

#include <span>
#include <string_view>

namespace quiz::tasks {

struct Fragment {
    int number;               // k: Command k, Image k, Frag k; from 2
    std::string_view caption; // "Фрагмент 2" or the short "Фрагм. 2"
    ui::Rect button;
    int tabIndex;
    ui::Place loose;          // the loose picture; its size is the picture's
    ui::FontDef font = ui::kFragmentFont;
};

// The line across the top of every task screen.
inline constexpr std::string_view kTaskLine =
    "Собери правильно фрагменты и получишь изображение измерительного прибора.";

// The names list, at the same size on every task screen.
inline constexpr int kNamesListWidth = 3135;
inline constexpr int kNamesListHeight = 480;

struct TaskTable {
    int number;               // from 1; the pictures are FormN.Image1 and on
    std::string_view caption;
    int taskLineLeft;         // Label1 at (left, 360, 10815, 375)
    int clockLeft;            // Frame1 at (left, 720)
    int photoLeft, photoTop;  // Image1, bordered
    std::span<const Fragment> fragments;
    int comboLeft, comboTop;  // Combo1, kNamesListWidth x kNamesListHeight
    int comboTabIndex;
    std::span<const std::string_view> names; // Combo1's items, in order
    std::string_view answer;
    int assemblyLightLeft, assemblyLightTop; // ImageRed1 / ImageGreen1
    int checkLightLeft, checkLightTop;       // ImageRed2 / ImageGreen2
    int arrowLeft;                           // ImageNext at (left, 7800)
    // Further labels and pictures, in front of the rest (Form1's instructions).
    std::span<const ui::LabelDef> extraLabels{};
    std::span<const ui::PictureDef> extraPictures{};
    std::string_view taskLine = kTaskLine;
};

// The eight tasks, Form1 to Form8.
std::span<const TaskTable> taskTables();

} // namespace quiz::tasks
