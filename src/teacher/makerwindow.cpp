// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/makerwindow.h"

#include "assets/picture.h"
#include "teacher/listpanel.h"
#include "teacher/named.h"
#include "teacher/photoview.h"
#include "teacher/quizsettings.h"
#include "pack/files.h"
#include "pack/layout.h"
#include "pack/quizid.h"
#include "screens/taskscreen.h"
#include "model/units.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

namespace quiz::maker {

namespace {

// How long the teacher pauses before the pack is checked and shown again.
constexpr int kCheckAfterMs = 250;
// The largest picture read from a teacher's disk: what a pack takes, and a little over, to say so.
constexpr qint64 kMaxReadBytes = pack::kMaxPictureFileBytes + 1;
// The photograph alone, when the task cannot be laid out yet, is shown at most this large.
constexpr QSize kPhotoAlone(720, 540);
// A drawing is drawn this large to draw fragments on; a photograph at its own size.
constexpr QSize kDrawingDrawn(1600, 1600);
// The window's own size where the screen has room; the window system's frame comes around it.
constexpr QSize kWindowSize(1200, 820);
// Taken off the screen's free area before the window's size is bounded, and its height is taken
// off again when the window is centred, so that the title bar above the window stays on the
// screen.
constexpr QSize kFrameRoom(16, 48);

// Each extension is listed in both cases, so that a file named in capitals matches wherever the
// dialog compares names by case.
QString pictureFilter()
{
    return QCoreApplication::translate("quiz::maker::Maker",
                                       "Pictures (*.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG *.SVG)");
}

// The picture file at path, read with a limit; why not, when it cannot be read.
std::optional<QString> readPicture(const QString &path, QByteArray *bytes)
{
    // Reading one byte more than a pack takes lets an oversized file show as too large without
    // reading all of it: any file over the limit comes back as exactly kMaxReadBytes bytes, for
    // the pack's check to refuse. Nothing returned means the bytes were read into *bytes.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("quiz::maker::Maker", "\"%1\" cannot be read: %2")
            .arg(QFileInfo(path).fileName(), file.errorString());
    *bytes = file.read(kMaxReadBytes);
    return std::nullopt;
}

// A picture's bytes, come by the name fileName, added to draft under a name
// of its own; why not, when a pack would refuse it. *note tells the teacher
// what was done to it, if anything.
std::optional<QString> takePicture(const QString &fileName, const QByteArray &bytes, pack::Draft &draft,
                                   QString *name, QString *note)
{
    // The picture goes into the caller's copy of the draft, so a refused picture leaves the
    // document as it was. addPicture gives the stored name or a fault, and gives a valid
    // reducedFrom only when it made the picture smaller.
    QString fault;
    QSize reducedFrom;
    const auto taken = pack::addPicture(draft, fileName, bytes, &fault, &reducedFrom);
    if (!taken)
        return fault;
    *name = *taken;
    if (reducedFrom.isValid()) {
        // The size now is the old one fitted into a square of kMaxPictureSide, keeping its shape:
        // a 4000 × 3000 picture becomes kMaxPictureSide wide and three quarters of that high. With
        // no reduction *note is left as it came, which is empty from both callers here.
        const QSize now = reducedFrom.scaled(pack::kMaxPictureSide, pack::kMaxPictureSide, Qt::KeepAspectRatio);
        *note = QCoreApplication::translate("quiz::maker::Maker",
                                            "\"%1\" is made smaller, from %2 × %3 to %4 × %5 pixels: the quiz never "
                                            "shows it larger, and the pack stays small enough to send")
                    .arg(pack::printable(*taken))
                    .arg(reducedFrom.width())
                    .arg(reducedFrom.height())
                    .arg(now.width())
                    .arg(now.height());
    }
    return std::nullopt;
}

// Why the draft takes no further task, or final test picture, if it takes none.
std::optional<QString> tasksFull(const pack::Draft &d)
{
    // At kMaxTasks or more a reason is given; below it, none.
    if (d.tasks.size() < pack::kMaxTasks)
        return std::nullopt;
    return QCoreApplication::translate("quiz::maker::Maker", "a quiz has at most %1 tasks").arg(pack::kMaxTasks);
}

// The same rule applies to the final test's pictures, against kMaxFinalItems.
std::optional<QString> itemsFull(const pack::Draft &d)
{
    if (d.items.size() < pack::kMaxFinalItems)
        return std::nullopt;
    return QCoreApplication::translate("quiz::maker::Maker", "a final test has at most %1 pictures")
        .arg(pack::kMaxFinalItems);
}

// The text the pack's key gives, "results/title" for a key of the results;
// empty where it gives none, or no text.
QString keptText(const QJsonObject &kept, const QString &key)
{
    // Only the first two parts of the key are used: "results/title" reads the title inside the
    // results object. A missing key, a results value that is not an object, or a value that is not
    // a string all give an empty text.
    const QStringList path = key.split(u'/');
    const QJsonValue v = path.size() > 1 ? kept.value(path[0]).toObject().value(path[1]) : kept.value(key);
    return v.toString();
}

// Sets the pack's key to text; empty takes the key away, and the quiz's own text stands.
void setKeptText(QJsonObject &kept, const QString &key, const QString &text)
{
    const QStringList path = key.split(u'/');
    // A key without a slash is set or removed at the top level of the kept object.
    if (path.size() == 1) {
        if (text.isEmpty())
            kept.remove(key);
        else
            kept.insert(key, text);
        return;
    }
    // The inner object is a copy, so it is written back after the change. An inner object left
    // empty is removed, so clearing the only results text, say "results/exit", removes the results
    // object as well.
    QJsonObject inner = kept.value(path[0]).toObject();
    if (text.isEmpty())
        inner.remove(path[1]);
    else
        inner.insert(path[1], text);
    if (inner.isEmpty())
        kept.remove(path[0]);
    else
        kept.insert(path[0], inner);
}

// A list of texts with the empty ones at its end left out, as a draft keeps its captions.
void dropEmptyEnd(QStringList &texts)
{
    // Only the end is trimmed: "a", "", "b", "", "" becomes "a", "", "b". The empty caption inside
    // the list keeps the later captions at their fragments' places.
    while (!texts.isEmpty() && texts.back().isEmpty())
        texts.removeLast();
}

// What a list typed one a line makes, the names' or an item's further answers: an entry a line, without the spaces
// around it, blank lines left out.
QStringList namesOf(const QString &text)
{
    // Lines " violin ", a blank line and "cello" give violin and cello. The window also compares a
    // field's parsed text with the draft through this, so spaces and blank lines still being typed
    // do not count as a difference.
    QStringList names;
    for (const QString &line : text.split(u'\n'))
        if (!line.trimmed().isEmpty())
            names.push_back(line.trimmed());
    return names;
}

// The quiz's tasks as their panel shows them; the list's last row is the final test's page.
ListPanel::Setup taskPanel()
{
    // Three rows of buttons: Add alone, Up and Down side by side, and Remove alone. The Up and
    // Down texts come from the panel.
    return {.heading = QCoreApplication::translate("quiz::maker::Maker", "&Tasks"),
            .name = QStringLiteral("Tasks"),
            .spoken = QCoreApplication::translate("quiz::maker::Maker", "Tasks"),
            .rows = {{{ListPanel::Add, QStringLiteral("AddTaskList"),
                       QCoreApplication::translate("quiz::maker::Maker", "Add a Task…")}},
                     {{ListPanel::Up, QStringLiteral("TaskUp")}, {ListPanel::Down, QStringLiteral("TaskDown")}},
                     {{ListPanel::Remove, QStringLiteral("RemoveTask"),
                       QCoreApplication::translate("quiz::maker::Maker", "Remove Task")}}}};
}

// The final test's pictures as their panel shows them.
ListPanel::Setup itemPanel()
{
    // All four buttons share one row, which leaves the panel's height to the list and to the
    // chosen picture's fields below it.
    return {.heading = QCoreApplication::translate("quiz::maker::Maker",
                                                   "Final test: the &pictures the pupil names by typing"),
            .name = QStringLiteral("Items"),
            .spoken = QCoreApplication::translate("quiz::maker::Maker", "Final test pictures"),
            .rows = {{{ListPanel::Add, QStringLiteral("AddItem"),
                       QCoreApplication::translate("quiz::maker::Maker", "Add a Picture…")},
                      {ListPanel::Up, QStringLiteral("ItemUp")},
                      {ListPanel::Down, QStringLiteral("ItemDown")},
                      {ListPanel::Remove, QStringLiteral("RemoveItem"),
                       QCoreApplication::translate("quiz::maker::Maker", "Remove Picture")}}}};
}

} // namespace

// The delayed check is single-shot and is restarted on every change, so a run of edits is checked
// once, kCheckAfterMs after the last of them.
MakerWindow::MakerWindow(TryOut tryOut, Check check) : m_tryOut(std::move(tryOut)), m_check(std::move(check))
{
    setObjectName(QStringLiteral("Maker"));
    setAcceptDrops(true);
    m_checkLater.setSingleShot(true);
    m_checkLater.setInterval(kCheckAfterMs);
    connect(&m_checkLater, &QTimer::timeout, this, &MakerWindow::refreshNow);

    // Three parts side by side: the task list; the pages, which take the spare width (the task
    // page at index 0, the final test page at index 1, chosen in showDraft); and the chosen task's
    // details.
    auto *split = new QSplitter(Qt::Horizontal);
    split->addWidget(buildTaskList());
    m_pages = new QStackedWidget;
    m_pages->addWidget(buildTaskPage());
    m_pages->addWidget(buildFinalPage());
    split->addWidget(m_pages);
    m_details = buildTaskDetails();
    split->addWidget(m_details);
    split->setStretchFactor(1, 1);

    m_problemsHeading = new QLabel;
    m_problemList = named(new QListWidget, QStringLiteral("Problems"),
                          QCoreApplication::translate("quiz::maker::Maker", "Problems of the quiz"));
    m_problemList->setMaximumHeight(100);
    // A problem is read whole, its words wrapped, never scrolled to sideways.
    m_problemList->setWordWrap(true);
    m_problemList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Two problems in sight however small the screen.
    m_problemList->setMinimumHeight(2 * m_problemList->fontMetrics().lineSpacing() + 12);
    m_problemsHeading->setBuddy(m_problemList);
    // Both activation and a single click lead to the problem's place, so Enter on a row and a
    // click both go there.
    connect(m_problemList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { goToProblem(m_problemList->row(item)); });
    connect(m_problemList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { goToProblem(m_problemList->row(item)); });

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(buildQuizTexts());
    layout->addWidget(split, 1);
    layout->addWidget(m_problemsHeading);
    layout->addWidget(m_problemList);
    setCentralWidget(central);
    buildMenus();

    // On every change the last checked pack is dropped, as it no longer matches the draft, and the
    // draft is shown at once. The slower check waits for the timer, and until it runs showPreview
    // lays the task out alone.
    connect(&m_document, &Document::changed, this, [this] {
        m_checked.reset();
        showDraft();
        m_checkLater.start();
    });
    // The title's modified mark follows the undo stack's clean state, so undoing back to the saved
    // state clears it.
    connect(&m_document.steps(), &QUndoStack::cleanChanged, this, &MakerWindow::updateTitle);
    // Starting a new quiz needs the widgets built above. Placing the window comes after, because
    // the minimum size hint depends on those widgets.
    startNew();
    placeOnScreen();
}

// The size is kWindowSize, bounded by the free area less the frame but never under the minimum
// size hint. On a free area of 1366 × 728 this gives 1200 × 680, placed 83 pixels from the left
// and 0 from the top. The max with 0 keeps the corner on the screen when the hint is larger than
// the area.
void MakerWindow::placeOnScreen()
{
    const QRect area = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const QSize size = kWindowSize.boundedTo(area.size() - kFrameRoom).expandedTo(minimumSizeHint());
    resize(size);
    move(area.left() + std::max(0, (area.width() - size.width()) / 2),
         area.top() + std::max(0, (area.height() - size.height() - kFrameRoom.height()) / 2));
}

// Each field edits one text in the draft's kept object, through keptText and setKeptText. The
// results fields show pack::Results' default texts as placeholders: that is the text the pupil
// gets while the field is empty.
QWidget *MakerWindow::buildQuizTexts()
{
    auto *box = new QGroupBox(QCoreApplication::translate("quiz::maker::Maker", "The quiz"));
    box->setObjectName(QStringLiteral("QuizTexts"));
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(6, 4, 6, 4);
    const pack::Results defaults;
    struct Field {
        const char *key, *name;
        QString label, spoken, placeholder;
        int row, column, span;
    };
    // Grid places: the title's field spans columns 1 to 3 of row 0 and the mark's field sits in
    // column 5. The three results fields fill row 1 at columns 1, 3 and 5, each after its label.
    const Field fields[] = {
        {"title", "QuizTitle", QCoreApplication::translate("quiz::maker::Maker", "Tit&le:"),
         QCoreApplication::translate("quiz::maker::Maker", "The quiz's title"),
         QCoreApplication::translate("quiz::maker::Maker", "the quiz's name in the class's results"), 0, 0, 3},
        {"mark", "Mark", QCoreApplication::translate("quiz::maker::Maker", "&Mark:"),
         QCoreApplication::translate("quiz::maker::Maker", "The maker's mark in the corner of every screen"),
         QCoreApplication::translate("quiz::maker::Maker", "none; your initials, if you like"), 0, 4, 1},
        {"results/title", "ResultsTitle", QCoreApplication::translate("quiz::maker::Maker", "Results &heading:"),
         QCoreApplication::translate("quiz::maker::Maker", "The results screen's heading"), defaults.title, 1, 0, 1},
        {"results/farewell", "Farewell", QCoreApplication::translate("quiz::maker::Maker", "Fare&well:"),
         QCoreApplication::translate("quiz::maker::Maker", "The results screen's farewell"), defaults.farewell, 1, 2,
         1},
        {"results/exit", "ExitCaption", QCoreApplication::translate("quiz::maker::Maker", "E&xit button:"),
         QCoreApplication::translate("quiz::maker::Maker", "The results screen's exit button"), defaults.exit, 1, 4, 1},
    };
    for (const Field &f : fields) {
        auto *label = new QLabel(f.label);
        auto *field = named(new QLineEdit, QLatin1String(f.name), f.spoken);
        field->setPlaceholderText(f.placeholder);
        field->setMaxLength(pack::kMaxTextLength);
        label->setBuddy(field);
        grid->addWidget(label, f.row, f.column);
        grid->addWidget(field, f.row, f.column + 1, 1, f.span);
        const QString key = QLatin1String(f.key);
        // Each field's part is its index here, so typing merges into one step only within the same
        // field. Moving to another field starts a new step.
        const int part = int(m_quizTexts.size());
        m_quizTexts.emplace_back(key, field);
        // Stored without the spaces around it; the field keeps them while the teacher types on.
        connect(field, &QLineEdit::textEdited, this, [this, key, part](const QString &text) {
            // Text changes that come while the draft is being shown are not the teacher's, and
            // make no step.
            if (m_showing)
                return;
            const QString value = text.trimmed();
            edit(
                QCoreApplication::translate("quiz::maker::Maker", "Type the quiz's texts"),
                [&](pack::Draft &d) { setKeptText(d.kept, key, value); }, Merge::QuizText, part);
        });
    }
    // The field columns share the spare width; the label columns keep their own.
    for (int column : {1, 3, 5})
        grid->setColumnStretch(column, 1);
    return box;
}

MakerWindow::~MakerWindow() = default;

void MakerWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QCoreApplication::translate("quiz::maker::Maker", "&File"));
    QAction *newQuiz =
        file->addAction(QCoreApplication::translate("quiz::maker::Maker", "&New Quiz"), this, &MakerWindow::newQuiz);
    newQuiz->setObjectName(QStringLiteral("NewQuiz"));
    newQuiz->setShortcut(QKeySequence::New);
    QAction *open =
        file->addAction(QCoreApplication::translate("quiz::maker::Maker", "&Open…"), this, &MakerWindow::openChosen);
    open->setShortcut(QKeySequence::Open);
    QAction *saveAction =
        file->addAction(QCoreApplication::translate("quiz::maker::Maker", "&Save"), this, [this] { save(); });
    saveAction->setObjectName(QStringLiteral("Save"));
    saveAction->setShortcut(QKeySequence::Save);
    QAction *saveAs =
        file->addAction(QCoreApplication::translate("quiz::maker::Maker", "Save &As…"), this, [this] { saveAsFile(); });
    saveAs->setShortcut(QKeySequence::SaveAs);
    file->addAction(QCoreApplication::translate("quiz::maker::Maker", "Save as a &Folder…"), this,
                    [this] { saveAsFolder(); });
    file->addSeparator();
    // Closing goes through closeEvent, so unsaved changes are asked about as for any other close.
    QAction *quit = file->addAction(QCoreApplication::translate("quiz::maker::Maker", "&Close"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);

    QMenu *editMenu = menuBar()->addMenu(QCoreApplication::translate("quiz::maker::Maker", "&Edit"));
    // Named plainly: the step's own name is in the tooltip.
    QUndoStack &steps = m_document.steps();
    // Both actions start disabled, as the stack is still empty. From then on they follow its
    // can-undo and can-redo signals, and their tooltips follow the stack's texts.
    auto *undo = new QAction(QCoreApplication::translate("quiz::maker::Maker", "Undo"), this);
    undo->setShortcut(QKeySequence::Undo);
    undo->setEnabled(false);
    connect(undo, &QAction::triggered, &steps, &QUndoStack::undo);
    connect(&steps, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&steps, &QUndoStack::undoTextChanged, undo, &QAction::setToolTip);
    auto *redo = new QAction(QCoreApplication::translate("quiz::maker::Maker", "Redo"), this);
    redo->setEnabled(false);
    connect(redo, &QAction::triggered, &steps, &QUndoStack::redo);
    connect(&steps, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(&steps, &QUndoStack::redoTextChanged, redo, &QAction::setToolTip);
    // Redo answers to both of the usual keys, Ctrl+Shift+Z and Ctrl+Y.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    editMenu->addAction(undo);
    editMenu->addAction(redo);
    editMenu->addSeparator();
    QAction *paste = editMenu->addAction(QCoreApplication::translate("quiz::maker::Maker", "&Paste a Picture"), this,
                                         &MakerWindow::paste);
    paste->setObjectName(QStringLiteral("Paste"));
    paste->setShortcut(QKeySequence::Paste);
    // Text fields keep Ctrl+V for their text.
    paste->setShortcutContext(Qt::WindowShortcut);
    QAction *remove = editMenu->addAction(QCoreApplication::translate("quiz::maker::Maker", "&Delete"), this,
                                          &MakerWindow::deleteChosen);
    remove->setShortcut(QKeySequence::Delete);
    // Text fields keep Delete for their text: the shortcut acts where they do not.
    remove->setShortcutContext(Qt::WindowShortcut);

    QMenu *view = menuBar()->addMenu(QCoreApplication::translate("quiz::maker::Maker", "&View"));
    // Each zoom action first turns to the drawing tab, so the zoom is seen even when it is asked
    // for from the pupil's view.
    QAction *zoomIn =
        view->addAction(QCoreApplication::translate("quiz::maker::Maker", "Zoom &In"), this, [this] {
            m_views->setCurrentIndex(0);
            m_photo->zoomIn();
        });
    zoomIn->setObjectName(QStringLiteral("ZoomIn"));
    zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction *zoomOut =
        view->addAction(QCoreApplication::translate("quiz::maker::Maker", "Zoom &Out"), this, [this] {
            m_views->setCurrentIndex(0);
            m_photo->zoomOut();
        });
    zoomOut->setObjectName(QStringLiteral("ZoomOut"));
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    QAction *fit = view->addAction(QCoreApplication::translate("quiz::maker::Maker", "&Fit the Photograph"), this,
                                   [this] {
                                       m_views->setCurrentIndex(0);
                                       // Zoom 0 is the fitted size; the Fit button uses it too.
                                       m_photo->setZoom(0);
                                   });
    fit->setObjectName(QStringLiteral("Fit"));
    fit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    QAction *pupils = view->addAction(QCoreApplication::translate("quiz::maker::Maker", "&The Pupil's View"), this,
                                      [this] { m_views->setCurrentIndex(1 - m_views->currentIndex()); });
    pupils->setObjectName(QStringLiteral("PupilsView"));
    pupils->setShortcut(QKeySequence(Qt::Key_F6));
    for (QAction *a : {zoomIn, zoomOut, fit, pupils})
        a->setShortcutContext(Qt::WindowShortcut);

    QMenu *quizMenu = menuBar()->addMenu(QCoreApplication::translate("quiz::maker::Maker", "&Quiz"));
    // The panels must exist by now: the constructor builds them before buildMenus. These actions
    // run the same add as the panels' own buttons.
    QAction *addTask = quizMenu->addAction(QCoreApplication::translate("quiz::maker::Maker", "Add a &Task…"),
                                           m_taskPanel, &ListPanel::add);
    addTask->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    quizMenu->addAction(QCoreApplication::translate("quiz::maker::Maker", "Add a Final Test &Picture…"), m_itemPanel,
                        &ListPanel::add);
    quizMenu->addAction(QCoreApplication::translate("quiz::maker::Maker", "Quiz &Settings…"), this,
                        &MakerWindow::openSettings);
    quizMenu->addSeparator();
    // F5 tries the chosen task alone; on the final test page, tryOut takes the whole quiz instead.
    QAction *tryTask = quizMenu->addAction(QCoreApplication::translate("quiz::maker::Maker", "&Try This Task"), this,
                                           [this] { tryOut(false); });
    tryTask->setShortcut(QKeySequence(Qt::Key_F5));
    QAction *tryQuiz = quizMenu->addAction(QCoreApplication::translate("quiz::maker::Maker", "Try the &Whole Quiz"),
                                           this, [this] { tryOut(true); });
    tryQuiz->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F5));

    QToolBar *bar = addToolBar(QCoreApplication::translate("quiz::maker::Maker", "Main"));
    bar->setObjectName(QStringLiteral("Toolbar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction *a : {newQuiz, open, saveAction, addTask, undo, redo})
        bar->addAction(a);
    bar->addSeparator();
    bar->addAction(tryTask);
    bar->addAction(tryQuiz);
    // Object names are given before the loop below. That loop names each toolbar button after its
    // action and skips actions with no name, such as Open.
    tryTask->setObjectName(QStringLiteral("TryTask"));
    tryQuiz->setObjectName(QStringLiteral("TryQuiz"));
    addTask->setObjectName(QStringLiteral("AddTask"));
    undo->setObjectName(QStringLiteral("Undo"));
    redo->setObjectName(QStringLiteral("Redo"));
    remove->setObjectName(QStringLiteral("Delete"));
    // Each action's button is named and spoken as the action is.
    for (QAction *a : bar->actions())
        if (QWidget *w = bar->widgetForAction(a); w && !a->objectName().isEmpty()) {
            w->setObjectName(a->objectName() + QStringLiteral("Button"));
            // The spoken name drops the mnemonic and the ellipsis: "Add a &Task…" is spoken as Add
            // a Task.
            w->setAccessibleName(a->text().remove(u'&').remove(QStringLiteral("…")));
        }
}

// The panel's actions: add asks for photographs and makes a task of each. The chosen row is
// m_task, which is -1 on the final test row, so the buttons do nothing there. count is the number
// of tasks, so no task moves past the last one onto that row.
QWidget *MakerWindow::buildTaskList()
{
    m_taskPanel = new ListPanel(
        taskPanel(),
        {.add = std::bind_front(&MakerWindow::choosePictures, this,
                                QCoreApplication::translate("quiz::maker::Maker", "Photographs for new tasks"),
                                &MakerWindow::addTask),
         .chosen = [this] { return m_task; },
         .count = [this] { return int(m_document.draft().tasks.size()); },
         .move =
             [this](int from, int to) {
                 // The moved task stays chosen: m_task is set before the step, so the showDraft
                 // that the change runs selects its new row.
                 m_task = to;
                 edit(QCoreApplication::translate("quiz::maker::Maker", "Move a task"),
                      [&](pack::Draft &d) { d.tasks.move(from, to); });
             },
         .remove =
             [this](int row) {
                 edit(QCoreApplication::translate("quiz::maker::Maker", "Remove a task"),
                      [&](pack::Draft &d) { d.tasks.removeAt(row); });
                 // The draft is checked and previewed at once rather than after the pause, so the
                 // photograph shown belongs to the task now chosen and not to the removed one.
                 refreshNow();
             }});
    m_tasks = m_taskPanel->list();
    connect(m_tasks, &QListWidget::currentRowChanged, this, [this](int row) {
        // Rows set while the draft is being shown are ignored, and so is the -1 of a cleared list.
        if (m_showing || row < 0)
            return;
        const int count = int(m_document.draft().tasks.size());
        // The row after the last task is the final test's; it is kept as m_task -1.
        m_task = row < count ? row : -1;
        // showDraft does not lay out the photograph; showPreview does, for the task now chosen.
        showDraft();
        showPreview();
    });
    m_taskPanel->setMinimumWidth(200);
    return m_taskPanel;
}

QWidget *MakerWindow::buildTaskPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    m_photo = named(new PhotoView, QStringLiteral("Photo"),
                    QCoreApplication::translate("quiz::maker::Maker", "The task's photograph"));
    m_photo->setAccessibleDescription(QCoreApplication::translate(
        "quiz::maker::Maker",
        "Drag on the photograph to draw a fragment. Arrows move the chosen fragment, Ctrl with arrows resizes it, "
        "Shift makes the steps larger, Page Up and Page Down choose another, Insert adds one, Delete removes it."));
    m_photoNote = new QLabel;
    m_photoNote->setObjectName(QStringLiteral("PhotoNote"));
    m_photoNote->setWordWrap(true);
    // Room for three lines whatever it says, so that the photograph never moves under the mouse and the longest
    // note is read whole where the window is narrow.
    m_photoNote->setMinimumHeight(3 * m_photoNote->fontMetrics().lineSpacing() + 4);
    m_photoNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The photograph to draw on, as large as fits or at a zoom, and the pupil's screen beside it on a tab.
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("PhotoArea"));
    area->setWidgetResizable(true);
    area->setAlignment(Qt::AlignCenter);
    area->setWidget(m_photo);
    // The zoom's buttons beside the tabs, where they take no room from the photograph.
    auto *zoomButtons = new QWidget;
    auto *zoom = new QHBoxLayout(zoomButtons);
    zoom->setContentsMargins(0, 0, 0, 2);
    // Each zoom button is as wide as its text plus a small margin, so the three buttons fit in the
    // tab bar's corner.
    const auto zoomButton = [&](const char *name, const QString &text, const QString &spoken, auto pressed) {
        QPushButton *b = button(QLatin1String(name), text, zoomButtons, pressed);
        b->setAccessibleName(spoken);
        b->setToolTip(spoken);
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(text) + 24);
        zoom->addWidget(b);
    };
    zoomButton("ZoomOutButton", QStringLiteral("−"), QCoreApplication::translate("quiz::maker::Maker", "Zoom Out"),
               [this] { m_photo->zoomOut(); });
    zoomButton("ZoomInButton", QStringLiteral("+"), QCoreApplication::translate("quiz::maker::Maker", "Zoom In"),
               [this] { m_photo->zoomIn(); });
    zoomButton("FitButton", QCoreApplication::translate("quiz::maker::Maker", "Fit"),
               QCoreApplication::translate("quiz::maker::Maker", "Fit the photograph"), [this] { m_photo->setZoom(0); });
    m_pupilView = named(new PhotoView, QStringLiteral("PupilView"),
                        QCoreApplication::translate("quiz::maker::Maker", "The task as the pupil sees it"));
    // Shown only: the fragments are drawn on the photograph.
    m_pupilView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pupilView->setFocusPolicy(Qt::NoFocus);
    m_views = new QTabWidget;
    m_views->setObjectName(QStringLiteral("Views"));
    m_views->addTab(area, QCoreApplication::translate("quiz::maker::Maker", "&Drawing"));
    m_views->setCornerWidget(zoomButtons);
    m_views->addTab(m_pupilView, QCoreApplication::translate("quiz::maker::Maker", "As the p&upil sees it"));
    layout->addWidget(m_photoNote);
    layout->addWidget(m_views, 1);
    connect(m_photo, &PhotoView::regionsEdited, this, [this](const QList<QRect> &regions, int part) {
        // The task is read when the signal comes. The merge part joins PhotoView's part with it as
        // part × 64 + task, so part 1 on task 2 gives 66. Edits on different tasks then never
        // merge while the task index stays under 64.
        const int t = m_task;
        edit(
            QCoreApplication::translate("quiz::maker::Maker", "Change fragments"),
            [&](pack::Draft &d) { d.tasks[t].regions = regions; }, Merge::Region, part * 64 + t);
    });
    connect(m_photo, &PhotoView::selectedChanged, this, [this](int index) {
        // m_showing is set so that choosing the row in the fragment list does not come back
        // through that list's handler to the photograph. exchange keeps the earlier value, so a
        // change made while the draft is shown leaves the flag set.
        const bool was = std::exchange(m_showing, true);
        m_fragments->setCurrentRow(index);
        m_pupilView->setSelected(index);
        showCaption();
        m_showing = was;
    });
    return page;
}

