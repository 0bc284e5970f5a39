// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/pack.h"

#include "assets/contained.h"
#include "pack/givenquiz.h"
#include "pack/jsonreader.h"
#include "pack/jsontext.h"
#include "pack/language.h"
#include "pack/latedrawing.h"
#include "pack/layout.h"
#include "pack/packsource.h"
#include "pack/quizid.h"
#include "pack/source.h"
#include "pack/typeable.h"
#include "model/names.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSet>

#include <cmath>
#include <memory>
#include <optional>
#include <set>

namespace quiz::pack {

using ui::Rect;

namespace {

// Where a light stands: the program's own light picture at its place.
Rect lightRect(const ui::Place &place)
{
    // The light's left and top are the place's own; its width and height are the program's light
    // picture in pixels times kTwipsPerPixel, so every light is the same size in twips wherever it
    // stands.
    return {place.left, place.top, assets::kLightSize.width() * ui::kTwipsPerPixel,
            assets::kLightSize.height() * ui::kTwipsPerPixel};
}

// Fragment regions may share a seam up to this wide, in pixels of the photograph.
constexpr int kSeamPixels = 8;
// How far a picture's shown ratio may be off its file's before it looks squeezed.
constexpr qreal kRatioSlack = 0.02;

// The area two rectangles share, in square twips.
qint64 overlap(const Rect &a, const Rect &b)
{
    // The shared width is the nearer right edge minus the farther left edge, and the shared height
    // likewise. For a = [0, 0, 100, 100] and b = [60, 40, 100, 100]: across = min(100, 160) -
    // max(0, 60) = 40, down = min(100, 140) - max(0, 40) = 60, so the area is 2400.
    const qint64 across = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const qint64 down = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    // Zero or negative extents mean the rectangles do not meet; edges that only touch give zero.
    // The product is taken in qint64, so two large twip extents do not overflow.
    return across > 0 && down > 0 ? across * down : 0;
}

// How a format sizes a picture the pack gives no size for, and which pixels
// a fragment's region counts: the one thing the formats differ in. Format 1
// shows such a picture at its file's own size and counts regions in the
// photograph as shown; format 2 lays it out and counts regions in the
// photograph's file, or as shown when the file has no size of its own.
struct Counting {
    // The size the photograph is shown at, or nothing, which leaves the size for layoutTask to
    // choose.
    std::optional<QSize> (*photoShown)(const PictureRef &photo);
    // The frame a fragment's region is counted in. An invalid QSize here makes readFragment skip
    // its bounds check.
    QSize (*regionFrame)(const PictureRef &photo, std::optional<QSize> shown);
    // The pixel size a final test's picture is drawn at, given its rectangle's size in pixels.
    QSize (*itemShown)(const PictureRef &art, QSize rectSize);
};
// Indexed by the format's number minus one. Format 1's photoShown never returns nothing, so its
// photograph's size is never left to the layout.
constexpr Counting kCountings[] = {
    {[](const PictureRef &photo) { return std::optional(photo.given.value_or(photo.own)); },
     [](const PictureRef &, std::optional<QSize> shown) { return shown.value_or(QSize()); },
     [](const PictureRef &art, QSize) { return art.given.value_or(art.own); }},
    {[](const PictureRef &photo) { return photo.given; },
     [](const PictureRef &photo, std::optional<QSize> shown) {
         // With no size of the file's own, regions count in the shown size; if that is absent too,
         // the frame is an invalid QSize.
         return photo.own.isEmpty() ? shown.value_or(QSize()) : photo.own;
     },
     [](const PictureRef &art, QSize rectSize) { return art.given.value_or(rectSize); }},
};
// readFormat and m_counting's initial value index this table by format number minus one, so it
// needs one entry for each format up to kFormat.
static_assert(std::size(kCountings) == kFormat);

// A task as quiz.json gives it, read and checked value by value, before
// what it leaves out is laid out.
struct GivenFragment {
    // Where in quiz.json the fragment stands, for the problems told about it.
    Place path;
    assets::Region region; // in regionFrame's pixels
    // Absent: the button is laid out over the hole its piece leaves.
    std::optional<Rect> button;
    QString caption;       // none: the one that fits its button
    // Picks the narrow fragment font over the usual one in placeFragments.
    bool narrow = false;
    // Absent: the layout's tab index for this fragment is used.
    std::optional<int> tabIndex;
    // Absent: the layout's place for the loose piece is used.
    std::optional<ui::Place> loose;
};
struct GivenTask {
    // The task's number, counted from 1; it names the task's pictures and its default caption.
    int number = 0;
    Place path;
    bool complete = true; // every value given is right
    std::optional<QString> caption, taskLine, answer;
    // Read only when given; a missing key takes the built-in default, a wrong value leaves nothing
    // and the task is then dropped.
    std::optional<int> taskLineLeft, clockLeft, arrowLeft;
    std::optional<PictureRef> photo;
    std::optional<ui::Place> photoPlace;
    // Set by the format's photoShown; nothing lets the layout choose the size.
    std::optional<QSize> shown;
    QSize regionFrame;
    QSet<QString> names; // of the window's elements
    // Only fragments whose values and region passed; readFragments compares their count with the
    // array's to judge completeness.
    std::vector<GivenFragment> fragments;
    std::optional<ui::Place> listPlace;
    std::optional<int> listTab;
    std::optional<ui::Place> assemblyLight, checkLight;
    // The names in the order given, each kept even when reported, offered by the task's list.
    QStringList nameList;
    QList<ui::LabelDef> labels;
    QList<ui::PictureDef> pictures;
};

// The task's elements where they stand: given, or laid out.
struct PlacedTask {
    ui::Place photoAt;
    QList<Fragment> fragments;
    ui::Place list, assemblyLight, checkLight;
    // Defaults to the number of fragments, so the list follows them in the tab order.
    int listTabIndex = 0;
};

// A final test's item as quiz.json gives it, before what it leaves out is laid out.
struct GivenItem {
    Place path;
    std::optional<PictureRef> art;
    // photo, field and hint default to Photo n, Text n and Hint n; answer is the first right
    // answer.
    std::optional<QString> photo, field, answer, hint;
    QStringList otherAnswers;
    // Absent: taken from the grid layoutFinal makes.
    std::optional<Rect> photoRect, fieldRect;
    std::optional<int> tabIndex;
    std::optional<ui::Place> light;
    bool complete = true; // every value given is right
};

} // namespace

Pack::Pack(Quiz quiz, std::unique_ptr<const assets::Catalogue> pictures, std::shared_future<QString> checksum,
           std::unique_ptr<LateDrawing> late)
    : m_quiz(std::move(quiz)), m_pictures(std::move(pictures)), m_checksum(std::move(checksum)),
      m_late(std::move(late))
{
}
Pack::~Pack() = default;

const QString &Pack::checksum() const
{
    // An invalid future has no checksum; a static empty text lets the method still return a
    // reference.
    static const QString none;
    // get() waits until the checksum is computed; the reference is into the future's shared state,
    // which this Pack keeps.
    return m_checksum.valid() ? m_checksum.get() : none;
}

// Image 1 is the photograph and Image k, k ≥ 2, is fragment k - 1, as placeFragments names them;
// taskPicture(3, 2) gives "Form3.Image2".
QString taskPicture(int task, int k) { return QStringLiteral("Form%1.Image%2").arg(task).arg(k); }

bool Loaded::hasErrors() const
{
    return anyError(problems);
}

// Reads quiz.json into a pack, checking every value on the way.
class Loader : private JsonReader {
public:
    // AllFirst unless the caller asks for screen-by-screen drawing.
    explicit Loader(std::unique_ptr<PackSource> source, DrawnWhen when = DrawnWhen::AllFirst)
        : m_source(std::move(source)), m_when(when)
    {
    }

    Loaded run();
    // The file's values as given, met on the same walk that checks them.
    ReadQuiz readGiven();
    // Hands the source back after a walk, as readQuiz does after readGiven.
    std::unique_ptr<PackSource> takeSource() { return std::move(m_source); }

private:
    // The whole file: read, decoded and parsed, or nothing with why.
    std::optional<QJsonObject> readRoot();
    // The format's number, which says how the rest is counted.
    bool readFormat(const QJsonValue &format);
    // The quiz in the file's object, every value checked; false when its format is not one this program reads.
    bool readQuiz(const QJsonObject &root);
    // Notes, for the maker, whether the walk met every entry of a list it reads: none left out as not an
    // object, nor the list refused as another kind of value or as past its limit.
    void metAll(const QJsonValue &list, size_t met);
    // A result with no pack, only the problems told so far.
    Loaded refused() { return {nullptr, takeProblems()}; }

