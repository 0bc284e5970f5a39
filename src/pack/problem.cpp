// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/problem.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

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

QString jsonSlip(QJsonParseError::ParseError error)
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

QString placeInWords(const Place &place)
{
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
    for (qsizetype k = 1; k < steps.size(); ++k) {
        if (!steps[k].inList() || steps[k - 1].inList())
            continue;
        for (const auto &list : lists)
            if (steps[k - 1].key == list.key)
                words << QCoreApplication::translate("quiz::pack::Place", list.words).arg(steps[k].index + 1);
    }
    return words.join(QStringLiteral(", "));
}

QString severity(const Problem &problem)
{
    return problem.warning ? QCoreApplication::translate("quiz::pack::Loader", "warning:")
                           : QCoreApplication::translate("quiz::pack::Loader", "error:");
}

QString describe(const Problem &problem)
{
    QString line = problem.file;
    if (const QString path = problem.place.text(); !path.isEmpty()) {
        line += QStringLiteral(": ") + path;
        if (const QString words = placeInWords(problem.place); !words.isEmpty())
            line += QStringLiteral(" (%1)").arg(words);
    }
    return printable(line + QStringLiteral(": ") + severity(problem) + u' ' + problem.what);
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

bool anyError(const std::vector<Problem> &problems)
{
    return std::ranges::any_of(problems, [](const Problem &p) { return !p.warning; });
}

} // namespace quiz::pack
