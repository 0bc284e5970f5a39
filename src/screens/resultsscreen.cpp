// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/resultsscreen.h"

#include "ui/elements.h"
#include "model/names.h"
#include "pack/problem.h"
#include "ui/fonts.h"
#include "ui/picture.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace quiz::closing {

using namespace quiz::ui;

namespace {

// The review takes the picture's room and the band around it, between the mark and "Выход"; the note, when there is
// one, keeps its own line under it.
constexpr Rect kReviewRect{480, 5805, 10350, 1455};
constexpr int kReviewAboveNote = 6720;

// Text from outside inside the quiz's own words: as typed, every control and format character written out.
QString quoted(const QString &text) { return u'«' + pack::printable(text) + u'»'; }

QString quotedList(const QStringList &texts)
{
    QStringList out;
    for (const QString &t : texts)
        out << quoted(t);
    return out.join(QStringLiteral(", "));
}

} // namespace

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
    if (!m_note) {
        m_note = makeLabel(this, {.name = names::kResultsNote, .rect = {480, 6780, 10350, 375}, .text = text,
                                  .font = kFinalNoteFont, .colour = kResultsRed, .align = Align::Centre});
        placeLate(m_note);
    }
    // One line whatever the folder's path: what does not fit gives way in the middle, and is there in full when asked.
    m_note->setText(m_note->fontMetrics().elidedText(text, Qt::ElideMiddle, m_note->contentsRect().width()));
    m_note->setToolTip(text);
    m_note->setAccessibleName(text);
    m_note->show();
    fitReview();
}

void ResultsScreen::placeLate(QWidget *w) const
{
    w->move(w->pos() + origin());
    w->raise();
}

void ResultsScreen::fitReview()
{
    if (!m_review)
        return;
    const bool noted = m_note && m_note->isVisibleTo(this);
    const Rect r = kReviewRect;
    const int bottom = noted ? kReviewAboveNote : r.top + r.height;
    m_review->setGeometry(toPixels(Rect{r.left, r.top, r.width, bottom - r.top}).translated(origin()));
}

void ResultsScreen::showReview(const QStringList &rows)
{
    // Made only when the quiz lists mistakes: without it the screen is as it always was.
    if (!m_review) {
        m_review = new QListWidget(this);
        m_review->setObjectName(names::kReview);
        m_review->setFont(ui::font(kReviewFont));
        // One plain line all round at any size: a grown sunken frame loses its lower and right sides to the white.
        m_review->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_review->setLineWidth(grown(1));
        m_review->setAccessibleName(QStringLiteral("Ошибки"));
        m_review->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_review->setSelectionMode(QAbstractItemView::SingleSelection);
        m_review->setWordWrap(true); // a long row of typed answers is read whole, not cut
        m_review->setTextElideMode(Qt::ElideNone);
        m_review->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        m_review->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_review->setFocusPolicy(Qt::StrongFocus);
        // It stands where the picture did; a picture behind it would only be heard, never seen.
        if (auto *picture = findChild<QWidget *>(names::kFarewellPicture))
            picture->hide();
    }
    m_review->clear();
    for (const QString &row : rows) {
        auto *item = new QListWidgetItem(row, m_review);
        item->setData(Qt::AccessibleTextRole, row);
        item->setToolTip(row);
    }
    // Tab comes to the first row, which a screen reader reads at once, and Down goes on from it; nothing is chosen
    // before the pupil comes.
    m_review->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    fitReview();
    m_review->show();
    m_review->raise();
}

} // namespace quiz::closing

namespace quiz::closing {

void ResultsScreen::showMark(const Score &score, const Thresholds &thresholds)
{
    // Made only when the quiz shows a mark: without one the screen is as it always was. It stands in the room between
    // the farewell and its picture.
    if (!m_mark) {
        m_mark = ui::makeLabel(this, {.name = ui::names::kPupilMark, .rect = {2760, 5145, 6015, 600},
                                      .font = ui::kPupilMarkFont, .colour = ui::kResultsRed,
                                      .align = ui::Align::Centre});
        placeLate(m_mark);
    }
    const QString text = QStringLiteral("Оценка: %1 (%2 %)").arg(mark(score, thresholds)).arg(shownPercent(score));
    m_mark->setText(text);
    m_mark->setAccessibleName(text);
    m_mark->show();
}

} // namespace quiz::closing

namespace quiz::closing {

QStringList reviewRows(const pack::Quiz &quiz, const QList<int> &packTasks, const results::RunRecord &run,
                       const QList<QStringList> &chosen)
{
    QStringList rows;
    for (qsizetype k = 0; k < quiz.tasks.size(); ++k) {
        const qsizetype i = packTasks.value(k, int(k));
        if (i < 0 || i >= run.tasks.size())
            continue;
        const results::TaskRecord &done = run.tasks[i];
        if (done.wrongPairs == 0 && done.wrongNames == 0)
            continue;
        const pack::Task &task = quiz.tasks[k];
        // The pieces are put together before the name is chosen: a pupil wrong in both went wrong in them first.
        QStringList said;
        if (done.wrongPairs > 0)
            said << (done.wrongNames > 0 ? QStringLiteral("сначала ошибки при сборке")
                                         : QStringLiteral("ошибки при сборке"));
        if (done.wrongNames > 0)
            said << QStringLiteral("выбрано ") + quotedList(chosen.value(i)) + QStringLiteral(", а верно ")
                        + quoted(task.answer);
        else
            said << QStringLiteral("название ") + quoted(task.answer) + QStringLiteral(" выбрано верно");
        const QString caption = task.caption.isEmpty() ? pack::taskCaption(task.number) : task.caption;
        rows << pack::printable(caption) + QStringLiteral(": ") + said.join(QStringLiteral("; ")) + u'.';
    }
    const pack::FinalTest &test = quiz.finalTest;
    for (qsizetype i = 0; i < run.items.size() && i < test.items.size(); ++i) {
        const QStringList &wrong = run.items[i].wrong;
        if (wrong.isEmpty())
            continue;
        rows << pack::printable(test.caption) + QStringLiteral(", прибор ") + QString::number(i + 1)
                    + QStringLiteral(": верно ") + quoted(test.items[i].answer) + QStringLiteral(", а набрано ")
                    + quotedList(wrong) + u'.';
    }
    if (rows.isEmpty())
        rows << QStringLiteral("Ошибок нет.");
    return rows;
}

} // namespace quiz::closing
