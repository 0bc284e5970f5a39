// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quiz.json as text: the example pack's quiz.json saved in the encodings an
// editor may choose reads as the same quiz, and a slip in it is placed at
// the same line and column; text in another encoding is refused with one
// error naming its line; and every key given twice in one object is an
// error at its place, as Qt's reader would silently keep only the last.

#include "packfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace quiz;
using namespace quiz::test;

namespace {

const QString kExample = QStringLiteral(QUIZ_EXAMPLES_DIR "/electric-meters");

// quiz.json's bytes made from the example's, which are UTF-8.
using Make = std::function<QByteArray(QByteArray text)>;

} // namespace

Q_DECLARE_METATYPE(Make)

namespace {

QByteArray exampleText()
{
    QFile f(QStringLiteral(QUIZ_PACKS_DIR "/full-form.json"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("the full-form pack's quiz.json cannot be read");
    return f.readAll();
}

// Where the nth anchor stands in text: the place of its first byte.
qsizetype placeOf(const QByteArray &text, const QByteArray &anchor, int nth)
{
    qsizetype at = -1;
    for (int k = 0; k < nth; ++k)
        if ((at = text.indexOf(anchor, at + 1)) < 0)
            qFatal("\"%s\" is not %d times in the example's quiz.json", anchor.constData(), nth);
    return at;
}

// The line of the example's quiz.json holding the nth anchor, counted from 1.
int lineOf(const QByteArray &anchor, int nth = 1)
{
    const QByteArray text = exampleText();
    return int(text.left(placeOf(text, anchor, nth)).count('\n')) + 1;
}

int lastLine() { return int(exampleText().count('\n')) + 1; }

// A line put in after the line holding the nth anchor.
Make after(const QByteArray &anchor, const QByteArray &line, int nth = 1)
{
    return [=](QByteArray text) {
        const qsizetype end = text.indexOf('\n', placeOf(text, anchor, nth));
        return text.insert(end + 1, line + '\n');
    };
}

// The nth anchor replaced.
Make replaced(const QByteArray &anchor, const QByteArray &with, int nth = 1)
{
    return [=](QByteArray text) { return text.replace(placeOf(text, anchor, nth), anchor.size(), with); };
}

Make then(const Make &first, const Make &second)
{
    return [=](QByteArray text) { return second(first(std::move(text))); };
}

const Make kAsItIs = [](QByteArray text) { return text; };

// UTF-16 or UTF-32 (width 2 or 4 bytes a unit), in either byte order, with its byte order mark or without.
Make wide(int width, bool bigEndian, bool mark)
{
    return [=](QByteArray text) {
        QList<uint> units;
        const QString s = QString::fromUtf8(text);
        if (width == 2)
            for (QChar c : s)
                units << c.unicode();
        else
            units = s.toUcs4();
        if (mark)
            units.prepend(0xFEFF);
        QByteArray out;
        for (uint u : units)
            for (int k = 0; k < width; ++k)
                out += char(u >> 8 * (bigEndian ? width - 1 - k : k));
        return out;
    };
}

const Make kUtf8Mark = [](QByteArray text) { return "\xEF\xBB\xBF" + text; };

// The text in Windows-1251, as an old editor saves Russian.
QByteArray cp1251(const QString &s)
{
    QByteArray out;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            out += char(u);
        else if (u >= u'А' && u <= u'я')
            out += char(0xC0 + (u - u'А'));
        else if (u == u'Ё' || u == u'ё')
            out += char(u == u'Ё' ? 0xA8 : 0xB8);
        else if (u == u'№')
            out += char(0xB9);
        else
            qFatal("U+%04X has no place in this test's Windows-1251", unsigned(u));
    }
    return out;
}

const Make kCp1251 = [](QByteArray text) { return cp1251(QString::fromUtf8(text)); };

// The example's art replaced by plain art of its size: nothing here depends on what is drawn.
QByteArray plainArt()
{
    return "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='300'>"
           "<rect width='300' height='300' fill='#808080'/></svg>\n";
}

QString notUtf8(int line)
{
    return QStringLiteral("quiz.json: error: is not saved as UTF-8 (line %1 is not UTF-8 text); save it as UTF-8 in "
                          "your editor; allowed: UTF-8, or UTF-16 or UTF-32 with a byte order mark").arg(line);
}

QString slip(int line, int column, const char *what)
{
    return QStringLiteral("quiz.json: error: line %1, column %2: %3; the file must be JSON text (the slip is often "
                          "just before that place: a missing comma, quote or bracket)")
        .arg(line).arg(column).arg(QLatin1String(what));
}

// A key given more than once: "twice (lines 12 and 15)", "3 times (lines 3, 4 and 5)".
QString given(const QString &place, const QString &times)
{
    return QStringLiteral("quiz.json: %1: error: is given %2; allowed: each key once in an object, so keep one of them")
        .arg(named(place), times);
}

QString twice(const QString &place, int first, int second)
{
    return given(place, QStringLiteral("twice (lines %1 and %2)").arg(first).arg(second));
}

// An object "extra" of the teacher's own put first in the file, left out with a warning.
Make extra(const QByteArray &body)
{
    return after("{", "    \"extra\": " + body + ",");
}

const QString kExtraLeftOut = QStringLiteral("quiz.json: extra: warning: unknown key \"extra\" is left out; known "
                                             "here: $schema, format, id, title, mark, tasks, final, results, marking, "
                                             "shuffle");

// count keys k1, k2, ... each given twice on a line of its own, from line 3 on.
Make keysTwice(int count)
{
    QByteArray body = "{\n";
    for (int i = 1; i <= count; ++i)
        body += QStringLiteral("        \"k%1\": 0, \"k%1\": 0%2\n").arg(i).arg(i < count ? "," : "").toUtf8();
    return extra(body + "    }");
}

QString keysTwiceSaid(int count, int shown)
{
    QStringList lines;
    for (int i = 1; i <= std::min(count, shown); ++i)
        lines << given(QStringLiteral("extra.k%1").arg(i), QStringLiteral("twice (on line %1)").arg(i + 2));
    if (count > shown)
        lines << QStringLiteral("quiz.json: error: %1 more key%2 given twice further on; allowed: each key once in "
                                "an object, so keep one of each")
                     .arg(count - shown).arg(count - shown == 1 ? " is" : "s are");
    return (lines << kExtraLeftOut).join(u'\n');
}

// One key given count times, on lines 3, 4, ...
Make oneKeyTimes(int count)
{
    QByteArray body = "{\n";
    for (int i = 1; i <= count; ++i)
        body += QByteArray("        \"k\": 0") + (i < count ? "," : "") + "\n";
    return extra(body + "    }");
}

// An object with a key given twice inside lists nested so deep that the
// whole text is nested depth deep.
Make nestedTwice(int depth)
{
    const int lists = depth - 2; // inside the file's object, around the object
    return extra(QByteArray(lists, '[') + "{\"a\": 0, \"a\": 0}" + QByteArray(lists, ']'));
}

} // namespace

class PackTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void quizJsonIsReadAsText_data();
    void quizJsonIsReadAsText();

private:
    std::unique_ptr<pack::Pack> m_example;
};

