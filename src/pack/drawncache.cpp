// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/drawncache.h"

#include "pack/newfile.h"
#include "pack/source.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThreadPool>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace quiz::pack {

namespace {

// An entry: this mark, the key (32 bytes), the width and height (32-bit,
// little-endian), the digest of the pixels (32 bytes), then the pixels,
// ARGB32 as this machine holds them, row after row with nothing between.
constexpr char kMark[8] = {'I', 'Q', 'D', 'R', 'A', 'W', 'N', '1'};
constexpr qsizetype kKeyBytes = 32;
constexpr qsizetype kHeader = sizeof kMark + kKeyBytes + 8 + kKeyBytes;

// BLAKE2b: as hard to forge as SHA-256, and four times as fast in Qt's own
// code (84 against 21 MB/s on a busy machine of two cores): a photograph's
// file is summed before its first screen is shown.
QByteArray digest(QByteArrayView bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256); }

// An entry's name: its key, written out.
QString entryName(const QByteArray &key) { return QString::fromLatin1(key.toHex()); }

qint64 entryBytes(QSize size) { return kHeader + qint64(size.width()) * size.height() * 4; }

void putLittle(char *at, quint32 v) { qToLittleEndian(v, at); }
quint32 little(const char *at) { return qFromLittleEndian<quint32>(at); }