QWidget *MakerWindow::buildFinalPage()
{
    // The chosen picture's answer and the picture itself stand under the list, on the panel's page.
    m_itemPanel = new ListPanel(
        itemPanel(),
        {.add = std::bind_front(&MakerWindow::choosePictures, this,
                                QCoreApplication::translate("quiz::maker::Maker", "Pictures for the final test"),
                                &MakerWindow::addItem),
         .chosen = [this] { return currentItem(); },
         .count = [this] { return int(m_document.draft().items.size()); },
         .move =
             [this](int from, int to) {
                 // Unlike tasks, the chosen picture is the list's own current row. After the step
                 // the row is moved to the picture's new place, and the page is shown again with
                 // it.
                 edit(QCoreApplication::translate("quiz::maker::Maker", "Move a final test picture"),
                      [&](pack::Draft &d) { d.items.move(from, to); });
                 m_items->setCurrentRow(to);
                 showDraft();
             },
         .remove =
             [this](int row) {
                 // No row is set here: showDraft keeps the current row and pulls it back to the
                 // last picture when the removed one was last.
                 edit(QCoreApplication::translate("quiz::maker::Maker", "Remove a final test picture"),
                      [&](pack::Draft &d) { d.items.removeAt(row); });
             }});
    m_items = m_itemPanel->list();
    m_items->setIconSize(QSize(96, 72));
    // Choosing another picture shows its answer, other answers and picture. While the draft is
    // being shown, showDraft sets the row itself and the change is not acted on.
    connect(m_items, &QListWidget::currentRowChanged, this, [this](int) {
        if (!m_showing)
            showDraft();
    });
    auto *answerLabel = new QLabel(
        QCoreApplication::translate("quiz::maker::Maker", "Its &answer, as the pupil types it (lower case):"));
    m_itemAnswer = named(new QLineEdit, QStringLiteral("ItemAnswer"),
                         QCoreApplication::translate("quiz::maker::Maker", "Answer for the chosen picture"));
    answerLabel->setBuddy(m_itemAnswer);
    // The field is lower-cased in place with the cursor kept, so typing "Oboe" shows and stores
    // "oboe". textEdited comes only from typing, so the setText here does not call this handler
    // again.
    connect(m_itemAnswer, &QLineEdit::textEdited, this, [this](const QString &text) {
        // The pupil types names in lower case, and the answer is kept so.
        const QString lower = text.toLower();
        if (lower != text) {
            const int at = m_itemAnswer->cursorPosition();
            m_itemAnswer->setText(lower);
            m_itemAnswer->setCursorPosition(at);
        }
        const int i = currentItem();
        if (i < 0)
            return;
        // Steps merge per picture: typing one answer letter by letter is one step, while typing
        // another picture's answer starts a new one.
        edit(
            QCoreApplication::translate("quiz::maker::Maker", "Type an answer"),
            [&](pack::Draft &d) { d.items[i].answer = lower.trimmed(); }, Merge::ItemAnswer, i);
    });
    // Further spellings a pupil may type, one a line as the names of a task's list are: a teacher thinks of them
    // as a list, pastes one from elsewhere, and sees every one at once without a button to press for each.
    auto *othersLabel = new QLabel(
        QCoreApplication::translate("quiz::maker::Maker", "&Other right answers, one a line (up to %1):")
            .arg(pack::kMaxAnswers - 1));
    m_otherAnswers =
        named(new QPlainTextEdit, QStringLiteral("OtherAnswers"),
              QCoreApplication::translate("quiz::maker::Maker", "Other right answers for the chosen picture"));
    m_otherAnswers->setPlaceholderText(QCoreApplication::translate(
        "quiz::maker::Maker", "none; such as a shorter name, or another spelling the pupil may type"));
    m_otherAnswers->setTabChangesFocus(true);
    m_otherAnswers->setMinimumHeight(3 * m_otherAnswers->fontMetrics().lineSpacing() + 8);
    othersLabel->setBuddy(m_otherAnswers);
    connect(m_otherAnswers, &QPlainTextEdit::textChanged, this, [this] {
        // textChanged fires for the text that showDraft sets as well as for typing, hence the
        // guard.
        if (m_showing)
            return;
        // Kept in lower case as the answer is, changed where it was typed so that the field's own undo and the
        // cursor go on from there.
        const QString text = m_otherAnswers->toPlainText();
        // The text is walked from its end one character at a time, a surrogate pair counting as
        // one, and only characters that change are replaced. Working backwards means a lower-case
        // form of another length never shifts a place still to be visited. The edit block makes
        // the whole lowering one undo step of the field, and m_showing keeps the textChanged it
        // sends from coming back here.
        if (const QString lower = text.toLower(); lower != text) {
            const bool was = std::exchange(m_showing, true);
            QTextCursor typed(m_otherAnswers->document());
            typed.beginEditBlock();
            for (qsizetype end = text.size(); end > 0;) {
                // A low surrogate with a unit before it ends a pair, which is taken whole; a low
                // surrogate at the very start is taken alone.
                const qsizetype start = end - (QChar::isLowSurrogate(text[end - 1].unicode()) && end > 1 ? 2 : 1);
                if (const QString c = text.mid(start, end - start); c.toLower() != c) {
                    typed.setPosition(int(start));
                    typed.setPosition(int(end), QTextCursor::KeepAnchor);
                    typed.insertText(c.toLower());
                }
                end = start;
            }
            typed.endEditBlock();
            m_showing = was;
        }
        const int i = currentItem();
        if (i < 0)
            return;
        // Parsed after the lowering, so the stored answers are in lower case. Each picture's
        // answers merge into one step while they are typed.
        const QStringList others = namesOf(m_otherAnswers->toPlainText());
        edit(
            QCoreApplication::translate("quiz::maker::Maker", "Type other answers"),
            [&](pack::Draft &d) { d.items[i].otherAnswers = others; }, Merge::OtherAnswers, i);
    });
    m_itemPicture = new QLabel;
    m_itemPicture->setObjectName(QStringLiteral("ItemPicture"));
    // The picture gives way on a small screen rather than push the window past it.
    m_itemPicture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_itemPicture->setMinimumHeight(120);
    m_itemPicture->setAlignment(Qt::AlignCenter);
    // The other answers beside the picture, under the first: the page takes no more height than with the first
    // alone, so that on a small screen the window still fits and the task's photograph keeps its room.
    auto *chosen = new QWidget;
    auto *beside = new QHBoxLayout(chosen);
    beside->setContentsMargins(0, 0, 0, 0);
    auto *others = new QVBoxLayout;
    others->addWidget(othersLabel);
    others->addWidget(m_otherAnswers, 1);
    beside->addLayout(others, 1);
    beside->addWidget(m_itemPicture, 1);
    // Under the panel's buttons go the answer's label and field, then the other answers beside the
    // picture, which take the spare height.
    m_itemPanel->addBelow(answerLabel);
    m_itemPanel->addBelow(m_itemAnswer);
    m_itemPanel->addBelow(chosen, 1);
    return m_itemPanel;
}

