// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A whole quiz as plain values: its tasks, its final test and its results
// screen. The built-in quiz is read into one, as a teacher's pack is; the
// screens are built from it. Rectangles and places are in twips; pictures
// are named as the pack's catalogue names them.

#include "model/design.h"
#include "model/marks.h"
#include "model/naming.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quiz::pack {

// What a task's fragment is: button Command k over the photograph, loose
// picture Image k, cut from the photograph where the catalogue says.
struct Fragment {
    int number = 0;  // k, from 2
    QString caption; // "Фрагмент 2" or the short "Фрагм. 2"; empty: the screen gives one
    ui::Rect button;
    int tabIndex = 0;
    ui::Place loose; // the loose picture; its size is the picture's
    ui::FontDef font = ui::kFragmentFont;
    bool operator==(const Fragment &) const = default;
};

// The line across the top of a task screen where a pack gives none.
inline const QString kTaskLine =
    QStringLiteral("Собери правильно фрагменты и получишь изображение измерительного прибора.");

// The title of task n's screen where a pack gives none.
inline QString taskCaption(int number) { return QStringLiteral("Задание № %1").arg(number); }

// Where a task screen's task line, clock and arrow stand when a pack does not say.
inline constexpr int kTaskLineLeft = 240;
inline constexpr int kClockLeft = 8160;
inline constexpr int kArrowLeft = 10560;

// The names list, at the same size on every task screen.
inline constexpr int kNamesListWidth = 3135;
inline constexpr int kNamesListHeight = 480;

struct Task {
    int number = 0;          // from 1; the screen is Form n
    QString caption;
    QString taskLine = kTaskLine;
    int taskLineLeft = 0;    // Label1 at (left, 360, ui::kTaskLineWidth, 375)
    int clockLeft = 0;       // Frame1 at (left, 720)
    int photoLeft = 0, photoTop = 0; // Image1, bordered
    QList<Fragment> fragments;
    int comboLeft = 0, comboTop = 0; // Combo1, kNamesListWidth x kNamesListHeight
    int comboTabIndex = 0;
    QStringList names;       // Combo1's items, in order
    QString answer;
    int assemblyLightLeft = 0, assemblyLightTop = 0; // ImageRed1 / ImageGreen1
    int checkLightLeft = 0, checkLightTop = 0;       // ImageRed2 / ImageGreen2
    int arrowLeft = 0;                               // ImageNext at (left, 7800)
    // Further labels and pictures, in front of the rest (Form1's instructions).
    QList<ui::LabelDef> extraLabels;
    QList<ui::PictureDef> extraPictures;
    bool operator==(const Task &) const = default;
};

// A hint stands over the top of its field, this many twips above it.
inline constexpr int kHintAbove = 360;

// Item n (from 1) is row n of the final test: its lights are ImageR n and ImageG n.
struct NamingItem {
    QString photo;      // the photograph element
    QString picture;    // the picture it shows, stretched
    ui::Rect photoRect;
    QString field;
    ui::Rect fieldRect;
    int tabIndex = 0;   // the field's
    QString answer;     // the one its hint shows
    QStringList otherAnswers; // taken as right too
    QString hint;       // kHintAbove over its field, as wide, over its top 15 twips
    ui::Place light;
    bool operator==(const NamingItem &) const = default;
};

// The final test's client area, the largest window of a quiz, in twips.
inline constexpr int kFinalTestWidth = 14385;
inline constexpr int kFinalTestHeight = 9900;

// The final test; its texts are these where a pack gives none.
struct FinalTest {
    QString caption = QStringLiteral("Итоговое задание");
    QString heading = QStringLiteral("Подпиши правильно названия физических приборов");
    QString note = QStringLiteral("(названия набирать строчными буквами)");
    tasks::Forgiving forgiving; // in the typed names
    QList<NamingItem> items; // none: the quiz has no final test
    bool operator==(const FinalTest &) const = default;
};

// The results screen; its texts are these where a pack gives none.
struct Results {
    QString title = QStringLiteral("Тест-викторина успешно завершён!");
    QString farewell = QStringLiteral("Удачи в дальнейшем изучении физики!!!");
    QString picture;    // stretched under the farewell; empty: none
    QString exit = QStringLiteral("Выход"); // the button that ends the program
    bool review = false; // the screen lists the pupil's mistakes, each with its right answer
    bool operator==(const Results &) const = default;
};

// How a run of the quiz is marked, when its pack says.
struct Marking {
    Thresholds thresholds;
    bool shown = false; // the pupil's results screen shows the mark
    bool operator==(const Marking &) const = default;
};

// What a pack asks to be drawn anew for each run, so that neighbours in a
// computer room do not see the same screen: the order of each names list,
// the places of each task's loose pieces among themselves, the order of the
// tasks (the final test stays last). All false: every run as the pack lays it out.
struct Shuffle {
    bool names = false, pieces = false, tasks = false;
    bool any() const { return names || pieces || tasks; }
    bool operator==(const Shuffle &) const = default;
};

struct Quiz {
    QString id; // the quiz's identity, the same in each of its versions (pack/quizid.h); empty: none given
    QString title;
    QString mark; // the maker's mark in every screen's corner, such as "Е.Л.Р."; empty: none
    QList<Task> tasks;
    FinalTest finalTest;
    Results results;
    std::optional<Marking> marking; // none: marked by kDefaultThresholds, the pupil shown no mark
    Shuffle shuffle;
    bool operator==(const Quiz &) const = default;
};

} // namespace quiz::pack
