// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The limits of a teacher's pack, each from both sides: the example pack
// with a value exactly at a limit still runs, and with one just past it is
// refused with its place and reason. The limits are written out here as a
// teacher reads them, so that one moved by one in the program fails a row.

#include "hostilefiles.h"
#include "packfixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <tuple>

using namespace quiz;
using namespace quiz::test;

namespace {

const QString kExample = QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters");

// Puts one change into the copy of the example pack in a folder.
using Spoil = std::function<void(const QString &dir)>;

} // namespace

Q_DECLARE_METATYPE(Spoil)

namespace {

QJsonObject quizJson(const QString &dir)
{
    QFile f(QDir(dir).filePath(QStringLiteral("quiz.json")));
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

Spoil set(const QString &path, const QJsonValue &value)
{
    return [path, value](const QString &dir) { editJson(dir, path, value); };
}

// A list of count entries at path, entry i made knowing the pack's quiz.json.
Spoil listOf(const QString &path, int count, const std::function<QJsonValue(const QJsonObject &quiz, int i)> &entry)
{
    return [path, count, entry](const QString &dir) {
        const QJsonObject quiz = quizJson(dir);
        QJsonArray list;
        for (int i = 0; i < count; ++i)
            list.append(entry(quiz, i));
        editJson(dir, path, list);
    };
}

Spoil withTasks(int count)
{
    return listOf(QStringLiteral("tasks"), count, [](const QJsonObject &quiz, int) { return quiz["tasks"][0]; });
}

// Squares of 25 px along the photograph's top, each with its own button and
// tab place, so that the only fault is in their number.
Spoil withFragments(int count)
{
    return listOf(QStringLiteral("tasks[0].fragments"), count, [](const QJsonObject &, int i) {
        return QJsonObject{{"region", numbers({25.0 * i, 0, 25.0 * i + 24, 24})},
                           {"button", numbers({15.0 * (50 + 25 * i), 15 * 98, 15 * 25, 15 * 25})}, // over its hole
                           {"caption", QString::number(i + 2)},
                           {"narrow", true},
                           {"tabIndex", 10 + i},
                           {"place", numbers({15.0 * (420 + i % 5 * 60), 15.0 * (150 + i / 5 * 60)})}};
    });
}

// The answer first, then other instruments.
Spoil withNames(int count)
{
    return listOf(QStringLiteral("tasks[0].names"), count, [](const QJsonObject &quiz, int i) {
        return i == 0 ? quiz["tasks"][0]["answer"] : QJsonValue(QStringLiteral("Прибор %1").arg(i));
    });
}

Spoil withFinalItems(int count)
{
    return listOf(QStringLiteral("final.items"), count, [](const QJsonObject &quiz, int i) {
        QJsonObject item = quiz["final"]["items"][0].toObject();
        item["tabIndex"] = i;
        return item;
    });
}

QJsonObject label(int i, int px = 12)
{
    return {{"name", QStringLiteral("Note%1").arg(i)}, {"rect", numbers({0, 300.0 * i, 1500, 300})}, {"text", "x"},
            {"font", QJsonObject{{"face", "sans"}, {"px", px}}}};
}

Spoil withLabels(int count)
{
    return listOf(QStringLiteral("tasks[0].labels"), count, [](const QJsonObject &, int i) { return label(i); });
}

Spoil withPictures(int count)
{
    return listOf(QStringLiteral("tasks[0].pictures"), count, [](const QJsonObject &, int i) {
        return QJsonObject{{"name", QStringLiteral("Extra%1").arg(i)},
                           {"picture", QJsonObject{{"file", "ammeter.svg"}, {"width", 10}, {"height", 10}}},
                           {"rect", numbers({0, 300.0 * i, 150, 150})},
                           {"spoken", "x"}};
    });
}

Spoil fontPx(int px) { return set(QStringLiteral("tasks[0].labels"), QJsonArray{label(0, px)}); }

// The first final item's picture shown at width x height.
Spoil shownAt(int width, int height)
{
    return set(QStringLiteral("final.items[0].picture"),
               QJsonObject{{"file", "voltmeter.svg"}, {"width", width}, {"height", height}});
}

// Grey art whose own size is w x h, padded after its end to a file of
// `bytes` if that is more.
QByteArray svg(int w, int h, qint64 bytes = 0)
{
    QByteArray art = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'>"
                                    "<rect width='%1' height='%2' fill='#808080'/></svg>\n")
                         .arg(w).arg(h).toUtf8();
    if (bytes > art.size())
        art += QByteArray(bytes - art.size(), ' ');
    return art;
}

// A picture file put into the pack as the first final item's picture,
// shown at its own size unless told; its bytes are made as the pack is spoiled.
Spoil picture(const QString &file, const std::function<QByteArray()> &bytes, const QJsonObject &shown = {})
{
    return [file, bytes, shown](const QString &dir) {
        writeFile(dir, file, bytes());
        QJsonObject ref = shown;
        ref["file"] = file;
        editJson(dir, QStringLiteral("final.items[0].picture"), ref);
    };
}

const QJsonObject kShownSmall{{"width", 100}, {"height", 100}};

Spoil svgPicture(int w, int h, const QJsonObject &shown = {}, qint64 bytes = 0)
{
    return picture(QStringLiteral("art.svg"), [=] { return svg(w, h, bytes); }, shown);
}

// A PNG of one grey, shown small so that only its reading costs.
Spoil pngPicture(int w, int h, QImage::Format format = QImage::Format_Grayscale8)
{
    return picture(QStringLiteral("art.png"), [=] {
        QImage img(w, h, format);
        img.fill(Qt::gray);
        QByteArray data;
        QBuffer buffer(&data);
        QImageWriter(&buffer, "png").write(img);
        return data;
    }, kShownSmall);
}

// A JPEG of one grey as a phone saves it, with its EXIF orientation, shown
// small; padded after its end to a file of `bytes` if that is more.
Spoil jpegPicture(int w, int h, int orientation = 1, qint64 bytes = 0)
{
    return picture(QStringLiteral("art.jpg"), [=] {
        QImage img(w, h, QImage::Format_Grayscale8);
        img.fill(128);
        QByteArray data = withOrientation(encoded(img, "jpeg"), orientation);
        if (bytes > data.size())
            data += QByteArray(bytes - data.size(), '\0');
        return data;
    }, kShownSmall);
}

// A JPEG as a spoiled file: shown small, made by make.
Spoil jpegFile(const std::function<QByteArray()> &make)
{
    return picture(QStringLiteral("art.jpg"), make, kShownSmall);
}

// A JPEG whose header promises more rows than its data holds, ending whole:
// the decoder meets the end of the data before the last row.
QByteArray jpegTallerThanItsData()
{
    QByteArray data = encoded(hostile::busyImage(64, 48), "jpeg");
    const qsizetype frame = data.indexOf("\xff\xc0");
    data[frame + 5] = 0;
    data[frame + 6] = char(96); // 48 rows said to be 96
    return data;
}

Spoil svgFile(const QByteArray &text)
{
    return picture(QStringLiteral("art.svg"), [text] { return text; }, kShownSmall);
}

// An SVG of elements in all, the root's included; the rest are left out of the drawing.
QByteArray svgOfElements(qint64 elements)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>" + QByteArray("<desc/>").repeated(elements - 1)
        + "</svg>";
}