QWidget *MakerWindow::buildTaskDetails()
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    auto *fragmentsLabel = new QLabel(QCoreApplication::translate("quiz::maker::Maker", "F&ragments"));
    m_fragments = named(new QListWidget, QStringLiteral("Fragments"),
                        QCoreApplication::translate("quiz::maker::Maker", "Fragments"));
    fragmentsLabel->setBuddy(m_fragments);
    // A row chosen in the list chooses the same fragment on the photograph and in the pupil's
    // view. When the photograph chose it, m_showing is set and this handler does nothing.
    connect(m_fragments, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_showing)
            return;
        m_photo->setSelected(row);
        m_pupilView->setSelected(row);
        showCaption();
    });
    auto *add = button(QStringLiteral("AddFragment"), QCoreApplication::translate("quiz::maker::Maker", "Add Fragment"),
                       box, [this] { addFragment(); });
    auto *remove =
        button(QStringLiteral("RemoveFragment"), QCoreApplication::translate("quiz::maker::Maker", "Remove Fragment"),
               box, [this] { removeFragment(); });
    auto *captionLabel =
        new QLabel(QCoreApplication::translate("quiz::maker::Maker", "Capt&ion on the chosen one's button:"));
    m_caption = named(new QLineEdit, QStringLiteral("FragmentCaption"),
                      QCoreApplication::translate("quiz::maker::Maker", "Caption on the chosen fragment's button"));
    m_caption->setPlaceholderText(QCoreApplication::translate("quiz::maker::Maker", "the quiz's own"));
    m_caption->setMaxLength(pack::kMaxTextLength);
    captionLabel->setBuddy(m_caption);
    connect(m_caption, &QLineEdit::textEdited, this, [this](const QString &text) {
        // The task and fragment are read when the text changes; without either there is nowhere to
        // keep a caption.
        const int t = m_task, j = m_photo->selected();
        if (m_showing || t < 0 || j < 0)
            return;
        const QString caption = text.trimmed();
        edit(
            QCoreApplication::translate("quiz::maker::Maker", "Type a caption"),
            [&](pack::Draft &d) {
                // Captions are kept by fragment index, so the list is padded with empty captions
                // up to it. Typing "bow" for the third fragment of a task with no captions gives
                // "", "", "bow", and clearing it again leaves an empty list.
                QStringList &captions = d.tasks[t].captions;
                while (captions.size() <= j)
                    captions.push_back({});
                captions[j] = caption;
                dropEmptyEnd(captions);
            },
            Merge::Caption, t * 64 + j);
    });
    auto *namesLabel = new QLabel(QCoreApplication::translate("quiz::maker::Maker", "&Names in the list, one a line:"));
    m_names = named(new QPlainTextEdit, QStringLiteral("Names"),
                    QCoreApplication::translate("quiz::maker::Maker", "Names in the list, one a line"));
    m_names->setTabChangesFocus(true);
    namesLabel->setBuddy(m_names);
    connect(m_names, &QPlainTextEdit::textChanged, this, [this] {
        // textChanged also fires when showDraft sets the names, hence the guard. Each task's names
        // merge into one step while they are typed.
        if (m_showing || m_task < 0)
            return;
        const int t = m_task;
        const QStringList names = namesOf(m_names->toPlainText());
        edit(
            QCoreApplication::translate("quiz::maker::Maker", "Type names"),
            [&](pack::Draft &d) { d.tasks[t].names = names; }, Merge::Names, t);
    });
    auto *answerLabel = new QLabel(QCoreApplication::translate("quiz::maker::Maker", "The right &answer:"));
    m_answer = named(new QComboBox, QStringLiteral("Answer"),
                     QCoreApplication::translate("quiz::maker::Maker", "The right answer"));
    answerLabel->setBuddy(m_answer);
    // activated comes only from the teacher's choice, not from showDraft's setCurrentIndex. Each
    // choice is a step of its own and is never merged.
    connect(m_answer, &QComboBox::activated, this, [this](int index) {
        if (m_task < 0 || index < 0)
            return;
        const int t = m_task;
        const QString answer = m_answer->itemText(index);
        edit(QCoreApplication::translate("quiz::maker::Maker", "Choose the answer"),
             [&](pack::Draft &d) { d.tasks[t].answer = answer; });
    });
    auto *fragmentButtons = new QHBoxLayout;
    fragmentButtons->addWidget(add);
    fragmentButtons->addWidget(remove);
    layout->addWidget(fragmentsLabel);
    layout->addWidget(m_fragments, 1);
    // Small screens shrink the lists first, to three lines each.
    for (QAbstractScrollArea *list : std::initializer_list<QAbstractScrollArea *>{m_fragments, m_names})
        list->setMinimumHeight(3 * list->fontMetrics().lineSpacing() + 8);
    layout->addLayout(fragmentButtons);
    layout->addWidget(captionLabel);
    layout->addWidget(m_caption);
    layout->addWidget(namesLabel);
    layout->addWidget(m_names, 1);
    layout->addWidget(answerLabel);
    layout->addWidget(m_answer);
    box->setMinimumWidth(240);
    return box;
}

