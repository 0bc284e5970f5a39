// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/packsource.h"

#include <QCryptographicHash>

namespace quiz::pack {

namespace {

// Up to this much is summed at once where it is read.
constexpr qsizetype kSummedHere = 1 << 20;

QString digest(const std::vector<QByteArray> &read)
{
    QCryptographicHash sum(QCryptographicHash::Sha256);
    for (const QByteArray &part : read)
        sum.addData(part);
    return QStringLiteral("sha256:") + QString::fromLatin1(sum.result().toHex());
}

} // namespace

PackFiles::File PackSource::read(const QString &file, qint64 maxBytes)
{
    PackFiles::File read = readFile(file, maxBytes);
    if (read.fault == PackFiles::Fault::None && m_summed) {
        // Each file by its name and length too, so that no two packs' files run together alike.
        m_read.push_back(file.toUtf8() + '\0' + QByteArray::number(read.data.size()) + '\0');
        m_read.push_back(read.data);
    }
    return read;
}

std::shared_future<QString> PackSource::checksum() const
{
    qsizetype bytes = 0;
    for (const QByteArray &part : m_read)
        bytes += part.size();
    if (m_summed && bytes > kSummedHere)
        return std::async(std::launch::async, [read = m_read] { return digest(read); }).share();
    std::promise<QString> here;
    here.set_value(m_summed ? digest(m_read) : QString());
    return here.get_future().share();
}

} // namespace quiz::pack
