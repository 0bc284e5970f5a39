#include "final/finaltest.h"

#include "ui/picture.h"

namespace quiz::final {

using namespace quiz::ui;

namespace {
constexpr int kDarkRed = 0xC00000;
}

FinalTestScreen::FinalTestScreen()
    : Screen({.name = "Form9",
              .caption = "Итоговое задание",
              .width = 14385,
              .height = 9900,
              .clock = ClockSize::Small,
              .clockLeft = 11040,
              .clockTop = 240,
              .mark = makersMark("Label6", 120, 9600)})
{
    // Back to front: the heading under its note, the photographs under their hints.
    makeLabel(this, {.name = "Label1", .rect = {360, 120, 10695, 615},
                     .text = "Подпиши правильно названия физических приборов",
                     .font = {Face::Comic, 24, true, true}, .colour = rgb(kDarkRed),
                     .align = Align::Centre});
    makeLabel(this, {.name = "Label2", .rect = {2880, 600, 4935, 255},
                     .text = "(названия набирать строчными буквами)",
                     .font = {Face::Sans, 13, true}, .colour = rgb(0x0000C0)});
    for (const NamingItem &item : kNamingItems)
        makePicture(this, {.name = item.photo, .picture = item.picture, .rect = item.photoRect,
                           .draw = Draw::Stretched});
    for (const NamingItem &item : kNamingItems)
        makeLabel(this, {.name = item.hint, .rect = item.hintRect, .font = {Face::Sans, 16, true},
                         .colour = rgb(kDarkRed), .background = rgb(0xC0C0FF),
                         .align = Align::Centre, .visible = false});
    for (const NamingItem &item : kNamingItems) {
        Picture *red = makeLightPair(this, numbered("ImageR", item.n), numbered("ImageG", item.n),
                                     item.lightLeft, item.lightTop, true);
        connect(red, &Picture::clicked, this, [this, &item] { check(item); });
    }
    auto *arrow = makePicture(this, {.name = "ImageNext", .picture = "Arrow",
                                     .rect = {13080, 8040, 855, 855}, .draw = Draw::Stretched,
                                     .visible = false});
    connect(arrow, &Picture::clicked, this, &FinalTestScreen::nextRequested);

    for (const NamingItem &item : kNamingItems)
        makeTextField(this, {.name = item.field, .rect = item.fieldRect, .font = {Face::Comic, 19},
                             .background = rgb(0xFFFFC0)});
    finishBuilding(kFinalTabOrder);
}

void FinalTestScreen::check(const NamingItem &item)
{
    // Exact: same length and characters; case, blanks, е and ё all count.
    if (element<QLineEdit>(item.field)->text() == qstr(item.answer)) {
        ++m_namesDone;
        element(numbered("ImageR", item.n))->hide();
        element(numbered("ImageG", item.n))->show();
    } else {
        auto *hint = element<QLabel>(item.hint);
        hint->setText(qstr(item.answer));
        hint->show();
    }
    if (m_namesDone == kNamingItems.size())
        element("ImageNext")->show();
}

} // namespace quiz::final
