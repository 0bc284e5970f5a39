// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The quiz maker, worked as a teacher works it: photographs added, fragments
// dragged on them where the mouse lands, names typed, the answer chosen;
// what it saves is what the quiz reads.

#include "app/maker.h"
#include "app/textcheck.h"
#include "teacher/makerwindow.h"
#include "teacher/photoview.h"
#include "pack/archive.h"
#include "pack/art.h"
#include "pack/draft.h"
#include "pack/files.h"
#include "pack/givenquiz.h"
#include "pack/layout.h"
#include "pack/newfile.h"
#include "pack/packsource.h"
#include "pack/quizid.h"
#include "packfixture.h"
#include "quiztest.h"
#include "syncwatch.h"
#include "screens/taskscreen.h"
#include "model/elementdefs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QClipboard>
#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace quiz;
using maker::MakerWindow;
using maker::PhotoView;

namespace {

struct Photo {
    const char *file;
    int width, height;
    const char *format;
    std::vector<QRect> fragments; // in the file's pixels
};

// Three photographs as a teacher's camera and editor give them, and the fragments drawn on each.
const std::vector<Photo> kPhotos{
    {"ammeter.jpg",
     1600,
     1200,
     "JPEG",
     {QRect(QPoint(0, 0), QPoint(399, 299)), QRect(QPoint(400, 300), QPoint(799, 599)),
      QRect(QPoint(800, 600), QPoint(1199, 899))}},
    {"voltmeter.png",
     900,
     1200,
     "PNG",
     {QRect(QPoint(100, 100), QPoint(399, 399)), QRect(QPoint(450, 700), QPoint(799, 999))}},
    {"ohmmeter.png",
     800,
     600,
     "PNG",
     {QRect(QPoint(0, 300), QPoint(399, 599)), QRect(QPoint(400, 0), QPoint(799, 299)),
      QRect(QPoint(100, 50), QPoint(299, 249))}},
};

QString writePhoto(const QString &dir, const Photo &p)
{
    const QString path = dir + u'/' + QLatin1String(p.file);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(test::encoded(test::quarters(p.width, p.height), p.format)) <= 0)
        return {};
    return path;
}

// The maker's window as the teacher sees it, kept as a PNG where the tests are told to keep them.
void grabWindow(QWidget &window, const QString &file)
{
    const QString dir = qEnvironmentVariable("QUIZ_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window.grab().save(QDir(dir).filePath(file));
}

// The window shown and active, with a task made from the photograph at path, laid out.
bool startWith(MakerWindow &window, const QString &path)
{
    window.show();
    if (!QTest::qWaitForWindowActive(&window) || window.addTask(path))
        return false;
    window.refreshNow();
    return true;
}

// A mouse press, moves and release between two points of the window, as the mouse does it.
void dragOnWindow(QWidget &window, QPoint a, QPoint b)
{
    QWindow *w = window.windowHandle();
    QTest::mousePress(w, Qt::LeftButton, {}, a);
    QTest::mouseMove(w, (a + b) / 2);
    QTest::mouseMove(w, b);
    QTest::mouseRelease(w, Qt::LeftButton, {}, b);
}

// The region as the pupil is shown it, where the photograph is shown at pupil.
QSize asThePupilSeesIt(const QRect &r, const PhotoView &photo)
{
    const PhotoView::Scene &s = photo.scene();
    const assets::Region shown = pack::shownRegion({r.left(), r.top(), r.right(), r.bottom()}, s.own, s.pupil);
    return {shown.width(), shown.height()};
}

// A drag on the photograph from one file pixel to another, pressed,
// moved and released on the window where those pixels are shown, as the
// mouse does it.
bool drag(MakerWindow &window, QPoint from, QPoint to)
{
    QCoreApplication::sendPostedEvents(); // the window laid out as the teacher sees it
    PhotoView *photo = window.photo();
    const QPoint a = photo->mapTo(&window, photo->toView(from)), b = photo->mapTo(&window, photo->toView(to));
    if (window.childAt(a) != photo || window.childAt(b) != photo)
        return false;
    dragOnWindow(window, a, b);
    return true;
}

template <typename W>
W *element(MakerWindow &window, const char *name)
{
    return window.findChild<W *>(QLatin1String(name));
}

// Lines typed at the end of a field, each on a line of its own.
void typeLines(QPlainTextEdit *field, const QStringList &lines)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
    if (!field->toPlainText().isEmpty() && !field->toPlainText().endsWith(u'\n'))
        QTest::keyClick(field, Qt::Key_Return);
    for (const QString &line : lines) {
        test::typeText(field, line);
        QTest::keyClick(field, Qt::Key_Return);
    }
}

// How far a drawn edge may lie from the pixel meant: one pixel of the screen, in the file's.
int slack(const PhotoView &photo)
{
    const PhotoView::Scene &s = photo.scene();
    const qreal shown = qreal(s.photo.width()) * photo.width() / s.picture.deviceIndependentSize().width();
    return int(std::ceil(s.own.width() / std::min<qreal>(shown, s.photo.width()))) + 1;
}

bool near(const QRect &a, const QRect &b, int by)
{
    return std::abs(a.left() - b.left()) <= by && std::abs(a.top() - b.top()) <= by
        && std::abs(a.right() - b.right()) <= by && std::abs(a.bottom() - b.bottom()) <= by;
}

// Answers the question the maker asks next with button; tells whether one was asked. The
// answer waits for the question's own event loop: call settle() where none is asked.
std::shared_ptr<bool> answerNextQuestion(QMessageBox::StandardButton button)
{
    auto asked = std::make_shared<bool>(false);
    QTimer::singleShot(0, [asked, button] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->button(button)) {
            *asked = true;
            box->button(button)->click();
        }
    });
    return asked;
}

// Answers the question Save As asks with the button of that name, clicked where it is shown; tells whether one was
// asked, and its text.
std::shared_ptr<QString> answerSameOrCopy(const char *button)
{
    auto asked = std::make_shared<QString>();
    QTimer::singleShot(0, [asked, button] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        auto *chosen = box ? box->findChild<QPushButton *>(QLatin1String(button)) : nullptr;
        if (!chosen)
            return;
        *asked = box->text();
        test::grab(box, QStringLiteral("maker-same-or-copy.png"));
        const QPoint middle = chosen->mapTo(box, chosen->rect().center());
        QCOMPARE(box->childAt(middle), chosen);
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, middle);
    });
    return asked;
}

// The draft as the maker holds it once opened or begun: with the quiz's id, which it gives a pack that has none.
pack::Draft identified(pack::Draft draft, MakerWindow &window)
{
    draft.kept.insert(QStringLiteral("id"), window.document().identity());
    return draft;
}

// The id of the quiz saved at path, as the quiz reads it.
QString savedId(const QString &path)
{
    const pack::Loaded loaded = pack::load(path);
    return loaded.pack ? loaded.pack->quiz().id : QStringLiteral("(not loaded) ") + test::problems(loaded);
}

// The quiz's settings opened through the Quiz menu, as the mouse takes it.
QDialog *openSettings(MakerWindow &window)
{
    QMenuBar *bar = window.menuBar();
    QAction *quizMenu = nullptr;
    for (QAction *a : bar->actions())
        if (a->text() == QLatin1String("&Quiz"))
            quizMenu = a;
    if (!quizMenu)
        return nullptr;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(quizMenu).center());
    QMenu *menu = quizMenu->menu();
    if (!QTest::qWaitFor([&] { return menu->isVisible(); }))
        return nullptr;
    for (QAction *a : menu->actions())
        if (a->text() == QStringLiteral("Quiz &Settings…"))
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    auto *dialog = window.findChild<QDialog *>(QStringLiteral("QuizSettings"));
    return dialog && QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
}

// A widget of the dialog clicked where it is shown, found there as the mouse finds it.
bool clickOn(QDialog *dialog, QWidget *w)
{
    const QPoint at = w->mapTo(dialog, w->rect().center());
    QWidget *there = dialog->childAt(at);
    if (!there || (there != w && !w->isAncestorOf(there)))
        return false;
    QTest::mouseClick(there, Qt::LeftButton, {}, there->mapFrom(dialog, at));
    return true;
}

bool press(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("SettingsButtons"));
    return buttons && clickOn(dialog, buttons->button(which));
}

// A field of the window clicked where it is shown, found there as the mouse finds it; whether it took the focus.
bool clickInto(MakerWindow &window, QWidget *field)
{
    QCoreApplication::sendPostedEvents(); // laid out as the teacher sees it
    const QPoint at = field->mapTo(&window, field->rect().center());
    QWidget *there = window.childAt(at);
    if (!there || (there != field && !field->isAncestorOf(there)))
        return false;
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
    return field->hasFocus();
}

// Closes the warning the window shows next, giving its text; empty while none is shown.
std::shared_ptr<QString> closeNextWarning()
{
    auto said = std::make_shared<QString>();
    QTimer::singleShot(0, [said] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->button(QMessageBox::Ok))
            return;
        *said = box->text();
        test::grab(box, QStringLiteral("maker-answer-not-saved.png"));
        box->button(QMessageBox::Ok)->click();
    });
    return said;
}

// The window's Save button pressed where the toolbar shows it.
bool pressSave(MakerWindow &window)
{
    auto *button = window.findChild<QWidget *>(QStringLiteral("SaveButton"));
    if (!button)
        return false;
    const QPoint at = button->mapTo(&window, button->rect().center());
    if (window.childAt(at) != button)
        return false;
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
    return true;
}

// The final test's items as the quiz.json saved in dir writes them.
QJsonArray savedItems(const QString &dir)
{
    QFile f(QDir(dir).filePath(QStringLiteral("quiz.json")));
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll())["final"]["items"].toArray()
                                       : QJsonArray();
}

} // namespace

class TestMaker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aQuizMadeWithTheMouseIsWhatTheQuizReads();
    void everyEditUndoesAndRedoes();
    void keysMoveAndResizeAFragmentInWholePixels();
    void aPictureThePackWouldRefuseIsRefusedAtAdding_data();
    void aPictureThePackWouldRefuseIsRefusedAtAdding();
    void tasksAndPicturesStopAtTheirLimits();
    void photographsLargerThanTheQuizShowsAreMadeSmaller_data();
    void photographsLargerThanTheQuizShowsAreMadeSmaller();
    void aFailedSaveSaysWhyAndKeepsTheWork();
    void aSaveNeverWritesOutsideTheFolder_data();
    void aSaveNeverWritesOutsideTheFolder();
    void aSavedPackIsOnTheDiskBeforeItIsNamed_data();
    void aSavedPackIsOnTheDiskBeforeItIsNamed();
    void aPackNamedInBytesNotUtf8IsSavedAndOpenedThere();
    void aFolderWithOtherFilesIsAskedAbout();
    void openingKeepsWhatTheMakerCannotLayOut();
    void theShufflingIsKeptThroughASave_data();
    void theShufflingIsKeptThroughASave();
    void severalRightAnswersAreKeptThroughASave();
    void aPackIsOpenedAsTheQuizReadsIt_data();
    void aPackIsOpenedAsTheQuizReadsIt();
    void anEntryOfAnotherKindIsRefusedAsTheQuizRefusesIt_data();
    void anEntryOfAnotherKindIsRefusedAsTheQuizRefusesIt();
    void theValuesGivenAreWhatTheLoaderReads_data();
    void theValuesGivenAreWhatTheLoaderReads();
    void anotherQuizStartsWithNothingToUndo_data();
    void anotherQuizStartsWithNothingToUndo();
    void aHostilePackOpensNothingOutsideIt();
    void aProblemClickedShowsWhatItIsAbout();
    void aProblemIsListedAndShownByItsPlace_data();
    void aProblemIsListedAndShownByItsPlace();
    void longTextsAreSeenWholeOrFromTheirStart();
    void tryingRunsTheQuizScreensOnThePackUnsaved();
    void closingWithChangesAsks();
    void picturesDroppedOnTheWindowAreTaken();
    void savingIntoAnOpenedFolderWithOtherFilesAsksFirst();
    void aTryRunsInItsOwnWindowsAndEndsWithTheMaker();
    void aNameTheListCutsOffIsWarnedOfAsItIsTyped();
    void aDragBesideAHandleDrawsANewFragment_data();
    void aDragBesideAHandleDrawsANewFragment();
    void aFragmentStopsAtItsLeastSize_data();
    void aFragmentStopsAtItsLeastSize();
    void theQuizsTextsAreTypedSavedAndReadBack();
    void theMarkingIsSetInTheQuizSettings();
    void theWindowFitsTheScreen();
    void aPastedPictureIsTakenAsADroppedOne_data();
    void aPastedPictureIsTakenAsADroppedOne();
    void theDrawingZoomsAndTheTaskShowsAsThePupilSeesIt();
    void aQuizKeepsItsIdThroughItsSaves();
    void otherAnswersAreTypedSavedAndUndone();
    void aWrongAnswerKeepsTheQuizUnsaved_data();
    void aWrongAnswerKeepsTheQuizUnsaved();
    void theFinalTestsForgivingIsSetInTheQuizSettings_data();
    void theFinalTestsForgivingIsSetInTheQuizSettings();
    void shufflingAndTheReviewAreSetInTheQuizSettings_data();
    void shufflingAndTheReviewAreSetInTheQuizSettings();
    void aTryTakesTheOtherAnswersAndTheForgiving_data();
    void aTryTakesTheOtherAnswersAndTheForgiving();

private:
    QTemporaryDir m_dir;
    QStringList m_photos;
};

void TestMaker::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const Photo &p : kPhotos) {
        m_photos << writePhoto(m_dir.path(), p);
        QVERIFY(!m_photos.back().isEmpty());
    }
}

void TestMaker::aQuizMadeWithTheMouseIsWhatTheQuizReads()
{
    // A three-task quiz made by the maker's own controls, saved, reads back as the same quiz and the same draft.
    MakerWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList names{QStringLiteral("Амперметр"), QStringLiteral("Вольтметр"), QStringLiteral("Омметр")};
    for (std::size_t i = 0; i < kPhotos.size(); ++i) {
        QCOMPARE(window.addTask(m_photos[qsizetype(i)]), std::nullopt);
        QCOMPARE(window.currentTask(), int(i));
        for (const QRect &r : kPhotos[i].fragments) {
            window.refreshNow(); // the screen shown as the last fragment left it
            // From the corner away from the fragments drawn before, as a teacher starts on bare photograph.
            QVERIFY(drag(window, r.bottomRight(), r.topLeft()));
        }
        const QList<QRect> drawn = window.document().draft().tasks[qsizetype(i)].regions;
        QCOMPARE(drawn.size(), qsizetype(kPhotos[i].fragments.size()));
        for (qsizetype j = 0; j < drawn.size(); ++j)
            QVERIFY2(near(drawn[j], kPhotos[i].fragments[std::size_t(j)], slack(*window.photo())),
                     qPrintable(QStringLiteral("task %1 fragment %2").arg(i).arg(j)));
        // The first task's list is typed; each next task starts with the list before it.
        if (i == 0)
            typeLines(element<QPlainTextEdit>(window, "Names"), names);
        QCOMPARE(element<QPlainTextEdit>(window, "Names")->toPlainText().split(u'\n', Qt::SkipEmptyParts), names);
        auto *answer = element<QComboBox>(window, "Answer");
        answer->setFocus();
        for (std::size_t k = 0; k <= i; ++k)
            QTest::keyClick(answer, Qt::Key_Down);
    }
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(window.addItem(m_photos[i]), std::nullopt);
        test::typeText(element<QLineEdit>(window, "ItemAnswer"), names[i]);
    }
    const pack::Draft &made = window.document().draft();
    for (qsizetype i = 0; i < 3; ++i) {
        QCOMPARE(made.tasks[i].names, names);
        QCOMPARE(made.tasks[i].answer, names[i]);
    }
    QCOMPARE(made.items[0].answer, QStringLiteral("амперметр")); // typed with a capital, kept in lower case
    QCOMPARE(made.items[1].picture, QStringLiteral("voltmeter.png"));
    window.refreshNow();
    QVERIFY2(window.problems().empty(),
             window.problems().empty() ? "" : qPrintable(pack::describe(window.problems().front())));

    const QString saved = m_dir.filePath(QStringLiteral("made.iqpack"));
    QCOMPARE(window.saveAs(saved, false), std::nullopt);
    QVERIFY(!window.document().modified());
    const pack::Loaded read = pack::load(saved);
    QVERIFY(read.pack);
    QCOMPARE(read.pack->quiz(), pack::loadDraft(made).pack->quiz());
    QCOMPARE(read.pack->quiz().tasks.size(), qsizetype(3));
    const pack::OpenedDraft reopened = pack::openDraft(saved);
    QVERIFY(reopened.draft);
    QCOMPARE(*reopened.draft, made);

    QProcess check;
    check.start(QStringLiteral(QUIZ_PROGRAM), {QStringLiteral("--check-pack"), saved});
    QVERIFY(check.waitForFinished(60000));
    QCOMPARE(check.exitCode(), 0);
}

