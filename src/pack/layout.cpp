// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/layout.h"

#include "model/quiz.h"
#include "model/design.h"
#include "model/units.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace quiz::pack {

namespace {

using ui::toTwips;

// A task screen in pixels at 1x: the area between the task line and clock
// above and the arrow and assembly light below holds the photograph and,
// beside it, its loose pieces; the names list and its light appear where
// the pieces lay once they are all in place.
constexpr int kTaskWidth = ui::kTaskScreenWidth / ui::kTwipsPerPixel;
const QRect kContent{32, 112, 706, 388};
constexpr QPoint kAssemblyLight{360, 512};
constexpr int kPhotoGap = 24;  // between the photograph and its pieces
constexpr int kPieceGap = 16;  // between two pieces
constexpr int kLightGap = 12;  // between the list and its light
constexpr int kBorder = ui::kBorderPixels;
const QSize kList{kNamesListWidth / ui::kTwipsPerPixel, kNamesListHeight / ui::kTwipsPerPixel};
constexpr QSize kLight = assets::kLightSize;
static_assert(kTaskWidth == 754);

ui::Place twips(QPoint p) { return {toTwips(p.x()), toTwips(p.y())}; }
ui::Rect twips(const QRect &r) { return {toTwips(r.x()), toTwips(r.y()), toTwips(r.width()), toTwips(r.height())}; }

// Rectangles of the given sizes placed in area shelf by shelf, the tallest
// first, kPieceGap apart, the whole centred in area; none if they do not fit.
// The sizes are given in reading order of the photograph.
std::optional<std::vector<QPoint>> shelves(const std::vector<QSize> &sizes, const QRect &area)
{
    // Alike pieces lie in the reverse of their order in the photograph, so
    // that the pieces do not show the picture already put together.
    std::vector<size_t> order(sizes.size());
    std::iota(order.rbegin(), order.rend(), 0);
    // Heights alike to a few pixels count as one, as the cuts of a photograph
    // shown smaller differ by a pixel.
    const auto band = [&](size_t i) { return sizes[i].height() / 16; };
    std::ranges::stable_sort(order, [&](size_t a, size_t b) { return band(a) > band(b); });
    std::vector<QPoint> at(sizes.size());
    int x = 0, y = 0, shelf = 0, used = 0;
    for (size_t i : order) {
        const QSize s = sizes[i];
        if (x > 0 && x + s.width() > area.width()) {
            y += shelf + kPieceGap;
            x = shelf = 0;
        }
        if (x + s.width() > area.width() || y + s.height() > area.height())
            return std::nullopt;
        at[i] = {x, y};
        x += s.width() + kPieceGap;
        shelf = std::max(shelf, s.height());
        used = std::max(used, x - kPieceGap);
    }
    const QPoint offset = area.topLeft() + QPoint((area.width() - used) / 2, (area.height() - y - shelf) / 2);
    for (QPoint &p : at)
        p += offset;
    return at;
}

// The free areas around a photograph's bordered picture within the content
// area, the largest first.
std::vector<QRect> freeAreas(const QRect &photo)
{
    std::vector<QRect> free{
        QRect(QPoint(photo.right() + 1 + kPhotoGap, kContent.top()), kContent.bottomRight()),
        QRect(QPoint(kContent.left(), photo.bottom() + 1 + kPhotoGap), kContent.bottomRight()),
        QRect(kContent.topLeft(), QPoint(photo.left() - 1 - kPhotoGap, kContent.bottom())),
        QRect(kContent.topLeft(), QPoint(kContent.right(), photo.top() - 1 - kPhotoGap))};
    std::erase_if(free, [](const QRect &r) { return r.width() < kList.width() || r.height() < kList.height(); });
    std::ranges::stable_sort(free, [](const QRect &a, const QRect &b) {
        return qint64(a.width()) * a.height() > qint64(b.width()) * b.height();
    });
    return free;
}

// Where the photograph may go: its box, and whether it is centred across
// (above the pieces) or down (beside them) in it.
struct Arrangement {
    QRect box;
    bool across = false;
    bool fixed = false; // the pack placed it at the box's corner
};

std::vector<Arrangement> arrangements(const std::optional<ui::Place> &place)
{
    if (place) {
        const QPoint corner(place->left / ui::kTwipsPerPixel, place->top / ui::kTwipsPerPixel);
        return {{QRect(corner, kContent.bottomRight()), false, true}};
    }
    std::vector<Arrangement> all;
    for (int w = 80; w <= 600; w += 20)
        all.push_back({QRect(kContent.topLeft(), QSize(w, kContent.height()))});
    for (int h = 60; h <= 360; h += 20)
        all.push_back({QRect(kContent.topLeft(), QSize(kContent.width(), h)), true});
    return all;
}

} // namespace