// An SVG whose rect has attributes in all.
QByteArray svgOfAttributes(int attributes)
{
    QByteArray rect = "<rect width='10' height='10'";
    for (int i = 2; i < attributes; ++i)
        rect += " data-" + QByteArray::number(i) + "='a=b>c'"; // what quotes hold counts for nothing
    return "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>" + rect + "/></svg>";
}

Spoil photoRect(double left, double top, double width, double height)
{
    return set(QStringLiteral("final.items[0].photoRect"), numbers({left, top, width, height}));
}

// The first fragment of the first task cut from its photograph, drawn at
// 300 x 290 px so that a width is told from a height, its button over its hole.
Spoil region(double x0, double y0, double x1, double y1)
{
    return [=](const QString &dir) {
        editJson(dir, QStringLiteral("tasks[0].photo"),
                 QJsonObject{{"file", "ammeter.svg"}, {"width", 300}, {"height", 290}});
        // The task's only fragment, its button over its hole: the photograph
        // stands at [720, 1440] in a 2-px border.
        editJson(dir, QStringLiteral("tasks[0].fragments"),
                 QJsonArray{QJsonObject{{"region", numbers({x0, y0, x1, y1})},
                                        {"button", numbers({720 + (2 + x0) * 15, 1440 + (2 + y0) * 15,
                                                            std::max(1.0, x1 - x0 + 1) * 15,
                                                            std::max(1.0, y1 - y0 + 1) * 15})},
                                        {"caption", "2"},
                                        {"tabIndex", 0},
                                        {"place", numbers({8400, 4500})}}});
    };
}

