// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/problem.h"

#include "pack/keys.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <climits>
#include <span>

namespace quiz::pack {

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
        // A pair is joined only when a low surrogate really follows; a high surrogate at the end,
        // or before any other character, falls to the lone-surrogate branch below.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t u = QChar::surrogateToUcs4(c, text[i + 1]);
            if (hidden(u))
                out += QStringLiteral("\\U%1").arg(uint(u), 8, 16, QLatin1Char('0'));
            else
                out += QStringView(text).sliced(i, 2);
            // Skips the low half, which was written with its pair.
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

// Maps each of Qt's parse errors to a sentence translated in the Loader context; NoError, and any
// value the switch does not list, ends at the general sentence below.
QString jsonSlip(QJsonParseError::ParseError error)
{
    // QT_TRANSLATE_NOOP only marks a text for extraction and returns it unchanged, so the lookup
    // is done here, in the same context that the marks name.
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
    // Reached for NoError too, so a caller that passes it still gets a sentence instead of empty
    // text.
    return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "the text cannot be read as JSON"));
}

// Gives one phrase per list entry on the path, counted from one and joined by ", ", e.g. "task 1,
// fragment 3" for tasks[0].fragments[2].region. A path with no index under these six keys gives
// empty text, and describe then leaves out its parentheses.
QString placeInWords(const Place &place)
{
    // The six list keys are all different, so each index step yields one phrase at most.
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
    // Every entry of one of these lists on the way, under whatever it lies.
    QStringList words;
    const QList<Place::Step> &steps = place.steps();
    // Starts at 1 because an index needs a key step before it; an index that follows another index
    // (a list in a list) names no key and is skipped.
    for (qsizetype k = 1; k < steps.size(); ++k) {
        if (!steps[k].inList() || steps[k - 1].inList())
            continue;
        for (const auto &list : lists)
            if (steps[k - 1].key == list.key)
                words << QCoreApplication::translate("quiz::pack::Place", list.words).arg(steps[k].index + 1);
    }
    return words.join(QStringLiteral(", "));
}

