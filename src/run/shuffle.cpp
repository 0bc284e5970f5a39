// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run/shuffle.h"

#include "model/units.h"
#include "pack/pack.h"

#include <QRect>

#include <algorithm>
#include <numeric>
#include <random>
#include <utility>

namespace quiz::app {

namespace {

// A place from 0 to i, each equally likely: std::uniform_int_distribution
// draws differently in each standard library, and a replayed seed must not.
int placeUpTo(std::mt19937 &g, int i)
{
    const std::uint64_t range = std::uint64_t(i) + 1;
    const std::uint64_t whole = (std::uint64_t(1) << 32) / range * range;
    std::uint64_t r = g();
    while (r >= whole)
        r = g();
    return int(r % range);
}

QList<int> drawn(std::mt19937 &g, qsizetype n)
{
    QList<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    for (qsizetype i = n - 1; i >= 1; --i)
        std::swap(order[i], order[placeUpTo(g, int(i))]);
    return order;
}

// Whether the pieces, piece j on the place of piece order[j], lie within the rectangle around their places and
// overlap none of the others.
bool fits(const QList<pack::Fragment> &fragments, const QList<QSize> &sizes, const QList<int> &order)
{
    QRect around;
    for (qsizetype j = 0; j < fragments.size(); ++j)
        around |= QRect(QPoint(fragments[j].loose.left, fragments[j].loose.top), sizes[j]);
    QList<QRect> placed;
    for (qsizetype j = 0; j < fragments.size(); ++j) {
        const pack::Fragment &place = fragments[order[j]];
        const QRect piece(QPoint(place.loose.left, place.loose.top), sizes[j]);
        if (!around.contains(piece)
            || std::ranges::any_of(placed, [&](const QRect &other) { return other.intersects(piece); }))
            return false;
        placed << piece;
    }
    return true;
}

} // namespace

ShownQuiz shuffled(const pack::Quiz &quiz, const assets::Catalogue &pictures, std::uint32_t seed)
{
    ShownQuiz shown{.quiz = quiz, .order = {.seed = seed}};
    const pack::Shuffle &asked = quiz.shuffle;
    std::mt19937 g(seed);
    if (asked.tasks) {
        shown.order.tasks = drawn(g, quiz.tasks.size());
        for (qsizetype n = 0; n < quiz.tasks.size(); ++n) {
            pack::Task &task = shown.quiz.tasks[n];
            task = quiz.tasks[shown.order.tasks[n]];
            // The screen's title counts the tasks as the pupil meets them.
            if (task.caption == pack::taskCaption(task.number))
                task.caption = pack::taskCaption(int(n) + 1);
        }
    }
    // Task by task in the pack's order, whatever order they are shown in.
    for (qsizetype i = 0; i < quiz.tasks.size(); ++i) {
        const pack::Task &given = quiz.tasks[i];
        pack::Task &task = shown.quiz.tasks[asked.tasks ? shown.order.tasks.indexOf(int(i)) : i];
        if (asked.names) {
            const QList<int> order = drawn(g, given.names.size());
            for (qsizetype j = 0; j < order.size(); ++j)
                task.names[j] = given.names[order[j]];
        }
        if (asked.pieces) {
            // In twips, as the places are.
            QList<QSize> sizes;
            for (const pack::Fragment &f : given.fragments) {
                const assets::Picture *piece = pictures.find(pack::taskPicture(given.number, f.number));
                sizes << (piece ? piece->size() * ui::kTwipsPerPixel : QSize());
            }
            for (int draw = 0; draw < kPieceDraws; ++draw) {
                const QList<int> order = drawn(g, given.fragments.size());
                if (!fits(given.fragments, sizes, order))
                    continue;
                for (qsizetype j = 0; j < order.size(); ++j)
                    task.fragments[j].loose = given.fragments[order[j]].loose;
                break;
            }
        }
    }
    return shown;
}

} // namespace quiz::app
