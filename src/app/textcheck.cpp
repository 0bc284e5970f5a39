// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/textcheck.h"

#include "screens/finaltest.h"
#include "screens/resultsscreen.h"
#include "screens/taskscreen.h"
#include "ui/fit.h"
#include "model/names.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QWidget>

namespace quiz::app {

namespace {

class Measure {
public:
    explicit Measure(std::vector<pack::Problem> &out) : m_out(out) {}

    // The text as the named element of the screen would show it.
    void text(const QWidget *screen, const QString &element, const QString &text, const QString &place)
    {
        const auto *w = screen->findChild<QWidget *>(element);
        if (!w || text.isEmpty())
            return;
        const ui::TextRoom r = ui::textRoom(text, w);
        if (r.fits())
            return;
        const bool across = r.needed.width() > r.room.width();
        m_out.push_back(
            {QStringLiteral("quiz.json"), place,
             QCoreApplication::translate("quiz::app::TextCheck",
                                         "\"%1\" needs %2 pixels %3 in its font, and its element leaves %4; the pupil "
                                         "sees it cut off; allowed: a shorter text or a larger element")
                 .arg(text)
                 .arg(across ? r.needed.width() : r.needed.height())
                 .arg(across ? QCoreApplication::translate("quiz::app::TextCheck", "across")
                             : QCoreApplication::translate("quiz::app::TextCheck", "down"))
                 .arg(across ? r.room.width() : r.room.height() + r.descent),
             true});
    }

private:
    std::vector<pack::Problem> &m_out;
};

QString at(const QString &path, qsizetype index) { return QStringLiteral("%1[%2]").arg(path).arg(index); }

} // namespace

std::vector<pack::Problem> textsCutOff(const pack::Pack &pack)
{
    std::vector<pack::Problem> out;
    Measure measure(out);
    const pack::Quiz &quiz = pack.quiz();
    for (qsizetype i = 0; i < quiz.tasks.size(); ++i) {
        const pack::Task &t = quiz.tasks[i];
        const QString path = at(QStringLiteral("tasks"), i);
        const tasks::TaskScreen screen(t, ui::Input::Mouse, pack.pictures());
        measure.text(&screen, ui::names::kTaskLine, t.taskLine, path + QStringLiteral(".taskLine"));
        for (qsizetype j = 0; j < t.fragments.size(); ++j) {
            const pack::Fragment &f = t.fragments[j];
            const QString button = ui::names::fragmentButton(f.number);
            const auto *w = screen.findChild<QWidget *>(button);
            // A caption of its own, or the shortest a button gets.
            const QString fp = at(path + QStringLiteral(".fragments"), j);
            measure.text(&screen, button, w ? w->property("text").toString() : QString(),
                         fp + (f.caption.isEmpty() ? QStringLiteral(".button") : QStringLiteral(".caption")));
        }
        for (qsizetype j = 0; j < t.names.size(); ++j)
            measure.text(&screen, ui::names::kNamesList, t.names[j], at(path + QStringLiteral(".names"), j));
        for (qsizetype j = 0; j < t.extraLabels.size(); ++j)
            measure.text(&screen, t.extraLabels[j].name, t.extraLabels[j].text,
                         at(path + QStringLiteral(".labels"), j) + QStringLiteral(".text"));
    }
    const pack::FinalTest &test = quiz.finalTest;
    if (!test.items.isEmpty()) {
        const closing::FinalTestScreen screen(test, ui::Input::Mouse, pack.pictures());
        measure.text(&screen, ui::names::kFinalHeading, test.heading, QStringLiteral("final.heading"));
        measure.text(&screen, ui::names::kFinalNote, test.note, QStringLiteral("final.note"));
        for (qsizetype i = 0; i < test.items.size(); ++i)
            measure.text(&screen, test.items[i].field, test.items[i].answer,
                         at(QStringLiteral("final.items"), i) + QStringLiteral(".answer"));
    }
    const closing::ResultsScreen results(quiz.results, ui::Input::Mouse, pack.pictures());
    measure.text(&results, ui::names::kResultsTitle, quiz.results.title, QStringLiteral("results.title"));
    measure.text(&results, ui::names::kFarewell, quiz.results.farewell, QStringLiteral("results.farewell"));
    measure.text(&results, ui::names::kExit, quiz.results.exit, QStringLiteral("results.exit"));
    return out;
}

} // namespace quiz::app
