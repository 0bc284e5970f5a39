// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/archive.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <limits>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace quiz::pack {

namespace {

const QString kQuizFile = QStringLiteral("quiz.json");
// What macOS puts beside a zipped folder: its own records of the files.
const QString kMacFolder = QStringLiteral("__MACOSX/");
QString allowedNames()
{
    return QCoreApplication::translate("quiz::pack::Loader", "allowed: names inside it such as \"ammeter.svg\" or "
                                                             "\"pictures/ammeter.png\"");
}

// Why name may not be the name of a pack's file or folder, or nothing.
QString nameFault(const QString &name)
{
    if (name.isEmpty())
        return QCoreApplication::translate("quiz::pack::Loader", "an entry has no name; %1").arg(allowedNames());
    if (name.contains(u'\\'))
        return QCoreApplication::translate(
                   "quiz::pack::Loader",
                   "\"%1\" has a backslash in its name; allowed: folders separated by \"/\", as in "
                   "\"pictures/ammeter.png\"")
            .arg(name);
    // A folder's name ends in '/': its last part is the one before.
    QStringList parts = name.split(u'/');
    if (name.endsWith(u'/'))
        parts.removeLast();
    if (name.startsWith(u'/') || parts.contains(QStringLiteral("..")))
        return QCoreApplication::translate("quiz::pack::Loader", "\"%1\" leads outside the pack; %2")
            .arg(name, allowedNames());
    if (parts.contains(QString()) || parts.contains(QStringLiteral(".")))
        return QCoreApplication::translate(
                   "quiz::pack::Loader",
                   "\"%1\" has an empty part in its name; allowed: names whose every part between "
                   "\"/\" is named, such as \"pictures/ammeter.png\"")
            .arg(name);
    return {};
}

QString methodName(qint32 method)
{
    switch (method) {
    case ZIP_CM_BZIP2: return QStringLiteral("bzip2");
    case ZIP_CM_LZMA: return QStringLiteral("LZMA");
    case ZIP_CM_DEFLATE64: return QStringLiteral("Deflate64");
    case ZIP_CM_XZ: return QStringLiteral("XZ");
    case ZIP_CM_PPMD: return QStringLiteral("PPMd");
    case 93: return QStringLiteral("Zstandard");
    default:
        return QCoreApplication::translate("quiz::pack::Loader", "method %1").arg(method);
    }
}

// The name as the pack's files are looked up: no "." and no empty parts,
// as the system reads a path; nothing when it leads up.
std::optional<QString> normalised(const QString &name)
{
    QStringList parts = name.split(u'/', Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    if (parts.contains(QStringLiteral("..")))
        return std::nullopt;
    return parts.join(u'/');
}

QString damaged(const char *what)
{
    return QCoreApplication::translate("quiz::pack::Loader", "cannot be inflated (%1); the archive is damaged")
        .arg(QString::fromUtf8(what));
}

} // namespace

namespace {

// An entry as the archive's directory gives it.
struct Found {
    QString name;
    zip_stat_t st;
};

// The folder the pack's files lie in, when quiz.json is not at the top: the
// one folder every entry is in but macOS's records; or none.
QString topFolder(const QStringList &names)
{
    if (names.contains(kQuizFile))
        return {};
    QSet<QString> tops;
    for (const QString &n : names) {
        if (n.startsWith(kMacFolder))
            continue;
        const qsizetype slash = n.indexOf(u'/');
        if (slash <= 0)
            return {};
        tops.insert(n.left(slash + 1));
    }
    return tops.size() == 1 ? *tops.begin() : QString();
}

// Why n may not stand beside the names seen so far (by their capitals
// folded), or nothing, and then it is seen. A folder's entry and a file of
// one name clash as two files do.
QString clash(QHash<QString, QString> &seen, const QString &n)
{
    const QString key = (n.endsWith(u'/') ? n.chopped(1) : n).toCaseFolded();
    if (const auto other = seen.constFind(key); other != seen.constEnd()) {
        if (*other == n)
            return QCoreApplication::translate("quiz::pack::Loader",
                                               "\"%1\" is in the archive twice; allowed: each name once")
                .arg(n);
        return QCoreApplication::translate("quiz::pack::Loader",
                                           "\"%1\" and \"%2\" differ only in capitals; allowed: names that differ in "
                                           "more than capitals")
            .arg(*other, n);
    }
    seen.insert(key, n);
    return {};
}

// Why the entry is of a kind a pack cannot hold (a link, a device, a pipe or
// a socket, encrypted, or packed in a way not inflated here), or nothing.
QString kindFault(zip *za, const zip_stat_t &st, const QString &n)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(za, st.index, 0, &system, &attributes) == 0
        && (system == ZIP_OPSYS_UNIX || system == ZIP_OPSYS_OS_X)) {
        const mode_t type = (attributes >> 16) & S_IFMT;
        if (type == S_IFLNK)
            return QCoreApplication::translate("quiz::pack::Loader",
                                               "\"%1\" is a symbolic link; allowed: plain files and folders")
                .arg(n);
        if (type != 0 && type != S_IFREG && type != S_IFDIR)
            return QCoreApplication::translate(
                       "quiz::pack::Loader", "\"%1\" is a device, a pipe or a socket; allowed: plain files and folders")
                .arg(n);
    }
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
        return QCoreApplication::translate("quiz::pack::Loader",
                                           "\"%1\" is encrypted; allowed: files zipped without a password")
            .arg(n);
    if (st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE)
        return QCoreApplication::translate("quiz::pack::Loader",
                                           "\"%1\" is compressed with %2; allowed: stored or deflated files, as zip "
                                           "programs make them by default")
            .arg(n, methodName(st.comp_method));
    return {};
}

