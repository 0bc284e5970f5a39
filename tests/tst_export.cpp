// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in quiz exported: the repository's pack file for file, and into
// a folder others write to, links planted under the pack's names while it is
// written are never written through.

#include "builtin/export.h"
#include "pack/newfile.h"
#include "packfixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <map>
#include <stop_token>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace quiz;
using quiz::test::said;

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Links to target under every name in paths, again and again until stopped.
// Planting starts only once the export has made its first file, that is
// after it found the folder empty: a folder not empty from the start is
// refused before anything is written, which is not what is tried here.
void plant(std::stop_token stop, const std::vector<QByteArray> &paths, const QByteArray &target)
{
    const auto anyExists = [&] {
        struct stat st;
        for (const QByteArray &p : paths)
            if (::lstat(p.constData(), &st) == 0)
                return true;
        return false;
    };
    while (!stop.stop_requested() && !anyExists()) {
    }
    while (!stop.stop_requested())
        for (const QByteArray &p : paths)
            ::symlink(target.constData(), p.constData());
}

} // namespace

class ExportTest : public QObject {
    Q_OBJECT
private slots:
    void exportIsTheRepositorysPack();
    void plantedLinksAreNeverWrittenThrough();
    void aFileIsReplacedByANewOne_data();
    void aFileIsReplacedByANewOne();
};

// The export copies the pack the program was built from: its quiz.json byte
// for byte, keys in the order a teacher reads them, and every art file its
// quiz names, and nothing else.
void ExportTest::exportIsTheRepositorysPack()
{
    QTemporaryDir dir;
    const auto problem = pack::exportBuiltIn(dir.path());
    QVERIFY2(!problem, qPrintable(said(problem)));
    const QDir source(QStringLiteral(QUIZ_BUILTIN_PACK));
    const QStringList written = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    QVERIFY(written.contains(QStringLiteral("quiz.json")));
    for (const QString &name : written)
        QVERIFY2(contents(QDir(dir.path()).filePath(name)) == contents(source.filePath(name)), qPrintable(name));
    // Every file the quiz names is there: the written pack reads whole.
    QStringList named;
    const QByteArray json = contents(source.filePath(QStringLiteral("quiz.json")));
    for (qsizetype at = json.indexOf("\"file\": \""); at >= 0; at = json.indexOf("\"file\": \"", at + 1)) {
        const qsizetype from = at + 9;
        named << QString::fromUtf8(json.mid(from, json.indexOf('"', from) - from));
    }
    named.removeDuplicates();
    named << QStringLiteral("quiz.json");
    named.sort();
    QCOMPARE(written, named);
}

void ExportTest::plantedLinksAreNeverWrittenThrough()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    QDir root(base.path());

    // What a pack holds, from an export nobody interferes with.
    const auto reference = pack::exportBuiltIn(root.filePath(QStringLiteral("reference")));
    QVERIFY2(!reference, qPrintable(said(reference)));
    std::map<QString, QByteArray> expected;
    for (const QString &name : QDir(root.filePath(QStringLiteral("reference"))).entryList(QDir::Files))
        expected[name] = contents(root.filePath(QStringLiteral("reference/") + name));
    QVERIFY(expected.count(QStringLiteral("quiz.json")));
    QVERIFY(expected.size() > 2);

    const QString outside = root.filePath(QStringLiteral("marks.txt"));
    const QByteArray marks = "the class's marks, not to be touched\n";
    {
        QFile f(outside);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(marks), marks.size());
    }

    for (int i = 0; i < 100; ++i) {
        const QString dir = root.filePath(QStringLiteral("pack%1").arg(i));
        QVERIFY(root.mkdir(QStringLiteral("pack%1").arg(i)));
        std::vector<QByteArray> paths;
        for (const auto &[name, data] : expected)
            paths.push_back(QFile::encodeName(QDir(dir).filePath(name)));

        std::optional<pack::Problem> problem;
        {
            std::jthread planter(plant, std::cref(paths), QFile::encodeName(outside));
            problem = pack::exportBuiltIn(dir);
        }
        QVERIFY2(contents(outside) == marks, qPrintable(QStringLiteral("export %1 wrote through a link").arg(i)));

        // Whatever the export wrote is a whole file of its own; everything
        // else in the folder is one of the planted links.
        const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QString &name : entries) {
            const QString path = QDir(dir).filePath(name);
            const QFileInfo info(path);
            QVERIFY2(expected.count(name), qPrintable(path));
            if (info.isSymLink())
                QCOMPARE(info.symLinkTarget(), outside);
            else
                QVERIFY2(info.isFile() && contents(path) == expected[name], qPrintable(path));
        }
        if (!problem) {
            QCOMPARE(entries.size(), qsizetype(expected.size()));
            for (const QString &name : entries)
                QVERIFY2(!QFileInfo(QDir(dir).filePath(name)).isSymLink(), qPrintable(name));
        } else {
            const QString why = pack::describe(*problem);
            QVERIFY2(problem->what.startsWith(QLatin1String("appeared in the folder while the pack was written")),
                     qPrintable(why));
            const QFileInfo planted(problem->file);
            QVERIFY2(planted.absolutePath() == QFileInfo(dir).absoluteFilePath() && planted.isSymLink(), qPrintable(why));
        }
    }
}