QuizSettings *MakerWindow::openSettings()
{
    // One at a time, and what it sets is one step, undone as the others are.
    delete findChild<QuizSettings *>();
    // The dialog gets the draft as it is now. Only when the dialog is accepted does it write into
    // a copy of the draft, as one step. open() shows it window-modal and returns at once.
    auto *settings = new QuizSettings(m_document.draft(), this);
    settings->setAttribute(Qt::WA_DeleteOnClose);
    connect(settings, &QDialog::accepted, this, [this, settings] {
        edit(QCoreApplication::translate("quiz::maker::Maker", "Change the quiz's settings"),
             [&](pack::Draft &d) { settings->applyTo(d); });
    });
    settings->open();
    return settings;
}

template <typename Edit>
void MakerWindow::edit(const QString &what, Edit change, Merge merge, int part)
{
    // change runs here and now, so callers' lambdas may capture their locals by reference. The
    // document makes no step when nothing changed; otherwise it sends changed before this returns,
    // so the draft is already shown anew.
    pack::Draft after = m_document.draft();
    change(after);
    m_document.change(what, std::move(after), merge, part);
}

int MakerWindow::currentTask() const { return m_task; }

void MakerWindow::showCaption()
{
    // The caption shown is the draft's caption for the fragment the photograph has chosen; value
    // gives an empty text for a fragment past the end of the captions list. The field is set only
    // when its trimmed text differs, so spaces typed at the end survive. It is disabled when no
    // fragment is chosen.
    const int j = m_task < 0 ? -1 : m_photo->selected();
    const QString caption = j < 0 ? QString() : m_document.draft().tasks.value(m_task).captions.value(j);
    if (m_caption->text().trimmed() != caption)
        m_caption->setText(caption);
    m_caption->setEnabled(j >= 0);
}

