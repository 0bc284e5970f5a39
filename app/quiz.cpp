#include "app/quiz.h"

#include "final/finaltest.h"
#include "final/results.h"
#include "tasks/taskscreen.h"

namespace quiz::app {

std::vector<ScreenChain::ScreenMaker> quizScreens()
{
    std::vector<ScreenChain::ScreenMaker> screens;
    for (const tasks::TaskTable &table : tasks::taskTables())
        screens.emplace_back([&table] { return std::make_unique<tasks::TaskScreen>(table); });
    screens.emplace_back([] { return std::make_unique<closing::FinalTestScreen>(); });
    screens.emplace_back([] { return std::make_unique<closing::ResultsScreen>(); });
    return screens;
}

std::unique_ptr<ScreenChain> makeQuiz(RunState start, TickerFactory tickers)
{
    return std::make_unique<ScreenChain>(quizScreens(), std::move(tickers), start);
}

} // namespace quiz::app