    // A value the pack may leave out to be laid out: given, even wrong, it is the pack's.
    std::optional<ui::Place> optionalPlace(const QJsonObject &o, const Place &path, const char *key,
                                           bool &complete);
    std::optional<int> optionalInteger(const QJsonObject &o, const Place &path, const char *key, int max,
                                       bool &complete);

    std::optional<PictureRef> pictureRef(const QJsonObject &o, const Place &path, const char *key);
    const assets::Picture &addPicture(const PictureRef &ref, const QString &name, QSize shown);
    // Whether a picture may be drawn at the size it is shown at; reported where not.
    bool drawable(const PictureRef &ref, QSize shown);
    // A picture at the size the pack gives, or else at its own.
    const assets::Picture *picture(const QJsonObject &o, const Place &path, const char *key,
                                   const QString &name);

    // Places: an element must start inside its window; a control must lie wholly inside it.
    void inside(const Rect &r, const Place &path, int width, int height, bool wholly);
    // A loose piece may reach past the window's edge a little, as one of the
    // built-in quiz's does; one the pupil can hardly see or reach is refused.
    void loosePiece(const Rect &r, const Place &path, int width, int height);
    void uniqueName(QSet<QString> &names, const QString &name, const Place &path);

    // A task, step by step, in the order its problems are told.
    void readTask(const QJsonObject &o, const Place &path, int number);
    void readTaskLines(const QJsonObject &o, GivenTask &t);
    void readPhoto(const QJsonObject &o, GivenTask &t);
    void readFragments(const QJsonObject &o, GivenTask &t);
    // A fragment whose values and region are right joins the task's.
    void readFragment(const QJsonObject &f, const Place &path, GivenTask &t);
    void readListAndLights(const QJsonObject &o, GivenTask &t);
    void readNames(const QJsonObject &o, GivenTask &t);
    void readLabels(const QJsonObject &o, GivenTask &t);
    void readExtraPictures(const QJsonObject &o, GivenTask &t);
    // What the task leaves out, laid out around its photograph; none when it cannot be.
    std::optional<TaskLayout> layOut(GivenTask &t);
    PlacedTask placeTask(const GivenTask &t, const std::optional<TaskLayout> &laidOut);
    void placeFragments(const GivenTask &t, const std::optional<TaskLayout> &laidOut, const assets::Picture &photo,
                        QSize shown, PlacedTask &placed, std::set<int> &tabs);
    // A control's place in the tab order, which no other control of its window has.
    void uniqueTab(std::set<int> &tabs, int index, const Place &path);

    GivenItem readItem(const QJsonObject &item, const Place &path, int index, QSet<QString> &names);
    // An item's right answers, the first of them the one its hint shows.
    void readAnswers(const QJsonObject &item, const Place &path, GivenItem &g);
    // An answer a pupil can type as the final test asks.
    void checkAnswer(const QString &answer, const Place &at);
    void readFinal(const QJsonObject &o, const Place &path);
    void readResults(const QJsonObject &o, const Place &path);
    void readMarking(const QJsonObject &o, const Place &path);
    void readShuffle(const QJsonObject &o, const Place &path);

