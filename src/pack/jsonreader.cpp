// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/jsonreader.h"

#include "pack/pack.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace quiz::pack {

// Recorded as an error, not a warning, against file, which is quiz.json unless a caller names
// another.
void JsonReader::error(const Place &place, const QString &what, const QString &file)
{
    m_problems.push_back({file, place, what, false});
}

// Warnings are always about quiz.json and are flagged so they do not count as errors.
void JsonReader::warn(const Place &place, const QString &what) { m_problems.push_back({kQuizFile, place, what, true}); }

// An undefined value falls out of the switch to "nothing"; callers that meet a number say its
// value instead of this name.
QString JsonReader::typeName(const QJsonValue &v)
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

// Example: "px": 3.5 reports "must be a whole number from 6 to 96, not 3.5"; a number is written
// with up to 12 significant digits.
void JsonReader::wrong(const Place &place, const QJsonValue &v, const QString &wanted)
{
    if (v.isUndefined())
        error(place, QCoreApplication::translate("quiz::pack::Loader", "is missing; it must be %1").arg(wanted));
    else if (v.isDouble())
        error(place, QCoreApplication::translate("quiz::pack::Loader", "must be %1, not %2")
                         .arg(wanted, QString::number(v.toDouble(), 'g', 12)));
    else
        error(place, QCoreApplication::translate("quiz::pack::Loader", "must be %1, not %2").arg(wanted, typeName(v)));
}

// A key outside allowed is only warned of, with the allowed keys listed, so reading goes on and
// every unknown key is reported.
void JsonReader::checkKeys(const QJsonObject &o, const Place &path, Keys allowed)
{
    QStringList names;
    for (const char *a : allowed)
        names << QString::fromLatin1(a);
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!names.contains(it.key()))
            warn(path.at(it.key()),
                 QCoreApplication::translate("quiz::pack::Loader", "unknown key \"%1\" is left out; known here: %2")
                     .arg(it.key(), names.join(QStringLiteral(", "))));
}

std::optional<QJsonObject> JsonReader::object(const QJsonValue &v, const Place &path)
{
    if (!v.isObject()) {
        wrong(path, v, QCoreApplication::translate("quiz::pack::Loader", "an object { ... }"));
        return std::nullopt;
    }
    return v.toObject();
}

// An absent list is an empty one only where no entries are required; with min above 0 an absent
// list is reported missing.
std::optional<QJsonArray> JsonReader::list(const QJsonObject &o, const Place &path, const char *key, int min, int max)
{
    const QJsonValue v = o.value(QLatin1String(key));
    const Place p = path.at(key);
    if (v.isUndefined() && min == 0)
        return QJsonArray();
    if (!v.isArray()) {
        wrong(p, v, QCoreApplication::translate("quiz::pack::Loader", "a list [ ... ]"));
        return std::nullopt;
    }
    const QJsonArray a = v.toArray();
    // Example: min 1, max 3 and five entries reports "has 5 entries; allowed: 1 to 3" and gives
    // nothing, so eachObject reads none of them.
    if (a.size() < min || a.size() > max) {
        error(p, QCoreApplication::translate("quiz::pack::Loader", "has %1 entries; allowed: %2 to %3")
                     .arg(a.size())
                     .arg(min)
                     .arg(max));
        return std::nullopt;
    }
    return a;
}

std::optional<int> JsonReader::integer(const QJsonValue &v, const Place &path, int min, int max)
{
    const double d = v.toDouble();
    if (!v.isDouble() || !std::isfinite(d) || d != std::floor(d) || d < min || d > max) {
        wrong(path, v,
              QCoreApplication::translate("quiz::pack::Loader", "a whole number from %1 to %2").arg(min).arg(max));
        return std::nullopt;
    }
    return int(d);
}

std::optional<int> JsonReader::integer(const QJsonObject &o, const Place &path, const char *key, int min, int max)
{
    return integer(o.value(QLatin1String(key)), path.at(key), min, max);
}

