/*
 * Builds one assembly task screen from a TaskTable and runs its puzzle. The constructor creates
 * every element back to front, wires the clicks, and passes the focus order to finishBuilding. A
 * fragment button selects fragment k in m_assembly, and a click on loose picture k asks m_assembly
 * to place it. Once the assembly reports complete, the first light pair turns and the names list
 * and the second red light appear. A click on the check light compares the chosen name with the
 * table's answer; a match turns that light and shows the arrow, which emits nextRequested.
 */
#include "tasks/taskscreen.h"

#include "assets/picturetable.h"
#include "ui/picture.h"

#include <algorithm>
#include <vector>

namespace quiz::tasks {

namespace {

using namespace quiz::ui;

// Colours of Label1's and Combo1's text, passed through rgb().
constexpr int kRed = 0xC00000;
constexpr int kBlue = 0x0000FF;

// Only the form name, caption and clock's left edge vary by task; size, clock size, clock top and
// maker's mark are the same on every task screen.
ScreenSpec screenSpec(const TaskTable &t)
{
    return {.name = numbered("Form", t.number),
            .caption = t.caption,
            .width = kTaskScreenWidth,
            .height = kTaskScreenHeight,
            .clock = ClockSize::Small,
            .clockLeft = t.clockLeft,
            .clockTop = 720,
            .mark = makersMark("Label6", 120, 8160)};
}

// The picture of element Image k of this task, as the picture table names it.
std::string_view taskPicture(const TaskTable &t, int k)
{
    // For task 3's fragment 4 the looked-up name is "Form3.Image4". The returned view refers to
    // the table's stored name, not to this local string.
    const std::string name = "Form" + std::to_string(t.number) + ".Image" + std::to_string(k);
    const assets::Picture *p = assets::find(name);
    Q_ASSERT_X(p, "TaskScreen", "a task picture is missing from the picture table");
    return p->name;
}

} // namespace

// m_table keeps a reference, so the table must outlive the screen. The tables from taskTables()
// are static, so they do. m_assembly is sized by the table's fragment count.
TaskScreen::TaskScreen(const TaskTable &t)
    : Screen(screenSpec(t)), m_table(t), m_assembly(int(t.fragments.size()))
{
    // Labels and pictures, back to front.
    makeLabel(this, {.name = "Label1",
                     .rect = {t.taskLineLeft, 360, 10815, 375},
                     .text = "Собери правильно фрагменты и получишь изображение измерительного прибора.",
                     .font = {Face::Sans, 16, true},
                     .colour = rgb(kRed),
                     .align = Align::Centre});
    // Image1 is the whole photograph; only its position is given here.
    makePicture(this, {.name = "Image1", .picture = taskPicture(t, 1),
                       .rect = {t.photoLeft, t.photoTop}, .draw = Draw::Bordered});
    // Loose pictures are made in table order, which is ascending fragment number, so a higher
    // number lies over a lower one where they overlap.
    for (const Fragment &f : t.fragments) {
        Picture *loose = makePicture(this, {.name = numbered("Image", f.number),
                                            .picture = taskPicture(t, f.number),
                                            .rect = {f.looseLeft, f.looseTop}});
        // k is captured by value. Whether the click places anything is left to m_assembly.place,
        // which works with the last selected button.
        connect(loose, &Picture::clicked, this, [this, k = f.number] { placeFragment(k); });
    }
    // The assembly light pair; placeFragment hides ImageRed1 and shows ImageGreen1 once every
    // fragment is placed.
    makeLightPair(this, "ImageRed1", "ImageGreen1", t.assemblyLightLeft, t.assemblyLightTop, true);
    // The returned picture of the check pair is the one wired to checkName below.
    Picture *check = makeLightPair(this, "ImageRed2", "ImageGreen2", t.checkLightLeft, t.checkLightTop,
                                   false);
    // Hidden until checkName accepts a name; every task puts it at top 7800.
    auto *arrow = makePicture(this, {.name = "ImageNext", .picture = "Arrow",
                                     .rect = {t.arrowLeft, 7800}, .visible = false});
    // Only task 1's table supplies extra labels and pictures.
    for (const LabelSpec &l : t.extraLabels)
        makeLabel(this, l);
    for (const PictureSpec &p : t.extraPictures)
        makePicture(this, p);
    connect(check, &Picture::clicked, this, &TaskScreen::checkName);
    connect(arrow, &Picture::clicked, this, &TaskScreen::nextRequested);

    // Controls, drawn in front of the above.
    for (const Fragment &f : t.fragments) {
        // A button click only selects; nothing is hidden until a placement succeeds.
        auto *button = makeButton(this, {.name = numbered("Command", f.number), .rect = f.button,
                                         .caption = f.caption, .font = f.font});
        connect(button, &QPushButton::clicked, this, [this, k = f.number] { selectFragment(k); });
    }
    // Hidden until the assembly completes; its items keep the table's order.
    makeCombo(this, {.name = "Combo1",
                     .rect = {t.comboLeft, t.comboTop, 3135, 480},
                     .items = t.names,
                     .text = "Название прибора?",
                     .font = {Face::Sans, 18},
                     .colour = rgb(kBlue),
                     .visible = false});

    // Keyboard focus in ascending tab index.
    std::vector<std::pair<int, std::string_view>> order{{t.comboTabIndex, "Combo1"}};
    // Only the relative order counts. In task 3, Combo1 at 0 and buttons at 3, 2, 1, 5 sort to
    // Combo1, Command4, Command3, Command2, Command5.
    for (const Fragment &f : t.fragments)
        order.emplace_back(f.tabIndex, numbered("Command", f.number));
    // Pairs sort by tab index first; equal indexes fall back to comparing names.
    std::ranges::sort(order);
    std::vector<std::string_view> names;
    for (const auto &entry : order)
        names.push_back(entry.second);
    finishBuilding(names);
}

void TaskScreen::selectFragment(int k) { m_assembly.select(k); }

// Completion is tested after every click, even a refused one, so the lights and list change on the
// click that places the last fragment.
void TaskScreen::placeFragment(int k)
{
    // Both the picture and its button go, so a placed fragment can be neither selected nor placed
    // again.
    if (m_assembly.place(k)) {
        element(numbered("Image", k))->hide();
        element(numbered("Command", k))->hide();
    }
    if (m_assembly.complete()) {
        element("ImageRed1")->hide();
        element("ImageGreen1")->show();
        element("Combo1")->show();
        element("ImageRed2")->show();
    }
}

void TaskScreen::checkName()
{
    // A wrong name changes nothing; ImageRed2 stays visible, so the player may choose again and
    // retry.
    if (!isAnswer(element<QComboBox>("Combo1")->currentText(), m_table.answer))
        return;
    element("ImageRed2")->hide();
    element("ImageGreen2")->show();
    element("ImageNext")->show();
}

} // namespace quiz::tasks
