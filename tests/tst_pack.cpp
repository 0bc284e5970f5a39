// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Teachers' packs: the built-in quiz written as a pack and read back is the
// same quiz, drawn pixel for pixel alike; the example pack runs to its end;
// and every kind of bad pack is refused with its place and a clear reason.

#include "app/refusedpack.h"
#include "builtin/pictures.h"
#include "screens/finaltest.h"
#include "screens/resultsscreen.h"
#include "model/names.h"
#include "builtin/export.h"
#include "pack/draft.h"
#include "pack/pack.h"
#include "pack/quizid.h"
#include "pack/write.h"
#include "packfixture.h"
#include "quiztest.h"
#include "screens/taskscreen.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

using namespace quiz;

Q_DECLARE_METATYPE(std::optional<quiz::pack::Marking>)
Q_DECLARE_METATYPE(quiz::pack::Shuffle)
using namespace quiz::test;

namespace {

// Folder of the example pack that ships with the program. The build supplies QUIZ_EXAMPLES_DIR.
// Several tests read it in place and check that loading leaves its listing unchanged. Others copy
// it first and change only the copy.
const QString kExample = QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters");


// Where two pictures of one size differ: the rectangle around every pixel that does.
QRect difference(const QImage &a, const QImage &b)
{
    // Pictures of different sizes return the union of both rectangles. That union is never empty,
    // so the caller's isEmpty() check fails as it would for a pixel difference.
    if (a.size() != b.size())
        return a.rect().united(b.rect());
    // Both sides are converted to one format so that pixel() compares like values, whatever format
    // each grab came in.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    // An empty QRect united with a 1 x 1 rectangle gives that rectangle, so the first differing
    // pixel starts the box. For example, differing pixels at (3, 2) and (5, 4) give QRect(3, 2, 3,
    // 3).
    QRect around;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            if (x.pixel(col, row) != y.pixel(col, row))
                around = around.united(QRect(col, row, 1, 1));
    // Empty exactly when every pixel matches.
    return around;
}

// Each picture of a pack's catalogue: its name, file, size, transparency, photograph and region.
QStringList catalogueRows(const pack::Pack &p)
{
    // One string per picture, so a failed QCOMPARE of two lists shows the picture that differs and
    // in which field.
    QStringList all;
    // Rows come in the catalogue's own order, so comparing two catalogues also checks that they
    // list their pictures in the same order.
    for (const assets::Picture *r : p.pictures().rows())
        all << QStringLiteral("%1 %2 %3x%4 %5 %6 [%7, %8, %9, %10]")
                   .arg(r->name, r->art).arg(r->width).arg(r->height).arg(int(r->alpha))
                   .arg(r->photo).arg(r->region.x0).arg(r->region.y0).arg(r->region.x1).arg(r->region.y1);
    return all;
}

// The screen as its pupil sees it: the active window, where a field with the
// focus shows its cursor.
QImage activeGrab(ui::Screen *s)
{
    // Without an active window, a focused line edit draws no cursor. Both grabs of a comparison go
    // through here, so a cursor shown on one side only would count as a difference.
    QApplication::setActiveWindow(s);
    return s->grab().toImage();
}

// Solves whatever screen n is, as a pupil does, and leaves it by its arrow.
void solve(Run &run, int n, const pack::Quiz &quiz)
{
    // Screens are numbered from 1 in the order of the run's chain.
    ui::Screen *s = run.screen(n);
    if (auto *task = qobject_cast<tasks::TaskScreen *>(s)) {
        // QVERIFY returns only from solve, so the caller's next check still runs after a failure
        // here.
        QVERIFY(solveTask(task));
    } else if (qobject_cast<closing::FinalTestScreen *>(s)) {
        // Item i's field takes that item's first right answer. Clicking its light ImageR(i+1)
        // checks it: lights are numbered from 1.
        for (qsizetype i = 0; i < quiz.finalTest.items.size(); ++i) {
            const pack::NamingItem &item = quiz.finalTest.items[i];
            replaceText(s->findChild<QLineEdit *>(qstr(item.field)), qstr(item.answer));
            const QString light = QStringLiteral("ImageR%1").arg(i + 1);
            // clickOn returns the name of the widget that took the click. Comparing it with the
            // light's name proves the click landed on that light and not on something over it.
            QCOMPARE(clickOn(s, qPrintable(light)), light);
        }
    }
}

// A bad pack: the example pack with one fault put in, where it is reported, and why.
struct BadPack {
    // Also the data tag of its row in badPackIsRefusedWithItsPlace.
    const char *name;
    // Changes a fresh copy of the full-form pack in the given folder. It may use QVERIFY, which
    // returns only from the lambda.
    std::function<void(const QString &dir)> spoil;
    const char *place;     // the JSON path reported, or the whole file's ""
    const char *what;      // a part of the reason
    // When true, the pack must still load and the problem must be a warning. When false, the pack
    // must be refused and the problem must be an error.
    bool runs = false;     // only a warning: the pack still runs
};

// The first task's photograph reference, which most picture faults replace.
const QString kPhotoFile = QStringLiteral("tasks[0].photo.file");

// Rebuilt on each call. The data function and the test both call it and match rows by index, so
// the list must come out in the same order every time.
std::vector<BadPack> badPacks()
{
    // Makes a spoiler that sets one JSON path to v. An undefined value removes the key, as in the
    // "no format" row.
    const auto set = [](const QString &path, QJsonValue v) {
        return [path, v](const QString &dir) { editJson(dir, path, v); };
    };
    // Makes a spoiler that writes a new file with the given bytes into the pack and points the
    // first task's photograph at it.
    const auto photo = [](const QString &file, const QByteArray &data) {
        return [file, data](const QString &dir) {
            writeFile(dir, file, data);
            editJson(dir, kPhotoFile, file);
        };
    };
    // Each row's place is the JSON path the loader reports, and its reason is matched as a
    // substring. So "what" may be any part of the full message.
    return {
        {"malformed JSON", [](const QString &dir) { writeFile(dir, "quiz.json", "{\n  \"format\": 1,\n  \"tasks\": [\n"); },
         "", "line 4, column 1"},
        {"not an object", [](const QString &dir) { writeFile(dir, "quiz.json", "[1, 2]"); }, "", "must be an object"},
        {"no quiz.json", [](const QString &dir) { QFile::remove(QDir(dir).filePath("quiz.json")); }, "", "no readable quiz.json"},
        {"later format", set("format", 3), "format", "this program reads formats 1 to 2"},
        {"no format", set("format", QJsonValue(QJsonValue::Undefined)), "format", "is missing"},
        {"unknown key", set("tasks[0].colour", "red"), "tasks[0].colour", "unknown key \"colour\"", true},
        {"no tasks", set("tasks", QJsonArray()), "tasks", "allowed: 1 to 20"},
        {"no fragments", set("tasks[0].fragments", QJsonArray()), "tasks[0].fragments", "allowed: 1 to 10"},
        {"too many final items",
         [](const QString &dir) {
             // Reads the copied quiz.json to reuse its first final item, so that all 13 entries
             // are otherwise valid and only their count is wrong.
             QFile f(QDir(dir).filePath("quiz.json"));
             QVERIFY(f.open(QIODevice::ReadOnly));
             const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
             QJsonArray items;
             for (int i = 0; i < 13; ++i)
                 items.append(root["final"]["items"][0]);
             editJson(dir, "final.items", items);
         },
         "final.items", "has 13 entries; allowed: 0 to 12"},
        // The second item gives its right answers as a list.
        {"forgiving not an object", set("final.forgive", true), "final.forgive", "must be an object"},
        {"forgiving by a word", set("final.forgive", QJsonObject{{"case", "yes"}}), "final.forgive.case", "true or false"},
        {"forgiving what it cannot", set("final.forgive", QJsonObject{{"yo", true}}), "final.forgive.yo",
         "unknown key", true},
        {"an answer beside the answers", set("final.items[1].answer", "амперметр"), "final.items[1].answers",
         "is given beside \"answer\""},
        {"no right answer", set("final.items[1].answers", QJsonArray()), "final.items[1].answers",
         "has 0 entries; allowed: 1 to 10"},
        {"eleven right answers",
         [](const QString &dir) {
             // Eleven distinct answers, one past the limit of ten.
             QJsonArray answers;
             for (int i = 0; i < 11; ++i)
                 answers.append(QStringLiteral("измеритель %1").arg(i));
             editJson(dir, "final.items[1].answers", answers);
         },
         "final.items[1].answers", "has 11 entries; allowed: 1 to 10"},
        {"a right answer twice", set("final.items[1].answers", QJsonArray{"амперметр", "=a", "амперметр"}),
         "final.items[1].answers[2]", "is the same as answer 1"},
        {"right answers alike", set("final.items[1].answers", QJsonArray{"<b>", "амперметр", "ампер\u00adметр"}),
         "final.items[1].answers[2]", "is the same as answer 2"},
        {"a capital in a second answer", set("final.items[1].answers", QJsonArray{"амперметр", "Амперметр"}),
         "final.items[1].answers[1]", "has capital letters"},
        {"a space after a second answer", set("final.items[1].answers", QJsonArray{"амперметр", "ампер "}),
         "final.items[1].answers[1]", "begins or ends with a space"},
        {"missing picture", set(kPhotoFile, "missing.svg"), "tasks[0].photo.file", "is not in the pack's folder"},
        {"path up", set(kPhotoFile, "../electric-meters/ammeter.svg"), "tasks[0].photo.file", "is not a file of the pack"},
        {"absolute path", set(kPhotoFile, "/usr/share/pixmaps/debian-logo.png"), "tasks[0].photo.file", "is not a file of the pack"},
        {"embedded resource", set(kPhotoFile, ":/art/ruler.svg"), "tasks[0].photo.file", "is not a file of the pack"},
        {"link outside",
         [](const QString &dir) {
             // A symbolic link inside the pack that points at outside.svg, which the test copies
             // beside the pack's folder.
             QVERIFY(QFile::link(QDir(dir).filePath("../outside.svg"), QDir(dir).filePath("linked.svg")));
             editJson(dir, kPhotoFile, "linked.svg");
         },
         "tasks[0].photo.file", "leads outside the pack's folder"},
        {"folder for a picture",
         [](const QString &dir) {
             // A folder whose name has a picture's extension, so that only the check for a regular
             // file refuses it.
             QDir(dir).mkdir("folder.svg");
             editJson(dir, kPhotoFile, "folder.svg");
         },
         "tasks[0].photo.file", "is not a readable file"},
        {"not a picture kind", set(kPhotoFile, "quiz.json"), "tasks[0].photo.file",
         "\"quiz.json\" is neither SVG, PNG nor JPEG; allowed: .svg, .png, .jpg and .jpeg files"},
        {"SVG that does not draw", photo("broken.svg", "<svg><g>"), "tasks[0].photo", "is not SVG that can be read"},
        {"SVG fetching a file",
         photo("fetching.svg", "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>"
                               "<image xlink:href='file:///etc/hostname' width='10' height='10'/></svg>"),
         "tasks[0].photo", "refers to \"file:///etc/hostname\""},
        {"compressed SVG", photo("packed.svg", QByteArray("\x1f\x8b\x08\x00", 4) + QByteArray(64, 'x')),
         "tasks[0].photo", "is compressed"},
        {"PNG too large",
         [](const QString &dir) {
             // 8000 x 7000 is 56,000,000 pixels, over the 50-megapixel limit. A one-bit format
             // keeps the saved file small.
             QImage huge(8000, 7000, QImage::Format_Mono);
             huge.fill(0);
             QVERIFY(huge.save(QDir(dir).filePath("huge.png")));
             editJson(dir, "tasks[0].photo", QJsonObject{{"file", "huge.png"}});
         },
         "tasks[0].photo",
         "\"huge.png\" is 8000 x 7000 pixels (56 megapixels); allowed: up to 50 megapixels; save it smaller"},
        {"JPEG too large when upright",
         [](const QString &dir) {
             // Stored as 5001 x 10000, which is 50,010,000 pixels. Orientation 6 makes it 10000 x
             // 5001 upright, which is the size the message reports.
             QImage huge(5001, 10000, QImage::Format_Grayscale8);
             huge.fill(0);
             writeFile(dir, "huge.jpg", withOrientation(encoded(huge, "jpeg"), 6));
             editJson(dir, "tasks[0].photo", QJsonObject{{"file", "huge.jpg"}});
         },
         "tasks[0].photo",
         "\"huge.jpg\" is 10000 x 5001 pixels (50.01 megapixels); allowed: up to 50 megapixels; save it smaller"},
        {"PNG that is not", photo("fake.png", "GIF89a"), "tasks[0].photo",
         "\"fake.png\" is a GIF picture; allowed: SVG, PNG and JPEG pictures"},
        {"large PNG cut short",
         [](const QString &dir) {
             // Decoded in a child, which tells only that it failed.
             const QByteArray whole = encoded(quarters(8000, 6000, QImage::Format_Grayscale8), "png");
             // Keeps only the first half of the encoded bytes. The limit of 50 megapixels is not
             // passed (8000 x 6000 is 48), so the refusal comes from decoding alone.
             writeFile(dir, "cut.png", whole.left(whole.size() / 2));
             editJson(dir, "tasks[0].photo", QJsonObject{{"file", "cut.png"}, {"width", 300}, {"height", 290}});
         },
         "tasks[0].photo", "\"cut.png\" is a PNG picture that cannot be decoded whole (it is damaged or cut short)"},
        {"PNG cut short",
         [](const QString &dir) {
             // A varied pattern, so that the compressed pixel data fills most of the file instead
             // of a few bytes that might survive the cut.
             QImage img(300, 300, QImage::Format_RGB32);
             for (int y = 0; y < img.height(); ++y)
                 for (int x = 0; x < img.width(); ++x)
                     img.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
             QVERIFY(img.save(QDir(dir).filePath("cut.png")));
             QFile f(QDir(dir).filePath("cut.png"));
             // QFile::resize works on the file by name, so f need not be opened first.
             QVERIFY(f.resize(f.size() / 2)); // the header stays, half the pixels go
             editJson(dir, kPhotoFile, "cut.png");
         },
         "tasks[0].photo", "\"cut.png\" is a PNG picture that cannot be decoded whole"},
        {"see-through photograph",
         [](const QString &dir) {
             // Every pixel is fully transparent. The report names the first pixel checked, (0, 0).
             // This is a warning only, so the pack still runs.
             QImage img(300, 300, QImage::Format_ARGB32);
             img.fill(Qt::transparent);
             QVERIFY(img.save(QDir(dir).filePath("clear.png")));
             editJson(dir, kPhotoFile, "clear.png");
         },
         "tasks[0].photo", "pixel (0, 0) is not opaque", true},
        {"picture shown too large", set("tasks[0].photo.width", 5000), "tasks[0].photo.width",
         "whole number from 1 to 2000"},
        {"region outside its photograph", set("tasks[0].fragments[0].region", numbers({0, 0, 300, 10})),
         "tasks[0].fragments[0].region", "is not a region of the photograph; allowed: x0 <= x1 <= 299"},
        {"button outside its window", set("tasks[0].fragments[0].button", numbers({11000, 100, 1000, 500})),
         "tasks[0].fragments[0].button", "lies outside its window; allowed: within 11310 x 8520 twips"},
        {"picture outside its window", set("final.items[1].photoRect", numbers({14385, 0, 100, 100})),
         "final.items[1].photoRect", "lies outside its window"},
        // Slips that would mark a pupil's right answer wrong, or show a screen the pupil cannot work.
        {"final answer with a capital", set("final.items[0].answer", "Вольтметр"), "final.items[0].answer",
         "has capital letters, and the pupils type names in lower case"},
        {"final answer ending in a space", set("final.items[0].answer", "вольтметр "), "final.items[0].answer",
         "begins or ends with a space"},
        {"button without the photograph's place", set("tasks[0].fragments[0].button", numbers({1680, 1905, 1275, 1050})),
         "tasks[0].fragments[0].button", "covers 0 % of the hole its piece leaves, which lies at [2400, 3345, 1275, 1050]"},
        {"regions overlapping", set("tasks[1].fragments[1].region", numbers({100, 80, 189, 169})),
         "tasks[1].fragments[1].region", "overlaps the region of fragment 1 by 70 x 80 pixels"},
        {"fragment a pupil cannot see", set("tasks[0].fragments[0].region", numbers({110, 125, 110, 194})),
         "tasks[0].fragments[0].region", "is 1 x 70 pixels as shown, too small for a pupil to see and click"},
        {"answer of two alphabets", set("final.items[0].answer", "aмперметр"), "final.items[0].answer",
         "its letter \"a\" (U+0061) is Latin, the other letters Cyrillic"},
        {"photograph larger than its window", set("tasks[0].photo.width", 1000), "tasks[0].photoPlace",
         "lies outside its window"},
        {"piece mostly off its window", set("tasks[0].fragments[0].place", numbers({10800, 4500})),
         "tasks[0].fragments[0].place", "leaves 40 % of the piece inside its window"},
        {"light past its window", set("tasks[0].checkLight", numbers({11000, 6510})), "tasks[0].checkLight",
         "lies outside its window"},
        {"name of the screen's own", set("tasks[1].labels",
                                         QJsonArray{QJsonObject{{"name", "Combo1"}, {"rect", numbers({0, 0, 100, 100})},
                                                                {"text", "x"}, {"font", QJsonObject{{"face", "sans"}, {"px", 12}}}}}),
         "tasks[1].labels[0].name", "\"Combo1\" is the name of another element"},
        {"two fields of one name", set("final.items[1].field", "Text1"), "final.items[1].field",
         "\"Text1\" is the name of another element"},
        {"name twice in the list", set("tasks[0].names[1]", "Вольтметр"), "tasks[0].names[1]", "is in the list twice"},
        {"answer not in the list", set("tasks[0].answer", "Термометр"), "tasks[0].answer", "is not in \"names\""},
        {"empty text", set("tasks[1].caption", "  "), "tasks[1].caption", "is empty"},
        {"control character", set("results.title", "Конец\x07"), "results.title", "holds a control character"},
        {"text for a number", set("tasks[0].arrowLeft", "10560"), "tasks[0].arrowLeft", "not a text"},
        {"huge number", set("tasks[0].clockLeft", 1e300), "tasks[0].clockLeft", "whole number from 0 to 8535"},
        {"fraction", set("tasks[0].list.tabIndex", 2.5), "tasks[0].list.tabIndex", "whole number from 0 to 99, not 2.5"},
        {"missing value", set("tasks[0].answer", QJsonValue(QJsonValue::Undefined)), "tasks[0].answer",
         "is missing; it must be a text in quotes"},
        {"tab order twice", set("tasks[0].fragments[1].tabIndex", 0), "tasks[0].fragments[1].tabIndex",
         "0 is the place of another element in the tab order"},
        {"list for an object", set("final", QJsonArray()), "final", "must be an object"},
        {"colour", set("tasks[0].labels", QJsonArray{QJsonObject{{"name", "Note"}, {"rect", numbers({0, 0, 100, 100})},
                                                                  {"text", "x"}, {"colour", "red"},
                                                                  {"font", QJsonObject{{"face", "sans"}, {"px", 12}}}}}),
         "tasks[0].labels[0].colour", "must be a colour such as \"#c00000\""},
    };
}

} // namespace

