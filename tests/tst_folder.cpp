// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pack's folder is read from inside only: a file is read whole or refused
// for what it is, never through a way out, and nothing that is not a
// regular file is ever opened for reading.

#include "pack/files.h"
#include "pack/folder.h"
#include "pack/pack.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace quiz;
using Fault = pack::Folder::Fault;

Q_DECLARE_METATYPE(pack::Folder::Fault)

class FolderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fileIsReadOrRefused_data();
    void fileIsReadOrRefused();
    void capitalsAreComparedNotMatched();
    void pathsKeepTheirBytes_data();
    void pathsKeepTheirBytes();
    void insideMeansBelowTheSeparator_data();
    void insideMeansBelowTheSeparator();
    void stampTellsAFileChanged_data();
    void stampTellsAFileChanged();

private:
    QTemporaryDir m_top;
    QString m_pack;
    int m_socket = -1;
};

void FolderTest::initTestCase()
{
    // top/pack holds the pack; top/pack-private and top/outside are someone else's.
    m_pack = m_top.filePath(QStringLiteral("pack"));
    for (const char *dir : {"pack/sub/deep", "pack-private", "outside"})
        QVERIFY(QDir(m_top.path()).mkpath(QLatin1String(dir)));
    const auto write = [&](const QString &name, const QByteArray &data) {
        QFile f(m_top.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    };
    write(QStringLiteral("pack/a.svg"), "<svg/>");
    write(QStringLiteral("pack/sub/deep/b.png"), "png");
    write(QStringLiteral("pack/limit.svg"), QByteArray(100, 'x'));
    write(QStringLiteral("pack-private/x.svg"), "private");
    write(QStringLiteral("outside/y.svg"), "outside");
    QVERIFY(QFile::link(QStringLiteral("a.svg"), m_top.filePath(QStringLiteral("pack/inner.svg"))));
    QVERIFY(QFile::link(QStringLiteral("../pack-private/x.svg"), m_top.filePath(QStringLiteral("pack/beside.svg"))));
    QVERIFY(QFile::link(m_top.filePath(QStringLiteral("pack/a.svg")), m_top.filePath(QStringLiteral("pack/absolute.svg"))));
    QVERIFY(QFile::link(QStringLiteral("../outside"), m_top.filePath(QStringLiteral("pack/away"))));
    QVERIFY(QFile::link(QStringLiteral("loop.svg"), m_top.filePath(QStringLiteral("pack/loop.svg"))));
    QCOMPARE(::mkfifo(QFile::encodeName(m_top.filePath(QStringLiteral("pack/pipe.svg"))).constData(), 0600), 0);
    m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(m_top.filePath(QStringLiteral("pack/socket.svg")));
    QVERIFY(socketPath.size() < qsizetype(sizeof address.sun_path));
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    QCOMPARE(::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
}

void FolderTest::fileIsReadOrRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("a file") << "a.svg" << Fault::None << QByteArray("<svg/>");
    QTest::newRow("deeper") << "sub/deep/b.png" << Fault::None << QByteArray("png");
    QTest::newRow("a link inside") << "inner.svg" << Fault::None << QByteArray("<svg/>");
    QTest::newRow("at the limit") << "limit.svg" << Fault::None << QByteArray(100, 'x');
    QTest::newRow("missing") << "none.svg" << Fault::Missing << QByteArray();
    QTest::newRow("under a file") << "a.svg/x.svg" << Fault::Missing << QByteArray();
    QTest::newRow("a link to a folder of a like name") << "beside.svg" << Fault::Outside << QByteArray();
    QTest::newRow("an absolute link") << "absolute.svg" << Fault::Outside << QByteArray();
    QTest::newRow("through a linked folder") << "away/y.svg" << Fault::Outside << QByteArray();
    QTest::newRow("up and out") << "../outside/y.svg" << Fault::Outside << QByteArray();
    QTest::newRow("a link to itself") << "loop.svg" << Fault::Outside << QByteArray();
    QTest::newRow("a folder") << "sub" << Fault::NotAFile << QByteArray();
    QTest::newRow("a named pipe") << "pipe.svg" << Fault::NotAFile << QByteArray();
    QTest::newRow("a socket") << "socket.svg" << Fault::NotAFile << QByteArray();
}

void FolderTest::fileIsReadOrRefused()
{
    QFETCH(QString, name);
    QFETCH(Fault, fault);
    QFETCH(QByteArray, data);
    const pack::Folder folder(m_pack);
    QVERIFY(folder.isOpen());
    const pack::Folder::File file = folder.read(name, 100);
    QCOMPARE(file.fault, fault);
    QCOMPARE(file.data, data);
    // One byte less than the file is refused for its size, before it is read.
    if (fault == Fault::None) {
        const pack::Folder::File small = folder.read(name, data.size() - 1);
        QCOMPARE(small.fault, Fault::TooLarge);
        QCOMPARE(small.size, data.size());
    }
}

// A name that differs only in capitals is pointed to; a name is never a pattern.
void FolderTest::capitalsAreComparedNotMatched()
{
    const pack::Folder folder(m_pack);
    QCOMPARE(folder.sameButCapitals(QStringLiteral("A.SVG")), QStringLiteral("a.svg"));
    QCOMPARE(folder.sameButCapitals(QStringLiteral("sub/DEEP/B.png")), QString()); // the folder must be right
    QCOMPARE(folder.sameButCapitals(QStringLiteral("sub/deep/B.png")), QStringLiteral("b.png"));
    QCOMPARE(folder.sameButCapitals(QStringLiteral("*.svg")), QString());
    QCOMPARE(folder.sameButCapitals(QStringLiteral("away/Y.svg")), QString());
    QCOMPARE(folder.sameButCapitals(QStringLiteral("../outside/Y.svg")), QString());
    // Each folder is listed once for all the names asked about in it: a file
    // put there afterwards is seen only by the next reading of the pack.
    QFile later(m_top.filePath(QStringLiteral("pack/sub/deep/Later.svg")));
    QVERIFY(later.open(QIODevice::WriteOnly));
    later.close();
    QCOMPARE(folder.sameButCapitals(QStringLiteral("sub/deep/later.svg")), QString());
    QCOMPARE(pack::Folder(m_pack).sameButCapitals(QStringLiteral("sub/deep/later.svg")), QStringLiteral("Later.svg"));
    QVERIFY(later.remove());
}

void FolderTest::insideMeansBelowTheSeparator_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("inside");
    QTest::newRow("a file in it") << "/a/pack" << "/a/pack/x.svg" << true;
    QTest::newRow("deeper") << "/a/pack" << "/a/pack/b/x.svg" << true;
    QTest::newRow("a folder of a like name") << "/a/pack" << "/a/pack-private/x.svg" << false;
    QTest::newRow("the folder itself") << "/a/pack" << "/a/pack" << false;
    QTest::newRow("above it") << "/a/pack" << "/a" << false;
    QTest::newRow("in the root folder") << "/" << "/x.svg" << true;
}

