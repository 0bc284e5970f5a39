// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's pack run while its later screens' pictures are drawn: a pupil
// who steps faster than the drawing waits on the screen they are on and
// never meets a blank picture; a picture refused on the way ends the run
// with the refused pack's window before any screen shows it, as does a file
// changed on disk since the pack was opened; checking a pack still draws
// everything first. A phone's photograph is decoded at the size it is shown
// at and its fragments cut from that, as they would be from it whole.

#include "app/packs.h"
#include "app/quiz.h"
#include "app/startup.h"
#include "assets/render.h"
#include "hostilefiles.h"
#include "model/names.h"
#include "pack/art.h"
#include "pack/packsource.h"
#include "packfixture.h"
#include "quiztest.h"
#include "screens/taskscreen.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace quiz;
using namespace quiz::test;

namespace {

const QString kExample = QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters");
// Task 2's photograph: the four quarters, large enough for the example's regions.
constexpr QSize kPhoto{300, 280};

// The example pack with task 2's photograph a PNG of quarters, and its texts
// carrying markup and formula characters, which the refused window must
// show as they are.
QString makePack(const QTemporaryDir &dir)
{
    copyFolder(kExample, dir.path());
    writeFile(dir.path(), QStringLiteral("two.png"), encoded(quarters(kPhoto.width(), kPhoto.height()), "png"));
    editJson(dir.path(), QStringLiteral("tasks[1].photo"), QStringLiteral("two.png"));
    editJson(dir.path(), QStringLiteral("title"), QStringLiteral("<b>&amp; =+-@ quiz"));
    return dir.path();
}

// A PNG whose header is whole and whose pixels are cut short: taken when the
// pack is read, refused only when it is drawn.
QByteArray cutShortPng()
{
    const QByteArray whole = encoded(noise(kPhoto, 7), "png");
    return whole.left(whole.size() / 2);
}

// A photograph whose whole header comes before the head read when the pack
// is opened, and whose coded data goes on well past it.
QByteArray photoPastItsHead()
{
    const QByteArray whole = encoded(noise(QSize(800, 600), 5), "jpeg");
    Q_ASSERT(whole.size() > 2 * pack::kPictureHeadBytes);
    return whole;
}
// A progressive JPEG of that many scans, whose last scans lie past the head.
QByteArray scansPastItsHead(int scans)
{
    const QByteArray file = hostile::jpegWithScans(400, 300, scans);
    Q_ASSERT(file.size() > pack::kPictureHeadBytes);
    return file;
}

// The pictures refused only once they are read whole: each is whole as far
// as its header, and passes every check the header allows.
struct RefusedWhole {
    const char *tag;
    QString name;
    QByteArray bytes;
    QString said; // why it is refused
};
std::vector<RefusedWhole> refusedWhole()
{
    const QByteArray photo = photoPastItsHead();
    return {{"PNG cut short in its pixels", QStringLiteral("=+-@ cut.png"), cutShortPng(),
             QStringLiteral("cannot be decoded")},
            {"JPEG cut short past its head", QStringLiteral("=+-@ cut.jpg"), photo.left(photo.size() * 2 / 3),
             QStringLiteral("is a JPEG picture cut short")},
            {"JPEG of one scan past the most", QStringLiteral("=+-@ scans.jpg"),
             scansPastItsHead(pack::kMaxJpegScans + 1), QStringLiteral("more than 100 scans")}};
}
void addRefusedWholeColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
}

// A photograph whose fragments show where they are cut: blocks of colour ten
// pixels wide as shown at 400 x 300, over a gradient, so that a fragment
// cut one shown pixel off moves every block's edge inside it.
QImage blocks(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    const int cell = size.width() / 40;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int block = (x / cell) * 7 + (y / cell) * 3;
            image.setPixel(x, y, qRgb((block * 53) % 256, (block * 97 + x * 64 / size.width()) % 256,
                                      (block * 29 + y * 64 / size.height()) % 256));
        }
    return image;
}