// The private slots are run by QTest in the order they are declared, after initTestCase. A slot
// with a _data companion runs once per row of that companion.
class PackTest : public QObject {
    Q_OBJECT

private slots:
    // Exports the built-in quiz once and loads it. Several later slots and one data function
    // depend on both the folder and the loaded pack.
    void initTestCase();
    void exportedQuizReadsAsTheBuiltInTables();
    void exportedQuizDrawsEveryScreenAlike();
    void examplePackRunsToItsEnd();
    void packWithoutFinalTestEndsOnResults();
    void everyRightAnswerCounts_data();
    void everyRightAnswerCounts();
    void typedNamesAreForgivenAsThePackSays_data();
    void typedNamesAreForgivenAsThePackSays();
    void textSavedOnWindowsReads();
    void pictureIsDrawnAsItWasSaved_data();
    void pictureIsDrawnAsItWasSaved();
    void taskOfOneToTenFragments_data();
    void taskOfOneToTenFragments();
    void badPackIsRefusedWithItsPlace_data();
    void badPackIsRefusedWithItsPlace();
    void aKeyIsNamedAsItIsGiven_data();
    void aKeyIsNamedAsItIsGiven();
    void exportNeedsAnEmptyFolder();
    void refusedPackIsShownWithItsProblems();
    void writtenQuizIsTheFileItWasReadFrom_data();
    void writtenQuizIsTheFileItWasReadFrom();
    void theMarkIsTheQuizsOwn_data();
    void theMarkIsTheQuizsOwn();
    void markingIsReadWithinItsLimits_data();
    void markingIsReadWithinItsLimits();
    void shufflingIsReadAndWrittenOnlyWhenAsked_data();
    void shufflingIsReadAndWrittenOnlyWhenAsked();
    void theReviewIsAskedByTrueAlone_data();
    void theReviewIsAskedByTrueAlone();
    void theIdIsKeptWithinItsLimit_data();
    void theIdIsKeptWithinItsLimit();

private:
    // Lives as long as the test object, so the exported folder stays on disk for every slot that
    // reads its path.
    QTemporaryDir m_exported;
    // The exported pack as loaded in initTestCase. It is null if that load failed, and then QTest
    // skips the other slots.
    std::unique_ptr<pack::Pack> m_pack;
};

