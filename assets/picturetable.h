// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every picture the quiz shows, in one table: the screens and the build-time
// picture maker both read it, so a name, size or crop region is written once.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace quiz::assets {

// Inclusive pixel ranges inside a full photograph, counted from 0.
struct Region {
    int x0, y0, x1, y1;
    constexpr int width() const { return x1 - x0 + 1; }
    constexpr int height() const { return y1 - y0 + 1; }
};

enum class Alpha {
    Opaque,   // every pixel fully opaque
    Hard,     // each pixel either fully transparent or fully opaque
};

// A picture's name, held in its row, so that rows can be made by functions:
// "Form3" and fragment 2 make "Form3.Image2".
class Name {
public:
    constexpr Name() = default;
    constexpr Name(std::string_view text) { append(text); }

    constexpr Name &append(std::string_view text)
    {
        for (char c : text) {
            if (m_size + 1 >= m_chars.size())
                throw "picture name too long"; // stops the compiler in a constant
            m_chars[m_size++] = c;
        }
        return *this;
    }
    constexpr Name &append(int digit) { return append(std::string_view(&"0123456789"[digit], 1)); }

    constexpr std::string_view view() const { return {m_chars.data(), m_size}; }
    constexpr operator std::string_view() const { return view(); }
    constexpr const char *c_str() const { return m_chars.data(); } // the unused rest is zeros
    constexpr bool empty() const { return m_size == 0; }
    constexpr bool operator==(const Name &) const = default;
    friend constexpr bool operator==(const Name &name, std::string_view text) { return name.view() == text; }

private:
    std::array<char, 24> m_chars{};
    std::size_t m_size = 0;
};

struct Picture {
    Name name;               // resource name, e.g. "Form3.Image1" or "LightRed"
    std::string_view art;    // SVG in assets/art (without .svg); empty for a fragment
    int width = 0;           // for a fragment: 0, the size follows from its region
    int height = 0;
    Alpha alpha = Alpha::Opaque;
    Name photo;              // for a fragment: the full photograph it is cut from
    Region region{};

    constexpr bool isFragment() const { return !photo.empty(); }
};

namespace detail {

// One row of the table, or a photograph with the rows of its fragments.
struct Rows {
    std::array<Picture, 6> rows{};
    std::size_t count = 0;
};

constexpr Rows art(std::string_view name, std::string_view file, int w, int h, Alpha a = Alpha::Opaque)
{
    return {{Picture{Name(name), file, w, h, a}}, 1};
}

// A task's photograph FormN.Image1, and its fragments FormN.Image2 and on,
// cut at their regions in that order.
constexpr Rows photo(std::string_view form, std::string_view file, int w, int h,
                     std::initializer_list<Region> fragments)
{
    Rows r;
    const Name photoName = Name(form).append(".Image1");
    r.rows[r.count++] = {photoName, file, w, h};
    for (const Region &region : fragments) {
        const int k = int(r.count) + 1;
        r.rows[r.count++] = {Name(form).append(".Image").append(k), {}, 0, 0, Alpha::Opaque,
                             photoName, region};
    }
    return r;
}

// The table's source: one line a picture, or a photograph with its fragments.
// The build reads the names from these lines too; keep each on one line.
inline constexpr std::array kRows{
    art("Icon", "icon", 32, 32),
    art("LightRed", "light-red", 37, 46, Alpha::Hard),
    art("LightGreen", "light-green", 37, 46, Alpha::Hard),
    art("Arrow", "arrow", 33, 33, Alpha::Hard),
    photo("Form1", "ruler", 653, 86, {{1, 1, 157, 84}, {343, 0, 652, 85}}),
    photo("Form2", "cylinder", 199, 346, {{0, 259, 197, 345}, {118, 0, 197, 259}, {0, 0, 124, 174}}),
    photo("Form3", "barometer", 343, 320, {{257, 0, 341, 217}, {142, 218, 341, 319}, {1, 1, 257, 78}, {1, 79, 141, 318}}),
    photo("Form4", "balance", 358, 342, {{0, 98, 357, 219}, {158, 1, 356, 97}, {1, 220, 182, 341}, {0, 0, 157, 98}}),
    photo("Form5", "stopwatch", 243, 285, {{88, 0, 242, 82}, {167, 83, 242, 284}, {88, 83, 167, 284}}),
    photo("Form6", "manometer", 244, 388, {{0, 297, 243, 387}, {75, 116, 243, 201}, {0, 0, 153, 115}, {0, 115, 74, 201}, {154, 0, 243, 115}}),
    photo("Form7", "thermometer", 245, 370, {{131, 57, 242, 326}, {0, 56, 130, 326}, {0, 324, 242, 368}}),
    photo("Form8", "dynamometer", 387, 387, {{216, 155, 385, 386}, {0, 0, 214, 89}, {0, 274, 214, 385}, {0, 90, 215, 274}}),
    art("Form10.Image1", "farewell", 107, 32, Alpha::Hard),
};

constexpr std::size_t rowCount()
{
    std::size_t n = 0;
    for (const Rows &r : kRows)
        n += r.count;
    return n;
}

} // namespace detail

// Every picture, photographs before their fragments.
inline constexpr auto kPictures = [] {
    std::array<Picture, detail::rowCount()> all{};
    std::size_t i = 0;
    for (const detail::Rows &r : detail::kRows)
        for (std::size_t j = 0; j < r.count; ++j)
            all[i++] = r.rows[j];
    return all;
}();

constexpr const Picture *find(std::string_view name)
{
    for (const Picture &p : kPictures)
        if (p.name == name)
            return &p;
    return nullptr;
}

// Pixel size of a picture; a fragment is as large as its region.
struct Size {
    int width, height;
};
constexpr Size sizeOf(const Picture &p)
{
    return p.isFragment() ? Size{p.region.width(), p.region.height()} : Size{p.width, p.height};
}
constexpr Size sizeOf(std::string_view name)
{
    const Picture *p = find(name);
    return p ? sizeOf(*p) : Size{0, 0};
}

// Device pixel ratios rendered for every picture, so it stays crisp on scaled screens.
inline constexpr std::array kScales{1, 2};

} // namespace quiz::assets
