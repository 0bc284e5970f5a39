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
    // Holds a reference to the caller's vector, which must outlive this Measure; each text too
    // large for its element adds one problem to it.
    explicit Measure(std::vector<pack::Problem> &out) : m_out(out) {}

    // The text as the named element of the screen would show it.
    void text(const QWidget *screen, const QString &element, const QString &text, const pack::Place &place)
    {
        // A text that is empty, or an element that the screen lacks, is skipped with no warning.
        const auto *w = screen->findChild<QWidget *>(element);
        if (!w || text.isEmpty())
            return;
        const ui::TextRoom r = ui::textRoom(text, w);
        if (r.fits())
            return;
        // Width is checked first. If needed is 120×20 and room is 100×30, the width numbers are
        // reported: "needs 120 pixels across … leaves 100". Only a text that is too tall reports
        // its height, and the room given for it is the height plus the descent.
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

} // namespace

// Problems come out in a fixed order: the tasks in pack order, then the final test, the results
// screen and the mark.
std::vector<pack::Problem> textsCutOff(const pack::Pack &pack)
{
    std::vector<pack::Problem> out;
    Measure measure(out);
    const pack::Quiz &quiz = pack.quiz();
    for (qsizetype i = 0; i < quiz.tasks.size(); ++i) {
        const pack::Task &t = quiz.tasks[i];
        // A place is built step by step, such as tasks, 3, taskLine, so that a warning points to
        // where the text sits in quiz.json.
        const pack::Place path = pack::Place().at("tasks").at(i);
        // Each screen is built with mouse input and is never shown; it is dropped at the end of
        // its loop pass.
        const tasks::TaskScreen screen(t, ui::Input::Mouse, pack.pictures(), quiz.mark);
        measure.text(&screen, ui::names::kTaskLine, t.taskLine, path.at("taskLine"));
        for (qsizetype j = 0; j < t.fragments.size(); ++j) {
            const pack::Fragment &f = t.fragments[j];
            const QString button = ui::names::fragmentButton(f.number);
            // What gets measured is the button's text as the screen set it. The place names the
            // caption only when the task gives one, and otherwise names the button. A button that
            // is not found gives an empty text, which is skipped.
            const auto *w = screen.findChild<QWidget *>(button);
            // A caption of its own, or the shortest a button gets.
            measure.text(&screen, button, w ? w->property("text").toString() : QString(),
                         path.at("fragments").at(j).at(f.caption.isEmpty() ? "button" : "caption"));
        }
        // All of a task's names are measured against the one list element.
        for (qsizetype j = 0; j < t.names.size(); ++j)
            measure.text(&screen, ui::names::kNamesList, t.names[j], path.at("names").at(j));
        for (qsizetype j = 0; j < t.extraLabels.size(); ++j)
            measure.text(&screen, t.extraLabels[j].name, t.extraLabels[j].text, path.at("labels").at(j).at("text"));
    }
    const pack::FinalTest &test = quiz.finalTest;
    // Without items the final-test screen is not built, so its heading and note go unchecked.
    if (!test.items.isEmpty()) {
        const closing::FinalTestScreen screen(test, ui::Input::Mouse, pack.pictures(), quiz.mark);
        const pack::Place finalPlace = pack::Place().at("final");
        measure.text(&screen, ui::names::kFinalHeading, test.heading, finalPlace.at("heading"));
        measure.text(&screen, ui::names::kFinalNote, test.note, finalPlace.at("note"));
        for (qsizetype i = 0; i < test.items.size(); ++i)
            measure.text(&screen, test.items[i].field, test.items[i].answer, finalPlace.at("items").at(i).at("answer"));
    }
    // The results screen is built whatever the pack holds, and the mark is measured on it alone.
    const closing::ResultsScreen results(quiz.results, ui::Input::Mouse, pack.pictures(), quiz.mark);
    const pack::Place resultsPlace = pack::Place().at("results");
    measure.text(&results, ui::names::kResultsTitle, quiz.results.title, resultsPlace.at("title"));
    measure.text(&results, ui::names::kFarewell, quiz.results.farewell, resultsPlace.at("farewell"));
    measure.text(&results, ui::names::kExit, quiz.results.exit, resultsPlace.at("exit"));
    // The mark is the same on every screen, in the same room.
    if (!quiz.mark.isEmpty())
        measure.text(&results, ui::names::kResultsMark, quiz.mark, pack::Place().at("mark"));
    return out;
}

} // namespace quiz::app
