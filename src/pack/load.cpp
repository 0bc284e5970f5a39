// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/pack.h"

#include "assets/contained.h"
#include "assets/render.h"
#include "pack/art.h"
#include "pack/files.h"
#include "pack/jsontext.h"
#include "pack/language.h"
#include "pack/layout.h"
#include "model/names.h"

#include <QCoreApplication>
#include <QCache>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QSvgRenderer>

#include <array>
#include <climits>
#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <set>

namespace quiz::pack {

using ui::Rect;

namespace {

constexpr int kMaxTwips = 100000;
constexpr int kMaxTabIndex = 99;
const QString kQuizFile = QStringLiteral("quiz.json");
constexpr std::initializer_list<const char *> kTaskKeys{
    "caption", "taskLine", "taskLineLeft", "clockLeft", "photo", "photoPlace", "fragments", "names", "answer",
    "list", "assemblyLight", "checkLight", "arrowLeft", "labels", "pictures"};

// A picture file of a pack as it was read and checked: once for every use of it.
struct Source {
    ArtFormat format = ArtFormat::Other;
    QByteArray svg; // the checked SVG text
    Raster raster;  // a PNG or JPEG: its file, read as far as its header
    QSize size;     // its own size in pixels
    QString fault;  // why it is refused, found once for every use
    QHash<QPair<int, int>, QImage> drawn; // at 1x, by the size it is shown at
};

// How long a picture may take to draw at the size it is shown at 1x; larger
// drawings for screens of other device pixel ratios get as much more as they
// have pixels.
constexpr assets::DrawBudget kDrawBudget{.cpuMs = 1500, .memoryMiB = 256};

// An SVG drawn into a w x h image from its checked text, in a child process
// within the budget, which grows with the pixels drawn beyond those at 1x.
assets::DrawJob svgJob(const Source &source, int w, int h, qreal area)
{
    const QByteArray svg = source.svg;
    return {QSize(w, h), [svg, w, h](QPainter &p) {
        QSvgRenderer renderer(svg);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&p, QRectF(0, 0, w, h));
    }, {.cpuMs = int(kDrawBudget.cpuMs * std::max(1.0, area)),
        .memoryMiB = qint64(kDrawBudget.memoryMiB * std::max(1.0, area))}};
}

// The art drawn into a w x h image: a raster picture decoded at that size,
// an SVG drawn as svgJob() says.
assets::ContainedDrawing drawSource(const Source &source, int w, int h, qreal area)
{
    if (source.format != ArtFormat::Svg)
        return drawRaster(source.raster, QSize(w, h));
    assets::ContainedDrawing drawn = assets::drawContained({svgJob(source, w, h, area)}).front();
    drawn.image = drawn.image.convertToFormat(QImage::Format_ARGB32);
    return drawn;
}

// A picture file's bytes as the program takes them, with why they are
// refused, if they are: its header read, an SVG checked, nothing decoded.
std::shared_ptr<Source> readSource(const QByteArray &bytes)
{
    auto source = std::make_shared<Source>();
    QString kind;
    source->format = sniff(bytes, &kind);
    switch (source->format) {
    case ArtFormat::Svg: {
        CheckedSvg checked = checkSvg(bytes);
        source->svg = std::move(checked.text);
        source->size = checked.size;
        source->fault = checked.fault;
        break;
    }
    case ArtFormat::Png:
    case ArtFormat::Jpeg:
        source->raster = readRaster(bytes, source->format);
        source->size = source->raster.size;
        source->fault = source->raster.fault;
        break;
    case ArtFormat::Other:
        source->fault =
            kind.isEmpty()
                ? QCoreApplication::translate(
                      "quiz::pack::Loader", "is neither SVG, PNG nor JPEG inside; allowed: SVG, PNG and JPEG pictures")
                : QCoreApplication::translate("quiz::pack::Loader", "is %1; allowed: SVG, PNG and JPEG pictures")
                      .arg(kind);
        break;
    }
    return source;
}

// The pictures of a pack: a teacher's drawn at 1x while the pack is read,
// and at any other ratio as its screen needs it; the program's own drawn
// when it was built.
class PackPictures final : public assets::Catalogue {
public:
    struct Row {
        assets::Picture picture;
        std::shared_ptr<const Source> source; // null for a fragment, and for the program's own pack
    };

    // A teacher's pack, or with built the program's own.
    explicit PackPictures(std::unique_ptr<assets::BuiltArt> built = {}) : m_built(std::move(built)) {}

    const assets::Picture *find(const QString &name) const override
    {
        const Row *row = findRow(name);
        return row ? &row->picture : nullptr;
    }

    std::vector<const assets::Picture *> rows() const override
    {
        std::vector<const assets::Picture *> all;
        for (const Row &r : m_rows)
            all.push_back(&r.picture);
        return all;
    }

    QPixmap pixmap(const assets::Picture &picture, qreal needed, qreal windowRatio) const override
    {
        const Row &photo = *findRow(picture.isFragment() ? picture.photo : picture.name);
        const qreal ratio = madeScale(needed, windowRatio);
        if (m_built)
            return m_built->pixmap(picture, photo.picture, ratio);
        return drawer.draw(picture, photo.picture, [&](int w, int h) {
            const assets::ContainedDrawing drawn =
                drawSource(*photo.source, w, h, qreal(w) * h / (qreal(photo.picture.width) * photo.picture.height));
            // A drawing that runs out of its budget at this size shows the one made at 1x.
            return drawn.outcome == assets::Drawn::Done
                ? drawn.image
                : drawer.drawn(photo.picture, 1.0).scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }, ratio);
    }

    const assets::Picture &add(const assets::Picture &picture, std::shared_ptr<const Source> source = {})
    {
        return m_rows.push_back({picture, std::move(source)}), m_rows.back().picture;
    }

    mutable assets::ArtDrawer drawer;

private:
    const Row *findRow(const QString &name) const
    {
        for (const Row &r : m_rows)
            if (r.picture.name == name)
                return &r;
        return nullptr;
    }

    std::deque<Row> m_rows; // rows stay where they are as more are added
    std::unique_ptr<assets::BuiltArt> m_built;
};

// What is said of a picture file past the limit, and of a task's drawing
// without a size of its own: the same wherever a pack or the maker meets it.
QString pictureTooLarge(const QString &file, qint64 size)
{
    return QCoreApplication::translate("quiz::pack::Loader",
                                       "\"%1\" is %2 bytes; allowed: up to %3 MiB (%4 bytes) a picture; save it smaller")
        .arg(file)
        .arg(size)
        .arg(kMaxPictureFileBytes >> 20)
        .arg(kMaxPictureFileBytes);
}
QString noSizeOfItsOwn(const QString &file)
{
    return QCoreApplication::translate("quiz::pack::Loader",
                                       "\"%1\" has no size of its own; give \"width\" and \"height\" from 1 to %2")
        .arg(file)
        .arg(kMaxPictureSide);
}

QString typeName(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool:
        return QCoreApplication::translate("quiz::pack::Loader", "true or false");
    case QJsonValue::Double:
        return QCoreApplication::translate("quiz::pack::Loader", "a number"); // said with its value
    case QJsonValue::String:
        return QCoreApplication::translate("quiz::pack::Loader", "a text");
    case QJsonValue::Array:
        return QCoreApplication::translate("quiz::pack::Loader", "a list");
    case QJsonValue::Object:
        return QCoreApplication::translate("quiz::pack::Loader", "an object");
    case QJsonValue::Undefined: break;
    }
    return QCoreApplication::translate("quiz::pack::Loader", "nothing");
}

// Where a light stands: the program's own light picture at its place.
Rect lightRect(const ui::Place &place)
{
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
    const qint64 across = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const qint64 down = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return across > 0 && down > 0 ? across * down : 0;
}

QString at(const QString &path, const QString &key) { return path.isEmpty() ? key : path + u'.' + key; }
QString at(const QString &path, qsizetype index) { return QStringLiteral("%1[%2]").arg(path).arg(index); }

bool anyError(const std::vector<Problem> &problems)
{
    return std::ranges::any_of(problems, [](const Problem &p) { return !p.warning; });
}

} // namespace

Pack::Pack(Quiz quiz, std::unique_ptr<const assets::Catalogue> pictures, QString checksum)
    : m_quiz(std::move(quiz)), m_pictures(std::move(pictures)), m_checksum(std::move(checksum))
{
}
Pack::~Pack() = default;

QString taskPicture(int task, int k) { return QStringLiteral("Form%1.Image%2").arg(task).arg(k); }

bool Loaded::hasErrors() const
{
    return anyError(problems);
}

