// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's pack in the short form: a task of a photograph, its regions,
// its names and its answer; a final item of a picture and its answer. What
// they leave out is laid out, and the screens built from it are checked as
// the pupil meets them: every element where it can be seen and clicked,
// nothing over anything else, and the task solvable by clicks.

#include "app/packs.h"
#include "app/textcheck.h"
#include "screens/finaltest.h"
#include "pack/layout.h"
#include "pack/pack.h"
#include "packfixture.h"
#include "quiztest.h"
#include "screens/taskscreen.h"
#include "ui/fit.h"
#include "model/units.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

#include <numeric>
#include <QTemporaryDir>

using namespace quiz;
using namespace quiz::test;

namespace {

const QString kExample = QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters");

QRect pixels(const ui::Rect &r) { return ui::toPixels(r); }

// A short-form pack of one task: the photograph cut into a grid of
// columns x rows regions that tile it, and final items of the same picture.
QJsonObject shortTask(const QString &photo, QSize own, int columns, int rows)
{
    QJsonArray fragments;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            fragments.append(QJsonObject{{"region", numbers({double(own.width() * c / columns),
                                                             double(own.height() * r / rows),
                                                             double(own.width() * (c + 1) / columns - 1),
                                                             double(own.height() * (r + 1) / rows - 1)})}});
    return {{"photo", photo}, {"fragments", fragments}, {"names", QJsonArray{"Барометр", "Термометр"}},
            {"answer", "Термометр"}};
}

void writeQuiz(const QString &dir, const QJsonObject &quiz)
{
    writeFile(dir, "quiz.json", QJsonDocument(quiz).toJson());
}

// What the layout keeps between a photograph and its pieces, between two
// pieces, and between the names list and its light, in pixels.
constexpr int kPhotoGap = 24, kPieceGap = 16, kLightGap = 12;

// Whether fewer than gap pixels lie between a and b: rectangles that touch
// are closer than 1.
bool closer(const QRect &a, const QRect &b, int gap)
{
    return a.adjusted(-gap, -gap, gap, gap).intersects(b);
}

// The visible elements of a screen other than w that lie closer to it than
// gap pixels: with the least gap, those it overlaps or touches.
QStringList overlapped(const ui::Screen *screen, const QWidget *w, int gap = 1)
{
    QStringList names;
    for (const QWidget *other : screen->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (other != w && other->isVisibleTo(screen) && closer(w->geometry(), other->geometry(), gap))
            names << other->objectName();
    return names;
}

} // namespace

class PackLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void taskIsLaidOutFromItsPhotographAndRegions_data();
    void taskIsLaidOutFromItsPhotographAndRegions();
    void finalItemsAreLaidOutInAGrid_data();
    void finalItemsAreLaidOutInAGrid();
    void regionsThatMeetStillMeetWhenShown();
    void givenValuesWinAndSlipsAreNamed_data();
    void givenValuesWinAndSlipsAreNamed();
    void exampleIsShort();
    void drawingWithoutASizeIsGivenOne_data();
    void drawingWithoutASizeIsGivenOne();
    void textsCutOffAreWarned_data();
    void textsCutOffAreWarned();
    void captionAtTheEdgeOfItsButton();
    void captionsCountFromOneInOneForm_data();
    void captionsCountFromOneInOneForm();
};