void FolderTest::insideMeansBelowTheSeparator()
{
    QFETCH(QString, root);
    QFETCH(QString, path);
    QFETCH(bool, inside);
    QCOMPARE(pack::liesInside(root, path), inside);
}

void FolderTest::pathsKeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("printed"); // in a message
    QTest::newRow("plain") << QByteArray("/tmp/pack") << true << "/tmp/pack";
    QTest::newRow("Cyrillic") << QByteArray("/tmp/\xd0\xbf\xd0\xb0\xd0\xba") << true << "/tmp/пак";
    QTest::newRow("the replacement character itself") << QByteArray("/tmp/\xef\xbf\xbd") << true << "/tmp/\ufffd";
    QTest::newRow("a character past the BMP") << QByteArray("/tmp/\xf0\x9f\x93\x8f") << true << "/tmp/📏";
    QTest::newRow("a bidi control") << QByteArray("/tmp/\xe2\x80\xaegpj.exe") << true << "/tmp/\\u202egpj.exe";
    QTest::newRow("a format character past the BMP") << QByteArray("/tmp/\xf3\xa0\x80\x81") << true
                                                     << "/tmp/\\U000e0001";
    QTest::newRow("byte 0xFF") << QByteArray("/tmp/\xff") << false << "/tmp/\\xff";
    QTest::newRow("Latin-1") << QByteArray("/tmp/caf\xe9 pack") << false << "/tmp/caf\\xe9 pack";
    QTest::newRow("a character cut short") << QByteArray("/tmp/\xd0\xbf\xd0") << false << "/tmp/п\\xd0";
    QTest::newRow("an overlong slash") << QByteArray("/tmp/\xc0\xaf") << false << "/tmp/\\xc0\\xaf";
    QTest::newRow("a surrogate encoded") << QByteArray("/tmp/\xed\xb3\xbf") << false << "/tmp/\\xed\\xb3\\xbf";
}

// A path from the command line reaches the file of those very bytes, UTF-8
// or not; text that is UTF-8 reads as itself. Printed, a byte that is no
// UTF-8 and a character that would hide or turn the line are written out.
void FolderTest::pathsKeepTheirBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    QFETCH(QString, printed);
    const QString path = pack::decodedPath(bytes);
    QCOMPARE(pack::encodedPath(path), bytes);
    QCOMPARE(path == QString::fromUtf8(bytes), utf8);
    QVERIFY(!path.contains(QChar::ReplacementCharacter) || bytes.contains("\xef\xbf\xbd"));
    QCOMPARE(pack::printable(path), printed);
}

// A file read again is known for the very file read before by its stamp,
// even when it was changed in place a moment after, to bytes of the same
// length, or another file of the same bytes was put in its place.
void FolderTest::stampTellsAFileChanged_data()
{
    QTest::addColumn<QString>("change"); // "", "byte", "replaced"
    QTest::newRow("left as it was") << "";
    QTest::newRow("one byte changed in place, the same length") << "byte";
    QTest::newRow("another file of the same bytes put in its place") << "replaced";
}

void FolderTest::stampTellsAFileChanged()
{
    QFETCH(QString, change);
    const QString path = m_top.filePath(QStringLiteral("pack/stamped.png"));
    const QByteArray bytes("<b>&amp; =+-@\tpng");
    const auto write = [&](const QString &to, const QByteArray &data, QIODevice::OpenMode mode) {
        QFile f(to);
        QVERIFY(f.open(mode));
        QCOMPARE(f.write(data), data.size());
    };
    write(path, bytes, QIODevice::WriteOnly);
    const pack::Folder folder(m_pack);
    const pack::Folder::File first = folder.read(QStringLiteral("stamped.png"), 100);
    QCOMPARE(first.data, bytes);
    QVERIFY(!first.stamp.isEmpty());
    if (change == u"byte") {
        write(path, "B", QIODevice::ReadWrite); // in place, at once: the first byte
    } else if (change == u"replaced") {
        write(path + QStringLiteral(".new"), bytes, QIODevice::WriteOnly);
        const QByteArray from = QFile::encodeName(path + QStringLiteral(".new")), to = QFile::encodeName(path);
        QCOMPARE(std::rename(from.constData(), to.constData()), 0);
    }
    const pack::Folder::File again = folder.read(QStringLiteral("stamped.png"), 100);
    QCOMPARE(again.data.size(), bytes.size());
    QCOMPARE(again.stamp == first.stamp, change.isEmpty());
}

QTEST_GUILESS_MAIN(FolderTest)
#include "tst_folder.moc"