QString printable(const QString &text)
{
    // Format characters too: a bidi control turns what follows it around, a
    // zero-width one hides in a name; separators break the line.
    const auto hidden = [](char32_t c) {
        const QChar::Category category = QChar::category(c);
        return category == QChar::Other_Control || category == QChar::Other_Format
            || category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
    };
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t u = QChar::surrogateToUcs4(c, text[i + 1]);
            if (hidden(u))
                out += QStringLiteral("\\U%1").arg(uint(u), 8, 16, QLatin1Char('0'));
            else
                out += QStringView(text).sliced(i, 2);
            ++i;
        } else if (c.isSurrogate()) {
            // A byte of a name that is no UTF-8, as a path is kept, or half of a character.
            const ushort u = c.unicode();
            out += u >= 0xdc80 && u <= 0xdcff ? QStringLiteral("\\x%1").arg(u & 0xff, 2, 16, QLatin1Char('0'))
                                              : QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        } else if (hidden(c.unicode())) {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

// What a slip in JSON text is, in the program's words: Qt's own are English
// whatever the language.
static QString jsonSlip(QJsonParseError::ParseError error)
{
    const auto say = [](const char *text) { return QCoreApplication::translate("quiz::pack::Loader", text); };
    switch (error) {
    case QJsonParseError::NoError:
        break;
    case QJsonParseError::UnterminatedObject:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "an object is not closed with \"}\""));
    case QJsonParseError::MissingNameSeparator:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "a key is not followed by \":\""));
    case QJsonParseError::UnterminatedArray:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "a list is not closed with \"]\""));
    case QJsonParseError::MissingValueSeparator:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "a comma is missing between two values"));
    case QJsonParseError::IllegalValue:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "here is no value JSON knows"));
    case QJsonParseError::TerminationByNumber:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "the text ends in the middle of a number"));
    case QJsonParseError::IllegalNumber:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "a number is not written as JSON writes one"));
    case QJsonParseError::IllegalEscapeSequence:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "a backslash in a text starts no escape JSON knows"));
    case QJsonParseError::IllegalUTF8String:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "a text holds bytes that are not UTF-8"));
    case QJsonParseError::UnterminatedString:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "a text is not closed with a quote"));
    case QJsonParseError::MissingObject:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "a value is missing here"));
    case QJsonParseError::DeepNesting:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "lists and objects are nested too deep"));
    case QJsonParseError::DocumentTooLarge:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "the text is too large to read"));
    case QJsonParseError::GarbageAtEnd:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "more text follows the end of the JSON"));
    }
    return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "the text cannot be read as JSON"));
}

QString placeInWords(const QString &place)
{
    static const QRegularExpression step(QStringLiteral(R"((?:^|\.)(\w+)\[(\d+)\])"));
    static const struct {
        QLatin1StringView key;
        const char *words;
    } lists[] = {
        {QLatin1StringView("tasks"), QT_TRANSLATE_NOOP("quiz::pack::Place", "task %1")},
        {QLatin1StringView("fragments"), QT_TRANSLATE_NOOP("quiz::pack::Place", "fragment %1")},
        {QLatin1StringView("names"), QT_TRANSLATE_NOOP("quiz::pack::Place", "name %1")},
        {QLatin1StringView("labels"), QT_TRANSLATE_NOOP("quiz::pack::Place", "label %1")},
        {QLatin1StringView("pictures"), QT_TRANSLATE_NOOP("quiz::pack::Place", "picture %1")},
        {QLatin1StringView("items"), QT_TRANSLATE_NOOP("quiz::pack::Place", "item %1 of the final test")},
    };
    QStringList words;
    for (QRegularExpressionMatchIterator it = step.globalMatch(place); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        for (const auto &list : lists) {
            if (m.capturedView(1) == list.key)
                words << QCoreApplication::translate("quiz::pack::Place", list.words)
                             .arg(m.capturedView(2).toLongLong() + 1);
        }
    }
    return words.join(QStringLiteral(", "));
}

QString describe(const Problem &problem)
{
    QString line = problem.file;
    if (!problem.place.isEmpty()) {
        line += QStringLiteral(": ") + problem.place;
        if (const QString words = placeInWords(problem.place); !words.isEmpty())
            line += QStringLiteral(" (%1)").arg(words);
    }
    return printable(line + QStringLiteral(": ") +
                     (problem.warning ? QCoreApplication::translate("quiz::pack::Loader", "warning:")
                                      : QCoreApplication::translate("quiz::pack::Loader", "error:")) +
                     u' ' + problem.what);
}

QStringList listedProblems(const std::vector<Problem> &problems)
{
    // All of them in their order when they fit, as --check-pack prints them; when they are cut, errors first: they
    // are what stops the pack, and a pack may hold thousands of warnings before one.
    QStringList lines;
    if (problems.size() <= std::size_t(kListedProblems)) {
        for (const Problem &p : problems)
            lines << describe(p);
        return lines;
    }
    for (const bool warnings : {false, true})
        for (std::size_t i = 0; i < problems.size() && lines.size() < kListedProblems; ++i)
            if (problems[i].warning == warnings)
                lines << describe(problems[i]);
    const std::size_t more = problems.size() - std::min(problems.size(), std::size_t(kListedProblems));
    const int counted = more > std::size_t(INT_MAX) ? INT_MAX : int(more);
    if (counted > 0)
        lines << QCoreApplication::translate("quiz::pack::Loader", "…and %n more problem(s)", nullptr, counted);
    return lines;
}

// Drawings kept from one load of a pack being made to the next, as it is
// loaded again after every change the teacher makes: by the picture file's
// bytes and the size it is drawn at, at most kKeptPixelBytes of them.
constexpr qint64 kKeptPixelBytes = 64 << 20;
struct KeptKey {
    size_t hash = 0;
    qsizetype bytes = 0;
    int width = 0, height = 0;
    bool operator==(const KeptKey &) const = default;
};
size_t qHash(const KeptKey &k, size_t seed = 0) { return qHashMulti(seed, k.hash, k.bytes, k.width, k.height); }
QCache<KeptKey, QImage> &keptDrawings()
{
    static QCache<KeptKey, QImage> kept(kKeptPixelBytes);
    return kept;
}
KeptKey keptKey(const Source &source, QPair<int, int> shown)
{
    const QByteArray &file = source.format == ArtFormat::Svg ? source.svg : source.raster.file;
    return {qHash(file), file.size(), shown.first, shown.second};
}

// Reads quiz.json into a pack, checking every value on the way.
class Loader {
public:
    // A teacher's pack: its folder or its .iqpack file at path.
    explicit Loader(const QString &path) : Loader(openPackFiles(path)) {}
    // A pack whose files are already open, such as one being made.
    explicit Loader(OpenedPack opened, bool keepDrawings = false)
        : m_opened(std::move(opened)), m_pictures(std::make_unique<PackPictures>()), m_keepDrawings(keepDrawings)
    {
    }
    // The program's own pack, embedded with the pictures drawn from it.
    Loader(const QString &artFolder, const QString &drawnFolder)
        : m_dir(artFolder),
          m_pictures(std::make_unique<PackPictures>(std::make_unique<assets::BuiltArt>(artFolder, drawnFolder)))
    {
    }

    Loaded run();

private:
    void error(const QString &place, const QString &what, const QString &file = kQuizFile)
    {
        m_problems.push_back({file, place, what, false});
    }
    void warn(const QString &place, const QString &what) { m_problems.push_back({kQuizFile, place, what, true}); }
    // A value of the wrong kind, or none where one is needed.
    void wrong(const QString &place, const QJsonValue &v, const QString &wanted)
    {
        if (v.isUndefined())
            error(place, QCoreApplication::translate("quiz::pack::Loader", "is missing; it must be %1").arg(wanted));
        else if (v.isDouble())
            error(place, QCoreApplication::translate("quiz::pack::Loader", "must be %1, not %2")
                             .arg(wanted, QString::number(v.toDouble(), 'g', 12)));
        else
            error(place,
                  QCoreApplication::translate("quiz::pack::Loader", "must be %1, not %2").arg(wanted, typeName(v)));
    }

    bool builtIn() const { return !m_opened; }
    // A file of the pack, read whole if it is no larger than maxBytes.
    PackFiles::File read(const QString &file, qint64 maxBytes) const;
    PackFiles::File readUnsummed(const QString &file, qint64 maxBytes) const;
    // The teacher's pack's files; only once they are open.
    const PackFiles &files() const { return *m_opened->files; }
    // The pack as messages name it.
    QString where() const
    {
        return m_opened ? files().where() : QCoreApplication::translate("quiz::pack::Loader", "the program");
    }

