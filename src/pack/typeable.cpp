// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/typeable.h"

#include <QChar>
#include <QCoreApplication>

#include <map>
#include <vector>

namespace quiz::pack {

namespace {

QString say(const char *text) { return QCoreApplication::translate("quiz::pack::Loader", text); }

// What a character is to a pupil at a keyboard.
enum class Kind {
    Typed,     // a key types it: a letter, a digit, punctuation, the plain space
    Invisible, // shows as nothing: a format character such as a zero-width space or a bidi control
    Control,   // a control character other than a line break
    LineBreak, // breaks the line, which a one-line field or list cannot hold
    Space,     // looks like a space and is not the space bar's
    Mark,      // a mark that stands on the letter before it
    NoLetter,  // no letter of its own at all: private use, unassigned, half of a pair
};

Kind kindOf(char32_t c)
{
    if (c == U' ')
        return Kind::Typed;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
        return c == U'\n' || c == U'\r' ? Kind::LineBreak : Kind::Control;
    case QChar::Other_Format:
        return Kind::Invisible;
    case QChar::Separator_Space:
        return Kind::Space;
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return Kind::LineBreak;
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return Kind::Mark;
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Other_Surrogate:
        return Kind::NoLetter;
    default:
        return Kind::Typed;
    }
}

// The text's characters one by one, a pair of surrogates as one; half of a pair alone as itself.
std::vector<char32_t> characters(QStringView text)
{
    std::vector<char32_t> out;
    out.reserve(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.push_back(QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else {
            out.push_back(c.unicode());
        }
    }
    return out;
}

QString toText(char32_t c)
{
    // Half of a pair alone is kept as it is: QString::fromUcs4 would make it U+FFFD.
    if (QChar::isSurrogate(c))
        return QString(QChar(char16_t(c)));
    return QString::fromUcs4(&c, 1);
}

// The alphabets a keyboard types whole letters of, with their marks on them:
// a mark over one of their letters is no key of it. Marks of other scripts,
// which their keyboards do type, are theirs.
bool typedWhole(QChar::Script script)
{
    return script == QChar::Script_Latin || script == QChar::Script_Cyrillic || script == QChar::Script_Greek;
}

// A mark the keyboard cannot type: one on a letter of an alphabet typed
// whole, or on no letter at all. A mark after a mark stands on the letter
// before both.
bool untypedMark(const std::vector<char32_t> &cs, std::size_t i)
{
    std::size_t base = i;
    while (base > 0 && kindOf(cs[base - 1]) == Kind::Mark)
        --base;
    return base == 0 || !QChar::isLetter(cs[base - 1]) || typedWhole(QChar::script(cs[base - 1]));
}

// A character known by the name a person knows it by; the rest by their kind.
QString nameOf(char32_t c, Kind kind)
{
    static const std::map<char32_t, const char *> known{
        {0x0009, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a tab")},
        {0x000A, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a line break")},
        {0x000D, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a line break")},
        {0x00A0, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a no-break space")},
        {0x00AD, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a soft hyphen")},
        {0x2007, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a figure space")},
        {0x200B, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a zero-width space")},
        {0x200C, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a zero-width non-joiner")},
        {0x200D, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a zero-width joiner")},
        {0x200E, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a left-to-right mark")},
        {0x200F, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a right-to-left mark")},
        {0x202F, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a narrow no-break space")},
        {0x2060, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a word joiner")},
        {0xFEFF, QT_TRANSLATE_NOOP("quiz::pack::Loader", "a zero-width no-break space (a byte order mark)")},
    };
    if (const auto it = known.find(c); it != known.end())
        return say(it->second);
    // The controls of the writing's direction: embeddings, overrides and isolates.
    if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "a control of the writing's direction"));
    switch (kind) {
    case Kind::Invisible:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "an invisible format character"));
    case Kind::Control:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "a control character"));
    case Kind::LineBreak:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "a line break"));
    case Kind::Space:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "a space other than the plain one"));
    case Kind::NoLetter:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "a character with no letter of its own"));
    case Kind::Mark:
    case Kind::Typed:
        break;
    }
    return {};
}

// Why the character at i cannot be typed, as the end of "... holds %1"; empty when it can.
QString untypedCharacter(const std::vector<char32_t> &cs, std::size_t i)
{
    const char32_t c = cs[i];
    const Kind kind = kindOf(c);
    switch (kind) {
    case Kind::Typed:
        return {};
    case Kind::Space:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader",
                                     "%1 (%2), which looks like a space but is not the one the space bar types"))
            .arg(nameOf(c, kind), codePoint(c));
    case Kind::LineBreak:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "%1 (%2), which a pupil cannot type in a one-line field"))
            .arg(nameOf(c, kind), codePoint(c));
    case Kind::Invisible:
    case Kind::Control:
    case Kind::NoLetter:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "%1 (%2), which a pupil can neither see nor type"))
            .arg(nameOf(c, kind), codePoint(c));
    case Kind::Mark: {
        if (!untypedMark(cs, i))
            return {};
        // A letter and its mark that make one letter, as a keyboard types it.
        if (i > 0 && kindOf(cs[i - 1]) == Kind::Typed) {
            const QString pair = toText(cs[i - 1]) + toText(c);
            if (const QString whole = pair.normalized(QString::NormalizationForm_C); whole != pair)
                return say(QT_TRANSLATE_NOOP("quiz::pack::Loader",
                                             "\"%1\" written as \"%2\" and a mark (%3), where a keyboard types "
                                             "it as one letter"))
                    .arg(whole, toText(cs[i - 1]), codePoint(c));
        }
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader",
                                     "a mark (%1) over or under the letter before it, which a keyboard does not type"))
            .arg(codePoint(c));
    }
    }
    return {};
}

