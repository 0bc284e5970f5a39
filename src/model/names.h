// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The names of the elements the screens make themselves, in one place: the
// screens give their elements these names, a pack's own names are checked
// against them, and tests and screen readers find elements by them.

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

namespace quiz::ui::names {

using Name = QLatin1StringView;

// Every screen's clock.
inline constexpr Name kClockFrame{"Frame1"};
inline constexpr Name kMinutes{"LabelMin"};
inline constexpr Name kMinutesUnit{"LabeVremja2"};
inline constexpr Name kSeconds{"LabelSec"};
inline constexpr Name kSecondsUnit{"LabelVremja1"};
inline constexpr Name kTicker{"TimerSec"};

// The task screens.
inline constexpr Name kTaskLine{"Label1"};
inline constexpr Name kTaskMark{"Label6"};
inline constexpr Name kPhoto{"Image1"};
inline constexpr Name kAssemblyRed{"ImageRed1"};
inline constexpr Name kAssemblyGreen{"ImageGreen1"};
inline constexpr Name kCheckRed{"ImageRed2"};
inline constexpr Name kCheckGreen{"ImageGreen2"};
inline constexpr Name kNamesList{"Combo1"};
inline constexpr Name kArrow{"ImageNext"};
// Fragment k (from 2) is its loose piece Image k under its button Command k.
inline QString piece(int k) { return QStringLiteral("Image%1").arg(k); }
inline QString fragmentButton(int k) { return QStringLiteral("Command%1").arg(k); }

// The final test.
inline constexpr Name kFinalHeading{"Label1"};
inline constexpr Name kFinalNote{"Label2"};
inline constexpr Name kFinalMark{"Label6"};
// Item n (from 1) is checked by its light ImageR n, which turns to ImageG n.
inline QString itemRed(int n) { return QStringLiteral("ImageR%1").arg(n); }
inline QString itemGreen(int n) { return QStringLiteral("ImageG%1").arg(n); }

// The results screen.
inline constexpr Name kResultsTitle{"Label1"};
inline constexpr Name kFarewell{"Label2"};
inline constexpr Name kResultsMark{"Label3"};
inline constexpr Name kFarewellPicture{"Image1"};
inline constexpr Name kExit{"Command2"};
// Only when results are kept, and one could not be: why, in one line.
inline constexpr Name kResultsNote{"ResultsNote"};
// Only when the quiz shows the pupil a mark: the mark and the percentage it stands for.
inline constexpr Name kPupilMark{"LabelMark"};
// Only when the quiz lists the pupil's mistakes: the list, a row for each task and item with one.
inline constexpr Name kReview{"ListReview"};

// The clock's names, then the given ones.
inline QStringList withClock(std::initializer_list<Name> names)
{
    QStringList all{kClockFrame, kMinutes, kMinutesUnit, kSeconds, kSecondsUnit};
    for (Name n : names)
        all << n;
    return all;
}

// Every name a task screen of the given number of fragments gives its own elements.
inline QStringList taskScreenOwn(int fragments)
{
    QStringList own = withClock({kTaskLine, kTaskMark, kPhoto, kAssemblyRed, kAssemblyGreen, kCheckRed,
                                 kCheckGreen, kNamesList, kArrow});
    for (int k = 2; k < fragments + 2; ++k)
        own << piece(k) << fragmentButton(k);
    return own;
}

// Every name the final test of the given number of items gives its own elements.
inline QStringList finalTestOwn(int items)
{
    QStringList own = withClock({kFinalHeading, kFinalNote, kFinalMark, kArrow});
    for (int n = 1; n <= items; ++n)
        own << itemRed(n) << itemGreen(n);
    return own;
}

// Every name the results screen gives its own elements.
inline QStringList resultsOwn(bool picture)
{
    QStringList own = withClock({kResultsTitle, kFarewell, kResultsMark, kExit});
    if (picture)
        own << kFarewellPicture;
    return own;
}

} // namespace quiz::ui::names