namespace {

// What an object of quiz.json is, which says what its keys are.
enum class Holds {
    // whereInWords walks the path carrying one of these. Numbers marks a list of numbers, whose
    // indices are worded "number %1"; Nothing marks a value whose keys the program does not
    // describe.
    Quiz, Task, Fragment, List, Label, Font, Extra, Picture, Final, Item, Results, Marking, Forgive, Shuffle, Numbers, Nothing
};

// A key as a teacher knows it: its words, what its value holds, and, for a
// list of entries, the words of one entry.
struct KeyWords {
    // The key exactly as written in quiz.json, compared as Latin-1 and case-sensitively.
    const char *key;
    // Untranslated text, translated only when a place is worded.
    const char *words;
    // Left as Nothing for a plain value, so any key found below it is quoted as given.
    Holds holds = Holds::Nothing;
    // Set only for a list; when an index follows the key, this phrase with the index stands for
    // both steps.
    const char *entry = nullptr;
};

// One table per kind of object, chosen through wordsOf; the texts are marked with
// QT_TRANSLATE_NOOP and translated when they are used.
constexpr KeyWords kQuizWords[] = {
    {"$schema", QT_TRANSLATE_NOOP("quiz::pack::Place", "schema's address")},
    {"format", QT_TRANSLATE_NOOP("quiz::pack::Place", "format's number")},
    {"id", QT_TRANSLATE_NOOP("quiz::pack::Place", "quiz's identity")},
    {"title", QT_TRANSLATE_NOOP("quiz::pack::Place", "quiz's title")},
    {"mark", QT_TRANSLATE_NOOP("quiz::pack::Place", "maker's mark")},
    {"tasks", QT_TRANSLATE_NOOP("quiz::pack::Place", "tasks"), Holds::Task,
     QT_TRANSLATE_NOOP("quiz::pack::Place", "task %1")},
    {"final", QT_TRANSLATE_NOOP("quiz::pack::Place", "final test"), Holds::Final},
    {"results", QT_TRANSLATE_NOOP("quiz::pack::Place", "results screen"), Holds::Results},
    {"marking", QT_TRANSLATE_NOOP("quiz::pack::Place", "marking"), Holds::Marking},
    {"shuffle", QT_TRANSLATE_NOOP("quiz::pack::Place", "shuffling"), Holds::Shuffle},
};
constexpr KeyWords kTaskWords[] = {
    {"caption", QT_TRANSLATE_NOOP("quiz::pack::Place", "window's caption")},
    {"taskLine", QT_TRANSLATE_NOOP("quiz::pack::Place", "task's line")},
    {"taskLineLeft", QT_TRANSLATE_NOOP("quiz::pack::Place", "place of the task's line")},
    {"clockLeft", QT_TRANSLATE_NOOP("quiz::pack::Place", "clock's place")},
    {"photo", QT_TRANSLATE_NOOP("quiz::pack::Place", "photograph"), Holds::Picture},
    {"photoPlace", QT_TRANSLATE_NOOP("quiz::pack::Place", "photograph's place"), Holds::Numbers},
    {"fragments", QT_TRANSLATE_NOOP("quiz::pack::Place", "fragments"), Holds::Fragment,
     QT_TRANSLATE_NOOP("quiz::pack::Place", "fragment %1")},
    {"names", QT_TRANSLATE_NOOP("quiz::pack::Place", "names list"), Holds::Nothing,
     QT_TRANSLATE_NOOP("quiz::pack::Place", "name %1")},
    {"answer", QT_TRANSLATE_NOOP("quiz::pack::Place", "answer")},
    {"list", QT_TRANSLATE_NOOP("quiz::pack::Place", "names list's field"), Holds::List},
    {"assemblyLight", QT_TRANSLATE_NOOP("quiz::pack::Place", "assembly light"), Holds::Numbers},
    {"checkLight", QT_TRANSLATE_NOOP("quiz::pack::Place", "check light"), Holds::Numbers},
    {"arrowLeft", QT_TRANSLATE_NOOP("quiz::pack::Place", "arrow's place")},
    {"labels", QT_TRANSLATE_NOOP("quiz::pack::Place", "further labels"), Holds::Label,
     QT_TRANSLATE_NOOP("quiz::pack::Place", "label %1")},
    {"pictures", QT_TRANSLATE_NOOP("quiz::pack::Place", "further pictures"), Holds::Extra,
     QT_TRANSLATE_NOOP("quiz::pack::Place", "picture %1")},
};
constexpr KeyWords kFragmentWords[] = {
    {"region", QT_TRANSLATE_NOOP("quiz::pack::Place", "region"), Holds::Numbers},
    {"button", QT_TRANSLATE_NOOP("quiz::pack::Place", "button"), Holds::Numbers},
    {"caption", QT_TRANSLATE_NOOP("quiz::pack::Place", "button's caption")},
    {"narrow", QT_TRANSLATE_NOOP("quiz::pack::Place", "narrow font")},
    {"tabIndex", QT_TRANSLATE_NOOP("quiz::pack::Place", "place in the tab order")},
    {"place", QT_TRANSLATE_NOOP("quiz::pack::Place", "loose piece's place"), Holds::Numbers},
};
constexpr KeyWords kListWords[] = {
    {"place", QT_TRANSLATE_NOOP("quiz::pack::Place", "place"), Holds::Numbers},
    {"tabIndex", QT_TRANSLATE_NOOP("quiz::pack::Place", "place in the tab order")},
};
constexpr KeyWords kLabelWords[] = {
    {"name", QT_TRANSLATE_NOOP("quiz::pack::Place", "element's name")},
    {"rect", QT_TRANSLATE_NOOP("quiz::pack::Place", "place and size"), Holds::Numbers},
    {"text", QT_TRANSLATE_NOOP("quiz::pack::Place", "text")},
    {"font", QT_TRANSLATE_NOOP("quiz::pack::Place", "font"), Holds::Font},
    {"colour", QT_TRANSLATE_NOOP("quiz::pack::Place", "colour")},
    {"background", QT_TRANSLATE_NOOP("quiz::pack::Place", "background")},
    {"border", QT_TRANSLATE_NOOP("quiz::pack::Place", "border")},
    {"align", QT_TRANSLATE_NOOP("quiz::pack::Place", "alignment")},
    {"wrap", QT_TRANSLATE_NOOP("quiz::pack::Place", "line wrapping")},
};
constexpr KeyWords kFontWords[] = {
    {"face", QT_TRANSLATE_NOOP("quiz::pack::Place", "typeface")},
    {"px", QT_TRANSLATE_NOOP("quiz::pack::Place", "font size")},
    {"bold", QT_TRANSLATE_NOOP("quiz::pack::Place", "bold")},
    {"italic", QT_TRANSLATE_NOOP("quiz::pack::Place", "italic")},
};
constexpr KeyWords kExtraWords[] = {
    {"name", QT_TRANSLATE_NOOP("quiz::pack::Place", "element's name")},
    {"picture", QT_TRANSLATE_NOOP("quiz::pack::Place", "picture"), Holds::Picture},
    {"rect", QT_TRANSLATE_NOOP("quiz::pack::Place", "place and size"), Holds::Numbers},
    {"spoken", QT_TRANSLATE_NOOP("quiz::pack::Place", "words for screen readers")},
};
constexpr KeyWords kPictureWords[] = {
    {"file", QT_TRANSLATE_NOOP("quiz::pack::Place", "file")},
    {"width", QT_TRANSLATE_NOOP("quiz::pack::Place", "width")},
    {"height", QT_TRANSLATE_NOOP("quiz::pack::Place", "height")},
    {"transparent", QT_TRANSLATE_NOOP("quiz::pack::Place", "transparency")},
};
constexpr KeyWords kFinalWords[] = {
    {"caption", QT_TRANSLATE_NOOP("quiz::pack::Place", "window's caption")},
    {"heading", QT_TRANSLATE_NOOP("quiz::pack::Place", "heading")},
    {"note", QT_TRANSLATE_NOOP("quiz::pack::Place", "note")},
    {"forgive", QT_TRANSLATE_NOOP("quiz::pack::Place", "what is forgiven in the typed names"), Holds::Forgive},
    {"items", QT_TRANSLATE_NOOP("quiz::pack::Place", "items"), Holds::Item,
     QT_TRANSLATE_NOOP("quiz::pack::Place", "item %1 of the final test")},
};
constexpr KeyWords kItemWords[] = {
    {"picture", QT_TRANSLATE_NOOP("quiz::pack::Place", "picture"), Holds::Picture},
    {"photo", QT_TRANSLATE_NOOP("quiz::pack::Place", "picture's element name")},
    {"photoRect", QT_TRANSLATE_NOOP("quiz::pack::Place", "picture's place and size"), Holds::Numbers},
    {"field", QT_TRANSLATE_NOOP("quiz::pack::Place", "field's element name")},
    {"fieldRect", QT_TRANSLATE_NOOP("quiz::pack::Place", "field's place and size"), Holds::Numbers},
    {"tabIndex", QT_TRANSLATE_NOOP("quiz::pack::Place", "place in the tab order")},
    {"answer", QT_TRANSLATE_NOOP("quiz::pack::Place", "answer")},
    {"answers", QT_TRANSLATE_NOOP("quiz::pack::Place", "right answers"), Holds::Nothing,
     QT_TRANSLATE_NOOP("quiz::pack::Place", "right answer %1")},
    {"hint", QT_TRANSLATE_NOOP("quiz::pack::Place", "hint's element name")},
    {"light", QT_TRANSLATE_NOOP("quiz::pack::Place", "light's place"), Holds::Numbers},
};
constexpr KeyWords kResultsWords[] = {
    {"title", QT_TRANSLATE_NOOP("quiz::pack::Place", "title")},
    {"farewell", QT_TRANSLATE_NOOP("quiz::pack::Place", "farewell")},
    {"exit", QT_TRANSLATE_NOOP("quiz::pack::Place", "exit button's caption")},
    {"picture", QT_TRANSLATE_NOOP("quiz::pack::Place", "picture"), Holds::Picture},
    {"review", QT_TRANSLATE_NOOP("quiz::pack::Place", "mistakes listed to the pupil")},
};

constexpr KeyWords kForgiveWords[] = {
    {"case", QT_TRANSLATE_NOOP("quiz::pack::Place", "letters' case")},
    {"spaces", QT_TRANSLATE_NOOP("quiz::pack::Place", "blanks")},
};
constexpr KeyWords kMarkingWords[] = {
    {"five", QT_TRANSLATE_NOOP("quiz::pack::Place", "least percentage for a 5")},
    {"four", QT_TRANSLATE_NOOP("quiz::pack::Place", "least percentage for a 4")},
    {"three", QT_TRANSLATE_NOOP("quiz::pack::Place", "least percentage for a 3")},
    {"shown", QT_TRANSLATE_NOOP("quiz::pack::Place", "mark shown to the pupil")},
};
constexpr KeyWords kShuffleWords[] = {
    {"names", QT_TRANSLATE_NOOP("quiz::pack::Place", "names lists' order")},
    {"pieces", QT_TRANSLATE_NOOP("quiz::pack::Place", "loose pieces' places")},
    {"tasks", QT_TRANSLATE_NOOP("quiz::pack::Place", "tasks' order")},
};

// Each object's words name every key it may hold, and no other.
template <std::size_t N, std::size_t M>
constexpr bool namesAll(const KeyWords (&words)[N], const std::array<const char *, M> &all)
{
    // Equal counts and every key being in all are checked at compile time, so adding a key to a
    // list in keys, or removing one, stops the build until its words here match.
    if (N != M)
        return false;
    for (const KeyWords &w : words)
        if (!keys::contains(all, w.key))
            return false;
    return true;
}
// A single assertion over all fourteen tables; Numbers and Nothing have no table.
static_assert(namesAll(kQuizWords, keys::kQuiz) && namesAll(kTaskWords, keys::kTask)
              && namesAll(kFragmentWords, keys::kFragment) && namesAll(kListWords, keys::kList)
              && namesAll(kLabelWords, keys::kLabel) && namesAll(kFontWords, keys::kFont)
              && namesAll(kExtraWords, keys::kExtraPicture) && namesAll(kPictureWords, keys::kPicture)
              && namesAll(kFinalWords, keys::kFinal) && namesAll(kItemWords, keys::kItem)
              && namesAll(kResultsWords, keys::kResults)
              && namesAll(kMarkingWords, keys::kMarking) && namesAll(kForgiveWords, keys::kForgive)
              && namesAll(kShuffleWords, keys::kShuffle));

// The spans view static tables, so they stay valid after the return.
std::span<const KeyWords> wordsOf(Holds object)
{
    switch (object) {
    case Holds::Quiz: return kQuizWords;
    case Holds::Task: return kTaskWords;
    case Holds::Fragment: return kFragmentWords;
    case Holds::List: return kListWords;
    case Holds::Label: return kLabelWords;
    case Holds::Font: return kFontWords;
    case Holds::Extra: return kExtraWords;
    case Holds::Picture: return kPictureWords;
    case Holds::Final: return kFinalWords;
    case Holds::Item: return kItemWords;
    case Holds::Results: return kResultsWords;
    case Holds::Marking: return kMarkingWords;
    case Holds::Forgive: return kForgiveWords;
    case Holds::Shuffle: return kShuffleWords;
    // An empty span makes every key under a list of numbers or a plain value unknown, so it is
    // quoted as given.
    case Holds::Numbers:
    case Holds::Nothing: break;
    }
    return {};
}

// Translates a text marked in the Place context.
QString placeWords(const char *text) { return QCoreApplication::translate("quiz::pack::Place", text); }

} // namespace