void PackTest::initTestCase()
{
    // An empty result means the export succeeded. Any problem is printed through said().
    const auto problem = pack::exportBuiltIn(m_exported.path());
    QVERIFY2(!problem, qPrintable(said(problem)));
    // Taken before loading and compared after, so loading is shown to write nothing into the
    // pack's folder.
    const QStringList before = listing(m_exported.path());
    pack::Loaded loaded = loadPack(m_exported.path());
    QVERIFY2(loaded.pack, qPrintable(problems(loaded)));
    // Form3's loose Image3 reaches past the window's right edge by design.
    QCOMPARE(problems(loaded), QStringLiteral("quiz.json: tasks[2].fragments[1].place (task 3, fragment 2): warning: reaches past the "
                                              "edge of its window (11310 x 8520 twips); the pupil sees only part of it"));
    // Compared with the listing taken before the load.
    QCOMPARE(listing(m_exported.path()), before);
    m_pack = std::move(loaded.pack);
}

// Every value of the quiz comes back, and every picture by the same name,
// from the same file, at the same size, with the same transparency and region.
void PackTest::exportedQuizReadsAsTheBuiltInTables()
{
    const pack::Pack &built = pack::builtIn();
    // Compares whole quizzes with the quiz type's ==. The catalogue comparison that follows covers
    // what the quiz does not hold: each picture's file, size, transparency and region.
    QVERIFY(m_pack->quiz() == built.quiz());
    QCOMPARE(catalogueRows(*m_pack), catalogueRows(built));
}

// Each screen at its start and solved, from the built-in quiz and from the
// pack: the same pixels, and the same step to the same next screen.
void PackTest::exportedQuizDrawsEveryScreenAlike()
{
    // Two runs side by side, one from the tables compiled in and one from the exported pack. Both
    // are driven with the mouse.
    Run built({}, ui::Input::Mouse, pack::builtIn());
    Run read({}, ui::Input::Mouse, *m_pack);
    const int screens = built.chain().count();
    QCOMPARE(read.chain().count(), screens);
    for (int n = 1; n <= screens; ++n) {
        // Checks that the previous ImageNext click moved the read run on by exactly one screen.
        QCOMPARE(read.chain().current(), n);
        for (const char *moment : {"start", "solved"}) {
            // moment is a const char *. Comparing it through string_view compares the text. A
            // plain == would compare pointers.
            if (moment == std::string_view("solved")) {
                // Both runs are solved in the same way, each from its own quiz's answers, so a
                // difference in the answers would also show in the pixels.
                solve(built, n, pack::builtIn().quiz());
                solve(read, n, m_pack->quiz());
            }
            const QImage a = activeGrab(built.screen(n)), b = activeGrab(read.screen(n));
            const QString file = QStringLiteral("pack-Form%1-%2.png").arg(n).arg(QLatin1String(moment));
            // The pack's screen is always saved. The built-in one is saved only when the images
            // differ, which gives a pair to compare by eye.
            grab(read.screen(n), file);
            if (a != b)
                grab(built.screen(n), QStringLiteral("built-") + file);
            const QRect differs = difference(a, b);
            QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("%1 differs from the built-in quiz's in (%2, %3) %4 x %5")
                                                       .arg(file).arg(differs.x()).arg(differs.y())
                                                       .arg(differs.width()).arg(differs.height())));
        }
        // The last screen has no ImageNext. It is left by Command2 after the loop.
        if (n < screens) {
            QCOMPARE(clickOn(read.screen(n), "ImageNext"), QStringLiteral("ImageNext"));
            QCOMPARE(clickOn(built.screen(n), "ImageNext"), QStringLiteral("ImageNext"));
        }
    }
    // Only the read run is ended. Exit status 0 means its last screen closed the program normally.
    QCOMPARE(clickOn(read.current(), "Command2"), QStringLiteral("Command2"));
    QCOMPARE(read.exitStatus(), 0);
}

// The example pack checks clean and is taken from its first task to "Выход".
void PackTest::examplePackRunsToItsEnd()
{
    const QStringList before = listing(kExample);
    pack::Loaded loaded = loadPack(kExample);
    // The example pack must load with no problem at all, warnings included.
    QVERIFY2(loaded.pack && loaded.problems.empty(), qPrintable(problems(loaded)));
    // Compared with the listing taken before the load.
    QCOMPARE(listing(kExample), before);
    const pack::Quiz &quiz = loaded.pack->quiz();
    Run run({}, ui::Input::Mouse, *loaded.pack);
    QCOMPARE(run.chain().count(), 4); // two tasks, the final test, the results
    // Screens 1 to 3 are the two tasks and the final test. Screen 4, the results, has no
    // ImageNext.
    for (int n = 1; n <= 3; ++n) {
        grab(run.screen(n), QStringLiteral("example-Form%1-start.png").arg(n));
        solve(run, n, quiz);
        grab(run.screen(n), QStringLiteral("example-Form%1-solved.png").arg(n));
        QCOMPARE(clickOn(run.screen(n), "ImageNext"), QStringLiteral("ImageNext"));
    }
    // The results screen's heading comes from the example pack.
    QCOMPARE(labelText(run.screen(4), "Label1"), qstr("Викторина пройдена!"));
    grab(run.screen(4), QStringLiteral("example-Form4.png"));
    QCOMPARE(clickOn(run.screen(4), "Command2"), QStringLiteral("Command2"));
    QCOMPARE(run.exitStatus(), 0);
}

// A pack with no final test goes from its last task to the results.
void PackTest::packWithoutFinalTestEndsOnResults()
{
    QTemporaryDir dir;
    copyFullForm(dir.path());
    // Removes the whole final test from the copy.
    editJson(dir.path(), "final", QJsonValue(QJsonValue::Undefined));
    pack::Loaded loaded = loadPack(dir.path());
    QVERIFY2(loaded.pack && loaded.problems.empty(), qPrintable(problems(loaded)));
    const pack::Quiz &quiz = loaded.pack->quiz();
    Run run({}, ui::Input::Mouse, *loaded.pack);
    // Two tasks and the results, with no final-test screen between them.
    QCOMPARE(run.chain().count(), 3);
    for (int n = 1; n <= 2; ++n) {
        solve(run, n, quiz);
        QCOMPARE(clickOn(run.screen(n), "ImageNext"), QStringLiteral("ImageNext"));
    }
    // The results screen directly follows the last task, so screen 3 ends the run.
    QCOMPARE(clickOn(run.screen(3), "Command2"), QStringLiteral("Command2"));
    QCOMPARE(run.exitStatus(), 0);
}

void PackTest::everyRightAnswerCounts_data()
{
    QTest::addColumn<QJsonArray>("answers");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    // The full-form pack's second final item, given two right answers.
    const QJsonArray two{"амперметр", "измеритель силы тока"};
    QTest::newRow("the first") << two << qstr("амперметр") << true;
    QTest::newRow("the second") << two << qstr("измеритель силы тока") << true;
    // A capital is not forgiven when the pack gives no forgive setting.
    QTest::newRow("the second with a capital") << two << qstr("Измеритель силы тока") << false;
    // The typed name must match a whole answer. A leading part of one is wrong.
    QTest::newRow("half of the second") << two << qstr("измеритель") << false;
    QTest::newRow("another item's") << two << qstr("вольтметр") << false;
    // Ten answers, the most allowed. The "=" and the markup show that an answer is matched as
    // literal text, even when it looks like a formula or HTML.
    QJsonArray ten;
    for (int i = 1; i <= 10; ++i)
        ten.append(QStringLiteral("=измеритель <b>%1</b>").arg(i));
    QTest::newRow("the last of ten") << ten << qstr("=измеритель <b>10</b>") << true;
    QTest::newRow("one not among ten") << ten << qstr("=измеритель <b>11</b>") << false;
}