// Why a file's sizes, as the directory gives them, cannot be taken, or
// nothing. archiveBytes: the whole archive's; quizFile: whether it is the
// pack's quiz.json.
QString sizeFault(const zip_stat_t &st, const QString &n, qint64 archiveBytes, bool quizFile)
{
    // A file packed into more bytes than the whole archive holds is a
    // directory that lies; its packed size is counted with below, so that
    // size must be one the archive can have.
    if (st.comp_size > quint64(archiveBytes))
        return QCoreApplication::translate(
                   "quiz::pack::Loader",
                   "\"%1\" is said to be packed into %2 bytes, more than the whole archive's %3; the archive "
                   "is damaged")
            .arg(n)
            .arg(st.comp_size)
            .arg(archiveBytes);
    // At least one packed byte for every kMaxCompressionRatio inflated ones.
    if (st.comp_size < st.size / kMaxCompressionRatio + (st.size % kMaxCompressionRatio != 0))
        return QCoreApplication::translate("quiz::pack::Loader",
                                           "\"%1\" inflates from %2 to %3 bytes; allowed: at most %4 times its "
                                           "packed size")
            .arg(n)
            .arg(st.comp_size)
            .arg(st.size)
            .arg(kMaxCompressionRatio);
    if (quizFile && st.size > quint64(kMaxQuizFileBytes))
        return QCoreApplication::translate("quiz::pack::Loader", "\"%1\" is %2 bytes; allowed: up to %3 KiB")
            .arg(n)
            .arg(st.size)
            .arg(kMaxQuizFileBytes >> 10);
    if (st.size > quint64(kMaxPictureFileBytes))
        return QCoreApplication::translate("quiz::pack::Loader",
                                           "\"%1\" is %2 bytes; allowed: up to %3 MiB (%4 bytes) a file")
            .arg(n)
            .arg(st.size)
            .arg(kMaxPictureFileBytes >> 20)
            .arg(kMaxPictureFileBytes);
    return {};
}

} // namespace

bool isArchiveName(const QString &path)
{
    return path.endsWith(QStringLiteral(".iqpack"), Qt::CaseInsensitive);
}

