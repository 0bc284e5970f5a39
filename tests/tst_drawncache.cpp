// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's pictures kept as drawn in the user's cache folder: a second
// run of the same pack draws nothing and shows the same pixels; an entry
// spoiled on disk, or a link, is never used, and the picture is drawn again
// right; the cache keeps within its bound by letting the oldest go; a cache
// that cannot be had still lets the quiz run; a check draws everything.
// Every case has a cache folder of its own, never the user's.

#include "app/packs.h"
#include "assets/contained.h"
#include "packfixture.h"
#include "pack/drawncache.h"
#include "pack/source.h"
#include "quiztest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace quiz;
using namespace quiz::test;

namespace {

const QString kExample = QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters");

// The example pack (SVG art, drawn in children), its texts carrying markup
// and formula characters; with a photo, task 2's photograph is a PNG of
// noise, small enough to be decoded here, or larger than it is shown and
// so decoded in a child.
enum class Photo { Svg, PngHere, PngInChild };
QString makePack(const QTemporaryDir &dir, Photo photo)
{
    copyFolder(kExample, dir.path());
    editJson(dir.path(), QStringLiteral("title"), QStringLiteral("<b>&amp; =+-@ quiz"));
    if (photo == Photo::Svg)
        return dir.path();
    writeFile(dir.path(), QStringLiteral("=+-@ two.png"), encoded(noise({300, 280}, 11), "png"));
    editJson(dir.path(), QStringLiteral("tasks[1].photo"), QStringLiteral("=+-@ two.png"));
    if (photo == Photo::PngInChild) // a PNG's decoder cannot reduce it on the way
        writeFile(dir.path(), QStringLiteral("=+-@ two.png"), encoded(noise({1000, 900}, 11), "png"));
    return dir.path();
}

// A run's reading of the pack: the cache of the user's cache folder, every
// later screen's pictures drawn before it returns.
pack::Loaded runRead(const QString &dir, pack::DrawnWhen when, std::shared_ptr<pack::DrawnCache> cache)
{
    pack::Loaded loaded = pack::load(dir, when, std::move(cache));
    if (pack::LateDrawing *late = loaded.pack ? loaded.pack->late() : nullptr) {
        const int last = int(loaded.pack->quiz().tasks.size()) + 1;
        late->start();
        if (!QTest::qWaitFor([&] { return late->ready(last); }))
            return {};
    }
    return loaded;
}

// Every picture of the pack as a screen of each ratio shows it.
QList<QImage> everyPicture(const pack::Pack &pack)
{
    QList<QImage> all;
    for (const assets::Picture *row : pack.pictures().rows())
        for (const qreal ratio : {1.0, 2.0, 1.5})
            all << pack.pictures().pixmap(*row, ratio, ratio).toImage();
    return all;
}

QString cacheFolder() { return qEnvironmentVariable("XDG_CACHE_HOME") + u'/' + QCoreApplication::applicationName(); }
QString entriesFolder() { return cacheFolder() + QStringLiteral("/drawn"); }
QStringList entries() { return QDir(entriesFolder()).entryList(QDir::Files | QDir::System | QDir::Hidden); }

// The entry of task 1's photograph as shown at 1x.
QString firstPhotoEntry(const pack::Pack &pack, const QString &dir)
{
    const assets::Picture *photo = pack.pictures().find(pack::taskPicture(1, 1));
    QFile file(dir + QStringLiteral("/ammeter.svg"));
    file.open(QIODevice::ReadOnly);
    const auto source = pack::readSource(file.readAll());
    return entriesFolder() + u'/'
        + QString::fromLatin1(pack::DrawnCache::key(*source, photo->size(), 1.0).toHex());
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeOver(const QString &path, const QByteArray &data)
{
    QFile::remove(path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray keyOf(const QByteArray &text) { return QCryptographicHash::hash(text, QCryptographicHash::Sha256); }

void setAge(const QString &path, int secondsAgo)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime));
}

} // namespace

class DrawnCacheTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondRunDrawsNothing_data();
    void secondRunDrawsNothing();
    void aSpoiledEntryIsDrawnAgain_data();
    void aSpoiledEntryIsDrawnAgain();
    void theOldestGoBeyondTheBound_data();
    void theOldestGoBeyondTheBound();
    void withoutACacheTheQuizRuns_data();
    void withoutACacheTheQuizRuns();
    void aScreenFromTheCacheIsTheDrawnOne();
    void aCheckAndTheBuiltInQuizDrawWithoutIt();

