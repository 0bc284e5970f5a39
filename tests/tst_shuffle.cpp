// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pack that asks for shuffling: each kind (names lists, loose pieces,
// tasks) drawn anew for a run only when asked, the same again from the same
// seed, read by the keys in the order of the screen, and checked as ever.
// The pack is the built-in quiz, exported and given a "shuffle" key.

#include "app/commandline.h"
#include "builtin/export.h"
#include "model/names.h"
#include "packfixture.h"
#include "quiztest.h"
#include "results/run.h"
#include "run/runrecorder.h"
#include "run/shuffle.h"
#include "screens/finaltest.h"
#include "screens/resultsscreen.h"
#include "screens/taskscreen.h"
#include "ui/picture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

using namespace quiz;
using namespace quiz::test;

namespace {

constexpr std::uint32_t kSeed = 1; // draws, for the built-in quiz, a new place for every kind (checked below)

// What a run shows on its task screens, as their widgets show it.
struct Shown {
    QList<int> tasks;           // the pack's number of the task on each screen
    QStringList captions;       // each screen's title
    QList<QStringList> names;   // each names list's items
    QList<QList<QPoint>> pieces; // each loose piece's place, by its fragment's number
    QList<QImage> grabs;
    int overlaps = 0; // pairs of pieces that lie over each other
    bool operator==(const Shown &o) const
    {
        return tasks == o.tasks && captions == o.captions && names == o.names && pieces == o.pieces;
    }
};

Shown shownBy(Run &run, int taskCount, bool grabbed = false)
{
    Shown shown;
    for (int n = 1; n <= taskCount; ++n) {
        run.jumpTo(n);
        auto *s = qobject_cast<tasks::TaskScreen *>(run.screen(n));
        if (!s)
            qFatal("screen %d is not a task", n);
        shown.tasks << s->task().number;
        shown.captions << s->windowTitle();
        auto *combo = s->findChild<QComboBox *>(QString(ui::names::kNamesList));
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        shown.names << items;
        QList<QPoint> places;
        QList<QRect> rects;
        for (int k = 2; k < 2 + s->task().fragments.size(); ++k) {
            const QRect r = s->findChild<ui::Picture *>(ui::names::piece(k))->geometry();
            shown.overlaps += int(std::ranges::count_if(rects, [&](const QRect &o) { return o.intersects(r); }));
            places << r.topLeft();
            rects << r;
        }
        shown.pieces << places;
        if (grabbed)
            shown.grabs << s->grab().toImage();
    }
    return shown;
}

template <typename T>
QList<T> sorted(QList<T> list)
{
    std::ranges::sort(list, [](const auto &a, const auto &b) {
        if constexpr (std::is_same_v<T, QPoint>)
            return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
        else
            return a < b;
    });
    return list;
}

} // namespace

class ShuffleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void eachKindIsShuffledOnlyWhenAsked_data();
    void eachKindIsShuffledOnlyWhenAsked();
    void aRunIsShownAgainFromItsSeed();
    void theOrdersAreTheDocumentedAlgorithms();
    void theReviewTellsTheTasksAsShown();
    void theKeysTakeShuffledPiecesAsTheyAreRead();
    void theCheckingIsByNameAndFragment();
    void theRunFileKeepsTheSeedAndThePacksOrder();
    void aPackOfShuffledTasksIsDrawnWhole();
    void theSeedOptionIsReadWithinItsLimits_data();
    void theSeedOptionIsReadWithinItsLimits();

private:
    // The built-in quiz with the shuffle key given (undefined: none), read once.
    const pack::Pack &packWith(const QJsonValue &shuffle);

    QTemporaryDir m_dir;
    std::map<QByteArray, std::unique_ptr<pack::Pack>> m_packs;
};

const pack::Pack &ShuffleTest::packWith(const QJsonValue &shuffle)
{
    const QByteArray key = shuffle.isUndefined() ? QByteArray("-") : QJsonDocument(shuffle.toObject()).toJson();
    auto &pack = m_packs[key];
    if (!pack) {
        QTemporaryDir dir;
        copyFolder(m_dir.filePath(QStringLiteral("builtin")), dir.path());
        editJson(dir.path(), QStringLiteral("shuffle"), shuffle);
        pack::Loaded loaded = loadPack(dir.path());
        if (!loaded.pack)
            qFatal("%s", qPrintable(problems(loaded)));
        pack = std::move(loaded.pack);
    }
    return *pack;
}