void PackLayoutTest::taskIsLaidOutFromItsPhotographAndRegions_data()
{
    QTest::addColumn<bool>("svg");
    QTest::addColumn<QSize>("own");
    QTest::addColumn<QSize>("grid"); // columns x rows of regions
    QTest::addColumn<int>("longSide"); // at least this many pixels on the shown photograph's longer side
    // The bordered photograph's top left in pixels, as the pack gives it; (-1, -1): not given.
    QTest::addColumn<QPoint>("placed");
    const QPoint laidOut(-1, -1);
    QTest::newRow("tall photo") << false << QSize(900, 2400) << QSize(2, 2) << 350 << laidOut;
    QTest::newRow("wide photo") << false << QSize(2400, 300) << QSize(3, 1) << 600 << laidOut;
    QTest::newRow("one fragment") << false << QSize(640, 480) << QSize(1, 1) << 300 << laidOut;
    QTest::newRow("ten fragments") << false << QSize(1200, 900) << QSize(5, 2) << 300 << laidOut;
    QTest::newRow("small photo, never enlarged") << false << QSize(120, 90) << QSize(2, 1) << 120 << laidOut;
    QTest::newRow("drawing, enlarged") << true << QSize(100, 80) << QSize(2, 2) << 300 << laidOut;
    // Placed off the diagonal, so that a place read across and down the
    // wrong way round lies elsewhere; the pieces then go left or below.
    QTest::newRow("placed right of the middle") << false << QSize(240, 180) << QSize(2, 1) << 240 << QPoint(400, 120);
    QTest::newRow("placed low at the left") << false << QSize(240, 180) << QSize(2, 1) << 240 << QPoint(32, 200);
    // Placed so that its one piece fills the room left of it, or above it, to the gap.
    QTest::newRow("placed with just room left of it")
        << false << QSize(250, 250) << QSize(1, 1) << 250 << QPoint(306, 120);
    QTest::newRow("placed with just room above it")
        << false << QSize(300, 150) << QSize(1, 1) << 300 << QPoint(220, 286);
}

