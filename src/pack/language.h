// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program says around the quiz (its options, a pack's problems)
// is in the teacher's language: Russian on a Russian desktop, English
// otherwise. The quiz itself is Russian whatever the language.

namespace quiz::pack
{

// Installs the program's translation, and Qt's, for the language of the
// desktop as Qt reads it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) on the
// application object; once for each object, and done by itself whenever
// one is made.
void speakDesktopLanguage();

} // namespace quiz::pack