// The first task's only fragment cut from a photograph whose file is
// file.width() x file.height() pixels, shown at 300 x 290 px: format 2
// counts the region in the file's pixels, and the program lays out its
// button, piece and tab place.
Spoil regionOfFile(QSize file, double x0, double y0, double x1, double y1)
{
    return [=](const QString &dir) {
        writeFile(dir, QStringLiteral("photo.svg"), svg(file.width(), file.height()));
        editJson(dir, QStringLiteral("format"), 2);
        editJson(dir, QStringLiteral("tasks[0].photo"),
                 QJsonObject{{"file", "photo.svg"}, {"width", 300}, {"height", 290}});
        editJson(dir, QStringLiteral("tasks[0].fragments"), QJsonArray{QJsonObject{{"region", numbers({x0, y0, x1, y1})}}});
    };
}

// The first fragment's region of a photograph a phone saved turned: stored
// 290 x 300, shown upright at its own 300 x 290.
Spoil regionOfTurnedPhoto(double x0, double y0, double x1, double y1)
{
    return [=](const QString &dir) {
        region(x0, y0, x1, y1)(dir); // the only fragment, its button over its hole
        writeFile(dir, QStringLiteral("photo.jpg"), withOrientation(encoded(quarters(290, 300), "jpeg"), 6));
        editJson(dir, QStringLiteral("tasks[0].photo"), QJsonObject{{"file", "photo.jpg"}});
    };
}

// quiz.json padded to a size in bytes with white space before its closing
// brace, so that it only parses when read to its end.
Spoil quizFileOf(qint64 bytes)
{
    return [bytes](const QString &dir) {
        QFile f(QDir(dir).filePath(QStringLiteral("quiz.json")));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray json = f.readAll().trimmed();
        QVERIFY(json.endsWith('}') && json.size() < bytes);
        json.insert(json.size() - 1, QByteArray(bytes - json.size(), ' '));
        QVERIFY(f.seek(0));
        QCOMPARE(f.write(json), bytes);
    };
}

// Rows of the table.
void accepted(const char *limit, const Spoil &spoil)
{
    QTest::addRow("%s", limit) << spoil << true << QString() << QString();
}

// One limit from both sides: the pack at it runs; one past it is refused at place for what.
void limit(const char *name, const Spoil &at, const Spoil &past, const QString &place, const QString &what)
{
    QTest::addRow("%s, at", name) << at << true << QString() << QString();
    QTest::addRow("%s, past", name) << past << false << place << what;
}

// A limit on one value of quiz.json.
void value(const char *name, const QString &path, const QJsonValue &at, const QJsonValue &past, const QString &what)
{
    limit(name, set(path, at), set(path, past), path, what);
}

} // namespace

class LimitsTest : public QObject {
    Q_OBJECT

private slots:
    void packAtItsLimitRunsAndPastItIsRefused_data();
    void packAtItsLimitRunsAndPastItIsRefused();
};

