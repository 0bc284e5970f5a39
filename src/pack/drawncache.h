// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A teacher's pictures as drawn, kept in the user's cache folder: a second
// start of the same pack takes them from there and starts no child to draw
// them. Each entry is found by a digest of all its drawing depends on (the
// picture file's bytes as the decoder has them, the size and scale it is
// drawn at, the program's and Qt's versions), not by the pack's checksum,
// which a large pack sums on a thread the first window does not wait for.
// The folder is the user's alone, yet its files are read as a stranger's:
// every size checked before anything is allocated, the key and the digest
// of the pixels checked before a pixel is used. Anything amiss is drawn
// again and written anew; a cache that cannot be written is no cache.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace quiz::pack {

class OutputFolder;
struct Source;

// What the entries may take together: the oldest used go first beyond it.
inline constexpr qint64 kDrawnCacheBytes = qint64(256) << 20;
// What one entry may take: the largest picture decoded whole.
inline constexpr qint64 kLargestDrawnEntry = qint64(64) << 20;

class DrawnCache {
public:
    // The cache in the user's cache folder (XDG_CACHE_HOME); null where it
    // cannot be made, or where others may write to it.
    static std::shared_ptr<DrawnCache> user();
    // The cache in folder's "drawn" folder, made only the user's; null as user() is.
    static std::shared_ptr<DrawnCache> open(const QString &folder, qint64 bound = kDrawnCacheBytes);

    // The key of source drawn at size for the given scale.
    static QByteArray key(const Source &source, QSize size, qreal scale);

    // The drawing kept under key, of that size; a null image when there is
    // none, or none that checks.
    QImage find(const QByteArray &key, QSize size);
    // Keeps the drawing under key: written on a thread of Qt's pool, which a
    // child's start waits for, so that no lock of the writing is taken in a
    // child. A failure leaves the cache as it was.
    void store(const QByteArray &key, const QImage &drawn);
    // Waits until every drawing stored is written.
    static void settle();

    // How many drawings were taken from the cache, and how many given to it.
    int found() const { return m_found; }
    int stored() const { return m_stored; }

private:
    DrawnCache(std::shared_ptr<const OutputFolder> folder, qint64 bound);

    std::shared_ptr<const OutputFolder> m_folder;
    qint64 m_bound;
    int m_found = 0, m_stored = 0;
};

} // namespace quiz::pack
