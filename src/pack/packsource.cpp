// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/packsource.h"

#include <QCoreApplication>

// The plain SHA-256 functions are marked deprecated in OpenSSL 3; they are what Sha256 needs.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <condition_variable>
#include <deque>
#include <mutex>

#include <sys/resource.h>
#include <unistd.h>

namespace quiz::pack {

namespace {

// The reader waits once this much is read and not yet summed: a pack of
// phone photographs is never held in memory whole while it is summed. (Its
// photographs are read again by the summing thread where they can be.)
constexpr qsizetype kWaitingToBeSummed = 4 << 20;

// SHA-256 by libcrypto's plain functions, not its EVP interface: they keep
// no state of the library's, which its clean-up at exit tears down, so that
// a summing thread still at work when the program ends meets nothing freed;
// and a sum part way is a plain value, copied to sum a file again from it.
class Sha256 {
public:
    Sha256() { SHA256_Init(&m_context); }
    void add(const QByteArray &bytes) { SHA256_Update(&m_context, bytes.constData(), size_t(bytes.size())); }
    // The digest of what was added so far; more may be added after.
    QByteArray result() const
    {
        SHA256_CTX end = m_context;
        QByteArray digest(SHA256_DIGEST_LENGTH, '\0');
        SHA256_Final(reinterpret_cast<unsigned char *>(digest.data()), &end);
        return digest;
    }

private:
    SHA256_CTX m_context;
};

// A file's name and length, summed before its bytes, so that no two packs' files run together alike.
QByteArray headOf(const QString &file, qsizetype size)
{
    return file.toUtf8() + '\0' + QByteArray::number(size) + '\0';
}

} // namespace

// A file is checked again by the checksum itself: summed again from the sum
// before it, it must come to the same sum after it. The file is then summed
// once, not once more for a digest of its own.
struct SummedFile {
    Sha256 before;
    qsizetype size = 0;
    QByteArray after;
};

// The files read, in the order read, handed to the thread that sums them.
class Summing {
public:
    struct Part {
        QString file;
        QByteArray bytes;
        std::promise<std::shared_ptr<const SummedFile>> summed;
        // Or, for a file read again here: how, and what it was when first read.
        std::function<PackFiles::File()> again;
        qsizetype size = 0;
        QByteArray stamp;
    };

    void add(Part part)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_waiting < kWaitingToBeSummed; });
        m_waiting += part.bytes.size();
        m_parts.push_back(std::move(part));
        m_changed.notify_all();
    }
    void close()
    {
        const std::scoped_lock lock(m_mutex);
        m_closed = true;
        m_changed.notify_all();
    }
    // Sums every part until closed, each part's bytes let go once summed.
    QString sum()
    {
        // Behind the first window on a busy machine: only the first screen's
        // pictures wait for their sums, and they come first.
        setpriority(PRIO_PROCESS, pid_t(gettid()), 10);
        Sha256 pack;
        for (;;) {
            Part part;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [&] { return m_closed || !m_parts.empty(); });
                if (m_parts.empty())
                    break;
                part = std::move(m_parts.front());
                m_parts.pop_front();
            }
            const qsizetype waited = part.bytes.size();
            bool same = true;
            if (part.again) {
                // Not the file first read (written since, or another put in
                // its place): summed as it was read, and never drawn.
                const PackFiles::File now = part.again();
                same = now.fault == PackFiles::Fault::None && now.stamp == part.stamp && now.data.size() == part.size;
                part.bytes = now.data;
            }
            auto summed = std::make_shared<SummedFile>(SummedFile{pack, part.bytes.size(), {}});
            pack.add(headOf(part.file, part.bytes.size()));
            pack.add(part.bytes);
            summed->after = pack.result();
            part.summed.set_value(same ? std::move(summed) : nullptr);
            const std::scoped_lock lock(m_mutex);
            m_waiting -= waited;
            m_changed.notify_all();
        }
        return QStringLiteral("sha256:") + QString::fromLatin1(pack.result().toHex());
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Part> m_parts;
    qsizetype m_waiting = 0;
    bool m_closed = false;
};

PackSource::~PackSource()
{
    if (m_summing)
        m_summing->close(); // whoever holds the checksum still gets it; the thread ends with it
}

PackFiles::File PackSource::read(const QString &file, qint64 maxBytes, bool (*checkedWhenUsed)(const QByteArray &),
                                 qint64 headBytes)
{
    // Only a file summed aside, and checked when it is used, may be left unread past its head.
    const bool headRead = headBytes > 0 && m_summed && checkedWhenUsed;
    PackFiles::File read = headRead ? readFileHead(file, maxBytes, headBytes) : readFile(file, maxBytes);
    if (read.fault != PackFiles::Fault::None || !m_summed)
        return read;
    const bool head = read.data.size() < read.size;
    const qsizetype size = head ? read.size : read.data.size();
    std::function<PackFiles::File()> aside;
    if (checkedWhenUsed && !read.stamp.isEmpty() && checkedWhenUsed(read.data))
        aside = readFileAside(file, size);
    if (head && !aside) // not to be read again aside (an SVG): read whole now
        return this->read(file, maxBytes, checkedWhenUsed);
    if (!m_summing) {
        m_summing = std::make_shared<Summing>();
        m_checksum = std::async(std::launch::async, [summing = m_summing] { return summing->sum(); }).share();
    }
    Summing::Part part{file, read.data, {}, std::move(aside), size, read.stamp};
    if (part.again)
        part.bytes.clear();
    m_sums.insert(file, part.summed.get_future().share());
    m_summing->add(std::move(part));
    return read;
}

std::shared_future<QString> PackSource::checksum()
{
    if (m_summing) {
        m_summing->close();
        return m_checksum;
    }
    std::promise<QString> none; // a pack being made, or one that read no file
    none.set_value(m_summed ? QStringLiteral("sha256:") + QString::fromLatin1(Sha256().result().toHex()) : QString());
    return none.get_future().share();
}

FileSum PackSource::summed(const QString &file) const
{
    return m_sums.value(file);
}

QByteArray readFileAgain(const PackFiles &files, const QString &file, const FileSum &sum, QString *fault)
{
    const std::shared_ptr<const SummedFile> summed = sum.valid() ? sum.get() : nullptr;
    // No more than the bytes summed are read: a file grown since is refused unread.
    const PackFiles::File read = summed ? files.read(file, summed->size) : PackFiles::File{PackFiles::Fault::Missing};
    if (read.fault == PackFiles::Fault::None && read.data.size() == summed->size) {
        Sha256 again(summed->before);
        again.add(headOf(file, read.data.size()));
        again.add(read.data);
        if (again.result() == summed->after)
            return read.data;
    }
    *fault = QCoreApplication::translate("quiz::pack::Loader",
                                         "has changed since the pack was opened; allowed: a pack left as it is while "
                                         "the quiz runs");
    return {};
}

} // namespace quiz::pack
