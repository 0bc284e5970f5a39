// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/quiz.h"

#include "final/finaltest.h"
#include "final/results.h"
#include "tasks/taskscreen.h"

namespace quiz::app {

std::vector<ScreenChain::ScreenMaker> quizScreens(ui::Input input)
{
    std::vector<ScreenChain::ScreenMaker> screens;
    for (const tasks::TaskTable &table : tasks::taskTables())
        screens.emplace_back([&table, input] { return std::make_unique<tasks::TaskScreen>(table, input); });
    screens.emplace_back([input] { return std::make_unique<closing::FinalTestScreen>(input); });
    screens.emplace_back([input] { return std::make_unique<closing::ResultsScreen>(input); });
    return screens;
}

std::unique_ptr<ScreenChain> makeQuiz(RunState start, TickerFactory tickers, ui::Input input)
{
    return std::make_unique<ScreenChain>(quizScreens(input), std::move(tickers), start);
}

} // namespace quiz::app