std::unique_ptr<Archive> Archive::openFile(const QString &path, std::vector<Problem> *problems)
{
    const auto refuse = [&](const QString &what) {
        problems->push_back({path, {}, what, false});
        return nullptr;
    };
    // Opened without waiting on a pipe or a device swapped in for the file,
    // which is refused once it is open.
    const int fd = ::open(encodedPath(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return refuse(
            QCoreApplication::translate("quiz::pack::Loader", "cannot be opened: %1").arg(qt_error_string(errno)));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse(QCoreApplication::translate(
            "quiz::pack::Loader", "is not a regular file; allowed: a pack's folder or its .iqpack file"));
    }
    const auto tooLarge = [&](qint64 size) {
        return refuse(
            QCoreApplication::translate("quiz::pack::Loader", "is %1 bytes; allowed: up to %2 MiB for an .iqpack file")
                .arg(size)
                .arg(kMaxArchiveFileBytes >> 20));
    };
    if (st.st_size > kMaxArchiveFileBytes) {
        ::close(fd);
        return tooLarge(st.st_size);
    }
    // It may grow while it is read: no more than one byte past the limit is taken.
    QByteArray bytes(qsizetype(std::min<qint64>(st.st_size, kMaxArchiveFileBytes) + 1), Qt::Uninitialized);
    qsizetype have = 0;
    while (have < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return refuse(
                QCoreApplication::translate("quiz::pack::Loader", "cannot be read: %1").arg(qt_error_string(error)));
        }
        if (n == 0)
            break;
        have += n;
        if (have == bytes.size() && have <= kMaxArchiveFileBytes)
            bytes.resize(qsizetype(std::min<qint64>(have * 2, kMaxArchiveFileBytes + 1)));
    }
    ::close(fd);
    if (have > kMaxArchiveFileBytes)
        return tooLarge(have);
    bytes.truncate(have);
    return open(std::move(bytes), path, problems);
}

std::unique_ptr<Archive> Archive::open(QByteArray bytes, const QString &name, std::vector<Problem> *problems)
{
    const std::size_t before = problems->size();
    const auto refuse = [&](const QString &what) { problems->push_back({name, {}, what, false}); };
    std::unique_ptr<Archive> archive(new Archive);
    archive->m_bytes = std::move(bytes);
    // libzip reads the bytes in place: its directory, and later a file when it is asked for.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(archive->m_bytes.constData(),
                                                    zip_uint64_t(archive->m_bytes.size()), 0, &error);
    if (source)
        archive->m_zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive->m_zip) {
        refuse(QCoreApplication::translate(
                   "quiz::pack::Loader",
                   "is not a zip archive that can be read (%1); allowed: a pack's folder, or its files "
                   "zipped into one .iqpack file")
                   .arg(QString::fromUtf8(zip_error_strerror(&error))));
        if (source)
            zip_source_free(source);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    zip *za = archive->m_zip;

    // Only what the directory says, before anything is inflated.
    const zip_int64_t count = zip_get_num_entries(za, 0);
    if (count > kMaxArchiveEntries) {
        refuse(
            QCoreApplication::translate("quiz::pack::Loader", "holds %1 entries; allowed: up to %2 files and folders")
                .arg(count)
                .arg(kMaxArchiveEntries));
        return nullptr;
    }
    std::vector<Found> entries;
    for (zip_int64_t i = 0; i < count; ++i) {
        Found found;
        zip_stat_init(&found.st);
        if (zip_stat_index(za, zip_uint64_t(i), 0, &found.st) != 0) {
            refuse(QCoreApplication::translate("quiz::pack::Loader",
                                               "entry %1 cannot be read (%2); the archive is damaged")
                       .arg(i)
                       .arg(QString::fromUtf8(zip_strerror(za))));
            return nullptr;
        }
        found.name = QString::fromUtf8(found.st.name ? found.st.name : "");
        entries.push_back(found);
        archive->m_names << found.name;
    }
    archive->m_top = topFolder(archive->m_names);
    const QString &top = archive->m_top;

    QHash<QString, QString> seen; // names as given, by the name with its capitals folded
    quint64 total = 0;
    bool over = false;
    for (const Found &e : entries) {
        const zip_stat_t &st = e.st;
        const QString &n = e.name;
        QString fault = nameFault(n);
        if (fault.isEmpty())
            fault = clash(seen, n);
        if (fault.isEmpty())
            fault = kindFault(za, st, n);
        if (!fault.isEmpty()) {
            refuse(fault);
            continue;
        }
        // Added up whatever else is wrong with it, never past what can be counted.
        over = over || st.size > quint64(kMaxArchiveInflated) - total;
        total = over ? total : total + st.size;
        if (n.endsWith(u'/')) {
            if (st.size > 0)
                refuse(QCoreApplication::translate(
                           "quiz::pack::Loader",
                           "\"%1\" is a folder holding %2 bytes; allowed: folders that hold nothing "
                           "themselves")
                           .arg(n)
                           .arg(st.size));
            else if (n.startsWith(top) && n.size() > top.size())
                archive->m_folders << n.mid(top.size());
            continue;
        }
        const bool inPack = n.startsWith(top);
        const QString packName = inPack ? n.mid(top.size()) : QString();
        if (const QString wrong = sizeFault(st, n, archive->m_bytes.size(), packName == kQuizFile); !wrong.isEmpty()) {
            refuse(wrong);
            continue;
        }
        if (inPack)
            archive->m_files.insert(packName, {st.index, qint64(st.size), qint64(st.comp_size)});
    }
    if (over)
        refuse(QCoreApplication::translate("quiz::pack::Loader",
                                           "holds more than %1 bytes once inflated; allowed: up to %2 MiB in all")
                   .arg(kMaxArchiveInflated)
                   .arg(kMaxArchiveInflated >> 20));
    if (problems->size() > before)
        return nullptr;
    return archive;
}