// An item that gives several right answers takes each of them, exactly, and
// its hint shows the first.
void PackTest::everyRightAnswerCounts()
{
    QFETCH(QJsonArray, answers);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QTemporaryDir dir;
    copyFullForm(dir.path());
    // Replaces the second item's list of answers. Each row here passes the limits, so the load
    // below must be clean.
    editJson(dir.path(), "final.items[1].answers", answers);
    pack::Loaded loaded = loadPack(dir.path());
    QVERIFY2(loaded.pack && loaded.problems.empty(), qPrintable(problems(loaded)));
    const pack::Quiz &quiz = loaded.pack->quiz();
    const pack::NamingItem &item = quiz.finalTest.items[1];
    // The item's answer field, which the hint shows, is the first of the list.
    QCOMPARE(item.answer, answers.first().toString());
    Run run({}, ui::Input::Mouse, *loaded.pack);
    // Tasks fill screens 1 to tasks.size(), so the final test follows them. jumpTo goes straight
    // there, without solving the tasks.
    const int n = int(quiz.tasks.size()) + 1;
    run.jumpTo(n);
    ui::Screen *s = run.screen(n);
    // Item 1's own field is used, whatever the pack names it.
    replaceText(s->findChild<QLineEdit *>(item.field), typed);
    // ImageR2 is the light of the second item, which is index 1.
    QCOMPARE(clickOn(s, "ImageR2"), QStringLiteral("ImageR2"));
    // The green mark ImageG2 shows for a right answer. The hint label shows only for a wrong one.
    QCOMPARE(isShown(s, "ImageG2"), right);
    QCOMPARE(isShown(s, qPrintable(item.hint)), !right);
    if (!right)
        QCOMPARE(labelText(s, qPrintable(item.hint)), answers.first().toString());
}

void PackTest::typedNamesAreForgivenAsThePackSays_data()
{
    // Each row gives the value for final.forgive. An undefined value removes the key.
    QTest::addColumn<QJsonValue>("forgive"); // undefined: not given
    QTest::addColumn<int>("item"); // of the full-form pack's: «вольтметр», or «амперметр» and «измеритель силы тока»
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    const QJsonValue none(QJsonValue::Undefined);
    // The settings: letter case alone, blanks alone, and both together.
    const QJsonObject letterCase{{"case", true}}, spaces{{"spaces", true}}, both{{"case", true}, {"spaces", true}};
    QTest::newRow("exact, as typed") << none << 0 << qstr("вольтметр") << true;
    QTest::newRow("exact, a capital") << none << 0 << qstr("Вольтметр") << false;
    QTest::newRow("exact, a blank after") << none << 0 << qstr("вольтметр ") << false;
    // Both keys given as false behave as no forgive key at all.
    QTest::newRow("nothing forgiven") << QJsonValue(QJsonObject{{"case", false}, {"spaces", false}}) << 0
                                      << qstr("Вольтметр") << false;
    QTest::newRow("case, a capital") << QJsonValue(letterCase) << 0 << qstr("Вольтметр") << true;
    QTest::newRow("case, all capitals") << QJsonValue(letterCase) << 0 << qstr("ВОЛЬТМЕТР") << true;
    QTest::newRow("case, a blank after") << QJsonValue(letterCase) << 0 << qstr("вольтметр ") << false;
    // Forgiving the case does not make ё equal to е.
    QTest::newRow("case, ё for е") << QJsonValue(letterCase) << 0 << qstr("вольтмётр") << false;
    QTest::newRow("spaces, at both ends") << QJsonValue(spaces) << 0 << qstr("  вольтметр\t") << true;
    QTest::newRow("spaces, two between words") << QJsonValue(spaces) << 1 << qstr("измеритель  силы тока") << true;
    // Forgiving blanks covers the ends and the runs between words, not a blank added inside a
    // word.
    QTest::newRow("spaces, a blank inside a word") << QJsonValue(spaces) << 0 << qstr("вольт метр") << false;
    QTest::newRow("spaces, none between words") << QJsonValue(spaces) << 1 << qstr("измерительсилы тока") << false;
    QTest::newRow("spaces, a capital") << QJsonValue(spaces) << 0 << qstr("Вольтметр") << false;
    QTest::newRow("both") << QJsonValue(both) << 1 << qstr(" Измеритель  СИЛЫ тока ") << true;
    QTest::newRow("both, another name") << QJsonValue(both) << 1 << qstr("Вольтметр") << false;
}

// A pack may forgive the case of the letters, or blanks at the ends and
// between the words, of a typed name, each alone; the note under the heading
// says what is asked when the pack gives none of its own.
void PackTest::typedNamesAreForgivenAsThePackSays()
{
    QFETCH(QJsonValue, forgive);
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QTemporaryDir dir;
    copyFullForm(dir.path());
    // Without the pack's own note, Label2 shows the program's default wording, which depends on
    // the case setting.
    editJson(dir.path(), "final.note", QJsonValue(QJsonValue::Undefined));
    // Each row's value for final.forgive. An undefined value removes the key.
    editJson(dir.path(), "final.forgive", forgive);
    pack::Loaded loaded = loadPack(dir.path());
    QVERIFY2(loaded.pack && loaded.problems.empty(), qPrintable(problems(loaded)));
    const pack::Quiz &quiz = loaded.pack->quiz();
    Run run({}, ui::Input::Mouse, *loaded.pack);
    const int n = int(quiz.tasks.size()) + 1;
    run.jumpTo(n);
    ui::Screen *s = run.screen(n);
    // For no key, toObject() yields an empty object, so a missing case setting reads as false, as
    // does one given as false.
    const bool anyCase = forgive.toObject().value(QStringLiteral("case")).toBool();
    QCOMPARE(labelText(s, "Label2"), anyCase ? qstr("(названия можно набирать любыми буквами)")
                                             : qstr("(названия набирать строчными буквами)"));
    // Item 0 has one answer and item 1 has two. The row picks which item's field is typed into.
    const pack::NamingItem &named = quiz.finalTest.items[item];
    replaceText(s->findChild<QLineEdit *>(named.field), typed);
    const QString light = QStringLiteral("ImageR%1").arg(item + 1);
    QCOMPARE(clickOn(s, qPrintable(light)), light);
    QCOMPARE(isShown(s, qPrintable(QStringLiteral("ImageG%1").arg(item + 1))), right);
    // Saves one picture only, for the row that forgives both.
    if (QTest::currentDataTag() == QLatin1String("both"))
        grab(s, "final-forgiving.png");
    // Written out and read back, the pack forgives the same.
    QTemporaryDir copy;
    copyFolder(dir.path(), copy.path());
    // The copy keeps the pictures and replaces only quiz.json with the writer's output.
    writeFile(copy.path(), "quiz.json", pack::writeQuiz(*loaded.pack));
    const pack::Loaded again = loadPack(copy.path());
    QVERIFY2(again.pack, qPrintable(problems(again)));
    // Compares the forgive setting the written-out pack was read back with against the one read
    // from the edited copy.
    QCOMPARE(again.pack->quiz().finalTest.forgiving, quiz.finalTest.forgiving);
}

