// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/jsontext.h"

#include <QCoreApplication>
#include <QByteArrayView>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>

namespace quiz::pack {

namespace {

QString notText(qsizetype line)
{
    return QCoreApplication::translate(
               "quiz::pack::Loader",
               "is not saved as UTF-8 (line %1 is not UTF-8 text); save it as UTF-8 in your editor; "
               "allowed: UTF-8, or UTF-16 or UTF-32 with a byte order mark")
        .arg(line);
}

// The line of the first byte that is not UTF-8 text, or 0 when every byte is.
qsizetype firstLineNotUtf8(QByteArrayView s)
{
    qsizetype line = 1;
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n;) {
        const uchar c = uchar(s[i]);
        if (c == 0)
            return line;
        if (c < 0x80) {
            line += c == '\n';
            ++i;
            continue;
        }
        // Only the well-formed sequences: no overlong form, no surrogate,
        // nothing past U+10FFFF, none cut short.
        qsizetype length = 0;
        uchar low = 0x80, high = 0xBF; // of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            low = c == 0xE0 ? 0xA0 : low;
            high = c == 0xED ? 0x9F : high;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            low = c == 0xF0 ? 0x90 : low;
            high = c == 0xF4 ? 0x8F : high;
        } else {
            return line;
        }
        if (n - i < length || uchar(s[i + 1]) < low || uchar(s[i + 1]) > high)
            return line;
        for (qsizetype k = 2; k < length; ++k)
            if ((uchar(s[i + k]) & 0xC0) != 0x80)
                return line;
        i += length;
    }
    return 0;
}

JsonText fromUtf8(QByteArrayView s)
{
    if (const qsizetype line = firstLineNotUtf8(s))
        return {{}, notText(line)};
    return {s.toByteArray(), {}};
}

// Text of code units `width` bytes wide (UTF-16 or UTF-32) in the byte
// order given, after its mark, as UTF-8.
JsonText fromWide(QByteArrayView s, int width, bool bigEndian)
{
    const auto unit = [&](qsizetype at) {
        char32_t u = 0;
        for (int k = 0; k < width; ++k)
            u = u << 8 | uchar(s[at + (bigEndian ? k : width - 1 - k)]);
        return u;
    };
    QString text;
    text.reserve(s.size() / width);
    qsizetype line = 1;
    qsizetype i = 0;
    for (; s.size() - i >= width; i += width) {
        const char32_t u = unit(i);
        if (width == 2 && QChar::isHighSurrogate(u) && s.size() - i >= 4 && QChar::isLowSurrogate(unit(i + 2))) {
            text += QChar(char16_t(u));
            text += QChar(char16_t(unit(i + 2)));
            i += 2;
            continue;
        }
        if (u == 0 || QChar::isSurrogate(u) || u > QChar::LastValidCodePoint)
            return {{}, notText(line)};
        line += u == u'\n';
        if (QChar::requiresSurrogates(u)) {
            text += QChar(QChar::highSurrogate(u));
            text += QChar(QChar::lowSurrogate(u));
        } else {
            text += QChar(char16_t(u));
        }
    }
    if (i != s.size()) // a unit cut short at the end
        return {{}, notText(line)};
    return {text.toUtf8(), {}};
}