// How far two pictures of one size differ: the mean of every channel's
// difference, and the share of pixels of which some channel differs by more than 48.
struct Difference {
    double mean = 0, far = 0;
};
Difference difference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    Difference d;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            const int r = qAbs(qRed(p) - qRed(q)), g = qAbs(qGreen(p) - qGreen(q)), bl = qAbs(qBlue(p) - qBlue(q));
            d.mean += r + g + bl;
            d.far += std::max({r, g, bl}) > 48 ? 1 : 0;
        }
    const double pixels = double(x.width()) * x.height();
    return {d.mean / pixels / 3, d.far / pixels};
}

QWidget *refusedWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == u"RefusedPack" && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

class LateDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void pupilOutrunsTheDrawing();
    void inOneWindowTheNextScreenWaitsForItsPictures();
    void refusedOnTheWay_data();
    void refusedOnTheWay();
    void checkingDrawsEverythingFirst_data();
    void checkingDrawsEverythingFirst();
    void checksumSummedAside_data();
    void checksumSummedAside();
    void changedOnDiskIsRefused_data();
    void changedOnDiskIsRefused();
    void scansAtTheMostDrawnLate();
    void headerPastTheHead();
    void photographDrawnAtItsShownSize_data();
    void photographDrawnAtItsShownSize();
};

void LateDrawingTest::pupilOutrunsTheDrawing()
{
    QTemporaryDir dir;
    const pack::Loaded loaded = pack::load(makePack(dir), pack::DrawnWhen::ScreenByScreen);
    QVERIFY2(loaded.pack, qPrintable(problems(loaded)));
    pack::LateDrawing *late = loaded.pack->late();
    QVERIFY(late);
    QVERIFY(late->ready(1));
    QVERIFY(!late->ready(2));

    // Held: nothing is drawn until the test starts the drawing.
    Run run({}, ui::Input::Mouse, *loaded.pack,
            [&](app::ScreenChain &chain) { app::drawAlong(chain, *late, dir.path(), stderr); });
    auto *first = qobject_cast<tasks::TaskScreen *>(run.screen(1));
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QVERIFY(solveTask(first));
    QCOMPARE(clickOn(first, ui::names::kArrow.data()), QString(ui::names::kArrow));
    QCoreApplication::processEvents();
    // The pupil stays where they are: no second screen, the first still in view.
    QVERIFY(!run.screen(2));
    QVERIFY(first->isVisible());
    QCOMPARE(run.chain().current(), 1);

    late->start();
    QTRY_VERIFY(run.screen(2) && run.screen(2)->isVisible());
    QVERIFY(!first->isVisible());
    // The photograph is there, whole, as soon as the screen is.
    auto *photo = run.screen(2)->findChild<QWidget *>(QString(ui::names::kPhoto));
    QVERIFY(photo);
    const QImage shown = photo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage inner = shown.copy(shown.rect().adjusted(2, 2, -2, -2)); // within its sunken border
    QCOMPARE(inner.size(), kPhoto);
    showsQuarters(inner, {0, 1, 2, 3});
    grab(run.screen(2), QStringLiteral("late-form2.png"));
}

// With every screen filling the display the next screen is made ahead, but
// never before its pictures are drawn: made sooner, it would be drawn without them.
void LateDrawingTest::inOneWindowTheNextScreenWaitsForItsPictures()
{
    app::fillDisplay();
    const auto atOne = qScopeGuard([] {
        ui::setWholeScreen(false);
        ui::setLayoutScale(1.0);
    });
    QTemporaryDir dir;
    const pack::Loaded loaded = pack::load(makePack(dir), pack::DrawnWhen::ScreenByScreen);
    QVERIFY2(loaded.pack, qPrintable(problems(loaded)));
    pack::LateDrawing *late = loaded.pack->late();
    Run run({}, ui::Input::Mouse, *loaded.pack,
            [&](app::ScreenChain &chain) { app::drawAlong(chain, *late, dir.path(), stderr); });
    auto *first = qobject_cast<tasks::TaskScreen *>(run.screen(1));
    QWidget *window = first->window();
    QVERIFY(window != first);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const auto screens = [&] { return window->findChildren<ui::Screen *>(Qt::FindDirectChildrenOnly).size(); };
    // Painted, and the events after it handled: the next screen's pictures are not there, so neither is it.
    QTRY_VERIFY(first->isVisible());
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(screens(), 1);
    late->start();
    QTRY_COMPARE(screens(), 2);
    ui::Screen *next = window->findChildren<ui::Screen *>(Qt::FindDirectChildrenOnly).last();
    QVERIFY(!next->isVisible());
    QVERIFY(solveTask(first));
    QCOMPARE(clickOn(first, ui::names::kArrow.data()), QString(ui::names::kArrow));
    QCOMPARE(run.screen(2), next);
    QVERIFY(next->isVisible());
    auto *photo = next->findChild<QWidget *>(QString(ui::names::kPhoto));
    const QImage shown = photo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int border = ui::grown(ui::kBorderPixels);
    showsQuarters(shown.copy(shown.rect().adjusted(border, border, -border, -border)), {0, 1, 2, 3});
}