private:
    std::unique_ptr<QTemporaryDir> m_home;
};

void DrawnCacheTest::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CACHE_HOME", m_home->path().toUtf8());
}

void DrawnCacheTest::cleanup()
{
    pack::DrawnCache::settle();
    m_home.reset();
}

void DrawnCacheTest::secondRunDrawsNothing_data()
{
    QTest::addColumn<int>("photo");
    QTest::addColumn<int>("when");
    for (const auto &[name, photo] : {std::pair{"SVG art", Photo::Svg}, std::pair{"a PNG decoded here", Photo::PngHere},
                                      std::pair{"a PNG decoded in a child", Photo::PngInChild}}) {
        QTest::addRow("%s, all first", name) << int(photo) << int(pack::DrawnWhen::AllFirst);
        QTest::addRow("%s, screen by screen", name) << int(photo) << int(pack::DrawnWhen::ScreenByScreen);
    }
}

void DrawnCacheTest::secondRunDrawsNothing()
{
    QFETCH(int, photo);
    QFETCH(int, when);
    QTemporaryDir dir;
    makePack(dir, Photo(photo));
    const auto first = pack::DrawnCache::user();
    QVERIFY(first);
    const pack::Loaded drawn = runRead(dir.path(), pack::DrawnWhen(when), first);
    QVERIFY2(drawn.pack, qPrintable(problems(drawn)));
    const QList<QImage> drawnPictures = everyPicture(*drawn.pack);
    QCOMPARE(first->found(), 0);
    QVERIFY(first->stored() > 0);
    pack::DrawnCache::settle();
    QCOMPARE(entries().size(), first->stored());

    const int children = assets::childrenStarted();
    const auto second = pack::DrawnCache::user();
    const pack::Loaded kept = runRead(dir.path(), pack::DrawnWhen(when), second);
    QVERIFY2(kept.pack, qPrintable(problems(kept)));
    const QList<QImage> keptPictures = everyPicture(*kept.pack);
    QCOMPARE(assets::childrenStarted(), children);
    // Nothing decoded here either: every drawing came from the cache.
    QCOMPARE(second->found(), first->stored());
    QCOMPARE(second->stored(), 0);
    QCOMPARE(keptPictures.size(), drawnPictures.size());
    for (qsizetype i = 0; i < drawnPictures.size(); ++i)
        QVERIFY2(keptPictures[i] == drawnPictures[i], qPrintable(QString::number(i)));
}

void DrawnCacheTest::aSpoiledEntryIsDrawnAgain_data()
{
    QTest::addColumn<QString>("spoil");
    for (const char *spoil : {"a pixel", "its mark", "its key", "its width", "the pixels' digest", "a byte short",
                              "a byte long", "another key's entry", "a link to a good entry", "a pipe"})
        QTest::newRow(spoil) << QString::fromLatin1(spoil);
}

void DrawnCacheTest::aSpoiledEntryIsDrawnAgain()
{
    QFETCH(QString, spoil);
    QTemporaryDir dir;
    makePack(dir, Photo::Svg);
    const pack::Loaded drawn = runRead(dir.path(), pack::DrawnWhen::AllFirst, pack::DrawnCache::user());
    QVERIFY2(drawn.pack, qPrintable(problems(drawn)));
    const QList<QImage> drawnPictures = everyPicture(*drawn.pack);
    pack::DrawnCache::settle();

    const QString entry = firstPhotoEntry(*drawn.pack, dir.path());
    QByteArray bytes = readAll(entry);
    QVERIFY(bytes.size() > 200);
    const QString elsewhere = dir.path() + QStringLiteral("/good-entry");
    if (spoil == u"a pixel")
        bytes[bytes.size() - 7] = char(bytes[bytes.size() - 7] ^ 1);
    else if (spoil == u"its mark")
        bytes[2] = 'x';
    else if (spoil == u"its key")
        bytes[8 + 31] = char(bytes[8 + 31] ^ 0x80);
    else if (spoil == u"its width")
        bytes[8 + 32] = char(bytes[8 + 32] + 1);
    else if (spoil == u"the pixels' digest")
        bytes[8 + 32 + 8] = char(bytes[8 + 32 + 8] ^ 1);
    else if (spoil == u"a byte short")
        bytes.chop(1);
    else if (spoil == u"a byte long")
        bytes.append('\0');
    if (spoil == u"another key's entry") {
        // Another picture's, of the same size: only its key tells them apart.
        QString other;
        for (const QString &name : entries())
            if (name != QFileInfo(entry).fileName() && QFileInfo(entriesFolder() + u'/' + name).size() == bytes.size())
                other = entriesFolder() + u'/' + name;
        QVERIFY(!other.isEmpty());
        QVERIFY(readAll(other) != bytes);
        writeOver(entry, readAll(other));
    } else if (spoil == u"a link to a good entry") {
        QVERIFY(QFile::rename(entry, elsewhere));
        QVERIFY(QFile::link(elsewhere, entry));
    } else if (spoil == u"a pipe") {
        QVERIFY(QFile::remove(entry));
        QCOMPARE(::mkfifo(QFile::encodeName(entry).constData(), 0600), 0);
    } else {
        writeOver(entry, bytes);
    }

    // Task 1's photograph alone is drawn again, and right.
    const int children = assets::childrenStarted();
    const auto again = pack::DrawnCache::user();
    const pack::Loaded redrawn = runRead(dir.path(), pack::DrawnWhen::AllFirst, again);
    QVERIFY2(redrawn.pack, qPrintable(problems(redrawn)));
    QCOMPARE(assets::childrenStarted(), children + 1);
    QCOMPARE(again->stored(), 1);
    QCOMPARE(everyPicture(*redrawn.pack), drawnPictures);
    // And written anew in its place, a file of its own: a link is replaced, never written through.
    pack::DrawnCache::settle();
    QVERIFY(!QFileInfo(entry).isSymLink() && QFileInfo(entry).isFile());
    if (spoil == u"a link to a good entry")
        QCOMPARE(readAll(entry), readAll(elsewhere));
    const pack::Loaded third = runRead(dir.path(), pack::DrawnWhen::AllFirst, pack::DrawnCache::user());
    QVERIFY(third.pack);
    QCOMPARE(assets::childrenStarted(), children + 1);
}