void TestMaker::everyEditUndoesAndRedoes()
{
    // Each change is a step back and forth; a drag is one step, typing a list of names is one.
    MakerWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    std::vector<pack::Draft> states{window.document().draft()};
    QVERIFY(!window.addTask(m_photos[2]));
    states.push_back(window.document().draft());
    window.refreshNow();
    QVERIFY(drag(window, {10, 10}, {300, 200}));
    states.push_back(window.document().draft());
    typeLines(element<QPlainTextEdit>(window, "Names"), {QStringLiteral("Омметр"), QStringLiteral("Ваттметр")});
    states.push_back(window.document().draft());
    QVERIFY(!window.addItem(m_photos[0]));
    states.push_back(window.document().draft());
    QUndoStack &steps = window.document().steps();
    QCOMPARE(steps.count(), int(states.size()) - 1);
    QVERIFY(window.document().modified());
    auto *undo = window.findChild<QAction *>(QStringLiteral("Undo"));
    auto *redo = window.findChild<QAction *>(QStringLiteral("Redo"));
    QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(redo->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    for (int i = int(states.size()) - 2; i >= 0; --i) {
        undo->trigger();
        QCOMPARE(window.document().draft(), states[std::size_t(i)]);
    }
    QVERIFY(!window.document().modified());
    for (std::size_t i = 1; i < states.size(); ++i) {
        redo->trigger();
        QCOMPARE(window.document().draft(), states[i]);
    }
    // Delete on the photograph takes its chosen fragment away, and that is a step too.
    window.showTask(0);
    window.photo()->setFocus();
    window.photo()->setSelected(0);
    window.findChild<QAction *>(QStringLiteral("Delete"))->trigger();
    QVERIFY(window.document().draft().tasks[0].regions.isEmpty());
    undo->trigger();
    QCOMPARE(window.document().draft(), states.back());
}

void TestMaker::keysMoveAndResizeAFragmentInWholePixels()
{
    // Arrows move the chosen fragment, Ctrl resizes it, both stop at the photograph's edge; a run of keys is one step.
    MakerWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.addTask(m_photos[2])); // 800 x 600
    window.refreshNow();
    PhotoView *photo = window.photo();
    photo->setFocus();
    QTest::keyClick(photo, Qt::Key_Insert);
    const auto region = [&] { return window.document().draft().tasks[0].regions.value(0); };
    QCOMPARE(region(), QRect(300, 225, 200, 150)); // a quarter across and down, in the middle
    const int steps = window.document().steps().count();
    window.refreshNow();
    // A step is a pixel of the photograph as the pupil is shown it.
    const int unit = std::max(1, int(std::lround(800.0 / photo->scene().pupil.width())));
    QTest::keyClick(photo, Qt::Key_Right);
    QTest::keyClick(photo, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(region(), QRect(300 + unit, 225 + 10 * unit, 200, 150));
    QTest::keyClick(photo, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(region(), QRect(300 + unit, 225 + 10 * unit, 200 - unit, 150));
    QCOMPARE(window.document().steps().count(), steps + 1);
    for (int i = 0; i < 200; ++i)
        QTest::keyClick(photo, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(region().right(), 799);
    QCOMPARE(region().width(), 200 - unit);
    QTest::keyClick(photo, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(region().right(), 799); // grown no further than the photograph
    for (int i = 0; i < 200; ++i)
        QTest::keyClick(photo, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(region().bottom(), 599);
    for (int i = 0; i < 400; ++i)
        QTest::keyClick(photo, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    // Never smaller than the pupil may be shown, and no smaller than needed.
    QVERIFY(photo->wideEnough(region().left(), region().right()));
    QVERIFY(!photo->wideEnough(region().left(), region().right() - 1));
}

void TestMaker::aPictureThePackWouldRefuseIsRefusedAtAdding_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QByteArray gif("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14);
    QTest::newRow("a GIF named as a PNG") << "meter.png" << gif;
    QTest::newRow("not a picture") << "meter.png" << QByteArray("hello, this is text");
    QTest::newRow("an SVG with no size") << "meter.svg"
                                         << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"5\" "
                                                       "height=\"5\"/></svg>");
    // A PNG whose header says 10000 x 10000: past the pixels a photograph may have.
    QByteArray huge = test::encoded(test::quarters(4, 4), "PNG");
    const char side[4] = {0, 0, 0x27, 0x10};
    huge.replace(16, 4, side, 4);
    huge.replace(20, 4, side, 4);
    QTest::newRow("too many pixels") << "meter.png" << huge;
    QByteArray large = test::encoded(test::quarters(64, 64), "PNG");
    large.append(QByteArray(pack::kMaxPictureFileBytes + 1 - large.size(), '\0'));
    QTest::newRow("one byte too large") << "meter.png" << large;
}

void TestMaker::aPictureThePackWouldRefuseIsRefusedAtAdding()
{
    // The maker refuses a picture with the very words the quiz uses for it in a pack.
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    test::writeFile(dir.path(), file, bytes);
    MakerWindow window;
    const auto refused = window.addTask(dir.filePath(file));
    QVERIFY(refused);
    QVERIFY(window.document().draft().tasks.isEmpty());
    QVERIFY(!window.document().modified());
    // The same picture in a pack of the short form.
    test::writeFile(
        dir.path(), QStringLiteral("quiz.json"),
        QStringLiteral("{\"format\": 2, \"tasks\": [{\"photo\": \"%1\", \"fragments\": [{\"region\": [0, 0, "
                       "1, 1]}], \"names\": [\"a\"], \"answer\": \"a\"}]}")
            .arg(file)
            .toUtf8());
    const pack::Loaded loaded = pack::load(dir.path());
    QVERIFY(!loaded.pack);
    QStringList said;
    for (const pack::Problem &p : loaded.problems)
        said << p.what;
    QVERIFY2(said.contains(*refused), qPrintable(*refused + QStringLiteral(" | ") + said.join(QStringLiteral(" | "))));
    // The same file one byte smaller, or good, is taken.
    if (bytes.size() > pack::kMaxPictureFileBytes) {
        test::writeFile(dir.path(), file, bytes.left(pack::kMaxPictureFileBytes));
        QCOMPARE(window.addTask(dir.filePath(file)), std::nullopt);
    }
}

void TestMaker::tasksAndPicturesStopAtTheirLimits()
{
    // As many tasks and final test pictures as a pack may have are taken; one more is refused, saying why.
    QTemporaryDir dir;
    test::writeFile(dir.path(), QStringLiteral("small.png"), test::encoded(test::quarters(40, 30), "PNG"));
    const QString small = dir.filePath(QStringLiteral("small.png"));
    MakerWindow window;
    for (int i = 0; i < pack::kMaxTasks; ++i)
        QCOMPARE(window.addTask(small), std::nullopt);
    QVERIFY(window.addTask(small));
    QCOMPARE(window.document().draft().tasks.size(), qsizetype(pack::kMaxTasks));
    for (int i = 0; i < pack::kMaxFinalItems; ++i)
        QCOMPARE(window.addItem(small), std::nullopt);
    QVERIFY(window.addItem(small));
    QCOMPARE(window.document().draft().items.size(), qsizetype(pack::kMaxFinalItems));
    QCOMPARE(window.document().draft().files.size(), qsizetype(1)); // one picture, named once
}

void TestMaker::photographsLargerThanTheQuizShowsAreMadeSmaller_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("own");
    QTest::addColumn<QSize>("kept");
    QTest::newRow("a camera's JPEG") << QByteArray("JPEG") << QSize(4000, 3000) << QSize(2000, 1500);
    QTest::newRow("one pixel too wide") << QByteArray("PNG") << QSize(2002, 1001) << QSize(2000, 1000);
    QTest::newRow("upright") << QByteArray("PNG") << QSize(1200, 3000) << QSize(800, 2000);
    QTest::newRow("as large as shown") << QByteArray("JPEG") << QSize(2000, 1500) << QSize(2000, 1500);
}

void TestMaker::photographsLargerThanTheQuizShowsAreMadeSmaller()
{
    // A photograph past the largest size a picture is shown at is kept at that size, in its own format, and said so;
    // one within it is kept as it is.
    QFETCH(QByteArray, format);
    QFETCH(QSize, own);
    QFETCH(QSize, kept);
    QTemporaryDir dir;
    const QByteArray bytes = test::encoded(test::quarters(own.width(), own.height()), format.constData());
    const QString file = format == "JPEG" ? QStringLiteral("camera.jpg") : QStringLiteral("camera.png");
    test::writeFile(dir.path(), file, bytes);
    MakerWindow window;
    QCOMPARE(window.addTask(dir.filePath(file)), std::nullopt);
    const QByteArray taken = window.document().draft().files.value(file);
    const pack::PictureFile facts = pack::examinePicture(file, taken);
    QCOMPARE(facts.size, kept);
    QVERIFY(pack::sniff(taken) == pack::sniff(bytes));
    QCOMPARE(taken == bytes, kept == own);
    QCOMPARE(
        window.statusBar()->currentMessage().contains(QStringLiteral("%1 × %2").arg(own.width()).arg(own.height())),
        kept != own);
    // The quarters are where they were: the picture is the same, only smaller.
    const QImage shown = pack::drawPicture(taken, kept);
    const auto alike = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24
            && std::abs(qBlue(a) - qBlue(b)) < 24;
    };
    QVERIFY(alike(shown.pixel(kept.width() / 4, kept.height() / 4), test::kQuarterColours[0]));
    QVERIFY(alike(shown.pixel(3 * kept.width() / 4, 3 * kept.height() / 4), test::kQuarterColours[3]));
}

void TestMaker::aFailedSaveSaysWhyAndKeepsTheWork()
{
    // A save that cannot be made says why; the work stays open, unsaved, and a later save elsewhere works.
    MakerWindow window;
    QVERIFY(!window.addTask(m_photos[0]));
    const QString notAFolder = m_dir.filePath(QStringLiteral("plain-file"));
    test::writeFile(m_dir.path(), QStringLiteral("plain-file"), "x");
    const auto failed = window.saveAs(notAFolder + QStringLiteral("/quiz.iqpack"), false);
    QVERIFY(failed);
    QVERIFY(!failed->isEmpty());
    QVERIFY(window.document().modified());
    QVERIFY(window.document().path().isEmpty());
    QVERIFY(window.saveAs(notAFolder + QStringLiteral("/pack"), true));
    QVERIFY(window.document().modified());
    // An existing pack file is replaced whole, never left half written.
    const QString good = m_dir.filePath(QStringLiteral("kept.iqpack"));
    QCOMPARE(window.saveAs(good, false), std::nullopt);
    QCOMPARE(window.document().path(), good);
    QVERIFY(!window.document().modified());
    QVERIFY(!QDir(m_dir.path()).entryList(QDir::Files).join(u' ').contains(QLatin1String("kept.iqpack.")));
}

void TestMaker::aSaveNeverWritesOutsideTheFolder_data()
{
    QTest::addColumn<QString>("planted"); // put in the pack's place before the save: "name -> target", or "name" a file
    QTest::addColumn<bool>("folder");     // saved as a folder, else as pack.iqpack
    QTest::addColumn<QString>("says");    // why the save fails, or empty
    QTest::addColumn<int>("roomShort");   // bytes the largest file lacks room for as it is written; -1: room for all
    QTest::newRow("quiz.json a link out") << "quiz.json -> ../outside/marks.txt" << true << QString() << -1;
    QTest::newRow("a picture a link out")
        << "pictures/ammeter.jpg -> ../../outside/marks.txt" << true << QString() << -1;
    QTest::newRow("a picture a link inside") << "pictures/ammeter.jpg -> ../quiz.json" << true << QString() << -1;
    QTest::newRow("the pictures' folder a plain folder") << "pictures/" << true << QString() << -1;
    QTest::newRow("the pictures' folder a link out")
        << "pictures -> ../outside" << true << "\"pictures\" is a link; the quiz's pictures are saved only" << -1;
    QTest::newRow("the pictures' folder a link inside") << "pictures -> ." << true << "\"pictures\" is a link" << -1;
    QTest::newRow("the pictures' folder a dangling link")
        << "pictures -> ../none" << true << "\"pictures\" is a link" << -1;
    QTest::newRow("the pictures' folder a file") << "pictures" << true << "\"pictures\" is not a folder" << -1;
    QTest::newRow("the .iqpack a link out") << "../pack.iqpack -> outside/marks.txt" << false << QString() << -1;
    QTest::newRow("the .iqpack a dangling link")
        << "../pack.iqpack -> outside/none.iqpack" << false << QString() << -1;
    QTest::newRow("room for the largest file") << "pictures/" << true << QString() << 0;
    // A disk that fills up while the files are written: none of them is put in place.
    QTest::newRow("room for a byte less than the largest file") << "pictures/" << true << "File too large" << 1;
}

// Saved over the example pack with a link or a file planted in its way: no
// byte lands outside the folder chosen, a link in the pack's place is
// replaced itself, a folder of its pictures is never entered through a link,
// and a save that cannot be made says why and leaves the pack as it was.
void TestMaker::aSaveNeverWritesOutsideTheFolder()
{
    QFETCH(QString, planted);
    QFETCH(bool, folder);
    QFETCH(QString, says);
    QFETCH(int, roomShort);
    QTemporaryDir top;
    const QString pack = top.filePath(QStringLiteral("pack")), outside = top.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(pack) && QDir().mkpath(QDir(outside).filePath(QStringLiteral("pictures"))));
    test::copyFolder(QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters"), pack);
    test::writeFile(outside, QStringLiteral("marks.txt"), "5 5 4");
    const QString name = planted.section(QStringLiteral(" -> "), 0, 0);
    const QString at = QDir(pack).filePath(name);
    QVERIFY(QDir().mkpath(QFileInfo(at).path()));
    QFile::remove(at); // the example's own
    if (planted.contains(QLatin1String(" -> ")))
        QVERIFY(QFile::link(planted.section(QStringLiteral(" -> "), 1), at));
    else if (name.endsWith(u'/'))
        QVERIFY(QDir().mkpath(at));
    else
        test::writeFile(pack, name, "not a folder");
    const auto listing = [](const QString &dir) {
        QStringList all;
        QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f = it.nextFileInfo();
            QFile file(f.filePath());
            all << f.filePath() + u' ' + QString::number(qHash(file.open(QIODevice::ReadOnly) ? file.readAll() : ""));
        }
        all.sort();
        return all;
    };
    const QStringList outsideBefore = listing(outside), packBefore = listing(pack);

    // Two tasks whose photographs lie in a folder of the pack, the smaller first.
    MakerWindow window;
    QVERIFY(!window.addTask(m_photos[0]));
    QVERIFY(!window.addTask(m_photos[2]));
    pack::Draft d = window.document().draft();
    d.files.insert(QStringLiteral("pictures/ammeter.jpg"), d.files.take(QStringLiteral("ammeter.jpg")));
    d.files.insert(QStringLiteral("pictures/ohmmeter.png"), d.files.take(QStringLiteral("ohmmeter.png")));
    d.tasks[0].photo = QStringLiteral("pictures/ammeter.jpg");
    d.tasks[1].photo = QStringLiteral("pictures/ohmmeter.png");
    if (d.files.value(d.tasks[0].photo).size() > d.files.value(d.tasks[1].photo).size())
        d.tasks.swapItemsAt(0, 1);
    window.document().reset(d, {});
    const QString path = folder ? pack : top.filePath(QStringLiteral("pack.iqpack"));
    // Files past the room fail to be written (EFBIG) rather than end the test.
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    if (roomShort >= 0) {
        const qsizetype largest = d.files.value(d.tasks[1].photo).size();
        QVERIFY(largest > pack::writeDraft(d).size() && largest > d.files.value(d.tasks[0].photo).size());
        const rlimit room{rlim_t(largest - roomShort), before.rlim_max};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &room), 0);
    }
    const std::optional<QString> failed = window.saveAs(path, folder);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &before), 0);
    std::signal(SIGXFSZ, ignored);

    QCOMPARE(listing(outside), outsideBefore);
    QCOMPARE(window.statusBar()->currentMessage().startsWith(QLatin1String("Saved")), says.isEmpty());
    if (!says.isEmpty()) {
        QVERIFY(failed);
        QVERIFY2(failed->contains(says), qPrintable(*failed));
        QCOMPARE(listing(pack), packBefore);
        return;
    }
    QVERIFY2(!failed, qPrintable(failed.value_or(QString())));
    QVERIFY(!QFileInfo(folder ? at : path).isSymLink());
    const pack::OpenedDraft saved = pack::openDraft(path);
    QVERIFY(saved.draft);
    QCOMPARE(*saved.draft, d);
    // Nothing is left of the new files but the files.
    QVERIFY(!listing(folder ? pack : top.path()).join(u' ').contains(QLatin1String(".tmp")));
}