// The checks run in order and stop at the first failure, so each text has at most one problem
// reported.
std::optional<QString> JsonReader::text(const QJsonValue &v, const Place &path)
{
    if (!v.isString()) {
        wrong(path, v, QCoreApplication::translate("quiz::pack::Loader", "a text in quotes"));
        return std::nullopt;
    }
    const QString t = v.toString();
    // A text of only spaces counts as empty.
    if (t.trimmed().isEmpty()) {
        error(path, QCoreApplication::translate("quiz::pack::Loader", "is empty; a text is needed"));
        return std::nullopt;
    }
    // The length is counted in UTF-16 units, so a character outside the Basic Multilingual Plane
    // counts as two.
    if (t.size() > kMaxTextLength) {
        error(path, QCoreApplication::translate("quiz::pack::Loader", "is %1 characters long; allowed: up to %2")
                        .arg(t.size())
                        .arg(kMaxTextLength));
        return std::nullopt;
    }
    for (QChar c : t) {
        // A tab or carriage return is a control character too and is refused; "\t" is reported as
        // U+0009.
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

std::optional<QString> JsonReader::text(const QJsonObject &o, const Place &path, const char *key,
                                    std::optional<QString> fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // The fallback is used only when the key is absent; a value that is present but wrong is still
    // checked and reported.
    if (v.isUndefined() && fallback)
        return fallback;
    return text(v, path.at(key));
}

// An absent flag is false; a value of another kind is reported but still gives toBool's false, so
// reading goes on.
bool JsonReader::flag(const QJsonObject &o, const Place &path, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return false;
    if (!v.isBool())
        wrong(path.at(key), v, QCoreApplication::translate("quiz::pack::Loader", "true or false"));
    return v.toBool();
}

std::optional<std::vector<int>> JsonReader::numbers(const QJsonValue &v, const Place &path, int count, const char *form)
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
    // Every entry is checked even after a bad one, so each bad entry is reported at its own index;
    // 0 stands in for a bad entry so later entries keep their indexes.
    for (qsizetype i = 0; i < a.size(); ++i) {
        const auto n = integer(a[i], path.at(i), 0, kMaxTwips);
        ok = ok && n;
        out.push_back(n.value_or(0));
    }
    return ok ? std::optional(out) : std::nullopt;
}

std::optional<ui::Rect> JsonReader::rect(const QJsonObject &o, const Place &path, const char *key)
{
    const Place p = path.at(key);
    const auto n = numbers(o.value(QLatin1String(key)), p, 4,
                           QT_TRANSLATE_NOOP("quiz::pack::Loader", "[left, top, width, height] in twips"));
    if (!n)
        return std::nullopt;
    // Left and top may be 0, but a zero width or height is refused after the numbers themselves
    // pass.
    if ((*n)[2] == 0 || (*n)[3] == 0) {
        error(p, QCoreApplication::translate("quiz::pack::Loader", "has no area; width and height must be above 0"));
        return std::nullopt;
    }
    return ui::Rect{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

std::optional<ui::Place> JsonReader::place(const QJsonObject &o, const Place &path, const char *key)
{
    const auto n = numbers(o.value(QLatin1String(key)), path.at(key), 2,
                           QT_TRANSLATE_NOOP("quiz::pack::Loader", "[left, top] in twips"));
    return n ? std::optional(ui::Place{(*n)[0], (*n)[1]}) : std::nullopt;
}

// An absent colour is not a problem and gives a default Colour.
std::optional<ui::Colour> JsonReader::colour(const QJsonObject &o, const Place &path, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return ui::Colour{};
    static const QRegularExpression form(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    // The pattern is anchored and allows exactly six hex digits after '#', so "#c00" and "c00000"
    // are both refused.
    if (!v.isString() || !form.match(v.toString()).hasMatch()) {
        error(path.at(key),
              QCoreApplication::translate("quiz::pack::Loader", "must be a colour such as \"#c00000\""));
        return std::nullopt;
    }
    // mid(1) drops the '#' and the rest is read in base 16: "#c00000" gives 0xC00000.
    return ui::rgb(v.toString().mid(1).toInt(nullptr, 16));
}

std::optional<ui::FontDef> JsonReader::font(const QJsonObject &o, const Place &path, const char *key)
{
    const Place p = path.at(key);
    const auto f = object(o.value(QLatin1String(key)), p);
    if (!f)
        return std::nullopt;
    checkKeys(*f, p, keys::kFont);
    ui::FontDef def;
    // A missing face reads as an empty text and is reported at "face" like any other face that is
    // not allowed.
    const QString face = f->value(QLatin1String("face")).toString();
    if (face == u"sans")
        def.face = ui::Face::Sans;
    else if (face == u"comic")
        def.face = ui::Face::Comic;
    else {
        error(p.at("face"),
              QCoreApplication::translate("quiz::pack::Loader", "must be \"sans\" or \"comic\""));
        return std::nullopt;
    }
    // The size must be a whole number from 6 to 96; bold and italic may be left out and are then
    // false.
    const auto px = integer(*f, p, "px", 6, 96);
    if (!px)
        return std::nullopt;
    def.px = *px;
    def.bold = flag(*f, p, "bold");
    def.italic = flag(*f, p, "italic");
    return def;
}

} // namespace quiz::pack