// -1 when no picture is chosen.
int MakerWindow::currentItem() const { return m_items->currentRow(); }

void MakerWindow::showTask(int index)
{
    const int count = int(m_document.draft().tasks.size());
    // An index outside the tasks, such as -1, chooses the final test's row. If the row changes,
    // the list's handler sets m_task and shows the draft.
    m_tasks->setCurrentRow(index < 0 || index >= count ? count : index);
}

void MakerWindow::showDraft()
{
    // m_showing stays set while the widgets are filled, so their signals make no steps; exchange
    // keeps the value of any outer showing.
    const bool was = std::exchange(m_showing, true);
    const pack::Draft &d = m_document.draft();
    // After a removal or an undo the chosen task may be past the end. The last task is then taken,
    // or -1 when none is left.
    if (m_task >= d.tasks.size())
        m_task = int(d.tasks.size()) - 1;
    // -1 stays the final test page only while the list has a row chosen; with no row chosen, the
    // first task is taken.
    if (m_task < 0 && !d.tasks.isEmpty() && m_tasks->currentRow() < 0)
        m_task = 0;

    QStringList tasks;
    for (qsizetype i = 0; i < d.tasks.size(); ++i)
        tasks << QCoreApplication::translate("quiz::maker::Maker", "Task %1: %2")
                     .arg(i + 1)
                     .arg(pack::printable(d.tasks[i].photo));
    // %n gives the plural form for the number of pictures.
    tasks << QCoreApplication::translate("quiz::maker::Maker", "Final test (%n pictures)", nullptr,
                                         int(d.items.size()));
    // The current row is the chosen task, or the extra last row for the final test.
    m_taskPanel->showRows(tasks, m_task < 0 ? int(d.tasks.size()) : m_task);
    for (const auto &[key, field] : m_quizTexts)
        if (const QString text = keptText(d.kept, key); field->text().trimmed() != text) {
            field->setText(text);
            field->setCursorPosition(0); // a text longer than its field is seen from its start
        }
    m_pages->setCurrentIndex(m_task < 0 ? 1 : 0);
    // The details belong to a task, so they are disabled on the final test page.
    m_details->setEnabled(m_task >= 0);

    if (m_task >= 0) {
        const pack::DraftTask &t = d.tasks[m_task];
        // The fragment list is rebuilt from the regions, numbered from 1 with each one's size. The
        // selection is then taken from the photograph, so all three views agree on it.
        m_fragments->clear();
        for (qsizetype j = 0; j < t.regions.size(); ++j) {
            const QRect &r = t.regions[j];
            m_fragments->addItem(QCoreApplication::translate("quiz::maker::Maker", "Fragment %1 (%2 × %3)")
                                     .arg(j + 1)
                                     .arg(r.width())
                                     .arg(r.height()));
        }
        m_photo->setRegions(t.regions);
        m_pupilView->setRegions(t.regions);
        m_pupilView->setSelected(m_photo->selected());
        m_fragments->setCurrentRow(m_photo->selected());
        showCaption();
        // Names are set only when their parsed form differs, so blank lines and spaces still being
        // typed are not wiped out.
        if (namesOf(m_names->toPlainText()) != t.names)
            m_names->setPlainText(t.names.join(u'\n'));
        m_answer->clear();
        m_answer->addItems(t.names);
        // An answer that is not among the names gives index -1, which leaves the box showing no
        // choice.
        m_answer->setCurrentIndex(int(t.names.indexOf(t.answer)));
    } else {
        m_photo->setRegions({});
        m_pupilView->setRegions({});
        m_fragments->clear();
        showCaption();
        m_names->clear();
        m_answer->clear();
    }

    // The chosen picture is the list's row, held within the pictures: with 3 pictures, row 5
    // becomes 2 and row -1 becomes 0. With no pictures it is -1.
    const int item = std::min(int(d.items.size()) - 1, std::max(0, m_items->currentRow()));
    QStringList items;
    for (const pack::DraftItem &i : d.items)
        items << pack::printable(
            i.answer.isEmpty() ? QCoreApplication::translate("quiz::maker::Maker", "%1: no answer yet").arg(i.picture)
                               : QStringLiteral("%1: %2").arg(i.picture, i.answer));
    m_itemPanel->showRows(items, item);
    if (item >= 0) {
        if (m_itemAnswer->text().trimmed() != d.items[item].answer)
            m_itemAnswer->setText(d.items[item].answer);
        m_itemAnswer->setEnabled(true);
        if (namesOf(m_otherAnswers->toPlainText()) != d.items[item].otherAnswers)
            m_otherAnswers->setPlainText(d.items[item].otherAnswers.join(u'\n'));
        m_otherAnswers->setEnabled(true);
        // The picture is shown fitted into 320 × 240 when it examines without fault, and not shown
        // at all when it has a fault.
        const QByteArray bytes = d.files.value(d.items[item].picture);
        const pack::PictureFile facts = pack::examinePicture(d.items[item].picture, bytes);
        m_itemPicture->setPixmap(facts.fault.isEmpty() ? QPixmap::fromImage(
                                     pack::drawPicture(bytes, pack::fitted(facts.size, QSize(320, 240), facts.drawing)))
                                                       : QPixmap());
    } else {
        m_itemAnswer->clear();
        m_itemAnswer->setEnabled(false);
        m_otherAnswers->clear();
        m_otherAnswers->setEnabled(false);
        m_itemPicture->clear();
    }
    m_showing = was;
    // The title is set last, from the document's path and its modified state.
    updateTitle();
}

