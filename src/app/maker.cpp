// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/maker.h"

#include "app/quiz.h"
#include "app/textcheck.h"
#include "pack/files.h"
#include "pack/newfile.h"
#include "pack/pack.h"

#include <QApplication>
#include <QMessageBox>

namespace quiz::app {

namespace {

// One run of the quiz on a pack being made; it ends itself when the run does.
class TryRun : public QObject {
public:
    TryRun(std::unique_ptr<pack::Pack> pack, QObject *owner)
        : QObject(owner), m_pack(std::move(pack)), m_chain(makeQuiz({}, timerTickers(), ui::Input::Mouse, *m_pack))
    {
        connect(m_chain.get(), &ScreenChain::finished, this, [this] { deleteLater(); });
        m_chain->start();
    }
    ~TryRun() override
    {
        disconnect(m_chain.get(), nullptr, this, nullptr);
        if (!m_chain->ended())
            m_chain->exit();
    }

private:
    std::unique_ptr<pack::Pack> m_pack;
    std::unique_ptr<ScreenChain> m_chain;
};

} // namespace

maker::MakerWindow::TryOut quizTryOut(QObject *owner)
{
    return [owner](std::unique_ptr<pack::Pack> pack) { new TryRun(std::move(pack), owner); };
}

int runMaker(const QString &path)
{
    // The runs tried from the maker end with it.
    QObject runs;
    auto *window = new maker::MakerWindow(quizTryOut(&runs), textsCutOff);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &QObject::destroyed, qApp, &QApplication::quit);
    QString refused;
    if (!path.isEmpty()) {
        // A folder made for the quiz, still empty, is where a new one goes.
        int error = 0;
        if (!pack::exists(path) || (pack::isFolder(path) && pack::OutputFolder(path).isEmpty(&error).value_or(false)))
            window->startNew(path);
        else if (const auto fault = window->open(path))
            refused = *fault;
    }
    window->show();
    if (!refused.isEmpty())
        QMessageBox::warning(window, QCoreApplication::translate("quiz::maker::Maker", "The quiz cannot be opened"),
                             refused); // printable lines already, one a problem
    return QApplication::exec();
}

} // namespace quiz::app