void LateDrawingTest::refusedOnTheWay_data()
{
    addRefusedWholeColumns();
    QTest::addColumn<QString>("path");  // where quiz.json names the picture refused
    QTest::addColumn<int>("screen");    // the first screen that shows it
    for (const RefusedWhole &r : refusedWhole()) {
        QTest::addRow("%s, task 2's photograph", r.tag) << r.name << r.bytes << r.said << "tasks[1].photo" << 2;
        QTest::addRow("%s, a picture of the final test", r.tag)
            << r.name << r.bytes << r.said << "final.items[1].picture" << 3;
    }
}

void LateDrawingTest::refusedOnTheWay()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    QFETCH(QString, path);
    QFETCH(int, screen);
    QTemporaryDir dir;
    makePack(dir);
    writeFile(dir.path(), name, bytes);
    editJson(dir.path(), path, name);
    const pack::Loaded loaded = pack::load(dir.path(), pack::DrawnWhen::ScreenByScreen);
    QVERIFY2(loaded.pack, qPrintable(problems(loaded)));
    pack::LateDrawing *late = loaded.pack->late();
    QVERIFY(late);

    Run run({}, ui::Input::Mouse, *loaded.pack,
            [&](app::ScreenChain &chain) { app::drawAlong(chain, *late, dir.path(), stderr); });
    QVERIFY(QTest::qWaitForWindowExposed(run.screen(1)));
    // The pupil goes as far as the drawing lets them.
    QObject::connect(late, &pack::LateDrawing::drawn, &run.chain(), [&](int n) {
        if (n == run.chain().current() + 1)
            run.chain().step(run.chain().current());
    });
    late->start();
    QTRY_VERIFY(refusedWindow());
    QVERIFY(run.chain().ended());
    // No screen that shows the picture was ever made; those before it were.
    QCOMPARE(run.chain().current(), screen - 1);
    QVERIFY(!run.screen(screen));
    for (int n = 1; n < screen; ++n)
        QVERIFY(run.screen(n) && !run.screen(n)->isVisible());
    QWidget *window = refusedWindow();
    const QString listed = window->findChild<QPlainTextEdit *>(QStringLiteral("Problems"))->toPlainText();
    QVERIFY2(listed.contains(u'"' + name + u'"') && listed.contains(said), qPrintable(listed));
    const QString kind = QString::fromLatin1(QTest::currentDataTag()).section(u',', 0, 0).replace(u' ', u'-');
    grab(window, QStringLiteral("late-refused-%1-%2.png").arg(screen).arg(kind));

    // Closed with its own button, found where a click lands.
    auto *close = window->findChild<QPushButton *>(QStringLiteral("Close"));
    const QPoint middle = close->mapTo(window, close->rect().center());
    QCOMPARE(window->childAt(middle), close);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, middle);
    QTRY_VERIFY(!refusedWindow());
}

void LateDrawingTest::checkingDrawsEverythingFirst_data()
{
    addRefusedWholeColumns();
    QTest::addColumn<int>("when");
    QTest::addColumn<bool>("given"); // whether the pack is given to run
    for (const RefusedWhole &r : refusedWhole()) {
        QTest::addRow("%s, all first, as --check-pack", r.tag)
            << r.name << r.bytes << r.said << int(pack::DrawnWhen::AllFirst) << false;
        QTest::addRow("%s, screen by screen, as a run", r.tag)
            << r.name << r.bytes << r.said << int(pack::DrawnWhen::ScreenByScreen) << true;
    }
}