void ShuffleTest::initTestCase()
{
    QCOMPARE(pack::exportBuiltIn(m_dir.filePath(QStringLiteral("builtin"))), std::nullopt);
}

void ShuffleTest::eachKindIsShuffledOnlyWhenAsked_data()
{
    QTest::addColumn<QJsonValue>("shuffle");
    QTest::addColumn<bool>("names");
    QTest::addColumn<bool>("pieces");
    QTest::addColumn<bool>("tasks");
    const auto o = [](std::initializer_list<const char *> on) {
        QJsonObject out{{"names", false}, {"pieces", false}, {"tasks", false}};
        for (const char *k : on)
            out.insert(QLatin1String(k), true);
        return QJsonValue(out);
    };
    QTest::newRow("all off") << o({}) << false << false << false;
    QTest::newRow("empty") << QJsonValue(QJsonObject()) << false << false << false;
    QTest::newRow("names") << o({"names"}) << true << false << false;
    QTest::newRow("pieces") << o({"pieces"}) << false << true << false;
    QTest::newRow("tasks") << o({"tasks"}) << false << false << true;
    QTest::newRow("all") << o({"names", "pieces", "tasks"}) << true << true << true;
}

void ShuffleTest::eachKindIsShuffledOnlyWhenAsked()
{
    // Off, every screen is the pack's to the pixel; on, a kind is drawn anew among its own (the same names, the
    // same places, the same tasks), each task's screen titled by its place, the final test last.
    QFETCH(QJsonValue, shuffle);
    QFETCH(bool, names);
    QFETCH(bool, pieces);
    QFETCH(bool, tasks);
    const pack::Pack &plainPack = packWith(QJsonValue::Undefined);
    const pack::Pack &pack = packWith(shuffle);
    const int count = int(pack.quiz().tasks.size());
    const bool any = names || pieces || tasks;
    Run plainRun({}, ui::Input::Mouse, plainPack);
    Run run({}, ui::Input::Mouse, pack, {}, kSeed);
    QCOMPARE(run.chain().order().seed, any ? std::optional(kSeed) : std::nullopt);
    const Shown plain = shownBy(plainRun, count, !any);
    const Shown shown = shownBy(run, count, !any);
    if (!any) {
        QVERIFY(shown == plain);
        for (int n = 0; n < count; ++n)
            QVERIFY2(shown.grabs[n] == plain.grabs[n], qPrintable(QStringLiteral("screen %1").arg(n + 1)));
        return;
    }
    QCOMPARE(sorted(shown.tasks), plain.tasks);
    QCOMPARE(shown.tasks != plain.tasks, tasks);
    int namesMoved = 0, piecesMoved = 0;
    for (int n = 0; n < count; ++n) {
        QCOMPARE(shown.captions[n], QStringLiteral("Задание № %1").arg(n + 1));
        QCOMPARE(run.screen(n + 1)->objectName(), QStringLiteral("Form%1").arg(n + 1));
        const int i = int(plain.tasks.indexOf(shown.tasks[n]));
        QCOMPARE(sorted(shown.names[n]), sorted(plain.names[i]));
        QCOMPARE(sorted(shown.pieces[n]), sorted(plain.pieces[i]));
        namesMoved += shown.names[n] != plain.names[i];
        piecesMoved += shown.pieces[n] != plain.pieces[i];
    }
    QCOMPARE(namesMoved > 0, names);
    QCOMPARE(piecesMoved > 0, pieces);
    QVERIFY(shown.overlaps <= plain.overlaps); // where the pack lays two pieces over each other, shuffling adds none

    run.jumpTo(count + 1);
    QVERIFY(qobject_cast<closing::FinalTestScreen *>(run.screen(count + 1)));
    grab(run.screen(1), QStringLiteral("shuffled-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())));
}

void ShuffleTest::aRunIsShownAgainFromItsSeed()
{
    // The seed a run kept shows its orders again; another seed shows others.
    const pack::Pack &pack = packWith(QJsonObject{{"names", true}, {"pieces", true}, {"tasks", true}});
    const int count = int(pack.quiz().tasks.size());
    Run first({}, ui::Input::Mouse, pack, {}, kSeed);
    Run again({}, ui::Input::Mouse, pack, {}, kSeed);
    Run other({}, ui::Input::Mouse, pack, {}, kSeed + 1);
    const Shown shown = shownBy(first, count);
    QVERIFY(shownBy(again, count) == shown);
    const Shown otherShown = shownBy(other, count);
    QVERIFY(otherShown.tasks != shown.tasks);
    QVERIFY(otherShown.names != shown.names);
    QVERIFY(otherShown.pieces != shown.pieces);
    // A run with no seed given draws its own, which shows it again.
    Run drawn({}, ui::Input::Mouse, pack);
    QVERIFY(drawn.chain().order().seed);
    Run redrawn({}, ui::Input::Mouse, pack, {}, drawn.chain().order().seed);
    QVERIFY(shownBy(redrawn, count) == shownBy(drawn, count));
}

void ShuffleTest::theOrdersAreTheDocumentedAlgorithms()
{
    // The orders pack-format.md describes, worked out by hand from std::mt19937's first outputs for seed 5489 (its
    // default seed, whose outputs the standard fixes): a seed kept by one build shows the same orders in any other.
    pack::Quiz quiz;
    quiz.shuffle = {.names = true, .pieces = false, .tasks = true};
    for (int n = 1; n <= 3; ++n) {
        pack::Task t{.number = n, .caption = pack::taskCaption(n)};
        t.names = QStringList{QStringLiteral("a%1").arg(n), QStringLiteral("b%1").arg(n), QStringLiteral("c%1").arg(n),
                              QStringLiteral("d%1").arg(n)};
        t.answer = t.names[0];
        quiz.tasks << t;
    }
    // Outputs 3499211612, 581869302, 3890346734, 3586334585, 545404204, 4161255391, 3922919429, 949333985, ...
    // tasks (3): i=2: 3499211612 % 3 = 2 -> [0,1,2]; i=1: 581869302 % 2 = 0 -> [1,0,2].
    // task 1's names (4): i=3: 3890346734 % 4 = 2 -> [a,b,d,c]; i=2: 3586334585 % 3 = 2 -> same;
    // i=1: 545404204 % 2 = 0 -> [b,a,d,c].
    const app::ShownQuiz shown = app::shuffled(quiz, testPack().pictures(), 5489);
    QCOMPARE(shown.order.tasks, (QList<int>{1, 0, 2}));
    QCOMPARE(shown.quiz.tasks[1].number, 1);
    QCOMPARE(shown.quiz.tasks[1].names, (QStringList{"b1", "a1", "d1", "c1"}));
    QCOMPARE(shown.quiz.tasks[0].caption, pack::taskCaption(1));
    QCOMPARE(shown.quiz.tasks[1].answer, QStringLiteral("a1"));
}

void ShuffleTest::theReviewTellsTheTasksAsShown()
{
    // The run keeps its tasks in the pack's order; the review tells them as the pupil met them: in the order shown,
    // by the captions shown. Seed 5489 shows the pack's task 2 first (above).
    pack::Quiz quiz;
    quiz.shuffle = {.names = false, .pieces = false, .tasks = true};
    for (int n = 1; n <= 3; ++n) {
        pack::Task t{.number = n, .caption = pack::taskCaption(n)};
        t.names = QStringList{QStringLiteral("a%1").arg(n), QStringLiteral("b%1").arg(n)};
        t.answer = t.names[0];
        quiz.tasks << t;
    }
    const app::ShownQuiz shown = app::shuffled(quiz, testPack().pictures(), 5489);
    QCOMPARE(shown.order.tasks, (QList<int>{1, 0, 2}));
    results::RunRecord run;
    run.tasks.resize(3);
    run.tasks[0].wrongPairs = 2;
    run.tasks[1].wrongNames = 1;
    QList<QStringList> chosen(3);
    chosen[1] = QStringList{QStringLiteral("<b>&amp; =+-@")};
    QCOMPARE(closing::reviewRows(shown.quiz, shown.order.tasks, run, chosen),
             (QStringList{QStringLiteral("Задание № 1: выбрано «<b>&amp; =+-@», а верно «a2»."),
                          QStringLiteral("Задание № 2: ошибки при сборке; название «a1» выбрано верно.")}));
}

void ShuffleTest::theKeysTakeShuffledPiecesAsTheyAreRead()
{
    // Tab goes through the loose pieces as a pupil reads the screen, top to bottom, then left to right, whatever
    // their fragments' numbers; with them where the pack put them, by their numbers as ever.
    const pack::Pack &pack = packWith(QJsonObject{{"pieces", true}});
    const int count = int(pack.quiz().tasks.size());
    Run run({}, ui::Input::Keyboard, pack, {}, kSeed);
    int notByNumber = 0;
    for (int n = 1; n <= count; ++n) {
        run.jumpTo(n);
        ui::Screen *s = run.current();
        const auto *task = qobject_cast<tasks::TaskScreen *>(s);
        const qsizetype pieces = task->task().fragments.size();
        QList<QPoint> went;
        QStringList names;
        for (int i = 0; i < 40 && went.size() < pieces; ++i) {
            pressKey(s, Qt::Key_Tab);
            QWidget *w = s->focusWidget();
            if (qobject_cast<ui::Picture *>(w) && nameOf(w).startsWith(u"Image") && nameOf(w) != u"Image1") {
                went << w->pos();
                names << nameOf(w);
            }
        }
        QCOMPARE(went.size(), pieces);
        QCOMPARE(went, sorted(went));
        notByNumber += names != sorted(names);
    }
    QVERIFY(notByNumber > 0); // the seed moves some piece out of its number's turn
}

void ShuffleTest::theCheckingIsByNameAndFragment()
{
    // A piece is put back by its fragment wherever it lies, and the name is right by itself, not by its place in
    // the list: the item where the pack's list has the answer is wrong once the list is shuffled.
    const pack::Pack &pack = packWith(QJsonObject{{"names", true}, {"pieces", true}, {"tasks", true}});
    const int count = int(pack.quiz().tasks.size());
    Run run({}, ui::Input::Mouse, pack, {}, kSeed);
    int wrongByPlace = 0;
    for (int n = 1; n <= count; ++n) {
        run.jumpTo(n);
        auto *s = qobject_cast<tasks::TaskScreen *>(run.current());
        const pack::Task &given = pack.quiz().tasks[s->task().number - 1];
        const int at = int(given.names.indexOf(given.answer));
        auto *combo = s->findChild<QComboBox *>(QString(ui::names::kNamesList));
        for (const pack::Fragment &f : s->task().fragments)
            for (const QString &name : {ui::names::fragmentButton(f.number), ui::names::piece(f.number)})
                QCOMPARE(clickOn(s, qPrintable(name)), name);
        QVERIFY(isShown(s, "ImageGreen1"));
        if (combo->itemText(at) != given.answer) {
            QSignalSpy wrong(s, &tasks::TaskScreen::wrongName);
            combo->setCurrentIndex(at);
            QCOMPARE(clickOn(s, "ImageRed2"), QStringLiteral("ImageRed2"));
            QCOMPARE(wrong.size(), 1);
            ++wrongByPlace;
        }
        combo->setCurrentIndex(combo->findText(given.answer, Qt::MatchExactly));
        QCOMPARE(clickOn(s, "ImageRed2"), QStringLiteral("ImageRed2"));
        QVERIFY(isShown(s, "ImageNext"));
    }
    QVERIFY(wrongByPlace > 0);
}

void ShuffleTest::theRunFileKeepsTheSeedAndThePacksOrder()
{
    // The run's file keeps its seed and its tasks in the pack's order, so that a class's runs line up by task; an
    // unfinished one keeps the tasks done, in the order they were done.
    const pack::Pack &pack = packWith(QJsonObject{{"tasks", true}});
    QTemporaryDir results;
    app::RunRecorder *recorder = nullptr;
    Run run({}, ui::Input::Mouse, pack,
            [&](app::ScreenChain &chain) {
                recorder = new app::RunRecorder(chain, pack, QStringLiteral("Иванова <b>&amp;"),
                                                QStringLiteral("=7Б"), {.dir = results.path(), .computer = "pc1"});
            },
            kSeed);
    const QList<int> order = run.chain().order().tasks;
    QVERIFY(order.first() != 0);
    QSignalSpy kept(recorder, &app::RunRecorder::keptSoFar);
    auto *first = qobject_cast<tasks::TaskScreen *>(run.current());
    QCOMPARE(clickOn(first, qPrintable(ui::names::fragmentButton(2))), ui::names::fragmentButton(2));
    QCOMPARE(clickOn(first, qPrintable(ui::names::piece(3))), ui::names::piece(3)); // a wrong pair
    QVERIFY(solveTask(first));
    run.tick(1, 7);
    QCOMPARE(clickOn(first, "ImageNext"), QStringLiteral("ImageNext"));
    QTRY_VERIFY(std::ranges::any_of(kept, [](const QList<QVariant> &k) { return k[1].toInt() == 1; }));
    const QStringList files = QDir(results.path()).entryList({QStringLiteral("*.json")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QFile file(QDir(results.path()).filePath(files[0]));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString why;
    const std::optional<results::RunRecord> read = results::fromJson(file.readAll(), &why);
    QVERIFY2(read, qPrintable(why));
    QCOMPARE(read->seed, std::optional(kSeed));
    QCOMPARE(read->tasks.size(), 1);
    QCOMPARE(read->tasks[0].answer, pack.quiz().tasks[order[0]].answer);
    QCOMPARE(read->tasks[0].wrongPairs, 1);
    QCOMPARE(read->tasks[0].seconds, 7);
    // The whole run, in the pack's order.
    const results::RunRecord &record = recorder->record();
    QCOMPARE(record.tasks.size(), pack.quiz().tasks.size());
    for (qsizetype i = 0; i < record.tasks.size(); ++i) {
        QCOMPARE(record.tasks[i].answer, pack.quiz().tasks[i].answer);
        QCOMPARE(record.tasks[i].wrongPairs, i == order[0] ? 1 : 0);
    }
}

void ShuffleTest::aPackOfShuffledTasksIsDrawnWhole()
{
    // A run may begin with any of its tasks when they are shuffled: every picture is drawn before it starts, none
    // left to be drawn screen by screen in the pack's order.
    for (const bool tasks : {false, true}) {
        QTemporaryDir dir;
        copyFolder(m_dir.filePath(QStringLiteral("builtin")), dir.path());
        editJson(dir.path(), QStringLiteral("shuffle"), QJsonObject{{"tasks", tasks}, {"names", true}});
        const pack::Loaded loaded = pack::load(dir.path(), pack::DrawnWhen::ScreenByScreen);
        QVERIFY2(loaded.pack, qPrintable(problems(loaded)));
        QCOMPARE(loaded.pack->late() == nullptr, tasks);
    }
}

void ShuffleTest::theSeedOptionIsReadWithinItsLimits_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<qint64>("seed"); // -1: a mistake
    QTest::newRow("0") << QStringList{"--pack", "p", "--seed", "0"} << qint64(0);
    QTest::newRow("the largest") << QStringList{"--seed", "4294967295", "--pack", "p"} << qint64(4294967295);
    QTest::newRow("one past it") << QStringList{"--pack", "p", "--seed", "4294967296"} << qint64(-1);
    QTest::newRow("-1") << QStringList{"--pack", "p", "--seed=-1"} << qint64(-1);
    QTest::newRow("signed") << QStringList{"--pack", "p", "--seed", "+5"} << qint64(-1);
    QTest::newRow("hexadecimal") << QStringList{"--pack", "p", "--seed", "0x10"} << qint64(-1);
    QTest::newRow("empty") << QStringList{"--pack", "p", "--seed", ""} << qint64(-1);
    QTest::newRow("twice") << QStringList{"--pack", "p", "--seed", "1", "--seed", "2"} << qint64(-1);
    QTest::newRow("without a pack") << QStringList{"--seed", "5"} << qint64(-1);
    QTest::newRow("with --results") << QStringList{"--results", "r", "--pack", "p", "--seed", "9"} << qint64(9);
}

void ShuffleTest::theSeedOptionIsReadWithinItsLimits()
{
    QFETCH(QStringList, arguments);
    QFETCH(qint64, seed);
    const app::CommandLine line = app::readCommandLine(QStringList{"instrument-quiz"} + arguments).commandLine;
    QCOMPARE(line.status, seed < 0 ? 2 : 0);
    QCOMPARE(line.seed.has_value(), seed >= 0);
    if (seed >= 0)
        QCOMPARE(qint64(*line.seed), seed);
}

QTEST_MAIN(ShuffleTest)
#include "tst_shuffle.moc"