void MakerWindow::showPreview()
{
    const pack::Draft &d = m_document.draft();
    // With no task chosen, both views are emptied.
    if (m_task < 0 || m_task >= d.tasks.size()) {
        m_photo->setScene({});
        m_pupilView->setScene({});
        return;
    }
    const pack::DraftTask &task = d.tasks[m_task];
    const QByteArray bytes = d.files.value(task.photo);
    const pack::PictureFile facts = pack::examinePicture(task.photo, bytes);
    // A picture that cannot be read shows its fault in the note, and both views stay empty.
    if (!facts.fault.isEmpty()) {
        m_photo->setScene({});
        m_pupilView->setScene({});
        m_photoNote->setText(facts.fault);
        return;
    }
    // The task alone, as the quiz would lay it out; what is still missing
    // stands in, so that the screen shows while the task is being made.
    pack::Draft one;
    one.files.insert(task.photo, bytes);
    one.tasks.push_back(task);
    pack::DraftTask &t = one.tasks.front();
    if (t.names.isEmpty())
        t.names = QStringList{QStringLiteral("?")};
    if (!t.names.contains(t.answer))
        t.answer = t.names.front();
    // The whole quiz as last checked has the task laid out already; else it is laid out alone.
    const pack::Loaded alone = m_checked || t.regions.isEmpty() ? pack::Loaded{} : pack::loadDraft(one);
    const pack::Pack *laidOut = m_checked ? m_checked.get() : alone.pack.get();
    // In the checked quiz the task keeps its own number, m_task + 1; laid out alone, it is task 1.
    const int number = m_checked ? m_task + 1 : 1;
    QSize pupil;
    if (laidOut) {
        const pack::Task &shown = laidOut->quiz().tasks[number - 1];
        // A screen is built for the laid-out task, with mouse input, only to be grabbed as an
        // image for the pupil's view; it is never shown itself.
        tasks::TaskScreen screen(shown, ui::Input::Mouse, laidOut->pictures(), laidOut->quiz().mark);
        const assets::Picture *photo = laidOut->pictures().find(pack::taskPicture(number, 1));
        // The scene is given the grab, the photograph's place in it at its size on the pupil's
        // screen, the photograph's own size, and that shown size.
        const QRect hole = ui::toPixels(pack::holeRect({shown.photoLeft, shown.photoTop}, {0, 0, 0, 0}));
        pupil = QSize(photo->width, photo->height);
        m_pupilView->setScene({screen.grab(), QRect(hole.topLeft(), pupil), facts.size, pupil});
        m_photoNote->setText(QCoreApplication::translate(
            "quiz::maker::Maker",
            "Drag on the photograph to draw a fragment, on a fragment to move it, on its handles to resize it. "
            "F6 shows the task as the pupil will see it."));
    } else {
        m_pupilView->setScene({});
        // As large as the quiz shows it with no fragment yet.
        const auto layout = pack::layoutTask({.own = facts.size, .enlarge = facts.drawing});
        pupil = layout ? layout->shown : pack::fitted(facts.size, kPhotoAlone, facts.drawing);
        m_photoNote->setText(
            t.regions.isEmpty()
                ? QCoreApplication::translate("quiz::maker::Maker", "Drag on the photograph to draw its first fragment.")
                : QCoreApplication::translate("quiz::maker::Maker",
                                              "The task cannot be laid out yet; the problems below say why."));
    }
    // Drawn once a photograph: the same is shown again after every change.
    if (m_drawn.isNull() || m_drawnFrom != bytes) {
        const QSize drawn = facts.drawing ? pack::fitted(facts.size, kDrawingDrawn, true) : facts.size;
        m_drawn = QPixmap::fromImage(pack::drawPicture(bytes, drawn));
        m_drawnFrom = bytes;
    }
    // The drawing's rectangle uses its device-independent size, so a high-density pixmap covers
    // the same area as a plain one.
    m_photo->setScene({m_drawn, QRect(QPoint(0, 0), m_drawn.deviceIndependentSize().toSize()), facts.size, pupil});
}

void MakerWindow::refreshNow()
{
    // Stopping the timer keeps a pending check from running again right after this one.
    m_checkLater.stop();
    const pack::Draft &d = m_document.draft();
    // With no task the draft is not loaded at all. A single error stands for the empty quiz,
    // placed at its tasks.
    if (d.tasks.isEmpty()) {
        m_problems = {
            {QStringLiteral("quiz.json"), pack::Place().at("tasks"),
             QCoreApplication::translate("quiz::maker::Maker", "the quiz has no task yet; add one from a photograph"),
             false}};
    } else {
        pack::Loaded loaded = pack::loadDraft(d);
        m_problems = std::move(loaded.problems);
        // The extra check given to the window runs only on a pack that loaded, and its problems
        // are listed after the loader's.
        if (loaded.pack && m_check)
            for (pack::Problem &p : m_check(*loaded.pack))
                m_problems.push_back(std::move(p));
        // The loaded pack, or none, is kept so that showPreview can take a task's layout from the
        // whole quiz.
        m_checked = std::move(loaded.pack);
    }
    showProblems();
    showPreview();
}

void MakerWindow::showProblems()
{
    m_problemList->clear();
    // Warnings and errors differ only by their icon. The heading's mnemonic leads to this list,
    // and its %n counts the problems.
    for (const pack::Problem &p : m_problems) {
        // The place and what stands there in words alone, as the teacher knows them: never the JSON path.
        auto *item = new QListWidgetItem(
            style()->standardIcon(p.warning ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxCritical),
            pack::describeInWords(p));
        m_problemList->addItem(item);
    }
    m_problemsHeading->setText(
        m_problems.empty() ? QCoreApplication::translate("quiz::maker::Maker",
                                                         "&Problems: none; the quiz is ready to try and to save.")
                           : QCoreApplication::translate("quiz::maker::Maker", "&Problems: %n (a click shows where)",
                                                         nullptr, int(m_problems.size())));
}

void MakerWindow::goToProblem(int row)
{
    if (row < 0 || row >= int(m_problems.size()))
        return;
    // A copy: showing the task may list the problems anew.
    const pack::Place place = m_problems[std::size_t(row)].place;
    // A task's problem shows that task and gives focus to what the problem is about: the fragment
    // it names, the names, the answer, or else the photograph.
    if (const auto task = place.task()) {
        showTask(int(*task));
        if (const auto fragment = place.fragment()) {
            m_photo->setSelected(int(*fragment));
            m_fragments->setCurrentRow(m_photo->selected());
            m_photo->setFocus();
        } else if (place.taskKey() == u"names") {
            m_names->setFocus();
        } else if (place.taskKey() == u"answer") {
            m_answer->setFocus();
        } else {
            m_photo->setFocus();
        }
    } else if (const auto item = place.item()) {
        // A picture's problem turns to the final test page and chooses that picture.
        showTask(-1);
        m_items->setCurrentRow(int(*item));
        const auto answer = place.answer();
        // Answer 0, or a problem that is not about the answers, is the answer field above.
        if (place.itemKey() != u"answers" || answer == 0) {
            m_itemAnswer->setFocus();
            return;
        }
        // On the line of the answer the problem is about: the first answer is the field above, the others a line
        // each, blank lines not counted.
        m_otherAnswers->setFocus();
        // Answer n is the nth line of the other answers that is not blank. For answer 2 and the
        // lines cello, a blank line and violoncello, the loop passes cello as other goes from 1 to
        // 0, skips the blank line, and selects violoncello. With no answer number, only the focus
        // moves.
        qsizetype other = answer.value_or(0) - 1;
        for (QTextBlock line = m_otherAnswers->document()->begin(); answer && line.isValid(); line = line.next())
            if (!line.text().trimmed().isEmpty() && other-- == 0) {
                QTextCursor at(line);
                at.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
                m_otherAnswers->setTextCursor(at);
                break;
            }
    }
}

std::optional<QString> MakerWindow::open(const QString &path)
{
    // A pack that does not open leaves the window as it was and gives its problems, one a line.
    pack::OpenedDraft opened = pack::openDraft(path);
    if (!opened.draft)
        return pack::listedProblems(opened.problems, pack::describeInWords).join(u'\n');
    // The first task is chosen, or the final test page when there is no task.
    m_task = opened.draft->tasks.isEmpty() ? -1 : 0;
    m_pathIsFolder = pack::isFolder(path);
    // Permission to save into a folder holding other files is forgotten, so the next quiz asks
    // again.
    m_folderAllowed.clear();
    m_document.reset(std::move(*opened.draft), path);
    // Checked at once, so the problems and the preview are there without the pause.
    refreshNow();
    return std::nullopt;
}