void DrawnCacheTest::theOldestGoBeyondTheBound_data()
{
    QTest::addColumn<qint64>("bound"); // in entries of 10 x 10 pixels, less the bytes given
    QTest::addColumn<qint64>("less");
    QTest::addColumn<bool>("usedFirst"); // the oldest is found before the last is stored
    QTest::addColumn<QString>("kept");   // of a, b, c, d, stored in that order, the last three at most
    QTest::newRow("three at the bound") << qint64(3) << qint64(0) << false << "bcd";
    QTest::newRow("three a byte past the bound") << qint64(3) << qint64(1) << false << "cd";
    QTest::newRow("the oldest found again is kept") << qint64(3) << qint64(0) << true << "acd";
    QTest::newRow("one at the bound") << qint64(1) << qint64(0) << false << "d";
    QTest::newRow("one a byte past the bound is never kept") << qint64(1) << qint64(1) << false << "";
}

void DrawnCacheTest::theOldestGoBeyondTheBound()
{
    QFETCH(qint64, bound);
    QFETCH(qint64, less);
    QFETCH(bool, usedFirst);
    QFETCH(QString, kept);
    constexpr QSize size(10, 10);
    constexpr qint64 entryBytes = 8 + 32 + 8 + 32 + 10 * 10 * 4;
    const auto cache = pack::DrawnCache::open(cacheFolder(), bound * entryBytes - less);
    QVERIFY(cache);
    const auto nameOf = [](char c) { return QString::fromLatin1(keyOf(QByteArray(1, c)).toHex()); };
    const QString stored = QStringLiteral("abcd");
    // a, b and c stored long ago, a the oldest: the clock's steps are coarser than the writes.
    for (int i = 0; i < 3; ++i) {
        cache->store(keyOf(QByteArray(1, stored[i].toLatin1())), noise(size, i + 1));
        pack::DrawnCache::settle();
        if (QFile::exists(entriesFolder() + u'/' + nameOf(stored[i].toLatin1())))
            setAge(entriesFolder() + u'/' + nameOf(stored[i].toLatin1()), 300 - i * 100);
    }
    if (usedFirst)
        QVERIFY(!cache->find(keyOf("a"), size).isNull());
    cache->store(keyOf("d"), noise(size, 4));
    pack::DrawnCache::settle();
    QString found;
    for (int i = 0; i < 4; ++i) {
        const QImage image = cache->find(keyOf(QByteArray(1, stored[i].toLatin1())), size);
        if (!image.isNull()) {
            QCOMPARE(image, noise(size, i + 1).convertToFormat(QImage::Format_ARGB32));
            found += stored[i];
        }
    }
    QCOMPARE(found, kept);
    QCOMPARE(entries().size(), kept.size());
}