void LateDrawingTest::checkingDrawsEverythingFirst()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    QFETCH(int, when);
    QFETCH(bool, given);
    QTemporaryDir dir;
    makePack(dir);
    writeFile(dir.path(), name, bytes);
    editJson(dir.path(), QStringLiteral("tasks[1].photo"), name);
    const pack::Loaded loaded = pack::load(dir.path(), pack::DrawnWhen(when));
    QCOMPARE(bool(loaded.pack), given);
    QCOMPARE(problems(loaded).contains(said), !given);
    if (given)
        QVERIFY(loaded.pack->late() && !loaded.pack->late()->ready(2));
}

// The pack's checksum is summed on a thread of its own while the files are
// read, each file let go once summed, whether there is little to sum or more
// than is held waiting (4 MiB): either way it is the same for the same
// files, and tells two packs apart that differ in a picture alone.
void LateDrawingTest::checksumSummedAside_data()
{
    QTest::addColumn<QSize>("size"); // of task 2's photograph, of noise
    QTest::newRow("little to sum") << QSize(300, 280);
    QTest::newRow("much to sum (over 4 MiB)") << QSize(1400, 1100);
}

void LateDrawingTest::checksumSummedAside()
{
    QFETCH(QSize, size);
    QTemporaryDir dir;
    makePack(dir);
    // The same noise, and the same but for one pixel's colour: files of one length.
    const QByteArray same = encoded(noise(size, 1), "png");
    QImage touched = noise(size, 1);
    touched.setPixel(size.width() / 2, size.height() / 2, touched.pixel(size.width() / 2, size.height() / 2) ^ 1);
    const QByteArray other = encoded(touched, "png");
    QCOMPARE(other.size(), same.size());
    const auto checksumWith = [&](const QByteArray &photo, pack::DrawnWhen when = pack::DrawnWhen::ScreenByScreen) {
        writeFile(dir.path(), QStringLiteral("two.png"), photo);
        const pack::Loaded loaded = pack::load(dir.path(), when);
        return loaded.pack ? loaded.pack->checksum() : problems(loaded);
    };
    const QString first = checksumWith(same);
    QVERIFY2(first.startsWith(QLatin1String("sha256:")) && first.size() == 7 + 64, qPrintable(first));
    QCOMPARE(checksumWith(same), first);
    // Read whole up front, as --check-pack reads it, or only its head: the same sum.
    QCOMPARE(checksumWith(same, pack::DrawnWhen::AllFirst), first);
    QVERIFY(checksumWith(other) != first);
}

// A file's bytes are not kept while the quiz runs: it is read again when its
// screen is drawn, and refused, never drawn, unless it is the very file read
// when the pack was opened.
void LateDrawingTest::changedOnDiskIsRefused_data()
{
    QTest::addColumn<int>("change"); // bytes added to the file's end; 0: one byte changed in place
    QTest::addColumn<bool>("changed");
    QTest::newRow("left as it was") << 0 << false;
    QTest::newRow("one byte changed, the same length") << 0 << true;
    QTest::newRow("one byte more") << 1 << true;
    QTest::newRow("one byte less") << -1 << true;
}