void PackTextTest::initTestCase()
{
    QTemporaryDir dir;
    copyFullForm(dir.path());
    for (const char *art : {"ammeter.svg", "voltmeter.svg"})
        writeFile(dir.path(), art, plainArt());
    pack::Loaded loaded = loadPack(dir.path());
    QVERIFY2(loaded.pack && loaded.problems.empty(), qPrintable(problems(loaded)));
    m_example = std::move(loaded.pack);
}

void PackTextTest::quizJsonIsReadAsText_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<bool>("runs");        // as the example pack, the same quiz
    QTest::addColumn<QString>("expected"); // every problem, a line each, as --check-pack prints them

    // Encodings an editor saves in.
    QTest::newRow("UTF-8") << kAsItIs << true << QString();
    QTest::newRow("UTF-8 with its mark") << kUtf8Mark << true << QString();
    QTest::newRow("UTF-16 LE with its mark") << wide(2, false, true) << true << QString();
    QTest::newRow("UTF-16 BE with its mark") << wide(2, true, true) << true << QString();
    QTest::newRow("UTF-32 LE with its mark") << wide(4, false, true) << true << QString();
    QTest::newRow("UTF-32 BE with its mark") << wide(4, true, true) << true << QString();

    // A slip is placed by line and column in characters, whatever the text was saved in.
    const Make afterTitle = replaced("\"Электроизмерительные приборы\",", "\"Электроизмерительные приборы\" \"x\",");
    const Make onFirstLine = replaced("{", "{ ,");
    for (const auto &[name, saved] : {std::pair{"UTF-8", kAsItIs}, {"UTF-8 with its mark", kUtf8Mark},
                                      {"UTF-16 LE with its mark", wide(2, false, true)},
                                      {"UTF-32 BE with its mark", wide(4, true, true)}}) {
        QTest::addRow("slip after Russian text, %s", name)
            << then(afterTitle, saved) << false << slip(lineOf("\"title\""), 46, "an object is not closed with \"}\"");
        QTest::addRow("slip on the first line, %s", name)
            << then(onFirstLine, saved) << false << slip(1, 4, "an object is not closed with \"}\"");
    }

    // Other encodings: one error, naming the first line that is not UTF-8.
    QTest::newRow("Windows-1251") << kCp1251 << false << notUtf8(lineOf("\"title\""));
    const QByteArray farewell = "\"Удачи в изучении электричества!\"";
    QTest::newRow("one text pasted in Windows-1251")
        << replaced(farewell, cp1251(QString::fromUtf8(farewell))) << false << notUtf8(lineOf("\"farewell\""));
    QTest::newRow("UTF-16 LE without a mark") << wide(2, false, false) << false << notUtf8(1);
    QTest::newRow("UTF-16 BE without a mark") << wide(2, true, false) << false << notUtf8(1);
    QTest::newRow("UTF-32 LE without a mark") << wide(4, false, false) << false << notUtf8(1);
    QTest::newRow("a NUL at the end") << Make([](QByteArray t) { return t + '\0'; }) << false << notUtf8(lastLine());
    QTest::newRow("a letter cut short at the end") << Make([](QByteArray t) { return t + "\xD0"; }) << false
                                                   << notUtf8(lastLine());
    // UTF-8's own limits, each from both sides, in a text of the teacher's own on line 2.
    const auto letter = [](const QByteArray &bytes) { return extra("\"Буква " + bytes + "\""); };
    QTest::newRow("the last code point") << letter("\xF4\x8F\xBF\xBF") << true << kExtraLeftOut;
    QTest::newRow("past the last code point") << letter("\xF4\x90\x80\x80") << false << notUtf8(2);
    QTest::newRow("the first three-byte letter") << letter("\xE0\xA0\x80") << true << kExtraLeftOut;
    QTest::newRow("a two-byte letter in three") << letter("\xE0\x9F\xBF") << false << notUtf8(2);
    QTest::newRow("the last letter before the surrogates") << letter("\xED\x9F\xBF") << true << kExtraLeftOut;
    QTest::newRow("a surrogate in UTF-8") << letter("\xED\xA0\x80") << false << notUtf8(2);
    QTest::newRow("a slash in two bytes") << letter("\xC0\xAF") << false << notUtf8(2);
    // And UTF-16's and UTF-32's.
    QTest::newRow("UTF-16 with a lone surrogate")
        << then(letter("\xED\x9F\xBF"), [](QByteArray t) {
               QByteArray out = wide(2, false, true)(t);
               const qsizetype at = out.indexOf(QByteArray("\xFF\xD7", 2));
               return out.replace(at, 2, QByteArray("\x00\xD8", 2));
           })
        << false << notUtf8(2);
    // A letter beyond U+FFFF, in UTF-16 two units, is one letter: as a key given again by its escapes.
    QTest::newRow("UTF-16 with a surrogate pair")
        << then(extra("{\"😀\": 0, \"\\ud83d\\ude00\": 0}"), wide(2, false, true)) << false
        << given("extra.😀", "twice (on line 2)") + u'\n' + kExtraLeftOut;
    QTest::newRow("UTF-16 with half a unit at the end")
        << then(wide(2, true, true), [](QByteArray t) { return t + '\n'; }) << false << notUtf8(lastLine());
    QTest::newRow("UTF-32 past the last code point")
        << then(letter("\xF4\x8F\xBF\xBF"), [](QByteArray t) {
               QByteArray out = wide(4, true, true)(t);
               const qsizetype at = out.indexOf(QByteArray("\x00\x10\xFF\xFF", 4));
               return out.replace(at, 4, QByteArray("\x00\x11\x00\x00", 4));
           })
        << false << notUtf8(2);

    // A key given twice, wherever it is.
    const int format = lineOf("\"format\"");
    QTest::newRow("twice at the top") << after("\"format\": 1,", "    \"format\": 1,") << false
                                      << twice("format", format, format + 1);
    QTest::newRow("twice on one line") << replaced("\"format\": 1,", "\"format\": 1, \"format\": 1,") << false
                                       << given("format", QStringLiteral("twice (on line %1)").arg(format));
    QTest::newRow("once written with an escape") << after("\"format\": 1,", "    \"\\u0066ormat\": 1,") << false
                                                 << twice("format", format, format + 1);
    const int answer2 = lineOf("\"answer\": \"Вольтметр\"");
    QTest::newRow("an old answer left behind in a task")
        << after("\"answer\": \"Вольтметр\",", "            \"answer\": \"Амперметр\",") << false
        << twice("tasks[1].answer", answer2, answer2 + 1);
    const int caption = lineOf("\"caption\": \"Фрагм. 3\"");
    QTest::newRow("in a fragment") << after("\"caption\": \"Фрагм. 3\",", "    \"caption\": \"Фрагм. 3\",") << false
                                   << twice("tasks[0].fragments[1].caption", caption, caption + 1);
    const int finalAnswer = lineOf("\"answer\": \"вольтметр\"");
    QTest::newRow("in a final item") << after("\"answer\": \"вольтметр\",", "\"answer\": \"вольтметр\",") << false
                                     << twice("final.items[0].answer", finalAnswer, finalAnswer + 1);
    const int width = lineOf("\"width\": 300", 2);
    QTest::newRow("in a picture in a task") << after("\"width\": 300,", "\"width\": 300,", 2) << false
                                            << twice("tasks[1].photo.width", width, width + 1);
    const int file = lineOf("\"file\": \"voltmeter.svg\"", 2);
    QTest::newRow("in a picture in a final item") << after("\"file\": \"voltmeter.svg\",", "\"file\": \"voltmeter.svg\",", 2)
                                                  << false << twice("final.items[0].picture.file", file, file + 1);
    const QByteArray title = "\"Викторина пройдена!\"";
    const int resultsTitle = lineOf(title);
    QTest::newRow("in the results") << after(title, "\"title\": \"Конец\",") << false
                                    << twice("results.title", resultsTitle, resultsTitle + 1);
    const int photo = lineOf("\"photo\"");
    QTest::newRow("a whole object again, after others")
        << after("\"photoPlace\"", "\"photo\": {\"file\": \"ammeter.svg\", \"width\": 300, \"height\": 300},") << false
        << twice("tasks[0].photo", photo, lineOf("\"photoPlace\"") + 1);
    QTest::newRow("three times") << then(after("\"format\": 1,", "\"format\": 1,"), after("\"format\": 1,", "\"format\": 1,"))
                                 << false << given("format", QStringLiteral("3 times (lines %1, %2 and %3)")
                                                                 .arg(format).arg(format + 1).arg(format + 2));
    QTest::newRow("twice in two places, in the order of the file")
        << then(after("\"answer\": \"вольтметр\",", "\"answer\": \"вольтметр\","),
                after("\"format\": 1,", "\"format\": 1,"))
        << false
        << twice("format", format, format + 1) + u'\n' + twice("final.items[0].answer", finalAnswer + 1, finalAnswer + 2);

    // Equal keys in different objects, or keys that only look alike, are no fault.
    QTest::newRow("the same key in a task and in its fragments") << kAsItIs << true << QString();
    QTest::newRow("a key of the file's in the results")
        << after(title, "\"format\": 1,") << true
        << QStringLiteral("quiz.json: results.format: warning: unknown key \"format\" is left out; known here: title, "
                          "farewell, exit, picture, review");
    QTest::newRow("keys differing in capitals") << after("\"format\": 1,", "\"Format\": 1,") << true
                                                << QStringLiteral("quiz.json: Format: warning: unknown key \"Format\" is "
                                                                  "left out; known here: $schema, format, id, title, "
                                                                  "mark, tasks, final, results, marking, shuffle");
    QTest::newRow("keys inside a text") << extra("\"\\\"title\\\": 1, {\\\"format\\\": 1, \\\"format\\\": 2}\"") << true
                                        << kExtraLeftOut;
    QTest::newRow("a key holding a quote") << extra("{\"a\\\"\": 0, \"a\": 0, \"a\\\\\": 0}") << true << kExtraLeftOut;

    // Limits of what is said, each from both sides.
    QTest::newRow("most keys given twice told") << keysTwice(20) << false << keysTwiceSaid(20, 20);
    QTest::newRow("more keys given twice than told") << keysTwice(21) << false << keysTwiceSaid(21, 20);
    // The earliest are told, wherever they are found: here one in the file's
    // object, found once the twenty of the object inside it are.
    QStringList earliest{given(QStringLiteral("note"), QStringLiteral("twice (on line 2)"))};
    for (int i = 1; i <= 19; ++i)
        earliest << given(QStringLiteral("extra.k%1").arg(i), QStringLiteral("twice (on line %1)").arg(i + 3));
    earliest << QStringLiteral("quiz.json: error: 1 more key is given twice further on; allowed: each key once in an "
                               "object, so keep one of each")
             << kExtraLeftOut
             << QStringLiteral("quiz.json: note: warning: unknown key \"note\" is left out; known here: $schema, "
                               "format, id, title, mark, tasks, final, results, marking, shuffle");
    QTest::newRow("more keys given twice than told, the earliest found last")
        << then(keysTwice(20), after("{", "    \"note\": 1, \"note\": 1,")) << false << earliest.join(u'\n');
    // Twenty-two keys, each given again in the order they first come but for
    // k22, given again before k20 and k21: the twenty given again first are told.
    QStringList byAgain;
    QByteArray body = "{\n";
    for (int i = 1; i <= 22; ++i)
        body += QStringLiteral("        \"k%1\": 0,\n").arg(i).toUtf8();
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 20, 21}) {
        body += QStringLiteral("        \"k%1\": 0%2\n").arg(i).arg(i == 21 ? "" : ",").toUtf8();
        const int again = 24 + int(byAgain.size()) + 1;
        if (byAgain.size() < 20)
            byAgain << twice(QStringLiteral("extra.k%1").arg(i), i + 2, again);
    }
    byAgain << QStringLiteral("quiz.json: error: 2 more keys are given twice further on; allowed: each key once in an "
                              "object, so keep one of each")
            << kExtraLeftOut;
    QTest::newRow("more keys given twice than told, told by where given again")
        << extra(body + "    }") << false << byAgain.join(u'\n');
    QTest::newRow("most lines told") << oneKeyTimes(5) << false
                                     << given("extra.k", "5 times (lines 3, 4, 5, 6 and 7)") + u'\n' + kExtraLeftOut;
    QTest::newRow("more lines than told") << oneKeyTimes(6) << false
                                          << given("extra.k", "6 times (lines 3, 4, 5, 6, 7 and later ones)") + u'\n'
                                                 + kExtraLeftOut;
    const QString longest(80, u'к');
    QTest::newRow("longest key shown") << extra(QStringLiteral("{\"%1\": 0, \"%1\": 0}").arg(longest).toUtf8()) << false
                                       << given("extra." + longest, "twice (on line 2)") + u'\n' + kExtraLeftOut;
    QTest::newRow("key too long to show whole")
        << extra(QStringLiteral("{\"%1ж\": 0, \"%1ж\": 0}").arg(longest).toUtf8()) << false
        << given("extra." + longest + "...", "twice (on line 2)") + u'\n' + kExtraLeftOut;
    QTest::newRow("key of a place too long to show whole")
        << extra(QStringLiteral("{\"%1ж\": {\"a\": 0, \"a\": 0}}").arg(longest).toUtf8()) << false
        << given("extra." + longest + "....a", "twice (on line 2)") + u'\n' + kExtraLeftOut;
    // As deep as Qt's reader takes, and one deeper, which it refuses.
    QString deepest = QStringLiteral("extra");
    for (int i = 0; i < 1022; ++i)
        deepest += QStringLiteral("[0]");
    QTest::newRow("twice nested deepest") << nestedTwice(1024) << false
                                          << given(deepest + ".a", "twice (on line 2)") + u'\n' + kExtraLeftOut;
    QTest::newRow("twice nested too deep") << nestedTwice(1025) << false
                                           << slip(2, 1038, "lists and objects are nested too deep");
}

void PackTextTest::quizJsonIsReadAsText()
{
    QFETCH(Make, make);
    QFETCH(bool, runs);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    copyFullForm(dir.path());
    for (const char *art : {"ammeter.svg", "voltmeter.svg"})
        writeFile(dir.path(), art, plainArt());
    writeFile(dir.path(), "quiz.json", make(exampleText()));

    const pack::Loaded loaded = loadPack(dir.path());
    QCOMPARE(problems(loaded), expected);
    QCOMPARE(bool(loaded.pack), runs);
    if (runs)
        QVERIFY(loaded.pack->quiz() == m_example->quiz());
}

QTEST_MAIN(PackTextTest)
#include "tst_packtext.moc"
