// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The names of the elements the screens make themselves, in one place: the
// screens give their elements these names, a pack's own names are checked
// against them, and tests and screen readers find elements by them.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::ui::names {

// Every screen's clock.
inline constexpr std::string_view kClockFrame = "Frame1";
inline constexpr std::string_view kMinutes = "LabelMin";
inline constexpr std::string_view kMinutesUnit = "LabeVremja2";
inline constexpr std::string_view kSeconds = "LabelSec";
inline constexpr std::string_view kSecondsUnit = "LabelVremja1";
inline constexpr std::string_view kTicker = "TimerSec";

// The task screens.
inline constexpr std::string_view kTaskLine = "Label1";
inline constexpr std::string_view kTaskMark = "Label6";
inline constexpr std::string_view kPhoto = "Image1";
inline constexpr std::string_view kAssemblyRed = "ImageRed1";
inline constexpr std::string_view kAssemblyGreen = "ImageGreen1";
inline constexpr std::string_view kCheckRed = "ImageRed2";
inline constexpr std::string_view kCheckGreen = "ImageGreen2";
inline constexpr std::string_view kNamesList = "Combo1";
inline constexpr std::string_view kArrow = "ImageNext";
// Fragment k (from 2) is its loose piece Image k under its button Command k.
inline std::string piece(int k) { return "Image" + std::to_string(k); }
inline std::string fragmentButton(int k) { return "Command" + std::to_string(k); }

// The final test.
inline constexpr std::string_view kFinalHeading = "Label1";
inline constexpr std::string_view kFinalNote = "Label2";
inline constexpr std::string_view kFinalMark = "Label6";
// Item n (from 1) is checked by its light ImageR n, which turns to ImageG n.
inline std::string itemRed(int n) { return "ImageR" + std::to_string(n); }
inline std::string itemGreen(int n) { return "ImageG" + std::to_string(n); }

// The results screen.
inline constexpr std::string_view kResultsTitle = "Label1";
inline constexpr std::string_view kFarewell = "Label2";
inline constexpr std::string_view kResultsMark = "Label3";
inline constexpr std::string_view kFarewellPicture = "Image1";
inline constexpr std::string_view kExit = "Command2";

// The clock's names, then the given ones.
inline std::vector<std::string> withClock(std::initializer_list<std::string_view> names)
{
    std::vector<std::string> all{std::string(kClockFrame), std::string(kMinutes), std::string(kMinutesUnit),
                                 std::string(kSeconds), std::string(kSecondsUnit)};
    all.insert(all.end(), names.begin(), names.end());
    return all;
}

// Every name a task screen of the given number of fragments gives its own elements.
inline std::vector<std::string> taskScreenOwn(int fragments)
{
    std::vector<std::string> own = withClock({kTaskLine, kTaskMark, kPhoto, kAssemblyRed, kAssemblyGreen, kCheckRed,
                                              kCheckGreen, kNamesList, kArrow});
    for (int k = 2; k < fragments + 2; ++k) {
        own.push_back(piece(k));
        own.push_back(fragmentButton(k));
    }
    return own;
}

// Every name the final test of the given number of items gives its own elements.
inline std::vector<std::string> finalTestOwn(int items)
{
    std::vector<std::string> own = withClock({kFinalHeading, kFinalNote, kFinalMark, kArrow});
    for (int n = 1; n <= items; ++n) {
        own.push_back(itemRed(n));
        own.push_back(itemGreen(n));
    }
    return own;
}

// Every name the results screen gives its own elements.
inline std::vector<std::string> resultsOwn(bool picture)
{
    std::vector<std::string> own = withClock({kResultsTitle, kFarewell, kResultsMark, kExit});
    if (picture)
        own.push_back(std::string(kFarewellPicture));
    return own;
}

} // namespace quiz::ui::names