    std::unique_ptr<PackSource> m_source;
    DrawnWhen m_when;
    // The latest format's counting until readFormat sets the one the file names.
    const Counting *m_counting = &kCountings[kFormat - 1];
    // Filled on the walk and moved into the Pack by run only when no error was told.
    Quiz m_quiz;
    // The values as given, kept on the walk only when the maker asks for them.
    GivenQuiz *m_given = nullptr;
};

namespace {

// A text as given: nothing where the file gives another kind of value, empty where it gives none.
GivenText givenText(const QJsonValue &v)
{
    // A number or list gives nothing; a missing key gives an empty text, since an undefined value
    // converts to an empty string.
    return v.isString() || v.isUndefined() ? GivenText(v.toString()) : std::nullopt;
}

} // namespace

// An absent key leaves nothing and complete untouched. A key present but wrong leaves nothing and
// clears complete, so the layout is not run with a wrong value standing in for the pack's.
std::optional<ui::Place> Loader::optionalPlace(const QJsonObject &o, const Place &path, const char *key,
                                               bool &complete)
{
    std::optional<ui::Place> v;
    if (o.contains(QLatin1String(key)))
        complete = (v = JsonReader::place(o, path, key)) && complete;
    return v;
}

// As optionalPlace, for an integer from 0 to max.
std::optional<int> Loader::optionalInteger(const QJsonObject &o, const Place &path, const char *key, int max,
                                           bool &complete)
{
    std::optional<int> v;
    if (o.contains(QLatin1String(key)))
        complete = (v = integer(o, path, key, 0, max)) && complete;
    return v;
}

std::optional<PictureRef> Loader::pictureRef(const QJsonObject &o, const Place &path, const char *key)
{
    const Place p = path.at(key);
    const QJsonValue v = o.value(QLatin1String(key));
    // A file name alone, or the file with the size it is shown at.
    QJsonObject ref;
    // A bare name is wrapped as {"file": name}, so both forms go through the same key check and
    // reads.
    if (v.isString())
        ref.insert(QStringLiteral("file"), v);
    else if (const auto given = object(v, p))
        ref = *given;
    else
        return std::nullopt;
    checkKeys(ref, p, keys::kPicture);
    // The problem is told at the key itself for a bare name, or at its "file" for an object.
    const auto file = text(ref.value(QLatin1String("file")), v.isString() ? p : p.at("file"));
    if (!file)
        return std::nullopt;
    PictureRef out{.file = *file, .path = p,
                   .alpha = flag(ref, p, "transparent") ? assets::Alpha::Hard : assets::Alpha::Opaque};
    // Width and height are read when either is given or the source wants sizes; both must be 1 to
    // kMaxPictureSide, and one missing or wrong drops the whole reference.
    if (ref.contains(QLatin1String("width")) || ref.contains(QLatin1String("height")) || m_source->sizesGiven()) {
        const auto w = integer(ref, p, "width", 1, kMaxPictureSide);
        const auto h = integer(ref, p, "height", 1, kMaxPictureSide);
        if (!w || !h)
            return std::nullopt;
        out.given = QSize(*w, *h);
    }
    // The source opens the file; a reference it cannot open is dropped.
    if (!m_source->open(out, v.isString() ? p : p.at("file"), *this))
        return std::nullopt;
    return out;
}

// Squeezing only warns; the picture is still added at the size it is shown at.
const assets::Picture &Loader::addPicture(const PictureRef &ref, const QString &name, QSize shown)
{
    if (ref.given && !ref.own.isEmpty()) {
        // A picture squeezed out of its shape shows the instrument wrongly.
        const qreal off = (qreal(ref.given->width()) / ref.given->height()) / (qreal(ref.own.width()) / ref.own.height());
        // The 1e-9 keeps a ratio exactly at the slack from failing on floating-point rounding.
        if (std::abs(off - 1) > kRatioSlack + 1e-9)
            warn(ref.path,
                 QCoreApplication::translate("quiz::pack::Loader",
                                             "is shown at %1 x %2 pixels, %3 % %4 than the ratio of its file \"%5\" "
                                             "(%6 x %7); it is squeezed; allowed: the file's ratio, such as %1 x %8, "
                                             "or no width and height at all")
                     .arg(ref.given->width())
                     .arg(ref.given->height())
                     .arg(std::abs(off - 1) * 100, 0, 'f', 1)
                     .arg(off > 1 ? QCoreApplication::translate("quiz::pack::Loader", "wider")
                                  : QCoreApplication::translate("quiz::pack::Loader", "narrower"))
                     .arg(ref.file)
                     .arg(ref.own.width())
                     .arg(ref.own.height())
                     .arg(std::max(1,
                                   int(std::lround(qreal(ref.given->width()) * ref.own.height() / ref.own.width())))));
    }
    // The picture is registered under name, drawn at shown from the file.
    return m_source->add(
        {.name = name, .art = ref.file, .width = shown.width(), .height = shown.height(), .alpha = ref.alpha}, &ref);
}

bool Loader::drawable(const PictureRef &ref, QSize shown)
{
    // An invalid QSize, such as QSize()'s -1 x -1, fails here, and the message shows its sides as
    // 0.
    if (shown.isValid() && shown.width() >= 1 && shown.height() >= 1 && shown.width() <= kMaxPictureSide
        && shown.height() <= kMaxPictureSide)
        return true;
    error(ref.path,
          QCoreApplication::translate(
              "quiz::pack::Loader", "\"%1\" is %2 x %3 pixels as drawn; give \"width\" and \"height\" from 1 to %4")
              .arg(ref.file)
              .arg(std::max(0, shown.width()))
              .arg(std::max(0, shown.height()))
              .arg(kMaxPictureSide));
    return false;
}

// The size the pack gives wins and was already bounded by pictureRef; the file's own size is
// checked, since it may be empty or too large.
const assets::Picture *Loader::picture(const QJsonObject &o, const Place &path, const char *key,
                                       const QString &name)
{
    const auto ref = pictureRef(o, path, key);
    if (!ref)
        return nullptr;
    if (ref->given)
        return &addPicture(*ref, name, *ref->given);
    const QSize own = ref->own;
    if (!drawable(*ref, own))
        return nullptr;
    return &addPicture(*ref, name, own);
}

void Loader::inside(const Rect &r, const Place &path, int width, int height, bool wholly)
{
    // For a window 9000 twips wide, [8500, 0, 1000, 200] starts inside but ends at 9500: an error
    // when wholly is asked, otherwise only a warning.
    const bool starts = r.left < width && r.top < height;
    const bool ends = r.left + r.width <= width && r.top + r.height <= height;
    if (!starts || (wholly && !ends))
        error(path, QCoreApplication::translate(
                        "quiz::pack::Loader", "[%1, %2, %3, %4] lies outside its window; allowed: within %5 x %6 twips")
                        .arg(r.left)
                        .arg(r.top)
                        .arg(r.width)
                        .arg(r.height)
                        .arg(width)
                        .arg(height));
    else if (!ends)
        warn(path, QCoreApplication::translate(
                       "quiz::pack::Loader",
                       "reaches past the edge of its window (%1 x %2 twips); the pupil sees only part of it")
                       .arg(width)
                       .arg(height));
}

// A piece must have at least three quarters of its area inside the window; more leaving only
// warns, through inside.
void Loader::loosePiece(const Rect &r, const Place &path, int width, int height)
{
    const qint64 shown = overlap(r, {0, 0, width, height});
    // Integer comparison instead of a ratio. For a 1000 x 1000 piece, 800 twips inside across its
    // whole height gives 3,200,000 ≥ 3,000,000 and passes; 700 gives 2,800,000 and is refused as
    // 70 %.
    if (shown * 4 < qint64(r.width) * r.height * 3)
        error(path,
              QCoreApplication::translate(
                  "quiz::pack::Loader", "[%1, %2] leaves %3 % of the piece inside its window (%4 x %5 twips); allowed: "
                                        "at least three quarters of it inside")
                  .arg(r.left)
                  .arg(r.top)
                  .arg(shown * 100 / (qint64(r.width) * r.height))
                  .arg(width)
                  .arg(height));
    else
        inside(r, path, width, height, false);
}

// The name joins the set even after the error, so later uses of it are told too.
void Loader::uniqueName(QSet<QString> &names, const QString &name, const Place &path)
{
    if (names.contains(name))
        error(path, QCoreApplication::translate(
                        "quiz::pack::Loader", "\"%1\" is the name of another element of the window; allowed: a name no "
                                              "other element has")
                        .arg(name));
    names.insert(name);
}


// The reads run in the order their problems are told; a task's problems are all told even when it
// is dropped.
void Loader::readTask(const QJsonObject &o, const Place &path, int number)
{
    GivenTask t{.number = number, .path = path};
    // Asked for the given values, the raw photo, answer and caption are kept before any check.
    if (m_given) {
        const QJsonValue photo = o.value(QLatin1String("photo"));
        m_given->tasks.push_back({.path = path, .keys = o.keys(), .photo = givenText(photo),
                                  .photoSized = photo.isObject(), .answer = givenText(o.value(QLatin1String("answer")))});
        if (o.contains(QLatin1String("caption")))
            m_given->tasks.back().kept.insert(QStringLiteral("caption"), o.value(QLatin1String("caption")));
    }
    readTaskLines(o, t);
    readPhoto(o, t);
    readFragments(o, t);
    readListAndLights(o, t);
    readNames(o, t);
    readLabels(o, t);
    readExtraPictures(o, t);
    // Laid out before the completeness test; layOut itself gives nothing for an incomplete task or
    // one without a photograph.
    const std::optional<TaskLayout> laidOut = layOut(t);
    if (!t.complete || !t.photo)
        return;
    // Placing registers the photograph and fragment pictures and tells place problems before the
    // texts below are checked; a missing text then leaves the task out of the quiz.
    const PlacedTask placed = placeTask(t, laidOut);
    if (!t.caption || !t.taskLine || !t.taskLineLeft || !t.clockLeft || !t.answer || !t.arrowLeft)
        return;
    Task task{.number = number};
    task.caption = *t.caption;
    task.taskLine = *t.taskLine;
    task.taskLineLeft = *t.taskLineLeft;
    task.clockLeft = *t.clockLeft;
    task.photoLeft = placed.photoAt.left;
    task.photoTop = placed.photoAt.top;
    task.fragments = placed.fragments;
    task.comboLeft = placed.list.left;
    task.comboTop = placed.list.top;
    task.comboTabIndex = placed.listTabIndex;
    task.names = t.nameList;
    task.answer = *t.answer;
    task.assemblyLightLeft = placed.assemblyLight.left;
    task.assemblyLightTop = placed.assemblyLight.top;
    task.checkLightLeft = placed.checkLight.left;
    task.checkLightTop = placed.checkLight.top;
    task.arrowLeft = *t.arrowLeft;
    task.extraLabels = t.labels;
    task.extraPictures = t.pictures;
    m_quiz.tasks.push_back(task);
}

void Loader::readTaskLines(const QJsonObject &o, GivenTask &t)
{
    const int W = ui::kTaskScreenWidth;
    // A caption or task line left out takes the defaults, the caption by the task's number.
    t.caption = text(o, t.path, "caption", taskCaption(t.number));
    t.taskLine = text(o, t.path, "taskLine", kTaskLine);
    // The line, the clock and the arrow lie wholly in the window.
    t.taskLineLeft = o.contains(QLatin1String("taskLineLeft"))
        ? integer(o, t.path, "taskLineLeft", 0, W - ui::kTaskLineWidth) : kTaskLineLeft;
    t.clockLeft =
        o.contains(QLatin1String("clockLeft")) ? integer(o, t.path, "clockLeft", 0, W - ui::kSmallClockWidth) : kClockLeft;
}

void Loader::readPhoto(const QJsonObject &o, GivenTask &t)
{
    t.photo = pictureRef(o, t.path, "photo");
    // Read even when the photograph fails, so its own problems are told.
    t.photoPlace = optionalPlace(o, t.path, "photoPlace", t.complete);
    if (!t.photo)
        return;
    t.shown = m_counting->photoShown(*t.photo);
    t.regionFrame = m_counting->regionFrame(*t.photo, t.shown);
    // Format 2 with no size given and none of the file's own leaves nothing to show or lay out.
    if (!t.shown && t.photo->own.isEmpty()) {
        error(t.photo->path, noSizeOfItsOwn(t.photo->file));
        t.complete = false;
    }
    if (t.shown && !drawable(*t.photo, *t.shown))
        t.complete = false;
}

void Loader::readFragments(const QJsonObject &o, GivenTask &t)
{
    // Names in the window: the screen's own first.
    const QJsonValue fragmentList = o.value(QLatin1String("fragments"));
    const QStringList own = ui::names::taskScreenOwn(
        fragmentList.isArray() ? int(std::min<qsizetype>(fragmentList.toArray().size(), kMaxFragments)) : 0);
    t.names = QSet<QString>(own.begin(), own.end());
    // One to kMaxFragments objects; each that passes its checks joins the task's fragments.
    eachObject(o, t.path, "fragments", 1, kMaxFragments, keys::kFragment,
               [&](const QJsonObject &f, const Place &p, int) { readFragment(f, p, t); });
    if (m_given)
        metAll(fragmentList, m_given->tasks.back().fragments.size());
    // A fragment left out makes the task incomplete, so the layout never runs over part of its
    // pieces.
    if (t.fragments.size() != size_t(fragmentList.toArray().size()))
        t.complete = false;
}

void Loader::readFragment(const QJsonObject &f, const Place &p, GivenTask &t)
{
    GivenFragment g{.path = p};
    const int W = ui::kTaskScreenWidth, H = ui::kTaskScreenHeight;
    // Four numbers, counted in the format's region frame.
    const auto region = numbers(f.value(QLatin1String("region")), p.at("region"), 4,
                                QT_TRANSLATE_NOOP("quiz::pack::Loader", "[x0, y0, x1, y1], pixels of the photograph"));
    if (m_given) {
        GivenQuiz::Fragment &given = m_given->tasks.back().fragments.emplace_back(
            p, f.keys(), std::nullopt, givenText(f.value(QLatin1String("caption"))));
        if (region)
            given.region = std::array{(*region)[0], (*region)[1], (*region)[2], (*region)[3]};
    }
    // A button given but wrong clears complete, as optionalPlace does for places.
    if (f.contains(QLatin1String("button")))
        t.complete = (g.button = rect(f, p, "button")) && t.complete;
    if (f.contains(QLatin1String("caption"))) {
        const auto c = text(f, p, "caption");
        t.complete = c && t.complete;
        // A wrong caption leaves an empty one, and the task is then incomplete.
        g.caption = c.value_or(QString());
    }
    g.narrow = flag(f, p, "narrow");
    g.tabIndex = optionalInteger(f, p, "tabIndex", kMaxTabIndex, t.complete);
    g.loose = optionalPlace(f, p, "place", t.complete);
    // A given button must lie wholly within the task screen.
    if (g.button)
        inside(*g.button, p.at("button"), W, H, true);
    // Without a region, or a photograph to count it in, nothing more can be checked.
    if (!region || !t.photo) {
        t.complete = false;
        return;
    }
    const assets::Region r{(*region)[0], (*region)[1], (*region)[2], (*region)[3]};
    const QSize frame = t.regionFrame;
    // Bounds are inclusive: in a 640 x 480 frame x1 may be up to 639. An invalid frame skips this
    // check.
    if (frame.isValid() && (r.x1 < r.x0 || r.y1 < r.y0 || r.x1 >= frame.width() || r.y1 >= frame.height())) {
        error(p.at("region"),
              QCoreApplication::translate("quiz::pack::Loader",
                                          "[%1, %2, %3, %4] is not a region of the photograph; allowed: x0 <= x1 <= %5 "
                                          "and y0 <= y1 <= %6")
                  .arg(r.x0)
                  .arg(r.y0)
                  .arg(r.x1)
                  .arg(r.y1)
                  .arg(frame.width() - 1)
                  .arg(frame.height() - 1));
        t.complete = false;
        return;
    }
    // Regions may share a seam, as the cuts of a photograph do; a larger
    // overlap shows part of the photograph twice and leaves a hole.
    for (size_t i = 0; i < t.fragments.size(); ++i) {
        const assets::Region &o = t.fragments[i].region;
        // +1 because both ends count. x 0..100 against 93..200 shares 100 - 93 + 1 = 8 pixels,
        // which is still a seam.
        const int across = std::min(r.x1, o.x1) - std::max(r.x0, o.x0) + 1;
        const int down = std::min(r.y1, o.y1) - std::max(r.y0, o.y0) + 1;
        // Only both extents past the seam are refused; the fragment is still kept, so later
        // fragments are checked against it too.
        if (across > kSeamPixels && down > kSeamPixels)
            error(p.at("region"),
                  QCoreApplication::translate("quiz::pack::Loader",
                                              "overlaps the region of fragment %1 by %2 x %3 pixels; allowed: regions "
                                              "that meet, sharing at most a seam of %4 pixels")
                      .arg(i + 1)
                      .arg(across)
                      .arg(down)
                      .arg(kSeamPixels));
    }
    g.region = r;
    t.fragments.push_back(g);
}

void Loader::readListAndLights(const QJsonObject &o, GivenTask &t)
{
    const Place lp = t.path.at("list");
    // A list that is not an object makes the task incomplete; its place and tab index are then
    // laid out for nothing.
    if (o.contains(QLatin1String("list"))) {
        if (const auto l = object(o.value(QLatin1String("list")), lp)) {
            checkKeys(*l, lp, keys::kList);
            t.listPlace = optionalPlace(*l, lp, "place", t.complete);
            t.listTab = optionalInteger(*l, lp, "tabIndex", kMaxTabIndex, t.complete);
        } else {
            t.complete = false;
        }
    }
    t.assemblyLight = optionalPlace(o, t.path, "assemblyLight", t.complete);
    t.checkLight = optionalPlace(o, t.path, "checkLight", t.complete);
    // The range keeps the arrow picture wholly within the screen's width.
    t.arrowLeft = o.contains(QLatin1String("arrowLeft"))
        ? integer(o, t.path, "arrowLeft", 0, ui::kTaskScreenWidth - assets::kArrowSize.width() * ui::kTwipsPerPixel)
        : kArrowLeft;
}

void Loader::readNames(const QJsonObject &o, GivenTask &t)
{
    // One to kMaxNames texts; a value that is not text is told and left out of the list.
    if (const auto list = this->list(o, t.path, "names", 1, kMaxNames)) {
        QStringList seen;
        for (qsizetype i = 0; i < list->size(); ++i) {
            const Place p = t.path.at("names").at(i);
            if (m_given)
                m_given->tasks.back().names.push_back(givenText(list->at(i)));
            if (const auto name = text(list->at(i), p)) {
                // Chosen from the list, a name stands in the list's field whole or not at all.
                if (name->size() > ui::kMaxTyped)
                    error(p, QCoreApplication::translate(
                                 "quiz::pack::Loader",
                                 "is longer than the list's field takes; allowed: up to %1 characters")
                                 .arg(ui::kMaxTyped));
                if (const QString why = untypeable(*name); !why.isEmpty())
                    error(p, why);
                // An exact repeat is told as such; otherwise lookingAlike finds an earlier name
                // that looks the same, and its number is told counted from 1.
                if (seen.contains(*name))
                    error(p, QCoreApplication::translate("quiz::pack::Loader",
                                                         "\"%1\" is in the list twice; allowed: each name once")
                                 .arg(writtenOut(*name)));
                else if (const qsizetype alike = lookingAlike(t.nameList, *name); alike >= 0)
                    error(p, QCoreApplication::translate("quiz::pack::Loader",
                                                         "\"%1\" looks the same as name %2, \"%3\", once what a "
                                                         "pupil cannot see is left out; allowed: each name once")
                                 .arg(writtenOut(*name))
                                 .arg(alike + 1)
                                 .arg(writtenOut(t.nameList[alike])));
                seen << *name;
                t.nameList << *name;
            }
        }
    }
    if (m_given)
        metAll(o.value(QLatin1String("names")), m_given->tasks.back().names.size());
    // The answer must be read even with no names, so its problem is told.
    t.answer = text(o, t.path, "answer");
    if (!t.answer)
        return;
    const Place p = t.path.at("answer");
    if (const QString why = untypeable(*t.answer); !why.isEmpty())
        error(p, why);
    // With no names read there is nothing to compare with.
    if (t.nameList.empty() || t.nameList.contains(*t.answer))
        return;
    // A name it only differs from in what a pupil cannot see, or in capitals, is the one meant.
    const QString seen = looks(*t.answer);
    const auto named = [&](Qt::CaseSensitivity cs) {
        return std::ranges::find_if(t.nameList, [&](const QString &n) { return looks(n).compare(seen, cs) == 0; });
    };
    if (const auto same = named(Qt::CaseSensitive); same != t.nameList.end())
        error(p, QCoreApplication::translate("quiz::pack::Loader",
                                             "\"%1\" differs from \"%2\" in the list of names only in what a pupil "
                                             "cannot see; allowed: the name as the list writes it")
                     .arg(writtenOut(*t.answer), writtenOut(*same)));
    else if (const auto capitals = named(Qt::CaseInsensitive); capitals != t.nameList.end())
        error(p, QCoreApplication::translate("quiz::pack::Loader",
                                             "\"%1\" differs from \"%2\" in the list of names only in capitals; "
                                             "allowed: the name as the list writes it, capitals and all")
                     .arg(writtenOut(*t.answer), writtenOut(*capitals)));
    else
        error(p, QCoreApplication::translate("quiz::pack::Loader",
                                             "\"%1\" is not in \"names\"; allowed: one of the names the list offers")
                     .arg(writtenOut(*t.answer)));
}

// All six values must be right for a label to be kept; each problem is told either way.
void Loader::readLabels(const QJsonObject &o, GivenTask &t)
{
    const int W = ui::kTaskScreenWidth, H = ui::kTaskScreenHeight;
    eachObject(o, t.path, "labels", 0, kMaxExtras, keys::kLabel,
               [&](const QJsonObject &l, const Place &p, int) {
        const auto name = text(l, p, "name");
        const auto r = rect(l, p, "rect");
        const auto body = text(l, p, "text");
        const auto f = font(l, p, "font");
        const auto c = colour(l, p, "colour");
        const auto b = colour(l, p, "background");
        const QJsonValue align = l.value(QLatin1String("align"));
        // A wrong align is told, and the label, if kept, is aligned left.
        if (!align.isUndefined() && align != QJsonValue(QStringLiteral("left"))
            && align != QJsonValue(QStringLiteral("centre")))
            error(p.at("align"),
                  QCoreApplication::translate("quiz::pack::Loader", "must be \"left\" or \"centre\""));
        // Labels share the task's set of names with the screen's own and with the extra pictures.
        if (name)
            uniqueName(t.names, *name, p.at("name"));
        if (r)
            inside(*r, p.at("rect"), W, H, false);
        if (name && r && body && f && c && b)
            t.labels.push_back({.name = *name, .rect = *r, .text = *body, .font = *f, .colour = *c,
                              .background = *b,
                              .border = flag(l, p, "border") ? ui::Border::Single : ui::Border::None,
                              .align = align == QJsonValue(QStringLiteral("centre")) ? ui::Align::Centre
                                                                                     : ui::Align::Left,
                              .wrap = flag(l, p, "wrap")});
    });
}

// Each extra picture is named Form n.Extra i, i counted from 1, and drawn stretched over its
// rectangle.
void Loader::readExtraPictures(const QJsonObject &o, GivenTask &t)
{
    const int W = ui::kTaskScreenWidth, H = ui::kTaskScreenHeight;
    eachObject(o, t.path, "pictures", 0, kMaxExtras, keys::kExtraPicture,
               [&](const QJsonObject &e, const Place &p, int i) {
        const auto name = text(e, p, "name");
        const auto r = rect(e, p, "rect");
        const auto spoken = text(e, p, "spoken");
        const assets::Picture *art =
            picture(e, p, "picture", QStringLiteral("Form%1.Extra%2").arg(t.number).arg(i + 1));
        if (name)
            uniqueName(t.names, *name, p.at("name"));
        if (r)
            inside(*r, p.at("rect"), W, H, false);
        if (name && r && spoken && art)
            t.pictures.push_back({.name = *name, .picture = art->name, .rect = *r,
                                   .draw = ui::Draw::Stretched, .spoken = *spoken});
    });
}

std::optional<TaskLayout> Loader::layOut(GivenTask &t)
{
    // What the pack leaves out follows from the photograph and its regions.
    const bool needsLayout = !t.shown || !t.photoPlace || !t.listPlace || !t.listTab || !t.assemblyLight
        || !t.checkLight
        || std::ranges::any_of(t.fragments, [](const GivenFragment &g) { return !g.button || !g.tabIndex || !g.loose; });
    // A task that gives everything is placed without any layout.
    if (!t.complete || !t.photo || !needsLayout)
        return std::nullopt;
    // The layout gets the regions in the frame they were counted in, or the file's own size when
    // that frame is invalid; a drawing may be enlarged.
    TaskLayoutInput in{.own = t.regionFrame.isValid() ? t.regionFrame : t.photo->own, .shown = t.shown,
                       .enlarge = t.photo->drawing, .photoPlace = t.photoPlace};
    for (const GivenFragment &g : t.fragments)
        in.regions.push_back(g.region);
    std::optional<TaskLayout> laidOut = layoutTask(in);
    // No layout for a complete task means the pieces fit at no size; the task is then incomplete.
    if (!laidOut) {
        error(t.path.at("fragments"),
              QCoreApplication::translate("quiz::pack::Loader",
                                          "the loose pieces find no room beside the photograph at any size it may be "
                                          "shown at; allowed: fewer or smaller fragments, or a \"place\" for each "
                                          "piece"));
        t.complete = false;
    }
    return laidOut;
}

void Loader::uniqueTab(std::set<int> &tabs, int index, const Place &path)
{
    // insert's second is false when the index is already taken, which is the error.
    if (!tabs.insert(index).second)
        error(path, QCoreApplication::translate("quiz::pack::Loader",
                                                "%1 is the place of another element in the tab order; allowed: a "
                                                "number no other control of the window has")
                        .arg(index));
}

PlacedTask Loader::placeTask(const GivenTask &t, const std::optional<TaskLayout> &laidOut)
{
    const int W = ui::kTaskScreenWidth, H = ui::kTaskScreenHeight;
    // A shown size given or counted by the format wins; otherwise the layout's.
    const QSize shown = t.shown ? *t.shown : laidOut->shown;
    // The photograph is drawn at the size it is shown at, as Image 1 of the task.
    const assets::Picture &photo = addPicture(*t.photo, taskPicture(t.number, 1), shown);
    PlacedTask placed{.photoAt = t.photoPlace ? *t.photoPlace : laidOut->photoPlace};
    // The photograph's bordered rectangle, not just the picture, must lie wholly within the
    // screen.
    inside(borderedRect(placed.photoAt, shown), t.path.at("photoPlace"), W, H, true);
    std::set<int> tabs;
    placeFragments(t, laidOut, photo, shown, placed, tabs);
    const Place lp = t.path.at("list");
    placed.list = t.listPlace ? *t.listPlace : laidOut->list;
    inside({placed.list.left, placed.list.top, kNamesListWidth, kNamesListHeight}, lp.at("place"), W,
           H, true);
    // Absent, the list's tab index is the number of fragments: with 3 fragments, 3.
    placed.listTabIndex = t.listTab ? *t.listTab : int(placed.fragments.size());
    uniqueTab(tabs, placed.listTabIndex, lp.at("tabIndex"));
    placed.assemblyLight = t.assemblyLight ? *t.assemblyLight : laidOut->assemblyLight;
    placed.checkLight = t.checkLight ? *t.checkLight : laidOut->checkLight;
    // Both lights are checked the same way, each at its own key.
    for (const auto &[light, key] :
         {std::pair{placed.assemblyLight, "assemblyLight"}, std::pair{placed.checkLight, "checkLight"}})
        inside(lightRect(light), t.path.at(key), W, H, true);
    return placed;
}

void Loader::placeFragments(const GivenTask &t, const std::optional<TaskLayout> &laidOut,
                            const assets::Picture &photo, QSize shown, PlacedTask &placed, std::set<int> &tabs)
{
    const int W = ui::kTaskScreenWidth, H = ui::kTaskScreenHeight;
    for (size_t i = 0; i < t.fragments.size(); ++i) {
        const GivenFragment &g = t.fragments[i];
        const int k = int(i) + 2; // fragment k is Image k and Command k
        // The region is scaled from its frame to the shown size; with no valid frame it is already
        // as shown and is passed through unchanged.
        const assets::Region r = shownRegion(g.region, t.regionFrame.isValid() ? t.regionFrame : shown, shown);
        // Each fragment's picture is cut from the photograph at its region as shown.
        m_source->add({.name = taskPicture(t.number, k), .photo = photo.name, .region = r});
        if (r.width() < kMinFragmentPixels || r.height() < kMinFragmentPixels)
            error(g.path.at("region"),
                  QCoreApplication::translate("quiz::pack::Loader",
                                              "is %1 x %2 pixels as shown, too small for a pupil to see and click; "
                                              "allowed: at least %3 x %3 pixels as shown")
                      .arg(r.width())
                      .arg(r.height())
                      .arg(kMinFragmentPixels));
        // Laid-out pieces and tab indexes are indexed like the fragments, since layOut passed the
        // regions in the same order.
        const ui::Place loose = g.loose ? *g.loose : laidOut->pieces[i];
        const Rect button = g.button ? *g.button : holeRect(placed.photoAt, r);
        const int tabIndex = g.tabIndex ? *g.tabIndex : laidOut->tabIndexes[i];
        uniqueTab(tabs, tabIndex, g.path.at("tabIndex"));
        // The piece is its region's shown pixels in twips, standing at its loose place.
        loosePiece({loose.left, loose.top, r.width() * ui::kTwipsPerPixel, r.height() * ui::kTwipsPerPixel},
                   g.path.at("place"), W, H);
        // The button stands over the hole its piece leaves in the photograph.
        const Rect hole = holeRect(placed.photoAt, r);
        const qint64 covered = overlap(button, hole);
        // A button must cover at least half its hole. A 1500 x 1500 hole with 1500 x 700 covered:
        // 2,100,000 < 2,250,000, told as 46 %.
        if (covered * 2 < qint64(hole.width) * hole.height)
            error(g.path.at("button"),
                  QCoreApplication::translate(
                      "quiz::pack::Loader", "covers %1 % of the hole its piece leaves, which lies at [%2, %3, %4, %5] "
                                            "in twips; allowed: a button over at least half of its hole")
                      .arg(covered * 100 / (qint64(hole.width) * hole.height))
                      .arg(hole.left)
                      .arg(hole.top)
                      .arg(hole.width)
                      .arg(hole.height));
        placed.fragments.push_back({.number = k, .caption = g.caption, .button = button, .tabIndex = tabIndex,
                                    .loose = loose, .font = g.narrow ? ui::kNarrowFragmentFont : ui::kFragmentFont});
    }
}

GivenItem Loader::readItem(const QJsonObject &item, const Place &p, int i, QSet<QString> &names)
{
    // The item's number counted from 1, for its default names.
    const int n = i + 1;
    GivenItem g{.path = p};
    const auto given = [&](const char *key) { return item.contains(QLatin1String(key)); };
    if (m_given) {
        const QJsonValue picture = item.value(QLatin1String("picture"));
        m_given->items.push_back({.path = p, .keys = item.keys(), .picture = givenText(picture),
                                  .pictureSized = picture.isObject(),
                                  .answer = givenText(item.value(QLatin1String("answer")))});
    }
    g.art = pictureRef(item, p, "picture");
    g.photo = text(item, p, "photo", QStringLiteral("Photo%1").arg(n));
    g.field = text(item, p, "field", QStringLiteral("Text%1").arg(n));
    // Both "answers" and "answer" given is told and makes the item incomplete; "answers" is still
    // read.
    const bool several = given("answers");
    if (several && given("answer")) {
        error(p.at("answers"), QCoreApplication::translate("quiz::pack::Loader",
                                                           "is given beside \"answer\"; allowed: one of the two"));
        g.complete = false;
    }
    if (several)
        readAnswers(item, p, g);
    else
        g.answer = text(item, p, "answer");
    g.hint = text(item, p, "hint", QStringLiteral("Hint%1").arg(n));
    // What an item leaves out is laid out in a grid: a value given, even a wrong one, is the pack's.
    if (given("photoRect"))
        g.complete = (g.photoRect = rect(item, p, "photoRect")) && g.complete;
    if (given("fieldRect"))
        g.complete = (g.fieldRect = rect(item, p, "fieldRect")) && g.complete;
    g.tabIndex = optionalInteger(item, p, "tabIndex", kMaxTabIndex, g.complete);
    g.light = optionalPlace(item, p, "light", g.complete);
    // Every value the item needs must stand for it to be laid out and kept.
    g.complete = g.complete && g.art && g.photo && g.field && g.answer && g.hint;
    // A picture with no size given and none of its own can be sized only by a given photoRect.
    if (g.art && !g.art->given && g.art->own.isEmpty() && !g.photoRect) {
        error(g.art->path, QCoreApplication::translate(
                               "quiz::pack::Loader", "\"%1\" has no size of its own; give \"width\" and \"height\" "
                                                     "from 1 to %2, or a \"photoRect\"")
                               .arg(g.art->file)
                               .arg(kMaxPictureSide));
        g.complete = false;
    }
    // Photo, field and hint share the final screen's set of names with the screen's own.
    for (const auto &[name, key] : {std::pair{g.photo, "photo"}, std::pair{g.field, "field"}, std::pair{g.hint, "hint"}})
        if (name)
            uniqueName(names, *name, p.at(key));
    // Answers in a list were each checked in readAnswers.
    if (g.answer && !several)
        checkAnswer(*g.answer, p.at("answer"));
    return g;
}

void Loader::readAnswers(const QJsonObject &item, const Place &p, GivenItem &g)
{
    const Place at = p.at("answers");
    // One to kMaxAnswers texts, the first the one the hint shows.
    const auto list = this->list(item, p, "answers", 1, kMaxAnswers);
    if (!list) {
        g.complete = false;
        return;
    }
    QStringList answers;
    for (qsizetype i = 0; i < list->size(); ++i) {
        // The first raw answer is kept as the answer, each later one as another answer.
        if (m_given)
            (i == 0 ? m_given->items.back().answer : m_given->items.back().otherAnswers.emplace_back())
                = givenText(list->at(i));
        const auto answer = text(list->at(i), at.at(i));
        if (!answer) {
            g.complete = false;
            continue;
        }
        checkAnswer(*answer, at.at(i));
        // An exact repeat's index, or else one that only looks the same.
        const qsizetype same = answers.contains(*answer) ? answers.indexOf(*answer) : lookingAlike(answers, *answer);
        if (same >= 0)
            error(at.at(i), QCoreApplication::translate("quiz::pack::Loader",
                                                        "\"%1\" is the same as answer %2 once what a pupil "
                                                        "cannot see is left out; allowed: each answer once")
                                .arg(writtenOut(*answer))
                                .arg(same + 1));
        answers << *answer;
    }
    // An answer that is not text leaves g.answer unset, so readItem finds the item incomplete.
    if (!g.complete || answers.isEmpty())
        return;
    g.answer = answers.takeFirst();
    g.otherAnswers = answers;
}

void Loader::checkAnswer(const QString &answer, const Place &at)
{
    // The answer must fit in a field, since the pupil types it there.
    if (answer.size() > ui::kMaxTyped)
        error(at, QCoreApplication::translate("quiz::pack::Loader",
                                              "is longer than a field takes; allowed: up to %1 characters")
                      .arg(ui::kMaxTyped));
    // The pupils are told to type the names in lower case; the check is exact.
    if (std::ranges::any_of(answer, [](QChar c) { return c.isUpper() || c.isTitleCase(); }))
        error(at, QCoreApplication::translate("quiz::pack::Loader",
                                              "\"%1\" has capital letters, and the pupils type "
                                              "names in lower case; allowed: lower-case letters")
                      .arg(answer));
    // trimmed drops white space of every kind at both ends, so any such white space is refused.
    if (answer != answer.trimmed())
        error(at, QCoreApplication::translate("quiz::pack::Loader",
                                              "\"%1\" begins or ends with a space, which a "
                                              "pupil does not type; allowed: no space at either "
                                              "end")
                      .arg(answer));
    if (const QString why = untypeable(answer); !why.isEmpty())
        error(at, why);
}

void Loader::readFinal(const QJsonObject &o, const Place &path)
{
    checkKeys(o, path, keys::kFinal);
    // Every key but the items is kept as given.
    if (m_given)
        for (auto k = o.begin(); k != o.end(); ++k)
            if (k.key() != QLatin1String("items"))
                m_given->finalKept.insert(k.key(), k.value());
    const int W = kFinalTestWidth, H = kFinalTestHeight;
    // The model's final test, whose texts stand where the pack gives none.
    FinalTest &test = m_quiz.finalTest;
    // A text left out keeps the built-in quiz's.
    if (o.contains(QLatin1String("forgive")))
        if (const auto forgive = object(o.value(QLatin1String("forgive")), path.at("forgive"))) {
            checkKeys(*forgive, path.at("forgive"), keys::kForgive);
            test.forgiving = {.letterCase = flag(*forgive, path.at("forgive"), "case"),
                              .spaces = flag(*forgive, path.at("forgive"), "spaces")};
        }
    // The note says what is asked: not lower case, when any case is taken.
    if (test.forgiving.letterCase)
        test.note = QStringLiteral("(названия можно набирать любыми буквами)");
    for (auto [key, value] : {std::pair{"caption", &test.caption}, {"heading", &test.heading}, {"note", &test.note}})
        *value = text(o, path, key, *value).value_or(*value);
    const QJsonValue itemList = o.value(QLatin1String("items"));
    const QStringList own =
        ui::names::finalTestOwn(itemList.isArray() ? int(std::min<qsizetype>(itemList.toArray().size(), kMaxFinalItems)) : 0);
    QSet<QString> names(own.begin(), own.end());
    std::set<int> tabs;
    std::vector<GivenItem> items;
    // None to kMaxFinalItems items, each read and checked in order.
    eachObject(o, path, "items", 0, kMaxFinalItems, keys::kItem,
               [&](const QJsonObject &item, const Place &p, int i) {
        items.push_back(readItem(item, p, i, names));
    });
    if (m_given)
        metAll(itemList, m_given->items.size());

    // The grid, for what the items leave out.
    std::vector<NamingLayout> grid;
    // The grid is made only when an item leaves something out and every item is complete; it is
    // then what the items leave out falls back to.
    if (std::ranges::any_of(items, [](const GivenItem &g) { return !g.photoRect || !g.fieldRect || !g.tabIndex || !g.light; })
        && std::ranges::all_of(items, [](const GivenItem &g) { return g.complete; })) {
        std::vector<std::pair<QSize, bool>> pictures;
        for (const GivenItem &g : items)
            pictures.emplace_back(g.art->given.value_or(g.art->own), g.art->drawing);
        grid = layoutFinal(pictures);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const GivenItem &g = items[i];
        const Place &p = g.path;
        if (!g.complete)
            continue;
        // layoutFinal gave one entry per item, so the grid's index matches the item's.
        const NamingLayout laid = grid.empty() ? NamingLayout{} : grid[i];
        const Rect photoRect = g.photoRect.value_or(laid.photoRect);
        const Rect fieldRect = g.fieldRect.value_or(laid.fieldRect);
        const int tabIndex = g.tabIndex.value_or(laid.tabIndex);
        const ui::Place light = g.light.value_or(laid.light);
        // Tab indexes must differ among the final test's fields.
        if (!tabs.insert(tabIndex).second)
            error(p.at("tabIndex"),
                  QCoreApplication::translate("quiz::pack::Loader", "%1 is the place of another field in the tab "
                                                                    "order; allowed: a number no other field has")
                      .arg(tabIndex));
        inside(photoRect, p.at("photoRect"), W, H, true);
        inside(fieldRect, p.at("fieldRect"), W, H, true);
        // The hint is shown above its field, so the field must start at least kHintAbove twips
        // down.
        if (fieldRect.top < kHintAbove)
            error(p.at("fieldRect"),
                  QCoreApplication::translate("quiz::pack::Loader", "leaves no room for its hint above it; "
                                                                    "allowed: a top of %1 twips or more")
                      .arg(kHintAbove));
        inside(lightRect(light), p.at("light"), W, H, true);
        // The picture is drawn stretched over its rectangle: at that size
        // unless the pack gives one, or its format takes its own.
        const QSize rectSize(std::max(1, photoRect.width / ui::kTwipsPerPixel),
                             std::max(1, photoRect.height / ui::kTwipsPerPixel));
        // Format 1 takes the given or own size; format 2 the given size, or else the rectangle's.
        const QSize shown = m_counting->itemShown(*g.art, rectSize);
        // An item that cannot be drawn is left out of the test.
        if (!drawable(*g.art, shown))
            continue;
        const assets::Picture &art = addPicture(*g.art, QStringLiteral("Final.Image%1").arg(i + 1), shown);
        test.items.push_back({.photo = *g.photo, .picture = art.name, .photoRect = photoRect, .field = *g.field,
                              .fieldRect = fieldRect, .tabIndex = tabIndex, .answer = *g.answer, .otherAnswers = g.otherAnswers, .hint = *g.hint,
                              .light = light});
    }
}

void Loader::readResults(const QJsonObject &o, const Place &path)
{
    checkKeys(o, path, keys::kResults);
    Results &results = m_quiz.results;
    // A text left out keeps the built-in quiz's.
    for (auto [key, value] : {std::pair{"title", &results.title}, {"farewell", &results.farewell}, {"exit", &results.exit}})
        *value = text(o, path, key, *value).value_or(*value);
    // The picture is optional and named Results.Image1.
    if (o.contains(QLatin1String("picture")))
        if (const assets::Picture *art = picture(o, path, "picture", QStringLiteral("Results.Image1")))
            results.picture = art->name;
    results.review = flag(o, path, "review");
}

void Loader::readMarking(const QJsonObject &o, const Place &path)
{
    checkKeys(o, path, keys::kMarking);
    // A threshold left out keeps the one a quiz without marking is marked by.
    Marking marking;
    // Order is checked only when every threshold given was read; a wrong one is told on its own.
    bool whole = true;
    for (auto [key, value] : {std::pair{"five", &marking.thresholds.five}, {"four", &marking.thresholds.four},
                              {"three", &marking.thresholds.three}})
        if (o.contains(QLatin1String(key))) {
            const auto given = integer(o, path, key, 0, kMaxThreshold);
            whole = given && whole;
            *value = given.value_or(*value);
        }
    marking.shown = flag(o, path, "shown");
    const Thresholds &t = marking.thresholds;
    // For 80 % for a 5 and 90 % for a 4 the thresholds are out of order and told.
    if (whole && !ordered(t))
        error(path, QCoreApplication::translate("quiz::pack::Loader",
                                                "gives %1 % for a 5, %2 % for a 4 and %3 % for a 3, which is out of "
                                                "order; allowed: a 5's at least a 4's, a 4's at least a 3's (a "
                                                "threshold left out is %4, %5 or %6 %)")
                        .arg(t.five)
                        .arg(t.four)
                        .arg(t.three)
                        .arg(kDefaultThresholds.five)
                        .arg(kDefaultThresholds.four)
                        .arg(kDefaultThresholds.three));
    m_quiz.marking = marking;
}

void Loader::readShuffle(const QJsonObject &o, const Place &path)
{
    checkKeys(o, path, keys::kShuffle);
    // Each kind of shuffling is its own flag.
    m_quiz.shuffle = {.names = flag(o, path, "names"), .pieces = flag(o, path, "pieces"),
                      .tasks = flag(o, path, "tasks")};
}

std::optional<QJsonObject> Loader::readRoot()
{
    const PackFiles::File file = m_source->read(kQuizFile, kMaxQuizFileBytes);
    // A file outside the pack, too large or unreadable ends the read with one problem, and nothing
    // follows.
    switch (file.fault) {
    case PackFiles::Fault::None:
        break;
    case PackFiles::Fault::Outside:
        error({}, QCoreApplication::translate("quiz::pack::Loader", "quiz.json leads outside %1").arg(m_source->where()));
        return std::nullopt;
    case PackFiles::Fault::TooLarge:
        error({}, QCoreApplication::translate("quiz::pack::Loader", "quiz.json is %1 bytes; allowed: up to %2 KiB")
                      .arg(file.size)
                      .arg(kMaxQuizFileBytes >> 10));
        return std::nullopt;
    default:
        error({}, QCoreApplication::translate("quiz::pack::Loader", "there is no readable quiz.json in %1%2")
                      .arg(m_source->where(), file.why.isEmpty() ? QString() : QStringLiteral(": ") + file.why));
        return std::nullopt;
    }
    // The text as UTF-8 whatever it was saved in, so that a slip's line and column are counted in it.
    const JsonText saved = jsonText(file.data);
    if (!saved.fault.isEmpty()) {
        error({}, saved.fault);
        return std::nullopt;
    }
    const QByteArray &data = saved.utf8;
    QJsonParseError parsed;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &parsed);
    if (parsed.error != QJsonParseError::NoError) {
        // The line and column of the offset, counted in characters as an editor counts them.
        const QString before = QString::fromUtf8(data.left(parsed.offset));
        const qsizetype line = before.count(u'\n') + 1;
        const qsizetype column = before.size() - before.lastIndexOf(u'\n');
        error({},
              QCoreApplication::translate("quiz::pack::Loader",
                                          "line %1, column %2: %3; the file must be JSON text (the slip is often just "
                                          "before that place: a missing comma, quote or bracket)")
                  .arg(line)
                  .arg(column)
                  .arg(jsonSlip(parsed.error)));
        return std::nullopt;
    }
    // Qt's reader keeps the last of a key given twice without a word.
    for (const TextProblem &twice : keysGivenTwice(data))
        error(twice.place, twice.what);
    // An array is passed on as itself, so that object tells it is the wrong kind of value.
    return object(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()), {});
}