// quiz.json as Notepad may save it, with a byte order mark and CR LF line
// ends, reads as any other (Qt's JSON reader passes over the mark).
void PackTest::textSavedOnWindowsReads()
{
    QTemporaryDir dir;
    copyFullForm(dir.path());
    QFile f(QDir(dir.path()).filePath("quiz.json"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Every LF becomes CR LF. The file holds no CR before this, so no line ends up with two.
    const QByteArray text = f.readAll().replace("\n", "\r\n");
    // Closed before writeFile overwrites the same file.
    f.close();
    // The mark must be the first three bytes of the file, so it goes before the converted text.
    writeFile(dir.path(), "quiz.json", "\xEF\xBB\xBF" + text);
    const pack::Loaded loaded = loadPack(dir.path());
    // No problem at all, not even a warning, may come of the CR LF line ends or the mark.
    QVERIFY2(loaded.pack && loaded.problems.empty(), qPrintable(problems(loaded)));
}

void PackTest::pictureIsDrawnAsItWasSaved_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    // An invalid size means no width or height is given, so the picture's own size is used.
    QTest::addColumn<QSize>("shown"); // as quiz.json gives it; invalid: none, the picture's own
    QTest::addColumn<QSize>("size");  // drawn at 1x
    // Lists which quarter of the saved picture must appear at each corner of the drawn one.
    QTest::addColumn<QList<int>>("order"); // quarters at the corners, top left to bottom right
    QTest::addColumn<int>("format");       // of the quarters' colours

    const int colour = QImage::Format_RGB32, grey = QImage::Format_Grayscale8;
    const QList<int> upright{0, 1, 2, 3};
    // 120 x 60 stored upright. It is drawn at its own size with the quarters in place.
    QTest::newRow("JPEG") << "photo.jpg" << encoded(quarters(120, 60), "jpeg") << QSize() << QSize(120, 60) << upright
                          << colour;
    // A phone held upright saves its picture on its side and says so.
    QTest::newRow("JPEG turned, named in capitals")
        << "PHOTO.JPEG" << withOrientation(encoded(quarters(60, 120), "jpeg"), 6) << QSize() << QSize(120, 60)
        << QList<int>{2, 0, 3, 1} << colour;
    // Stored as 60 x 120 with orientation 8, the other turn. The quarters land in a different
    // order from orientation 6. The width and height given shrink it to 60 x 30.
    QTest::newRow("JPEG turned the other way, shown smaller")
        << "photo.Jpg" << withOrientation(encoded(quarters(60, 120), "jpeg"), 8) << QSize(60, 30) << QSize(60, 30)
        << QList<int>{1, 3, 0, 2} << colour;
    // The file's bytes, not its extension, decide how the picture is decoded.
    QTest::newRow("PNG named as a JPEG") << "photo.jpg" << encoded(quarters(120, 60), "png") << QSize()
                                         << QSize(120, 60) << upright << colour;
    // 10000 x 5000 is exactly 50 megapixels, the most allowed. A grey format keeps the test's
    // memory down.
    const QImage large = quarters(10000, 5000, QImage::Format_Grayscale8);
    // Must be scaled to the 300 x 150 given, not drawn at its own size.
    QTest::newRow("JPEG of 50 megapixels") << "large.jpg" << encoded(large, "jpeg") << QSize(300, 150)
                                           << QSize(300, 150) << upright << grey;
    QTest::newRow("PNG of 50 megapixels") << "large.png" << encoded(large, "png") << QSize(300, 150)
                                          << QSize(300, 150) << upright << grey;
    // Sized in the units of paper, with a view box in them, as editors save art.
    const QString inkscape = QStringLiteral(
        "<sodipodi:namedview xmlns:sodipodi='http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd' "
        "xmlns:inkscape='http://www.inkscape.org/namespaces/inkscape' inkscape:document-units='mm'/>");
    // 80 mm at 96 pixels to the inch is 80 x 96 / 25.4 = 302.4, which gives 302 pixels. 40 mm
    // gives 151.2, which gives 151.
    QTest::newRow("SVG in millimetres, as Inkscape saves it")
        << "art.svg" << svgQuarters("width='80mm' height='40mm' viewBox='0 0 80 40' version='1.1'", 80, 40, inkscape)
        << QSize() << QSize(302, 151) << upright << colour;
    // 8 cm and 4 cm are 80 mm and 40 mm, so the size is the same 302 x 151.
    QTest::newRow("SVG in centimetres") << "art.svg" << svgQuarters("width='8cm' height='4cm' viewBox='0 0 8 4'", 8, 4)
                                        << QSize() << QSize(302, 151) << upright << colour;
    // 3 in and 1.5 in at 96 pixels to the inch give 288 x 144.
    QTest::newRow("SVG in inches") << "art.svg" << svgQuarters("width='3in' height='1.5in' viewBox='0 0 3 1.5'", 3, 1.5)
                                   << QSize() << QSize(288, 144) << upright << colour;
    // 216 pt and 108 pt at 72 points to the inch are 3 in and 1.5 in, so again 288 x 144.
    QTest::newRow("SVG in points") << "art.svg"
                                   << svgQuarters("width='216pt' height='108pt' viewBox='0 0 216 108'", 216, 108)
                                   << QSize() << QSize(288, 144) << upright << colour;
    // Without a view box, the drawing's own units are pixels. The quarters are given in
    // millimetres converted to pixels, so they fill the 302 x 151 frame.
    QTest::newRow("SVG in millimetres, no view box")
        << "art.svg" << svgQuarters("width='80mm' height='40mm'", 80 * 96 / 25.4, 40 * 96 / 25.4) << QSize()
        << QSize(302, 151) << upright << colour;
}

// A picture as a teacher's phone or editor saved it is taken as it is: a
// JPEG upright as its EXIF orientation says, a large photograph scaled to
// the size it is shown at, art sized in millimetres as large as they are.
// Each is drawn filling its size at 1x and at 2x, and needs no warning.
void PackTest::pictureIsDrawnAsItWasSaved()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, shown);
    QFETCH(QSize, size);
    QFETCH(QList<int>, order);
    QFETCH(int, format);
    QTemporaryDir dir;
    copyFullForm(dir.path());
    // The picture goes into the copy's folder beside quiz.json, under the row's file name.
    writeFile(dir.path(), file, bytes);
    QJsonObject ref{{"file", file}};
    // The comma operator sets both keys in one statement.
    if (shown.isValid())
        ref["width"] = shown.width(), ref["height"] = shown.height();
    // The final test's first item is used for every row. Its picture is catalogued under the name
    // looked up below.
    editJson(dir.path(), "final.items[0].picture", ref);
    const pack::Loaded loaded = loadPack(dir.path());
    // The picture must not raise even a warning.
    QVERIFY2(loaded.pack && loaded.problems.empty(), qPrintable(problems(loaded)));
    const assets::Catalogue &pictures = loaded.pack->pictures();
    const assets::Picture *picture = pictures.find(QStringLiteral("Final.Image1"));
    QVERIFY(picture);
    // The catalogued size is the displayed size at 1x, whatever the file holds.
    QCOMPARE(QSize(picture->width, picture->height), size);
    for (const qreal ratio : {1.0, 2.0}) {
        // At 2x the pixmap must be twice the size in each direction, drawn from the source and not
        // enlarged from a 1x copy.
        const QImage drawn = pictures.pixmap(*picture, ratio, ratio).toImage();
        QCOMPARE(drawn.size(), size * ratio);
        showsQuarters(drawn, order, QImage::Format(format));
        // Reports the ratio when a check has failed by then, so a failure names the scale it
        // happened at.
        if (QTest::currentTestFailed())
            qWarning("drawn at %gx", ratio);
    }
}

void PackTest::taskOfOneToTenFragments_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one") << 1;
    // The upper limit the loader enforces. A task with one fragment is the lower limit.
    QTest::newRow("ten") << int(pack::kMaxFragments);
}

// A task of as few or as many fragments as a pack may give is taken as any other.
void PackTest::taskOfOneToTenFragments()
{
    QFETCH(int, count);
    QTemporaryDir dir;
    copyFullForm(dir.path());
    // Squares of 30 px along the photograph's top, each under its own button.
    QJsonArray fragments;
    // Fragment i takes region x from 30i to 30i + 29 and y from 0 to 29. Its button and place are
    // given in pixels times 15, which turns them into twips. Places form rows of five, 60 pixels
    // apart. For example, i = 7 is placed at (15 x 540, 15 x 210) = (8100, 3150).
    for (int i = 0; i < count; ++i)
        fragments.append(QJsonObject{
            {"region", numbers({30.0 * i, 0, 30.0 * i + 29, 29})},
            {"button", numbers({15.0 * (50 + 30 * i), 15 * 98, 15 * 30, 15 * 30})},
            {"caption", QString::number(i + 2)},
            {"narrow", true},
            {"tabIndex", 10 + i},
            {"place", numbers({15.0 * (420 + i % 5 * 60), 15.0 * (150 + i / 5 * 60)})}});
    // Replaces the first task's whole list of fragments.
    editJson(dir.path(), "tasks[0].fragments", fragments);
    pack::Loaded loaded = loadPack(dir.path());
    // Only a refusal fails here. Warnings are allowed, since the layout is packed tight.
    QVERIFY2(loaded.pack, qPrintable(problems(loaded)));
    Run run({}, ui::Input::Mouse, *loaded.pack);
    auto *task = qobject_cast<tasks::TaskScreen *>(run.screen(1));
    // The screen holds exactly the fragments given.
    QCOMPARE(int(task->task().fragments.size()), count);
    QVERIFY(solveTask(task));
    grab(task, QStringLiteral("pack-fragments-%1.png").arg(count));
}

