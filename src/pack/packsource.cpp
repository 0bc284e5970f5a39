// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/packsource.h"

namespace quiz::pack {

PackFiles::File PackSource::read(const QString &file, qint64 maxBytes)
{
    PackFiles::File read = readFile(file, maxBytes);
    if (read.fault == PackFiles::Fault::None && m_summed) {
        // Each file by its name and length too, so that no two packs' files run together alike.
        m_sum.addData(file.toUtf8() + '\0' + QByteArray::number(read.data.size()) + '\0');
        m_sum.addData(read.data);
    }
    return read;
}

QString PackSource::checksum() const
{
    return m_summed ? QStringLiteral("sha256:") + QString::fromLatin1(m_sum.result().toHex()) : QString();
}

} // namespace quiz::pack
