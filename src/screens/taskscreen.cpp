// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/taskscreen.h"

#include "pack/pack.h"
#include "model/naming.h"
#include "ui/fit.h"
#include "model/names.h"
#include "ui/picture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace quiz::tasks {

namespace {

using namespace quiz::ui;

// Every task screen has the same size, clock height and mark place; only the clock's left edge
// comes from the task.
ScreenDef screenDef(const pack::Task &t, const QString &mark)
{
    return {.caption = t.caption,
            .width = kTaskScreenWidth,
            .height = kTaskScreenHeight,
            .clock = ClockSize::Small,
            .clockLeft = t.clockLeft,
            .clockTop = 720,
            .mark = makersMark(names::kTaskMark, 120, 8160, mark)};
}

} // namespace

// m_assembly gets one slot per fragment, and m_fragments one entry per fragment, found by the
// fragment's number less Assembly::kFirst, as in nextButtonToDo.
TaskScreen::TaskScreen(const pack::Task &t, Input input, const assets::Catalogue &pictures, const QString &mark,
                       PieceOrder pieceOrder)
    : Screen(screenDef(t, mark), input), m_task(t), m_assembly(int(t.fragments.size())),
      m_fragments(t.fragments.size())
{
    // Labels and pictures, back to front.
    makeLabel(this, {.name = names::kTaskLine,
                     .rect = {t.taskLineLeft, 360, kTaskLineWidth, 375},
                     .text = t.taskLine,
                     .font = kTaskLineFont,
                     .colour = kDarkRed,
                     .align = Align::Centre});
    // The photograph is the task's picture 1; the fragment pictures take the fragments' own
    // numbers, which start at 2.
    makePicture(this, {.name = names::kPhoto, .picture = pack::taskPicture(t.number, 1),
                       .rect = {t.photoLeft, t.photoTop}, .draw = Draw::Bordered,
                       .spoken = QStringLiteral("Фотография прибора")},
                pictures);
    // A fragment without a caption of its own is called by its place in the
    // task's list, from 1, in the one form that fits every such button; one
    // with a caption keeps its own number, counted as its button is, from 2.
    std::vector<std::pair<int, Rect>> uncaptioned;
    // Each uncaptioned fragment goes with its place from 1 and its button's rectangle.
    for (qsizetype j = 0; j < t.fragments.size(); ++j)
        if (t.fragments[j].caption.isEmpty())
            uncaptioned.emplace_back(int(j) + 1, t.fragments[j].button);
    const std::vector<FragmentCaption> laidCaptions = fragmentCaptions(uncaptioned);
    std::vector<FragmentCaption> captions;
    // next walks laidCaptions in step with the uncaptioned fragments. For fragments 2, 3 and 4
    // with only 4 captioned, shown is 1, 2 and 4, and the captions are laid 0, laid 1 and fragment
    // 4's own.
    for (qsizetype j = 0, next = 0; j < t.fragments.size(); ++j) {
        const pack::Fragment &f = t.fragments[j];
        fragment(f.number).shown = f.caption.isEmpty() ? int(j) + 1 : f.number;
        captions.push_back(f.caption.isEmpty() ? laidCaptions[size_t(next++)] : FragmentCaption{f.caption, f.font});
    }

    std::vector<QWidget *> keyboardStops;
    for (const pack::Fragment &f : t.fragments) {
        const int shown = fragment(f.number).shown;
        Picture *loose = makePicture(this, {.name = names::piece(f.number),
                                            .picture = pack::taskPicture(t.number, f.number),
                                            .rect = {f.loose.left, f.loose.top},
                                            .spoken = QStringLiteral("Кусочек фотографии %1").arg(shown),
                                            .clickable = true},
                                    pictures);
        // The fragment number is captured, so each loose picture places its own fragment.
        connect(loose, &Picture::clicked, this, [this, k = f.number] { placeFragment(k); });
        fragment(f.number).loose = loose;
        keyboardStops.push_back(loose);
    }
    // AsPlaced orders the pieces' keyboard stops by screen position, top then left; the stable
    // sort keeps pieces at the same spot in list order. Otherwise they follow the task's list.
    if (pieceOrder == PieceOrder::AsPlaced)
        std::ranges::stable_sort(keyboardStops, [](const QWidget *a, const QWidget *b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
    m_assemblyLight = LightPair(this, {.red = names::kAssemblyRed, .green = names::kAssemblyGreen,
                                       .place = {t.assemblyLightLeft, t.assemblyLightTop},
                                       .redSpoken = QStringLiteral("Сборка не закончена"),
                                       .greenSpoken = QStringLiteral("Сборка закончена")});
    // The check light's red is hidden until the assembly is complete.
    m_checkLight = LightPair(this, {.red = names::kCheckRed, .green = names::kCheckGreen,
                                    .place = {t.checkLightLeft, t.checkLightTop}, .redShown = false,
                                    .redSpoken = QStringLiteral("Проверить название"),
                                    .greenSpoken = QStringLiteral("Название верно"), .redClickable = true});
    m_arrow = makePicture(this, {.name = names::kArrow, .picture = QStringLiteral("Arrow"),
                                 .rect = {t.arrowLeft, 7800}, .visible = false,
                                 .spoken = QStringLiteral("Следующее задание"), .clickable = true});
    // The check light and the arrow follow the pieces as keyboard stops.
    keyboardStops.push_back(m_checkLight.red());
    keyboardStops.push_back(m_arrow);
    for (const LabelDef &l : t.extraLabels)
        makeLabel(this, l);
    for (const PictureDef &p : t.extraPictures)
        makePicture(this, p, pictures);
    connect(m_checkLight.red(), &Picture::clicked, this, &TaskScreen::checkName);
    connect(m_arrow, &Picture::clicked, this, &TaskScreen::nextRequested);

    // Controls, drawn in front of the above.
    std::vector<TabStop> tabStops;
    for (qsizetype j = 0; j < t.fragments.size(); ++j) {
        const pack::Fragment &f = t.fragments[j];
        const FragmentCaption &caption = captions[size_t(j)];
        QPushButton *button = makeButton(this, {.name = names::fragmentButton(f.number), .rect = f.button,
                                                .caption = caption.caption, .font = caption.font});
        connect(button, &QPushButton::clicked, this, [this, k = f.number] { selectFragment(k); });
        const int shown = fragment(f.number).shown;
        button->setAccessibleDescription(
            QStringLiteral("Выбирает кусочек %1; он встаёт на место щелчком по нему").arg(shown));
        // Only keyboard mode makes the buttons checkable, so the checked one marks the selection
        // that showSelection sets.
        button->setCheckable(keyboardMode());
        fragment(f.number).button = button;
        tabStops.push_back({f.tabIndex, button});
        m_buttonOrder.push_back(button);
    }
    // m_buttonOrder follows the buttons' tab indexes, the order that nextButtonToDo walks.
    std::ranges::sort(m_buttonOrder, {}, [&](QPushButton *b) {
        return std::ranges::find(tabStops, b, &TabStop::widget)->index;
    });
    m_names = makeCombo(this, {.name = names::kNamesList,
                               .rect = {t.comboLeft, t.comboTop, pack::kNamesListWidth, pack::kNamesListHeight},
                               .items = t.names,
                               .text = QStringLiteral("Название прибора?"),
                               .font = kNamesListFont,
                               .colour = kNamesBlue,
                               .visible = false,
                               .spoken = QStringLiteral("Название прибора")});
    // The list joins the tab order at the task's own index, though it stays hidden until the
    // assembly is complete.
    tabStops.push_back({t.comboTabIndex, m_names});
    if (keyboardMode()) {
        // Enter in the list checks the name, as a click on the red light does.
        connect(m_names->lineEdit(), &QLineEdit::returnPressed, this, [this] {
            // Enter does nothing until the red light is visible, which placeFragment brings about
            // when the assembly is complete.
            if (m_checkLight.red()->isVisibleTo(this))
                checkName();
        });
    }
    finishBuilding(std::move(tabStops), std::move(keyboardStops));
}

void TaskScreen::selectFragment(int k)
{
    m_assembly.select(k);
    showSelection();
    // Keyboard mode: the focus goes where the next key is wanted, on the piece.
    if (keyboardMode())
        fragment(k).loose->setFocus(Qt::OtherFocusReason);
}

QPushButton *TaskScreen::nextButtonToDo(int k) const
{
    // Start from fragment k's button in tab order and go round: with buttons in order 2, 3, 4 and
    // k = 3, button 4 is tried, then button 2. k's own button is never returned.
    const auto at = std::ranges::find(m_buttonOrder, m_fragments[std::size_t(k - Assembly::kFirst)].button);
    const std::size_t from = std::size_t(at - m_buttonOrder.begin());
    for (std::size_t i = 1; i < m_buttonOrder.size(); ++i) {
        QPushButton *next = m_buttonOrder[(from + i) % m_buttonOrder.size()];
        if (next->isVisibleTo(this))
            return next;
    }
    // Null when no other button is visible, as for the last piece.
    return nullptr;
}

void TaskScreen::showSelection()
{
    // Outside keyboard mode the buttons are not checkable, so there is nothing to show.
    if (!keyboardMode())
        return;
    for (const pack::Fragment &f : m_task.fragments)
        fragment(f.number).button->setChecked(m_assembly.isSelected(f.number));
}

void TaskScreen::placeFragment(int k)
{
    // tried records whether any fragment was selected before the click; a click on a piece with
    // nothing selected is no wrong pair.
    const bool tried = std::ranges::any_of(m_task.fragments, [&](const pack::Fragment &f) {
        return m_assembly.isSelected(f.number);
    });
    // A miss clears the selection inside place, so the buttons are updated either way.
    const bool placed = m_assembly.place(k);
    showSelection();
    if (!placed) {
        if (tried)
            emit wrongPair();
        return;
    }
    // Only keyboard mode looks for another button; otherwise next stays null and settleFocus
    // chooses.
    QPushButton *next = keyboardMode() ? nextButtonToDo(k) : nullptr;
    // A placed fragment's piece and button are hidden, so it can be selected and placed no more.
    fragment(k).loose->hide();
    fragment(k).button->hide();
    if (keyboardMode())
        announce(QStringLiteral("Кусочек %1 на месте").arg(fragment(k).shown));
    // The focus moves on among what is shown now; in keyboard mode it goes
    // to the next button still to do, and from the last piece into the list.
    if (next)
        next->setFocus(Qt::OtherFocusReason);
    else
        settleFocus();
    // The last placement shows the names list and the red check light.
    if (m_assembly.complete()) {
        m_assemblyLight.turnGreen();
        m_names->show();
        m_checkLight.red()->show();
        if (keyboardMode()) {
            // Its whole text chosen, so that what the pupil types replaces it.
            m_names->setFocus(Qt::OtherFocusReason);
            m_names->lineEdit()->selectAll();
        }
        // assembled is emitted last, after the lights and the focus are set.
        emit assembled();
    }
}

void TaskScreen::checkName()
{
    // The list's current text, whether typed or chosen, is compared with the task's single answer.
    if (!isAnswer(m_names->currentText(), m_task.answer)) {
        // The check light stays red after a wrong name; only the signal and, in keyboard mode, the
        // flash tell of it.
        emit wrongName(m_names->currentText());
        // Keyboard mode tells the pupil, who may not see the light stay red.
        if (keyboardMode()) {
            m_checkLight.flashRed();
            announce(QStringLiteral("Неверно"));
            m_names->lineEdit()->selectAll();
        }
        return;
    }
    m_checkLight.turnGreen();
    m_arrow->show();
    // settleFocus runs first; keyboard mode then puts the focus on the arrow, the one step left.
    settleFocus();
    if (keyboardMode())
        m_arrow->setFocus(Qt::OtherFocusReason);
    emit named();
}

} // namespace quiz::tasks