assets::Region shownRegion(const assets::Region &r, QSize own, QSize shown)
{
    if (own == shown || own.isEmpty())
        return r;
    const qreal sx = qreal(shown.width()) / own.width(), sy = qreal(shown.height()) / own.height();
    // Edges, not pixels, are scaled: the edge after x1 is the one before the next region's x0.
    const auto edge = [](int e, qreal s, int limit) { return std::clamp(int(std::lround(e * s)), 0, limit); };
    assets::Region out{edge(r.x0, sx, shown.width() - 1), edge(r.y0, sy, shown.height() - 1),
                       edge(r.x1 + 1, sx, shown.width()) - 1, edge(r.y1 + 1, sy, shown.height()) - 1};
    out.x1 = std::max(out.x1, out.x0);
    out.y1 = std::max(out.y1, out.y0);
    return out;
}

QSize fitted(QSize own, QSize box, bool enlarge)
{
    if (own.isEmpty() || box.isEmpty())
        return {};
    if (!enlarge && own.width() <= box.width() && own.height() <= box.height())
        return own;
    return own.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

ui::Rect borderedRect(ui::Place place, QSize shown)
{
    return {place.left, place.top, toTwips(shown.width() + 2 * kBorder), toTwips(shown.height() + 2 * kBorder)};
}

ui::Rect holeRect(ui::Place photoPlace, const assets::Region &r)
{
    return {photoPlace.left + toTwips(kBorder + r.x0), photoPlace.top + toTwips(kBorder + r.y0), toTwips(r.width()),
            toTwips(r.height())};
}

std::optional<TaskLayout> layoutTask(const TaskLayoutInput &in)
{
    if (in.own.isEmpty() || (in.shown && in.shown->isEmpty()))
        return std::nullopt;
    std::optional<TaskLayout> best;
    qint64 bestArea = 0;
    for (const Arrangement &a : arrangements(in.photoPlace)) {
        const QSize room = a.box.size() - QSize(2 * kBorder, 2 * kBorder);
        QSize start = in.shown ? *in.shown : fitted(in.own, room, in.enlarge);
        if (start.isEmpty() || (!a.fixed && (start.width() > room.width() || start.height() > room.height())))
            continue;
        // Smaller and smaller until the pieces fit beside it; a size the pack
        // gives is tried alone.
        for (int step = 0; step < (in.shown ? 1 : 40); ++step) {
            const QSize shown = step == 0 ? start : in.own.scaled(start * std::pow(0.95, step), Qt::KeepAspectRatio);
            if (shown.isEmpty() || qint64(shown.width()) * shown.height() <= bestArea)
                break;
            const QSize bordered = shown + QSize(2 * kBorder, 2 * kBorder);
            QPoint corner = a.box.topLeft();
            if (!a.fixed) {
                if (a.across)
                    corner.rx() += (a.box.width() - bordered.width()) / 2;
                else
                    corner.ry() += (a.box.height() - bordered.height()) / 2;
            }
            const QRect photo(corner, bordered);
            std::vector<assets::Region> regions;
            std::vector<QSize> sizes;
            for (const assets::Region &r : in.regions) {
                regions.push_back(shownRegion(r, in.own, shown));
                sizes.emplace_back(regions.back().width(), regions.back().height());
            }
            for (const QRect &free : freeAreas(photo)) {
                const auto pieces = shelves(sizes, free);
                // The list, with its light beside it or under it, where the pieces lay.
                const bool beside = free.width() >= kList.width() + kLightGap + kLight.width()
                                    && free.height() >= kLight.height();
                const bool under = free.height() >= kList.height() + kLightGap + kLight.height();
                if (!pieces || (!beside && !under))
                    continue;
                TaskLayout l{.shown = shown, .photoPlace = twips(photo.topLeft())};
                for (size_t i = 0; i < regions.size(); ++i) {
                    l.buttons.push_back(holeRect(l.photoPlace, regions[i]));
                    l.pieces.push_back(twips((*pieces)[i]));
                }
                std::vector<size_t> reading(regions.size());
                std::iota(reading.begin(), reading.end(), 0);
                std::ranges::stable_sort(reading, [&](size_t x, size_t y) {
                    return std::pair(regions[x].y0, regions[x].x0) < std::pair(regions[y].y0, regions[y].x0);
                });
                l.tabIndexes.resize(regions.size());
                for (size_t i = 0; i < reading.size(); ++i)
                    l.tabIndexes[reading[i]] = int(i);
                const int listTop = free.top() + (beside ? (kLight.height() - kList.height()) / 2 : 0);
                l.list = twips(QPoint(free.left(), listTop));
                l.checkLight = twips(beside ? QPoint(free.left() + kList.width() + kLightGap, free.top())
                                            : QPoint(free.left(), listTop + kList.height() + kLightGap));
                l.assemblyLight = twips(kAssemblyLight);
                best = l;
                bestArea = qint64(shown.width()) * shown.height();
                break;
            }
            if (best && best->shown == shown)
                break;
        }
    }
    return best;
}

std::vector<NamingLayout> layoutFinal(const std::vector<std::pair<QSize, bool>> &pictures)
{
    // The final test in pixels at 1x: the grid lies under the heading and
    // the clock, and left of the arrow in the bottom right corner.
    const QRect grid(32, 80, 832, 572);
    constexpr int kGap = 16, kField = 33, kHint = kHintAbove / ui::kTwipsPerPixel, kMaxField = 320;
    // Fields are never narrower than four to a row leave them.
    const int minField = grid.width() / 4 - kGap - kLightGap - kLight.width();
    const int n = int(pictures.size());
    // An item's width: its picture's, or its field's with the light beside it if wider.
    const auto fieldWidth = [&](int photoWidth) {
        return std::clamp(photoWidth - kLightGap - kLight.width(), minField, kMaxField);
    };
    const auto itemWidth = [&](int photoWidth) {
        return std::max(photoWidth, fieldWidth(photoWidth) + kLightGap + kLight.width());
    };

    // The items in rows, row by row in reading order, every row as high:
    // each picture as large as its row's height and a width shared by the
    // row allow; wide pictures give way before narrow ones lose height.
    // Of every number of rows, the one whose smallest picture is largest.
    struct Grid {
        int rows = 0;
        std::vector<QSize> photos;
        qint64 least = 0, total = 0; // of the pictures' areas
    };
    Grid best;
    for (int rows = 1; rows <= n; ++rows) {
        const int boxHeight = grid.height() / rows - kGap - kField - kHint - 4;
        if (boxHeight < 1)
            break;
        Grid g{.rows = rows, .least = std::numeric_limits<qint64>::max()};
        bool fit = true;
        for (int row = 0, first = 0; row < rows && fit; ++row) {
            const int count = n / rows + (row < n % rows ? 1 : 0);
            const auto laid = [&](int widest) {
                std::vector<QSize> out;
                for (int i = first; i < first + count; ++i) {
                    const auto &[own, enlarge] = pictures[size_t(i)];
                    out.push_back(fitted(own, QSize(widest, boxHeight), enlarge));
                }
                return out;
            };
            const auto rowWidth = [&](int widest) {
                int w = (count - 1) * kGap;
                for (const QSize &photo : laid(widest))
                    w += itemWidth(photo.width());
                return w;
            };
            fit = rowWidth(1) <= grid.width();
            // The widest a picture of the row may be, found by halving.
            int low = 1, high = grid.width();
            while (fit && low < high) {
                const int mid = (low + high + 1) / 2;
                if (rowWidth(mid) <= grid.width())
                    low = mid;
                else
                    high = mid - 1;
            }
            for (const QSize &photo : laid(low))
                g.photos.push_back(photo);
            first += count;
        }
        if (!fit)
            continue;
        for (const QSize &photo : g.photos) {
            const qint64 area = qint64(photo.width()) * photo.height();
            g.least = std::min(g.least, area);
            g.total += area;
        }
        if (best.rows == 0 || std::pair(g.least, g.total) > std::pair(best.least, best.total))
            best = std::move(g);
    }

    std::vector<NamingLayout> out;
    const int rowHeight = grid.height() / std::max(1, best.rows);
    const int boxHeight = rowHeight - kGap - kField - kHint - 4;
    for (int row = 0, first = 0; row < best.rows; ++row) {
        const int count = n / best.rows + (row < n % best.rows ? 1 : 0);
        // The pictures of a row stand on one line over their hints and
        // fields, all in the middle of the row; the room the row leaves
        // across lies evenly around its items.
        int tallest = 0, used = (count - 1) * kGap;
        for (int i = first; i < first + count; ++i) {
            tallest = std::max(tallest, best.photos[size_t(i)].height());
            used += itemWidth(best.photos[size_t(i)].width());
        }
        const int spare = grid.width() - used;
        const int top = grid.top() + row * rowHeight + (boxHeight - tallest) / 2;
        const int fieldTop = top + tallest + 4 + kHint;
        int before = grid.left(); // the items left of this one, with their gaps
        for (int i = first; i < first + count; ++i) {
            const QSize photo = best.photos[size_t(i)];
            const int width = itemWidth(photo.width()), field = fieldWidth(photo.width());
            const int left = before + spare * (2 * (i - first) + 1) / (2 * count);
            const int fieldLeft = left + (width - field - kLightGap - kLight.width()) / 2;
            const QRect photoRect(QPoint(left + (width - photo.width()) / 2, top + tallest - photo.height()), photo);
            const QPoint light(fieldLeft + field + kLightGap, fieldTop + (kField - kLight.height()) / 2);
            out.push_back({.photoRect = twips(photoRect),
                           .fieldRect = twips(QRect(fieldLeft, fieldTop, field, kField)),
                           .light = twips(light),
                           .tabIndex = i});
            before += width + kGap;
        }
        first += count;
    }
    return out;
}

} // namespace quiz::pack