bool Loader::readFormat(const QJsonValue &format)
{
    if (format.isUndefined()) {
        error(Place().at("format"),
              QCoreApplication::translate("quiz::pack::Loader", "is missing; it must be the format's number, 1 or %1")
                  .arg(kFormat));
        return false;
    }
    // Only 1 and kFormat are accepted; QJsonValue(1) compares equal to the number 1.0 as JSON
    // reads it.
    if (format != QJsonValue(1) && format != QJsonValue(kFormat)) {
        error(Place().at("format"),
              QCoreApplication::translate("quiz::pack::Loader", "is %1; this program reads formats 1 to %2")
                  .arg(format.isDouble() ? QString::number(format.toDouble()) : typeName(format))
                  .arg(kFormat));
        return false;
    }
    // toInt turns the accepted number into its table entry.
    m_counting = &kCountings[format.toInt() - 1];
    return true;
}

void Loader::metAll(const QJsonValue &list, size_t met)
{
    // A missing list counts as empty; one of another kind is -1, which never equals the number
    // met.
    const qsizetype given = list.isUndefined() ? 0 : list.isArray() ? list.toArray().size() : -1;
    if (given != qsizetype(met))
        m_given->whole = false;
}

bool Loader::readQuiz(const QJsonObject &root)
{
    checkKeys(root, {}, keys::kQuiz);
    // The format comes first, since its counting shapes how every picture and region after it is
    // read.
    if (!readFormat(root.value(QLatin1String("format"))))
        return false;
    if (const QJsonValue id = root.value(QLatin1String("id")); !id.isUndefined()) {
        const Place at = Place().at("id");
        // A text that is not an identity is told; a value that is not text is told by text itself.
        if (const auto given = text(id, at); given && isQuizId(*given))
            m_quiz.id = *given;
        else if (given)
            error(at, QCoreApplication::translate("quiz::pack::Loader",
                                                  "is not a quiz's identity: it must be 1 to %1 characters, each a "
                                                  "lower-case Latin letter, a digit or \"-\", as the quiz maker "
                                                  "writes it")
                          .arg(kMaxQuizId));
    }
    if (root.contains(QLatin1String("title")))
        m_quiz.title = text(root.value(QLatin1String("title")), Place().at("title")).value_or(QString());
    // No mark unless the pack gives one; an empty text says none in so many words.
    if (const QJsonValue mark = root.value(QLatin1String("mark")); !mark.isUndefined() && mark != QJsonValue(QString()))
        m_quiz.mark = text(mark, Place().at("mark")).value_or(QString());
    // One to kMaxTasks tasks, numbered from 1 as they stand.
    eachObject(root, {}, "tasks", 1, kMaxTasks, keys::kTask,
               [&](const QJsonObject &task, const Place &p, int i) { readTask(task, p, i + 1); });
    if (m_given)
        metAll(root.value(QLatin1String("tasks")), m_given->tasks.size());
    // The model's texts stand where a pack gives none; it has no pictures or items of its own.
    if (root.contains(QLatin1String("final"))) {
        // A final that is not an object is told, and for the maker the given values are then not
        // whole.
        if (const auto test = object(root.value(QLatin1String("final")), Place().at("final")))
            readFinal(*test, Place().at("final"));
        else if (m_given)
            m_given->whole = false;
    }
    if (root.contains(QLatin1String("results")))
        if (const auto results = object(root.value(QLatin1String("results")), Place().at("results")))
            readResults(*results, Place().at("results"));
    if (root.contains(QLatin1String("marking")))
        if (const auto marking = object(root.value(QLatin1String("marking")), Place().at("marking")))
            readMarking(*marking, Place().at("marking"));
    if (root.contains(QLatin1String("shuffle")))
        if (const auto shuffle = object(root.value(QLatin1String("shuffle")), Place().at("shuffle")))
            readShuffle(*shuffle, Place().at("shuffle"));
    // True even with errors told; run checks the problems after.
    return true;
}

