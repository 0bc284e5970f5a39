// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/finaltest.h"

#include "model/naming.h"
#include "model/names.h"
#include "ui/picture.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <numeric>

namespace quiz::closing {

using namespace quiz::ui;
using pack::NamingItem;

FinalTestScreen::FinalTestScreen(const pack::FinalTest &test, Input input, const assets::Catalogue &pictures,
                                 const QString &mark)
    : Screen({.caption = test.caption,
              .width = pack::kFinalTestWidth,
              .height = pack::kFinalTestHeight,
              .clock = ClockSize::Small,
              .clockLeft = 11040,
              .clockTop = 240,
              .mark = makersMark(names::kFinalMark, 120, 9600, mark)},
             input),
      m_test(test), m_items(test.items.size())
{
    // Back to front: the heading under its note, the photographs under their hints.
    makeLabel(this, {.name = names::kFinalHeading, .rect = {360, 120, 10695, 615},
                     .text = test.heading,
                     .font = kFinalHeadingFont, .colour = kDarkRed, .align = Align::Centre});
    makeLabel(this, {.name = names::kFinalNote, .rect = {2880, 600, 4935, 255},
                     .text = test.note,
                     .font = kFinalNoteFont, .colour = kInstructionBlue});
    // Items are numbered in reading order, and so are their spoken names.
    for (qsizetype i = 0; i < test.items.size(); ++i) {
        const NamingItem &item = test.items[i];
        // The spoken number is the item's place in the test's list, from 1, the same n that its
        // light and signals use.
        makePicture(this, {.name = item.photo, .picture = item.picture, .rect = item.photoRect,
                           .draw = Draw::Stretched, .spoken = QStringLiteral("Фотография прибора %1").arg(i + 1)},
                    pictures);
    }
    for (qsizetype i = 0; i < test.items.size(); ++i) {
        const NamingItem &item = test.items[i];
        // The hint spans the field's width and starts kHintAbove units above the field's top; its
        // height of kHintAbove + 15 lets it overlap the field's top edge by 15 units.
        const Rect hint{item.fieldRect.left, item.fieldRect.top - pack::kHintAbove, item.fieldRect.width,
                        pack::kHintAbove + 15};
        // Hidden until a wrong check fills it with the answer.
        m_items[i].hint = makeLabel(this, {.name = item.hint, .rect = hint, .font = kHintFont,
                                           .colour = kDarkRed, .background = kHintFace,
                                           .align = Align::Centre, .visible = false});
    }
    std::vector<QWidget *> keyboardStops;
    // Keyboard mode goes through the items in reading order, each light right after its field.
    if (keyboardMode())
        m_reading = readingOrder(test.items);
    const std::vector<int> &reading = m_reading;
    for (qsizetype i = 0; i < test.items.size(); ++i) {
        const NamingItem &item = test.items[i];
        const int n = int(i) + 1;
        m_items[i].light = LightPair(this, {.red = names::itemRed(n), .green = names::itemGreen(n),
                                            .place = item.light,
                                            .redSpoken = QStringLiteral("Проверить название %1").arg(n),
                                            .greenSpoken = QStringLiteral("Название верно %1").arg(n),
                                            .redClickable = true});
        // i is captured by value, so each red light checks its own item.
        connect(m_items[i].light.red(), &Picture::clicked, this, [this, i] { check(i); });
        // Outside keyboard mode the red lights are keyboard stops; in keyboard mode they are tab
        // stops instead, each right after its field.
        if (!keyboardMode())
            keyboardStops.push_back(m_items[i].light.red());
    }
    m_arrow = makePicture(this, {.name = names::kArrow, .picture = QStringLiteral("Arrow"),
                                 .rect = {13080, 8040, 855, 855}, .draw = Draw::Stretched,
                                 .visible = false, .spoken = QStringLiteral("Следующее задание"), .clickable = true});
    connect(m_arrow, &Picture::clicked, this, &FinalTestScreen::nextRequested);
    keyboardStops.push_back(m_arrow);

    std::vector<TabStop> tabStops;
    for (qsizetype i = 0; i < test.items.size(); ++i) {
        const NamingItem &item = test.items[i];
        QLineEdit *field = makeTextField(this, {.name = item.field, .rect = item.fieldRect,
                                                .font = kFieldFont, .background = kFieldFace,
                                                .spoken = QStringLiteral("Название прибора %1").arg(i + 1)});
        m_items[i].field = field;
        if (!keyboardMode()) {
            tabStops.push_back({item.tabIndex, field});
        } else {
            // place is the item's position in reading order, and its field and light take tab
            // indexes 2·place and 2·place+1. For reading {2, 0, 1}, item 0 has place 1, so its
            // field is stop 2 and its light is stop 3.
            const int place = int(std::ranges::find(reading, int(i)) - reading.begin());
            Picture *light = m_items[i].light.red();
            light->setFocusPolicy(Qt::StrongFocus);
            tabStops.push_back({2 * place, field});
            tabStops.push_back({2 * place + 1, light});
        }
        if (keyboardMode()) {
            // Enter in a field checks it, as a click on its red light does.
            connect(field, &QLineEdit::returnPressed, this, [this, i] {
                // Enter checks only while the red light is visible, the same test check() uses to
                // tell an item still to name.
                if (m_items[i].light.red()->isVisibleTo(this))
                    check(i);
            });
        }
    }
    finishBuilding(std::move(tabStops), std::move(keyboardStops));
}

void FinalTestScreen::check(qsizetype i)
{
    const NamingItem &item = m_test.items[i];
    ItemHandles &handles = m_items[i];
    const QString typed = handles.field->text();
    const auto takes = [&](const QString &answer) { return tasks::isAnswer(typed, answer, m_test.forgiving); };
    // The entry is right if it takes the main answer or any of the other answers, under the test's
    // forgiving setting.
    const bool right = takes(item.answer) || std::ranges::any_of(item.otherAnswers, takes);
    if (right) {
        ++m_namesDone;
        handles.light.turnGreen();
        emit named(int(i) + 1);
    } else {
        emit wrongEntry(int(i) + 1, handles.field->text());
        // The hint always shows the main answer, never one of the other answers.
        handles.hint->setText(item.answer);
        handles.hint->show();
        // The hint is what a screen reader adds when it names the field.
        handles.field->setAccessibleDescription(handles.hint->text());
    }
    // The arrow shows once the count of right checks reaches the number of items.
    if (m_namesDone == int(m_items.size()))
        m_arrow->show();
    settleFocus();
    if (!keyboardMode())
        return;
    if (!right) {
        // Told, and the field's text chosen, so that what the pupil types replaces it.
        handles.light.flashRed();
        announce(QStringLiteral("Неверно"));
        handles.field->setFocus(Qt::OtherFocusReason);
        handles.field->selectAll();
        return;
    }
    // On to the next field still to name, in reading order; the arrow after the last.
    const auto at = std::ranges::find(m_reading, int(i));
    // Steps 1 to size−1 go round the reading order from i's place, skipping i itself: with four
    // items and i at place 2, places 3, 0 and 1 are tried.
    for (std::size_t step = 1; step < m_reading.size(); ++step) {
        const int next = m_reading[(std::size_t(at - m_reading.begin()) + step) % m_reading.size()];
        if (m_items[std::size_t(next)].light.red()->isVisibleTo(this)) {
            m_items[std::size_t(next)].field->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // No other item is left to name, so the focus goes to the arrow.
    m_arrow->setFocus(Qt::OtherFocusReason);
}

std::vector<int> FinalTestScreen::readingOrder(const QList<NamingItem> &items)
{
    // Rows first: an item whose picture starts above the middle of the first
    // picture of the row so far belongs to that row; then left to right.
    std::vector<int> order(std::size_t(items.size()));
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](int i) { return items[i].photoRect.top; });
    std::vector<int> row(order.size());
    // rowMiddle starts at −1, so the first item, with any top of 0 or more, opens row 0.
    int rowMiddle = -1, rowNumber = -1;
    for (int i : order) {
        const Rect &r = items[i].photoRect;
        // A picture that starts below the row's middle opens a new row, whose middle comes from
        // that first picture only. With tops 100 (height 400), 250 and 600: 100 opens row 0 with
        // middle 300, 250 joins it, and 600 opens row 1.
        if (r.top > rowMiddle) {
            ++rowNumber;
            rowMiddle = r.top + r.height / 2;
        }
        row[std::size_t(i)] = rowNumber;
    }
    // Then row by row, left to right within each row: in the example, if the picture at 250 is
    // further left than the one at 100, it is read first.
    std::ranges::sort(order, {}, [&](int i) { return std::pair(row[std::size_t(i)], items[i].photoRect.left); });
    return order;
}

} // namespace quiz::closing