Archive::~Archive()
{
    if (m_zip)
        zip_discard(m_zip);
}

QStringList Archive::files() const
{
    QStringList names = m_files.keys();
    names.sort();
    return names;
}

PackFiles::File Archive::read(const QString &name, qint64 maxBytes) const
{
    const std::optional<QString> n = normalised(name);
    if (!n)
        return {Fault::Outside};
    if (const auto known = m_read.constFind(*n); known != m_read.constEnd()) {
        if (known->fault == Fault::None && known->data.size() > maxBytes)
            return {Fault::TooLarge, known->data.size()};
        return *known;
    }
    const auto entry = m_files.constFind(*n);
    if (entry == m_files.constEnd()) {
        const QString folder = *n + u'/';
        if (m_folders.contains(folder)
            || std::ranges::any_of(m_files.keys(), [&](const QString &f) { return f.startsWith(folder); }))
            return {Fault::NotAFile};
        File missing{Fault::Missing};
        // quiz.json is looked for where the pack's files lie: say where it is instead.
        if (*n == kQuizFile) {
            for (const QString &other : m_names)
                if (other.section(u'/', -1).compare(kQuizFile, Qt::CaseInsensitive) == 0)
                    missing.why =
                        QCoreApplication::translate("quiz::pack::Loader",
                                                    "the archive holds \"%1\", and the pack's files must lie at its "
                                                    "top or all in one folder")
                            .arg(other);
        }
        return missing;
    }
    if (entry->size > maxBytes)
        return {Fault::TooLarge, entry->size};
    File file = inflate(*entry, maxBytes);
    m_read.insert(*n, file);
    return file;
}