namespace {

// In the order the quiz makes its screens: the tasks, the final test when it
// has items, the results.
ScreenPictures screenPictures(const Quiz &quiz)
{
    // One list of picture names per screen, in the order the quiz shows them.
    ScreenPictures screens;
    for (const Task &task : quiz.tasks) {
        // Each task's photograph and its extra pictures; the fragments are cut from the
        // photograph.
        QStringList names{taskPicture(task.number, 1)};
        for (const ui::PictureDef &extra : task.extraPictures)
            names << extra.picture;
        screens.push_back(names);
    }
    // A final test with no items has no screen of its own here.
    if (!quiz.finalTest.items.isEmpty()) {
        QStringList names;
        for (const NamingItem &item : quiz.finalTest.items)
            names << item.picture;
        screens.push_back(names);
    }
    // The results screen always has an entry, empty when it has no picture, so entries stay one
    // per screen.
    screens.push_back(quiz.results.picture.isEmpty() ? QStringList() : QStringList{quiz.results.picture});
    return screens;
}

} // namespace

Loaded Loader::run()
{
    const auto root = readRoot();
    // Any error told by reading the file or the quiz refuses the pack before anything is drawn.
    if (!root || !readQuiz(*root) || anyError(problems()))
        return refused();
    // A run that draws its own order of tasks may begin with any of them: all are drawn first.
    const bool byScreen = m_when == DrawnWhen::ScreenByScreen && !m_quiz.shuffle.tasks;
    // An empty list asks the source to draw everything before the first window.
    m_source->draw(*this, byScreen ? screenPictures(m_quiz) : ScreenPictures{});
    // Drawing may tell errors of its own, which refuse the pack too.
    if (anyError(problems()))
        return refused();
    auto pictures = m_source->takePictures();
    // The pack owns the quiz, the drawn pictures, the checksum being computed and whatever is
    // still drawn late.
    return {std::make_unique<Pack>(std::move(m_quiz), std::move(pictures), m_source->checksum(), m_source->takeLate()),
            takeProblems()};
}

