// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/quiz.h"

#include "assets/pictures.h"
#include "final/finaltest.h"
#include "final/results.h"
#include "tasks/taskscreen.h"

namespace quiz::app {

// Built on the first call and kept for the program's life, so the references that screen makers
// take into it stay valid.
const QuizDef &builtInQuiz()
{
    static const QuizDef quiz{.tasks = tasks::taskTables(),
                              .finalTest = closing::kFinalTest,
                              .results = closing::kResults,
                              .pictures = &assets::builtInPictures()};
    return quiz;
}

std::vector<ScreenChain::ScreenMaker> quizScreens(ui::Input input, const QuizDef &quiz)
{
    std::vector<ScreenChain::ScreenMaker> screens;
    const assets::Catalogue &pictures = *quiz.pictures;
    // Each maker captures its table and the catalogue by reference, so the quiz must outlive the
    // chain; the screen itself is built only when the maker is called.
    for (const tasks::TaskTable &table : quiz.tasks)
        screens.emplace_back([&table, input, &pictures] {
            return std::make_unique<tasks::TaskScreen>(table, input, pictures);
        });
    // A final test with no items gets no screen, so the chain then holds one maker for each task
    // table followed by the results screen.
    if (!quiz.finalTest.items.empty())
        screens.emplace_back([&test = quiz.finalTest, input, &pictures] {
            return std::make_unique<closing::FinalTestScreen>(test, input, pictures);
        });
    // The results screen is always added, and always last.
    screens.emplace_back([&results = quiz.results, input, &pictures] {
        return std::make_unique<closing::ResultsScreen>(results, input, pictures);
    });
    return screens;
}

std::unique_ptr<ScreenChain> makeQuiz(RunState start, TickerFactory tickers, ui::Input input, const QuizDef &quiz)
{
    return std::make_unique<ScreenChain>(quizScreens(input, quiz), std::move(tickers), start);
}

} // namespace quiz::app