// Walks the steps with object, the kind of value reached so far, starting at the quiz itself. Each
// key is looked up in that kind's table and moves object to what its value holds. For
// tasks[1].fragments[0].region: tasks with index 1 gives "task 2" and Task; fragments with 0 gives
// "fragment 1" and Fragment; region gives "region". A key that no table knows is quoted, and
// object becomes Nothing.
QString whereInWords(const Place &place, const QString &file)
{
    const QList<Place::Step> &steps = place.steps();
    // No steps means the whole file: kQuizFile gets its own words, and any other file is named in
    // quotes.
    if (steps.isEmpty())
        return file == kQuizFile ? placeWords(QT_TRANSLATE_NOOP("quiz::pack::Place", "quiz file"))
                                 : placeWords(QT_TRANSLATE_NOOP("quiz::pack::Place", "file \"%1\"")).arg(file);
    // Past this many steps the words would say little more than how deep a teacher's own value goes.
    constexpr qsizetype kMostWords = 8;
    QStringList words;
    Holds object = Holds::Quiz;
    qsizetype k = 0;
    // The cap counts words, not steps. An entry takes two steps for one word, so a path may run
    // past eight steps before it is cut.
    for (; k < steps.size() && words.size() < kMostWords; ++k) {
        const Place::Step &step = steps[k];
        // Checked before the key is matched, so a list key followed by its index can be worded as
        // a single entry.
        const bool entryNext = k + 1 < steps.size() && steps[k + 1].inList();
        if (step.inList()) {
            // An index the words of its list did not take: a number of a value, or an entry of a teacher's own list.
            words << (object == Holds::Numbers ? placeWords(QT_TRANSLATE_NOOP("quiz::pack::Place", "number %1"))
                                               : placeWords(QT_TRANSLATE_NOOP("quiz::pack::Place", "entry %1")))
                         .arg(step.index + 1);
            // Below an index of numbers or of a teacher's own list nothing more is known, so any
            // later key is quoted.
            object = Holds::Nothing;
            continue;
        }
        const std::span<const KeyWords> known = wordsOf(object);
        // Matches only the exact key: "Tasks" or "tasks " is unknown and gets quoted.
        const auto it = std::ranges::find_if(known, [&](const KeyWords &w) { return step.key == QLatin1String(w.key); });
        if (it == known.end()) {
            words << placeWords(QT_TRANSLATE_NOOP("quiz::pack::Place", "key \"%1\"")).arg(step.key);
            object = Holds::Nothing;
            continue;
        }
        // The next key is looked up among this value's keys, e.g. among task keys after tasks[n].
        object = it->holds;
        if (it->entry && entryNext) {
            // Consumes the index step too: items with index 4 adds "item 5 of the final test", and
            // the loop goes on after the index.
            words << placeWords(it->entry).arg(steps[++k].index + 1);
            continue;
        }
        // The final test is said by its item when one is named: "item 2 of the final test".
        const bool itemNext = object == Holds::Final && k + 2 < steps.size() && !steps[k + 1].inList()
            && steps[k + 1].key == u"items" && steps[k + 2].inList();
        // For final.items[4].answer the key final adds no word, and items then says "item 5 of the
        // final test"; final alone, or final.heading, still says "final test".
        if (!itemNext)
            words << placeWords(it->words);
        // A list named whole holds no object of its own.
        if (it->entry)
            object = Holds::Nothing;
    }
    // k stops short only when the cap was reached with steps left, and the ellipsis shows that the
    // path goes on.
    if (k < steps.size())
        words << QStringLiteral("…");
    return words.join(QStringLiteral(", "));
}

