// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/quiz.h"

#include "screens/finaltest.h"
#include "screens/resultsscreen.h"
#include "screens/taskscreen.h"

#include <QThread>

namespace quiz::app {

std::vector<ScreenChain::ScreenMaker> quizScreens(ui::Input input, const pack::Pack &pack)
{
    std::vector<ScreenChain::ScreenMaker> screens;
    const pack::Quiz &quiz = pack.quiz();
    const assets::Catalogue &pictures = pack.pictures();
    for (const pack::Task &task : quiz.tasks)
        screens.emplace_back([&task, input, &pictures, &mark = quiz.mark] {
            return std::make_unique<tasks::TaskScreen>(task, input, pictures, mark);
        });
    if (!quiz.finalTest.items.isEmpty())
        screens.emplace_back([&test = quiz.finalTest, input, &pictures, &mark = quiz.mark] {
            return std::make_unique<closing::FinalTestScreen>(test, input, pictures, mark);
        });
    screens.emplace_back([&results = quiz.results, input, &pictures, &mark = quiz.mark] {
        return std::make_unique<closing::ResultsScreen>(results, input, pictures, mark);
    });
    return screens;
}

std::future<void> readBuiltInAhead()
{
    // Qt takes the first thread that asks for its thread data as the main
    // one: this one, before the reading thread could.
    QThread::currentThread();
    return std::async(std::launch::async, [] { pack::builtIn(); });
}

std::unique_ptr<ScreenChain> makeQuiz(RunState start, TickerFactory tickers, ui::Input input, const pack::Pack &pack)
{
    return std::make_unique<ScreenChain>(quizScreens(input, pack), std::move(tickers), start);
}

} // namespace quiz::app