void LimitsTest::packAtItsLimitRunsAndPastItIsRefused_data()
{
    QTest::addColumn<Spoil>("spoil");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<QString>("place"); // of the error past the limit; "" for the whole file
    QTest::addColumn<QString>("what");  // a part of its reason

    // How many of each.
    limit("fewest tasks", withTasks(1), withTasks(0), "tasks", "has 0 entries; allowed: 1 to 20");
    limit("most tasks", withTasks(20), withTasks(21), "tasks", "has 21 entries; allowed: 1 to 20");
    limit("fewest fragments", withFragments(1), withFragments(0), "tasks[0].fragments",
          "has 0 entries; allowed: 1 to 10");
    limit("most fragments", withFragments(10), withFragments(11), "tasks[0].fragments",
          "has 11 entries; allowed: 1 to 10");
    limit("fewest names", withNames(1), withNames(0), "tasks[0].names", "has 0 entries; allowed: 1 to 30");
    limit("most names", withNames(30), withNames(31), "tasks[0].names", "has 31 entries; allowed: 1 to 30");
    accepted("no final items", withFinalItems(0));
    limit("most final items", withFinalItems(12), withFinalItems(13), "final.items",
          "has 13 entries; allowed: 0 to 12");
    accepted("no further labels", withLabels(0));
    limit("most further labels", withLabels(20), withLabels(21), "tasks[0].labels",
          "has 21 entries; allowed: 0 to 20");
    accepted("no further pictures", withPictures(0));
    limit("most further pictures", withPictures(20), withPictures(21), "tasks[0].pictures",
          "has 21 entries; allowed: 0 to 20");

    // Texts, counted in characters rather than bytes.
    value("shortest text", "tasks[0].caption", "Ж", "", "is empty");
    value("longest text", "tasks[0].caption", QString(500, u'Ж'), QString(501, u'Ж'),
          "is 501 characters long; allowed: up to 500");
    value("longest final answer", "final.items[0].answer", QString(100, u'ж'), QString(101, u'ж'),
          "is longer than a field takes; allowed: up to 100 characters");
    // A name longer than the list's field would be cut when chosen, and never be right.
    value("longest name in the list", "tasks[0].names[0]", QString(100, u'в'), QString(101, u'в'),
          "is longer than the list's field takes; allowed: up to 100 characters");

    // Names and answers a pupil can type and tell apart: a plain space and "ё" are typed; what shows as nothing,
    // a space that is not the space bar's, a mark on a letter and a letter of another alphabet are not.
    const QString name = QStringLiteral("tasks[0].names[0]"), answer = QStringLiteral("final.items[0].answer");
    const QList<std::tuple<char16_t, const char *>> untyped{
        {0x200B, "a zero-width space"},
        {0x200C, "a zero-width non-joiner"},
        {0x200D, "a zero-width joiner"},
        {0x2060, "a word joiner"},
        {0xFEFF, "a zero-width no-break space (a byte order mark)"},
        {0x00AD, "a soft hyphen"},
        {0x200E, "a left-to-right mark"},
        {0x200F, "a right-to-left mark"},
        {0x202A, "a control of the writing's direction"},
        {0x202E, "a control of the writing's direction"},
        {0x2066, "a control of the writing's direction"},
        {0x2069, "a control of the writing's direction"},
        {0x2061, "an invisible format character"},
    };
    for (const auto &[c, said] : untyped) {
        const QString code = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
        const QString past = QStringLiteral("Вольт%1метр").arg(QChar(c));
        value(qPrintable(QStringLiteral("name without %1").arg(code)), name, "Вольтметр", past,
              QStringLiteral("\"Вольт[%1]метр\" holds %2 (%1), which a pupil can neither see nor type; allowed: "
                             "letters, digits, punctuation and plain spaces").arg(code, QLatin1String(said)));
        value(qPrintable(QStringLiteral("final answer without %1").arg(code)), answer, "вольтметр", past.toLower(),
              QStringLiteral("\"вольт[%1]метр\" holds %2 (%1)").arg(code, QLatin1String(said)));
    }
    for (const auto &[c, said] : QList<std::tuple<char16_t, const char *>>{{0x00A0, "a no-break space"},
                                                                          {0x202F, "a narrow no-break space"},
                                                                          {0x2007, "a figure space"},
                                                                          {0x2003, "a space other than the plain one"}}) {
        const QString code = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
        value(qPrintable(QStringLiteral("final answer with a plain space, not %1").arg(code)), answer,
              "мерный цилиндр", QStringLiteral("мерный%1цилиндр").arg(QChar(c)),
              QStringLiteral("\"мерный[%1]цилиндр\" holds %2 (%1), which looks like a space but is not the one the "
                             "space bar types").arg(code, QLatin1String(said)));
    }
    value("name on one line", name, "Вольтметр", "Вольт\nметр",
          "\"Вольт[U+000A]метр\" holds a line break (U+000A), which a pupil cannot type in a one-line field");
    value("final answer without a control character", answer, "вольтметр", "вольт\x07метр",
          "holds a control character (U+0007)");
    value("final answer with one space between words", answer, "мерный цилиндр", "мерный  цилиндр",
          "\"мерный  цилиндр\" holds two spaces in a row, which a pupil cannot tell from one");
    value("ё as one letter", name, "Счётчик", "Сче\u0308тчик",
          "\"Сче[U+0308]тчик\" holds \"ё\" written as \"е\" and a mark (U+0308), where a keyboard types it as "
          "one letter");
    value("й as one letter", answer, "вольтметр й", "вольтметр и\u0306",
          "holds \"й\" written as \"и\" and a mark (U+0306)");
    value("final answer without a stress mark", answer, "вольтметр", "вольтме\u0301тр",
          "\"вольтме[U+0301]тр\" holds a mark (U+0301) over or under the letter before it, which a keyboard does "
          "not type");
    value("final answer in one alphabet", answer, "вольтметр", "вoльтметр",
          "the word \"вoльтметр\" mixes alphabets: its letter \"o\" (U+006F) is Latin, the other letters Cyrillic, "
          "so the word only looks like the one a pupil types; allowed: the letters of one alphabet in a word");
    value("name in one alphabet", name, "Вольтметр", "Bольтметр",
          "its letter \"B\" (U+0042) is Latin, the other letters Cyrillic");
    // Digits and punctuation are of no alphabet: a Latin letter may stand before a hyphen, not in the word.
    value("Latin in a word of its own", name, "U-образный манометр", "Uобразный манометр",
          "the word \"Uобразный\" mixes alphabets: its letter \"U\" (U+0055) is Latin, the other letters Cyrillic");
    value("digits in a word", name, "Мультиметр DT830", "Мультиметр DТ830",
          "its letter \"Т\" (U+0422) is Cyrillic, the other letters Latin");
    // Two names of one list a pupil cannot tell apart, and an answer that is a name but for what cannot be seen.
    limit("names told apart", set(name, "Амперметр-1"), set(name, "Амперметр\u2060"), "tasks[0].names[1]",
          "\"Амперметр\" looks the same as name 1, \"Амперметр[U+2060]\", once what a pupil cannot see is left "
          "out; allowed: each name once");
    const auto twoNames = [](const char *second) -> Spoil {
        return [=](const QString &dir) {
            editJson(dir, QStringLiteral("tasks[0].names[0]"), "Стрелочный амперметр");
            editJson(dir, QStringLiteral("tasks[0].names[2]"), second);
        };
    };
    limit("names told apart by their spaces", twoNames("Стрелочный вольтметр"), twoNames("Стрелочный\u00a0амперметр"),
          "tasks[0].names[2]", "looks the same as name 1, \"Стрелочный амперметр\"");
    value("task answer in the list's capitals", "tasks[0].answer", "Амперметр", "амперметр",
          "\"амперметр\" differs from \"Амперметр\" in the list of names only in capitals; allowed: the name as the "
          "list writes it, capitals and all");
    value("task answer as the list writes it", "tasks[0].answer", "Амперметр", "Амперметр\u200b",
          "\"Амперметр[U+200B]\" differs from \"Амперметр\" in the list of names only in what a pupil cannot see");

    // Pictures: the size they are shown at, their files and what decoding them takes.
    limit("narrowest picture shown", shownAt(1, 1), shownAt(0, 1), "final.items[0].picture.width",
          "a whole number from 1 to 2000, not 0");
    limit("widest picture shown", shownAt(2000, 1), shownAt(2001, 1), "final.items[0].picture.width",
          "a whole number from 1 to 2000, not 2001");
    limit("lowest picture shown", shownAt(1, 1), shownAt(1, 0), "final.items[0].picture.height",
          "a whole number from 1 to 2000, not 0");
    limit("tallest picture shown", shownAt(1, 2000), shownAt(1, 2001), "final.items[0].picture.height",
          "a whole number from 1 to 2000, not 2001");
    // Qt gives art of no width no size at all.
    limit("smallest art at its own size", svgPicture(1, 1), svgPicture(0, 1), "final.items[0].picture",
          "is 0 x 1 pixels as drawn; give \"width\" and \"height\" from 1 to 2000");
    limit("widest art at its own size", svgPicture(2000, 1), svgPicture(2001, 1), "final.items[0].picture",
          "is 2001 x 1 pixels as drawn; give \"width\" and \"height\" from 1 to 2000");
    limit("tallest art at its own size", svgPicture(1, 2000), svgPicture(1, 2001), "final.items[0].picture",
          "is 1 x 2001 pixels as drawn; give \"width\" and \"height\" from 1 to 2000");
    // Photographs of up to 50 million pixels, however they are shaped or turned.
    limit("largest PNG, wide", pngPicture(10000, 5000), pngPicture(10000, 5001), "final.items[0].picture",
          "\"art.png\" is 10000 x 5001 pixels (50.01 megapixels); allowed: up to 50 megapixels; save it smaller");
    limit("largest PNG, tall", pngPicture(5000, 10000), pngPicture(5001, 10000), "final.items[0].picture",
          "\"art.png\" is 5001 x 10000 pixels (50.01 megapixels); allowed: up to 50 megapixels; save it smaller");
    limit("largest JPEG", jpegPicture(10000, 5000), jpegPicture(10000, 5001), "final.items[0].picture",
          "\"art.jpg\" is 10000 x 5001 pixels (50.01 megapixels); allowed: up to 50 megapixels; save it smaller");
    limit("largest JPEG, turned", jpegPicture(5000, 10000, 6), jpegPicture(5001, 10000, 6), "final.items[0].picture",
          "\"art.jpg\" is 10000 x 5001 pixels (50.01 megapixels); allowed: up to 50 megapixels; save it smaller");
    // 16 bits a channel are read as 8 bytes a pixel, more than this process
    // decodes at once (64 MiB): a child decodes it.
    accepted("PNG of 16 bits a channel", pngPicture(4096, 2049, QImage::Format_RGBX64));
    limit("largest picture file", svgPicture(10, 10, kShownSmall, 32 << 20),
          svgPicture(10, 10, kShownSmall, (32 << 20) + 1), "final.items[0].picture.file",
          "\"art.svg\" is 33554433 bytes; allowed: up to 32 MiB (33554432 bytes) a picture; save it smaller");
    // What a decoder goes through: every scan of a JPEG passes over the whole
    // picture; the XML reader takes time in the square of one element's attributes.
    limit("most JPEG scans", jpegFile([] { return hostile::jpegWithScans(64, 48, 100); }),
          jpegFile([] { return hostile::jpegWithScans(64, 48, 101); }), "final.items[0].picture",
          "is a JPEG picture of more than 100 scans; allowed: up to 100");
    const QByteArray whole = encoded(hostile::busyImage(64, 48), "jpeg");
    limit("JPEG whole, then cut short", jpegFile([whole] { return whole; }),
          jpegFile([whole] { return whole.left(whole.size() * 2 / 3); }), "final.items[0].picture",
          "is a JPEG picture cut short: its end is missing");
    limit("JPEG whole, then taller than its data", jpegFile([whole] { return whole; }),
          jpegFile(jpegTallerThanItsData), "final.items[0].picture",
          "cannot be decoded whole (it is damaged or cut short)");
    limit("most attributes of an SVG element", svgFile(svgOfAttributes(1000)), svgFile(svgOfAttributes(1001)),
          "final.items[0].picture", "has an element of more than 1000 attributes; allowed: up to 1000");
    limit("most elements of an SVG file", svgFile(svgOfElements(200000)), svgFile(svgOfElements(200001)),
          "final.items[0].picture", "has more than 200000 elements; allowed: up to 200000");
    limit("largest photograph file", jpegPicture(4000, 3000, 1, 32 << 20), jpegPicture(4000, 3000, 1, (32 << 20) + 1),
          "final.items[0].picture.file",
          "\"art.jpg\" is 33554433 bytes; allowed: up to 32 MiB (33554432 bytes) a picture; save it smaller");
    limit("largest quiz.json", quizFileOf(1 << 20), quizFileOf((1 << 20) + 1), "",
          "quiz.json is 1048577 bytes; allowed: up to 1024 KiB");

    // Numbers.
    limit("smallest number of twips", photoRect(0, 1440, 5400, 5400), photoRect(-1, 1440, 5400, 5400),
          "final.items[0].photoRect[0]", "a whole number from 0 to 100000, not -1");
    // A label may reach past its window's edge, so that only the number is at its limit.
    const auto labelWidth = [](double width) -> Spoil {
        return [=](const QString &dir) {
            withLabels(1)(dir);
            editJson(dir, QStringLiteral("tasks[0].labels[0].rect"), numbers({0, 0, width, 300}));
        };
    };
    limit("largest number of twips", labelWidth(100000), labelWidth(100001), "tasks[0].labels[0].rect[2]",
          "a whole number from 0 to 100000, not 100001");
    // Wholly in the window: the line is 10815 twips wide, the clock 2775, the arrow 495.
    for (const auto &[key, most] : {std::pair{"taskLineLeft", 495}, {"clockLeft", 8535}, {"arrowLeft", 10815}}) {
        const QString path = QStringLiteral("tasks[0].") + QLatin1String(key);
        const QString range = QStringLiteral("a whole number from 0 to %1, not ").arg(most);
        value(qPrintable(path + QStringLiteral(" leftmost")), path, 0, -1, range + QStringLiteral("-1"));
        value(qPrintable(path + QStringLiteral(" rightmost")), path, most, most + 1, range + QString::number(most + 1));
    }
    value("first tab place", "tasks[0].fragments[0].tabIndex", 0, -1, "a whole number from 0 to 99, not -1");
    for (const char *path : {"tasks[0].fragments[0].tabIndex", "tasks[0].list.tabIndex", "final.items[0].tabIndex"})
        value(qPrintable(QStringLiteral("last tab place of %1").arg(QLatin1String(path))), path, 99, 100,
              "a whole number from 0 to 99, not 100");
    limit("smallest font", fontPx(6), fontPx(5), "tasks[0].labels[0].font.px", "a whole number from 6 to 96, not 5");
    limit("largest font", fontPx(96), fontPx(97), "tasks[0].labels[0].font.px", "a whole number from 6 to 96, not 97");

    // Places: a rectangle has an area, an element starts inside its window, a control lies wholly inside it.
    limit("narrowest rectangle", photoRect(1440, 1440, 1, 5400), photoRect(1440, 1440, 0, 5400),
          "final.items[0].photoRect", "has no area");
    limit("lowest rectangle", photoRect(1440, 1440, 5400, 1), photoRect(1440, 1440, 5400, 0),
          "final.items[0].photoRect", "has no area");
    limit("picture at the right", photoRect(14385 - 5400, 1440, 5400, 5400), photoRect(14385 - 5400 + 1, 1440, 5400, 5400),
          "final.items[0].photoRect", "lies outside its window; allowed: within 14385 x 9900 twips");
    limit("picture at the bottom", photoRect(1440, 9900 - 5400, 5400, 5400), photoRect(1440, 9900 - 5400 + 1, 5400, 5400),
          "final.items[0].photoRect", "lies outside its window; allowed: within 14385 x 9900 twips");
    // The first fragment's hole lies at [2400, 3345, 1275, 1050]; the button covers it out to the window's edge.
    value("button at the right", "tasks[0].fragments[0].button", numbers({2400, 3345, 11310 - 2400, 1050}),
          numbers({2400, 3345, 11310 - 2400 + 1, 1050}), "lies outside its window; allowed: within 11310 x 8520 twips");
    value("button at the bottom", "tasks[0].fragments[0].button", numbers({2400, 3345, 1275, 8520 - 3345}),
          numbers({2400, 3345, 1275, 8520 - 3345 + 1}), "lies outside its window; allowed: within 11310 x 8520 twips");
    // The names list is 3135 x 480 twips.
    value("names list at the right", "tasks[0].list.place", numbers({11310 - 3135, 6600}),
          numbers({11310 - 3135 + 1, 6600}), "lies outside its window; allowed: within 11310 x 8520 twips");
    value("names list at the bottom", "tasks[0].list.place", numbers({720, 8520 - 480}), numbers({720, 8520 - 480 + 1}),
          "lies outside its window; allowed: within 11310 x 8520 twips");
    value("final field at the right", "final.items[0].fieldRect", numbers({14385 - 5400, 7320, 5400, 495}),
          numbers({14385 - 5400 + 1, 7320, 5400, 495}), "lies outside its window; allowed: within 14385 x 9900 twips");
    value("final field at the bottom", "final.items[0].fieldRect", numbers({1440, 9900 - 495, 5400, 495}),
          numbers({1440, 9900 - 495 + 1, 5400, 495}), "lies outside its window; allowed: within 14385 x 9900 twips");
    value("final field under its hint", "final.items[0].fieldRect", numbers({1440, 360, 5400, 495}),
          numbers({1440, 359, 5400, 495}), "leaves no room for its hint above it; allowed: a top of 360 twips or more");

    // A fragment's region of its 300 x 290 px photograph.
    const QString inPhoto =
        QStringLiteral("is not a region of the photograph; allowed: x0 <= x1 <= 299 and y0 <= y1 <= 289");
    limit("region at the photograph's right", region(110, 125, 299, 194), region(110, 125, 300, 194),
          "tasks[0].fragments[0].region", inPhoto);
    limit("region at the photograph's bottom", region(110, 125, 194, 289), region(110, 125, 194, 290),
          "tasks[0].fragments[0].region", inPhoto);
    // A fragment a pupil can see and click: at least 24 x 24 pixels as shown (WCAG 2.2's target size).
    limit("narrowest region", region(110, 125, 133, 194), region(110, 125, 132, 194), "tasks[0].fragments[0].region",
          "is 23 x 70 pixels as shown, too small for a pupil to see and click; allowed: at least 24 x 24 pixels as shown");
    limit("lowest region", region(110, 125, 194, 148), region(110, 125, 194, 147), "tasks[0].fragments[0].region",
          "is 85 x 23 pixels as shown, too small for a pupil to see and click; allowed: at least 24 x 24 pixels as shown");
    // As shown, not as the file counts it: a photograph shown at half its file's size, and at twice it.
    limit("narrowest region of a photograph shown smaller", regionOfFile({600, 580}, 220, 250, 267, 389),
          regionOfFile({600, 580}, 220, 250, 265, 389), "tasks[0].fragments[0].region",
          "is 23 x 70 pixels as shown");
    limit("narrowest region of a photograph shown larger", regionOfFile({150, 145}, 55, 62, 66, 96),
          regionOfFile({150, 145}, 55, 62, 65, 96), "tasks[0].fragments[0].region", "is 22 x 70 pixels as shown");
    limit("region's edges in order", region(110, 125, 133, 194), region(110, 125, 109, 194),
          "tasks[0].fragments[0].region", inPhoto);
    // Pixels of the photograph upright, as the teacher sees it.
    limit("region at a turned photograph's right", regionOfTurnedPhoto(110, 125, 299, 194),
          regionOfTurnedPhoto(110, 125, 300, 194), "tasks[0].fragments[0].region", inPhoto);
    limit("region at a turned photograph's bottom", regionOfTurnedPhoto(110, 125, 194, 289),
          regionOfTurnedPhoto(110, 125, 194, 290), "tasks[0].fragments[0].region", inPhoto);

    // Regions may share a seam of 8 pixels: the second task's fragment 2 over the corner of fragment 1's [120, 90, 199, 169].
    value("regions sharing a seam", "tasks[1].fragments[1].region", numbers({192, 162, 289, 269}),
          numbers({191, 161, 289, 269}), "overlaps the region of fragment 1 by 9 x 9 pixels");
    // A button covers at least half of its hole, [2400, 3345, 1275, 1050] for the first fragment.
    value("button over half its hole", "tasks[0].fragments[0].button", numbers({2400, 3345 + 525, 1275, 1050}),
          numbers({2400, 3345 + 526, 1275, 1050}), "covers 49 % of the hole its piece leaves");
    // At least three quarters of a loose piece, 1275 twips wide, lie inside its window.
    value("piece three quarters inside", "tasks[0].fragments[0].place", numbers({11310 - 957, 4500}),
          numbers({11310 - 956, 4500}), "leaves 74 % of the piece inside its window");
}

void LimitsTest::packAtItsLimitRunsAndPastItIsRefused()
{
    QFETCH(Spoil, spoil);
    QFETCH(bool, runs);
    QFETCH(QString, place);
    QFETCH(QString, what);
    QTemporaryDir dir;
    copyFullForm(dir.path());
    // Plain art under the example's names: its own detailed art would take
    // most of each check to draw, and no limit depends on what is drawn.
    for (const char *art : {"ammeter.svg", "voltmeter.svg"})
        writeFile(dir.path(), art, svg(300, 300));
    spoil(dir.path());
    if (QTest::currentTestFailed())
        return;

    // Checked as --check-pack checks it: every picture drawn.
    const pack::Loaded loaded = loadPack(dir.path());
    const QString all = problems(loaded);
    QVERIFY2(bool(loaded.pack) == runs, qPrintable(all));
    if (runs)
        return;
    const bool found = std::ranges::any_of(loaded.problems, [&](const pack::Problem &p) {
        return !p.warning && p.place.text() == place && p.what.contains(what);
    });
    QVERIFY2(found, qPrintable(all));
}

QTEST_MAIN(LimitsTest)
#include "tst_limits.moc"
