// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The design's colours and fonts, each named once by what it is for.

#include "model/elementdefs.h"

namespace quiz::ui {

// The client area of the task screens and of the results screen, in twips.
inline constexpr int kTaskScreenWidth = 11310;
inline constexpr int kTaskScreenHeight = 8520;
// A task screen's line across its top, and the small clock's frame, in twips.
inline constexpr int kTaskLineWidth = 10815;
inline constexpr int kSmallClockWidth = 2775;


// Colours.
inline constexpr Colour kDarkRed = rgb(0xC00000);       // task line, final heading, hints
inline constexpr Colour kNamesBlue = rgb(0x0000FF);     // the names list's text
inline constexpr Colour kInstructionBlue = rgb(0x0000C0); // Form1's instructions, the final note
inline constexpr Colour kClockGreen = rgb(0x008000);
inline constexpr Colour kHintFace = rgb(0xC0C0FF);
inline constexpr Colour kFieldFace = rgb(0xFFFFC0);
inline constexpr Colour kResultsRed = rgb(0xFF0000);
inline constexpr Colour kExitFace = rgb(0xFF80FF);

// Fonts.
// The design's default face: the sans stand-in at 11 px, which fits the mark's 33-px box.
inline constexpr FontDef kMarkFont{Face::Sans, 11};
inline constexpr FontDef kClockCaptionFont{Face::Sans, 13, true};
inline constexpr FontDef kClockDigitsFont{Face::Sans, 16, true};
inline constexpr FontDef kLargeClockCaptionFont{Face::Sans, 18, true};
inline constexpr FontDef kLargeClockDigitsFont{Face::Sans, 24, true};
inline constexpr FontDef kTaskLineFont{Face::Sans, 16, true};
inline constexpr FontDef kFragmentFont{Face::Sans, 18};
inline constexpr FontDef kNarrowFragmentFont{Face::Sans, 16, true}; // Form2's narrow Command3
inline constexpr FontDef kNamesListFont{Face::Sans, 18};
inline constexpr FontDef kInstructionHeadingFont{Face::Comic, 19, true};
inline constexpr FontDef kInstructionFont{Face::Comic, 15, true};
inline constexpr FontDef kFinalHeadingFont{Face::Comic, 24, true, true};
inline constexpr FontDef kFinalNoteFont{Face::Sans, 13, true};
inline constexpr FontDef kHintFont{Face::Sans, 16, true};
inline constexpr FontDef kFieldFont{Face::Comic, 19};
inline constexpr FontDef kResultsTitleFont{Face::Sans, 48};
inline constexpr FontDef kFarewellFont{Face::Sans, 32};
inline constexpr FontDef kExitFont{Face::Sans, 16, true};
inline constexpr FontDef kPupilMarkFont{Face::Sans, 24, true};
inline constexpr FontDef kReviewFont{Face::Sans, 15};

} // namespace quiz::ui