bool MakerWindow::openOrSay(const QString &path)
{
    // Its problems come as printable lines already, one a problem.
    const auto fault = open(path);
    if (fault)
        warn(QCoreApplication::translate("quiz::maker::Maker", "The quiz cannot be opened"), *fault);
    return !fault;
}

void MakerWindow::startNew(const QString &path)
{
    m_task = -1;
    // A path given without the .iqpack ending is taken as a folder. With no path the quiz is
    // unsaved, and Save asks for a file.
    m_pathIsFolder = !path.isEmpty() && !path.endsWith(QLatin1String(".iqpack"), Qt::CaseInsensitive);
    m_folderAllowed.clear();
    // An empty draft with nothing to undo; the document gives it a new id.
    m_document.reset({}, path);
    refreshNow();
}

std::optional<QString> MakerWindow::addFromFile(const QString &path, bool item)
{
    // The limit is checked before any file is read, so a full quiz reads nothing.
    if (auto full = item ? itemsFull(m_document.draft()) : tasksFull(m_document.draft()))
        return full;
    QByteArray bytes;
    if (auto fault = readPicture(path, &bytes))
        return fault;
    const QString name = QFileInfo(path).fileName();
    return item ? addItemFrom(name, bytes) : addTaskFrom(name, bytes);
}

std::optional<QString> MakerWindow::addTask(const QString &path) { return addFromFile(path, false); }

std::optional<QString> MakerWindow::addTaskFrom(const QString &fileName, const QByteArray &bytes)
{
    // Checked again here, because paste comes straight to this method without addFromFile.
    if (auto full = tasksFull(m_document.draft()))
        return full;
    pack::Draft after = m_document.draft();
    QString name, note;
    if (auto fault = takePicture(fileName, bytes, after, &name, &note))
        return fault;
    // An empty note clears the status bar; a real note stays for ten seconds.
    statusBar()->showMessage(note, 10000);
    // A quiz's tasks mostly choose from the same instruments: the list of the task before stands ready to edit.
    after.tasks.push_back({.photo = name, .names = after.tasks.isEmpty() ? QStringList() : after.tasks.back().names});
    // The new task is chosen before the step, so the showDraft that the change runs shows it.
    m_task = int(after.tasks.size()) - 1;
    m_document.change(QCoreApplication::translate("quiz::maker::Maker", "Add a task"), std::move(after));
    // Checked and previewed at once, and the photograph gets focus, ready for the first fragment
    // to be drawn.
    refreshNow();
    m_photo->setFocus();
    return std::nullopt;
}

std::optional<QString> MakerWindow::addItem(const QString &path) { return addFromFile(path, true); }

std::optional<QString> MakerWindow::addItemFrom(const QString &fileName, const QByteArray &bytes)
{
    if (auto full = itemsFull(m_document.draft()))
        return full;
    pack::Draft after = m_document.draft();
    QString name, note;
    if (auto fault = takePicture(fileName, bytes, after, &name, &note))
        return fault;
    statusBar()->showMessage(note, 10000);
    // A picture with no answer yet and no other answers.
    after.items.push_back({name, {}});
    // The final test page is shown. The new picture is chosen after the step, once its row exists,
    // and is then shown with its answer field focused.
    m_task = -1;
    m_document.change(QCoreApplication::translate("quiz::maker::Maker", "Add a final test picture"), std::move(after));
    m_items->setCurrentRow(int(m_document.draft().items.size()) - 1);
    showDraft();
    m_itemAnswer->setFocus();
    return std::nullopt;
}

void MakerWindow::choosePictures(const QString &title, std::optional<QString> (MakerWindow::*add)(const QString &))
{
    // Each chosen file is added by itself through the given member, with one warning per refused
    // file; the other files still go in.
    const QStringList files = QFileDialog::getOpenFileNames(this, title, {}, pictureFilter());
    for (const QString &f : files)
        if (const auto fault = (this->*add)(f))
            warn(QCoreApplication::translate("quiz::maker::Maker", "The picture is not taken"), *fault);
}

void MakerWindow::addFragment()
{
    if (m_task < 0)
        return;
    m_photo->setFocus();
    // The Insert key is sent to the photograph, which adds a fragment just as when the teacher
    // presses the key. Focus goes there first so the teacher can carry on with the keys.
    QKeyEvent insert(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    QApplication::sendEvent(m_photo, &insert);
}

void MakerWindow::removeFragment()
{
    // The task and fragment are read before the step, since the change shows the draft again.
    const int t = m_task, j = m_photo->selected();
    if (t < 0 || j < 0)
        return;
    edit(QCoreApplication::translate("quiz::maker::Maker", "Remove a fragment"),
         [&](pack::Draft &d) {
             // The caption goes with its fragment, so later captions stay with theirs. A fragment
             // past the end of the captions list has no caption to remove.
             d.tasks[t].regions.removeAt(j);
             if (j < d.tasks[t].captions.size())
                 d.tasks[t].captions.removeAt(j);
             dropEmptyEnd(d.tasks[t].captions);
         });
}

void MakerWindow::deleteChosen()
{
    // Delete acts on whatever has focus: a task or picture list removes its chosen row, and the
    // photograph or the fragment list removes the chosen fragment. Anywhere else, nothing happens.
    QWidget *focus = QApplication::focusWidget();
    for (ListPanel *panel : {m_taskPanel, m_itemPanel})
        if (focus == panel->list())
            return panel->removeChosen();
    if (focus == m_photo || focus == m_fragments)
        removeFragment();
}

pack::Loaded MakerWindow::loadForTrying(std::optional<int> task) const
{
    pack::Draft d = m_document.draft();
    if (task) {
        // Tried alone, the quiz is that one task, with the final test's items and finalKept
        // emptied; value gives an empty task for an index out of range.
        d.tasks = {d.tasks.value(*task)};
        // Alone, it is still titled by its number in the quiz.
        if (!d.tasks.front().kept.contains(QLatin1String("caption")))
            d.tasks.front().kept.insert(QLatin1String("caption"), pack::taskCaption(*task + 1));
        d.items.clear();
        d.finalKept = {};
    }
    return pack::loadDraft(d);
}

void MakerWindow::tryOut(bool wholeQuiz)
{
    // On the final test page there is no task to try alone, so the whole quiz is tried.
    if (!wholeQuiz && m_task < 0)
        wholeQuiz = true;
    pack::Loaded loaded = loadForTrying(wholeQuiz ? std::nullopt : std::optional<int>(m_task));
    // A pack that does not load replaces the listed problems with its own, and focus goes to the
    // list so the teacher can reach them.
    if (!loaded.pack) {
        m_problems = std::move(loaded.problems);
        showProblems();
        warn(QCoreApplication::translate("quiz::maker::Maker", "The quiz cannot run yet"),
             QCoreApplication::translate("quiz::maker::Maker", "Mend the errors listed under Problems first."));
        m_problemList->setFocus();
        return;
    }
    // The pack is handed to the try-out function given at construction, if there is one.
    if (m_tryOut)
        m_tryOut(std::move(loaded.pack));
}

std::optional<pack::Problem> MakerWindow::unsaveable() const
{
    // A wrong answer would reach no pupil, as the quiz refuses the pack, but a teacher who saves takes the quiz for
    // ready; every other problem may wait in a saved quiz while it is made.
    for (const pack::Problem &p : pack::loadDraft(m_document.draft()).problems) {
        // The draft is loaded anew here, not read from m_problems, which may be one pause old.
        // Only errors on a picture's answer or answers count; warnings never do.
        const QString key = p.place.itemKey();
        if (!p.warning && (key == u"answer" || key == u"answers"))
            return p;
    }
    return std::nullopt;
}

bool MakerWindow::refusedSaving()
{
    const auto problem = unsaveable();
    if (!problem)
        return false;
    // The problems are listed anew first, so the refusing problem is among them. Its row is found
    // by its place; if no place matches, the index equals the count and goToProblem does nothing.
    refreshNow();
    goToProblem(int(std::find_if(m_problems.begin(), m_problems.end(),
                                 [&](const pack::Problem &p) { return p.place == problem->place; })
                    - m_problems.begin()));
    warn(QCoreApplication::translate("quiz::maker::Maker", "The quiz is not saved"),
         QCoreApplication::translate("quiz::maker::Maker",
                                     "A final test answer is one the quiz would refuse: %1. Mend it first; the "
                                     "problem is listed under Problems.")
             .arg(pack::describeInWords(*problem)));
    return true;
}

std::optional<QString> MakerWindow::saveAs(const QString &path, bool folder)
{
    // saveAs refuses too, for callers that come straight here; its fault is the problem in words.
    if (const auto problem = unsaveable())
        return pack::describeInWords(*problem);
    const auto failed =
        folder ? pack::saveFolder(m_document.draft(), path) : pack::saveArchive(m_document.draft(), path);
    // A failed save leaves the path, the folder flag and the clean state as they were.
    if (failed)
        return failed;
    m_pathIsFolder = folder;
    // Marking the stack clean clears the modified mark, and the title is updated for the new name.
    m_document.saved(path);
    updateTitle();
    statusBar()->showMessage(
        QCoreApplication::translate("quiz::maker::Maker", "Saved to %1").arg(QDir::toNativeSeparators(path)), 5000);
    return std::nullopt;
}

bool MakerWindow::saveWithMessage(const QString &path, bool folder)
{
    if (refusedSaving())
        return false;
    if (folder) {
        const QStringList others = pack::othersIn(path, m_document.draft());
        // Other files in the folder are asked about once per path: after a yes, saving to the same
        // folder again asks no more until another quiz is opened or started. At most five names
        // are shown, so seven other files show the first five and ", …".
        if (!others.isEmpty() && m_folderAllowed != path) {
            const QString shown =
                others.mid(0, 5).join(QStringLiteral(", ")) + (others.size() > 5 ? QStringLiteral(", …") : QString());
            if (QMessageBox::question(this,
                                      QCoreApplication::translate("quiz::maker::Maker", "Save beside other files?"),
                                      QCoreApplication::translate(
                                          "quiz::maker::Maker",
                                          "The folder %1 holds other files than the quiz's: %2. Save the quiz's files "
                                          "into it all the same? Nothing else in it is changed.")
                                          .arg(QDir::toNativeSeparators(path), shown))
                != QMessageBox::Yes)
                return false;
            m_folderAllowed = path;
        }
    }
    if (const auto failed = saveAs(path, folder)) {
        warn(QCoreApplication::translate("quiz::maker::Maker", "The quiz is not saved"),
             QCoreApplication::translate(
                 "quiz::maker::Maker",
                 "It could not be saved to %1: %2. Your work is still open here; save it elsewhere.")
                 .arg(QDir::toNativeSeparators(path), pack::printable(*failed)));
        return false;
    }
    return true;
}

bool MakerWindow::saveElsewhere(const QString &path, bool folder)
{
    if (refusedSaving())
        return false;
    const QString before = m_document.path();
    // A quiz never saved before takes the new place with no question and keeps its id.
    if (before.isEmpty())
        return saveWithMessage(path, folder);
    QMessageBox question(QMessageBox::Question,
                         QCoreApplication::translate("quiz::maker::Maker", "The same quiz, or a copy?"),
                         QCoreApplication::translate(
                             "quiz::maker::Maker",
                             "Is \"%1\" to be the same quiz as \"%2\", with changes, or a copy that is a quiz of "
                             "its own?\n\nThe class report shows the runs of one quiz together in one table, whatever "
                             "was changed in it between them; a copy's runs are shown apart.")
                             .arg(pack::printable(QFileInfo(path).fileName()),
                                  pack::printable(QFileInfo(before).fileName())),
                         QMessageBox::NoButton, this);
    question.setObjectName(QStringLiteral("SameOrCopy"));
    QPushButton *same = question.addButton(QCoreApplication::translate("quiz::maker::Maker", "The &Same Quiz"),
                                           QMessageBox::AcceptRole);
    same->setObjectName(QStringLiteral("SameQuiz"));
    QPushButton *copy = question.addButton(QCoreApplication::translate("quiz::maker::Maker", "A &Copy of Its Own"),
                                           QMessageBox::ActionRole);
    copy->setObjectName(QStringLiteral("CopyQuiz"));
    question.setDefaultButton(same);
    // Closing the box without either button saves nothing.
    question.exec();
    if (question.clickedButton() != same && question.clickedButton() != copy)
        return false;
    const QString id = m_document.identity();
    // A copy gets its new id before saving, so the saved pack carries it; a failed save puts the
    // old id back below.
    if (question.clickedButton() == copy)
        m_document.identify(pack::newQuizId());
    if (saveWithMessage(path, folder))
        return true;
    m_document.identify(id); // not saved: still the quiz it was
    return false;
}

bool MakerWindow::save()
{
    // A quiz never saved goes to Save As, as one file.
    if (m_document.path().isEmpty())
        return saveAsFile();
    // Otherwise it is saved where it was last saved, as a file or a folder, as it was then.
    return saveWithMessage(m_document.path(), m_pathIsFolder);
}

bool MakerWindow::saveAsFile()
{
    // Refused before the dialog, so the teacher is never asked for a name for a quiz that cannot
    // be saved.
    if (refusedSaving())
        return false;
    QString path = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("quiz::maker::Maker", "Save the quiz as one file"), {},
        QCoreApplication::translate("quiz::maker::Maker", "Quiz packs (*.iqpack)"));
    if (path.isEmpty())
        return false;
    // The ending is added when the teacher leaves it off: quiz becomes quiz.iqpack.
    if (!path.endsWith(QLatin1String(".iqpack"), Qt::CaseInsensitive))
        path += QStringLiteral(".iqpack");
    return saveElsewhere(path, false);
}

