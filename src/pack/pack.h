// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A quiz as a pack: quiz.json and the pictures it names, in a teacher's
// folder or .iqpack file, or built into the program. A pack is data only:
// reading one runs nothing, fetches nothing and writes nothing, and every
// fault in it is reported with its place instead of being shown.

#include "model/quiz.h"
#include "pack/latedrawing.h"
#include "pack/problem.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <future>
#include <memory>
#include <vector>

namespace quiz::assets {
class Catalogue;
}

namespace quiz::pack {

class DrawnCache;
class PackFiles;

// The newest format this program reads. Format 2 counts a fragment's
// region in the pixels of the photograph's file and lays out what a pack
// leaves out; format 1 counted regions in the pixels of the photograph as
// shown, and is what the program writes, with every value given.
inline constexpr int kFormat = 2;
inline constexpr int kWrittenFormat = 1;

// What a pack may hold. Pictures are checked against these before anything
// of them is decoded.
inline constexpr int kMaxTasks = 20;
inline constexpr int kMaxFragments = 10; // a task's: the built-in tasks have 2 to 5
inline constexpr int kMaxFinalItems = 12;
inline constexpr int kMaxNames = 30;         // a names list's
inline constexpr int kMaxAnswers = 10;       // right answers of a final test's item
inline constexpr int kMaxExtras = 20;        // a task's further labels, or its further pictures
inline constexpr int kMaxTextLength = 500;   // characters
inline constexpr int kMaxPictureSide = 2000; // pixels, as the picture is shown at 1x
// A fragment's least width and height in pixels as shown at 1x: a piece and
// a button a pupil can see and click (WCAG 2.2's target size, 24 x 24).
inline constexpr int kMinFragmentPixels = 24;
inline constexpr int kMaxTwips = 100000;     // each number of a place, a rectangle or a region
inline constexpr int kMaxTabIndex = 99;      // a control's place in the tab order
inline constexpr qint64 kMaxQuizFileBytes = 1 << 20;
inline constexpr qint64 kMaxPictureFileBytes = 32 << 20;

// A loaded pack: the quiz it describes and the catalogue of its pictures,
// which names them as the quiz does.
class Pack {
public:
    Pack(Quiz quiz, std::unique_ptr<const assets::Catalogue> pictures, std::shared_future<QString> checksum = {},
         std::unique_ptr<LateDrawing> late = {});
    ~Pack();
    Pack(const Pack &) = delete;
    Pack &operator=(const Pack &) = delete;

    const Quiz &quiz() const { return m_quiz; }
    const assets::Catalogue &pictures() const { return *m_pictures; }
    // "sha256:" and the hex digest of every file the pack was read from, in
    // the order read: two runs of the same pack have the same checksum.
    // Empty for a pack being made, which is read again after every change.
    // Waits for the sum if it is still being made.
    const QString &checksum() const;
    // The drawing of the later screens' pictures, for a pack loaded with
    // DrawnWhen::ScreenByScreen that has any left to draw; else null.
    LateDrawing *late() const { return m_late.get(); }

private:
    Quiz m_quiz;
    std::unique_ptr<const assets::Catalogue> m_pictures;
    std::shared_future<QString> m_checksum;
    std::unique_ptr<LateDrawing> m_late; // draws into m_pictures: made after it, so ended before it
};

struct Loaded {
    std::unique_ptr<Pack> pack; // null when any problem is an error
    std::vector<Problem> problems;

    bool hasErrors() const;
};

// When a teacher's pack's pictures are drawn at the size they are shown at
// 1x: every one before the pack is given, or the first screen's before and
// the rest while the quiz runs (Pack::late()).
enum class DrawnWhen { AllFirst, ScreenByScreen };

// Reads and checks the pack at path, a folder or an .iqpack file, and draws
// its pictures at the size they are shown at 1x. Needs a GUI application.
// With a cache (a run's, never a check's: a check draws everything), what
// was drawn before is taken from it, and what is drawn is kept in it.
Loaded load(const QString &path, DrawnWhen when = DrawnWhen::AllFirst, std::shared_ptr<DrawnCache> cache = nullptr);
// The same for a pack whose files are open already, such as one being made;
// with keepDrawings, its pictures' drawings are kept for the next load of
// the same files, which then draws only what changed.
Loaded load(std::unique_ptr<PackFiles> files, bool keepDrawings = false);

// A picture file as a pack would take it, found from its bytes alone: its
// own size, or why a pack refuses it, said as the loader says it of file.
struct PictureFile {
    QSize size;           // upright, in pixels
    bool drawing = false; // an SVG, which may be shown larger than its own size
    QString fault;        // empty when a pack takes it
};
PictureFile examinePicture(const QString &file, const QByteArray &bytes);
// The picture drawn at shown, as the quiz draws it; null when it cannot be.
QImage drawPicture(const QByteArray &bytes, QSize shown);

// Reads the program's own pack, as load() reads a teacher's, from the files
// embedded under artFolder; its pictures are those drawn from them when the
// program was built, under drawnFolder, and it draws nothing.
Loaded loadBuiltIn(const QString &artFolder, const QString &drawnFolder);

// The quiz the program was made with, read once; a pack that fails to read
// stops the program, as it is part of it.
const Pack &builtIn();

// Names in a pack's catalogue: task n's photograph "Form<n>.Image1" and its
// fragment k "Form<n>.Image<k>".
QString taskPicture(int task, int k);

} // namespace quiz::pack