// Reads exactly bytes into at; false on anything less.
bool readAll(int fd, char *at, qint64 bytes)
{
    while (bytes > 0) {
        const ssize_t n = ::read(fd, at, size_t(std::min<qint64>(bytes, 1 << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        bytes -= n;
    }
    return true;
}

// Whether the folder is the user's, and nobody else may put files in it.
bool usersOwn(const OutputFolder &folder)
{
    struct ::stat st {};
    return folder.status(QStringLiteral("."), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Removes the entries used longest ago until what is left is within bound.
void evict(const OutputFolder &folder, qint64 bound)
{
    int error = 0;
    const std::optional<QStringList> names = folder.names(&error);
    if (!names)
        return;
    struct Entry {
        timespec used;
        qint64 bytes;
        QString name;
    };
    std::vector<Entry> entries;
    qint64 total = 0;
    for (const QString &name : *names) {
        struct ::stat st {};
        if (folder.status(name, &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        entries.push_back({st.st_mtim, qint64(st.st_size), name});
        total += st.st_size;
    }
    std::ranges::sort(entries, [](const Entry &a, const Entry &b) {
        if (a.used.tv_sec != b.used.tv_sec)
            return a.used.tv_sec < b.used.tv_sec;
        if (a.used.tv_nsec != b.used.tv_nsec)
            return a.used.tv_nsec < b.used.tv_nsec;
        return a.name < b.name;
    });
    for (const Entry &e : entries) {
        if (total <= bound)
            break;
        if (folder.remove(e.name) == 0)
            total -= e.bytes;
    }
}

} // namespace

std::shared_ptr<DrawnCache> DrawnCache::user()
{
    return open(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
}

std::shared_ptr<DrawnCache> DrawnCache::open(const QString &folder, qint64 bound)
{
    const qsizetype slash = folder.lastIndexOf(u'/');
    if (slash <= 0 || slash == folder.size() - 1)
        return nullptr;
    // Up to the user's cache folder itself, what is there is the user's
    // choice (a link to a larger disk, say); the program's own folders are
    // never entered through a link.
    const QString home = folder.left(slash);
    if (!QDir().mkpath(home))
        return nullptr;
    const OutputFolder base(home);
    int error = 0;
    const auto own = base.isOpen() ? base.folder(folder.mid(slash + 1), &error, 0700) : nullptr;
    if (!own || !usersOwn(*own))
        return nullptr;
    std::shared_ptr<const OutputFolder> drawn = own->folder(QStringLiteral("drawn"), &error, 0700);
    struct ::stat st {};
    if (!drawn || drawn->status(QStringLiteral("."), &st) != 0 || !usersOwn(*drawn) || (st.st_mode & 077) != 0)
        return nullptr;
    return std::shared_ptr<DrawnCache>(new DrawnCache(std::move(drawn), bound));
}

DrawnCache::DrawnCache(std::shared_ptr<const OutputFolder> folder, qint64 bound)
    : m_folder(std::move(folder)), m_bound(bound)
{
}

QByteArray DrawnCache::key(const Source &source, QSize size, qreal scale)
{
    // What the decoder or the renderer is given; another version of either,
    // or of the program, may draw it otherwise. The number after "picture"
    // is raised with any change to how the program draws a picture.
    const QByteArray &file = source.format == ArtFormat::Svg ? source.svg : source.raster.file;
    const QByteArray what = QByteArrayLiteral("instrument-quiz drawn picture 1\n")
        + QCoreApplication::applicationVersion().toUtf8() + '\n' + qVersion() + '\n'
        + QByteArray::number(int(QSysInfo::ByteOrder)) + '\n' + QByteArray::number(int(source.format)) + '\n'
        + QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()) + '@'
        + QByteArray::number(scale, 'g', 17) + '\n' + digest(file);
    return digest(what);
}

QImage DrawnCache::find(const QByteArray &key, QSize size)
{
    const qint64 bytes = entryBytes(size);
    if (key.size() != kKeyBytes || size.isEmpty() || bytes > kLargestDrawnEntry || bytes > m_bound)
        return {};
    const QString name = entryName(key);
    const int fd = m_folder->openToRead(name);
    if (fd < 0)
        return {};
    QImage image;
    struct ::stat st {};
    char header[kHeader];
    // Its length before anything is allocated, then its header, then its pixels against their digest.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == bytes && readAll(fd, header, kHeader)
        && std::memcmp(header, kMark, sizeof kMark) == 0
        && std::memcmp(header + sizeof kMark, key.constData(), kKeyBytes) == 0
        && little(header + sizeof kMark + kKeyBytes) == quint32(size.width())
        && little(header + sizeof kMark + kKeyBytes + 4) == quint32(size.height())) {
        image = QImage(size, QImage::Format_ARGB32);
        const qint64 pixels = qint64(size.width()) * size.height() * 4;
        if (image.isNull() || image.bytesPerLine() != size.width() * 4
            || !readAll(fd, reinterpret_cast<char *>(image.bits()), pixels)
            || std::memcmp(digest(QByteArrayView(image.constBits(), pixels)).constData(),
                           header + sizeof kMark + kKeyBytes + 8, kKeyBytes) != 0)
            image = {};
    }
    ::close(fd);
    if (image.isNull())
        return {};
    // Used now: the last to go when the cache is full.
    m_folder->touch(name);
    ++m_found;
    return image;
}

void DrawnCache::store(const QByteArray &key, const QImage &drawn)
{
    const QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
    if (key.size() != kKeyBytes || image.isNull() || entryBytes(image.size()) > kLargestDrawnEntry
        || entryBytes(image.size()) > m_bound)
        return;
    ++m_stored;
    QThreadPool::globalInstance()->start([folder = m_folder, bound = m_bound, key, image] {
        const qsizetype pixels = qsizetype(image.width()) * image.height() * 4;
        QByteArray entry(kHeader + pixels, Qt::Uninitialized);
        char *at = entry.data();
        std::memcpy(at, kMark, sizeof kMark);
        std::memcpy(at + sizeof kMark, key.constData(), kKeyBytes);
        putLittle(at + sizeof kMark + kKeyBytes, quint32(image.width()));
        putLittle(at + sizeof kMark + kKeyBytes + 4, quint32(image.height()));
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(at + kHeader + qsizetype(y) * image.width() * 4, image.constScanLine(y), image.width() * 4);
        const QByteArray summed = digest(QByteArrayView(at + kHeader, pixels));
        std::memcpy(at + sizeof kMark + kKeyBytes + 8, summed.constData(), kKeyBytes);
        // A link or anything else under the name is replaced, never written through.
        if (folder->replaceSynced(entryName(key), entry) == 0)
            evict(*folder, bound);
    });
}

void DrawnCache::settle() { QThreadPool::globalInstance()->waitForDone(); }

} // namespace quiz::pack