// Words only, with no JSON path. As in describe, the whole line passes through printable, so a
// teacher's quoted key is escaped as well.
QString describeInWords(const Problem &problem)
{
    return printable(whereInWords(problem.place, problem.file) + QStringLiteral(": ") + severity(problem) + u' '
                     + problem.what);
}

// Translated in the Loader context, the same one that jsonSlip and listedProblems use.
QString severity(const Problem &problem)
{
    return problem.warning ? QCoreApplication::translate("quiz::pack::Loader", "warning:")
                           : QCoreApplication::translate("quiz::pack::Loader", "error:");
}

// The file always comes first. The path follows only when the place is not the whole file, and the
// words in parentheses only when the path crosses a known list: "quiz.json: title: error: ..." has
// none.
QString describe(const Problem &problem)
{
    QString line = problem.file;
    if (const QString path = problem.place.text(); !path.isEmpty()) {
        line += QStringLiteral(": ") + path;
        if (const QString words = placeInWords(problem.place); !words.isEmpty())
            line += QStringLiteral(" (%1)").arg(words);
    }
    // printable runs over the whole line, so a file name or key from the pack is escaped along
    // with the message.
    return printable(line + QStringLiteral(": ") + severity(problem) + u' ' + problem.what);
}

QStringList listedProblems(const std::vector<Problem> &problems, QString (*line)(const Problem &))
{
    // All of them in their order when they fit, as --check-pack prints them; when they are cut, errors first: they
    // are what stops the pack, and a pack may hold thousands of warnings before one.
    QStringList lines;
    // At or under kListedProblems every problem is kept in its order, and no count line is added.
    if (problems.size() <= std::size_t(kListedProblems)) {
        for (const Problem &p : problems)
            lines << line(p);
        return lines;
    }
    // Two passes, first errors and then warnings, each kept in order until ten lines are filled.
    // With 3 errors among 23 problems: the 3 errors, the first 7 warnings, then "…and 13 more
    // problem(s)".
    for (const bool warnings : {false, true})
        for (std::size_t i = 0; i < problems.size() && lines.size() < kListedProblems; ++i)
            if (problems[i].warning == warnings)
                lines << line(problems[i]);
    // Counts the problems left out of the list; the min keeps the subtraction from wrapping below
    // zero.
    const std::size_t more = problems.size() - std::min(problems.size(), std::size_t(kListedProblems));
    // translate's %n takes an int, so any count past INT_MAX is shown as INT_MAX.
    const int counted = more > std::size_t(INT_MAX) ? INT_MAX : int(more);
    if (counted > 0)
        lines << QCoreApplication::translate("quiz::pack::Loader", "…and %n more problem(s)", nullptr, counted);
    return lines;
}

// False for an empty list; a single problem that is not a warning makes it true.
bool anyError(const std::vector<Problem> &problems)
{
    return std::ranges::any_of(problems, [](const Problem &p) { return !p.warning; });
}

} // namespace quiz::pack
