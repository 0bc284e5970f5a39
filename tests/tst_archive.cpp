// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pack as one .iqpack file: zipped as teachers zip a folder it reads as
// the folder does; an archive made to escape the pack, to blow up when
// inflated or to hide what it holds is refused with the entry and what is
// allowed, each limit tried at its edge and one past it; and the built-in
// quiz written as one file reads back as the one written as a folder.

#include "app/packs.h"
#include "builtin/pictures.h"
#include "pack/archive.h"
#include "builtin/export.h"
#include "packfixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <zip.h>

using namespace quiz;
using namespace quiz::test;

namespace {

// The folder that every readable case must read as, and the source of example()'s entries.
const QString kExample = QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters");
// 1 << 20 = 1048576 bytes, so 50 * kMiB is 52428800.
constexpr qint64 kMiB = 1 << 20;

// One entry for zipped() to write. A name ending in '/' with no data becomes a folder entry. A
// non-zero mode goes into the upper 16 bits of the external attributes, as Unix zip programs store
// it.
struct Entry {
    QString name;       // a folder's ends in '/'
    QByteArray data;
    qint32 method = ZIP_CM_DEFLATE;
    quint32 mode = 0;   // a Unix mode with its file type; 0: libzip's own
    // Set, the entry is encrypted with AES-256 under a fixed password.
    bool encrypted = false;
};
using Entries = std::vector<Entry>;

// The entries zipped by libzip in memory, as zip programs make them.
QByteArray zipped(const Entries &entries)
{
    zip_error_t error;
    zip_error_init(&error);
    // An empty, growable buffer that the archive is written into.
    zip_source_t *out = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t *za = zip_open_from_source(out, ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!za)
        qFatal("no archive: %s", zip_error_strerror(&error));
    // zip_close frees the archive's source with it. This extra reference keeps the buffer alive,
    // so the finished bytes can be read back after the close.
    zip_source_keep(out);
    for (const Entry &e : entries) {
        const QByteArray name = e.name.toUtf8();
        zip_int64_t i;
        // A name ending in '/' that carries data goes the other way, through zip_file_add. That is
        // how the "a folder holding data" case gets a folder with bytes in it.
        if (e.name.endsWith(u'/') && e.data.isEmpty()) {
            i = zip_dir_add(za, name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // The buffer is not freed by libzip (last argument 0). Its bytes are read when
            // zip_close writes the archive, so entries must outlive that call, which they do as
            // the caller's argument.
            zip_source_t *s = zip_source_buffer(za, e.data.constData(), zip_uint64_t(e.data.size()), 0);
            i = zip_file_add(za, name.constData(), s, ZIP_FL_ENC_UTF_8);
        }
        // Any step failing ends the run with libzip's message. For example, S_IFLNK | 0777 is
        // 0xA1FF, stored as 0xA1FF0000.
        if (i < 0 || zip_set_file_compression(za, zip_uint64_t(i), e.method, 0) != 0
            || (e.mode && zip_file_set_external_attributes(za, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, e.mode << 16) != 0)
            || (e.encrypted && zip_file_set_encryption(za, zip_uint64_t(i), ZIP_EM_AES_256, "secret") != 0))
            qFatal("%s: %s", name.constData(), zip_strerror(za));
    }
    // The whole archive is written into the buffer here.
    if (zip_close(za) != 0)
        qFatal("not written: %s", zip_strerror(za));
    zip_stat_t st;
    zip_stat_init(&st);
    QByteArray bytes;
    // If the stat, the open or a full read fails, the result is empty.
    if (zip_source_stat(out, &st) == 0 && zip_source_open(out) == 0) {
        bytes.resize(qsizetype(st.size));
        if (zip_source_read(out, bytes.data(), st.size) != zip_int64_t(st.size))
            bytes.clear();
        zip_source_close(out);
    }
    // Drops the reference taken by zip_source_keep, freeing the buffer.
    zip_source_free(out);
    return bytes;
}

// The packed size libzip gives data deflated.
qint64 packedSize(const QByteArray &data)
{
    // Zips the data alone as "x", opens it again read-only and takes entry 0's compressed size.
    const QByteArray bytes = zipped({{QStringLiteral("x"), data}});
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, nullptr);
    zip_t *za = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    zip_stat_t st;
    zip_stat_init(&st);
    zip_stat_index(za, 0, 0, &st);
    // Closes the archive without writing anything back.
    zip_discard(za);
    return qint64(st.comp_size);
}

// Data that deflates to exactly one packed byte for every ratio inflated
// ones, and extra bytes over: random bytes, then zeros to the size wanted.
QByteArray ofRatio(int ratio, int extra)
{
    // A fixed seed, so the data and its packed size are the same on every run. 4096 bytes fill
    // 1024 quint32 values.
    QByteArray random(4096, Qt::Uninitialized);
    QRandomGenerator generator(7);
    generator.fillRange(reinterpret_cast<quint32 *>(random.data()), random.size() / 4);
    qint64 zeros = 0;
    // More zeros add little to the packed size: the size settles in a few rounds.
    for (int round = 0; round < 20; ++round) {
        const QByteArray data = random + QByteArray(qsizetype(zeros), '\0');
        const qint64 wanted = packedSize(data) * ratio + extra;
        if (data.size() == wanted)
            return data;
        zeros = wanted - random.size();
    }
    // Reached only if 20 rounds never give a length equal to the one asked for.
    qFatal("no data deflates at %d to 1 and %d", ratio, extra);
}

// The archive with the name in its directory and its local header
// changed to another of the same length.
QByteArray renamed(QByteArray bytes, const QByteArray &from, const QByteArray &to)
{
    // The new name must have the same length, or every offset after it would be wrong. replace
    // changes each occurrence, so the local header and the directory entry both change.
    Q_ASSERT(from.size() == to.size());
    return bytes.replace(from, to);
}

// A little-endian 16-bit read; put32 below writes 32 bits the same way.
quint16 le16(const QByteArray &b, qsizetype at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }
void put32(QByteArray &b, qsizetype at, quint32 v)
{
    for (int k = 0; k < 4; ++k)
        b[at + k] = char(v >> (8 * k));
}

// The archive with the inflated size of the file name said to be size, in
// its directory and in its local header alike: a directory that lies.
QByteArray withDeclaredSize(QByteArray bytes, const QByteArray &name, quint32 size)
{
    // Checks each "PK" for a header signature. A local header (PK 3 4) keeps its name length at
    // 26, the name at 30 and the inflated size at 22. A directory entry (PK 1 2) keeps them at 28,
    // 46 and 24. Both are changed, so the two agree.
    for (qsizetype at = 0; (at = bytes.indexOf("PK", at)) >= 0; at += 2) {
        if (bytes.mid(at + 2, 2) == QByteArray("\x03\x04", 2) && bytes.mid(at + 30, le16(bytes, at + 26)) == name)
            put32(bytes, at + 22, size);
        if (bytes.mid(at + 2, 2) == QByteArray("\x01\x02", 2) && bytes.mid(at + 46, le16(bytes, at + 28)) == name)
            put32(bytes, at + 24, size);
    }
    return bytes;
}

// Two 16-bit halves, low first.
quint32 le32(const QByteArray &b, qsizetype at) { return quint32(le16(b, at)) | quint32(le16(b, at + 2)) << 16; }
void put64(QByteArray &b, qsizetype at, quint64 v)
{
    for (int k = 0; k < 8; ++k)
        b[at + k] = char(v >> (8 * k));
}

// The archive with the sizes of the file name moved from its directory entry
// into a zip64 field, as archivers write a file past 4 GiB: inflated and
// packed as given, or as they were. Its local header keeps the true sizes.
QByteArray withZip64Sizes(QByteArray bytes, const QByteArray &name, std::optional<quint64> size,
                          std::optional<quint64> packed)
{
    // Finds the directory entry of the name. Its name length is at 28 and the length of its extra
    // fields at 30.
    for (qsizetype at = 0; (at = bytes.indexOf("PK\x01\x02", at)) >= 0; at += 4) {
        const qsizetype nameLength = le16(bytes, at + 28), extraLength = le16(bytes, at + 30);
        if (bytes.mid(at + 46, nameLength) != name)
            continue;
        // A zip64 extra field: tag 1, a data length of 16, then the 8-byte inflated size and the
        // 8-byte packed size.
        QByteArray field(20, '\0');
        field[0] = 1; // the zip64 field's tag, then its length
        field[2] = 16;
        // Without a value given, the entry's own 32-bit sizes are used: inflated at 24, packed at
        // 20.
        put64(field, 4, size.value_or(le32(bytes, at + 24)));
        put64(field, 12, packed.value_or(le32(bytes, at + 20)));
        // Inserted after the name and any extra fields already there, before the entry's comment.
        bytes.insert(at + 46 + nameLength + extraLength, field);
        // Only the low byte of the extra length is written. This holds while the new length stays
        // under 256.
        bytes[at + 30] = char(extraLength + 20);
        // Both sizes at 0xffffffff say the true sizes are in the zip64 field.
        put32(bytes, at + 20, 0xffffffff);
        put32(bytes, at + 24, 0xffffffff);
        // In the end-of-directory record, the directory's size at offset 12 grows by the 20
        // inserted bytes. Its start at 16 does not move, since the insert is inside the directory.
        const qsizetype end = bytes.lastIndexOf("PK\x05\x06");
        put32(bytes, end + 12, le32(bytes, end + 12) + 20); // the directory's size
        return bytes;
    }
    // The name must have a directory entry.
    qFatal("%s is not in the archive", name.constData());
}

// Each file of the example folder in name order, read whole, under the given folder prefix. No
// entries are made for folders. So front() is the first name and back() the last.
Entries example(qint32 method = ZIP_CM_DEFLATE, const QString &folder = {})
{
    Entries entries;
    for (const QString &file : QDir(kExample).entryList(QDir::Files, QDir::Name)) {
        QFile f(QDir(kExample).filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("%s is not readable", qPrintable(f.fileName()));
        entries.push_back({folder + file, f.readAll(), method});
    }
    return entries;
}

// Concatenation that keeps a's entries first.
Entries operator+(Entries a, const Entries &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The sum of the entries' data as they are before zipping, the size the limits count once
// inflated.
qint64 inflatedSize(const Entries &entries)
{
    qint64 all = 0;
    for (const Entry &e : entries)
        all += e.data.size();
    return all;
}

// The example with quiz.json stored and padded with spaces to size bytes.
Entries withQuizOf(qint64 size)
{
    // quiz.json is stored, so its packed size equals its size. size must be at least the file's
    // own length, or the padding count is negative.
    Entries entries = example();
    for (Entry &e : entries)
        if (e.name == u"quiz.json") {
            e.data += QByteArray(qsizetype(size - e.data.size()), ' ');
            e.method = ZIP_CM_STORE;
        }
    return entries;
}

// Folders to make up count entries in all.
Entries foldersUpTo(const Entries &entries, int count)
{
    // Adds "more/i/" for each i from the current count to count - 1, so the total is count. A list
    // already that long gains nothing.
    Entries folders;
    for (int i = int(entries.size()); i < count; ++i)
        folders.push_back({QStringLiteral("more/%1/").arg(i)});
    return entries + folders;
}

// Ends the run unless every byte is written. The default name is the one the "truncated" case's
// message starts with.
QString write(const QString &dir, const QByteArray &bytes, const QString &name = QStringLiteral("quiz.iqpack"))
{
    const QString path = QDir(dir).filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("%s is not written", qPrintable(path));
    return path;
}

// Every entry under dir, hidden and system ones included, with its size. It is sorted so two
// listings compare regardless of the order the iterator gives.
QStringList listing(const QString &dir)
{
    QStringList all;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f = it.nextFileInfo();
        all << QStringLiteral("%1 %2").arg(f.filePath()).arg(f.size());
    }
    all.sort();
    return all;
}

// Each picture of a pack's catalogue with its pixels at 1x.
QStringList pictures(const pack::Pack &p)
{
    // Draws each picture at scale 1 in one pixel format and hashes its bytes. Two packs then
    // compare by each picture's fields and pixels without keeping the images.
    QStringList all;
    for (const assets::Picture *r : p.pictures().rows()) {
        const QImage drawn = p.pictures().pixmap(*r, 1.0, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        all << QStringLiteral("%1 %2 %3x%4 %5 %6 [%7, %8, %9, %10] %11")
                   .arg(r->name, r->art).arg(r->width).arg(r->height).arg(int(r->alpha)).arg(r->photo)
                   .arg(r->region.x0).arg(r->region.y0).arg(r->region.x1).arg(r->region.y1)
                   .arg(qHashBits(drawn.constBits(), std::size_t(drawn.sizeInBytes())));
    }
    return all;
}

// An archive to read: made in dir by make, which gives its path; says is a
// part of the problem it is refused with, or empty when it reads as the
// example's folder.
struct Case {
    const char *name;
    // An empty path means the archive could not be made, and the row fails.
    std::function<QString(const QString &dir)> make;
    const char *says;
};

// The bytes are made only when the row runs, inside its own temporary folder.
std::function<QString(const QString &)> file(std::function<QByteArray()> bytes)
{
    return [bytes](const QString &dir) { return write(dir, bytes()); };
}

// The entries are zipped by zipped() and written as quiz.iqpack.
std::function<QString(const QString &)> zip(std::function<Entries()> entries)
{
    return file([entries] { return zipped(entries()); });
}

// Built again on each call. The data function stores only a row's index, and the test rebuilds the
// list to take its case.
std::vector<Case> cases()
{
    // A record of the kind macOS zips place under __MACOSX beside a file, with 120 filler bytes.
    const Entry macRecord{QStringLiteral("__MACOSX/electric-meters/._quiz.json"), QByteArray(120, 'm')};
    return {
        {"files at the top", zip([] { return example(); }), ""},
        {"stored, not deflated", zip([] { return example(ZIP_CM_STORE); }), ""},
        {"in one folder", zip([] { return Entries{{"electric-meters/"}} + example(ZIP_CM_DEFLATE, "electric-meters/"); }),
         ""},
        {"in one folder, macOS records beside", zip([=] {
             // Both the __MACOSX folder and its record sit beside the single folder, and the
             // archive is still expected to read.
             return example(ZIP_CM_DEFLATE, "electric-meters/") + Entries{{"__MACOSX/"}, macRecord};
         }), ""},
        // quiz.json and a file at their limits, 64 MiB in all, one file
        // packed exactly 100 to 1, in 200 entries.
        {"at every limit", zip([] {
             // Stored, quiz.json is at its byte limit with ratio 1. ratio.png sits exactly at the
             // ratio limit, and photo.png at the picture limit.
             Entries entries = withQuizOf(pack::kMaxQuizFileBytes)
                 + Entries{{"ratio.png", ofRatio(pack::kMaxCompressionRatio, 0)},
                           {"photo.png", QByteArray(pack::kMaxPictureFileBytes, 'p'), ZIP_CM_STORE}};
             // more.png gets whatever is left, so the data adds up to exactly kMaxArchiveInflated.
             entries.push_back({"more.png", QByteArray(pack::kMaxArchiveInflated - inflatedSize(entries), 'm'),
                                ZIP_CM_STORE});
             // Folders hold no data, so filling up to the entry limit leaves the inflated total
             // where it is.
             return foldersUpTo(entries, pack::kMaxArchiveEntries);
         }), ""},

        {"up and out", zip([] { return example() + Entries{{"../x.png", "x"}}; }),
         "\"../x.png\" leads outside the pack; allowed: names inside it"},
        {"absolute", zip([] { return example() + Entries{{"/etc/passwd", "root"}}; }),
         "\"/etc/passwd\" leads outside the pack"},
        {"backslash", zip([] { return example() + Entries{{"a\\b.png", "x"}}; }),
         "\"a\\b.png\" has a backslash in its name; allowed: folders separated by \"/\""},
        {"empty part", zip([] { return example() + Entries{{"a//b.png", "x"}}; }),
         "\"a//b.png\" has an empty part in its name"},
        {"one name twice", file([] {
             // libzip will not add a name twice, so a name of the same length is added and then
             // turned into "ammeter.svg" in the bytes.
             return renamed(zipped(example() + Entries{{"ammeter.sv_", "x"}}), "ammeter.sv_", "ammeter.svg");
         }), "\"ammeter.svg\" is in the archive twice; allowed: each name once"},
        {"names differing in capitals", zip([] { return example() + Entries{{"Ammeter.svg", "x"}}; }),
         "\"ammeter.svg\" and \"Ammeter.svg\" differ only in capitals"},
        {"symbolic link", zip([] {
             // A link's data is its target, stored so the target stays readable in the archive.
             return example() + Entries{{"passwd.png", "/etc/passwd", ZIP_CM_STORE, S_IFLNK | 0777}};
         }), "\"passwd.png\" is a symbolic link; allowed: plain files and folders"},
        {"an entry a pipe", zip([] { return example() + Entries{{"meter.png", "x", ZIP_CM_STORE, S_IFIFO | 0644}}; }),
         "\"meter.png\" is a device, a pipe or a socket; allowed: plain files and folders"},
        {"an entry a character device", zip([] {
             // Character devices, block devices and sockets share one message with pipes.
             return example() + Entries{{"meter.png", "x", ZIP_CM_STORE, S_IFCHR | 0644}};
         }), "\"meter.png\" is a device, a pipe or a socket"},
        {"an entry a block device", zip([] {
             return example() + Entries{{"meter.png", "x", ZIP_CM_STORE, S_IFBLK | 0644}};
         }), "\"meter.png\" is a device, a pipe or a socket"},
        {"an entry a socket", zip([] {
             return example() + Entries{{"meter.png", "x", ZIP_CM_STORE, S_IFSOCK | 0644}};
         }), "\"meter.png\" is a device, a pipe or a socket"},
        {"quiz.json a pipe", zip([] {
             // quiz.json itself marked as a pipe is expected to be refused like any other entry.
             Entries entries = example();
             for (Entry &e : entries)
                 if (e.name == u"quiz.json")
                     e.mode = S_IFIFO | 0644;
             return entries;
         }), "\"quiz.json\" is a device, a pipe or a socket"},
        {"plain files and a folder said so", zip([] {
             // Modes that say plain file and folder outright must not change how the archive
             // reads.
             Entries entries = example();
             for (Entry &e : entries)
                 e.mode = S_IFREG | 0644;
             return entries + Entries{{"more/", {}, ZIP_CM_STORE, S_IFDIR | 0755}};
         }), ""},
        {"encrypted", zip([] {
             // The last name in order, which the expected message gives as voltmeter.svg.
             Entries entries = example();
             entries.back().encrypted = true;
             return entries;
         }), "\"voltmeter.svg\" is encrypted; allowed: files zipped without a password"},
        {"bzip2", zip([] {
             Entries entries = example();
             entries.back().method = ZIP_CM_BZIP2;
             return entries;
         }), "\"voltmeter.svg\" is compressed with bzip2; allowed: stored or deflated files"},
        {"truncated", file([] {
             // Half the archive loses its end-of-directory record, so it is no longer readable as
             // a zip.
             const QByteArray whole = zipped(example());
             return whole.left(whole.size() / 2);
         }), "quiz.iqpack: error: is not a zip archive that can be read"},
        {"zip bomb", zip([] { return example() + Entries{{"bomb.png", QByteArray(50 * kMiB, '\0')}}; }),
         "\"bomb.png\" inflates from"},
        {"packed a byte past 100 to 1", zip([] {
             // ofRatio's data one byte longer, just past 100 inflated bytes to each packed one.
             return example() + Entries{{"ratio.png", ofRatio(pack::kMaxCompressionRatio, 1)}};
         }), "\"ratio.png\" inflates from"},
        {"10,000 entries", zip([] { return foldersUpTo(example(), 10000); }),
         "holds 10000 entries; allowed: up to 200 files and folders"},
        {"201 entries", zip([] { return foldersUpTo(example(), pack::kMaxArchiveEntries + 1); }),
         "holds 201 entries; allowed: up to 200"},
        {"quiz.json a byte too large", zip([] { return withQuizOf(pack::kMaxQuizFileBytes + 1); }),
         "\"quiz.json\" is 1048577 bytes; allowed: up to 1024 KiB"},
        {"a file a byte too large", zip([] {
             // Stored, so only the size limit can refuse it.
             return example() + Entries{{"photo.png", QByteArray(pack::kMaxPictureFileBytes + 1, 'p'), ZIP_CM_STORE}};
         }), "\"photo.png\" is 33554433 bytes; allowed: up to 32 MiB"},
        {"a byte past 64 MiB in all", zip([] {
             // a.png takes the picture limit. b.png then brings the data to one byte past
             // kMaxArchiveInflated.
             Entries entries = example() + Entries{{"a.png", QByteArray(pack::kMaxPictureFileBytes, 'a'), ZIP_CM_STORE}};
             entries.push_back({"b.png", QByteArray(pack::kMaxArchiveInflated + 1 - inflatedSize(entries), 'b'),
                                ZIP_CM_STORE});
             return entries;
         }), "holds more than 67108864 bytes once inflated; allowed: up to 64 MiB in all"},
        {"a folder holding data", zip([] { return example() + Entries{{"more/", "data"}}; }),
         "\"more/\" is a folder holding 4 bytes; allowed: folders that hold nothing"},
        {"directory saying less than there is", file([] {
             // Both headers say 100 bytes while quiz.json inflates to more.
             return withDeclaredSize(zipped(example()), "quiz.json", 100);
         }), "no readable quiz.json in the pack's .iqpack file: inflates to more than the archive's directory says"},
        {"directory saying more than there is", file([] {
             const Entries entries = example();
             // entries.front() is ammeter.svg, the first name. Saying one byte more than its data
             // leaves inflation short of what the directory says.
             return withDeclaredSize(zipped(entries), "ammeter.svg", quint32(entries.front().data.size() + 1));
         }), "\"ammeter.svg\" is not a readable file: "},
        // Sizes of a zip64 field, true or near 2^63, counted with as 64-bit numbers.
        {"zip64 sizes, true", file([] { return withZip64Sizes(zipped(example()), "ammeter.svg", {}, {}); }), ""},
        // The zip64 field adds 20 bytes to the archive.
        {"zip64 packed size the whole archive's", file([] {
             const QByteArray bytes = zipped(example());
             // With the 20 inserted bytes, this packed size equals the whole file's and is
             // allowed. The case below asks for one byte more.
             return withZip64Sizes(bytes, "ammeter.svg", {}, quint64(bytes.size() + 20));
         }), ""},
        {"zip64 packed size a byte past the whole archive's", file([] {
             const QByteArray bytes = zipped(example());
             return withZip64Sizes(bytes, "ammeter.svg", {}, quint64(bytes.size() + 21));
         }), "\"ammeter.svg\" is said to be packed into"},
        {"zip64 packed size near 2^63", file([] {
             // 2^63 - 1 is the largest signed 64-bit value. 2^63 + 1 below would be negative if
             // read as signed, while the message expects it as unsigned.
             return withZip64Sizes(zipped(example()), "ammeter.svg", {}, (quint64(1) << 63) - 1);
         }), "\"ammeter.svg\" is said to be packed into 9223372036854775807 bytes, more than the whole archive's"},
        {"zip64 packed size past 2^63", file([] {
             return withZip64Sizes(zipped(example()), "ammeter.svg", {}, (quint64(1) << 63) + 1);
         }), "\"ammeter.svg\" is said to be packed into 9223372036854775809 bytes, more than the whole archive's"},
        {"zip64 inflated size near 2^63", file([] {
             // The true packed size with an inflated size near 2^63, expected to be refused by its
             // ratio.
             return withZip64Sizes(zipped(example()), "ammeter.svg", (quint64(1) << 63) - 1, {});
         }), "\"ammeter.svg\" inflates from"},
        {"zip64 sizes near 2^64 in two files", file([] {
             // Read as signed 64-bit numbers, each size would be -2 and the two together -4. The
             // expected refusal is for the total.
             const QByteArray one = withZip64Sizes(zipped(example()), "ammeter.svg", ~quint64(0) - 1, ~quint64(0) - 1);
             return withZip64Sizes(one, "voltmeter.svg", ~quint64(0) - 1, ~quint64(0) - 1);
         }), "holds more than 67108864 bytes once inflated"},
        {"quiz.json not at the top", zip([] {
             // The files sit under "a/" and another folder "b/" beside it, so quiz.json is neither
             // at the top nor inside one wrapping folder.
             return example(ZIP_CM_DEFLATE, "a/") + Entries{{"b/notes.txt", "x"}};
         }), "no readable quiz.json in the pack's .iqpack file: the archive holds \"a/quiz.json\""},
        {"a picture in other capitals", file([] { return renamed(zipped(example()), "ammeter.svg", "AMMETER.svg"); }),
         "\"ammeter.svg\" is not in the pack's .iqpack file; there is \"AMMETER.svg\", and capitals count"},
        {"archive file a byte too large", [](const QString &dir) {
             // resize makes the file one byte past the limit without writing its bytes.
             QFile f(QDir(dir).filePath("big.iqpack"));
             return f.open(QIODevice::WriteOnly) && f.resize(pack::kMaxArchiveFileBytes + 1) ? f.fileName() : QString();
         }, "big.iqpack: error: is 68157441 bytes; allowed: up to 65 MiB for an .iqpack file"},
        {"archive file at its limit", [](const QString &dir) {
             QFile f(QDir(dir).filePath("big.iqpack"));
             // At the limit exactly, the size passes and the zero-filled contents are refused as
             // not a zip.
             return f.open(QIODevice::WriteOnly) && f.resize(pack::kMaxArchiveFileBytes) ? f.fileName() : QString();
         }, "big.iqpack: error: is not a zip archive that can be read"},
        {"a pipe", [](const QString &dir) {
             const QString path = QDir(dir).filePath("pipe.iqpack");
             // A named pipe where the pack file should be. The path is empty if it cannot be made.
             return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
         }, "pipe.iqpack: error: is neither a folder nor a file"},
    };
}

} // namespace

class ArchiveTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void archiveIsReadOrRefused_data();
    void archiveIsReadOrRefused();
    void inflatingStopsWhereTheDirectorySaid();
    void exportedArchiveReadsAsTheFolder();
    void exportNeverWritesOverAFile();

private:
    // The example read from its folder once, the reference each readable case is compared with.
    std::unique_ptr<pack::Pack> m_example;
};

void ArchiveTest::initTestCase()
{
    pack::Loaded loaded = loadPack(kExample);
    // Every row depends on the example reading with no problems, so the whole test stops here
    // otherwise.
    QVERIFY2(loaded.pack && loaded.problems.empty(), qPrintable(problems(loaded)));
    m_example = std::move(loaded.pack);
}

void ArchiveTest::archiveIsReadOrRefused_data()
{
    QTest::addColumn<int>("row");
    // Rows carry only an index, since a case's functions cannot be a column.
    const std::vector<Case> all = cases();
    for (std::size_t i = 0; i < all.size(); ++i)
        QTest::newRow(all[i].name) << int(i);
}

// Read from a file as the program reads one, nothing is written beside it:
// it reads as the example's folder, or is refused with the entry and why.
void ArchiveTest::archiveIsReadOrRefused()
{
    QFETCH(int, row);
    // A copy of the row's case from a fresh list.
    const Case c = cases()[std::size_t(row)];
    QTemporaryDir dir;
    const QString path = c.make(dir.path());
    QVERIFY(!path.isEmpty());
    const QStringList before = listing(dir.path());
    const pack::Loaded loaded = loadPack(path);
    // Names and sizes before and after: loading adds, removes or resizes nothing beside the
    // archive.
    QCOMPARE(listing(dir.path()), before);
    const QString said = problems(loaded);
    // A non-empty says means the case must leave no pack and a problem text containing it.
    if (*c.says) {
        QVERIFY2(!loaded.pack, qPrintable(said));
        QVERIFY2(said.contains(QString::fromUtf8(c.says)), qPrintable(said));
        return;
    }
    QVERIFY2(loaded.pack && loaded.problems.empty(), qPrintable(said));
    // The quiz compares by ==, and the pictures by their fields and hashed pixels.
    QVERIFY(loaded.pack->quiz() == m_example->quiz());
    QCOMPARE(pictures(*loaded.pack), pictures(*m_example));
}

// A directory that says a file is small while its data inflates to 50 MiB:
// inflating stops one byte past what it said.
void ArchiveTest::inflatingStopsWhereTheDirectorySaid()
{
    // 50 MiB of spaces deflate to little, so the archive itself passes every check when opened.
    const QByteArray bytes = withDeclaredSize(zipped({{"quiz.json", QByteArray(50 * kMiB, ' ')}}), "quiz.json", 1000);
    std::vector<pack::Problem> refused;
    const auto archive = pack::Archive::open(bytes, QStringLiteral("quiz.iqpack"), &refused);
    QVERIFY(archive && refused.empty());
    // quiz.json is read with its own size limit, well above the 1000 bytes the directory says.
    const pack::PackFiles::File file = archive->read(QStringLiteral("quiz.json"), pack::kMaxQuizFileBytes);
    QCOMPARE(file.fault, pack::PackFiles::Fault::Unreadable);
    QVERIFY2(file.why.contains(QLatin1String("inflates to more than the archive's directory says (1000 bytes)")),
             qPrintable(file.why));
    // One byte past the 1000 said was inflated, and no more.
    QCOMPARE(archive->inflated(), 1001);
}

// The built-in quiz written as one file, its name's ending in any capitals:
// the folder's files byte for byte, read back as the same quiz.
void ArchiveTest::exportedArchiveReadsAsTheFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("built-in"));
    // A Cyrillic name with the ending in mixed capitals, to be exported as one file all the same.
    const QString archive = dir.filePath(QStringLiteral("встроенная.IQPack"));
    QCOMPARE(app::exportPack(folder, stderr), 0);
    QCOMPARE(app::exportPack(archive, stderr), 0);
    QVERIFY(QFileInfo(archive).isFile());

    std::vector<pack::Problem> refused;
    const auto files = pack::Archive::openFile(archive, &refused);
    QVERIFY(files && refused.empty());
    // The same file names in the same name order as the folder's files.
    QCOMPARE(files->files(), QDir(folder).entryList(QDir::Files, QDir::Name));
    for (const QString &name : files->files()) {
        QFile f(QDir(folder).filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Read with the picture limit, the largest any file in it may be.
        QVERIFY2(files->read(name, pack::kMaxPictureFileBytes).data == f.readAll(), qPrintable(name));
    }

    const pack::Loaded fromFolder = loadPack(folder), fromArchive = loadPack(archive);
    QVERIFY2(fromFolder.pack && fromArchive.pack, qPrintable(problems(fromArchive)));
    // Whatever problems the folder gives, the archive must give the same.
    QCOMPARE(problems(fromArchive), problems(fromFolder));
    QVERIFY(fromArchive.pack->quiz() == fromFolder.pack->quiz());
    QCOMPARE(pictures(*fromArchive.pack), pictures(*fromFolder.pack));
}

// A name that is taken, even by a link planted there, is left as it is.
void ArchiveTest::exportNeverWritesOverAFile()
{
    QTemporaryDir dir;
    const QByteArray marks = "the class's marks, not to be touched\n";
    const QString outside = write(dir.path(), marks, QStringLiteral("marks.txt"));
    // taken.iqpack is a file already. link.iqpack below is a link to marks.txt, which writing
    // through the link would overwrite.
    const QString taken = write(dir.path(), marks, QStringLiteral("taken.iqpack"));
    const QString link = dir.filePath(QStringLiteral("link.iqpack"));
    QVERIFY(QFile::link(outside, link));
    for (const QString &path : {taken, link}) {
        // Each name is refused with the same message, ending in the path.
        const auto problem = pack::exportBuiltInArchive(path);
        QCOMPARE(said(problem), path + QStringLiteral(": error: exists already; give the name of a new file"));
    }
    // Both files keep their bytes, marks.txt through the link included.
    for (const QString &path : {outside, taken}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), marks);
    }
    // The link is still a link, not replaced by a file.
    QVERIFY(QFileInfo(link).isSymLink());
}

QTEST_MAIN(ArchiveTest)
#include "tst_archive.moc"