void ExportTest::aFileIsReplacedByANewOne_data()
{
    QTest::addColumn<QString>("there"); // under the name: "nothing", "file", "link out", "dangling link" or "folder"
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("error");
    QTest::newRow("a new name") << "nothing" << "report.html" << 0;
    QTest::newRow("an old file") << "file" << "report.html" << 0;
    QTest::newRow("a link to a file outside") << "link out" << "report.csv" << 0;
    QTest::newRow("a link to nothing") << "dangling link" << "report.csv" << 0;
    QTest::newRow("a folder") << "folder" << "report.html" << int(EISDIR);
    QTest::newRow("markers and a long name") << "file" << QStringLiteral("%1 %2 %L1 ") + QString(80, u'字') << 0;
    QTest::newRow("a way out") << "nothing" << "../report.html" << int(EINVAL);
}

// What replaceSynced puts under a name is a file of its own with the new data, whatever was there; a link is
// replaced itself, never written through; a folder stays, and no temporary file is ever left.
void ExportTest::aFileIsReplacedByANewOne()
{
    QFETCH(QString, there);
    QFETCH(QString, name);
    QFETCH(int, error);
    QTemporaryDir base;
    const QDir top(base.path());
    QVERIFY(top.mkdir(QStringLiteral("class")));
    const QString dir = top.filePath(QStringLiteral("class")), path = QDir(dir).filePath(name);
    const QString outside = top.filePath(QStringLiteral("marks.txt"));
    const QByteArray marks = "the class's marks, not to be touched\n";
    const auto put = [](const QString &file, const QByteArray &data) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    };
    QVERIFY(put(outside, marks));
    if (there == u"file")
        QVERIFY(put(path, "old"));
    else if (there == u"link out")
        QVERIFY(QFile::link(outside, path));
    else if (there == u"dangling link")
        QVERIFY(QFile::link(top.filePath(QStringLiteral("gone")), path));
    else if (there == u"folder")
        QVERIFY(top.mkdir(QStringLiteral("class/") + name));
    const pack::OutputFolder folder(dir);
    QVERIFY(folder.isOpen());
    const QByteArray data = "<p>new & whole</p>\n";
    QCOMPARE(folder.replaceSynced(name, data), error);
    QCOMPARE(contents(outside), marks);
    QVERIFY(!QFile::exists(top.filePath(QStringLiteral("gone"))));
    QCOMPARE(top.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name),
             (QStringList{QStringLiteral("class"), QStringLiteral("marks.txt")}));
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    if (error == 0) {
        QCOMPARE(entries, QStringList{name});
        const QFileInfo info(path);
        QVERIFY(!info.isSymLink() && info.isFile());
        QCOMPARE(contents(path), data);
    } else if (there == u"folder") {
        QCOMPARE(entries, QStringList{name});
        QVERIFY(QFileInfo(path).isDir());
    } else {
        QCOMPARE(entries, QStringList());
    }
}

QTEST_MAIN(ExportTest)
#include "tst_export.moc"