bool MakerWindow::saveAsFolder()
{
    if (refusedSaving())
        return false;
    const QString path = QFileDialog::getExistingDirectory(
        this, QCoreApplication::translate("quiz::maker::Maker", "Save the quiz into a folder"));
    // A cancelled dialog gives an empty path, and nothing is saved.
    return !path.isEmpty() && saveElsewhere(path, true);
}

void MakerWindow::openChosen()
{
    // Unsaved changes are asked about before the dialog opens.
    if (!mayLeave())
        return;
    const QString path =
        QFileDialog::getOpenFileName(this, QCoreApplication::translate("quiz::maker::Maker", "Open a quiz"), {},
                                     QCoreApplication::translate("quiz::maker::Maker", "Quiz packs (*.iqpack *.json)"));
    if (path.isEmpty())
        return;
    // A folder's pack is opened by its quiz.json.
    const QString pack = QFileInfo(path).fileName() == QLatin1String("quiz.json") ? QFileInfo(path).path() : path;
    openOrSay(pack);
}

void MakerWindow::newQuiz()
{
    if (mayLeave())
        startNew();
}

bool MakerWindow::mayLeave()
{
    if (!m_document.modified())
        return true;
    // Save leaves only if the save succeeds; a refused, cancelled or failed save keeps the quiz
    // open. Discard leaves, Cancel stays, and Save is the default button.
    const auto answer = QMessageBox::question(
        this, QCoreApplication::translate("quiz::maker::Maker", "Save the changes?"),
        QCoreApplication::translate("quiz::maker::Maker", "The quiz has changes that are not saved. Save them first?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return save();
    return answer == QMessageBox::Discard;
}

void MakerWindow::updateTitle()
{
    const QString path = m_document.path();
    // The [*] mark shows in the title only while the window is marked modified, which follows the
    // stack's clean state.
    setWindowTitle(
        QCoreApplication::translate("quiz::maker::Maker", "Quiz Maker") + QStringLiteral(" — ")
        + (path.isEmpty() ? QCoreApplication::translate("quiz::maker::Maker", "new quiz") : QFileInfo(path).fileName())
        + QStringLiteral("[*]"));
    setWindowModified(m_document.modified());
}

void MakerWindow::warn(const QString &title, const QString &text) { QMessageBox::warning(this, title, text); }

void MakerWindow::closeEvent(QCloseEvent *event)
{
    // Closing waits on mayLeave, so the teacher can cancel, or save first.
    if (mayLeave())
        event->accept();
    else
        event->ignore();
}

void MakerWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Any drag carrying URLs is accepted; on the drop, those that are not local files are passed
    // over.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MakerWindow::dropEvent(QDropEvent *event)
{
    addFiles(event->mimeData()->urls());
    event->acceptProposedAction();
}

// Pictures go to the final test only on its page and only once the quiz has a task. A quiz without
// a task makes tasks of them, even though its final test page is the one showing.
bool MakerWindow::picturesToFinalTest() const { return m_task < 0 && !m_document.draft().tasks.isEmpty(); }

void MakerWindow::addFiles(const QList<QUrl> &urls)
{
    // The target is decided once for the whole drop, and each file is then added or warned about
    // by itself.
    const bool finalTest = picturesToFinalTest();
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        if (const auto fault = finalTest ? addItem(url.toLocalFile()) : addTask(url.toLocalFile()))
            warn(QCoreApplication::translate("quiz::maker::Maker", "The picture is not taken"), *fault);
    }
}

void MakerWindow::paste()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // Copied files come as URLs and are added the same way as dropped files.
    if (data && data->hasUrls())
        return addFiles(data->urls());
    if (!data || !data->hasImage()) {
        statusBar()->showMessage(
            QCoreApplication::translate("quiz::maker::Maker", "The clipboard holds no picture to paste"), 5000);
        return;
    }
    // The picture as the program it was copied from encoded it, if it says; else encoded here, a photograph
    // as JPEG, one with transparency as PNG.
    QByteArray bytes;
    QString name;
    // JPEG is looked for before PNG. The first format that gives bytes is taken, cut at
    // kMaxReadBytes.
    for (const auto &[mime, file] : {std::pair{"image/jpeg", "pasted.jpg"}, std::pair{"image/png", "pasted.png"}})
        if (data->hasFormat(QLatin1String(mime)) && bytes.isEmpty()) {
            bytes = data->data(QLatin1String(mime)).left(kMaxReadBytes);
            name = QLatin1String(file);
        }
    // Encoding here also happens when the copied bytes are over the pack's limit. A picture
    // without alpha is converted to RGB32 before it is written as JPEG at quality 92.
    if (bytes.isEmpty() || bytes.size() > pack::kMaxPictureFileBytes) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        const bool alpha = image.hasAlphaChannel();
        bytes.clear();
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        if (alpha)
            image.save(&out, "PNG");
        else
            image.convertToFormat(QImage::Format_RGB32).save(&out, "JPEG", 92);
        name = alpha ? QStringLiteral("pasted.png") : QStringLiteral("pasted.jpg");
    }
    // The bytes, whether from the clipboard or encoded here, are judged in the same way as a read
    // file's.
    if (const auto fault = picturesToFinalTest() ? addItemFrom(name, bytes) : addTaskFrom(name, bytes))
        warn(QCoreApplication::translate("quiz::maker::Maker", "The picture is not taken"), *fault);
}

} // namespace quiz::maker