PackFiles::File Archive::inflate(const Entry &entry, qint64 maxBytes) const
{
    // Never more than the directory said, which was checked against every
    // limit, nor more than the limits themselves, whatever the data holds.
    const qint64 mostFromPacked = entry.packed > std::numeric_limits<qint64>::max() / kMaxCompressionRatio
        ? std::numeric_limits<qint64>::max()
        : entry.packed * kMaxCompressionRatio;
    const qint64 cap = std::min({entry.size, maxBytes, kMaxArchiveInflated - m_inflated, mostFromPacked});
    zip_file_t *file = zip_fopen_index(m_zip, entry.index, 0);
    if (!file)
        return {Fault::Unreadable, 0, {}, damaged(zip_strerror(m_zip))};
    // One byte more than allowed is asked for, to tell that there is more.
    QByteArray data(qsizetype(cap + 1), Qt::Uninitialized);
    qint64 have = 0;
    QString why;
    while (have < data.size()) {
        const zip_int64_t n = zip_fread(file, data.data() + have, zip_uint64_t(data.size() - have));
        if (n < 0) {
            why = damaged(zip_file_strerror(file));
            break;
        }
        if (n == 0)
            break;
        have += n;
        m_inflated += n;
    }
    zip_fclose(file);
    if (why.isEmpty() && have > cap)
        why = QCoreApplication::translate(
                  "quiz::pack::Loader", "inflates to more than the archive's directory says (%1 bytes); the archive is "
                                        "damaged")
                  .arg(entry.size);
    else if (why.isEmpty() && have < entry.size)
        why = QCoreApplication::translate(
                  "quiz::pack::Loader",
                  "inflates to %1 bytes, fewer than the archive's directory says (%2); the archive is "
                  "damaged")
                  .arg(have)
                  .arg(entry.size);
    if (!why.isEmpty())
        return {Fault::Unreadable, 0, {}, why};
    data.truncate(qsizetype(have));
    return {Fault::None, have, data};
}

QString Archive::sameButCapitals(const QString &name) const
{
    const std::optional<QString> n = normalised(name);
    if (!n)
        return {};
    QStringList alike;
    for (auto it = m_files.constBegin(); it != m_files.constEnd(); ++it)
        if (it.key() != *n && it.key().compare(*n, Qt::CaseInsensitive) == 0)
            alike << it.key();
    std::ranges::sort(alike);
    return alike.isEmpty() ? QString() : alike.front();
}

std::optional<QByteArray> zipFiles(const std::vector<std::pair<QString, QByteArray>> &files, QString *error)
{
    // Noon of the first day of 2026, local time, for every file.
    constexpr time_t kDate = 1767268800;
    zip_error_t failure;
    zip_error_init(&failure);
    zip_source_t *out = zip_source_buffer_create(nullptr, 0, 0, &failure);
    zip *za = out ? zip_open_from_source(out, ZIP_CREATE | ZIP_TRUNCATE, &failure) : nullptr;
    if (!za) {
        *error = QString::fromUtf8(zip_error_strerror(&failure));
        zip_error_fini(&failure);
        if (out)
            zip_source_free(out);
        return std::nullopt;
    }
    zip_error_fini(&failure);
    // The archive takes the source; it is kept to be read once the archive is closed.
    zip_source_keep(out);
    const auto fail = [&] {
        *error = QString::fromUtf8(zip_strerror(za));
        zip_discard(za);
        zip_source_free(out);
        return std::nullopt;
    };
    for (const auto &[name, data] : files) {
        // The data stays where it is until the archive is closed.
        zip_source_t *s = zip_source_buffer(za, data.constData(), zip_uint64_t(data.size()), 0);
        if (!s)
            return fail();
        const zip_int64_t index = zip_file_add(za, name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(s);
            return fail();
        }
        const auto i = zip_uint64_t(index);
        if (zip_set_file_compression(za, i, ZIP_CM_DEFLATE, 9) != 0 || zip_file_set_mtime(za, i, kDate, 0) != 0
            || zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFREG | 0644) << 16) != 0)
            return fail();
    }
    if (zip_close(za) != 0)
        return fail();
    QByteArray bytes;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(out, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || zip_source_open(out) != 0) {
        *error = QString::fromUtf8(zip_error_strerror(zip_source_error(out)));
        zip_source_free(out);
        return std::nullopt;
    }
    bytes.resize(qsizetype(st.size));
    const zip_int64_t n = zip_source_read(out, bytes.data(), st.size);
    zip_source_close(out);
    if (n != zip_int64_t(st.size)) {
        *error = QString::fromUtf8(zip_error_strerror(zip_source_error(out)));
        zip_source_free(out);
        return std::nullopt;
    }
    zip_source_free(out);
    return bytes;
}

} // namespace quiz::pack
