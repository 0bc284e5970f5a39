// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/resultsscreen.h"

#include "ui/elements.h"
#include "model/names.h"
#include "ui/picture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace quiz::closing {

using namespace quiz::ui;

ResultsScreen::ResultsScreen(const pack::Results &results, Input input, const assets::Catalogue &pictures,
                             const QString &mark)
    : Screen({.caption = {},
              .spoken = QStringLiteral("Результаты теста"),
              .width = kTaskScreenWidth, // as large as a task screen
              .height = kTaskScreenHeight,
              .clock = ClockSize::Large,
              .clockLeft = 3600,
              .clockTop = 2400,
              .mark = makersMark(names::kResultsMark, 240, 8160, mark)},
             input)
{
    makeLabel(this, {.name = names::kResultsTitle, .rect = {2040, 360, 8055, 1695},
                     .text = results.title, .font = kResultsTitleFont,
                     .colour = kResultsRed, .align = Align::Centre, .wrap = true});
    QLabel *farewell = makeLabel(this, {.name = names::kFarewell, .rect = {2760, 3960, 6015, 1095},
                                        .text = results.farewell,
                                        .font = kFarewellFont, .align = Align::Centre, .wrap = true});
    // Qt does not report the title-bar colour; the highlight colour is what
    // desktop themes use for an active window's title, and follows the scheme.
    QPalette pal = farewell->palette();
    pal.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Active, QPalette::Highlight));
    farewell->setPalette(pal);
    if (!results.picture.isEmpty())
        makePicture(this, {.name = names::kFarewellPicture, .picture = results.picture, .rect = {4440, 5880, 2655, 735},
                           .draw = Draw::Stretched, .spoken = QStringLiteral("Прощальная картинка")},
                    pictures);
    QPushButton *exit = makeButton(this, {.name = names::kExit, .rect = {4920, 7440, 1695, 495},
                                          .caption = results.exit, .font = kExitFont,
                                          .background = kExitFace});
    connect(exit, &QPushButton::clicked, this, &ResultsScreen::exitRequested);
    finishBuilding({{0, exit}});
}

void ResultsScreen::showNote(const QString &text)
{
    // Made only when there is something to say: a run without one has the screen as it always was.
    if (!m_note)
        m_note = makeLabel(this, {.name = names::kResultsNote, .rect = {480, 6780, 10350, 375}, .text = text,
                                  .font = kFinalNoteFont, .colour = kResultsRed, .align = Align::Centre});
    // One line whatever the folder's path: what does not fit gives way in the middle, and is there in full when asked.
    m_note->setText(m_note->fontMetrics().elidedText(text, Qt::ElideMiddle, m_note->contentsRect().width()));
    m_note->setToolTip(text);
    m_note->setAccessibleName(text);
    m_note->show();
}

} // namespace quiz::closing

namespace quiz::closing {

void ResultsScreen::showMark(const Score &score, const Thresholds &thresholds)
{
    // Made only when the quiz shows a mark: without one the screen is as it always was. It stands in the room between
    // the farewell and its picture.
    if (!m_mark)
        m_mark = ui::makeLabel(this, {.name = ui::names::kPupilMark, .rect = {2760, 5145, 6015, 600},
                                      .font = ui::kPupilMarkFont, .colour = ui::kResultsRed,
                                      .align = ui::Align::Centre});
    const QString text = QStringLiteral("Оценка: %1 (%2 %)").arg(mark(score, thresholds)).arg(shownPercent(score));
    m_mark->setText(text);
    m_mark->setAccessibleName(text);
    m_mark->show();
}

} // namespace quiz::closing