// Each button lies exactly over its hole with a caption that fits it, each
// loose piece lies in the window over nothing else, the photograph keeps its
// ratio, and the pupil can solve the task by clicks where they land.
void PackLayoutTest::taskIsLaidOutFromItsPhotographAndRegions()
{
    QFETCH(bool, svg);
    QFETCH(QSize, own);
    QFETCH(QSize, grid);
    QFETCH(int, longSide);
    QFETCH(QPoint, placed);
    QTemporaryDir dir;
    const QString file = svg ? QStringLiteral("photo.svg") : QStringLiteral("photo.png");
    writeFile(dir.path(), file,
              svg ? svgQuarters(QStringLiteral("width=\"%1\" height=\"%2\"").arg(own.width()).arg(own.height()),
                                own.width(), own.height())
                  : encoded(quarters(own.width(), own.height()), "png"));
    QJsonObject shortForm = shortTask(file, own, grid.width(), grid.height());
    if (placed.x() >= 0)
        shortForm.insert("photoPlace", numbers({double(ui::toTwips(placed.x())), double(ui::toTwips(placed.y()))}));
    writeQuiz(dir.path(), {{"format", 2}, {"tasks", QJsonArray{shortForm}}});
    pack::Loaded loaded = loadPack(dir.path());
    QVERIFY2(loaded.pack, qPrintable(problems(loaded)));
    QVERIFY2(loaded.problems.empty(), qPrintable(problems(loaded)));

    const pack::Task &t = loaded.pack->quiz().tasks.front();
    const assets::Picture *photo = loaded.pack->pictures().find(pack::taskPicture(1, 1));
    const QSize shown = photo->size();
    // Its ratio, to a pixel, and as large as the rule lets it be.
    QVERIFY2(std::abs(qint64(shown.width()) * own.height() - qint64(shown.height()) * own.width())
                 <= std::max(own.width(), own.height()),
             qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
    QVERIFY2(std::max(shown.width(), shown.height()) >= longSide,
             qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
    if (!svg)
        QVERIFY(shown.width() <= own.width());

    Run run({}, ui::Input::Mouse, *loaded.pack);
    auto *task = qobject_cast<tasks::TaskScreen *>(run.screen(1));
    const QWidget *image = task->findChild<QWidget *>(QStringLiteral("Image1"));
    if (placed.x() >= 0)
        QCOMPARE(image->pos(), placed);
    qint64 holes = 0;
    std::vector<std::pair<QPoint, int>> reading;
    for (const pack::Fragment &f : t.fragments) {
        const auto *button = task->findChild<QPushButton *>(QStringLiteral("Command%1").arg(f.number));
        const QWidget *piece = task->findChild<QWidget *>(QStringLiteral("Image%1").arg(f.number));
        const assets::Region r = loaded.pack->pictures().find(pack::taskPicture(1, f.number))->region;
        const QRect hole(image->x() + ui::kBorderPixels + r.x0, image->y() + ui::kBorderPixels + r.y0, r.width(),
                         r.height());
        QCOMPARE(button->geometry(), hole);
        QVERIFY2(ui::textRoom(button->text(), button).fits(), qPrintable(button->text()));
        QVERIFY(task->rect().contains(piece->geometry()));
        QCOMPARE(overlapped(task, piece), QStringList());
        // Loose, a piece stands apart from the photograph and from the others.
        QVERIFY2(!closer(piece->geometry(), image->geometry(), kPhotoGap), qPrintable(piece->objectName()));
        for (const pack::Fragment &g : t.fragments) {
            const QWidget *other = task->findChild<QWidget *>(QStringLiteral("Image%1").arg(g.number));
            QVERIFY2(other == piece || !closer(piece->geometry(), other->geometry(), kPieceGap),
                     qPrintable(QStringLiteral("%1 and %2").arg(piece->objectName(), other->objectName())));
        }
        holes += qint64(hole.width()) * hole.height();
        reading.emplace_back(QPoint(hole.y(), hole.x()), f.tabIndex);
    }
    // The regions tile the photograph, and so do their holes.
    QCOMPARE(holes, qint64(shown.width()) * shown.height());
    // Tab order in reading order: line by line, left to right.
    std::ranges::sort(reading, [](const auto &a, const auto &b) {
        return std::pair(a.first.x(), a.first.y()) < std::pair(b.first.x(), b.first.y());
    });
    for (size_t i = 0; i < reading.size(); ++i)
        QCOMPARE(reading[i].second, int(i));
    QCOMPARE(t.comboTabIndex, int(t.fragments.size()));
    QCOMPARE(overlapped(task, task->findChild<QWidget *>(QStringLiteral("Image1"))).filter(QStringLiteral("Image")),
             QStringList());
    QCOMPARE(overlapped(task, task->findChild<QWidget *>(QStringLiteral("ImageRed1"))), QStringList());

    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',');
    grab(task, QStringLiteral("short-%1-start.png").arg(tag));
    QVERIFY(solveTask(task));
    // The list and its light, shown where the pieces lay, over nothing and in the window, apart from each other
    // and from the photograph as the pieces were.
    const QWidget *list = task->findChild<QWidget *>(QStringLiteral("Combo1"));
    const QWidget *light = task->findChild<QWidget *>(QStringLiteral("ImageGreen2"));
    for (const QWidget *w : {list, light}) {
        QVERIFY(task->rect().contains(w->geometry()));
        QCOMPARE(overlapped(task, w), QStringList());
        QVERIFY2(!closer(w->geometry(), image->geometry(), kPhotoGap), qPrintable(w->objectName()));
    }
    QVERIFY(!closer(list->geometry(), light->geometry(), kLightGap));
    grab(task, QStringLiteral("short-%1-solved.png").arg(tag));
}

void PackLayoutTest::finalItemsAreLaidOutInAGrid_data()
{
    // Pictures by letter: camera photographs L (1600 x 1200) and P (900 x
    // 1600), shown smaller; small ones w (400 x 300) and t (100 x 300), never
    // shown larger than their files. The smallest picture is at least least
    // pixels large; a grid of equal cells with the pictures no wider than
    // the fields gave the smallest of these 76800, 33708, 33708, 137610,
    // 79712, 33708, 24453, 15301, 15301 and 4181.
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<int>("least");
    QTest::newRow("one landscape") << "L" << 300000;
    QTest::newRow("three landscape") << "LLL" << 55000;
    QTest::newRow("six landscape") << "LLLLLL" << 50000;
    QTest::newRow("one portrait") << "P" << 137000;
    QTest::newRow("three portrait") << "PPP" << 120000;
    QTest::newRow("three mixed") << "LPL" << 50000;
    QTest::newRow("four mixed") << "LPLP" << 28000;
    QTest::newRow("eight landscape") << "LLLLLLLL" << 28000;
    QTest::newRow("twelve landscape") << QString(pack::kMaxFinalItems, u'L') << 16500;
    QTest::newRow("twelve small") << QStringLiteral("wt").repeated(pack::kMaxFinalItems / 2) << 4181;
}

// Each item's picture, field, hint and light lie in the window over nothing
// else, the fields are reached by Tab in reading order, and the pictures are
// as large as the window lets the grid make them.
void PackLayoutTest::finalItemsAreLaidOutInAGrid()
{
    QFETCH(QString, kinds);
    QFETCH(int, least);
    const QMap<QChar, QSize> sizes{{u'L', {1600, 1200}}, {u'P', {900, 1600}}, {u'w', {400, 300}}, {u't', {100, 300}}};
    QTemporaryDir dir;
    for (auto k = sizes.begin(); k != sizes.end(); ++k)
        writeFile(dir.path(), QStringLiteral("%1.png").arg(k.key()), encoded(quarters(k->width(), k->height()), "png"));
    QJsonArray items;
    for (qsizetype i = 0; i < kinds.size(); ++i)
        items.append(QJsonObject{{"picture", QStringLiteral("%1.png").arg(kinds[i])},
                                 {"answer", QStringLiteral("прибор%1").arg(i)}});
    writeQuiz(dir.path(), {{"format", 2},
                           {"tasks", QJsonArray{shortTask("w.png", {400, 300}, 2, 1)}},
                           {"final", QJsonObject{{"items", items}}}});
    pack::Loaded loaded = loadPack(dir.path());
    QVERIFY2(loaded.pack, qPrintable(problems(loaded)));
    QVERIFY2(loaded.problems.empty(), qPrintable(problems(loaded)));
    Run run({}, ui::Input::Mouse, *loaded.pack);
    run.jumpTo(2);
    ui::Screen *s = run.screen(2);
    std::vector<std::pair<QPoint, int>> reading;
    std::vector<std::vector<QRect>> parts; // each item's picture, field and light
    qint64 smallest = -1;
    int n = 0;
    for (const pack::NamingItem &item : loaded.pack->quiz().finalTest.items) {
        const QSize own = sizes[kinds[n++]];
        for (const QString &name : {item.photo, item.field}) {
            const QWidget *w = s->findChild<QWidget *>(name);
            QVERIFY(s->rect().contains(w->geometry()));
            QCOMPARE(overlapped(s, w), QStringList());
        }
        // The picture is drawn at the size it is shown at, in its own ratio, never larger than a photograph's file.
        const QRect photo = pixels(item.photoRect);
        QCOMPARE(loaded.pack->pictures().find(item.picture)->size(), photo.size());
        QVERIFY(std::abs(photo.width() * own.height() - photo.height() * own.width())
                <= std::max(own.width(), own.height()));
        QVERIFY(photo.width() <= own.width());
        smallest = smallest < 0 ? qint64(photo.width()) * photo.height()
                                : std::min(smallest, qint64(photo.width()) * photo.height());
        // The hint shows over the field, under the picture.
        const QWidget *hint = s->findChild<QWidget *>(item.hint);
        QCOMPARE(hint->geometry().bottom(), pixels(item.fieldRect).top());
        QVERIFY(hint->y() > photo.bottom());
        QVERIFY(s->rect().contains(hint->geometry()));
        reading.emplace_back(QPoint(item.fieldRect.top, item.fieldRect.left), item.tabIndex);
        const ui::Rect light{item.light.left, item.light.top, 555, 690};
        QVERIFY(!closer(pixels(light), pixels(item.fieldRect), kLightGap));
        QVERIFY(s->rect().contains(pixels(light)));
        parts.push_back({photo, pixels(item.fieldRect), pixels(light)});
    }
    QVERIFY2(smallest >= least, qPrintable(QString::number(smallest)));
    // No part of an item touches another's; a light may reach a little past its field's row.
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j)
            for (const QRect &a : parts[i])
                for (const QRect &b : parts[j])
                    QVERIFY2(!closer(a, b, 1), qPrintable(QStringLiteral("items %1 and %2").arg(i).arg(j)));
    std::ranges::sort(reading, [](const auto &a, const auto &b) {
        return std::pair(a.first.x(), a.first.y()) < std::pair(b.first.x(), b.first.y());
    });
    for (size_t i = 0; i < reading.size(); ++i)
        QCOMPARE(reading[i].second, int(i));
    grab(s, QStringLiteral("short-final-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')));
}

// A photograph shown smaller keeps its cuts: regions that meet in the
// file meet when shown, neither overlapping nor leaving a gap.
void PackLayoutTest::regionsThatMeetStillMeetWhenShown()
{
    const QSize own(1001, 777);
    const std::array<assets::Region, 3> cuts{{{0, 0, 333, 776}, {334, 0, 666, 776}, {667, 0, 1000, 776}}};
    for (const QSize shown : {QSize(300, 233), QSize(653, 507), QSize(1001, 777), QSize(37, 29)}) {
        int next = 0;
        for (const assets::Region &cut : cuts) {
            const assets::Region r = pack::shownRegion(cut, own, shown);
            QCOMPARE(r.x0, next);
            QCOMPARE(r.y0, 0);
            QCOMPARE(r.y1, shown.height() - 1);
            next = r.x1 + 1;
        }
        QCOMPARE(next, shown.width());
    }
}

void PackLayoutTest::givenValuesWinAndSlipsAreNamed_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("place"); // of the problem; empty: the pack loads with no problem
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("runs");
    const auto sized = [](int w, int h) { return QJsonObject{{"file", "ammeter.svg"}, {"width", w}, {"height", h}}; };
    QTest::newRow("a 1:1 drawing shown 4:3") << "tasks[0].photo" << QJsonValue(sized(320, 240)) << "tasks[0].photo"
                                             << "warning: is shown at 320 x 240 pixels, 33.3 % wider" << true;
    QTest::newRow("2 % off its ratio, not warned") << "tasks[0].photo" << QJsonValue(sized(306, 300)) << "" << ""
                                                   << true;
    QTest::newRow("just over 2 % off its ratio") << "tasks[0].photo" << QJsonValue(sized(307, 300))
                                                 << "tasks[0].photo" << "2.3 % wider" << true;
    QTest::newRow("shown too large to leave room for the pieces")
        << "tasks[0].photo" << QJsonValue(sized(690, 380)) << "tasks[0].fragments"
        << "the loose pieces find no room beside the photograph" << false;
    QTest::newRow("region past the file's pixels")
        << "tasks[0].fragments[0].region" << QJsonValue(numbers({200, 200, 300, 250}))
        << "tasks[0].fragments[0].region" << "allowed: x0 <= x1 <= 299" << false;
    QTest::newRow("last pixel of the file") << "tasks[0].fragments[0].region" << QJsonValue(numbers({200, 200, 299, 299}))
                                            << "" << "" << true;
    QTest::newRow("photograph placed by the pack")
        << "tasks[0].photoPlace" << QJsonValue(numbers({720, 0})) << "" << "" << true;
    QTest::newRow("a button given away from its hole")
        << "tasks[0].fragments[0].button" << QJsonValue(numbers({8000, 6000, 1200, 900}))
        << "tasks[0].fragments[0].button" << "covers 0 % of the hole" << false;
}

// Whatever the pack gives is used as given; what is laid out is laid out
// around it. A slip is named at its place.
void PackLayoutTest::givenValuesWinAndSlipsAreNamed()
{
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QFETCH(QString, place);
    QFETCH(QString, what);
    QFETCH(bool, runs);
    QTemporaryDir dir;
    copyFolder(kExample, dir.path());
    editJson(dir.path(), path, value);
    pack::Loaded loaded = loadPack(dir.path());
    QCOMPARE(bool(loaded.pack), runs);
    if (place.isEmpty()) {
        QVERIFY2(loaded.problems.empty(), qPrintable(problems(loaded)));
    } else {
        const QString all = problems(loaded);
        QVERIFY2(all.contains(QStringLiteral("quiz.json: %1: ").arg(named(place))) && all.contains(what), qPrintable(all));
    }
    if (!loaded.pack)
        return;
    const pack::Task &t = loaded.pack->quiz().tasks.front();
    if (path == u"tasks[0].photoPlace")
        QCOMPARE(ui::Place(t.photoLeft, t.photoTop), ui::Place(720, 0));
    // The buttons follow the photograph wherever it is.
    for (const pack::Fragment &f : t.fragments) {
        const assets::Region r = loaded.pack->pictures().find(pack::taskPicture(1, f.number))->region;
        QCOMPARE(f.button, pack::holeRect({t.photoLeft, t.photoTop}, r));
    }
}

// The example a teacher copies says no more than a task needs.
void PackLayoutTest::exampleIsShort()
{
    const pack::Loaded loaded = loadPack(kExample);
    QVERIFY2(loaded.pack && loaded.problems.empty(), qPrintable(problems(loaded)));
    QFile f(QDir(kExample).filePath(QStringLiteral("quiz.json")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonObject task = QJsonDocument::fromJson(f.readAll()).object()[QLatin1String("tasks")][0].toObject();
    QCOMPARE(task.keys(), (QStringList{"answer", "fragments", "names", "photo"}));
}

void PackLayoutTest::drawingWithoutASizeIsGivenOne_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("picture");
    QTest::addColumn<QString>("place"); // of the error; empty: the pack runs
    const QJsonObject sized{{"file", "plain.svg"}, {"width", 300}, {"height", 300}};
    QTest::newRow("task photograph") << "tasks[0].photo" << QJsonValue("plain.svg") << "tasks[0].photo";
    QTest::newRow("task photograph, sized") << "tasks[0].photo" << QJsonValue(sized) << "";
    QTest::newRow("final picture") << "final.items[0].picture" << QJsonValue("plain.svg") << "final.items[0].picture";
    QTest::newRow("final picture, sized") << "final.items[0].picture" << QJsonValue(sized) << "";
}

// A drawing that says nothing of its size cannot be laid out: the teacher
// is told to give one, at the picture, rather than anything misleading.
void PackLayoutTest::drawingWithoutASizeIsGivenOne()
{
    QFETCH(QString, path);
    QFETCH(QJsonValue, picture);
    QFETCH(QString, place);
    QTemporaryDir dir;
    copyFolder(kExample, dir.path());
    writeFile(dir.path(), "plain.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"10\" height=\"10\"/></svg>");
    editJson(dir.path(), path, picture);
    const pack::Loaded loaded = loadPack(dir.path());
    const QString all = problems(loaded);
    if (place.isEmpty()) {
        QVERIFY2(loaded.pack, qPrintable(all));
        return;
    }
    QVERIFY(!loaded.pack);
    QVERIFY2(all.contains(QStringLiteral("quiz.json: %1: error: \"plain.svg\" has no size of its own").arg(named(place))),
             qPrintable(all));
}

void PackLayoutTest::textsCutOffAreWarned_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("place"); // of the warning; empty: none
    // Fragment 2's hole in the full form lies at [2400, 3345, 1275, 1050].
    QTest::newRow("short caption on a 45-pixel button")
        << "tasks[0].fragments[0].button" << QJsonValue(numbers({2400, 3345, 675, 1050}))
        << "tasks[0].fragments[0].caption";
    QTest::newRow("long name in the list's field")
        << "tasks[0].names[4]" << QJsonValue("Измерительный цилиндр") << "tasks[0].names[4]";
    QTest::newRow("answer wider than its field")
        << "final.items[0].fieldRect" << QJsonValue(numbers({1440, 7320, 1500, 495})) << "final.items[0].answer";
    QTest::newRow("title longer than its lines")
        << "results.title" << QJsonValue("Викторина по электроизмерительным приборам пройдена полностью и без ошибок")
        << "results.title";
    QTest::newRow("task line over two lines")
        << "tasks[1].taskLine" << QJsonValue("Собери прибор\nиз кусочков") << "tasks[1].taskLine";
    QTest::newRow("long name that fits") << "tasks[0].names[4]" << QJsonValue("Электрометр") << "";
}

// A text its element would cut off is warned of at its place; the pack still runs.
void PackLayoutTest::textsCutOffAreWarned()
{
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QFETCH(QString, place);
    QTemporaryDir dir;
    copyFullForm(dir.path());
    editJson(dir.path(), path, value);
    const pack::Loaded loaded = loadPack(dir.path());
    QVERIFY2(loaded.pack && loaded.problems.empty(), qPrintable(problems(loaded)));
    const std::vector<pack::Problem> cut = app::textsCutOff(*loaded.pack);
    QStringList places;
    for (const pack::Problem &p : cut) {
        QVERIFY(p.warning);
        places << p.place.text();
    }
    QCOMPARE(places, place.isEmpty() ? QStringList() : QStringList{place});
    if (place.isEmpty())
        return;
    // As --check-pack says it.
    std::FILE *out = std::tmpfile();
    QCOMPARE(app::checkPack(dir.path(), out), 0);
    std::rewind(out);
    QByteArray said(4096, '\0');
    said.resize(qsizetype(std::fread(said.data(), 1, size_t(said.size()), out)));
    std::fclose(out);
    QVERIFY2(said.contains(QStringLiteral("quiz.json: %1: warning: ").arg(named(place)).toUtf8()) && said.contains("cut off"),
             said.constData());
}

// A caption fits a button just wide enough for it and is warned of on one
// a pixel narrower; a button without a caption of its own takes the
// longest that fits, down to its number alone.
void PackLayoutTest::captionAtTheEdgeOfItsButton()
{
    const QString caption = QStringLiteral("Фрагм. 2");
    int width = 20;
    while (!ui::fits(caption, ui::kFragmentFont, {0, 0, width * 15, 1050}, ui::Holder::Button))
        ++width;
    for (const auto &[w, cut] : {std::pair{width, false}, std::pair{width - 1, true}}) {
        QTemporaryDir dir;
        copyFullForm(dir.path());
        editJson(dir.path(), "tasks[0].fragments[0].button", numbers({2400, 3345, 15.0 * w, 1050}));
        editJson(dir.path(), "tasks[0].fragments[0].narrow", false);
        const pack::Loaded loaded = loadPack(dir.path());
        QVERIFY2(loaded.pack, qPrintable(problems(loaded)));
        QCOMPARE(app::textsCutOff(*loaded.pack).size(), size_t(cut));
    }
    const auto laid = [](int width) { return ui::fragmentCaptions({{2, {0, 0, 15 * width, 1050}}}).front().caption; };
    QVERIFY2(laid(width - 1) == u"Фрагм. 2" || laid(width - 1) == u"2", qPrintable(laid(width - 1)));
    QCOMPARE(laid(300), QStringLiteral("Фрагмент 2"));
    QCOMPARE(laid(30), QStringLiteral("2"));
    // Where not even the number fits, the button is named: a button over the upper half of the lowest fragment a
    // pupil can click, 200 x 24 pixels.
    QTemporaryDir dir;
    copyFullForm(dir.path());
    editJson(dir.path(), "tasks[0].fragments[0].button", numbers({1500, 3345, 15 * 200, 15 * 12}));
    editJson(dir.path(), "tasks[0].fragments[0].caption", QJsonValue(QJsonValue::Undefined));
    editJson(dir.path(), "tasks[0].fragments[0].region", numbers({50, 125, 249, 148}));
    editJson(dir.path(), "tasks[0].fragments[0].place", numbers({6000, 7200}));
    const pack::Loaded loaded = loadPack(dir.path());
    QVERIFY2(loaded.pack, qPrintable(problems(loaded)));
    const std::vector<pack::Problem> cut = app::textsCutOff(*loaded.pack);
    QCOMPARE(cut.size(), size_t(1));
    QCOMPARE(cut.front().place.text(), QStringLiteral("tasks[0].fragments[0].button"));
}

// The forms a fragment's button may take where a pack gives it no caption,
// the longest first.
struct CaptionForm {
    const char *name, *text;
    ui::FontDef font;
};
const CaptionForm kCaptionForms[] = {
    {"full", "Фрагмент %1", ui::kFragmentFont},
    {"short", "Фрагм. %1", ui::kFragmentFont},
    {"narrow", "Фрагм. %1", ui::kNarrowFragmentFont},
    {"number", "%1", ui::kFragmentFont},
};

// The narrowest button, in pixels, 70 high, that fragment k's caption in
// form fits.
int narrowest(const CaptionForm &form, int k)
{
    int width = 1;
    while (!ui::fits(QString::fromUtf8(form.text).arg(k), form.font, {0, 0, 15 * width, 1050}, ui::Holder::Button))
        ++width;
    return width;
}

void PackLayoutTest::captionsCountFromOneInOneForm_data()
{
    // Each fragment's button just wide enough for its caption in a form:
    // "full", "short", "narrow", "number", or a pixel narrower ("-full"; "-number" fits none).
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("form"); // that every button of the screen takes
    QTest::newRow("all full") << QStringList{"full", "full", "full"} << "full";
    QTest::newRow("one full at its edge") << QStringList{"full"} << "full";
    QTest::newRow("one a pixel short of full") << QStringList{"-full"} << "short";
    QTest::newRow("one needs the short form") << QStringList{"full", "short", "full"} << "short";
    QTest::newRow("a pixel short of the short form") << QStringList{"full", "-short"} << "narrow";
    QTest::newRow("one needs the narrow font") << QStringList{"narrow", "full"} << "narrow";
    // A button that narrow stands over the left of a hole a pupil can click, which it must cover half of: one a pixel
    // narrower than the number needs covers less.
    QTest::newRow("one needs the number") << QStringList{"full", "short", "number", "narrow"} << "number";
}

// A teacher's task screen numbers its fragments as the list gives them, from
// 1, and every button of it without a caption of its own takes the one form
// the narrowest of them fits; the pupil reads it on the button under the
// mouse, and hears the same number.
void PackLayoutTest::captionsCountFromOneInOneForm()
{
    QFETCH(QStringList, buttons);
    QFETCH(QString, form);
    const auto formNamed = [](QStringView name) {
        return *std::ranges::find_if(kCaptionForms,
                                     [&](const CaptionForm &f) { return name == QLatin1String(f.name); });
    };
    // A photograph shown at its own size, cut into strips as wide as the buttons are to be, or as the least
    // fragment a pupil can click, with its button given over the left of it.
    std::vector<int> widths;
    for (qsizetype j = 0; j < buttons.size(); ++j) {
        const bool narrower = buttons[j].startsWith(u'-');
        widths.push_back(narrowest(formNamed(QStringView(buttons[j]).mid(narrower ? 1 : 0)), int(j) + 1) - narrower);
    }
    std::vector<int> cuts;
    for (const int w : widths)
        cuts.push_back(std::max(w, pack::kMinFragmentPixels));
    const QSize own(std::accumulate(cuts.begin(), cuts.end(), 0), 90);
    const ui::Place photoAt{600, 2400};
    QTemporaryDir dir;
    writeFile(dir.path(), "photo.png", encoded(quarters(own.width(), own.height()), "png"));
    QJsonArray fragments;
    for (int j = 0, x = 0; j < int(cuts.size()); x += cuts[size_t(j++)]) {
        QJsonObject fragment{{"region", numbers({double(x), 0, double(x + cuts[size_t(j)] - 1), 89})}};
        if (widths[size_t(j)] < cuts[size_t(j)])
            fragment.insert("button", numbers({double(photoAt.left + 15 * (2 + x)), double(photoAt.top + 30),
                                               15.0 * widths[size_t(j)], 15.0 * 90}));
        fragments.append(fragment);
    }
    const QJsonObject shortForm{{"photo", "photo.png"}, {"photoPlace", numbers({double(photoAt.left), double(photoAt.top)})}, {"fragments", fragments},
                                {"names", QJsonArray{"Барометр"}}, {"answer", "Барометр"}};
    writeQuiz(dir.path(), {{"format", 2}, {"tasks", QJsonArray{shortForm}}});
    pack::Loaded loaded = loadPack(dir.path());
    QVERIFY2(loaded.pack, qPrintable(problems(loaded)));
    QCOMPARE(loaded.pack->pictures().find(pack::taskPicture(1, 1))->size(), own);

    Run run({}, ui::Input::Mouse, *loaded.pack);
    auto *task = qobject_cast<tasks::TaskScreen *>(run.screen(1));
    const QPoint photo = task->findChild<QWidget *>(QStringLiteral("Image1"))->pos() + QPoint(2, 2);
    const CaptionForm expected = formNamed(form);
    for (int j = 0, x = 0; j < int(widths.size()); x += cuts[size_t(j++)]) {
        const int n = j + 1; // as the list counts, and the problems
        auto *button = qobject_cast<QPushButton *>(task->childAt(photo + QPoint(x + widths[size_t(j)] / 2, 45)));
        QVERIFY(button);
        QCOMPARE(button->objectName(), QStringLiteral("Command%1").arg(n + 1));
        QCOMPARE(button->text(), QString::fromUtf8(expected.text).arg(n));
        QCOMPARE(button->font(), ui::font(expected.font));
        QVERIFY(button->accessibleDescription().startsWith(QStringLiteral("Выбирает кусочек %1;").arg(n)));
        QCOMPARE(task->findChild<QWidget *>(QStringLiteral("Image%1").arg(n + 1))->accessibleName(),
                 QStringLiteral("Кусочек фотографии %1").arg(n));
    }
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    grab(task, QStringLiteral("captions-%1.png").arg(tag));
}

QTEST_MAIN(PackLayoutTest)
#include "tst_packlayout.moc"
