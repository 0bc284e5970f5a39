#include "final/finaltest.h"

#include "tasks/naming.h"
#include "ui/picture.h"

#include <QLabel>
#include <QLineEdit>

namespace quiz::closing {

using namespace quiz::ui;

FinalTestScreen::FinalTestScreen()
    : Screen({.caption = "Итоговое задание",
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
                     .font = kFinalHeadingFont, .colour = kDarkRed, .align = Align::Centre});
    makeLabel(this, {.name = "Label2", .rect = {2880, 600, 4935, 255},
                     .text = "(названия набирать строчными буквами)",
                     .font = kFinalNoteFont, .colour = kInstructionBlue});
    for (const NamingItem &item : kNamingItems)
        makePicture(this, {.name = item.photo, .picture = item.picture, .rect = item.photoRect,
                           .draw = Draw::Stretched});
    for (std::size_t i = 0; i < kNamingItems.size(); ++i) {
        const NamingItem &item = kNamingItems[i];
        const Rect hint{item.fieldRect.left, item.fieldRect.top - 360, item.fieldRect.width, 375};
        m_items[i].hint = makeLabel(this, {.name = item.hint, .rect = hint, .font = kHintFont,
                                           .colour = kDarkRed, .background = kHintFace,
                                           .align = Align::Centre, .visible = false});
    }
    for (std::size_t i = 0; i < kNamingItems.size(); ++i) {
        const NamingItem &item = kNamingItems[i];
        const int n = int(i) + 1;
        m_items[i].light = LightPair(this, numbered("ImageR", n), numbered("ImageG", n), item.light.left,
                                     item.light.top, true);
        connect(m_items[i].light.red(), &Picture::clicked, this, [this, i] { check(i); });
    }
    m_arrow = makePicture(this, {.name = "ImageNext", .picture = "Arrow",
                                 .rect = {13080, 8040, 855, 855}, .draw = Draw::Stretched,
                                 .visible = false});
    connect(m_arrow, &Picture::clicked, this, &FinalTestScreen::nextRequested);

    std::vector<TabStop> tabStops;
    for (std::size_t i = 0; i < kNamingItems.size(); ++i) {
        const NamingItem &item = kNamingItems[i];
        m_items[i].field = makeTextField(this, {.name = item.field, .rect = item.fieldRect,
                                                .font = kFieldFont, .background = kFieldFace});
        tabStops.push_back({item.tabIndex, m_items[i].field});
    }
    finishBuilding(std::move(tabStops));
}

void FinalTestScreen::check(std::size_t i)
{
    const NamingItem &item = kNamingItems[i];
    ItemHandles &handles = m_items[i];
    if (tasks::isAnswer(handles.field->text(), item.answer)) {
        ++m_namesDone;
        handles.light.turnGreen();
        emit named(int(i) + 1);
    } else {
        handles.hint->setText(qstr(item.answer));
        handles.hint->show();
    }
    if (m_namesDone == kNamingItems.size())
        m_arrow->show();
}

} // namespace quiz::closing
