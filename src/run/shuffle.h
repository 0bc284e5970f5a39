// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A run's own orders, for a pack that asks for shuffling: drawn once from a
// seed made when the run starts and kept in the run's file, so that the
// same seed shows the same run again. Every order is drawn by this file's
// one algorithm, the same with any standard library: std::mt19937 seeded
// with the seed; each order a Fisher-Yates shuffle (the last place first,
// down to the second, each swapped with a place at or before it) whose
// place is drawn as mt19937's next 32-bit number, drawn again while it lies
// in the incomplete last block of the range so that every place is equally
// likely. The orders are drawn in this sequence, each only when the pack
// shuffles its kind: the tasks', then task by task in the pack's order its
// names list's, then its loose pieces'. Pieces of other sizes may not fit on
// each other's places: an order of the pieces is taken only when each lies
// within the rectangle around the places the pack gave them and no two
// overlap; otherwise another is drawn, up to kPieceDraws, and the pieces stay
// where the pack put them when none fits.

#include "assets/picture.h"
#include "model/quiz.h"

#include <QList>

#include <cstdint>
#include <memory>
#include <optional>

namespace quiz::app {

// How many orders of one task's pieces are drawn before they are left where the pack put them.
inline constexpr int kPieceDraws = 64;

// What a run shows in another order than its pack's.
struct RunOrder {
    std::optional<std::uint32_t> seed; // none: the pack shuffles nothing, and the run shows it as it is
    QList<int> tasks; // screen n of the tasks shows the pack's task tasks[n - 1]; empty: the pack's order
    std::shared_ptr<const pack::Quiz> shown; // the quiz as shown, captions as numbered for the pupil; none: the pack's

    // The pack's task (from 0) that screen n (from 1) shows; a screen after the tasks is itself.
    int packTask(int n) const { return n >= 1 && n <= tasks.size() ? tasks[n - 1] : n - 1; }
};

// The quiz as a run with this seed shows it: the tasks in their drawn order
// (a caption the pack left to the quiz numbered by its place shown), each
// names list in its drawn order and the loose pieces on each other's places,
// each kind only when the quiz's shuffle asks for it. The answers and each
// fragment's number stay: what is right does not move with its place.
struct ShownQuiz {
    pack::Quiz quiz;
    RunOrder order;
};
// The pieces' sizes are their pictures' in the catalogue.
ShownQuiz shuffled(const pack::Quiz &quiz, const assets::Catalogue &pictures, std::uint32_t seed);

} // namespace quiz::app