ReadQuiz Loader::readGiven()
{
    const auto root = readRoot();
    if (!root)
        return {std::nullopt, takeProblems()};
    // The format and the keys are kept as given, before any check.
    GivenQuiz given{.format = root->value(QLatin1String("format")), .keys = root->keys()};
    for (const char *key : {"id", "title", "mark", "results", "marking", "shuffle"})
        if (root->contains(QLatin1String(key)))
            given.kept.insert(QLatin1String(key), root->value(QLatin1String(key)));
    // The walk records the given values in this local, so the pointer is cleared before it goes
    // out of scope.
    m_given = &given;
    // Its result is not looked at: a quiz with errors still gives the maker its values, beside its
    // problems.
    readQuiz(*root);
    m_given = nullptr;
    return {std::move(given), takeProblems()};
}

ReadQuiz readQuiz(std::unique_ptr<PackSource> &source)
{
    // Borrows the source for the walk and gives it back through the reference.
    Loader loader(std::move(source));
    ReadQuiz read = loader.readGiven();
    source = loader.takeSource();
    return read;
}

Loaded load(const QString &path, DrawnWhen when, std::shared_ptr<DrawnCache> cache)
{
    // Files that cannot be opened end the load with the problems of opening them.
    OpenedPack opened = openPackFiles(path);
    if (!opened.files)
        return {nullptr, std::move(opened.problems)};
    // Drawn screen by screen, only the first screen's pictures are read whole before the first window.
    return Loader(teachersPack(std::move(opened.files), false, std::move(cache), when == DrawnWhen::ScreenByScreen),
                  when)
        .run();
}

Loaded load(std::unique_ptr<PackFiles> files, bool keepDrawings)
{
    // A pack from files already open, keeping drawings as the caller asks.
    return Loader(teachersPack(std::move(files), keepDrawings)).run();
}

Loaded loadBuiltIn(const QString &artFolder, const QString &drawnFolder)
{
    // The built-in quiz is read and checked as a teacher's pack is.
    return Loader(builtInPack(artFolder, drawnFolder)).run();
}

} // namespace quiz::pack

// Whatever makes an application object, the program or a test, reads and
// tells a pack's problems in the desktop's language. Here, not beside the
// language: a static library links only what is called, and the loader is.
static void speakTeachersLanguage()
{
    // Q_COREAPP_STARTUP_FUNCTION runs this once the application object is made, so any program or
    // test that makes one gets the desktop's language.
    quiz::pack::speakDesktopLanguage();
}
Q_COREAPP_STARTUP_FUNCTION(speakTeachersLanguage)