// An alphabet by name, as a person calls it.
QString alphabet(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Latin:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "Latin"));
    case QChar::Script_Cyrillic:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "Cyrillic"));
    case QChar::Script_Greek:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "Greek"));
    default:
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "of another alphabet"));
    }
}

// Letters of two alphabets in one word: the word, said with the letter
// that is not of the alphabet most of the word is in; empty when none.
QString mixedWord(const std::vector<char32_t> &cs)
{
    std::size_t i = 0;
    while (i < cs.size()) {
        // A word: letters and the marks on them. Digits and punctuation are of no alphabet.
        const auto inWord = [&](std::size_t k) { return QChar::isLetter(cs[k]) || kindOf(cs[k]) == Kind::Mark; };
        if (!inWord(i)) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        std::map<QChar::Script, int> counted;
        std::vector<QChar::Script> order;
        for (; i < cs.size() && inWord(i); ++i) {
            const QChar::Script s = QChar::script(cs[i]);
            if (s == QChar::Script_Common || s == QChar::Script_Inherited || s == QChar::Script_Unknown)
                continue;
            if (counted[s]++ == 0)
                order.push_back(s);
        }
        if (order.size() < 2)
            continue;
        // Most of the word is in its alphabet; the first that is the most counted on a tie.
        QChar::Script main = order.front();
        for (const QChar::Script s : order)
            if (counted[s] > counted[main])
                main = s;
        QString word;
        for (std::size_t k = start; k < i; ++k)
            word += toText(cs[k]);
        for (std::size_t k = start; k < i; ++k) {
            const QChar::Script s = QChar::script(cs[k]);
            if (!QChar::isLetter(cs[k]) || s == main || s == QChar::Script_Common || s == QChar::Script_Inherited
                || s == QChar::Script_Unknown)
                continue;
            return say(QT_TRANSLATE_NOOP("quiz::pack::Loader",
                                         "the word \"%1\" mixes alphabets: its letter \"%2\" (%3) is %4, the other "
                                         "letters %5, so the word only looks like the one a pupil types; allowed: "
                                         "the letters of one alphabet in a word"))
                .arg(writtenOut(word), toText(cs[k]), codePoint(cs[k]), alphabet(s), alphabet(main));
        }
    }
    return {};
}

// Whether the character at i is one writtenOut() writes by its number.
bool hidden(const std::vector<char32_t> &cs, std::size_t i)
{
    const Kind kind = kindOf(cs[i]);
    return kind != Kind::Typed && (kind != Kind::Mark || untypedMark(cs, i));
}

} // namespace

QString codePoint(char32_t c)
{
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

QString writtenOut(QStringView text)
{
    const std::vector<char32_t> cs = characters(text);
    QString out;
    for (std::size_t i = 0; i < cs.size(); ++i)
        out += hidden(cs, i) ? u'[' + codePoint(cs[i]) + u']' : toText(cs[i]);
    return out;
}

QString untypeable(QStringView text)
{
    const std::vector<char32_t> cs = characters(text);
    for (std::size_t i = 0; i < cs.size(); ++i)
        if (const QString why = untypedCharacter(cs, i); !why.isEmpty())
            return say(QT_TRANSLATE_NOOP("quiz::pack::Loader",
                                         "\"%1\" holds %2; allowed: letters, digits, punctuation and plain spaces"))
                .arg(writtenOut(text), why);
    if (text.contains(QStringLiteral("  ")))
        return say(QT_TRANSLATE_NOOP("quiz::pack::Loader", "\"%1\" holds two spaces in a row, which a pupil cannot "
                                                           "tell from one; allowed: one space between words"))
            .arg(text);
    return mixedWord(cs);
}

QString looks(QStringView text)
{
    const std::vector<char32_t> cs = characters(text.toString().normalized(QString::NormalizationForm_C));
    QString out;
    for (const char32_t c : cs) {
        switch (kindOf(c)) {
        case Kind::Invisible:
        case Kind::Control:
            break;
        case Kind::Space:
        case Kind::LineBreak:
            if (!out.endsWith(u' '))
                out += u' ';
            break;
        default:
            if (c != U' ' || !out.endsWith(u' '))
                out += toText(c);
        }
    }
    return out.trimmed();
}

qsizetype lookingAlike(const QStringList &names, const QString &text)
{
    const QString seen = looks(text);
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i] != text && looks(names[i]) == seen)
            return i;
    return -1;
}

} // namespace quiz::pack