void DrawnCacheTest::withoutACacheTheQuizRuns_data()
{
    QTest::addColumn<QString>("spoil");
    for (const char *spoil : {"the cache home a file", "the program's folder a link", "its drawings' folder a link",
                              "its drawings' folder a file", "its folder writable by others",
                              "its drawings' folder readable by others"})
        QTest::newRow(spoil) << QString::fromLatin1(spoil);
}

void DrawnCacheTest::withoutACacheTheQuizRuns()
{
    QFETCH(QString, spoil);
    QTemporaryDir dir, elsewhere;
    makePack(dir, Photo::Svg);
    const QString home = m_home->path();
    if (spoil == u"the cache home a file") {
        writeOver(home + QStringLiteral("/home"), "=+-@");
        qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/home")).toUtf8());
    } else if (spoil == u"the program's folder a link") {
        QVERIFY(QFile::link(elsewhere.path(), cacheFolder()));
    } else {
        QVERIFY(QDir().mkpath(cacheFolder()));
        QVERIFY(::chmod(QFile::encodeName(cacheFolder()).constData(), 0700) == 0);
        if (spoil == u"its drawings' folder a link")
            QVERIFY(QFile::link(elsewhere.path(), entriesFolder()));
        else if (spoil == u"its drawings' folder a file")
            writeOver(entriesFolder(), "=+-@");
        else if (spoil == u"its folder writable by others")
            QVERIFY(::chmod(QFile::encodeName(cacheFolder()).constData(), 0777) == 0);
        else
            QVERIFY(QDir().mkdir(entriesFolder()) && ::chmod(QFile::encodeName(entriesFolder()).constData(), 0755) == 0);
    }
    QVERIFY(!pack::DrawnCache::user());
    // As --pack runs it: the pack read, its first screen shown whole.
    const int children = assets::childrenStarted();
    pack::Loaded loaded = app::openPack(dir.path(), stderr, pack::DrawnWhen::ScreenByScreen);
    QVERIFY2(loaded.pack, qPrintable(problems(loaded)));
    QVERIFY(assets::childrenStarted() > children);
    Run run({}, ui::Input::Mouse, *loaded.pack);
    QVERIFY(QTest::qWaitForWindowExposed(run.screen(1)));
    pack::DrawnCache::settle();
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void DrawnCacheTest::aScreenFromTheCacheIsTheDrawnOne()
{
    QTemporaryDir dir;
    makePack(dir, Photo::PngInChild);
    QImage shown[2];
    for (int i = 0; i < 2; ++i) {
        pack::Loaded loaded = app::openPack(dir.path(), stderr, pack::DrawnWhen::AllFirst);
        QVERIFY2(loaded.pack, qPrintable(problems(loaded)));
        Run run({}, ui::Input::Mouse, *loaded.pack);
        run.jumpTo(2);
        QVERIFY(QTest::qWaitForWindowExposed(run.screen(2)));
        shown[i] = run.screen(2)->grab().toImage();
        grab(run.screen(2), i == 0 ? QStringLiteral("cache-drawn-form2.png") : QStringLiteral("cache-kept-form2.png"));
        pack::DrawnCache::settle();
    }
    QVERIFY(!entries().isEmpty());
    QCOMPARE(shown[1], shown[0]);
}

void DrawnCacheTest::aCheckAndTheBuiltInQuizDrawWithoutIt()
{
    QTemporaryDir dir;
    makePack(dir, Photo::Svg);
    QVERIFY(runRead(dir.path(), pack::DrawnWhen::ScreenByScreen, pack::DrawnCache::user()).pack);
    pack::DrawnCache::settle();
    const QStringList filled = entries();
    QVERIFY(!filled.isEmpty());
    // A check draws every picture of the pack again, and keeps none.
    const int children = assets::childrenStarted();
    QTemporaryDir out;
    std::FILE *said = std::fopen(QFile::encodeName(out.filePath(QStringLiteral("said"))).constData(), "w");
    QCOMPARE(app::checkPack(dir.path(), said), 0);
    std::fclose(said);
    QVERIFY(assets::childrenStarted() > children);
    pack::DrawnCache::settle();
    QCOMPARE(entries(), filled);
    // The built-in quiz's pictures were drawn when it was built.
    QDir(entriesFolder()).removeRecursively();
    Run run;
    QVERIFY(QTest::qWaitForWindowExposed(run.screen(1)));
    run.jumpTo(2);
    pack::DrawnCache::settle();
    QVERIFY(!QFileInfo::exists(entriesFolder()));
}

QTEST_MAIN(DrawnCacheTest)
#include "tst_drawncache.moc"