void LateDrawingTest::changedOnDiskIsRefused()
{
    QFETCH(int, change);
    QFETCH(bool, changed);
    QTemporaryDir dir;
    makePack(dir);
    // Task 2's photograph as a JPEG whose first quantisation step is one byte:
    // changed, it still decodes, in other colours.
    const QByteArray jpeg = encoded(quarters(kPhoto.width(), kPhoto.height()), "jpeg");
    const qsizetype step = jpeg.indexOf("\xff\xdb") + 5;
    QVERIFY(step > 5);
    writeFile(dir.path(), QStringLiteral("=+-@ two.jpg"), jpeg);
    editJson(dir.path(), QStringLiteral("tasks[1].photo"), QStringLiteral("=+-@ two.jpg"));
    const pack::Loaded loaded = pack::load(dir.path(), pack::DrawnWhen::ScreenByScreen);
    QVERIFY2(loaded.pack, qPrintable(problems(loaded)));
    pack::LateDrawing *late = loaded.pack->late();
    QVERIFY(late);

    QByteArray now = jpeg;
    if (changed && change == 0) {
        now[step] = char(uchar(now[step]) ^ 0x20);
        QImage other;
        QVERIFY(other.loadFromData(now, "jpeg") && !alike(other.pixel(10, 10), quarterColour(0)));
    }
    now = change > 0 ? now + QByteArray(change, '\xd9') : now.left(now.size() + std::min(change, 0));
    writeFile(dir.path(), QStringLiteral("=+-@ two.jpg"), now);

    Run run({}, ui::Input::Mouse, *loaded.pack,
            [&](app::ScreenChain &chain) { app::drawAlong(chain, *late, dir.path(), stderr); });
    QVERIFY(QTest::qWaitForWindowExposed(run.screen(1)));
    late->start();
    if (!changed) {
        QTRY_VERIFY(late->ready(2));
        run.chain().step(1);
        QTRY_VERIFY(run.screen(2) && run.screen(2)->isVisible());
        const QImage shown = run.screen(2)->findChild<QWidget *>(QString(ui::names::kPhoto))->grab().toImage();
        showsQuarters(shown.convertToFormat(QImage::Format_RGB32).copy(shown.rect().adjusted(2, 2, -2, -2)),
                      {0, 1, 2, 3});
        QVERIFY(!refusedWindow());
        return;
    }
    QTRY_VERIFY(refusedWindow());
    QVERIFY(!late->ready(2) && !run.screen(2));
    const QString listed =
        refusedWindow()->findChild<QPlainTextEdit *>(QStringLiteral("Problems"))->toPlainText();
    QVERIFY2(listed.contains(QStringLiteral("=+-@ two.jpg")) && listed.contains(QStringLiteral("has changed since")),
             qPrintable(listed));
    if (change == 0)
        grab(refusedWindow(), QStringLiteral("late-changed.png"));
    refusedWindow()->close();
}

// The other side of the limit of scans refused whole above: a photograph of
// the most scans, past the head read when the pack opens, is drawn late.
void LateDrawingTest::scansAtTheMostDrawnLate()
{
    QTemporaryDir dir;
    makePack(dir);
    writeFile(dir.path(), QStringLiteral("=+-@ scans.jpg"), scansPastItsHead(pack::kMaxJpegScans));
    editJson(dir.path(), QStringLiteral("final.items[1].picture"), QStringLiteral("=+-@ scans.jpg"));
    const pack::Loaded loaded = pack::load(dir.path(), pack::DrawnWhen::ScreenByScreen);
    QVERIFY2(loaded.pack, qPrintable(problems(loaded)));
    pack::LateDrawing *late = loaded.pack->late();
    QVERIFY(late && !late->ready(3));
    QString refused;
    QObject::connect(late, &pack::LateDrawing::refused, late, [&](const std::vector<pack::Problem> &found) {
        for (const pack::Problem &p : found)
            refused += p.what;
    });
    late->start();
    QTRY_VERIFY2_WITH_TIMEOUT(late->ready(3) || !refused.isEmpty(), "never drawn", 30000);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
}

// A photograph whose header comes after more than the head read when the
// pack opens (a phone's EXIF data and colour profile can be long): read
// whole then, it is taken at its size and drawn late as any other.
void LateDrawingTest::headerPastTheHead()
{
    QTemporaryDir dir;
    makePack(dir);
    const QByteArray photo = encoded(quarters(kPhoto.width(), kPhoto.height()), "jpeg");
    QByteArray comments;
    while (comments.size() <= pack::kPictureHeadBytes)
        comments += QByteArray("\xff\xfe\xff\xff", 4) + QByteArray(0xffff - 2, '=');
    writeFile(dir.path(), QStringLiteral("=+-@ long.jpg"), photo.left(2) + comments + photo.mid(2));
    editJson(dir.path(), QStringLiteral("tasks[1].photo"), QStringLiteral("=+-@ long.jpg"));
    const pack::Loaded loaded = pack::load(dir.path(), pack::DrawnWhen::ScreenByScreen);
    QVERIFY2(loaded.pack, qPrintable(problems(loaded)));
    pack::LateDrawing *late = loaded.pack->late();
    QVERIFY(late && !late->ready(2));
    bool refused = false;
    QObject::connect(late, &pack::LateDrawing::refused, late, [&] { refused = true; });
    late->start();
    QTRY_VERIFY(late->ready(2) || refused);
    QVERIFY(!refused);
}

