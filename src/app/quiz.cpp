// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/quiz.h"

#include "screens/finaltest.h"
#include "screens/resultsscreen.h"
#include "screens/taskscreen.h"

#include <QRandomGenerator>
#include <QThread>

namespace quiz::app {

namespace {

// The screens of the quiz as shown, which each of them keeps alive.
std::vector<ScreenChain::ScreenMaker> quizScreens(ui::Input input, const pack::Pack &pack,
                                                  const std::shared_ptr<const pack::Quiz> &shown)
{
    std::vector<ScreenChain::ScreenMaker> screens;
    const pack::Quiz &quiz = *shown;
    const assets::Catalogue &pictures = pack.pictures();
    for (const pack::Task &task : quiz.tasks)
        screens.emplace_back([shown, &task, input, &pictures, &mark = quiz.mark] {
            return std::make_unique<tasks::TaskScreen>(task, input, pictures, mark,
                                                       shown->shuffle.pieces ? tasks::PieceOrder::AsPlaced
                                                                             : tasks::PieceOrder::AsNumbered);
        });
    if (!quiz.finalTest.items.isEmpty())
        screens.emplace_back([shown, &test = quiz.finalTest, input, &pictures, &mark = quiz.mark] {
            return std::make_unique<closing::FinalTestScreen>(test, input, pictures, mark);
        });
    screens.emplace_back([shown, &results = quiz.results, input, &pictures, &mark = quiz.mark] {
        return std::make_unique<closing::ResultsScreen>(results, input, pictures, mark);
    });
    return screens;
}

} // namespace

std::future<void> readBuiltInAhead()
{
    // Qt takes the first thread that asks for its thread data as the main
    // one: this one, before the reading thread could.
    QThread::currentThread();
    return std::async(std::launch::async, [] { pack::builtIn(); });
}

std::unique_ptr<ScreenChain> makeQuiz(RunState start, TickerFactory tickers, ui::Input input, const pack::Pack &pack,
                                      std::optional<std::uint32_t> seed)
{
    if (!pack.quiz().shuffle.any()) {
        // Shown as the pack gives it, which outlives the chain.
        const std::shared_ptr<const pack::Quiz> asGiven(std::shared_ptr<void>(), &pack.quiz());
        return std::make_unique<ScreenChain>(quizScreens(input, pack, asGiven), std::move(tickers), start);
    }
    auto shown = std::make_shared<ShownQuiz>(
        shuffled(pack.quiz(), pack.pictures(), seed.value_or(QRandomGenerator::system()->generate())));
    auto chain = std::make_unique<ScreenChain>(
        quizScreens(input, pack, std::shared_ptr<const pack::Quiz>(shown, &shown->quiz)), std::move(tickers), start);
    RunOrder order = shown->order;
    order.shown = std::shared_ptr<const pack::Quiz>(shown, &shown->quiz);
    chain->setOrder(std::move(order));
    return chain;
}

} // namespace quiz::app