void PackTest::badPackIsRefusedWithItsPlace_data()
{
    QTest::addColumn<int>("row");
    // Rows are tagged by name and carry only their index into a fresh badPacks() list.
    const std::vector<BadPack> cases = badPacks();
    for (std::size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << int(i);
}

void PackTest::badPackIsRefusedWithItsPlace()
{
    QFETCH(int, row);
    const BadPack bad = badPacks()[std::size_t(row)];
    // The pack goes into a "pack" subfolder so that outside.svg can lie beside it, outside the
    // pack. The links and paths that lead up out of the pack depend on this.
    QTemporaryDir top;
    const QString dir = top.filePath(QStringLiteral("pack"));
    QVERIFY(QDir().mkpath(dir));
    copyFullForm(dir);
    QVERIFY(QFile::copy(QDir(kExample).filePath("ammeter.svg"), top.filePath("outside.svg")));
    // A QVERIFY inside the spoiler returns only from the lambda, so the failed-test check stops
    // the test here. Without it, the test would load a pack that was never spoiled.
    bad.spoil(dir);
    if (QTest::currentTestFailed())
        return;

    // The listing covers the parent folder too, so the load may not write beside the pack either.
    const QStringList before = listing(top.path());
    const pack::Loaded loaded = loadPack(dir);
    QCOMPARE(listing(top.path()), before);
    const QString all = problems(loaded);
    // A warning still lets the pack load. An error refuses it.
    QCOMPARE(bool(loaded.pack), bad.runs);
    // A row passes when any one reported problem has its place, contains its reason and is of its
    // kind. Other problems may be reported beside it.
    const auto found = std::ranges::find_if(loaded.problems, [&](const pack::Problem &p) {
        return p.place.text() == QLatin1String(bad.place) && p.what.contains(qstr(bad.what)) && p.warning == bad.runs;
    });
    QVERIFY2(found != loaded.problems.end(), qPrintable(all));
}

void PackTest::aKeyIsNamedAsItIsGiven_data()
{
    // Gives where the key is inserted. An empty value means the file's top-level object. "task"
    // means the second task.
    QTest::addColumn<QString>("object"); // where the key is given: the file's object, "task" 2 or "final"
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("twice"); // given twice, or once as an unknown key
    QTest::addColumn<pack::Place>("place");
    QTest::addColumn<QString>("said"); // the start of the problem's line
    // Keys that look like the steps of a place: the place ends in the key,
    // whatever it holds, and its words name only the lists it lies in.
    const pack::Place task = pack::Place().at("tasks").at(1);
    QTest::newRow("a fragment's look, in a task")
        << "task" << "fragments[1]" << false << task.at("fragments[1]")
        << "quiz.json: tasks[1].fragments[1] (task 2): warning: unknown key \"fragments[1]\"";
    QTest::newRow("a dot and a bracket, in a task")
        << "task" << "a.b[1]" << false << task.at("a.b[1]")
        << "quiz.json: tasks[1].a.b[1] (task 2): warning: unknown key \"a.b[1]\"";
    QTest::newRow("a task's look, in the file's object")
        << "" << "tasks[1]" << false << pack::Place().at("tasks[1]")
        << "quiz.json: tasks[1]: warning: unknown key \"tasks[1]\"";
    QTest::newRow("an item's look, in the final test")
        << "final" << "items[0]" << false << pack::Place().at("final").at("items[0]")
        << "quiz.json: final.items[0]: warning: unknown key \"items[0]\"";
    // The duplicate is the only error among these rows. The unknown keys are warnings.
    QTest::newRow("a name's look, given twice in a task")
        << "task" << "names[3]" << true << task.at("names[3]")
        << "quiz.json: tasks[1].names[3] (task 2): error: is given twice";
}

void PackTest::aKeyIsNamedAsItIsGiven()
{
    QFETCH(QString, object);
    QFETCH(QString, key);
    QFETCH(bool, twice);
    QFETCH(pack::Place, place);
    QFETCH(QString, said);
    QTemporaryDir dir;
    // Starts from the example pack, which loads with no problem, so the only problem reported
    // comes from the inserted key.
    copyFolder(kExample, dir.path());
    QFile f(QDir(dir.path()).filePath(QStringLiteral("quiz.json")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
    f.close();
    if (object == u"task") {
        QJsonArray tasks = root[QLatin1String("tasks")].toArray();
        QJsonObject t = tasks[1].toObject();
        // The value 0 is arbitrary. Only the key's name matters.
        t.insert(key, 0);
        tasks[1] = t;
        root[QLatin1String("tasks")] = tasks;
    } else if (object == u"final") {
        QJsonObject test = root[QLatin1String("final")].toObject();
        test.insert(key, 0);
        root[QLatin1String("final")] = test;
    } else {
        root.insert(key, 0);
    }
    // toJson writes indented text, in which a key with value 0 appears as "key": 0.
    QByteArray text = QJsonDocument(root).toJson();
    const QByteArray given = QStringLiteral("\"%1\": 0").arg(key).toUtf8();
    // Guards the textual edit below, which must find exactly this text.
    QVERIFY(text.contains(given));
    if (twice)
        text.replace(given, given + ", " + given);
    writeFile(dir.path(), QStringLiteral("quiz.json"), text);

    const pack::Loaded loaded = loadPack(dir.path());
    const auto found = std::ranges::find_if(loaded.problems, [&](const pack::Problem &p) {
        // An unknown key is a warning and a key given twice is an error, so the kind must agree
        // with the row.
        return p.place == place && p.warning == !twice;
    });
    QVERIFY2(found != loaded.problems.end(), qPrintable(problems(loaded)));
    // Checks the start of the described line only, so the rest of the message may change.
    QVERIFY2(pack::describe(*found).startsWith(said), qPrintable(pack::describe(*found)));
}

void PackTest::exportNeedsAnEmptyFolder()
{
    QTemporaryDir dir;
    // Any existing file makes the folder count as not empty.
    writeFile(dir.path(), "notes.txt", "a teacher's own file");
    const auto problem = pack::exportBuiltIn(dir.path());
    QVERIFY(problem);
    // The problem names the target folder itself, not a file in it.
    QVERIFY2(problem->file == dir.path() && problem->what.contains(QLatin1String("is not empty")),
             qPrintable(said(problem)));
    // The teacher's file is kept, and nothing is written beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"notes.txt"});
}

// A refused pack's window names its folder and lists every problem as
// --check-pack does, control and format characters written out (a bidi
// control would turn the line around); Close closes it.
void PackTest::refusedPackIsShownWithItsProblems()
{
    QTemporaryDir dir;
    copyFullForm(dir.path());
    // The key holds an escape, a right-to-left override and a zero-width space. The loader reports
    // it as an unknown key in the first task.
    editJson(dir.path(), QStringLiteral("tasks[0].ключ\u001b\u202e\u200b"), 1);
    // An empty list of names is an error, so the pack is refused with at least the two problems
    // checked below.
    editJson(dir.path(), "tasks[1].names", QJsonArray());
    const pack::Loaded loaded = loadPack(dir.path());
    QVERIFY(!loaded.pack && loaded.problems.size() >= 2);
    app::RefusedPackWindow window(dir.path(), loaded.problems);
    window.show();
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("Heading"))->text().contains(dir.path()));
    const QString shown = window.findChild<QPlainTextEdit *>(QStringLiteral("Problems"))->toPlainText();
    // The window must show the same text that problems() builds for the command-line check.
    QCOMPARE(shown, problems(loaded));
    for (const char16_t c : {u'\x1b', u'\x202e', u'\x200b'})
        QVERIFY2(shown.contains(QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'))) && !shown.contains(QChar(c)),
                 qPrintable(shown));
    auto *close = window.findChild<QPushButton *>(QStringLiteral("Close"));
    // Looks up the widget under the button's centre, so that a widget covering the button would
    // fail the test before the click.
    QWidget *under = window.childAt(close->mapTo(&window, close->rect().center()));
    QCOMPARE(under, close);
    QTest::mouseClick(under, Qt::LeftButton);
    QVERIFY(!window.isVisible());
    // Closing the window rejects the dialog rather than accepting it.
    QCOMPARE(window.result(), int(QDialog::Rejected));
}

void PackTest::writtenQuizIsTheFileItWasReadFrom_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<bool>("sameBytes"); // the example leaves out values that have defaults
    // Data functions run after initTestCase, so the exported folder already exists.
    QTest::newRow("built-in") << m_exported.path() << true;
    QTest::newRow("example") << kExample << false;
}

// A pack's quiz written out reads back as the same quiz with the same
// pictures; the built-in quiz's is its quiz.json byte for byte.
void PackTest::writtenQuizIsTheFileItWasReadFrom()
{
    QFETCH(QString, dir);
    QFETCH(bool, sameBytes);
    const pack::Loaded read = loadPack(dir);
    QVERIFY2(read.pack, qPrintable(problems(read)));
    // The quiz as the writer gives it, whatever the source file held.
    const QByteArray written = pack::writeQuiz(*read.pack);
    QFile original(QDir(dir).filePath(QStringLiteral("quiz.json")));
    QVERIFY(original.open(QIODevice::ReadOnly));
    // Only the exported built-in quiz must match byte for byte. The example's source file leaves
    // out values that have defaults, and the writer does not.
    if (sameBytes)
        QCOMPARE(written, original.readAll());

    QTemporaryDir copy;
    // The copy keeps the pictures, so the written quiz.json is read with the same files around it.
    copyFolder(dir, copy.path());
    writeFile(copy.path(), "quiz.json", written);
    const pack::Loaded again = loadPack(copy.path());
    QVERIFY2(again.pack, qPrintable(problems(again)));
    QVERIFY(again.pack->quiz() == read.pack->quiz());
    QCOMPARE(catalogueRows(*again.pack), catalogueRows(*read.pack));
}

void PackTest::theMarkIsTheQuizsOwn_data()
{
    // Gives the value for "mark". Undefined means no pack is read, and null means the key is
    // removed from the copy.
    QTest::addColumn<QJsonValue>("given"); // undefined: the built-in quiz; null: no key
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("shown"); // on every screen; empty: no mark at all
    QTest::newRow("the built-in quiz") << QJsonValue(QJsonValue::Undefined) << true << QStringLiteral("Е.Л.Р.");
    QTest::newRow("a pack that gives none") << QJsonValue() << true << QString();
    QTest::newRow("an empty mark") << QJsonValue(QString()) << true << QString();
    QTest::newRow("a teacher's own") << QJsonValue(QStringLiteral("А.Б.")) << true << QStringLiteral("А.Б.");
    // kMaxTextLength letters is the longest mark taken. One more letter is refused.
    QTest::newRow("the longest") << QJsonValue(QString(pack::kMaxTextLength, u'ж')) << true
                                 << QString(pack::kMaxTextLength, u'ж');
    QTest::newRow("a letter too long") << QJsonValue(QString(pack::kMaxTextLength + 1, u'ж')) << false << QString();
    // A text of blanks only is refused, unlike the empty text, which means no mark.
    QTest::newRow("only spaces") << QJsonValue(QStringLiteral("  ")) << false << QString();
    QTest::newRow("not a text") << QJsonValue(7) << false << QString();
}

// The full-form pack copied into dir with the top-level key given as value (null: left out), loaded; for an undefined
// value, nothing: the built-in quiz stands for it.
static pack::Loaded fullFormWith(const QString &dir, const QString &key, const QJsonValue &value)
{
    // Nothing is loaded, so the caller falls back to the built-in quiz.
    if (value.isUndefined())
        return {};
    copyFullForm(dir);
    // Null removes the key, because editJson removes it for an undefined value.
    editJson(dir, key, value.isNull() ? QJsonValue(QJsonValue::Undefined) : value);
    return loadPack(dir);
}

// A quiz shows its own maker's mark on every screen, or none; the built-in quiz keeps its own.
void PackTest::theMarkIsTheQuizsOwn()
{
    QFETCH(QJsonValue, given);
    QFETCH(bool, loads);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    const pack::Loaded loaded = fullFormWith(dir.path(), QStringLiteral("mark"), given);
    if (!given.isUndefined()) {
        QCOMPARE(bool(loaded.pack), loads);
        if (!loads) {
            // The first problem printed is the mark's.
            QVERIFY2(problems(loaded).startsWith(QStringLiteral("quiz.json: mark")), qPrintable(problems(loaded)));
            return;
        }
    }
    // The built-in quiz stands in when no pack was read.
    const pack::Pack &p = loaded.pack ? *loaded.pack : pack::builtIn();
    const pack::Quiz &quiz = p.quiz();
    QCOMPARE(quiz.mark, shown);
    // Each kind of screen is built directly with the quiz's mark, without a Run. Each is checked
    // for its own label.
    const tasks::TaskScreen task(quiz.tasks.front(), ui::Input::Mouse, p.pictures(), quiz.mark);
    const closing::FinalTestScreen test(quiz.finalTest, ui::Input::Mouse, p.pictures(), quiz.mark);
    const closing::ResultsScreen results(quiz.results, ui::Input::Mouse, p.pictures(), quiz.mark);
    for (const ui::Screen *s : std::initializer_list<const ui::Screen *>{&task, &test, &results}) {
        // Each kind of screen names its mark label differently.
        const ui::names::Name name =
            s == &task ? ui::names::kTaskMark : s == &test ? ui::names::kFinalMark : ui::names::kResultsMark;
        // findChild returns null when the screen has no such label.
        const auto *label = s->findChild<QLabel *>(QString(name));
        QCOMPARE(label ? label->text() : QString(), shown);
        // A screen makes the label only when there is a mark to show.
        QCOMPARE(bool(label), !shown.isEmpty());
    }
    // Written out, it reads back the same.
    const QByteArray written = pack::writeQuiz(p);
    // An empty mark is written with no "mark" key at all.
    QCOMPARE(written.contains("\"mark\""), !shown.isEmpty());
}

// The full form in dir with the value at path set to given (undefined: removed), read.
pack::Loaded readEditedFullForm(const QString &dir, const QString &path, const QJsonValue &given)
{
    // Undefined removes the key at path, and any other value replaces it.
    copyFullForm(dir);
    editJson(dir, path, given);
    return loadPack(dir);
}

// What is wrong with a pack's reading: empty when it loads or not as expected, with no problem when problem is
// empty, and otherwise with that one ("place: words", after the file's name).
QString unexpectedProblems(const pack::Loaded &loaded, const QString &problem, bool loads)
{
    const QString all = problems(loaded);
    // Reports the load's outcome with every problem when the pack loaded and should not have, or
    // the other way round.
    if (bool(loaded.pack) != loads)
        return QStringLiteral("loaded: %1, problems: %2").arg(bool(loaded.pack)).arg(all);
    // With no problem expected, any problem, even a warning, is wrong. With one expected, the text
    // must start with it, and the absence of a line break holds it to that one problem.
    if (problem.isEmpty() ? !loaded.problems.empty()
                          : !all.startsWith(QStringLiteral("quiz.json: ") + problem) || all.contains(u'\n'))
        return all;
    return {};
}

void PackTest::markingIsReadWithinItsLimits_data()
{
    QTest::addColumn<QJsonValue>("given"); // undefined: no key
    // The text after "quiz.json: ". A row whose words read "warning" still loads.
    QTest::addColumn<QString>("problem"); // "place: words" of the one problem, an error unless it starts "warning"
    QTest::addColumn<bool>("loads");
    // std::nullopt means no marking was given, which is not the same as an empty object's
    // defaults.
    QTest::addColumn<std::optional<pack::Marking>>("read"); // when the pack loads
    using M = pack::Marking;
    // Builds a JSON object from key and value pairs. A pair left out is a key the pack does not
    // give.
    const auto o = [](std::initializer_list<std::pair<QString, QJsonValue>> keys) {
        QJsonObject out;
        for (const auto &[k, v] : keys)
            out.insert(k, v);
        return QJsonValue(out);
    };
    // Filled with the thresholds for a 5, a 4 and a 3 as they stand after the defaults fill the
    // gaps.
    const QString order = QStringLiteral("marking: error: gives %1 % for a 5, %2 % for a 4 and %3 % for a 3, which is "
                                         "out of order");
    QTest::newRow("none") << QJsonValue(QJsonValue::Undefined) << QString() << true << std::optional<M>();
    // An empty object gives a marking of the defaults, unlike no key at all.
    QTest::newRow("empty: the defaults, not shown") << o({}) << QString() << true << std::optional(M{});
    // The thresholds left out take their defaults of 90, 75 and 50.
    QTest::newRow("shown alone") << o({{"shown", true}}) << QString() << true << std::optional(M{{90, 75, 50}, true});
    QTest::newRow("all at 100") << o({{"five", 100}, {"four", 100}, {"three", 100}}) << QString()
                                << true << std::optional(M{{100, 100, 100}, false});
    QTest::newRow("all at 0") << o({{"five", 0}, {"four", 0}, {"three", 0}}) << QString()
                              << true << std::optional(M{{0, 0, 0}, false});
    QTest::newRow("5's at 101") << o({{"five", 101}})
                                << QStringLiteral("marking.five: error: must be a whole number from 0 to 100, not 101")
                                << false << std::optional<M>();
    QTest::newRow("3's at -1") << o({{"three", -1}})
                               << QStringLiteral("marking.three: error: must be a whole number from 0 to 100, not -1")
                               << false << std::optional<M>();
    QTest::newRow("4's not whole") << o({{"four", 74.5}})
                                   << QStringLiteral("marking.four: error: must be a whole number from 0 to 100, "
                                                     "not 74.5")
                                   << false << std::optional<M>();
    // Five at 74 falls below the default four of 75, so the thresholds rise from the 5 down to the
    // 4 and are refused. Five at 75 equals the four and is taken.
    QTest::newRow("5's under the default 4's") << o({{"five", 74}}) << order.arg(74).arg(75).arg(50)
                                               << false << std::optional<M>();
    QTest::newRow("5's at the default 4's") << o({{"five", 75}}) << QString() << true
                                            << std::optional(M{{75, 75, 50}, false});
    // Three at 61 rises above four at 60 and is refused. Equal thresholds are allowed, as the next
    // row shows.
    QTest::newRow("3's over the 4's") << o({{"four", 60}, {"three", 61}}) << order.arg(90).arg(60).arg(61)
                                      << false << std::optional<M>();
    QTest::newRow("3's at the 4's") << o({{"four", 60}, {"three", 60}}) << QString()
                                    << true << std::optional(M{{90, 60, 60}, false});
    QTest::newRow("shown as text") << o({{"shown", QStringLiteral("да")}})
                                   << QStringLiteral("marking.shown: error: must be true or false, not a text")
                                   << false << std::optional<M>();
    QTest::newRow("not an object") << QJsonValue(90)
                                   << QStringLiteral("marking: error: must be an object { ... }, not 90") << false << std::optional<M>();
    // An unknown key is only a warning. The pack loads with the known keys read.
    QTest::newRow("a key of its own") << o({{"two", 10}, {"shown", true}})
                                      << QStringLiteral("marking.two: warning: unknown key \"two\" is left out")
                                      << true << std::optional(M{{90, 75, 50}, true});
}

void PackTest::markingIsReadWithinItsLimits()
{
    // The thresholds are whole percentages from 0 to 100, never rising from the 5's down to the 3's; what is left out
    // is the default. Read, the marking is written out and read back the same.
    QFETCH(QJsonValue, given);
    QFETCH(QString, problem);
    QFETCH(bool, loads);
    QFETCH(std::optional<pack::Marking>, read);
    QTemporaryDir dir;
    const pack::Loaded loaded = readEditedFullForm(dir.path(), QStringLiteral("marking"), given);
    const QString wrong = unexpectedProblems(loaded, problem, loads);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    if (!loaded.pack)
        return;
    // Compares std::optional values, so a marking given must be read even when it holds only
    // defaults.
    QCOMPARE(loaded.pack->quiz().marking, read);
    QTemporaryDir copy;
    copyFolder(dir.path(), copy.path());
    // The written marking must read back as what was read, including the difference between none
    // and the defaults.
    writeFile(copy.path(), "quiz.json", pack::writeQuiz(*loaded.pack));
    const pack::Loaded again = loadPack(copy.path());
    QVERIFY2(again.pack, qPrintable(problems(again)));
    QCOMPARE(again.pack->quiz().marking, read);
}

void PackTest::shufflingIsReadAndWrittenOnlyWhenAsked_data()
{
    QTest::addColumn<QJsonValue>("given"); // undefined: no key
    QTest::addColumn<QString>("problem"); // "place: words" of the one problem, an error unless it says warning
    QTest::addColumn<bool>("loads");
    // Compared with the quiz's own Shuffle as read.
    QTest::addColumn<pack::Shuffle>("read"); // when the pack loads
    using S = pack::Shuffle;
    const auto o = [](std::initializer_list<std::pair<QString, QJsonValue>> keys) {
        QJsonObject out;
        for (const auto &[k, v] : keys)
            out.insert(k, v);
        return QJsonValue(out);
    };
    // No key, an empty object and all three kinds given as false each give the same Shuffle.
    QTest::newRow("none") << QJsonValue(QJsonValue::Undefined) << QString() << true << S{};
    QTest::newRow("empty") << o({}) << QString() << true << S{};
    QTest::newRow("all false") << o({{"names", false}, {"pieces", false}, {"tasks", false}}) << QString() << true
                               << S{};
    // Designated initializers leave every kind not named false.
    QTest::newRow("names") << o({{"names", true}}) << QString() << true << S{.names = true};
    QTest::newRow("pieces") << o({{"pieces", true}, {"names", false}}) << QString() << true << S{.pieces = true};
    QTest::newRow("tasks") << o({{"tasks", true}}) << QString() << true << S{.tasks = true};
    QTest::newRow("all") << o({{"names", true}, {"pieces", true}, {"tasks", true}}) << QString() << true
                         << S{true, true, true};
    QTest::newRow("names as text") << o({{"names", QStringLiteral("<b>&amp;")}})
                                   << QStringLiteral("shuffle.names: error: must be true or false, not a text")
                                   << false << S{};
    QTest::newRow("tasks as 1") << o({{"tasks", 1}})
                                << QStringLiteral("shuffle.tasks: error: must be true or false, not 1") << false
                                << S{};
    QTest::newRow("not an object") << QJsonValue(true)
                                   << QStringLiteral("shuffle: error: must be an object { ... }, not true") << false
                                   << S{};
    // An unknown kind is a warning and is left out. The known kinds are still read.
    QTest::newRow("a key of its own") << o({{"items", true}, {"pieces", true}})
                                      << QStringLiteral("shuffle.items: warning: unknown key \"items\" is left out")
                                      << true << S{.pieces = true};
}

void PackTest::shufflingIsReadAndWrittenOnlyWhenAsked()
{
    // Each kind is true or false, false when left out; the pack is written with the key only when it shuffles
    // something, and read back the same.
    QFETCH(QJsonValue, given);
    QFETCH(QString, problem);
    QFETCH(bool, loads);
    QFETCH(pack::Shuffle, read);
    QTemporaryDir dir;
    const pack::Loaded loaded = readEditedFullForm(dir.path(), QStringLiteral("shuffle"), given);
    const QString wrong = unexpectedProblems(loaded, problem, loads);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    if (!loaded.pack)
        return;
    QCOMPARE(loaded.pack->quiz().shuffle, read);
    const QByteArray written = pack::writeQuiz(*loaded.pack);
    // The writer gives the shuffle key only when some kind is true.
    QCOMPARE(written.contains("\"shuffle\""), read.any());
    // The check covers the whole written file, so no value false may appear anywhere in it,
    // shuffle's or any other.
    QCOMPARE(written.contains("false"), false); // no kind written that is not asked for
    QTemporaryDir copy;
    copyFolder(dir.path(), copy.path());
    writeFile(copy.path(), "quiz.json", written);
    const pack::Loaded again = loadPack(copy.path());
    QVERIFY2(again.pack, qPrintable(problems(again)));
    QCOMPARE(again.pack->quiz().shuffle, read);
}

void PackTest::theReviewIsAskedByTrueAlone_data()
{
    QTest::addColumn<QJsonValue>("given"); // results.review; undefined: no key
    QTest::addColumn<QString>("problem"); // the one problem, an error; empty: none
    // Every row with a problem here is an error, so the pack never loads for it.
    QTest::addColumn<bool>("review"); // as read, when the pack loads
    QTest::newRow("none") << QJsonValue(QJsonValue::Undefined) << QString() << false;
    QTest::newRow("true") << QJsonValue(true) << QString() << true;
    QTest::newRow("false") << QJsonValue(false) << QString() << false;
    QTest::newRow("a text") << QJsonValue(QStringLiteral("true"))
                            << QStringLiteral("results.review: error: must be true or false, not a text") << false;
    QTest::newRow("a number") << QJsonValue(1) << QStringLiteral("results.review: error: must be true or false, not 1")
                              << false;
    // An explicit null is refused. It does not count as leaving the key out.
    QTest::newRow("null") << QJsonValue() << QStringLiteral("results.review: error: must be true or false, not null")
                          << false;
}

void PackTest::theReviewIsAskedByTrueAlone()
{
    // The results screen lists the pupil's mistakes when its pack says true, and only then; anything but true or false
    // is refused. The writer gives the key only when it is true, and what it writes is read back the same; the maker
    // keeps it through a save as it was given.
    QFETCH(QJsonValue, given);
    QFETCH(QString, problem);
    QFETCH(bool, review);
    QTemporaryDir dir;
    copyFolder(kExample, dir.path());
    // An undefined value removes the key, which gives the "none" row.
    editJson(dir.path(), QStringLiteral("results.review"), given);
    const pack::Loaded loaded = loadPack(dir.path());
    const QString all = problems(loaded);
    if (!problem.isEmpty()) {
        QVERIFY(!loaded.pack);
        // The text must start with the row's problem, with no line break after, so the problem is
        // the only one.
        QVERIFY2(all.startsWith(QStringLiteral("quiz.json: ") + problem) && !all.contains(u'\n'), qPrintable(all));
        return;
    }
    QVERIFY2(loaded.pack && loaded.problems.empty(), qPrintable(all));
    QCOMPARE(loaded.pack->quiz().results.review, review);
    const QByteArray written = pack::writeQuiz(*loaded.pack);
    // The writer gives review only when it is true.
    QCOMPARE(written.contains("\"review\""), review);
    QTemporaryDir copy;
    copyFolder(dir.path(), copy.path());
    writeFile(copy.path(), "quiz.json", written);
    const pack::Loaded again = loadPack(copy.path());
    QVERIFY2(again.pack, qPrintable(problems(again)));
    QCOMPARE(again.pack->quiz().results, loaded.pack->quiz().results);
    // The maker's draft, saved and opened again.
    const pack::OpenedDraft opened = pack::openDraft(dir.path());
    QVERIFY(opened.draft);
    QTemporaryDir saved;
    // saveFolder returns std::nullopt when the save succeeds.
    QCOMPARE(pack::saveFolder(*opened.draft, saved.path()), std::nullopt);
    const pack::Loaded made = loadPack(saved.path());
    QVERIFY2(made.pack, qPrintable(problems(made)));
    QCOMPARE(made.pack->quiz().results.review, review);
    // The draft's own text keeps the review key exactly when the source gave one, false included,
    // unlike writeQuiz.
    QCOMPARE(pack::writeDraft(*opened.draft).contains("\"review\": "), !given.isUndefined());
}

void PackTest::theIdIsKeptWithinItsLimit_data()
{
    // Gives the value for "id". Undefined means the built-in quiz, and null means the key is
    // removed.
    QTest::addColumn<QJsonValue>("given"); // undefined: the built-in quiz; null: no key
    QTest::addColumn<QString>("id"); // as read; empty: none, or refused when problem says so
    QTest::addColumn<QString>("problem"); // the start of the one problem; empty: the pack loads
    // The longest id taken. A single letter more is refused.
    const QString longest(pack::kMaxQuizId, u'f');
    // The message for an id given as a text in a form the loader refuses.
    const QString refused = QStringLiteral("quiz.json: id: error: is not a quiz's identity");
    // The built-in quiz's, so that its runs and those of its export (and of that edited) are one quiz's.
    QTest::newRow("the built-in quiz") << QJsonValue(QJsonValue::Undefined)
                                       << QStringLiteral("7f4ffd46-a707-493f-9051-f08eaf3d413b") << QString();
    QTest::newRow("none given") << QJsonValue() << QString() << QString();
    QTest::newRow("a UUID") << QJsonValue(QStringLiteral("0f9e8d7c-6b5a-4321-8fed-cba987654321"))
                            << QStringLiteral("0f9e8d7c-6b5a-4321-8fed-cba987654321") << QString();
    QTest::newRow("at the limit") << QJsonValue(longest) << longest << QString();
    QTest::newRow("one past it") << QJsonValue(longest + u'f') << QString() << refused;
    QTest::newRow("one character") << QJsonValue(QStringLiteral("7")) << QStringLiteral("7") << QString();
    QTest::newRow("empty") << QJsonValue(QString()) << QString()
                           << QStringLiteral("quiz.json: id: error: is empty");
    // Lower-case Latin letters, digits and hyphens are taken, whether or not they form a UUID.
    // Capitals, braces, markup, formula signs, blanks and Cyrillic letters are refused.
    QTest::newRow("by hand") << QJsonValue(QStringLiteral("electric-7b")) << QStringLiteral("electric-7b") << QString();
    QTest::newRow("upper case") << QJsonValue(QStringLiteral("0F9E8D7C")) << QString() << refused;
    QTest::newRow("braced") << QJsonValue(QStringLiteral("{0f9e8d7c}")) << QString() << refused;
    QTest::newRow("markup") << QJsonValue(QStringLiteral("<b>&amp;")) << QString() << refused;
    QTest::newRow("a formula") << QJsonValue(QStringLiteral("=+-@")) << QString() << refused;
    QTest::newRow("a space") << QJsonValue(QStringLiteral("electric 7b")) << QString() << refused;
    QTest::newRow("Cyrillic") << QJsonValue(QStringLiteral("электро")) << QString() << refused;
    QTest::newRow("a number") << QJsonValue(7) << QString()
                              << QStringLiteral("quiz.json: id: error: must be a text in quotes, not 7");
}

// A quiz's id is read as given, within its limit, and written out as it was read: the export of the built-in quiz
// writes its id too.
void PackTest::theIdIsKeptWithinItsLimit()
{
    QFETCH(QJsonValue, given);
    QFETCH(QString, id);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const pack::Loaded loaded = fullFormWith(dir.path(), QStringLiteral("id"), given);
    if (!given.isUndefined()) {
        // startsWith an empty text is always true. So for rows that should load, the next
        // comparison does the checking.
        QVERIFY2(problems(loaded).startsWith(problem), qPrintable(problems(loaded)));
        QCOMPARE(bool(loaded.pack), problem.isEmpty());
        if (!loaded.pack)
            return;
    }
    // The built-in quiz stands in when no pack was read. Its own id must be written out too.
    const pack::Pack &p = loaded.pack ? *loaded.pack : pack::builtIn();
    QCOMPARE(p.quiz().id, id);
    const QByteArray written = pack::writeQuiz(p);
    // Reads the written id back through JSON. The key must be absent for an empty id and hold the
    // id otherwise.
    QCOMPARE(QJsonDocument::fromJson(written).object().value(QStringLiteral("id")),
             id.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(id));
}

QTEST_MAIN(PackTest)
#include "tst_pack.moc"