// A key as a place shows it: a long one is cut, so that a report stays a line.
QString shown(const QString &key)
{
    if (key.size() <= kMaxKeyShown)
        return key;
    const qsizetype keep = key.at(kMaxKeyShown - 1).isHighSurrogate() ? kMaxKeyShown - 1 : kMaxKeyShown;
    return key.left(keep) + QStringLiteral("...");
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Qt's reader takes no deeper nesting; text nested deeper is not read here.
constexpr qsizetype kMaxDepth = 1024;
// The lines of a key given more than twice named in its report.
constexpr std::size_t kMaxLinesShown = 5;

// Reads JSON text once, keeping the keys of each object open around the
// place it has reached.
class KeyReader {
public:
    explicit KeyReader(QByteArrayView text) : m_s(text) {}

    std::vector<TextProblem> run();

private:
    struct Given {
        QString key;
        qsizetype count = 0;
        qsizetype secondAt = 0;       // the byte where it is given the second time
        std::array<qsizetype, kMaxLinesShown> lines{}; // the first few lines it stands on, each once
        std::size_t lineCount = 0;
        bool moreLines = false; // it stands on more lines than these
    };
    struct Frame {
        bool object = false;
        qsizetype index = 0;            // a list's entry being read
        bool wantKey = true;            // an object's next text is a key
        QString key;                    // the key of an object's value being read
        std::vector<Given> given;       // an object's keys in the order they first come
        QHash<QString, qsizetype> keys; // where each is in given, once there are many
    };
    struct Found {
        qsizetype again; // where the key is given the second time
        Place place;
        QString what;
    };

    // The text starting at the quote at i, taken into key if that is given;
    // the place after its closing quote, or -1 where it does not end.
    qsizetype readText(qsizetype i, QString *key);
    void keyOf(Frame &frame, const QString &key, qsizetype at, qsizetype line);
    // The object on top of the stack ends: its keys given twice are found.
    void closeObject();
    Place placeOf(std::size_t depth) const;
    std::vector<TextProblem> finish();

    QByteArrayView m_s;
    qsizetype m_line = 1;
    std::vector<Frame> m_stack;
    std::vector<Found> m_found; // the earliest, by where the key is given again
    qsizetype m_more = 0;       // keys given twice that are not in m_found
};

std::vector<TextProblem> KeyReader::run()
{
    const qsizetype n = m_s.size();
    for (qsizetype i = 0; i < n;) {
        const char c = m_s[i];
        switch (c) {
        case '\n':
            ++m_line;
            ++i;
            break;
        case '{':
        case '[':
            if (qsizetype(m_stack.size()) >= kMaxDepth)
                return finish();
            m_stack.push_back({.object = c == '{'});
            ++i;
            break;
        case '}':
        case ']':
            if (m_stack.empty() || m_stack.back().object != (c == '}'))
                return finish();
            if (c == '}')
                closeObject();
            m_stack.pop_back();
            if (m_stack.empty())
                return finish(); // the text's one value has ended
            ++i;
            break;
        case ',':
            if (!m_stack.empty()) {
                Frame &top = m_stack.back();
                if (top.object)
                    top.wantKey = true;
                else
                    ++top.index;
            }
            ++i;
            break;
        case '"': {
            Frame *top = m_stack.empty() ? nullptr : &m_stack.back();
            if (top && top->object && top->wantKey) {
                QString key;
                const qsizetype start = i, line = m_line;
                if ((i = readText(i, &key)) < 0)
                    return finish();
                top->wantKey = false;
                keyOf(*top, key, start, line);
            } else if ((i = readText(i, nullptr)) < 0) {
                return finish();
            }
            break;
        }
        default: // white space, ':', and the letters of numbers, true, false and null
            ++i;
            break;
        }
    }
    return finish();
}

qsizetype KeyReader::readText(qsizetype i, QString *key)
{
    const qsizetype n = m_s.size();
    qsizetype plain = ++i; // the start of the characters since the last escape
    const auto flush = [&](qsizetype end) {
        if (key)
            *key += QString::fromUtf8(m_s.sliced(plain, end - plain));
    };
    while (i < n) {
        const char c = m_s[i];
        if (c == '"') {
            flush(i);
            return i + 1;
        }
        if (c != '\\') {
            m_line += c == '\n';
            ++i;
            continue;
        }
        flush(i);
        if (n - i < 2)
            return -1;
        const char e = m_s[i + 1];
        char16_t u = 0;
        qsizetype length = 2;
        switch (e) {
        case '"': case '\\': case '/': u = char16_t(e); break;
        case 'b': u = u'\b'; break;
        case 'f': u = u'\f'; break;
        case 'n': u = u'\n'; break;
        case 'r': u = u'\r'; break;
        case 't': u = u'\t'; break;
        case 'u': {
            // Each \uXXXX is one UTF-16 unit, a surrogate pair two of them, as Qt's reader takes it.
            if (n - i < 6)
                return -1;
            for (qsizetype k = i + 2; k < i + 6; ++k) {
                const int digit = hexDigit(m_s[k]);
                if (digit < 0)
                    return -1;
                u = char16_t(u << 4 | digit);
            }
            length = 6;
            break;
        }
        default:
            return -1;
        }
        if (key)
            *key += QChar(u);
        i += length;
        plain = i;
    }
    return -1;
}

void KeyReader::keyOf(Frame &frame, const QString &key, qsizetype at, qsizetype line)
{
    // Most objects have a few keys, looked through faster than hashed.
    constexpr std::size_t kFew = 16;
    qsizetype index = -1;
    if (frame.given.size() <= kFew) {
        const auto known = std::ranges::find(frame.given, key, &Given::key);
        index = known == frame.given.end() ? -1 : known - frame.given.begin();
    } else {
        index = frame.keys.value(key, -1);
    }
    if (index < 0) {
        index = qsizetype(frame.given.size());
        frame.given.push_back({.key = key});
        if (frame.given.size() > kFew) {
            if (frame.keys.isEmpty())
                for (std::size_t k = 0; k + 1 < frame.given.size(); ++k)
                    frame.keys.insert(frame.given[k].key, qsizetype(k));
            frame.keys.insert(key, index);
        }
    }
    Given &given = frame.given[std::size_t(index)];
    if (++given.count == 2)
        given.secondAt = at;
    if (given.lineCount == 0 || given.lines[given.lineCount - 1] != line) {
        if (given.lineCount < kMaxLinesShown)
            given.lines[given.lineCount++] = line;
        else
            given.moreLines = true;
    }
    frame.key = key;
}

Place KeyReader::placeOf(std::size_t depth) const
{
    Place place;
    for (std::size_t d = 1; d <= depth; ++d) {
        const Frame &outer = m_stack[d - 1];
        place = outer.object ? place.at(shown(outer.key)) : place.at(outer.index);
    }
    return place;
}

void KeyReader::closeObject()
{
    const Frame &object = m_stack.back();
    std::vector<const Given *> twice;
    for (const Given &given : object.given)
        if (given.count > 1)
            twice.push_back(&given);
    if (twice.empty())
        return;
    // Told in the order they are given again, as far as told at all.
    std::ranges::sort(twice, {}, &Given::secondAt);
    Place objectPlace;
    bool placed = false;
    for (std::size_t k = 0; k < twice.size(); ++k) {
        const Given *given = twice[k];
        if (qsizetype(m_found.size()) >= kMaxKeysTwiceShown && given->secondAt > m_found.back().again) {
            m_more += qsizetype(twice.size() - k); // these come later still
            return;
        }
        if (!placed) {
            objectPlace = placeOf(m_stack.size() - 1);
            placed = true;
        }
        QStringList lines;
        for (std::size_t l = 0; l < given->lineCount; ++l)
            lines << QString::number(given->lines[l]);
        QString where;
        if (lines.size() == 1)
            where = QCoreApplication::translate("quiz::pack::Loader", "on line %1").arg(lines.front());
        else if (given->moreLines)
            where = QCoreApplication::translate("quiz::pack::Loader", "lines %1 and later ones")
                        .arg(lines.join(QStringLiteral(", ")));
        else
            where = QCoreApplication::translate("quiz::pack::Loader", "lines %1 and %2")
                        .arg(lines.mid(0, lines.size() - 1).join(QStringLiteral(", ")), lines.back());
        const QString times = given->count == 2 ? QCoreApplication::translate("quiz::pack::Loader", "twice")
                                                : QCoreApplication::translate("quiz::pack::Loader", "%n time(s)",
                                                                              nullptr, int(given->count));
        Found found{
            given->secondAt, objectPlace.at(shown(given->key)),
            QCoreApplication::translate("quiz::pack::Loader",
                                        "is given %1 (%2); allowed: each key once in an object, so keep one of them")
                .arg(times, where)};
        const auto after = std::ranges::upper_bound(m_found, found.again, {}, &Found::again);
        m_found.insert(after, std::move(found));
        if (qsizetype(m_found.size()) > kMaxKeysTwiceShown) {
            m_found.pop_back();
            ++m_more;
        }
    }
}

std::vector<TextProblem> KeyReader::finish()
{
    std::vector<TextProblem> problems;
    for (Found &f : m_found)
        problems.push_back({std::move(f.place), std::move(f.what)});
    if (m_more > 0)
        problems.push_back({{},
                            QCoreApplication::translate("quiz::pack::Loader",
                                                        "%n more key(s) given twice further on; allowed: each key "
                                                        "once in an object, so keep one of each",
                                                        nullptr, int(m_more))});
    return problems;
}

} // namespace

JsonText jsonText(const QByteArray &bytes)
{
    const QByteArrayView s(bytes);
    // The marks, the longer first: FF FE 00 00 is UTF-32's, not UTF-16's and a NUL.
    if (s.startsWith(QByteArrayView("\xEF\xBB\xBF", 3)))
        return fromUtf8(s.sliced(3));
    if (s.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return fromWide(s.sliced(4), 4, true);
    if (s.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)))
        return fromWide(s.sliced(4), 4, false);
    if (s.startsWith(QByteArrayView("\xFE\xFF", 2)))
        return fromWide(s.sliced(2), 2, true);
    if (s.startsWith(QByteArrayView("\xFF\xFE", 2)))
        return fromWide(s.sliced(2), 2, false);
    return fromUtf8(s);
}

std::vector<TextProblem> keysGivenTwice(const QByteArray &text)
{
    return KeyReader(text).run();
}

} // namespace quiz::pack
