#pragma once
// Every picture the quiz shows, in one table: the screens and the build-time
// picture maker both read it, so a name, size or crop region is written once.

#include <array>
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

struct Picture {
    std::string_view name;   // resource name, e.g. "Form3.Image1" or "LightRed"
    std::string_view art;    // SVG in assets/art (without .svg); empty for a fragment
    int width = 0;           // for a fragment: 0, the size follows from its region
    int height = 0;
    Alpha alpha = Alpha::Opaque;
    std::string_view photo;  // for a fragment: the full photograph it is cut from
    Region region{};

    constexpr bool isFragment() const { return !photo.empty(); }
};

namespace detail {
constexpr Picture art(std::string_view name, std::string_view file, int w, int h,
                      Alpha a = Alpha::Opaque)
{
    return {name, file, w, h, a, {}, {}};
}
constexpr Picture cut(std::string_view name, std::string_view photo, Region r)
{
    return {name, {}, 0, 0, Alpha::Opaque, photo, r};
}
} // namespace detail

inline constexpr auto kPictures = [] {
    using namespace detail;
    return std::array{
        art("Icon", "icon", 32, 32),
        art("LightRed", "light-red", 37, 46, Alpha::Hard),
        art("LightGreen", "light-green", 37, 46, Alpha::Hard),
        art("Arrow", "arrow", 33, 33, Alpha::Hard),

        art("Form1.Image1", "ruler", 653, 86),
        cut("Form1.Image2", "Form1.Image1", {1, 1, 157, 84}),
        cut("Form1.Image3", "Form1.Image1", {343, 0, 652, 85}),

        art("Form2.Image1", "cylinder", 199, 346),
        cut("Form2.Image2", "Form2.Image1", {0, 259, 197, 345}),
        cut("Form2.Image3", "Form2.Image1", {118, 0, 197, 259}),
        cut("Form2.Image4", "Form2.Image1", {0, 0, 124, 174}),

        art("Form3.Image1", "barometer", 343, 320),
        cut("Form3.Image2", "Form3.Image1", {257, 0, 341, 217}),
        cut("Form3.Image3", "Form3.Image1", {142, 218, 341, 319}),
        cut("Form3.Image4", "Form3.Image1", {1, 1, 257, 78}),
        cut("Form3.Image5", "Form3.Image1", {1, 79, 141, 318}),

        art("Form4.Image1", "balance", 358, 342),
        cut("Form4.Image2", "Form4.Image1", {0, 98, 357, 219}),
        cut("Form4.Image3", "Form4.Image1", {158, 1, 356, 97}),
        cut("Form4.Image4", "Form4.Image1", {1, 220, 182, 341}),
        cut("Form4.Image5", "Form4.Image1", {0, 0, 157, 98}),

        art("Form5.Image1", "stopwatch", 243, 285),
        cut("Form5.Image2", "Form5.Image1", {88, 0, 242, 82}),
        cut("Form5.Image3", "Form5.Image1", {167, 83, 242, 284}),
        cut("Form5.Image4", "Form5.Image1", {88, 83, 167, 284}),

        art("Form6.Image1", "manometer", 244, 388),
        cut("Form6.Image2", "Form6.Image1", {0, 297, 243, 387}),
        cut("Form6.Image3", "Form6.Image1", {75, 116, 243, 201}),
        cut("Form6.Image4", "Form6.Image1", {0, 0, 153, 115}),
        cut("Form6.Image5", "Form6.Image1", {0, 115, 74, 201}),
        cut("Form6.Image6", "Form6.Image1", {154, 0, 243, 115}),

        art("Form7.Image1", "thermometer", 245, 370),
        cut("Form7.Image2", "Form7.Image1", {131, 57, 242, 326}),
        cut("Form7.Image3", "Form7.Image1", {0, 56, 130, 326}),
        cut("Form7.Image4", "Form7.Image1", {0, 324, 242, 368}),

        art("Form8.Image1", "dynamometer", 387, 387),
        cut("Form8.Image2", "Form8.Image1", {216, 155, 385, 386}),
        cut("Form8.Image3", "Form8.Image1", {0, 0, 214, 89}),
        cut("Form8.Image4", "Form8.Image1", {0, 274, 214, 385}),
        cut("Form8.Image5", "Form8.Image1", {0, 90, 215, 274}),

        art("Form10.Image1", "farewell", 107, 32, Alpha::Hard),
    };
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
