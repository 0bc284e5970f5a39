// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What screen readers are told about the quiz's own element kinds: a picture
// is a graphic, or a button with a press action when it reacts to clicks; the
// clock frame is one text read as one phrase; a screen is a window; the
// names list is called by its name, not by its text.

namespace quiz::ui {

// The label of no size through which keyboard mode tells a screen reader
// what happened, as an alert.
inline constexpr const char *kAnnouncer = "Announcer";

// Installs the accessibility interfaces of the picture and the clock frame;
// once is enough, further calls do nothing.
void installAccessibleInterfaces();

} // namespace quiz::ui