// A photograph of 12 megapixels shown at 400 x 300 is decoded at an eighth
// (at 1x) or a quarter (at 2x) of its size by the JPEG decoder and scaled
// the rest of the way; it and its fragments must show what the photograph
// decoded whole and scaled shows, at the same places. The two differ only
// in how the stored pixels under a shown one are averaged, which tells on a
// pixel that straddles two blocks' edge: a mean of 4.1 levels at 1x, where
// the decoder's 500 x 375 is scaled a further 0.8 (under 1.2 where it gives
// a size scaled by a half or not at all), and a few pixels in a thousand
// far. A fragment cut one shown pixel off moves every edge inside it: a
// mean of 11 and more.
void LateDrawingTest::photographDrawnAtItsShownSize_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("4000 x 3000 at 1x, decoded at 500 x 375") << QSize(4000, 3000) << 1.0;
    QTest::newRow("4000 x 3000 at 2x, decoded at 1000 x 750") << QSize(4000, 3000) << 2.0;
    QTest::newRow("3200 x 2400 at 1x, decoded at the size shown") << QSize(3200, 2400) << 1.0;
    QTest::newRow("800 x 600 at 2x, its own size") << QSize(800, 600) << 2.0;
}

void LateDrawingTest::photographDrawnAtItsShownSize()
{
    QFETCH(QSize, stored);
    QFETCH(qreal, ratio);
    QTemporaryDir dir;
    makePack(dir);
    const QByteArray jpeg = encoded(blocks(stored), "jpeg");
    writeFile(dir.path(), QStringLiteral("big.jpg"), jpeg);
    editJson(dir.path(), QStringLiteral("tasks[0].photo"),
             QJsonObject{{"file", "big.jpg"}, {"width", 400}, {"height", 300}});
    // The example's fragments, whose regions count the photograph's own pixels: set over its stored size.
    const qreal f = stored.width() / 400.0;
    const std::array<std::array<int, 4>, 3> regions{{{110, 125, 194, 194}, {30, 195, 129, 259}, {180, 30, 279, 124}}};
    for (int i = 0; i < 3; ++i) {
        const auto &[x0, y0, x1, y1] = regions[i];
        editJson(dir.path(), QStringLiteral("tasks[0].fragments[%1].region").arg(i),
                 QJsonArray{qRound(x0 * f), qRound(y0 * f), qRound((x1 + 1) * f) - 1, qRound((y1 + 1) * f) - 1});
    }
    const pack::Loaded loaded = pack::load(dir.path(), pack::DrawnWhen::ScreenByScreen);
    QVERIFY2(loaded.pack, qPrintable(problems(loaded)));

    QBuffer file;
    file.setData(jpeg);
    QImageReader whole(&file, "jpeg");
    const QImage expected = whole.read().scaled(QSize(400, 300) * ratio, Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation);
    const assets::Catalogue &pictures = loaded.pack->pictures();
    for (int k = 1; k <= 4; ++k) {
        const assets::Picture *row = pictures.find(pack::taskPicture(1, k));
        QVERIFY(row);
        const QImage drawn = pictures.pixmap(*row, ratio, ratio).toImage();
        const QRect place = row->isFragment() ? assets::scaledRegion(row->region, ratio) : expected.rect();
        QCOMPARE(drawn.size(), place.size());
        const Difference d = difference(drawn, expected.copy(place));
        QVERIFY2(d.mean < 6 && d.far < 0.01,
                 qPrintable(QStringLiteral("%1: mean %2, far %3").arg(row->name).arg(d.mean).arg(d.far)));
        // One shown pixel off either way, the same comparison tells it.
        for (const QPoint by : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const Difference off = difference(drawn, expected.copy(place.translated(by * ratio)));
            QVERIFY2(off.mean > std::max(8.0, 2 * d.mean),
                     qPrintable(QStringLiteral("%1: mean %2 one pixel off, %3 in place")
                                    .arg(row->name).arg(off.mean).arg(d.mean)));
        }
    }
}

QTEST_MAIN(LateDrawingTest)
#include "tst_latedrawing.moc"
