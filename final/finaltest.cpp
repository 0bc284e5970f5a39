// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "final/finaltest.h"

#include "tasks/naming.h"
#include "ui/names.h"
#include "ui/picture.h"

#include <QLabel>
#include <QLineEdit>

namespace quiz::closing {

using namespace quiz::ui;
using pack::NamingItem;

// The screen is built in four passes over the same items (photographs, hints, lights, then
// fields), and a widget made later lies over those made before it, so the order of the passes
// decides what covers what; m_items is sized from test.items so that index i of both always means
// the same item.
FinalTestScreen::FinalTestScreen(const pack::FinalTest &test, Input input, const assets::Catalogue &pictures)
    : Screen({.caption = test.caption,
              .width = pack::kFinalTestWidth,
              .height = pack::kFinalTestHeight,
              .clock = ClockSize::Small,
              .clockLeft = 11040,
              .clockTop = 240,
              .mark = makersMark(names::kFinalMark, 120, 9600)},
             input),
      m_test(test), m_items(test.items.size())
{
    // Back to front: the heading under its note, the photographs under their hints.
    makeLabel(this, {.name = names::kFinalHeading, .rect = {360, 120, 10695, 615},
                     .text = test.heading,
                     .font = kFinalHeadingFont, .colour = kDarkRed, .align = Align::Centre});
    // The note's rectangle starts at top 600, inside the heading's, which runs from 120 to 735, so
    // the note is made after the heading to lie over it.
    makeLabel(this, {.name = names::kFinalNote, .rect = {2880, 600, 4935, 255},
                     .text = test.note,
                     .font = kFinalNoteFont, .colour = kInstructionBlue});
    // Items are numbered in reading order, and so are their spoken names.
    for (qsizetype i = 0; i < test.items.size(); ++i) {
        const NamingItem &item = test.items[i];
        makePicture(this, {.name = item.photo, .picture = item.picture, .rect = item.photoRect,
                           .draw = Draw::Stretched, .spoken = QStringLiteral("Фотография прибора %1").arg(i + 1)},
                    pictures);
    }
    for (qsizetype i = 0; i < test.items.size(); ++i) {
        const NamingItem &item = test.items[i];
        // For the first built-in item, whose field has top 5880 and width 3735, the hint spans
        // 5520 to 5895 at the same left and width: it ends 15 twips inside the field's top.
        const Rect hint{item.fieldRect.left, item.fieldRect.top - pack::kHintAbove, item.fieldRect.width,
                        pack::kHintAbove + 15};
        // Each hint starts hidden and empty of text; check() fills it with the answer and shows it
        // after a wrong try.
        m_items[i].hint = makeLabel(this, {.name = item.hint, .rect = hint, .font = kHintFont,
                                           .colour = kDarkRed, .background = kHintFace,
                                           .align = Align::Centre, .visible = false});
    }
    // The red lights in item order, then the arrow, handed to finishBuilding at the end.
    std::vector<QWidget *> keyboardStops;
    for (qsizetype i = 0; i < test.items.size(); ++i) {
        const NamingItem &item = test.items[i];
        const int n = int(i) + 1;
        m_items[i].light = LightPair(this, {.red = names::itemRed(n), .green = names::itemGreen(n),
                                            .place = item.light,
                                            .redSpoken = QStringLiteral("Проверить название %1").arg(n),
                                            .greenSpoken = QStringLiteral("Название верно %1").arg(n),
                                            .redClickable = true});
        // i is captured by value, so each light checks its own item and no other.
        connect(m_items[i].light.red(), &Picture::clicked, this, [this, i] { check(i); });
        keyboardStops.push_back(m_items[i].light.red());
    }
    // The arrow starts hidden; check() shows it once every item is named.
    m_arrow = makePicture(this, {.name = names::kArrow, .picture = QStringLiteral("Arrow"),
                                 .rect = {13080, 8040, 855, 855}, .draw = Draw::Stretched,
                                 .visible = false, .spoken = QStringLiteral("Следующее задание"), .clickable = true});
    // A click is only passed on as nextRequested; leaving the screen is up to whoever listens.
    connect(m_arrow, &Picture::clicked, this, &FinalTestScreen::nextRequested);
    keyboardStops.push_back(m_arrow);

    std::vector<TabStop> tabStops;
    for (qsizetype i = 0; i < test.items.size(); ++i) {
        const NamingItem &item = test.items[i];
        // The fields are made last, so each lies over the bottom 15 twips of its hint.
        QLineEdit *field = makeTextField(this, {.name = item.field, .rect = item.fieldRect,
                                                .font = kFieldFont, .background = kFieldFace,
                                                .spoken = QStringLiteral("Название прибора %1").arg(i + 1)});
        m_items[i].field = field;
        // Tab order follows tabIndex rather than table order: in the built-in table the third row,
        // the мензурка, has index 0 and comes first.
        tabStops.push_back({item.tabIndex, field});
        // Enter is wired only in keyboard mode; with the mouse a field is checked through its red
        // light alone.
        if (keyboardMode()) {
            // Enter in a field checks it, as a click on its red light does.
            connect(field, &QLineEdit::returnPressed, this, [this, i] {
                // Enter checks only while the item's red light is shown, the same state in which
                // that light can be clicked.
                if (m_items[i].light.red()->isVisibleTo(this))
                    check(i);
            });
        }
    }
    finishBuilding(std::move(tabStops), std::move(keyboardStops));
}

// Compares the pupil's text with the item's answer through tasks::isAnswer and updates that item's
// light or hint, the count and the arrow.
void FinalTestScreen::check(qsizetype i)
{
    const NamingItem &item = m_test.items[i];
    ItemHandles &handles = m_items[i];
    // A right name raises the count, turns the light green and reports the item by its number from
    // 1.
    if (tasks::isAnswer(handles.field->text(), item.answer)) {
        ++m_namesDone;
        handles.light.turnGreen();
        emit named(int(i) + 1);
    } else {
        // A wrong name leaves the count as it was and shows the right answer in the hint.
        handles.hint->setText(item.answer);
        handles.hint->show();
        // The hint is what a screen reader adds when it names the field.
        handles.field->setAccessibleDescription(handles.hint->text());
    }
    // With six items the arrow appears when the count reaches six.
    if (m_namesDone == int(m_items.size()))
        m_arrow->show();
    // Focus is settled after either outcome.
    settleFocus();
}

} // namespace quiz::closing