    // Values: each reports its own problems and gives nothing when wrong.
    void checkKeys(const QJsonObject &o, const QString &path, std::initializer_list<const char *> allowed);
    std::optional<QJsonObject> object(const QJsonValue &v, const QString &path);
    std::optional<QJsonArray> list(const QJsonObject &o, const QString &path, const char *key, int min, int max);
    // Each object of a list with its path and index, its keys checked; what
    // is not an object is reported and left out.
    template <typename Each>
    void eachObject(const QJsonObject &o, const QString &path, const char *key, int min, int max,
                    std::initializer_list<const char *> keys, Each each);
    std::optional<int> integer(const QJsonValue &v, const QString &path, int min, int max);
    std::optional<int> integer(const QJsonObject &o, const QString &path, const char *key, int min, int max);
    std::optional<QString> text(const QJsonValue &v, const QString &path);
    std::optional<QString> text(const QJsonObject &o, const QString &path, const char *key,
                                std::optional<QString> fallback = std::nullopt);
    bool flag(const QJsonObject &o, const QString &path, const char *key);
    std::optional<std::vector<int>> numbers(const QJsonValue &v, const QString &path, int count, const char *form);
    std::optional<Rect> rect(const QJsonObject &o, const QString &path, const char *key);
    std::optional<ui::Place> place(const QJsonObject &o, const QString &path, const char *key);
    std::optional<ui::Colour> colour(const QJsonObject &o, const QString &path, const char *key);
    std::optional<ui::FontDef> font(const QJsonObject &o, const QString &path, const char *key);

    // A picture file and the size it is shown at: a row of the pack's catalogue.
    struct PictureRef {
        QString file, path;
        std::optional<QSize> given; // the size the pack shows it at, if it says
        assets::Alpha alpha = assets::Alpha::Opaque;
        std::shared_ptr<Source> source; // none for the program's own pack
        QSize own;                      // the file's own size; empty for the program's own pack
        bool drawing() const { return source && source->format == ArtFormat::Svg; }
    };
    std::optional<PictureRef> pictureRef(const QJsonObject &o, const QString &path, const char *key);
    const assets::Picture &addPicture(const PictureRef &ref, const QString &name, QSize shown);
    // Whether a picture may be drawn at the size it is shown at; reported where not.
    bool drawable(const PictureRef &ref, QSize shown);
    // A picture at the size the pack gives, or else at its own.
    const assets::Picture *picture(const QJsonObject &o, const QString &path, const char *key,
                                   const QString &name);
    std::shared_ptr<Source> packFile(const QString &file, const QString &path);
    // Draws every picture at the size it is shown at 1x, so that what cannot
    // be drawn, or costs too much to draw, is refused before a pupil sees a
    // screen; done last, once nothing else is wrong, as drawing costs most.
    void drawPictures();
    // A drawing kept for the next load, when this load keeps them.
    void keep(const Source &source, QPair<int, int> shown, const QImage &image) const
    {
        if (m_keepDrawings)
            keptDrawings().insert(keptKey(source, shown), new QImage(image), image.sizeInBytes());
    }

    // Places: an element must start inside its window; a control must lie wholly inside it.
    void inside(const Rect &r, const QString &path, int width, int height, bool wholly);
    // A loose piece may reach past the window's edge a little, as one of the
    // built-in quiz's does; one the pupil can hardly see or reach is refused.
    void loosePiece(const Rect &r, const QString &path, int width, int height);
    void uniqueName(QSet<QString> &names, const QString &name, const QString &path);

    void readTask(const QJsonObject &o, const QString &path, int number);
    void readFinal(const QJsonObject &o, const QString &path);
    void readResults(const QJsonObject &o, const QString &path);

    QString m_dir;
    int m_format = kFormat;
    std::optional<OpenedPack> m_opened; // none for the program's own pack
    QHash<QString, std::shared_ptr<Source>> m_sources; // by file name
    struct Drawing {
        const assets::Picture *row;
        std::shared_ptr<Source> source;
        QString path, file;
    };
    std::vector<Drawing> m_drawings;
    Quiz m_quiz;
    std::unique_ptr<PackPictures> m_pictures;
    std::vector<Problem> m_problems;
    bool m_keepDrawings = false; // drawings are kept for the next load (keptDrawings())
    mutable QCryptographicHash m_sum{QCryptographicHash::Sha256}; // of every file read
};

void Loader::checkKeys(const QJsonObject &o, const QString &path, std::initializer_list<const char *> allowed)
{
    QStringList names;
    for (const char *a : allowed)
        names << QString::fromLatin1(a);
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!names.contains(it.key()))
            warn(at(path, it.key()),
                 QCoreApplication::translate("quiz::pack::Loader", "unknown key \"%1\" is left out; known here: %2")
                     .arg(it.key(), names.join(QStringLiteral(", "))));
}

std::optional<QJsonObject> Loader::object(const QJsonValue &v, const QString &path)
{
    if (!v.isObject()) {
        wrong(path, v, QCoreApplication::translate("quiz::pack::Loader", "an object { ... }"));
        return std::nullopt;
    }
    return v.toObject();
}

std::optional<QJsonArray> Loader::list(const QJsonObject &o, const QString &path, const char *key, int min, int max)
{
    const QJsonValue v = o.value(QLatin1String(key));
    const QString p = at(path, QLatin1String(key));
    if (v.isUndefined() && min == 0)
        return QJsonArray();
    if (!v.isArray()) {
        wrong(p, v, QCoreApplication::translate("quiz::pack::Loader", "a list [ ... ]"));
        return std::nullopt;
    }
    const QJsonArray a = v.toArray();
    if (a.size() < min || a.size() > max) {
        error(p, QCoreApplication::translate("quiz::pack::Loader", "has %1 entries; allowed: %2 to %3")
                     .arg(a.size())
                     .arg(min)
                     .arg(max));
        return std::nullopt;
    }
    return a;
}

template <typename Each>
void Loader::eachObject(const QJsonObject &o, const QString &path, const char *key, int min, int max,
                        std::initializer_list<const char *> keys, Each each)
{
    const auto items = list(o, path, key, min, max);
    for (qsizetype i = 0; items && i < items->size(); ++i) {
        const QString p = at(at(path, QLatin1String(key)), i);
        if (const auto item = object(items->at(i), p)) {
            checkKeys(*item, p, keys);
            each(*item, p, int(i));
        }
    }
}

std::optional<int> Loader::integer(const QJsonValue &v, const QString &path, int min, int max)
{
    const double d = v.toDouble();
    if (!v.isDouble() || !std::isfinite(d) || d != std::floor(d) || d < min || d > max) {
        wrong(path, v,
              QCoreApplication::translate("quiz::pack::Loader", "a whole number from %1 to %2").arg(min).arg(max));
        return std::nullopt;
    }
    return int(d);
}

std::optional<int> Loader::integer(const QJsonObject &o, const QString &path, const char *key, int min, int max)
{
    return integer(o.value(QLatin1String(key)), at(path, QLatin1String(key)), min, max);
}

std::optional<QString> Loader::text(const QJsonValue &v, const QString &path)
{
    if (!v.isString()) {
        wrong(path, v, QCoreApplication::translate("quiz::pack::Loader", "a text in quotes"));
        return std::nullopt;
    }
    const QString t = v.toString();
    if (t.trimmed().isEmpty()) {
        error(path, QCoreApplication::translate("quiz::pack::Loader", "is empty; a text is needed"));
        return std::nullopt;
    }
    if (t.size() > kMaxTextLength) {
        error(path, QCoreApplication::translate("quiz::pack::Loader", "is %1 characters long; allowed: up to %2")
                        .arg(t.size())
                        .arg(kMaxTextLength));
        return std::nullopt;
    }
    for (QChar c : t) {
        if (c.category() == QChar::Other_Control && c != u'\n') {
            error(path,
                  QCoreApplication::translate(
                      "quiz::pack::Loader", "holds a control character (U+%1); allowed: printable text and line breaks")
                      .arg(c.unicode(), 4, 16, QLatin1Char('0')));
            return std::nullopt;
        }
    }
    return t;
}

std::optional<QString> Loader::text(const QJsonObject &o, const QString &path, const char *key,
                                    std::optional<QString> fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() && fallback)
        return fallback;
    return text(v, at(path, QLatin1String(key)));
}

