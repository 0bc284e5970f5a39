// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a pack is read from, behind one set of calls: a teacher's pack,
// whose files are read, checked and drawn while it is read, or the
// program's own, embedded with its pictures drawn when it was built. The
// loader asks either the same and never which one it has.

#include "assets/picture.h"
#include "pack/files.h"
#include "pack/latedrawing.h"
#include "pack/place.h"

#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace quiz::pack {

class DrawnCache;
class JsonReader;
struct Source;
class Summing;
struct SummedFile;
using FileSum = std::shared_future<std::shared_ptr<const SummedFile>>;

// The pictures each screen shows, by their names in the catalogue, in the
// order the quiz shows its screens.
using ScreenPictures = std::vector<QStringList>;

// A picture file quiz.json names and the size it is shown at: a row of the pack's catalogue to be.
struct PictureRef {
    QString file;
    Place path; // where quiz.json names it
    std::optional<QSize> given; // the size the pack shows it at, if it says
    assets::Alpha alpha = assets::Alpha::Opaque;
    QSize own;            // the file's own size; empty when it says none, or is not read
    bool drawing = false; // art that may be shown larger than its own size
    std::shared_ptr<Source> source; // the file as read, when it is drawn while the pack is read
};

class PackSource {
public:
    virtual ~PackSource();

    // A file of the pack, read whole if it is no larger than maxBytes, and
    // counted in the checksum. A file whose bytes checkedWhenUsed says are
    // checked against their sum whenever they are used (a raster picture,
    // read again to be drawn) is summed as the summing thread reads it again
    // itself, where it can, if it is the very file read here: the reader does
    // not wait for it to be summed.
    // With headBytes, such a file is read only that far where it can be read
    // again aside (its size then in the File's size); any other read whole.
    PackFiles::File read(const QString &file, qint64 maxBytes, bool (*checkedWhenUsed)(const QByteArray &) = nullptr,
                         qint64 headBytes = 0);
    // "sha256:" and the digest of every file read, in the order read; empty
    // for a pack being made, which is read again after every change and never
    // run for the class's results. It is summed on a thread of its own while
    // the files are read, each file's bytes let go once summed: only a run
    // kept for the class's results reads it, and the first window need not
    // wait for it. No file is read after it is asked for.
    std::shared_future<QString> checksum();
    // What a file as read() is checked against when it is read again, once
    // it is summed; not valid for a pack that is not summed, or a file not read.
    FileSum summed(const QString &file) const;

    // The pack as messages name it.
    virtual QString where() const = 0;
    // Whether every picture must give the size it is shown at.
    virtual bool sizesGiven() const = 0;
    // Reads and checks the file ref names (its file and path set, filePath
    // where quiz.json names it) and says what it is: false when it is
    // refused, with the problem reported.
    virtual bool open(PictureRef &ref, const Place &filePath, JsonReader &report) = 0;
    // A row of the catalogue: a picture ref names, or a fragment.
    virtual const assets::Picture &add(const assets::Picture &picture, const PictureRef *ref = nullptr) = 0;
    // Draws every picture at the size it is shown at 1x, so that what cannot
    // be drawn, or costs too much to draw, is refused before a pupil sees a
    // screen; done last, once nothing else is wrong, as drawing costs most.
    // Given the screens' pictures, only the first screen's are drawn now,
    // with any no screen shows; the rest are left to takeLate().
    virtual void draw(JsonReader &report, const ScreenPictures &screens = {}) = 0;
    // What draw() left to be drawn while the quiz runs; null when nothing is.
    virtual std::unique_ptr<LateDrawing> takeLate() { return nullptr; }
    // The catalogue of every picture added; once, when the pack is read.
    virtual std::unique_ptr<const assets::Catalogue> takePictures() = 0;

protected:
    explicit PackSource(bool summed) : m_summed(summed) {}
    virtual PackFiles::File readFile(const QString &file, qint64 maxBytes) const = 0;
    // The file's head as PackFiles::readHead() gives it; where files have no heads, readFile().
    virtual PackFiles::File readFileHead(const QString &file, qint64 maxBytes, qint64) const
    {
        return readFile(file, maxBytes);
    }
    // readFile() for another thread, where the files may be read there; else empty.
    virtual std::function<PackFiles::File()> readFileAside(const QString &, qint64) const { return {}; }

private:
    bool m_summed;
    std::shared_ptr<Summing> m_summing; // what is read, waiting to be summed
    std::shared_future<QString> m_checksum;
    QHash<QString, FileSum> m_sums; // by file
};

// A file of the pack read again to be drawn while the quiz runs, as its bytes
// are not kept: its bytes if they are the very bytes summed into the checksum
// when the pack was opened; else null, with *fault saying why it is refused.
// Waits for the file to be summed if it is not yet.
QByteArray readFileAgain(const PackFiles &files, const QString &file, const FileSum &sum, QString *fault);

// As much of a picture file as its header takes in a phone's photograph,
// which may come after some tens of KiB of EXIF data and colour profile; a
// header past it is read from the whole file.
inline constexpr qint64 kPictureHeadBytes = 128 << 10;

// A teacher's pack in its files; a pack being made keeps its drawings for
// the next time it is read, which then draws only what changed. With a
// cache, what was drawn before is taken from it, and what is drawn now kept in it.
// With headsFirst, a raster picture is read as far as its header when the
// pack is opened, and whole, its structure walked, only when it is drawn.
std::unique_ptr<PackSource> teachersPack(std::unique_ptr<PackFiles> files, bool beingMade = false,
                                         std::shared_ptr<DrawnCache> cache = nullptr, bool headsFirst = false);
// The program's own pack, embedded under artFolder with its pictures drawn under drawnFolder.
std::unique_ptr<PackSource> builtInPack(const QString &artFolder, const QString &drawnFolder);

} // namespace quiz::pack
