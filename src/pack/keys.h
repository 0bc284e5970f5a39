// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keys each object of quiz.json may hold, in the order the program
// writes them: the loader checks a pack against them, the writer writes
// only them, the quiz maker keeps only the short form's, and the schema a
// teacher's editor checks quiz.json with (docs/quiz.schema.json) is held to
// them by a test that reads this file.

#include <QLatin1StringView>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace quiz::pack {

using Keys = std::span<const char *const>;

inline constexpr QLatin1StringView kQuizFile("quiz.json");

namespace keys {

inline constexpr std::array kQuiz{"$schema", "format", "id", "title", "mark", "tasks", "final", "results", "marking",
                                  "shuffle"};
inline constexpr std::array kTask{"caption",   "taskLine", "taskLineLeft", "clockLeft",     "photo",
                                  "photoPlace", "fragments", "names",      "answer",        "list",
                                  "assemblyLight", "checkLight", "arrowLeft", "labels",     "pictures"};
inline constexpr std::array kFragment{"region", "button", "caption", "narrow", "tabIndex", "place"};
inline constexpr std::array kList{"place", "tabIndex"};
inline constexpr std::array kLabel{"name",   "rect",   "text",  "font", "colour",
                                   "background", "border", "align", "wrap"};
inline constexpr std::array kFont{"face", "px", "bold", "italic"};
inline constexpr std::array kExtraPicture{"name", "picture", "rect", "spoken"};
inline constexpr std::array kPicture{"file", "width", "height", "transparent"};
inline constexpr std::array kFinal{"caption", "heading", "note", "forgive", "items"};
inline constexpr std::array kForgive{"case", "spaces"};
inline constexpr std::array kItem{"picture", "photo", "photoRect", "field", "fieldRect",
                                  "tabIndex", "answer", "answers", "hint", "light"};
inline constexpr std::array kResults{"title", "farewell", "exit", "picture", "review"};
inline constexpr std::array kMarking{"five", "four", "three", "shown"};
inline constexpr std::array kShuffle{"names", "pieces", "tasks"};

// The short form the quiz maker reads and writes: what it lays out itself
// is left out, and a pack that gives more is edited by hand.
namespace shortForm {
inline constexpr std::array kTask{"caption", "photo", "fragments", "names", "answer"};
inline constexpr std::array kFragment{"region", "caption"};
inline constexpr std::array kItem{"picture", "answer", "answers"};
} // namespace shortForm

constexpr bool contains(Keys keys, const char *key)
{
    return std::ranges::any_of(keys, [&](const char *k) { return std::string_view(k) == key; });
}
constexpr bool within(Keys some, Keys all)
{
    return std::ranges::all_of(some, [&](const char *k) { return contains(all, k); });
}
// What the maker keeps, the quiz reads.
static_assert(within(shortForm::kTask, kTask) && within(shortForm::kFragment, kFragment)
              && within(shortForm::kItem, kItem));

} // namespace keys

} // namespace quiz::pack