PackFiles::File Loader::read(const QString &file, qint64 maxBytes) const
{
    PackFiles::File read = readUnsummed(file, maxBytes);
    // A pack being made is read again after every change, and is never run for the class's results.
    if (read.fault == PackFiles::Fault::None && !m_keepDrawings) {
        // Each file by its name and length too, so that no two packs' files run together alike.
        m_sum.addData(file.toUtf8() + '\0' + QByteArray::number(read.data.size()) + '\0');
        m_sum.addData(read.data);
    }
    return read;
}

PackFiles::File Loader::readUnsummed(const QString &file, qint64 maxBytes) const
{
    if (m_opened)
        return files().read(file, maxBytes);
    // A resource, not a QFile: the program's pack is read on a thread of its
    // own before the application exists, where no QObject should be made.
    const QResource embedded(m_dir + u'/' + file);
    if (!embedded.isValid())
        return {PackFiles::Fault::Missing, 0, {}};
    if (embedded.uncompressedSize() > maxBytes)
        return {PackFiles::Fault::TooLarge, embedded.uncompressedSize(), {}};
    const QByteArray data = embedded.uncompressedData();
    return {PackFiles::Fault::None, data.size(), data};
}

bool Loader::flag(const QJsonObject &o, const QString &path, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return false;
    if (!v.isBool())
        wrong(at(path, QLatin1String(key)), v, QCoreApplication::translate("quiz::pack::Loader", "true or false"));
    return v.toBool();
}

std::optional<std::vector<int>> Loader::numbers(const QJsonValue &v, const QString &path, int count, const char *form)
{
    if (!v.isArray() || v.toArray().size() != count) {
        const QString wanted = QCoreApplication::translate("quiz::pack::Loader", "a list of %1 whole numbers %2")
                                   .arg(count)
                                   .arg(QCoreApplication::translate("quiz::pack::Loader", form));
        if (v.isArray())
            error(path, QCoreApplication::translate("quiz::pack::Loader", "must be %1, not %2 entries")
                            .arg(wanted)
                            .arg(v.toArray().size()));
        else
            wrong(path, v, wanted);
        return std::nullopt;
    }
    std::vector<int> out;
    bool ok = true;
    const QJsonArray a = v.toArray();
    for (qsizetype i = 0; i < a.size(); ++i) {
        const auto n = integer(a[i], at(path, i), 0, kMaxTwips);
        ok = ok && n;
        out.push_back(n.value_or(0));
    }
    return ok ? std::optional(out) : std::nullopt;
}