void TestMaker::aSavedPackIsOnTheDiskBeforeItIsNamed_data()
{
    QTest::addColumn<QString>("name"); // what the pack is saved as, in a new folder
    QTest::newRow("a folder") << "pack";
    QTest::newRow("an .iqpack file") << "pack.iqpack";
}

void TestMaker::aSavedPackIsOnTheDiskBeforeItIsNamed()
{
    // Watched by strace from outside: every file of a saved pack is synced before it is renamed into place, and its
    // folder after, so that a power cut leaves the pack saved before or the new one, never names with nothing in them.
    QFETCH(QString, name);
    QTemporaryDir dir;
    const test::SyncWatch seen = test::watchSyncs({QStringLiteral("--save-pack"), dir.filePath(name)}, dir.path());
    QVERIFY2(seen.fault.isEmpty(), qPrintable(seen.fault));
    int files = 0;
    for (QDirIterator it(dir.filePath(name), QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++files;
    QVERIFY(name.endsWith(QLatin1String(".iqpack")) ? QFileInfo(dir.filePath(name)).isFile() : files > 2);
    QCOMPARE(seen.renames, std::max(files, 1));
    QVERIFY2(seen.early.isEmpty(), qPrintable(seen.early.join(u'\n') + " before a sync"));
    QVERIFY2(seen.unsynced.isEmpty(), qPrintable(QStringLiteral("folders left unsynced: ") + seen.unsynced.join(u' ')));
    QVERIFY(pack::openDraft(dir.filePath(name)).draft);
}

void TestMaker::aPackNamedInBytesNotUtf8IsSavedAndOpenedThere()
{
    // A pack named with byte 0xFF, as --edit gets it from the command line, is saved under that very name, as a new
    // folder or an .iqpack file, and opened from it again.
    QTemporaryDir top;
    const QByteArray named = QFile::encodeName(top.path()) + "/quiz-\xff";
    MakerWindow window;
    QCOMPARE(window.open(QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters")), std::nullopt);
    for (const QByteArray &bytes : {named, named + ".iqpack"}) {
        const bool folder = !bytes.endsWith(".iqpack");
        const QString path = pack::decodedPath(bytes);
        QVERIFY(!pack::exists(path));
        QCOMPARE(window.saveAs(path, folder), std::nullopt);
        struct stat st {};
        QCOMPARE(::stat(folder ? (bytes + "/quiz.json").constData() : bytes.constData(), &st), 0);
        QCOMPARE(pack::isFolder(path), folder);
        MakerWindow again;
        QCOMPARE(again.open(path), std::nullopt);
        QCOMPARE(again.document().draft(), window.document().draft());
    }
    // Nothing under another name beside them (Qt's own listing skips names that are no UTF-8).
    int error = 0;
    QCOMPARE(pack::OutputFolder(top.path()).names(&error).value_or(QStringList()).size(), 2);
}

void TestMaker::aFolderWithOtherFilesIsAskedAbout()
{
    // Saving into a folder tells what else is there; the pack's own files are not others, and nothing else is touched.
    MakerWindow window;
    QVERIFY(!window.addTask(m_photos[1]));
    QTemporaryDir dir;
    const pack::Draft &d = window.document().draft();
    QVERIFY(pack::othersIn(dir.path(), d).isEmpty());
    QCOMPARE(window.saveAs(dir.path(), true), std::nullopt);
    QVERIFY(pack::othersIn(dir.path(), d).isEmpty()); // its own files, saved again
    test::writeFile(dir.path(), QStringLiteral("marks.txt"), "5 5 4");
    QCOMPARE(pack::othersIn(dir.path(), d), QStringList{QStringLiteral("marks.txt")});
    QCOMPARE(window.saveAs(dir.path(), true), std::nullopt);
    QFile marks(dir.filePath(QStringLiteral("marks.txt")));
    QVERIFY(marks.open(QIODevice::ReadOnly));
    QCOMPARE(marks.readAll(), QByteArray("5 5 4"));
    QCOMPARE(*pack::openDraft(dir.path()).draft, d);
}

void TestMaker::severalRightAnswersAreKeptThroughASave()
{
    // The maker edits an item's first answer; the others a pack gives stay with it, in their order.
    QTemporaryDir dir;
    test::copyFolder(QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters"), dir.path());
    test::editJson(dir.path(), "final.items[1].answer", QJsonValue(QJsonValue::Undefined));
    test::editJson(dir.path(), "final.items[1].answers", QJsonArray{"амперметр", "=a+b <i>", "измеритель тока"});
    MakerWindow window;
    QCOMPARE(window.open(dir.path()), std::nullopt);
    const pack::DraftItem &item = window.document().draft().items[1];
    QCOMPARE(item.answer, QStringLiteral("амперметр"));
    QCOMPARE(item.otherAnswers, (QStringList{QStringLiteral("=a+b <i>"), QStringLiteral("измеритель тока")}));
    QTemporaryDir saved;
    QCOMPARE(window.saveAs(saved.path(), true), std::nullopt);
    const pack::Loaded loaded = pack::load(saved.path());
    QVERIFY2(loaded.pack, qPrintable(test::problems(loaded)));
    const pack::NamingItem &read = loaded.pack->quiz().finalTest.items[1];
    QCOMPARE(read.answer, QStringLiteral("амперметр"));
    QCOMPARE(read.otherAnswers, item.otherAnswers);
    // One answer is written as the one it always was.
    QFile written(QDir(saved.path()).filePath(QStringLiteral("quiz.json")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QJsonArray items = QJsonDocument::fromJson(written.readAll())["final"]["items"].toArray();
    QCOMPARE(items[0].toObject().value(QStringLiteral("answer")).toString(), QStringLiteral("вольтметр"));
    QVERIFY(!items[0].toObject().contains(QStringLiteral("answers")));
}

void TestMaker::openingKeepsWhatTheMakerCannotLayOut()
{
    // The short-form example opens and is written back as the same quiz; a pack laid out in full is refused, saying
    // where.
    const QString example = QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters");
    const pack::OpenedDraft opened = pack::openDraft(example);
    QVERIFY(opened.draft);
    QCOMPARE(opened.draft->tasks.size(), qsizetype(2));
    QCOMPARE(pack::loadDraft(*opened.draft).pack->quiz(), pack::load(example).pack->quiz());
    MakerWindow window;
    QCOMPARE(window.open(example), std::nullopt);
    QCOMPARE(window.document().draft(), identified(*opened.draft, window));
    QVERIFY(!window.document().modified());

    QTemporaryDir full;
    test::copyFullForm(full.path());
    const pack::OpenedDraft refused = pack::openDraft(full.path());
    QVERIFY(!refused.draft);
    QVERIFY(!refused.problems.empty());
    QStringList places;
    for (const pack::Problem &p : refused.problems)
        places << p.place.text();
    QVERIFY2(places.contains(QStringLiteral("format")) || places.contains(QStringLiteral("tasks[0].photoPlace")),
             qPrintable(places.join(u' ')));
    QVERIFY(window.open(full.path()));
    QCOMPARE(window.document().draft(), identified(*opened.draft, window)); // the work open stays as it was
}

void TestMaker::theShufflingIsKeptThroughASave_data()
{
    QTest::addColumn<QJsonValue>("given"); // undefined: no key
    QTest::addColumn<QJsonValue>("written"); // undefined: none
    const QJsonObject some{{"tasks", true}, {"names", false}};
    const QJsonObject wrong{{"pieces", QStringLiteral("=да")}};
    QTest::newRow("none") << QJsonValue(QJsonValue::Undefined) << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("some kinds") << QJsonValue(some) << QJsonValue(some);
    QTest::newRow("nothing asked") << QJsonValue(QJsonObject{{"names", false}, {"tasks", false}})
                                   << QJsonValue(QJsonValue::Undefined);
    // Kept as given, so that the quiz's problems still say what to mend.
    QTest::newRow("not a flag") << QJsonValue(wrong) << QJsonValue(wrong);
}

void TestMaker::theShufflingIsKeptThroughASave()
{
    // What a pack asks to shuffle stays through the maker's opening and saving, and is what the quiz then reads.
    QFETCH(QJsonValue, given);
    QFETCH(QJsonValue, written);
    QTemporaryDir dir;
    test::copyFolder(QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters"), dir.path());
    test::editJson(dir.path(), QStringLiteral("shuffle"), given);
    const pack::OpenedDraft opened = pack::openDraft(dir.path());
    QVERIFY(opened.draft);
    const QJsonObject saved = QJsonDocument::fromJson(pack::writeDraft(*opened.draft)).object();
    QCOMPARE(saved.value(QLatin1String("shuffle")), written);
    const pack::Loaded quiz = pack::load(dir.path());
    const pack::Loaded made = pack::loadDraft(*opened.draft);
    QCOMPARE(bool(made.pack), bool(quiz.pack));
    if (quiz.pack)
        QCOMPARE(made.pack->quiz().shuffle, quiz.pack->quiz().shuffle);
}

void TestMaker::aPackIsOpenedAsTheQuizReadsIt_data()
{
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("fragments"); // each task's, cut from a grid of 4 x 3 squares of 200 pixels
    QTest::addColumn<int>("names");
    QTest::addColumn<int>("items");
    QTest::addColumn<QJsonValue>("right"); // the first region's right edge
    QTest::addColumn<int>("nameLength"); // of the first name, in characters
    QTest::addColumn<int>("captionLength"); // of the first task's caption; 0: none
    QTest::addColumn<bool>("runs");
    QTest::addColumn<bool>("opens"); // refused past a list's limit, or opened with the problems shown
    const QJsonValue edge(199);
    QTest::newRow("a small quiz") << 1 << 2 << 2 << 1 << edge << 8 << 0 << true << true;
    QTest::newRow("the most tasks") << pack::kMaxTasks << 1 << 2 << 1 << edge << 8 << 0 << true << true;
    QTest::newRow("a task too many") << pack::kMaxTasks + 1 << 1 << 2 << 1 << edge << 8 << 0 << false << false;
    QTest::newRow("the most fragments") << 1 << pack::kMaxFragments << 2 << 1 << edge << 8 << 0 << true << true;
    QTest::newRow("a fragment too many") << 1 << pack::kMaxFragments + 1 << 2 << 1 << edge << 8 << 0 << false << false;
    QTest::newRow("the most names") << 1 << 2 << pack::kMaxNames << 1 << edge << 8 << 0 << true << true;
    QTest::newRow("a name too many") << 1 << 2 << pack::kMaxNames + 1 << 1 << edge << 8 << 0 << false << false;
    QTest::newRow("the most final pictures") << 1 << 2 << 2 << pack::kMaxFinalItems << edge << 8 << 0 << true << true;
    QTest::newRow("a final picture too many")
        << 1 << 2 << 2 << pack::kMaxFinalItems + 1 << edge << 8 << 0 << false << false;
    QTest::newRow("the longest name") << 1 << 2 << 2 << 1 << edge << ui::kMaxTyped << 0 << true << true;
    QTest::newRow("a name a letter too long") << 1 << 2 << 2 << 1 << edge << ui::kMaxTyped + 1 << 0 << false << true;
    QTest::newRow("the longest caption") << 1 << 2 << 2 << 1 << edge << 8 << pack::kMaxTextLength << true << true;
    QTest::newRow("a caption a letter too long")
        << 1 << 2 << 2 << 1 << edge << 8 << pack::kMaxTextLength + 1 << false << true;
    QTest::newRow("a region to the photograph's last pixel")
        << 1 << 1 << 2 << 1 << QJsonValue(799) << 8 << 0 << true << true;
    QTest::newRow("a region a pixel past it") << 1 << 1 << 2 << 1 << QJsonValue(800) << 8 << 0 << false << true;
    QTest::newRow("a fractional region") << 1 << 2 << 2 << 1 << QJsonValue(199.5) << 8 << 0 << false << false;
}

void TestMaker::anEntryOfAnotherKindIsRefusedAsTheQuizRefusesIt_data()
{
    QTest::addColumn<QString>("key"); // the one value of the quiz given as another kind
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("the tasks as a text") << QStringLiteral("tasks") << QJsonValue(QStringLiteral("<b>1</b>"));
    QTest::newRow("a task as a number") << QStringLiteral("tasks[1]") << QJsonValue(7);
    QTest::newRow("a fragment as a text") << QStringLiteral("fragments[0]") << QJsonValue(QStringLiteral("=1+1"));
    QTest::newRow("the names as an object") << QStringLiteral("names") << QJsonValue(QJsonObject{{"a", "b"}});
    QTest::newRow("the final test as a list") << QStringLiteral("final") << QJsonValue(QJsonArray{1});
    QTest::newRow("an item as a list") << QStringLiteral("items[0]") << QJsonValue(QJsonArray{});
}

void TestMaker::anEntryOfAnotherKindIsRefusedAsTheQuizRefusesIt()
{
    // Left out, the entry would be lost on the maker's first save: the pack is refused instead, with the very
    // problems the quiz tells of it.
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QTemporaryDir dir;
    QFile::copy(m_photos[2], dir.filePath(QStringLiteral("ohmmeter.png")));
    QJsonArray fragments{QJsonObject{{"region", QJsonArray{0, 0, 199, 199}}},
                         QJsonObject{{"region", QJsonArray{200, 0, 399, 199}}}};
    QJsonArray items{QJsonObject{{"picture", "ohmmeter.png"}, {"answer", QStringLiteral("омметр")}}};
    if (key == u"fragments[0]")
        fragments[0] = value;
    if (key == u"items[0]")
        items[0] = value;
    QJsonObject task{{"photo", "ohmmeter.png"}, {"fragments", fragments},
                     {"names", QJsonArray{QStringLiteral("Омметр"), QStringLiteral("Ампер<метр>")}},
                     {"answer", QStringLiteral("Омметр")}};
    if (key == u"names")
        task["names"] = value;
    QJsonArray tasks{task, task};
    if (key == u"tasks[1]")
        tasks[1] = value;
    QJsonObject root{{"format", 2}, {"tasks", tasks}, {"final", QJsonObject{{"items", items}}}};
    if (key == u"tasks" || key == u"final")
        root[key] = value;
    test::writeFile(dir.path(), QStringLiteral("quiz.json"), QJsonDocument(root).toJson());

    const pack::Loaded quiz = pack::load(dir.path());
    QVERIFY(!quiz.pack);
    const pack::OpenedDraft opened = pack::openDraft(dir.path());
    QVERIFY(!opened.draft);
    QCOMPARE(pack::listedProblems(opened.problems), pack::listedProblems(quiz.problems));
}

void TestMaker::theValuesGivenAreWhatTheLoaderReads_data()
{
    QTest::addColumn<QString>("pack");
    QTest::addColumn<bool>("opens"); // in the short form the maker opens
    QTest::newRow("the example") << QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters") << true;
    QTest::newRow("the full form") << QString() << false;
}

void TestMaker::theValuesGivenAreWhatTheLoaderReads()
{
    // The maker opens a pack from the values its file gives, met on the
    // loader's walk: they are the texts and regions the quiz reads.
    QFETCH(QString, pack);
    QFETCH(bool, opens);
    QTemporaryDir full;
    if (pack.isEmpty()) {
        test::copyFullForm(full.path());
        pack = full.path();
    }
    const pack::Loaded loaded = pack::load(pack);
    QVERIFY2(loaded.pack, qPrintable(pack::listedProblems(loaded.problems).join(u'\n')));
    const pack::Quiz &quiz = loaded.pack->quiz();
    std::unique_ptr<pack::PackSource> source = pack::teachersPack(pack::openPackFiles(pack).files);
    const pack::ReadQuiz read = pack::readQuiz(source);
    QVERIFY(read.given);
    const pack::GivenQuiz &given = *read.given;
    const bool counted = given.format == QJsonValue(1); // its regions in the pixels of the photograph shown
    QCOMPARE(given.kept.value(QLatin1String("title")).toString(), quiz.title);
    QCOMPARE(given.tasks.size(), size_t(quiz.tasks.size()));
    for (size_t i = 0; i < given.tasks.size(); ++i) {
        const pack::GivenQuiz::Task &g = given.tasks[i];
        const pack::Task &t = quiz.tasks[qsizetype(i)];
        QStringList names;
        for (const pack::GivenText &n : g.names)
            names << n.value_or(QStringLiteral("(not a text)"));
        QCOMPARE(names, t.names);
        QCOMPARE(g.answer, std::optional(t.answer));
        const assets::Picture *photo = loaded.pack->pictures().find(pack::taskPicture(t.number, 1));
        QVERIFY(photo);
        if (!g.photoSized)
            QCOMPARE(g.photo, std::optional(photo->art));
        QCOMPARE(g.fragments.size(), size_t(t.fragments.size()));
        for (size_t j = 0; j < g.fragments.size(); ++j) {
            const assets::Picture *cut = loaded.pack->pictures().find(pack::taskPicture(t.number, int(j) + 2));
            QVERIFY(cut && g.fragments[j].region);
            const auto &r = *g.fragments[j].region;
            if (counted)
                QCOMPARE(cut->region, (assets::Region{r[0], r[1], r[2], r[3]}));
        }
    }
    QCOMPARE(given.items.size(), size_t(quiz.finalTest.items.size()));
    for (size_t i = 0; i < given.items.size(); ++i) {
        const pack::GivenQuiz::Item &g = given.items[i];
        const pack::NamingItem &item = quiz.finalTest.items[qsizetype(i)];
        QCOMPARE(g.answer, std::optional(item.answer));
        if (!g.pictureSized)
            QCOMPARE(g.picture, std::optional(loaded.pack->pictures().find(item.picture)->art));
    }
    // What the maker opens is what the values give.
    const pack::OpenedDraft opened = pack::openDraft(pack);
    QCOMPARE(bool(opened.draft), opens);
    for (qsizetype i = 0; opens && i < opened.draft->tasks.size(); ++i) {
        const pack::DraftTask &task = opened.draft->tasks[i];
        QCOMPARE(task.names, quiz.tasks[i].names);
        QCOMPARE(task.answer, quiz.tasks[i].answer);
        QCOMPARE(task.regions.size(), quiz.tasks[i].fragments.size());
    }
}

void TestMaker::aPackIsOpenedAsTheQuizReadsIt()
{
    // A pack the quiz runs opens with no problem; one it refuses is refused, or opened with the quiz's problems
    // shown, never read as another quiz that saving would write.
    QFETCH(int, tasks);
    QFETCH(int, fragments);
    QFETCH(int, names);
    QFETCH(int, items);
    QFETCH(QJsonValue, right);
    QFETCH(int, nameLength);
    QFETCH(int, captionLength);
    QFETCH(bool, runs);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    QFile::copy(m_photos[2], dir.filePath(QStringLiteral("ohmmeter.png")));
    QJsonArray regions;
    for (int i = 0; i < fragments; ++i) {
        const int x = i % 4 * 200, y = i / 4 * 200;
        regions.append(QJsonObject{{"region", QJsonArray{x, y, i ? QJsonValue(x + 199) : right, y + 199}}});
    }
    QJsonArray list{QString(nameLength, QChar(u'ж'))};
    for (int i = 1; i < names; ++i)
        list.append(QStringLiteral("Прибор %1").arg(i));
    QJsonArray taskList, itemList;
    for (int i = 0; i < tasks; ++i) {
        QJsonObject task{{"photo", "ohmmeter.png"}, {"fragments", regions}, {"names", list}, {"answer", list.last()}};
        if (i == 0 && captionLength > 0)
            task.insert("caption", QString(captionLength, QChar(u'ю')));
        taskList.append(task);
    }
    for (int i = 0; i < items; ++i)
        itemList.append(QJsonObject{{"picture", "ohmmeter.png"}, {"answer", QStringLiteral("омметр")}});
    const QJsonObject root{{"format", 2}, {"tasks", taskList}, {"final", QJsonObject{{"items", itemList}}}};
    test::writeFile(dir.path(), QStringLiteral("quiz.json"), QJsonDocument(root).toJson());
    const auto errors = [](const std::vector<pack::Problem> &problems) {
        QStringList said;
        for (const pack::Problem &p : problems)
            if (!p.warning)
                said << pack::describe(p);
        return said;
    };
    const pack::Loaded quiz = pack::load(dir.path());
    QVERIFY2(bool(quiz.pack) == runs, qPrintable(errors(quiz.problems).join(u'\n')));

    const pack::OpenedDraft opened = pack::openDraft(dir.path());
    MakerWindow window;
    const std::optional<QString> told = window.open(dir.path());
    QCOMPARE(told.has_value(), !opened.draft.has_value());
    QCOMPARE(opened.draft.has_value(), opens);
    if (!opened.draft) {
        QVERIFY(!opened.problems.empty());
        QVERIFY(!told->trimmed().isEmpty());
        QCOMPARE(window.document().draft(), identified(pack::Draft(), window));
        return;
    }
    // Opened, it is checked as the quiz checks it, and the teacher sees what to mend.
    QCOMPARE(window.document().draft(), identified(*opened.draft, window));
    const pack::Loaded checked = pack::loadDraft(*opened.draft);
    QCOMPARE(bool(checked.pack), runs);
    window.refreshNow();
    QCOMPARE(errors(window.problems()).isEmpty(), runs);
    if (runs)
        QCOMPARE(checked.pack->quiz(), quiz.pack->quiz());
}

void TestMaker::anotherQuizStartsWithNothingToUndo_data()
{
    QTest::addColumn<bool>("opened"); // or started anew
    QTest::newRow("a quiz opened") << true;
    QTest::newRow("a new quiz") << false;
}

void TestMaker::anotherQuizStartsWithNothingToUndo()
{
    // The steps of the quiz made before are gone with it: Undo cannot bring it back over the one now open.
    const QString example = QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters");
    QFETCH(bool, opened);
    MakerWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.addTask(m_photos[2]));
    QVERIFY(!window.addItem(m_photos[0]));
    auto *undo = window.findChild<QAction *>(QStringLiteral("Undo"));
    QVERIFY(undo->isEnabled());
    if (opened)
        QCOMPARE(window.open(example), std::nullopt);
    else
        window.startNew();
    const pack::Draft now = window.document().draft();
    QCOMPARE(now, identified(opened ? *pack::openDraft(example).draft : pack::Draft(), window));
    QVERIFY(!undo->isEnabled());
    undo->trigger();
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.document().draft(), now);
    QVERIFY(!window.document().modified());
}

void TestMaker::aHostilePackOpensNothingOutsideIt()
{
    // Pictures named outside the pack, through a link out, as a pipe or past the limit are never read; each is told of
    // where it is named.
    QTemporaryDir dir;
    const QString pack = dir.filePath(QStringLiteral("pack"));
    QVERIFY(QDir().mkpath(pack));
    // A good picture outside: taken, it would show in the draft.
    test::writeFile(dir.path(), QStringLiteral("secret.png"), test::encoded(test::quarters(64, 48), "PNG"));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("secret.png")), QDir(pack).filePath(QStringLiteral("link.png"))));
    QCOMPARE(::mkfifo(QFile::encodeName(QDir(pack).filePath(QStringLiteral("pipe.png"))).constData(), 0644), 0);
    QFile huge(QDir(pack).filePath(QStringLiteral("huge.png")));
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(pack::kMaxPictureFileBytes + 1));
    huge.close();
    const QStringList photos{QStringLiteral("../secret.png"), dir.filePath(QStringLiteral("secret.png")),
                             QStringLiteral("link.png"), QStringLiteral("pipe.png"), QStringLiteral("huge.png")};
    QString tasks;
    for (const QString &photo : photos)
        tasks +=
            QStringLiteral("%1{\"photo\": \"%2\", \"fragments\": [{\"region\": [0, 0, 9, 9]}], \"names\": [\"a\"], "
                           "\"answer\": \"a\"}")
                .arg(tasks.isEmpty() ? QString() : QStringLiteral(","), photo);
    test::writeFile(pack, QStringLiteral("quiz.json"),
                    QStringLiteral("{\"format\": 2, \"tasks\": [%1]}").arg(tasks).toUtf8());

    const pack::OpenedDraft opened = pack::openDraft(pack);
    QVERIFY(opened.draft);
    QCOMPARE(opened.draft->tasks.size(), qsizetype(photos.size()));
    QVERIFY(opened.draft->files.isEmpty());
    MakerWindow window;
    QCOMPARE(window.open(pack), std::nullopt);
    window.refreshNow();
    QStringList told;
    for (const pack::Problem &p : window.problems())
        if (!p.warning)
            told << p.place.text();
    for (qsizetype i = 0; i < photos.size(); ++i)
        QVERIFY2(told.contains(QStringLiteral("tasks[%1].photo").arg(i)), qPrintable(told.join(u' ')));
    // Saved, the pack holds nothing it did not have.
    const QString saved = dir.filePath(QStringLiteral("saved.iqpack"));
    QCOMPARE(window.saveAs(saved, false), std::nullopt);
    std::vector<pack::Problem> problems;
    const auto archive = pack::Archive::openFile(saved, &problems);
    QVERIFY(archive);
    QCOMPARE(archive->files(), QStringList{QStringLiteral("quiz.json")});
}

void TestMaker::aProblemClickedShowsWhatItIsAbout()
{
    // Problems are listed as the teacher works; a click on one shows its task and the control to mend it.
    MakerWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.addTask(m_photos[2]));
    QVERIFY(!window.addTask(m_photos[1]));
    window.refreshNow();
    QVERIFY(!window.problems().empty()); // no fragments, names or answers yet
    window.showTask(1);
    QVERIFY(drag(window, {100, 100}, {400, 400}));
    typeLines(element<QPlainTextEdit>(window, "Names"), {QStringLiteral("Вольтметр")});
    window.showTask(0);
    QVERIFY(drag(window, {0, 0}, {200, 200}));
    typeLines(element<QPlainTextEdit>(window, "Names"), {QStringLiteral("Омметр")});
    auto *answer = element<QComboBox>(window, "Answer");
    answer->setFocus();
    QTest::keyClick(answer, Qt::Key_Down);
    window.refreshNow();
    // Task 2's answer is all that is left.
    QCOMPARE(int(window.problems().size()), 1);
    QCOMPARE(window.problems().front().place.text(), QStringLiteral("tasks[1].answer"));
    auto *list = element<QListWidget>(window, "Problems");
    QCOMPARE(list->count(), 1);
    const QRect row = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(window.currentTask(), 1);
    QCOMPARE(QApplication::focusWidget(), answer);
    QTest::keyClick(answer, Qt::Key_Down);
    window.refreshNow();
    QVERIFY(window.problems().empty());
    QVERIFY(list->count() == 0);
}

void TestMaker::aProblemIsListedAndShownByItsPlace_data()
{
    QTest::addColumn<pack::Place>("place");
    QTest::addColumn<QString>("path");   // as --check-pack prints it
    QTest::addColumn<QString>("listed"); // as the maker lists it
    QTest::addColumn<int>("task");       // shown after a click: -1 the final test
    QTest::addColumn<int>("fragment");   // chosen after a click; -1 none
    QTest::addColumn<int>("item");       // of the final test, chosen after a click
    QTest::addColumn<QString>("focus");  // the control a click leads to
    const pack::Place root, task = root.at("tasks").at(1);
    QTest::newRow("a task's fragment") << task.at("fragments").at(2).at("region") << "tasks[1].fragments[2].region"
                                       << "task 2, fragment 3, region" << 1 << 2 << -1 << "Photo";
    QTest::newRow("a fragment's button") << task.at("fragments").at(qsizetype(0)).at("button") << "tasks[1].fragments[0].button"
                                         << "task 2, fragment 1, button" << 1 << 0 << -1 << "Photo";
    QTest::newRow("a final item") << root.at("final").at("items").at(1).at("answer") << "final.items[1].answer"
                                  << "item 2 of the final test, answer" << -1 << -1 << 1 << "ItemAnswer";
    QTest::newRow("a key of the root") << root.at("title") << "title" << "quiz's title" << 0 << -1 << -1 << "Problems";
    QTest::newRow("the whole file") << root << "" << "quiz file" << 0 << -1 << -1 << "Problems";
    QTest::newRow("a task's names") << task.at("names") << "tasks[1].names" << "task 2, names list" << 1 << -1 << -1
                                    << "Names";
    QTest::newRow("a name in a task's list")
        << task.at("names").at(3) << "tasks[1].names[3]" << "task 2, name 4" << 1 << -1 << -1 << "Names";
    QTest::newRow("a task's answer") << task.at("answer") << "tasks[1].answer" << "task 2, answer" << 1 << -1 << -1
                                     << "Answer";
    QTest::newRow("a task's photograph") << task.at("photo").at("width") << "tasks[1].photo.width"
                                         << "task 2, photograph, width" << 1 << -1 << -1 << "Photo";
    // Keys a teacher gave that look like steps of a place: named as given, and never gone into.
    QTest::newRow("a key like a fragment") << task.at("fragments[1]") << "tasks[1].fragments[1]"
                                           << "task 2, key \"fragments[1]\"" << 1 << -1 << -1 << "Photo";
    QTest::newRow("a key with a dot and a bracket")
        << task.at("a.b[1]") << "tasks[1].a.b[1]" << "task 2, key \"a.b[1]\"" << 1 << -1 << -1 << "Photo";
    QTest::newRow("a key like a task") << root.at("tasks[1]") << "tasks[1]" << "key \"tasks[1]\"" << 0 << -1 << -1
                                       << "Problems";
    QTest::newRow("a key like a final item") << root.at("final").at("items[1]") << "final.items[1]"
                                             << "final test, key \"items[1]\"" << 0 << -1 << -1 << "Problems";
}

void TestMaker::aProblemIsListedAndShownByItsPlace()
{
    QFETCH(pack::Place, place);
    QFETCH(QString, path);
    QFETCH(QString, listed);
    QFETCH(int, task);
    QFETCH(int, fragment);
    QFETCH(int, item);
    QFETCH(QString, focus);
    // The example loads with no problem of its own: the one listed is the check's.
    MakerWindow window({}, [&](const pack::Pack &) {
        return std::vector<pack::Problem>{{QStringLiteral("quiz.json"), place, QStringLiteral("x"), true}};
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.open(QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters")), std::nullopt);
    QCOMPARE(int(window.problems().size()), 1);
    QCOMPARE(window.problems().front().place.text(), path);
    auto *list = element<QListWidget>(window, "Problems");
    QCOMPARE(list->item(0)->text(), listed + QStringLiteral(": warning: x"));
    QCOMPARE(window.currentTask(), 0);
    QCOMPARE(element<PhotoView>(window, "Photo")->selected(), -1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QCOMPARE(window.currentTask(), task);
    QCOMPARE(element<PhotoView>(window, "Photo")->selected(), fragment);
    if (item >= 0)
        QCOMPARE(element<QListWidget>(window, "Items")->currentRow(), item);
    // The window's focus, which it has again once the warning is closed.
    QVERIFY(window.focusWidget());
    QCOMPARE(window.focusWidget()->objectName(), focus);
}

void TestMaker::longTextsAreSeenWholeOrFromTheirStart()
{
    // A problem longer than the panel is wide wraps onto more lines: every word of it in sight, none past the edge.
    QString what;
    for (int i = 0; what.size() < 400; ++i)
        what += QStringLiteral("<b>слово%1</b> =A%1 ").arg(i);
    MakerWindow window({}, [&](const pack::Pack &) {
        return std::vector<pack::Problem>{{QStringLiteral("quiz.json"), pack::Place().at("tasks").at(qsizetype(0)), what, true}};
    });
    // As narrow as the maker is on a small screen, whatever the screen the tests run on.
    window.resize(864, 752);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.open(QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters")), std::nullopt);
    window.refreshNow();
    auto *list = element<QListWidget>(window, "Problems");
    QCOMPARE(list->count(), 1);
    QVERIFY(list->item(0)->text().endsWith(what));
    const QRect shown = list->visualItemRect(list->item(0));
    QVERIFY2(shown.right() <= list->viewport()->width(),
             qPrintable(QStringLiteral("%1 wide in %2").arg(shown.width()).arg(list->viewport()->width())));
    QVERIFY(shown.height() >= 3 * list->fontMetrics().lineSpacing());
    QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    // So is the note over the photograph, in the window as narrow as it opens here.
    const auto *note = element<QLabel>(window, "PhotoNote");
    QVERIFY2(note->heightForWidth(note->width()) <= note->height(),
             qPrintable(QStringLiteral("%1 high in %2").arg(note->heightForWidth(note->width())).arg(note->height())));
    // And a text of the quiz longer than its field, opened, is seen from its start.
    const auto *farewell = element<QLineEdit>(window, "Farewell");
    QVERIFY(farewell->fontMetrics().horizontalAdvance(farewell->text()) > farewell->width());
    QCOMPARE(farewell->cursorPosition(), 0);
    test::grab(&window, QStringLiteral("maker-long-problem.png"));
}

void TestMaker::tryingRunsTheQuizScreensOnThePackUnsaved()
{
    // «Try» hands the quiz's own screens the pack as it is, one task or the whole, and saves nothing.
    std::unique_ptr<pack::Pack> tried;
    MakerWindow window([&](std::unique_ptr<pack::Pack> pack) { tried = std::move(pack); });
    QCOMPARE(window.open(QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters")), std::nullopt);
    window.showTask(1);
    // The maker counts the fragments as the pupil's buttons and the problems do, from 1.
    const auto *fragments = element<QListWidget>(window, "Fragments");
    QCOMPARE(fragments->count(), 3);
    for (int j = 0; j < fragments->count(); ++j)
        QVERIFY2(fragments->item(j)->text().startsWith(QStringLiteral("Fragment %1 (").arg(j + 1)),
                 qPrintable(fragments->item(j)->text()));
    window.findChild<QAction *>(QStringLiteral("TryTask"))->trigger();
    QVERIFY(tried);
    QCOMPARE(tried->quiz().tasks.size(), qsizetype(1));
    QCOMPARE(tried->quiz().tasks[0].names, window.document().draft().tasks[1].names);
    QVERIFY(tried->quiz().finalTest.items.isEmpty());
    {
        test::Run run({}, ui::Input::Mouse, *tried);
        // Tried alone, the second task is still titled as the second, and its first fragment is the first.
        QCOMPARE(run.current()->windowTitle(), QStringLiteral("Задание № 2"));
        const QWidget *first = run.current()->findChild<QWidget *>(QStringLiteral("Command2"));
        const auto *button =
            qobject_cast<const QPushButton *>(run.current()->childAt(first->geometry().center()));
        QVERIFY(button);
        QVERIFY2(button->text().endsWith(QStringLiteral(" 1")), qPrintable(button->text()));
        QVERIFY(test::solveTask(qobject_cast<tasks::TaskScreen *>(run.current())));
    }
    window.findChild<QAction *>(QStringLiteral("TryQuiz"))->trigger();
    QCOMPARE(tried->quiz().tasks.size(), qsizetype(2));
    QCOMPARE(tried->quiz().tasks[1].caption, QStringLiteral("Задание № 2"));
    QCOMPARE(tried->quiz().finalTest.items.size(), qsizetype(2));
    QVERIFY(!window.document().modified());
}

void TestMaker::closingWithChangesAsks()
{
    // Closing with unsaved changes asks; Cancel keeps the window, Discard lets it go; with nothing changed, nothing is
    // asked.
    MakerWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.close()); // nothing to ask about
    window.show();
    QVERIFY(!window.addTask(m_photos[0]));
    for (const auto button : {QMessageBox::Cancel, QMessageBox::Discard}) {
        const auto asked = answerNextQuestion(button);
        const bool closed = window.close();
        QVERIFY(*asked);
        QCOMPARE(closed, button == QMessageBox::Discard);
    }
}

void TestMaker::picturesDroppedOnTheWindowAreTaken()
{
    // Photographs dropped on the window become tasks; on the final test's page, its pictures; others are refused.
    MakerWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto drop = [&](const QStringList &paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &p : paths)
            urls << QUrl::fromLocalFile(p);
        data.setUrls(urls);
        const QPoint at = window.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &dropped);
    };
    drop({m_photos[0], m_photos[1]});
    QCOMPARE(window.document().draft().tasks.size(), qsizetype(2));
    QCOMPARE(window.document().draft().tasks[1].photo, QStringLiteral("voltmeter.png"));
    window.showTask(-1);
    drop({m_photos[2]});
    QCOMPARE(window.document().draft().tasks.size(), qsizetype(2));
    QCOMPARE(window.document().draft().items.size(), qsizetype(1));
    // A file that is no picture is told of and taken nowhere.
    test::writeFile(m_dir.path(), QStringLiteral("notes.png"), "not a picture");
    const auto asked = answerNextQuestion(QMessageBox::Ok);
    drop({m_dir.filePath(QStringLiteral("notes.png"))});
    QVERIFY(*asked);
    QCOMPARE(window.document().draft().items.size(), qsizetype(1));
}

void TestMaker::savingIntoAnOpenedFolderWithOtherFilesAsksFirst()
{
    // Ctrl+S into the folder a pack was opened from asks before it writes beside other files, and writes nothing on No.
    QTemporaryDir dir;
    test::copyFolder(QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters"), dir.path());
    test::writeFile(dir.path(), QStringLiteral("marks.txt"), "5 5 4");
    QFile quizFile(dir.filePath(QStringLiteral("quiz.json")));
    QVERIFY(quizFile.open(QIODevice::ReadOnly));
    const QByteArray before = quizFile.readAll();
    quizFile.close();
    MakerWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.open(dir.path()), std::nullopt);
    window.showTask(0);
    typeLines(element<QPlainTextEdit>(window, "Names"), {QStringLiteral("Мультиметр")});
    QAction *save = window.findChild<QAction *>(QStringLiteral("Save"));
    QCOMPARE(save->shortcut(), QKeySequence(QKeySequence::Save));
    auto asked = answerNextQuestion(QMessageBox::No);
    save->trigger();
    QVERIFY(*asked);
    QVERIFY(window.document().modified());
    QVERIFY(quizFile.open(QIODevice::ReadOnly));
    QCOMPARE(quizFile.readAll(), before);
    quizFile.close();
    asked = answerNextQuestion(QMessageBox::Yes);
    save->trigger();
    QVERIFY(*asked);
    QVERIFY(!window.document().modified());
    QCOMPARE(pack::openDraft(dir.path()).draft->tasks[0].names, window.document().draft().tasks[0].names);
    QCOMPARE(window.document().draft().tasks[0].names.back(), QStringLiteral("Мультиметр"));
    QFile marks(dir.filePath(QStringLiteral("marks.txt")));
    QVERIFY(marks.open(QIODevice::ReadOnly));
    QCOMPARE(marks.readAll(), QByteArray("5 5 4"));
    // Asked once for that folder: the next save goes straight in.
    typeLines(element<QPlainTextEdit>(window, "Names"), {QStringLiteral("Ваттметр")});
    asked = answerNextQuestion(QMessageBox::No);
    save->trigger();
    QCoreApplication::processEvents(); // the answer, with no question to answer
    QVERIFY(!*asked);
    QVERIFY(!window.document().modified());
}

void TestMaker::aTryRunsInItsOwnWindowsAndEndsWithTheMaker()
{
    // The program's «Try» shows the quiz's first screen in a window of its own; the run ends when the maker goes.
    auto runs = std::make_unique<QObject>();
    MakerWindow window(app::quizTryOut(runs.get()));
    QCOMPARE(window.open(QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters")), std::nullopt);
    window.findChild<QAction *>(QStringLiteral("TryQuiz"))->trigger();
    const auto shown = [] {
        QStringList names;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<ui::Screen *>(w))
                names << w->objectName();
        return names;
    };
    QCOMPARE(shown(), QStringList{QStringLiteral("Form1")});
    runs.reset();
    QVERIFY(shown().isEmpty());
}

void TestMaker::aNameTheListCutsOffIsWarnedOfAsItIsTyped()
{
    // The program's maker measures the texts in the screens as it checks: a name too long for the list is warned of.
    MakerWindow window({}, app::textsCutOff);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.addTask(m_photos[2]));
    window.refreshNow();
    QVERIFY(drag(window, {10, 10}, {300, 200}));
    typeLines(element<QPlainTextEdit>(window, "Names"), {QStringLiteral("Омметр")});
    element<QComboBox>(window, "Answer")->setFocus();
    QTest::keyClick(element<QComboBox>(window, "Answer"), Qt::Key_Down);
    window.refreshNow();
    QVERIFY(window.problems().empty());
    typeLines(element<QPlainTextEdit>(window, "Names"),
              {QStringLiteral("Омметр электронный цифровой с автоматическим выбором пределов")});
    window.refreshNow();
    QCOMPARE(int(window.problems().size()), 1);
    QCOMPARE(window.problems().front().place.text(), QStringLiteral("tasks[0].names[1]"));
    QVERIFY(window.problems().front().warning);
}

void TestMaker::aDragBesideAHandleDrawsANewFragment_data()
{
    QTest::addColumn<int>("beyond"); // how far past the chosen fragment's corner the drag starts, in the window's pixels
    QTest::addColumn<bool>("resizes");
    QTest::newRow("on the handle") << 4 << true;
    QTest::newRow("just beside it") << 6 << false;
    QTest::newRow("farther off") << 12 << false;
}

void TestMaker::aDragBesideAHandleDrawsANewFragment()
{
    // Only a drag that starts on a handle of the chosen fragment resizes it; one beside it starts a new fragment.
    QFETCH(int, beyond);
    QFETCH(bool, resizes);
    MakerWindow window;
    QVERIFY(startWith(window, m_photos[2])); // 800 x 600
    const QRect first(QPoint(100, 100), QPoint(299, 249));
    QVERIFY(drag(window, first.topLeft(), first.bottomRight()));
    const QRect drawn = window.document().draft().tasks[0].regions.value(0);
    QVERIFY(near(drawn, first, slack(*window.photo())));
    QCOMPARE(window.photo()->selected(), 0);
    window.refreshNow();
    QCoreApplication::sendPostedEvents();
    PhotoView *photo = window.photo();
    // The corner handle stands on the fragment's drawn corner.
    const QRectF corner = photo->regionRect(0);
    const QPoint from = photo->mapTo(&window, corner.bottomRight().toPoint()) + QPoint(beyond, beyond);
    const QPoint to = from + QPoint(80, 60);
    QCOMPARE(window.childAt(from), photo);
    dragOnWindow(window, from, to);
    const QList<QRect> after = window.document().draft().tasks[0].regions;
    if (resizes) {
        QCOMPARE(after.size(), qsizetype(1));
        QVERIFY(after[0].right() > drawn.right() + 20 && after[0].bottom() > drawn.bottom() + 20);
        QCOMPARE(after[0].topLeft(), drawn.topLeft());
    } else {
        QCOMPARE(after.size(), qsizetype(2));
        QCOMPARE(after[0], drawn);
        QVERIFY(after[1].left() > drawn.right() && after[1].top() > drawn.bottom());
    }
}

void TestMaker::aFragmentStopsAtItsLeastSize_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("by"); // in the file's pixels, or keys pressed
    QTest::addColumn<bool>("stops"); // at the least size, rather than where the gesture ends
    // The right handle dragged left: past the least size, past the left edge, or to just above the least.
    QTest::newRow("resized past the least") << "resize" << 170 << true;
    QTest::newRow("resized past the other edge") << "resize" << 400 << true;
    QTest::newRow("resized to above the least") << "resize" << 60 << false;
    QTest::newRow("a tiny drag drawn") << "draw" << 6 << true;
    QTest::newRow("a drag drawn larger") << "draw" << 120 << false;
    QTest::newRow("made smaller by keys") << "keys" << 100 << true;
    QTest::newRow("a few keys") << "keys" << 3 << false;
}

void TestMaker::aFragmentStopsAtItsLeastSize()
{
    // A fragment is never made smaller than the pupil can hit, across or down, by a drag or a key;
    // where it stops, a pixel less would be too small.
    QFETCH(QString, how);
    QFETCH(int, by);
    QFETCH(bool, stops);
    MakerWindow window;
    QVERIFY(startWith(window, m_photos[2])); // 800 x 600
    PhotoView *photo = window.photo();
    const QRect start(QPoint(300, 200), QPoint(499, 399));
    const auto region = [&] { return window.document().draft().tasks[0].regions.value(photo->selected()); };
    if (how == u"draw") {
        QVERIFY(drag(window, start.topLeft(), start.topLeft() + QPoint(by, by)));
    } else {
        QVERIFY(drag(window, start.topLeft(), start.bottomRight()));
        window.refreshNow();
        QCoreApplication::sendPostedEvents();
        const QRect drawn = region();
        if (how == u"resize") {
            const QRectF shown = photo->regionRect(0);
            const QPoint handle = photo->mapTo(&window, QPointF(shown.right(), shown.center().y()).toPoint());
            const QPoint to = photo->mapTo(&window, photo->toView(QPoint(drawn.right() - by, drawn.center().y())));
            QCOMPARE(window.childAt(handle), photo);
            dragOnWindow(window, handle, to);
            QCOMPARE(region().left(), drawn.left());
        } else {
            photo->setFocus();
            for (int i = 0; i < by; ++i) {
                QTest::keyClick(photo, Qt::Key_Left, Qt::ControlModifier);
                QTest::keyClick(photo, Qt::Key_Up, Qt::ControlModifier);
            }
        }
    }
    const QRect r = region();
    QCOMPARE(window.document().draft().tasks[0].regions.size(), qsizetype(1));
    const QSize shown = asThePupilSeesIt(r, *photo);
    QVERIFY2(shown.width() >= pack::kMinFragmentPixels && shown.height() >= pack::kMinFragmentPixels,
             qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
    // At the least, across: a pixel of the file less is too narrow.
    const bool least = asThePupilSeesIt(r.adjusted(0, 0, -1, 0), *photo).width() < pack::kMinFragmentPixels;
    QCOMPARE(least, stops);
    if (how != u"resize")
        QCOMPARE(asThePupilSeesIt(r.adjusted(0, 0, 0, -1), *photo).height() < pack::kMinFragmentPixels, stops);
}

void TestMaker::theQuizsTextsAreTypedSavedAndReadBack()
{
    // The quiz's title, mark and results texts and a fragment's caption, typed into their fields with
    // spaces around them, are saved without the spaces, read back by the quiz, and undone like any edit.
    MakerWindow window;
    QVERIFY(startWith(window, m_photos[2]));
    QVERIFY(drag(window, {0, 0}, {399, 299}));
    window.refreshNow();
    QVERIFY(drag(window, {799, 599}, {400, 300}));
    typeLines(element<QPlainTextEdit>(window, "Names"), {QStringLiteral("Омметр"), QStringLiteral("Ваттметр")});
    auto *answer = element<QComboBox>(window, "Answer");
    answer->setFocus();
    QTest::keyClick(answer, Qt::Key_Down);
    QCOMPARE(window.photo()->selected(), 1);
    const std::vector<std::pair<const char *, QString>> typed{
        {"QuizTitle", QStringLiteral(" Электричество  ")}, {"Mark", QStringLiteral("А.Б. ")},
        {"ResultsTitle", QStringLiteral(" Готово!")},      {"Farewell", QStringLiteral("До встречи ")},
        {"ExitCaption", QStringLiteral(" Конец ")},        {"FragmentCaption", QStringLiteral(" Шкала ")}};
    for (const auto &[name, text] : typed) {
        auto *field = element<QLineEdit>(window, name);
        QVERIFY2(field, name);
        // Clicked where it is shown, as the teacher finds it.
        const QPoint at = field->mapTo(&window, field->rect().center());
        QCOMPARE(window.childAt(at), field);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(QApplication::focusWidget(), field);
        test::typeText(field, text);
        QCOMPARE(field->text(), text); // the spaces stay in the field while the teacher types
    }
    const pack::Draft made = window.document().draft();
    QCOMPARE(made.tasks[0].captions, QStringList({QString(), QStringLiteral("Шкала")}));
    window.refreshNow();
    QVERIFY2(window.problems().empty(),
             window.problems().empty() ? "" : qPrintable(pack::describe(window.problems().front())));
    const QString saved = m_dir.filePath(QStringLiteral("texts.iqpack"));
    QCOMPARE(window.saveAs(saved, false), std::nullopt);
    const pack::Loaded read = pack::load(saved);
    QVERIFY(read.pack);
    const pack::Quiz &quiz = read.pack->quiz();
    QCOMPARE(quiz.title, QStringLiteral("Электричество"));
    QCOMPARE(quiz.mark, QStringLiteral("А.Б."));
    QCOMPARE(quiz.results.title, QStringLiteral("Готово!"));
    QCOMPARE(quiz.results.farewell, QStringLiteral("До встречи"));
    QCOMPARE(quiz.results.exit, QStringLiteral("Конец"));
    QCOMPARE(quiz.tasks[0].fragments[1].caption, QStringLiteral("Шкала"));
    QCOMPARE(*pack::openDraft(saved).draft, made);

    // Opened again, the fields show what was saved.
    MakerWindow again;
    QCOMPARE(again.open(saved), std::nullopt);
    QCOMPARE(element<QLineEdit>(again, "Mark")->text(), QStringLiteral("А.Б."));
    QCOMPARE(element<QLineEdit>(again, "Farewell")->text(), QStringLiteral("До встречи"));
    element<QListWidget>(again, "Fragments")->setCurrentRow(1);
    QCOMPARE(element<QLineEdit>(again, "FragmentCaption")->text(), QStringLiteral("Шкала"));
    // Each field typed is a step undone on its own.
    window.document().steps().undo();
    QVERIFY(window.document().draft().tasks[0].captions.isEmpty());
    QCOMPARE(element<QLineEdit>(window, "FragmentCaption")->text(), QString());
    window.document().steps().undo();
    QVERIFY(!window.document().draft().kept.value(QLatin1String("results")).toObject().contains(QLatin1String("exit")));
    QCOMPARE(element<QLineEdit>(window, "ExitCaption")->text(), QString());
    // Emptied, the mark is none.
    auto *mark = element<QLineEdit>(window, "Mark");
    mark->setFocus();
    mark->selectAll();
    QTest::keyClick(mark, Qt::Key_Backspace);
    QVERIFY(!window.document().draft().kept.contains(QLatin1String("mark")));
    QCOMPARE(pack::loadDraft(window.document().draft()).pack->quiz().mark, QString());
}

void TestMaker::theMarkingIsSetInTheQuizSettings()
{
    // The quiz's settings open from the Quiz menu with the defaults shown; what is set there is one step, undone and
    // redone as the others, checked as the quiz checks it, and saved as the quiz reads it.
    QTemporaryDir dir;
    test::copyFolder(QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters"), dir.path());
    MakerWindow window;
    QCOMPARE(window.open(dir.path()), std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const pack::Draft before = window.document().draft();
    QVERIFY(!before.kept.contains(QLatin1String("marking")));

    const auto typeInto = [&](QDialog *dialog, const char *name, const QString &text) {
        auto *spin = dialog->findChild<QSpinBox *>(QLatin1String(name));
        if (!spin || !clickOn(dialog, spin))
            return false;
        spin->selectAll();
        QTest::keyClicks(spin, text);
        return true;
    };

    QDialog *settings = openSettings(window);
    QVERIFY(settings);
    // The defaults shown, the mark not shown to the pupil.
    for (const auto &[name, value] : {std::pair{"MarkFive", 90}, {"MarkFour", 75}, {"MarkThree", 50}})
        QCOMPARE(settings->findChild<QSpinBox *>(QLatin1String(name))->value(), value);
    auto *shown = settings->findChild<QCheckBox *>(QStringLiteral("MarkShown"));
    QVERIFY(!shown->isChecked());
    grabWindow(*settings, QStringLiteral("maker-quiz-settings.png"));
    // Closed without a change, the quiz is as it was: nothing to undo, no key written.
    QVERIFY(press(settings, QDialogButtonBox::Ok));
    QTRY_VERIFY(!window.findChild<QDialog *>(QStringLiteral("QuizSettings")));
    QCOMPARE(window.document().draft(), before);
    QVERIFY(!window.document().modified());

    settings = openSettings(window);
    QVERIFY(settings);
    QVERIFY(typeInto(settings, "MarkFive", QStringLiteral("80")));
    QVERIFY(clickOn(settings, settings->findChild<QCheckBox *>(QStringLiteral("MarkShown"))));
    QVERIFY(press(settings, QDialogButtonBox::Ok));
    QTRY_VERIFY(!window.findChild<QDialog *>(QStringLiteral("QuizSettings")));
    const QJsonObject set{{"five", 80}, {"four", 75}, {"three", 50}, {"shown", true}};
    QCOMPARE(window.document().draft().kept.value(QLatin1String("marking")), QJsonValue(set));
    window.refreshNow();
    QVERIFY(window.problems().empty());
    QCOMPARE(pack::loadDraft(window.document().draft()).pack->quiz().marking,
             std::optional(pack::Marking{{80, 75, 50}, true}));
    // Written in the order the quiz's documents give the keys.
    QVERIFY(pack::writeDraft(window.document().draft())
                .contains("\"marking\": {\n        \"five\": 80,\n        \"four\": 75,\n        \"three\": 50,\n"
                          "        \"shown\": true\n    }"));
    window.document().steps().undo();
    QCOMPARE(window.document().draft(), before);
    window.document().steps().redo();
    QCOMPARE(window.document().draft().kept.value(QLatin1String("marking")), QJsonValue(set));

    // Cancelled, nothing changes; shown again, the dialog gives what is set.
    settings = openSettings(window);
    QVERIFY(settings);
    QCOMPARE(settings->findChild<QSpinBox *>(QStringLiteral("MarkFive"))->value(), 80);
    QVERIFY(settings->findChild<QCheckBox *>(QStringLiteral("MarkShown"))->isChecked());
    QVERIFY(typeInto(settings, "MarkFour", QStringLiteral("10")));
    QVERIFY(press(settings, QDialogButtonBox::Cancel));
    QTRY_VERIFY(!window.findChild<QDialog *>(QStringLiteral("QuizSettings")));
    QCOMPARE(window.document().draft().kept.value(QLatin1String("marking")), QJsonValue(set));

    // Out of order, the quiz's problem is listed as the loader words it.
    settings = openSettings(window);
    QVERIFY(settings);
    QVERIFY(typeInto(settings, "MarkThree", QStringLiteral("76")));
    QVERIFY(press(settings, QDialogButtonBox::Ok));
    QTRY_VERIFY(!window.findChild<QDialog *>(QStringLiteral("QuizSettings")));
    window.refreshNow();
    QCOMPARE(window.problems().size(), std::size_t(1));
    const QString said = pack::describe(window.problems().front());
    QVERIFY2(said.startsWith(QStringLiteral("quiz.json: marking: error: gives 80 % for a 5, 75 % for a 4 and 76 % "
                                            "for a 3, which is out of order")),
             qPrintable(said));
    grabWindow(window, QStringLiteral("maker-marking-problem.png"));
    window.document().steps().undo();
    window.refreshNow();
    QVERIFY(window.problems().empty());

    // Saved and opened again, the marking is the quiz's.
    const QString saved = dir.filePath(QStringLiteral("saved.iqpack"));
    QCOMPARE(pack::saveArchive(window.document().draft(), saved), std::nullopt);
    MakerWindow again;
    QCOMPARE(again.open(saved), std::nullopt);
    QCOMPARE(again.document().draft().kept.value(QLatin1String("marking")), QJsonValue(set));
    QCOMPARE(pack::load(saved).pack->quiz().marking, std::optional(pack::Marking{{80, 75, 50}, true}));
}

void TestMaker::theWindowFitsTheScreen()
{
    // However small the screen, the window opens within its free area with the problems in sight.
    MakerWindow window;
    QVERIFY(window.open(QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters")) == std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::sendPostedEvents();
    const QRect area = window.screen()->availableGeometry();
    grabWindow(window, QStringLiteral("maker-%1x%2.png").arg(area.width()).arg(area.height()));
    const QRect frame = window.frameGeometry();
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3 x %4 on %5 x %6")
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())
                                                  .arg(area.width())
                                                  .arg(area.height())));
    for (const char *name : {"Problems", "Photo", "Names", "Fragments", "QuizTitle", "FragmentCaption"}) {
        auto *w = element<QWidget>(window, name);
        QVERIFY2(w && w->isVisible(), name);
        const QRect shown(w->mapTo(&window, QPoint(0, 0)), w->size());
        QVERIFY2(window.rect().contains(shown), name);
        QVERIFY2(shown.height() >= w->fontMetrics().height(), name);
        QWidget *under = window.childAt(shown.center());
        while (under && under != w)
            under = under->parentWidget();
        QVERIFY2(under == w, name);
    }
    window.showTask(-1);
    grabWindow(window, QStringLiteral("maker-%1x%2-final.png").arg(area.width()).arg(area.height()));
}

void TestMaker::aPastedPictureIsTakenAsADroppedOne_data()
{
    QTest::addColumn<QString>("what"); // the clipboard holds "image", "file" or "bad file"
    QTest::addColumn<bool>("taken");
    QTest::newRow("a picture") << "image" << true;
    QTest::newRow("a picture file") << "file" << true;
    QTest::newRow("a file no pack takes") << "bad file" << false;
}

void TestMaker::aPastedPictureIsTakenAsADroppedOne()
{
    // Ctrl+V on the window takes the clipboard's picture as a new task, checked as any picture added is.
    QFETCH(QString, what);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    MakerWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *data = new QMimeData;
    if (what == u"image") {
        data->setImageData(test::quarters(640, 480));
    } else {
        test::writeFile(dir.path(), QStringLiteral("meter.png"),
                        what == u"file" ? test::encoded(test::quarters(640, 480), "PNG") : QByteArray("not a picture"));
        data->setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("meter.png")))});
    }
    QGuiApplication::clipboard()->setMimeData(data);
    auto *paste = window.findChild<QAction *>(QStringLiteral("Paste"));
    QCOMPARE(paste->shortcut(), QKeySequence(QKeySequence::Paste));
    if (!taken) {
        // Refused with the words a pack's picture is refused with; the question is answered from its own loop.
        const auto asked = answerNextQuestion(QMessageBox::Ok);
        paste->trigger();
        QVERIFY(*asked);
        QVERIFY(window.document().draft().tasks.isEmpty());
        return;
    }
    element<QListWidget>(window, "Tasks")->setFocus();
    QTest::keySequence(window.windowHandle(), QKeySequence::Paste);
    QCOMPARE(window.document().draft().tasks.size(), qsizetype(1));
    const pack::DraftTask &task = window.document().draft().tasks[0];
    const QByteArray bytes = window.document().draft().files.value(task.photo);
    QCOMPARE(pack::examinePicture(task.photo, bytes).size, QSize(640, 480));
    QCOMPARE(task.photo, what == u"image" ? QStringLiteral("pasted.jpg") : QStringLiteral("meter.png"));
    // In a text field, Ctrl+V pastes text.
    QGuiApplication::clipboard()->setText(QStringLiteral("Амперметр"));
    auto *title = element<QLineEdit>(window, "QuizTitle");
    title->setFocus();
    QTest::keySequence(window.windowHandle(), QKeySequence::Paste);
    QCOMPARE(title->text(), QStringLiteral("Амперметр"));
    QCOMPARE(window.document().draft().tasks.size(), qsizetype(1));
}

void TestMaker::theDrawingZoomsAndTheTaskShowsAsThePupilSeesIt()
{
    // The photograph is drawn on as large as fits, larger or smaller by the zoom's keys and buttons; the
    // pupil's screen is a key away, with the fragments where the pupil will see them.
    MakerWindow window;
    QVERIFY(startWith(window, m_photos[0])); // 1600 x 1200
    QVERIFY(drag(window, {0, 0}, {399, 299}));
    window.refreshNow();
    PhotoView *photo = window.photo();
    QCOMPARE(photo->zoom(), 0.0);
    // Fitted, it fills the drawing area across or down.
    const qreal fitted = photo->scale();
    const QSize area = photo->parentWidget()->size();
    QVERIFY(photo->size() == area);
    QVERIFY2(std::max(1600 * fitted / area.width(), 1200 * fitted / area.height()) > 0.9,
             qPrintable(QStringLiteral("%1 in %2 x %3, picture %4 x %5").arg(fitted).arg(area.width()).arg(area.height()).arg(photo->scene().picture.width()).arg(photo->scene().picture.height())));
    photo->setFocus();
    QTest::keySequence(window.windowHandle(), QKeySequence::ZoomIn);
    QVERIFY(qFuzzyCompare(photo->scale(), fitted * 1.25));
    auto *zoomIn = element<QPushButton>(window, "ZoomInButton");
    const QPoint button = zoomIn->mapTo(&window, zoomIn->rect().center());
    QCOMPARE(window.childAt(button), zoomIn);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button);
    QVERIFY(qFuzzyCompare(photo->scale(), fitted * 1.25 * 1.25));
    QVERIFY(photo->width() > photo->parentWidget()->width()); // scrolled
    grabWindow(window, QStringLiteral("maker-zoomed.png"));
    // A drag on the zoomed photograph lands where it is shown.
    QVERIFY(drag(window, {420, 20}, {600, 200}));
    QVERIFY(near(window.document().draft().tasks[0].regions.value(1), QRect(QPoint(420, 20), QPoint(600, 200)),
                 slack(*photo)));
    QTest::keySequence(window.windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(photo->zoom(), 0.0);
    QTest::keySequence(window.windowHandle(), QKeySequence::ZoomOut);
    QCOMPARE(photo->zoom(), 0.0); // smaller than fits is what fits
    window.refreshNow();
    auto *pupil = element<PhotoView>(window, "PupilView");
    QVERIFY(!pupil->isVisible());
    QTest::keyClick(window.windowHandle(), Qt::Key_F6);
    QVERIFY(pupil->isVisible());
    QCOMPARE(pupil->regions(), window.document().draft().tasks[0].regions);
    QCOMPARE(pupil->scene().photo.size(), photo->scene().pupil);
    grabWindow(window, QStringLiteral("maker-pupil.png"));
}

void TestMaker::aQuizKeepsItsIdThroughItsSaves()
{
    // The class report keeps one quiz's runs together by its id, whatever the teacher changes in it.
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("first")));
    test::copyFolder(QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters"), first);
    QCOMPARE(savedId(first), QString()); // made before ids: it gets one at its first save from the maker
    MakerWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.open(first), std::nullopt);
    const QString id = window.document().identity();
    QVERIFY2(pack::isQuizId(id) && id.size() == pack::kMaxQuizId, qPrintable(id));
    QAction *save = window.findChild<QAction *>(QStringLiteral("Save"));
    QAction *undo = window.findChild<QAction *>(QStringLiteral("Undo"));
    const auto edit = [&](const QString &name) {
        window.showTask(0);
        typeLines(element<QPlainTextEdit>(window, "Names"), {name});
        QVERIFY(window.document().modified());
    };
    edit(QStringLiteral("Мультиметр"));
    save->trigger();
    QVERIFY(!window.document().modified());
    QCOMPARE(savedId(first), id);
    // Opened again and changed, it stays that quiz.
    MakerWindow again;
    QCOMPARE(again.open(first), std::nullopt);
    QCOMPARE(again.document().identity(), id);
    QCOMPARE(again.document().draft().kept.value(QStringLiteral("id")).toString(), id);
    const QString archive = dir.filePath(QStringLiteral("same.iqpack"));
    QCOMPARE(again.saveAs(archive, false), std::nullopt);
    QCOMPARE(savedId(archive), id);

    // Saved elsewhere as the same quiz: the id kept, in the new file and in the one open.
    edit(QStringLiteral("Тесламетр"));
    const QString same = dir.filePath(QStringLiteral("same-again.iqpack"));
    auto asked = answerSameOrCopy("SameQuiz");
    QVERIFY(window.saveElsewhere(same, false));
    QVERIFY2(asked->contains(QStringLiteral("same-again.iqpack")) && asked->contains(QStringLiteral("first")),
             qPrintable(*asked));
    QCOMPARE(savedId(same), id);
    QCOMPARE(window.document().identity(), id);
    // As a copy of its own: a new id from then on, which an undone step does not take back.
    edit(QStringLiteral("Частотомер"));
    const QString copy = dir.filePath(QStringLiteral("copy"));
    asked = answerSameOrCopy("CopyQuiz");
    QVERIFY(window.saveElsewhere(copy, true));
    QVERIFY(!asked->isEmpty());
    const QString copyId = savedId(copy);
    QVERIFY2(pack::isQuizId(copyId) && copyId != id, qPrintable(copyId));
    QCOMPARE(window.document().identity(), copyId);
    undo->trigger();
    QCOMPARE(window.document().draft().kept.value(QStringLiteral("id")).toString(), copyId);
    save->trigger();
    QCOMPARE(savedId(copy), copyId);
    QCOMPARE(savedId(same), id);
    QCOMPARE(savedId(first), id);

    // A new quiz is another quiz, each time; saved the first time, it is asked nothing.
    window.findChild<QAction *>(QStringLiteral("NewQuiz"))->trigger();
    const QString fresh = window.document().identity();
    QVERIFY2(pack::isQuizId(fresh) && fresh != id && fresh != copyId, qPrintable(fresh));
    QVERIFY(!window.document().modified());
    QCOMPARE(window.addTask(m_photos[0]), std::nullopt);
    asked = answerSameOrCopy("SameQuiz");
    const QString made = dir.filePath(QStringLiteral("new.iqpack"));
    QVERIFY(window.saveElsewhere(made, false));
    QCoreApplication::processEvents(); // the answer, with no question to answer
    QVERIFY(asked->isEmpty());
    QCOMPARE(pack::openDraft(made).draft->kept.value(QStringLiteral("id")).toString(), fresh);
    window.findChild<QAction *>(QStringLiteral("NewQuiz"))->trigger();
    QVERIFY(window.document().identity() != fresh);
}

