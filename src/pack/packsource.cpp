// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/packsource.h"

#include <QCoreApplication>

#include <openssl/evp.h>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace quiz::pack {

namespace {

// The reader waits once this much is read and not yet summed: a pack of
// phone photographs is never held in memory whole while it is summed. (Its
// photographs are read again by the summing thread where they can be.)
constexpr qsizetype kWaitingToBeSummed = 4 << 20;

class Sha256 {
public:
    Sha256() { EVP_DigestInit_ex(m_context, EVP_sha256(), nullptr); }
    Sha256(const Sha256 &other) { EVP_MD_CTX_copy_ex(m_context, other.m_context); }
    Sha256 &operator=(const Sha256 &) = delete;
    ~Sha256() { EVP_MD_CTX_free(m_context); }

    void add(const QByteArray &bytes) { EVP_DigestUpdate(m_context, bytes.constData(), size_t(bytes.size())); }
    // The digest of what was added so far; more may be added after.
    QByteArray result() const
    {
        Sha256 end(*this);
        QByteArray digest(EVP_MAX_MD_SIZE, '\0');
        unsigned int length = 0;
        EVP_DigestFinal_ex(end.m_context, reinterpret_cast<unsigned char *>(digest.data()), &length);
        digest.truncate(length);
        return digest;
    }

private:
    EVP_MD_CTX *m_context = EVP_MD_CTX_new();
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

PackFiles::File PackSource::read(const QString &file, qint64 maxBytes, bool (*checkedWhenUsed)(const QByteArray &))
{
    PackFiles::File read = readFile(file, maxBytes);
    if (read.fault != PackFiles::Fault::None || !m_summed)
        return read;
    if (!m_summing) {
        m_summing = std::make_shared<Summing>();
        m_checksum = std::async(std::launch::async, [summing = m_summing] { return summing->sum(); }).share();
    }
    Summing::Part part{file, read.data, {}, {}, read.data.size(), read.stamp};
    if (checkedWhenUsed && !read.stamp.isEmpty() && checkedWhenUsed(read.data))
        part.again = readFileAside(file, read.data.size());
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