std::optional<Rect> Loader::rect(const QJsonObject &o, const QString &path, const char *key)
{
    const QString p = at(path, QLatin1String(key));
    const auto n = numbers(o.value(QLatin1String(key)), p, 4,
                           QT_TRANSLATE_NOOP("quiz::pack::Loader", "[left, top, width, height] in twips"));
    if (!n)
        return std::nullopt;
    if ((*n)[2] == 0 || (*n)[3] == 0) {
        error(p, QCoreApplication::translate("quiz::pack::Loader", "has no area; width and height must be above 0"));
        return std::nullopt;
    }
    return Rect{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

std::optional<ui::Place> Loader::place(const QJsonObject &o, const QString &path, const char *key)
{
    const auto n = numbers(o.value(QLatin1String(key)), at(path, QLatin1String(key)), 2,
                           QT_TRANSLATE_NOOP("quiz::pack::Loader", "[left, top] in twips"));
    return n ? std::optional(ui::Place{(*n)[0], (*n)[1]}) : std::nullopt;
}

std::optional<ui::Colour> Loader::colour(const QJsonObject &o, const QString &path, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return ui::Colour{};
    static const QRegularExpression form(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!v.isString() || !form.match(v.toString()).hasMatch()) {
        error(at(path, QLatin1String(key)),
              QCoreApplication::translate("quiz::pack::Loader", "must be a colour such as \"#c00000\""));
        return std::nullopt;
    }
    return ui::rgb(v.toString().mid(1).toInt(nullptr, 16));
}

std::optional<ui::FontDef> Loader::font(const QJsonObject &o, const QString &path, const char *key)
{
    const QString p = at(path, QLatin1String(key));
    const auto f = object(o.value(QLatin1String(key)), p);
    if (!f)
        return std::nullopt;
    checkKeys(*f, p, {"face", "px", "bold", "italic"});
    ui::FontDef def;
    const QString face = f->value(QLatin1String("face")).toString();
    if (face == u"sans")
        def.face = ui::Face::Sans;
    else if (face == u"comic")
        def.face = ui::Face::Comic;
    else {
        error(at(p, QStringLiteral("face")),
              QCoreApplication::translate("quiz::pack::Loader", "must be \"sans\" or \"comic\""));
        return std::nullopt;
    }
    const auto px = integer(*f, p, "px", 6, 96);
    if (!px)
        return std::nullopt;
    def.px = *px;
    def.bold = flag(*f, p, "bold");
    def.italic = flag(*f, p, "italic");
    return def;
}

std::shared_ptr<Source> Loader::packFile(const QString &file, const QString &path)
{
    // Only a plain name inside the pack: nothing absolute, no way up, no
    // embedded resource, and a picture's own kind.
    if (!isPackFileName(file)) {
        error(path,
              QCoreApplication::translate("quiz::pack::Loader",
                                          "\"%1\" is not a file of the pack; allowed: a name inside the pack's folder "
                                          "such as \"ammeter.svg\" or \"pictures/ammeter.png\"")
                  .arg(file));
        return nullptr;
    }
    static constexpr std::array kSuffixes{".svg", ".png", ".jpg", ".jpeg"};
    if (std::ranges::none_of(kSuffixes, [&](const char *suffix) {
            return file.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
        })) {
        error(path, QCoreApplication::translate(
                        "quiz::pack::Loader",
                        "\"%1\" is neither SVG, PNG nor JPEG; allowed: .svg, .png, .jpg and .jpeg files")
                        .arg(file));
        return nullptr;
    }
    if (const auto known = m_sources.constFind(file); known != m_sources.constEnd())
        return *known;
    const PackFiles::File read = this->read(file, kMaxPictureFileBytes);
    switch (read.fault) {
    case PackFiles::Fault::None:
        break;
    case PackFiles::Fault::Missing: {
        // Names differ in capitals on Linux, not on Windows where a pack may have been made.
        const QString alike = m_opened ? files().sameButCapitals(file) : QString();
        error(path, QCoreApplication::translate("quiz::pack::Loader", "\"%1\" is not in %2%3")
                        .arg(file, where(),
                             alike.isEmpty() ? QString()
                                             : QCoreApplication::translate("quiz::pack::Loader",
                                                                           "; there is \"%1\", and capitals count")
                                                   .arg(alike)));
        return nullptr;
    }
    case PackFiles::Fault::Outside:
        error(path,
              QCoreApplication::translate("quiz::pack::Loader", "\"%1\" leads outside %2; allowed: files inside it")
                  .arg(file, where()));
        return nullptr;
    case PackFiles::Fault::TooLarge:
        error(path, pictureTooLarge(file, read.size));
        return nullptr;
    case PackFiles::Fault::NotAFile:
    case PackFiles::Fault::Unreadable:
        error(path, QCoreApplication::translate("quiz::pack::Loader", "\"%1\" is not a readable file%2")
                        .arg(file, read.why.isEmpty() ? QString() : QStringLiteral(": ") + read.why));
        return nullptr;
    }
    auto source = readSource(read.data);
    m_sources.insert(file, source);
    return source;
}

std::optional<Loader::PictureRef> Loader::pictureRef(const QJsonObject &o, const QString &path, const char *key)
{
    const QString p = at(path, QLatin1String(key));
    const QJsonValue v = o.value(QLatin1String(key));
    // A file name alone, or the file with the size it is shown at.
    QJsonObject ref;
    if (v.isString())
        ref.insert(QStringLiteral("file"), v);
    else if (const auto given = object(v, p))
        ref = *given;
    else
        return std::nullopt;
    checkKeys(ref, p, {"file", "width", "height", "transparent"});
    const auto file = text(ref.value(QLatin1String("file")), v.isString() ? p : at(p, QStringLiteral("file")));
    if (!file)
        return std::nullopt;
    PictureRef out{.file = *file, .path = p,
                   .alpha = flag(ref, p, "transparent") ? assets::Alpha::Hard : assets::Alpha::Opaque};
    if (ref.contains(QLatin1String("width")) || ref.contains(QLatin1String("height")) || builtIn()) {
        // The program's own art was drawn when it was built, at the sizes
        // its quiz gives; none is read or drawn here.
        const auto w = integer(ref, p, "width", 1, kMaxPictureSide);
        const auto h = integer(ref, p, "height", 1, kMaxPictureSide);
        if (!w || !h)
            return std::nullopt;
        out.given = QSize(*w, *h);
    }
    if (builtIn())
        return out;
    out.source = packFile(*file, v.isString() ? p : at(p, QStringLiteral("file")));
    if (!out.source)
        return std::nullopt;
    if (!out.source->fault.isEmpty()) {
        error(p, QStringLiteral("\"%1\" %2").arg(*file, out.source->fault), *file);
        return std::nullopt;
    }
    out.own = out.source->size;
    return out;
}

const assets::Picture &Loader::addPicture(const PictureRef &ref, const QString &name, QSize shown)
{
    if (ref.given && !ref.own.isEmpty()) {
        // A picture squeezed out of its shape shows the instrument wrongly.
        const qreal off = (qreal(ref.given->width()) / ref.given->height()) / (qreal(ref.own.width()) / ref.own.height());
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
    const assets::Picture &row = m_pictures->add(
        {.name = name, .art = ref.file, .width = shown.width(), .height = shown.height(), .alpha = ref.alpha},
        ref.source);
    if (ref.source)
        m_drawings.push_back({&row, ref.source, ref.path, ref.file});
    return row;
}

bool Loader::drawable(const PictureRef &ref, QSize shown)
{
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

const assets::Picture *Loader::picture(const QJsonObject &o, const QString &path, const char *key,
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

void Loader::drawPictures()
{
    // Each picture file once at each size it is shown at: a raster picture
    // here where its decoder reduces it as it decodes, the rest in children
    // all at once, as many at a time as there are cores.
    std::vector<std::pair<Source *, QPair<int, int>>> children;
    std::vector<assets::DrawJob> jobs;
    for (const Drawing &d : m_drawings) {
        Source &source = *d.source;
        const QPair<int, int> shown{d.row->width, d.row->height};
        if (source.drawn.contains(shown))
            continue;
        if (const QImage *kept = m_keepDrawings ? keptDrawings().object(keptKey(source, shown)) : nullptr) {
            source.drawn.insert(shown, *kept);
            continue;
        }
        const QSize size(shown.first, shown.second);
        const QImage here = source.format == ArtFormat::Svg ? QImage() : drawRasterHere(source.raster, size);
        if (!here.isNull()) {
            source.drawn.insert(shown, here);
            keep(source, shown, here);
        } else if (std::ranges::find(children, std::pair{&source, shown}) == children.end()) {
            children.push_back({&source, shown});
            jobs.push_back(source.format == ArtFormat::Svg ? svgJob(source, shown.first, shown.second, 1.0)
                                                           : rasterJob(source.raster, size));
        }
    }
    const std::vector<assets::ContainedDrawing> drawn = assets::drawContained(jobs);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        Source &source = *children[i].first;
        if (source.format != ArtFormat::Svg && drawn[i].outcome != assets::Drawn::Done) {
            source.fault = rasterFault(source.raster, drawn[i].outcome);
            continue;
        }
        switch (drawn[i].outcome) {
        case assets::Drawn::Done:
            source.drawn.insert(children[i].second, drawn[i].image.convertToFormat(QImage::Format_ARGB32));
            keep(source, children[i].second, source.drawn.value(children[i].second));
            break;
        case assets::Drawn::TooCostly:
            source.fault =
                QCoreApplication::translate("quiz::pack::Loader",
                                            "takes too long to draw (over %1 s of processor time); allowed: simpler "
                                            "art, or a PNG picture")
                    .arg(kDrawBudget.cpuMs / 1000.0);
            break;
        case assets::Drawn::Stuck:
            source.fault = QCoreApplication::translate(
                "quiz::pack::Loader", "did not finish drawing; allowed: simpler art, or a PNG picture");
            break;
        case assets::Drawn::Failed:
            source.fault =
                QCoreApplication::translate("quiz::pack::Loader",
                                            "cannot be drawn within %1 MiB of memory; allowed: simpler art, or a PNG "
                                            "picture")
                    .arg(kDrawBudget.memoryMiB);
            break;
        }
    }
    for (const Drawing &d : m_drawings) {
        const Source &source = *d.source;
        if (!source.fault.isEmpty()) {
            error(d.path, QStringLiteral("\"%1\" %2").arg(d.file, source.fault), d.file);
            continue;
        }
        QString problem;
        const QImage finished =
            assets::finishAlpha(source.drawn.value({d.row->width, d.row->height}), d.row->alpha, &problem);
        if (!problem.isEmpty())
            warn(d.path,
                 QCoreApplication::translate("quiz::pack::Loader",
                                             "\"%1\": %2, or it is drawn black; set \"transparent\": true if it should "
                                             "show what lies behind")
                     .arg(d.file, problem));
        m_pictures->drawer.keep(*d.row, 1.0, finished);
    }
    // What the pictures keep is finished; the drawings shared while reading are not needed again.
    for (const std::shared_ptr<Source> &source : std::as_const(m_sources))
        source->drawn.clear();
}

void Loader::inside(const Rect &r, const QString &path, int width, int height, bool wholly)
{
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

void Loader::loosePiece(const Rect &r, const QString &path, int width, int height)
{
    const qint64 shown = overlap(r, {0, 0, width, height});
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

void Loader::uniqueName(QSet<QString> &names, const QString &name, const QString &path)
{
    if (names.contains(name))
        error(path, QCoreApplication::translate(
                        "quiz::pack::Loader", "\"%1\" is the name of another element of the window; allowed: a name no "
                                              "other element has")
                        .arg(name));
    names.insert(name);
}

void Loader::readTask(const QJsonObject &o, const QString &path, int number)
{
    const int W = ui::kTaskScreenWidth, H = ui::kTaskScreenHeight;
    Task t{.number = number};
    // What a task leaves out is laid out: a value given, even a wrong one, is the pack's.
    const auto given = [&](const QJsonObject &from, const char *key) { return from.contains(QLatin1String(key)); };
    bool complete = true; // every value given is right
    const auto optionalPlace = [&](const QJsonObject &from, const QString &p, const char *key) {
        std::optional<ui::Place> v;
        if (given(from, key))
            complete = (v = place(from, p, key)) && complete;
        return v;
    };
    const auto optionalInteger = [&](const QJsonObject &from, const QString &p, const char *key, int max) {
        std::optional<int> v;
        if (given(from, key))
            complete = (v = integer(from, p, key, 0, max)) && complete;
        return v;
    };
    const auto caption = text(o, path, "caption", QStringLiteral("Задание № %1").arg(number));
    const auto taskLine = text(o, path, "taskLine", kTaskLine);
    // The line, the clock and the arrow lie wholly in the window.
    const auto taskLineLeft =
        given(o, "taskLineLeft") ? integer(o, path, "taskLineLeft", 0, W - ui::kTaskLineWidth) : kTaskLineLeft;
    const auto clockLeft = given(o, "clockLeft") ? integer(o, path, "clockLeft", 0, W - ui::kSmallClockWidth) : kClockLeft;
    const auto photoRef = pictureRef(o, path, "photo");
    const auto photoPlace = optionalPlace(o, path, "photoPlace");

    // Regions are counted in the pixels of the photograph's file; format 1
    // counted them in the pixels of the photograph as shown.
    std::optional<QSize> shown;
    QSize regionFrame;
    if (photoRef) {
        if (m_format == 1 || builtIn())
            shown = photoRef->given.value_or(photoRef->own);
        else
            shown = photoRef->given;
        // A drawing without a size of its own is counted in the size the pack gives it.
        regionFrame = m_format == 1 || builtIn() || photoRef->own.isEmpty() ? shown.value_or(QSize()) : photoRef->own;
        if (!shown && photoRef->own.isEmpty()) {
            error(photoRef->path, noSizeOfItsOwn(photoRef->file));
            complete = false;
        }
        if (shown && !drawable(*photoRef, *shown))
            complete = false;
    }

    // Names in the window: the screen's own first.
    const QJsonValue fragmentList = o.value(QLatin1String("fragments"));
    const QStringList own =
        ui::names::taskScreenOwn(fragmentList.isArray() ? int(std::min<qsizetype>(fragmentList.toArray().size(), kMaxFragments)) : 0);
    QSet<QString> names(own.begin(), own.end());
    struct GivenFragment {
        QString path;
        assets::Region region; // in regionFrame's pixels
        std::optional<Rect> button;
        QString caption;       // none: the one that fits its button
        bool narrow = false;
        std::optional<int> tabIndex;
        std::optional<ui::Place> loose;
    };
    std::vector<GivenFragment> fragmentsGiven;
    eachObject(o, path, "fragments", 1, kMaxFragments, {"region", "button", "caption", "narrow", "tabIndex", "place"},
               [&](const QJsonObject &f, const QString &p, int) {
        GivenFragment g{.path = p};
        const auto region =
            numbers(f.value(QLatin1String("region")), at(p, QStringLiteral("region")), 4,
                    QT_TRANSLATE_NOOP("quiz::pack::Loader", "[x0, y0, x1, y1], pixels of the photograph"));
        if (given(f, "button"))
            complete = (g.button = rect(f, p, "button")) && complete;
        if (given(f, "caption")) {
            const auto c = text(f, p, "caption");
            complete = c && complete;
            g.caption = c.value_or(QString());
        }
        g.narrow = flag(f, p, "narrow");
        g.tabIndex = optionalInteger(f, p, "tabIndex", kMaxTabIndex);
        g.loose = optionalPlace(f, p, "place");
        if (g.button)
            inside(*g.button, at(p, QStringLiteral("button")), W, H, true);
        if (!region || !photoRef) {
            complete = false;
            return;
        }
        const assets::Region r{(*region)[0], (*region)[1], (*region)[2], (*region)[3]};
        if (regionFrame.isValid()
            && (r.x1 < r.x0 || r.y1 < r.y0 || r.x1 >= regionFrame.width() || r.y1 >= regionFrame.height())) {
            error(at(p, QStringLiteral("region")),
                  QCoreApplication::translate(
                      "quiz::pack::Loader",
                      "[%1, %2, %3, %4] is not a region of the photograph; allowed: x0 <= x1 <= %5 "
                      "and y0 <= y1 <= %6")
                      .arg(r.x0)
                      .arg(r.y0)
                      .arg(r.x1)
                      .arg(r.y1)
                      .arg(regionFrame.width() - 1)
                      .arg(regionFrame.height() - 1));
            complete = false;
            return;
        }
        // Regions may share a seam, as the cuts of a photograph do; a larger
        // overlap shows part of the photograph twice and leaves a hole.
        for (size_t i = 0; i < fragmentsGiven.size(); ++i) {
            const assets::Region &o = fragmentsGiven[i].region;
            const int across = std::min(r.x1, o.x1) - std::max(r.x0, o.x0) + 1;
            const int down = std::min(r.y1, o.y1) - std::max(r.y0, o.y0) + 1;
            if (across > kSeamPixels && down > kSeamPixels)
                error(at(p, QStringLiteral("region")),
                      QCoreApplication::translate(
                          "quiz::pack::Loader",
                          "overlaps the region of fragment %1 by %2 x %3 pixels; allowed: regions "
                          "that meet, sharing at most a seam of %4 pixels")
                          .arg(i + 2)
                          .arg(across)
                          .arg(down)
                          .arg(kSeamPixels));
        }
        g.region = r;
        fragmentsGiven.push_back(g);
    });
    if (fragmentsGiven.size() != size_t(fragmentList.toArray().size()))
        complete = false;

    const QString lp = at(path, QStringLiteral("list"));
    std::optional<ui::Place> listPlace;
    std::optional<int> listTab;
    if (given(o, "list")) {
        if (const auto l = object(o.value(QLatin1String("list")), lp)) {
            checkKeys(*l, lp, {"place", "tabIndex"});
            listPlace = optionalPlace(*l, lp, "place");
            listTab = optionalInteger(*l, lp, "tabIndex", kMaxTabIndex);
        } else {
            complete = false;
        }
    }
    const auto assemblyLightGiven = optionalPlace(o, path, "assemblyLight");
    const auto checkLightGiven = optionalPlace(o, path, "checkLight");
    const auto arrowLeft = given(o, "arrowLeft")
        ? integer(o, path, "arrowLeft", 0, W - assets::kArrowSize.width() * ui::kTwipsPerPixel) : kArrowLeft;

    QStringList nameList;
    if (const auto list = this->list(o, path, "names", 1, kMaxNames)) {
        QStringList seen;
        for (qsizetype i = 0; i < list->size(); ++i) {
            const QString p = at(at(path, QStringLiteral("names")), i);
            if (const auto name = text(list->at(i), p)) {
                // Chosen from the list, a name stands in the list's field whole or not at all.
                if (name->size() > ui::kMaxTyped)
                    error(p, QCoreApplication::translate(
                                 "quiz::pack::Loader",
                                 "is longer than the list's field takes; allowed: up to %1 characters")
                                 .arg(ui::kMaxTyped));
                if (seen.contains(*name))
                    error(p, QCoreApplication::translate("quiz::pack::Loader",
                                                         "\"%1\" is in the list twice; allowed: each name once")
                                 .arg(*name));
                seen << *name;
                nameList << *name;
            }
        }
    }
    const auto answer = text(o, path, "answer");
    if (answer && !nameList.empty() && !nameList.contains(*answer))
        error(at(path, QStringLiteral("answer")),
              QCoreApplication::translate("quiz::pack::Loader",
                                          "\"%1\" is not in \"names\"; allowed: one of the names the list offers")
                  .arg(*answer));

    QList<ui::LabelDef> labels;
    eachObject(o, path, "labels", 0, kMaxExtras, {"name", "rect", "text", "font", "colour", "background", "border", "align", "wrap"},
               [&](const QJsonObject &l, const QString &p, int) {
        const auto name = text(l, p, "name");
        const auto r = rect(l, p, "rect");
        const auto body = text(l, p, "text");
        const auto f = font(l, p, "font");
        const auto c = colour(l, p, "colour");
        const auto b = colour(l, p, "background");
        const QJsonValue align = l.value(QLatin1String("align"));
        if (!align.isUndefined() && align != QJsonValue(QStringLiteral("left"))
            && align != QJsonValue(QStringLiteral("centre")))
            error(at(p, QStringLiteral("align")),
                  QCoreApplication::translate("quiz::pack::Loader", "must be \"left\" or \"centre\""));
        if (name)
            uniqueName(names, *name, at(p, QStringLiteral("name")));
        if (r)
            inside(*r, at(p, QStringLiteral("rect")), W, H, false);
        if (name && r && body && f && c && b)
            labels.push_back({.name = *name, .rect = *r, .text = *body, .font = *f, .colour = *c,
                              .background = *b,
                              .border = flag(l, p, "border") ? ui::Border::Single : ui::Border::None,
                              .align = align == QJsonValue(QStringLiteral("centre")) ? ui::Align::Centre
                                                                                     : ui::Align::Left,
                              .wrap = flag(l, p, "wrap")});
    });
    QList<ui::PictureDef> pictureDefs;
    eachObject(o, path, "pictures", 0, kMaxExtras, {"name", "picture", "rect", "spoken"},
               [&](const QJsonObject &e, const QString &p, int i) {
        const auto name = text(e, p, "name");
        const auto r = rect(e, p, "rect");
        const auto spoken = text(e, p, "spoken");
        const assets::Picture *art =
            picture(e, p, "picture", QStringLiteral("Form%1.Extra%2").arg(number).arg(i + 1));
        if (name)
            uniqueName(names, *name, at(p, QStringLiteral("name")));
        if (r)
            inside(*r, at(p, QStringLiteral("rect")), W, H, false);
        if (name && r && spoken && art)
            pictureDefs.push_back({.name = *name, .picture = art->name, .rect = *r,
                                   .draw = ui::Draw::Stretched, .spoken = *spoken});
    });

    // What the pack leaves out follows from the photograph and its regions.
    std::optional<TaskLayout> laidOut;
    const bool needsLayout =
        !shown || !photoPlace || !listPlace || !listTab || !assemblyLightGiven || !checkLightGiven
        || std::ranges::any_of(fragmentsGiven, [](const GivenFragment &g) { return !g.button || !g.tabIndex || !g.loose; });
    if (complete && photoRef && needsLayout) {
        TaskLayoutInput in{.own = regionFrame.isValid() ? regionFrame : photoRef->own, .shown = shown,
                           .enlarge = photoRef->drawing(), .photoPlace = photoPlace};
        for (const GivenFragment &g : fragmentsGiven)
            in.regions.push_back(g.region);
        laidOut = layoutTask(in);
        if (!laidOut) {
            error(at(path, QStringLiteral("fragments")),
                  QCoreApplication::translate(
                      "quiz::pack::Loader",
                      "the loose pieces find no room beside the photograph at any size it may be shown "
                      "at; allowed: fewer or smaller fragments, or a \"place\" for each piece"));
            complete = false;
        }
    }
    if (!complete || !photoRef)
        return;
    if (!shown)
        shown = laidOut->shown;
    const assets::Picture &photo = addPicture(*photoRef, taskPicture(number, 1), *shown);
    const ui::Place photoAt = photoPlace ? *photoPlace : laidOut->photoPlace;
    inside(borderedRect(photoAt, *shown), at(path, QStringLiteral("photoPlace")), W, H, true);

    QList<Fragment> fragments;
    std::set<int> tabs;
    const auto tab = [&](int index, const QString &p) {
        if (!tabs.insert(index).second)
            error(p,
                  QCoreApplication::translate(
                      "quiz::pack::Loader", "%1 is the place of another element in the tab order; allowed: a number no "
                                            "other control of the window has")
                      .arg(index));
    };
    for (size_t i = 0; i < fragmentsGiven.size(); ++i) {
        const GivenFragment &g = fragmentsGiven[i];
        const int k = int(i) + 2; // fragment k is Image k and Command k
        const assets::Region r = shownRegion(g.region, regionFrame.isValid() ? regionFrame : *shown, *shown);
        m_pictures->add({.name = taskPicture(number, k), .photo = photo.name, .region = r});
        const ui::Place loose = g.loose ? *g.loose : laidOut->pieces[i];
        const Rect button = g.button ? *g.button : holeRect(photoAt, r);
        const int tabIndex = g.tabIndex ? *g.tabIndex : laidOut->tabIndexes[i];
        tab(tabIndex, at(g.path, QStringLiteral("tabIndex")));
        loosePiece({loose.left, loose.top, r.width() * ui::kTwipsPerPixel, r.height() * ui::kTwipsPerPixel},
                   at(g.path, QStringLiteral("place")), W, H);
        // The button stands over the hole its piece leaves in the photograph.
        const Rect hole = holeRect(photoAt, r);
        const qint64 covered = overlap(button, hole);
        if (covered * 2 < qint64(hole.width) * hole.height)
            error(at(g.path, QStringLiteral("button")),
                  QCoreApplication::translate(
                      "quiz::pack::Loader", "covers %1 % of the hole its piece leaves, which lies at [%2, %3, %4, %5] "
                                            "in twips; allowed: a button over at least half of its hole")
                      .arg(covered * 100 / (qint64(hole.width) * hole.height))
                      .arg(hole.left)
                      .arg(hole.top)
                      .arg(hole.width)
                      .arg(hole.height));
        fragments.push_back({.number = k, .caption = g.caption, .button = button, .tabIndex = tabIndex,
                             .loose = loose, .font = g.narrow ? ui::kNarrowFragmentFont : ui::kFragmentFont});
    }
    const ui::Place list = listPlace ? *listPlace : laidOut->list;
    inside({list.left, list.top, kNamesListWidth, kNamesListHeight}, at(lp, QStringLiteral("place")), W, H, true);
    const int listTabIndex = listTab ? *listTab : int(fragments.size());
    tab(listTabIndex, at(lp, QStringLiteral("tabIndex")));
    const ui::Place assemblyLight = assemblyLightGiven ? *assemblyLightGiven : laidOut->assemblyLight;
    const ui::Place checkLight = checkLightGiven ? *checkLightGiven : laidOut->checkLight;
    for (const auto &[light, key] : {std::pair{assemblyLight, "assemblyLight"}, std::pair{checkLight, "checkLight"}})
        inside(lightRect(light), at(path, QLatin1String(key)), W, H, true);

    if (!caption || !taskLine || !taskLineLeft || !clockLeft || !answer || !arrowLeft)
        return;
    t.caption = *caption;
    t.taskLine = *taskLine;
    t.taskLineLeft = *taskLineLeft;
    t.clockLeft = *clockLeft;
    t.photoLeft = photoAt.left;
    t.photoTop = photoAt.top;
    t.fragments = fragments;
    t.comboLeft = list.left;
    t.comboTop = list.top;
    t.comboTabIndex = listTabIndex;
    t.names = nameList;
    t.answer = *answer;
    t.assemblyLightLeft = assemblyLight.left;
    t.assemblyLightTop = assemblyLight.top;
    t.checkLightLeft = checkLight.left;
    t.checkLightTop = checkLight.top;
    t.arrowLeft = *arrowLeft;
    t.extraLabels = labels;
    t.extraPictures = pictureDefs;
    m_quiz.tasks.push_back(t);
}

void Loader::readFinal(const QJsonObject &o, const QString &path)
{
    checkKeys(o, path, {"caption", "heading", "note", "items"});
    const int W = kFinalTestWidth, H = kFinalTestHeight;
    FinalTest &test = m_quiz.finalTest;
    // A text left out keeps the built-in quiz's.
    for (auto [key, value] : {std::pair{"caption", &test.caption}, {"heading", &test.heading}, {"note", &test.note}})
        *value = text(o, path, key, *value).value_or(*value);
    const QJsonValue itemList = o.value(QLatin1String("items"));
    const QStringList own =
        ui::names::finalTestOwn(itemList.isArray() ? int(std::min<qsizetype>(itemList.toArray().size(), kMaxFinalItems)) : 0);
    QSet<QString> names(own.begin(), own.end());
    std::set<int> tabs;
    struct GivenItem {
        QString path;
        std::optional<PictureRef> art;
        std::optional<QString> photo, field, answer, hint;
        std::optional<Rect> photoRect, fieldRect;
        std::optional<int> tabIndex;
        std::optional<ui::Place> light;
        bool complete = true; // every value given is right
    };
    std::vector<GivenItem> items;
    eachObject(o, path, "items", 0, kMaxFinalItems,
               {"picture", "photo", "photoRect", "field", "fieldRect", "tabIndex", "answer", "hint", "light"},
               [&](const QJsonObject &item, const QString &p, int i) {
        const int n = i + 1;
        GivenItem g{.path = p};
        const auto given = [&](const char *key) { return item.contains(QLatin1String(key)); };
        g.art = pictureRef(item, p, "picture");
        g.photo = text(item, p, "photo", QStringLiteral("Photo%1").arg(n));
        g.field = text(item, p, "field", QStringLiteral("Text%1").arg(n));
        g.answer = text(item, p, "answer");
        g.hint = text(item, p, "hint", QStringLiteral("Hint%1").arg(n));
        // What an item leaves out is laid out in a grid: a value given, even a wrong one, is the pack's.
        if (given("photoRect"))
            g.complete = (g.photoRect = rect(item, p, "photoRect")) && g.complete;
        if (given("fieldRect"))
            g.complete = (g.fieldRect = rect(item, p, "fieldRect")) && g.complete;
        if (given("tabIndex"))
            g.complete = (g.tabIndex = integer(item, p, "tabIndex", 0, kMaxTabIndex)) && g.complete;
        if (given("light"))
            g.complete = (g.light = place(item, p, "light")) && g.complete;
        g.complete = g.complete && g.art && g.photo && g.field && g.answer && g.hint;
        if (g.art && !g.art->given && g.art->own.isEmpty() && !g.photoRect && !builtIn()) {
            error(g.art->path, QCoreApplication::translate(
                                   "quiz::pack::Loader", "\"%1\" has no size of its own; give \"width\" and \"height\" "
                                                         "from 1 to %2, or a \"photoRect\"")
                                   .arg(g.art->file)
                                   .arg(kMaxPictureSide));
            g.complete = false;
        }
        for (const auto &[name, key] : {std::pair{g.photo, "photo"}, std::pair{g.field, "field"}, std::pair{g.hint, "hint"}})
            if (name)
                uniqueName(names, *name, at(p, QLatin1String(key)));
        if (const auto &answer = g.answer) {
            if (answer->size() > ui::kMaxTyped)
                error(at(p, QStringLiteral("answer")),
                      QCoreApplication::translate("quiz::pack::Loader",
                                                  "is longer than a field takes; allowed: up to %1 "
                                                  "characters")
                          .arg(ui::kMaxTyped));
            // The pupils are told to type the names in lower case; the check is exact.
            if (std::ranges::any_of(*answer, [](QChar c) { return c.isUpper() || c.isTitleCase(); }))
                error(at(p, QStringLiteral("answer")),
                      QCoreApplication::translate("quiz::pack::Loader",
                                                  "\"%1\" has capital letters, and the pupils type "
                                                  "names in lower case; allowed: lower-case letters")
                          .arg(*answer));
            if (*answer != answer->trimmed())
                error(at(p, QStringLiteral("answer")),
                      QCoreApplication::translate("quiz::pack::Loader",
                                                  "\"%1\" begins or ends with a space, which a "
                                                  "pupil does not type; allowed: no space at either "
                                                  "end")
                          .arg(*answer));
        }
        items.push_back(std::move(g));
    });

    // The grid, for what the items leave out.
    std::vector<NamingLayout> grid;
    if (std::ranges::any_of(items, [](const GivenItem &g) { return !g.photoRect || !g.fieldRect || !g.tabIndex || !g.light; })
        && std::ranges::all_of(items, [](const GivenItem &g) { return g.complete; })) {
        std::vector<std::pair<QSize, bool>> pictures;
        for (const GivenItem &g : items)
            pictures.emplace_back(g.art->given.value_or(g.art->own), g.art->drawing() || builtIn());
        grid = layoutFinal(pictures);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const GivenItem &g = items[i];
        const QString &p = g.path;
        if (!g.complete)
            continue;
        const NamingLayout laid = grid.empty() ? NamingLayout{} : grid[i];
        const Rect photoRect = g.photoRect.value_or(laid.photoRect);
        const Rect fieldRect = g.fieldRect.value_or(laid.fieldRect);
        const int tabIndex = g.tabIndex.value_or(laid.tabIndex);
        const ui::Place light = g.light.value_or(laid.light);
        if (!tabs.insert(tabIndex).second)
            error(at(p, QStringLiteral("tabIndex")),
                  QCoreApplication::translate("quiz::pack::Loader", "%1 is the place of another field in the tab "
                                                                    "order; allowed: a number no other field has")
                      .arg(tabIndex));
        inside(photoRect, at(p, QStringLiteral("photoRect")), W, H, true);
        inside(fieldRect, at(p, QStringLiteral("fieldRect")), W, H, true);
        if (fieldRect.top < kHintAbove)
            error(at(p, QStringLiteral("fieldRect")),
                  QCoreApplication::translate("quiz::pack::Loader", "leaves no room for its hint above it; "
                                                                    "allowed: a top of %1 twips or more")
                      .arg(kHintAbove));
        inside(lightRect(light), at(p, QStringLiteral("light")), W, H, true);
        // The picture is drawn stretched over its rectangle: at that size
        // unless the pack gives one, or format 1 took its own.
        const QSize rectSize(std::max(1, photoRect.width / ui::kTwipsPerPixel),
                             std::max(1, photoRect.height / ui::kTwipsPerPixel));
        const QSize shown = g.art->given ? *g.art->given : m_format == 1 ? g.art->own : rectSize;
        if (!drawable(*g.art, shown))
            continue;
        const assets::Picture &art = addPicture(*g.art, QStringLiteral("Final.Image%1").arg(i + 1), shown);
        test.items.push_back({.photo = *g.photo, .picture = art.name, .photoRect = photoRect, .field = *g.field,
                              .fieldRect = fieldRect, .tabIndex = tabIndex, .answer = *g.answer, .hint = *g.hint,
                              .light = light});
    }
}

void Loader::readResults(const QJsonObject &o, const QString &path)
{
    checkKeys(o, path, {"title", "farewell", "exit", "picture"});
    Results &results = m_quiz.results;
    // A text left out keeps the built-in quiz's.
    for (auto [key, value] : {std::pair{"title", &results.title}, {"farewell", &results.farewell}, {"exit", &results.exit}})
        *value = text(o, path, key, *value).value_or(*value);
    if (o.contains(QLatin1String("picture")))
        if (const assets::Picture *art = picture(o, path, "picture", QStringLiteral("Results.Image1")))
            results.picture = art->name;
}

Loaded Loader::run()
{
    if (m_opened && !m_opened->files) {
        m_problems = std::move(m_opened->problems);
        return {nullptr, std::move(m_problems)};
    }
    const PackFiles::File file = read(kQuizFile, kMaxQuizFileBytes);
    switch (file.fault) {
    case PackFiles::Fault::None:
        break;
    case PackFiles::Fault::Outside:
        error({}, QCoreApplication::translate("quiz::pack::Loader", "quiz.json leads outside %1").arg(where()));
        return {nullptr, std::move(m_problems)};
    case PackFiles::Fault::TooLarge:
        error({}, QCoreApplication::translate("quiz::pack::Loader", "quiz.json is %1 bytes; allowed: up to %2 KiB")
                      .arg(file.size)
                      .arg(kMaxQuizFileBytes >> 10));
        return {nullptr, std::move(m_problems)};
    default:
        error({}, QCoreApplication::translate("quiz::pack::Loader", "there is no readable quiz.json in %1%2")
                      .arg(where(), file.why.isEmpty() ? QString() : QStringLiteral(": ") + file.why));
        return {nullptr, std::move(m_problems)};
    }
    // The text as UTF-8 whatever it was saved in, so that a slip's line and column are counted in it.
    const JsonText saved = jsonText(file.data);
    if (!saved.fault.isEmpty()) {
        error({}, saved.fault);
        return {nullptr, std::move(m_problems)};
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
        return {nullptr, std::move(m_problems)};
    }
    // Qt's reader keeps the last of a key given twice without a word.
    for (const TextProblem &twice : keysGivenTwice(data))
        error(twice.place, twice.what);
    const auto root = object(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()), {});
    if (!root)
        return {nullptr, std::move(m_problems)};
    checkKeys(*root, {}, {"$schema", "format", "title", "tasks", "final", "results"});
    const QJsonValue format = root->value(QLatin1String("format"));
    if (format.isUndefined()) {
        error(QStringLiteral("format"),
              QCoreApplication::translate("quiz::pack::Loader", "is missing; it must be the format's number, 1 or %1")
                  .arg(kFormat));
        return {nullptr, std::move(m_problems)};
    }
    if (format != QJsonValue(1) && format != QJsonValue(kFormat)) {
        error(QStringLiteral("format"),
              QCoreApplication::translate("quiz::pack::Loader", "is %1; this program reads formats 1 to %2")
                  .arg(format.isDouble() ? QString::number(format.toDouble()) : typeName(format))
                  .arg(kFormat));
        return {nullptr, std::move(m_problems)};
    }
    m_format = format.toInt();
    if (root->contains(QLatin1String("title")))
        m_quiz.title = text(*root, {}, "title").value_or(QString());
    eachObject(*root, {}, "tasks", 1, kMaxTasks, kTaskKeys,
               [&](const QJsonObject &task, const QString &p, int i) { readTask(task, p, i + 1); });
    // The model's texts stand where a pack gives none; it has no pictures or items of its own.
    if (root->contains(QLatin1String("final")))
        if (const auto test = object(root->value(QLatin1String("final")), QStringLiteral("final")))
            readFinal(*test, QStringLiteral("final"));
    if (root->contains(QLatin1String("results")))
        if (const auto results = object(root->value(QLatin1String("results")), QStringLiteral("results")))
            readResults(*results, QStringLiteral("results"));
    if (anyError(m_problems))
        return {nullptr, std::move(m_problems)};
    if (!builtIn())
        drawPictures();
    if (anyError(m_problems))
        return {nullptr, std::move(m_problems)};
    return {std::make_unique<Pack>(std::move(m_quiz), std::move(m_pictures),
                                   m_keepDrawings ? QString()
                                                  : QStringLiteral("sha256:") + QString::fromLatin1(m_sum.result().toHex())),
            std::move(m_problems)};
}

Loaded load(const QString &path) { return Loader(path).run(); }

Loaded load(std::unique_ptr<PackFiles> files, bool keepDrawings)
{
    return Loader(OpenedPack{std::move(files), {}}, keepDrawings).run();
}

PictureFile examinePicture(const QString &file, const QByteArray &bytes)
{
    if (bytes.size() > kMaxPictureFileBytes)
        return {{}, false, pictureTooLarge(file, bytes.size())};
    const auto source = readSource(bytes);
    if (!source->fault.isEmpty())
        return {{}, false, QStringLiteral("\"%1\" %2").arg(file, source->fault)};
    if (source->size.isEmpty())
        return {{}, true, noSizeOfItsOwn(file)};
    return {source->size, source->format == ArtFormat::Svg, {}};
}

QImage drawPicture(const QByteArray &bytes, QSize shown)
{
    const auto source = readSource(bytes);
    if (!source->fault.isEmpty() || shown.isEmpty())
        return {};
    const assets::ContainedDrawing drawn = drawSource(*source, shown.width(), shown.height(), 1.0);
    return drawn.outcome == assets::Drawn::Done ? drawn.image : QImage();
}

Loaded loadBuiltIn(const QString &artFolder, const QString &drawnFolder)
{
    return Loader(artFolder, drawnFolder).run();
}

} // namespace quiz::pack

// Whatever makes an application object, the program or a test, reads and
// tells a pack's problems in the desktop's language.
static void speakTeachersLanguage()
{
    quiz::pack::speakDesktopLanguage();
}
Q_COREAPP_STARTUP_FUNCTION(speakTeachersLanguage)