namespace {

// The example quiz copied to dir, the answers of its second final test picture as given, and the forgiving.
void examplePack(const QString &dir, const QJsonArray &answers = {},
                 const QJsonValue &forgive = QJsonValue(QJsonValue::Undefined))
{
    test::copyFolder(QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters"), dir);
    if (!answers.isEmpty()) {
        test::editJson(dir, "final.items[1].answer", QJsonValue(QJsonValue::Undefined));
        test::editJson(dir, "final.items[1].answers", answers);
    }
    if (!forgive.isUndefined())
        test::editJson(dir, "final.forgive", forgive);
}

// The final test's picture at row chosen by a click on its row, where the list shows it.
bool chooseItem(MakerWindow &window, int row)
{
    window.showTask(-1);
    QCoreApplication::sendPostedEvents();
    auto *items = element<QListWidget>(window, "Items");
    const QPoint at = items->viewport()->mapTo(&window, items->visualItemRect(items->item(row)).center());
    if (window.childAt(at) != items->viewport())
        return false;
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
    return window.currentItem() == row;
}

QByteArray quizFile(const QString &dir)
{
    QFile f(QDir(dir).filePath(QStringLiteral("quiz.json")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void TestMaker::otherAnswersAreTypedSavedAndUndone()
{
    // Two further answers typed one a line beside the first are kept in lower case, saved after it in their order,
    // and read back by the quiz and the maker; typing them is one step, undone and redone.
    QTemporaryDir dir;
    examplePack(dir.path());
    MakerWindow window;
    QCOMPARE(window.open(dir.path()), std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(chooseItem(window, 1));
    const pack::Draft before = window.document().draft();
    const int steps = window.document().steps().count();
    auto *others = element<QPlainTextEdit>(window, "OtherAnswers");
    QVERIFY(clickInto(window, others));
    typeLines(others, {QStringLiteral("Измеритель ТОКА"), QStringLiteral("=i+1 <b>&amp;")});
    const QStringList typed{QStringLiteral("измеритель тока"), QStringLiteral("=i+1 <b>&amp;")};
    QCOMPARE(others->toPlainText(), typed.join(u'\n') + u'\n'); // changed where it was typed
    QCOMPARE(window.document().draft().items[1].otherAnswers, typed);
    QCOMPARE(window.document().draft().items[0].otherAnswers, QStringList());
    QCOMPARE(window.document().steps().count(), steps + 1);
    window.refreshNow();
    QVERIFY2(window.problems().empty(), qPrintable(pack::listedProblems(window.problems()).join(u'\n')));
    grabWindow(window, QStringLiteral("maker-other-answers.png"));

    QVERIFY(pressSave(window));
    QVERIFY(!window.document().modified());
    const QJsonArray saved = savedItems(dir.path());
    QCOMPARE(saved[1].toObject().value(QStringLiteral("answers")),
             QJsonValue(QJsonArray{QStringLiteral("амперметр"), typed[0], typed[1]}));
    QVERIFY(!saved[1].toObject().contains(QStringLiteral("answer")));
    QCOMPARE(saved[0].toObject().value(QStringLiteral("answer")), QJsonValue(QStringLiteral("вольтметр")));
    const pack::Loaded read = pack::load(dir.path());
    QVERIFY2(read.pack, qPrintable(test::problems(read)));
    QCOMPARE(read.pack->quiz().finalTest.items[1].answer, QStringLiteral("амперметр"));
    QCOMPARE(read.pack->quiz().finalTest.items[1].otherAnswers, typed);
    MakerWindow again;
    QCOMPARE(again.open(dir.path()), std::nullopt);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QVERIFY(chooseItem(again, 1));
    QCOMPARE(element<QPlainTextEdit>(again, "OtherAnswers")->toPlainText(), typed.join(u'\n'));
    QVERIFY(chooseItem(again, 0));
    QCOMPARE(element<QPlainTextEdit>(again, "OtherAnswers")->toPlainText(), QString());

    window.findChild<QAction *>(QStringLiteral("Undo"))->trigger();
    QCOMPARE(window.document().draft(), before);
    QCOMPARE(others->toPlainText(), QString());
    window.findChild<QAction *>(QStringLiteral("Redo"))->trigger();
    QCOMPARE(window.document().draft().items[1].otherAnswers, typed);
    QCOMPARE(others->toPlainText(), typed.join(u'\n'));
}

void TestMaker::aWrongAnswerKeepsTheQuizUnsaved_data()
{
    QTest::addColumn<QJsonArray>("given");  // the second picture's answers in the pack opened; none: the example's
    QTest::addColumn<QStringList>("typed"); // lines typed into its other answers
    QTest::addColumn<QString>("says");      // the problem the quiz has with it; empty: it is saved
    QTest::addColumn<QString>("at");        // where
    QTest::addColumn<QString>("focus");     // the field the teacher is taken to
    QTest::addColumn<QString>("chosen");    // the line chosen in it
    QTest::addColumn<QStringList>("saved"); // the other answers saved, when it is saved

    const auto lines = [](int n) {
        QStringList out;
        for (int i = 1; i <= n; ++i)
            out << QStringLiteral("ответ %1").arg(i);
        return out;
    };
    const QString hundred(100, u'ы'), hundredOne(101, u'ы');
    const QString others = QStringLiteral("OtherAnswers"), answer = QStringLiteral("ItemAnswer");
    QTest::newRow("ten answers in all") << QJsonArray() << lines(9) << "" << "" << "" << "" << lines(9);
    QTest::newRow("eleven answers") << QJsonArray() << lines(10) << "has 11 entries; allowed: 1 to 10"
                                    << "final.items[1].answers" << others << "" << QStringList();
    QTest::newRow("100 characters") << QJsonArray() << QStringList{hundred} << "" << "" << "" << ""
                                    << QStringList{hundred};
    QTest::newRow("101 characters") << QJsonArray() << QStringList{QStringLiteral("ваттметр"), hundredOne}
                                    << "is longer than a field takes; allowed: up to 100 characters"
                                    << "final.items[1].answers[2]" << others << hundredOne << QStringList();
    QTest::newRow("the first answer again")
        << QJsonArray() << QStringList{QStringLiteral("амперметр")} << "is the same as answer 1"
        << "final.items[1].answers[1]" << others << "амперметр" << QStringList();
    QTest::newRow("another answer twice")
        << QJsonArray() << QStringList{QStringLiteral("ваттметр"), QStringLiteral("ваттметр")}
        << "is the same as answer 2" << "final.items[1].answers[2]" << others << "ваттметр" << QStringList();
    QTest::newRow("alike but for what is unseen")
        << QJsonArray() << QStringList{QStringLiteral("ваттметр"), QStringLiteral("ватт\u00adметр")}
        << "is the same as answer 2 once what a pupil cannot see is left out" << "final.items[1].answers[2]"
        << others << "ватт\u00adметр" << QStringList();
    QTest::newRow("two spaces in a row")
        << QJsonArray() << QStringList{QStringLiteral("ватт  метр")} << "holds two spaces in a row"
        << "final.items[1].answers[1]" << others << "ватт  метр" << QStringList();
    QTest::newRow("capitals typed") << QJsonArray() << QStringList{QStringLiteral("Ваттметр <B>")} << "" << ""
                                    << "" << "" << QStringList{QStringLiteral("ваттметр <b>")};
    QTest::newRow("spaces typed around") << QJsonArray() << QStringList{QStringLiteral("  ватт метр ")} << "" << ""
                                         << "" << "" << QStringList{QStringLiteral("ватт метр")};
    QTest::newRow("capitals given")
        << QJsonArray{QStringLiteral("амперметр"), QStringLiteral("=a+b"), QStringLiteral("Ваттметр")}
        << QStringList() << "has capital letters" << "final.items[1].answers[2]" << others << "Ваттметр"
        << QStringList();
    QTest::newRow("a space at the end given")
        << QJsonArray{QStringLiteral("амперметр"), QStringLiteral("ваттметр ")} << QStringList()
        << "begins or ends with a space" << "final.items[1].answers[1]" << others << "ваттметр " << QStringList();
    QTest::newRow("the first answer given with capitals")
        << QJsonArray{QStringLiteral("Амперметр"), QStringLiteral("ваттметр")} << QStringList()
        << "has capital letters" << "final.items[1].answers[0]" << answer << "" << QStringList();
}

void TestMaker::aWrongAnswerKeepsTheQuizUnsaved()
{
    // Each answer is held to the quiz's own rules as it is typed, its problem listed; a save is refused while one
    // stands, saying why and showing where, and nothing is written. The limits' good side is saved.
    QFETCH(QJsonArray, given);
    QFETCH(QStringList, typed);
    QFETCH(QString, says);
    QFETCH(QString, at);
    QFETCH(QString, focus);
    QFETCH(QString, chosen);
    QFETCH(QStringList, saved);
    QTemporaryDir dir;
    examplePack(dir.path(), given);
    const QByteArray before = quizFile(dir.path());
    MakerWindow window;
    QCOMPARE(window.open(dir.path()), std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(chooseItem(window, 1));
    auto *others = element<QPlainTextEdit>(window, "OtherAnswers");
    if (!typed.isEmpty()) {
        QVERIFY(clickInto(window, others));
        typeLines(others, typed);
    }
    const auto problemsThere = [&] {
        QStringList out;
        for (const pack::Problem &p : window.problems())
            if (p.place.text() == at && !p.warning)
                out << p.what;
        return out;
    };
    if (says.isEmpty()) {
        window.refreshNow();
        QVERIFY2(window.problems().empty(), qPrintable(pack::listedProblems(window.problems()).join(u'\n')));
    } else {
        // Listed as it is typed, once the teacher pauses.
        QTRY_VERIFY2(problemsThere().join(u'\n').contains(says), qPrintable(problemsThere().join(u'\n')));
        bool shown = false;
        auto *list = element<QListWidget>(window, "Problems");
        for (int row = 0; row < list->count(); ++row)
            shown = shown || list->item(row)->text().contains(says);
        QVERIFY(shown);
    }

    const auto warned = closeNextWarning();
    QVERIFY(pressSave(window));
    if (says.isEmpty()) {
        QVERIFY(warned->isEmpty());
        QVERIFY(!window.document().modified());
        QCOMPARE(savedItems(dir.path())[1].toObject().value(QStringLiteral("answers")).toArray().toVariantList().mid(1),
                 QJsonArray::fromStringList(saved).toVariantList());
        QVERIFY(pack::load(dir.path()).pack);
        return;
    }
    // Said in the warning as the problem list says it, and the teacher taken to the answer.
    QVERIFY(!warned->isEmpty());
    QVERIFY2(std::ranges::any_of(problemsThere(), [&](const QString &what) { return warned->contains(what); }),
             qPrintable(*warned));
    QCOMPARE(quizFile(dir.path()), before);
    // The window's focus, which it has again once the warning is closed.
    QVERIFY(window.focusWidget());
    QCOMPARE(window.focusWidget()->objectName(), focus);
    QCOMPARE(window.currentItem(), 1);
    if (focus == others->objectName())
        QCOMPARE(others->textCursor().selectedText(), chosen);
    // Nor saved elsewhere.
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.iqpack"));
    const auto refused = window.saveAs(elsewhere, false);
    QVERIFY(refused);
    QVERIFY(!QFileInfo::exists(elsewhere));
    QCOMPARE(window.document().path(), dir.path());
}

void TestMaker::shufflingAndTheReviewAreSetInTheQuizSettings_data()
{
    QTest::addColumn<QString>("key");        // the quiz's object the boxes set
    QTest::addColumn<QJsonValue>("given");   // that object in the pack opened
    QTest::addColumn<QStringList>("clicked"); // the boxes clicked
    QTest::addColumn<QJsonValue>("written"); // the object as saved
    const QJsonValue none(QJsonValue::Undefined);
    const QJsonObject texts{{"title", "<b>&amp; =+-@"}, {"farewell", "Удачи!"}};
    const auto with = [](QJsonObject o, const char *key, const QJsonValue &v) {
        o.insert(QLatin1String(key), v);
        return QJsonValue(o);
    };
    QTest::newRow("nothing shuffled") << "shuffle" << none << QStringList() << none;
    QTest::newRow("names") << "shuffle" << none << QStringList{"ShuffleNames"}
                           << QJsonValue(QJsonObject{{"names", true}});
    QTest::newRow("pieces and tasks") << "shuffle" << none << QStringList{"ShufflePieces", "ShuffleTasks"}
                                      << QJsonValue(QJsonObject{{"pieces", true}, {"tasks", true}});
    const QJsonValue givenShuffle(QJsonObject{{"tasks", true}, {"names", false}});
    QTest::newRow("given, left as given") << "shuffle" << givenShuffle << QStringList() << givenShuffle;
    QTest::newRow("given, taken back") << "shuffle" << givenShuffle << QStringList{"ShuffleTasks"} << none;
    QTest::newRow("no review") << "results" << QJsonValue(texts) << QStringList() << QJsonValue(texts);
    QTest::newRow("review asked") << "results" << QJsonValue(texts) << QStringList{"ReviewShown"}
                                  << with(texts, "review", true);
    QTest::newRow("review taken back") << "results" << with(texts, "review", true) << QStringList{"ReviewShown"}
                                       << QJsonValue(texts);
    QTest::newRow("review, no texts") << "results" << none << QStringList{"ReviewShown"}
                                      << QJsonValue(QJsonObject{{"review", true}});
}

void TestMaker::shufflingAndTheReviewAreSetInTheQuizSettings()
{
    // Shuffling and the list of mistakes are set in the quiz's settings, off by default and said so; only what is
    // on is written, the results screen's texts are kept beside the review, and a quiz left as it was is saved
    // byte for byte as it was.
    QFETCH(QString, key);
    QFETCH(QJsonValue, given);
    QFETCH(QStringList, clicked);
    QFETCH(QJsonValue, written);
    QTemporaryDir dir;
    examplePack(dir.path());
    test::editJson(dir.path(), key, given);
    MakerWindow window;
    QCOMPARE(window.open(dir.path()), std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const pack::Draft before = window.document().draft();
    QDialog *settings = openSettings(window);
    QVERIFY(settings);
    const QStringList boxes{"ShuffleNames", "ShufflePieces", "ShuffleTasks", "ReviewShown"};
    for (const QString &name : boxes) {
        auto *box = settings->findChild<QCheckBox *>(name);
        QVERIFY2(box && box->text().endsWith(QStringLiteral(" (by default off)")), qPrintable(name));
    }
    for (const QString &name : clicked)
        QVERIFY2(clickOn(settings, settings->findChild<QCheckBox *>(name)), qPrintable(name));
    QVERIFY(press(settings, QDialogButtonBox::Ok));
    QTRY_VERIFY(!window.findChild<QDialog *>(QStringLiteral("QuizSettings")));
    QCOMPARE(window.document().draft().kept.value(key), written);
    QCOMPARE(window.document().modified(), written != given);
    if (written != given) {
        window.findChild<QAction *>(QStringLiteral("Undo"))->trigger();
        QCOMPARE(window.document().draft(), before);
        window.findChild<QAction *>(QStringLiteral("Redo"))->trigger();
    }

    QVERIFY(pressSave(window));
    const QByteArray file = quizFile(dir.path());
    QCOMPARE(QJsonDocument::fromJson(file)[key], written);
    if (written == given)
        QCOMPARE(file, pack::writeDraft(before));
    const pack::Loaded loaded = pack::load(dir.path());
    QVERIFY(loaded.pack);
    const pack::Quiz &quiz = loaded.pack->quiz();
    const QJsonObject set = written.toObject();
    const bool shuffle = key == QLatin1String("shuffle");
    QCOMPARE(quiz.shuffle, (pack::Shuffle{shuffle && set.value(QLatin1String("names")).toBool(),
                                          shuffle && set.value(QLatin1String("pieces")).toBool(),
                                          shuffle && set.value(QLatin1String("tasks")).toBool()}));
    QCOMPARE(quiz.results.review, !shuffle && set.value(QLatin1String("review")).toBool());
    MakerWindow again;
    QCOMPARE(again.open(dir.path()), std::nullopt);
    again.show();
    QVERIFY(QTest::qWaitForWindowActive(&again));
    settings = openSettings(again);
    QVERIFY(settings);
    QCOMPARE(settings->findChild<QCheckBox *>(QStringLiteral("ShuffleTasks"))->isChecked(), quiz.shuffle.tasks);
    QCOMPARE(settings->findChild<QCheckBox *>(QStringLiteral("ReviewShown"))->isChecked(), quiz.results.review);
    QVERIFY(press(settings, QDialogButtonBox::Cancel));
}

void TestMaker::theFinalTestsForgivingIsSetInTheQuizSettings_data()
{
    QTest::addColumn<QJsonValue>("given");   // final.forgive in the pack opened
    QTest::addColumn<bool>("letterCase");    // its check box clicked
    QTest::addColumn<bool>("spaces");        // the same
    QTest::addColumn<QJsonValue>("written"); // final.forgive as saved
    const QJsonValue none(QJsonValue::Undefined);
    QTest::newRow("nothing forgiven") << none << false << false << none;
    QTest::newRow("the letters' case") << none << true << false << QJsonValue(QJsonObject{{"case", true}});
    QTest::newRow("extra spaces") << none << false << true << QJsonValue(QJsonObject{{"spaces", true}});
    QTest::newRow("both") << none << true << true << QJsonValue(QJsonObject{{"case", true}, {"spaces", true}});
    const QJsonValue givenBoth(QJsonObject{{"case", true}, {"spaces", false}});
    QTest::newRow("given, left as given") << givenBoth << false << false << givenBoth;
    QTest::newRow("given, taken back") << givenBoth << true << false << none;
    QTest::newRow("given, spaces too") << givenBoth << false << true
                                       << QJsonValue(QJsonObject{{"case", true}, {"spaces", true}});
}

void TestMaker::theFinalTestsForgivingIsSetInTheQuizSettings()
{
    // The final test's forgiving is set in the quiz's settings, off by default and said so; written only where
    // something is forgiven, one step undone and redone, saved and read back. A quiz whose settings are left as
    // they were is saved byte for byte as it is without them.
    QFETCH(QJsonValue, given);
    QFETCH(bool, letterCase);
    QFETCH(bool, spaces);
    QFETCH(QJsonValue, written);
    QTemporaryDir dir;
    examplePack(dir.path(), {}, given);
    MakerWindow window;
    QCOMPARE(window.open(dir.path()), std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const pack::Draft before = window.document().draft();
    QDialog *settings = openSettings(window);
    QVERIFY(settings);
    auto *caseBox = settings->findChild<QCheckBox *>(QStringLiteral("ForgiveCase"));
    auto *spacesBox = settings->findChild<QCheckBox *>(QStringLiteral("ForgiveSpaces"));
    QVERIFY(caseBox && spacesBox);
    QCOMPARE(caseBox->isChecked(), given[QLatin1String("case")].toBool());
    QCOMPARE(spacesBox->isChecked(), given[QLatin1String("spaces")].toBool());
    for (QCheckBox *box : {caseBox, spacesBox})
        QVERIFY2(box->text().endsWith(QStringLiteral(" (by default off)")), qPrintable(box->text()));
    if (given.isUndefined() && !letterCase && !spaces)
        grabWindow(*settings, QStringLiteral("maker-quiz-settings.png"));
    if (letterCase)
        QVERIFY(clickOn(settings, caseBox));
    if (spaces)
        QVERIFY(clickOn(settings, spacesBox));
    QVERIFY(press(settings, QDialogButtonBox::Ok));
    QTRY_VERIFY(!window.findChild<QDialog *>(QStringLiteral("QuizSettings")));

    QCOMPARE(window.document().draft().finalKept.value(QLatin1String("forgive")), written);
    QCOMPARE(window.document().modified(), written != given);
    const tasks::Forgiving forgiving{written[QLatin1String("case")].toBool(), written[QLatin1String("spaces")].toBool()};
    QCOMPARE(pack::loadDraft(window.document().draft()).pack->quiz().finalTest.forgiving, forgiving);
    if (written != given) {
        window.findChild<QAction *>(QStringLiteral("Undo"))->trigger();
        QCOMPARE(window.document().draft(), before);
        window.findChild<QAction *>(QStringLiteral("Redo"))->trigger();
        QCOMPARE(window.document().draft().finalKept.value(QLatin1String("forgive")), written);
    }

    QVERIFY(pressSave(window));
    QVERIFY(!window.document().modified());
    const QByteArray file = quizFile(dir.path());
    const QJsonObject final = QJsonDocument::fromJson(file)[QLatin1String("final")].toObject();
    QCOMPARE(final.value(QLatin1String("forgive")), written);
    if (written.isUndefined())
        QVERIFY(!file.contains("forgive"));
    if (written == given)
        QCOMPARE(file, pack::writeDraft(before));
    QCOMPARE(pack::load(dir.path()).pack->quiz().finalTest.forgiving, forgiving);
    MakerWindow again;
    QCOMPARE(again.open(dir.path()), std::nullopt);
    again.show();
    QVERIFY(QTest::qWaitForWindowActive(&again));
    settings = openSettings(again);
    QVERIFY(settings);
    QCOMPARE(settings->findChild<QCheckBox *>(QStringLiteral("ForgiveCase"))->isChecked(), forgiving.letterCase);
    QCOMPARE(settings->findChild<QCheckBox *>(QStringLiteral("ForgiveSpaces"))->isChecked(), forgiving.spaces);
    QVERIFY(press(settings, QDialogButtonBox::Cancel));
}

void TestMaker::aTryTakesTheOtherAnswersAndTheForgiving_data()
{
    QTest::addColumn<QJsonValue>("forgive");
    QTest::addColumn<QString>("typed"); // by the pupil, into the second picture's field
    QTest::addColumn<bool>("right");
    const QJsonValue none(QJsonValue::Undefined);
    QTest::newRow("the first answer") << none << "амперметр" << true;
    QTest::newRow("another answer") << none << "измеритель тока" << true;
    QTest::newRow("another picture's answer") << none << "вольтметр" << false;
    QTest::newRow("capitals, kept apart") << none << "Измеритель тока" << false;
    QTest::newRow("capitals, forgiven") << QJsonValue(QJsonObject{{"case", true}}) << "ИЗМЕРИТЕЛЬ Тока" << true;
    QTest::newRow("spaces, counted") << none << "измеритель  тока" << false;
    QTest::newRow("spaces, forgiven") << QJsonValue(QJsonObject{{"spaces", true}}) << " измеритель  тока " << true;
}

void TestMaker::aTryTakesTheOtherAnswersAndTheForgiving()
{
    // «Try the Whole Quiz» hands the final test every right answer and what it forgives, checked as the quiz checks.
    QFETCH(QJsonValue, forgive);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QTemporaryDir dir;
    examplePack(dir.path(), {QStringLiteral("амперметр"), QStringLiteral("измеритель тока")}, forgive);
    std::unique_ptr<pack::Pack> tried;
    MakerWindow window([&](std::unique_ptr<pack::Pack> pack) { tried = std::move(pack); });
    QCOMPARE(window.open(dir.path()), std::nullopt);
    window.findChild<QAction *>(QStringLiteral("TryQuiz"))->trigger();
    QVERIFY(tried);
    test::Run run({}, ui::Input::Mouse, *tried);
    const int last = int(tried->quiz().tasks.size()) + 1;
    run.jumpTo(last);
    ui::Screen *screen = run.screen(last);
    const pack::NamingItem &item = tried->quiz().finalTest.items[1];
    test::replaceText(screen->findChild<QLineEdit *>(item.field), typed);
    QCOMPARE(test::clickOn(screen, "ImageR2"), QStringLiteral("ImageR2"));
    QCOMPARE(test::isShown(screen, "ImageG2"), right);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The writer aSavedPackIsOnTheDiskBeforeItIsNamed watches: an example pack saved as the path given.
    if (argc == 3 && qstrcmp(argv[1], "--save-pack") == 0) {
        MakerWindow window;
        const QString path = QString::fromLocal8Bit(argv[2]);
        std::optional<QString> failed = window.open(QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters"));
        if (!failed)
            failed = window.saveAs(path, !path.endsWith(QLatin1String(".iqpack")));
        if (failed)
            std::fputs(qPrintable(*failed), stdout);
        return failed ? 1 : 0;
    }
    TestMaker test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_maker.moc"
