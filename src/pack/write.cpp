// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/write.h"

#include "assets/picture.h"
#include "pack/draft.h"
#include "pack/keys.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

#include <initializer_list>
#include <utility>
#include <vector>

namespace quiz::pack {

namespace {

// A JSON value whose object keys keep the order they were given in.
struct Value {
    // Raw is printed as its text with no quotes or escapes, which is how kept() carries non-whole
    // numbers and null; a default-made Value is an empty object that takes any keys.
    enum class Kind { Text, Number, Flag, Object, List, Raw } kind = Kind::Object;
    QString text;
    int number = 0;
    bool flag = false;
    // An object's members in the order add() or the copy functions put them, since printing writes
    // them in this order; items holds a list's values instead.
    std::vector<std::pair<QString, Value>> members;
    std::vector<Value> items;
    Keys keys;               // an object's; empty: any, as a pack gave them
    // Example: with keys {"a", "b", "c"}, add("b") sets this to 2, so only "c" may follow.
    std::size_t written = 0; // how many of keys are behind the last written
    Value() = default;
    // An object that holds only these keys, written in their order: those the loader reads.
    explicit Value(Keys keys) : keys(keys) {}
    // These implicit constructors let add() take a QString, literal, int or bool directly. Without
    // the const char* one, a string literal would convert to bool by a standard conversion and
    // become a Flag rather than Text.
    Value(const QString &t) : kind(Kind::Text), text(t) {}
    Value(const char *t) : Value(QString::fromUtf8(t)) {}
    Value(int n) : kind(Kind::Number), number(n) {}
    Value(bool f) : kind(Kind::Flag), flag(f) {}
    // The only way to make a List: a vector of Values passed to a constructor would be read as
    // something else.
    static Value list(std::vector<Value> items)
    {
        Value v;
        v.kind = Kind::List;
        v.items = std::move(items);
        return v;
    }
    Value &add(const char *key, Value value)
    {
        // In debug builds, on an object with a key set, each key must be one of that set's keys
        // after the last one written. The keys therefore come in the set's order, each at most
        // once; adding "a" after "b" fails here.
        Q_ASSERT_X(keys.empty() || keys::contains(keys.subspan(written), key), key, "a key the loader does not read here");
        if (!keys.empty())
            written = std::ranges::find(keys, std::string_view(key)) - keys.begin() + 1;
        members.emplace_back(QString::fromLatin1(key), std::move(value));
        return *this;
    }
};

// A list of Number values, which print() writes on one line, e.g. [10, 20].
Value numbers(std::initializer_list<int> values)
{
    std::vector<Value> items;
    for (int v : values)
        items.emplace_back(v);
    return Value::list(std::move(items));
}
// Written as [left, top, width, height], unlike a fragment's region, which gives two corners.
Value rect(const ui::Rect &r) { return numbers({r.left, r.top, r.width, r.height}); }

// A final test's item gives its one answer as text, several as a list: a
// pack written before several were taken reads as it always did.
const char *answerKey(const QStringList &others) { return others.isEmpty() ? "answer" : "answers"; }
// Pairs with answerKey(): plain text under "answer" when there are no others, otherwise a list
// with first at its head under "answers".
Value answers(const QString &first, const QStringList &others)
{
    if (others.isEmpty())
        return first;
    std::vector<Value> all{first};
    all.insert(all.end(), others.begin(), others.end());
    return Value::list(std::move(all));
}
Value place(int left, int top) { return numbers({left, top}); }
Value place(const ui::Place &p) { return place(p.left, p.top); }

QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + u'"';
}

// Appends v to out as JSON indented four spaces per level; depth is the nesting of v, so members
// sit at depth + 1 and the closing bracket at depth.
void print(const Value &v, int depth, QString &out)
{
    const QString indent(4 * (depth + 1), u' '), closing(4 * depth, u' ');
    switch (v.kind) {
    case Value::Kind::Text: out += quoted(v.text); return;
    case Value::Kind::Number: out += QString::number(v.number); return;
    case Value::Kind::Raw: out += v.text; return;
    case Value::Kind::Flag: out += v.flag ? QStringLiteral("true") : QStringLiteral("false"); return;
    case Value::Kind::List: {
        if (v.items.empty()) {
            out += QStringLiteral("[]");
            return;
        }
        // A list of numbers only stays on one line, as [0, 0, 120, 80]; any other list puts each
        // item on its own indented line.
        const bool numbersOnly =
            std::ranges::all_of(v.items, [](const Value &i) { return i.kind == Value::Kind::Number; });
        out += u'[';
        for (std::size_t i = 0; i < v.items.size(); ++i) {
            if (numbersOnly)
                out += i ? QStringLiteral(", ") : QString();
            else
                out += (i ? QStringLiteral(",\n") : QStringLiteral("\n")) + indent;
            print(v.items[i], depth + 1, out);
        }
        // A one-line list closes right after its last number; a multi-line one closes on its own
        // line at the parent's indent.
        out += numbersOnly ? QStringLiteral("]") : u'\n' + closing + u']';
        return;
    }
    case Value::Kind::Object:
        if (v.members.empty()) {
            out += QStringLiteral("{}");
            return;
        }
        out += u'{';
        for (std::size_t i = 0; i < v.members.size(); ++i) {
            // Each member goes on a new line with its key quoted by the same rules as text values.
            out += (i ? QStringLiteral(",\n") : QStringLiteral("\n")) + indent + quoted(v.members[i].first)
                + QStringLiteral(": ");
            print(v.members[i].second, depth + 1, out);
        }
        out += u'\n' + closing + u'}';
        return;
    }
}

// A value kept as a pack gave it.
Value kept(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    case QJsonValue::Bool: return v.toBool();
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // A whole number below 1e9 in size, well inside int's range, becomes a Number, so 3.0
        // writes as 3. Anything else is written with 17 significant digits, enough to give back
        // the same double, e.g. 2.5 as 2.5.
        if (d == std::floor(d) && std::abs(d) < 1e9)
            return int(d);
        Value raw;
        raw.kind = Value::Kind::Raw;
        raw.text = QString::number(d, 'g', 17);
        return raw;
    }
    case QJsonValue::Array: {
        std::vector<Value> items;
        for (const QJsonValue &i : v.toArray())
            items.push_back(kept(i));
        return Value::list(std::move(items));
    }
    case QJsonValue::Object: {
        Value o;
        const QJsonObject object = v.toObject();
        // QJsonObject iterates its keys in sorted order, so a kept object's members come out
        // sorted rather than in the order the file had them.
        for (auto k = object.begin(); k != object.end(); ++k)
            o.members.emplace_back(k.key(), kept(k.value()));
        return o;
    }
    default: {
        Value raw;
        raw.kind = Value::Kind::Raw;
        // Null and any other type are written as the bare word null.
        raw.text = QStringLiteral("null");
        return raw;
    }
    }
}

// An object kept as a pack gave it, the keys the loader reads in its order first, as a teacher reads them.
Value keptInOrder(const QJsonValue &v, Keys order)
{
    if (!v.isObject())
        return kept(v);
    const QJsonObject object = v.toObject();
    Value o;
    for (const char *key : order)
        if (object.contains(QLatin1String(key)))
            o.members.emplace_back(QString::fromLatin1(key), kept(object.value(QLatin1String(key))));
    for (auto k = object.begin(); k != object.end(); ++k)
        if (!keys::contains(order, k.key().toUtf8().constData()))
            o.members.emplace_back(k.key(), kept(k.value()));
    return o;
}

// Six lowercase hex digits after '#', zero-padded: 0xFF8000 gives "#ff8000", 0x00FF00 gives
// "#00ff00".
QString colour(ui::Colour c) { return QStringLiteral("#%1").arg(c.rgb, 6, 16, QLatin1Char('0')); }

// face and px are always written; bold and italic only when on, so their absence means off.
Value font(const ui::FontDef &f)
{
    Value o(keys::kFont);
    o.add("face", f.face == ui::Face::Comic ? "comic" : "sans").add("px", f.px);
    if (f.bold)
        o.add("bold", true);
    if (f.italic)
        o.add("italic", true);
    return o;
}

// Builds the Value tree of a whole Pack for writeQuiz(). It holds a reference to the pack, which
// must outlive it.
class Writer {
public:
    explicit Writer(const Pack &pack) : m_pack(pack) {}

    Value quiz() const
    {
        const Quiz &q = m_pack.quiz();
        Value root(keys::kQuiz);
        // A full quiz states kWrittenFormat, while writeDraft() states kFormat.
        root.add("format", kWrittenFormat);
        if (!q.id.isEmpty())
            root.add("id", q.id);
        if (!q.title.isEmpty())
            root.add("title", q.title);
        if (!q.mark.isEmpty())
            root.add("mark", q.mark);
        std::vector<Value> tasks;
        for (const Task &t : q.tasks)
            tasks.push_back(task(t));
        root.add("tasks", Value::list(std::move(tasks)));
        if (!q.finalTest.items.isEmpty())
            root.add("final", finalTest(q.finalTest));
        Value results(keys::kResults);
        // The three texts of the results are written even when empty; picture and review only when
        // set.
        results.add("title", q.results.title).add("farewell", q.results.farewell).add("exit", q.results.exit);
        if (!q.results.picture.isEmpty())
            results.add("picture", picture(q.results.picture));
        if (q.results.review)
            results.add("review", true);
        root.add("results", std::move(results));
        // Marking is optional: with none set, no "marking" key is written at all.
        if (const auto &marking = q.marking) {
            Value o(keys::kMarking);
            o.add("five", marking->thresholds.five).add("four", marking->thresholds.four)
                .add("three", marking->thresholds.three).add("shown", marking->shown);
            root.add("marking", std::move(o));
        }
        // Written only when it asks for something: a pack that shuffles nothing reads as it always did.
        if (const Shuffle &s = q.shuffle; s.any()) {
            Value o(keys::kShuffle);
            // Written in the order names, pieces, tasks, each only when on.
            for (const auto &[key, on] : {std::pair{"names", s.names}, {"pieces", s.pieces}, {"tasks", s.tasks}})
                if (on)
                    o.add(key, true);
            root.add("shuffle", std::move(o));
        }
        return root;
    }

private:
    // A picture of the catalogue as a pack names it: its file and the size it is shown at.
    Value picture(const QString &name) const
    {
        // Asserts that the name is in the catalogue and is a whole picture, not a fragment cut
        // from one.
        const assets::Picture *p = m_pack.pictures().find(name);
        Q_ASSERT(p && !p->isFragment());
        Value o(keys::kPicture);
        o.add("file", p->art).add("width", p->width).add("height", p->height);
        // Only a hard alpha is marked transparent; any other alpha writes no key.
        if (p->alpha == assets::Alpha::Hard)
            o.add("transparent", true);
        return o;
    }

    Value task(const Task &t) const
    {
        Value o(keys::kTask);
        o.add("caption", t.caption);
        // Left out when it equals kTaskLine, so a missing taskLine stands for the default.
        if (t.taskLine != kTaskLine)
            o.add("taskLine", t.taskLine);
        o.add("taskLineLeft", t.taskLineLeft).add("clockLeft", t.clockLeft);
        // A task's photo is always its picture number 1 in the catalogue.
        o.add("photo", picture(taskPicture(t.number, 1))).add("photoPlace", place(t.photoLeft, t.photoTop));
        std::vector<Value> fragments;
        for (const Fragment &f : t.fragments) {
            // The region comes from the fragment's catalogue picture and is written as its two
            // corners x0, y0, x1, y1.
            const assets::Region r = m_pack.pictures().find(taskPicture(t.number, f.number))->region;
            Value fragment(keys::kFragment);
            fragment.add("region", numbers({r.x0, r.y0, r.x1, r.y1})).add("button", rect(f.button));
            // No caption: the one that fits its button.
            if (!f.caption.isEmpty())
                fragment.add("caption", f.caption);
            // "narrow" stands for the font kNarrowFragmentFont; any other font writes no key.
            if (f.font == ui::kNarrowFragmentFont)
                fragment.add("narrow", true);
            fragment.add("tabIndex", f.tabIndex).add("place", place(f.loose));
            fragments.push_back(std::move(fragment));
        }
        o.add("fragments", Value::list(std::move(fragments)));
        std::vector<Value> names(t.names.begin(), t.names.end());
        o.add("names", Value::list(std::move(names))).add("answer", t.answer);
        Value list(keys::kList);
        list.add("place", place(t.comboLeft, t.comboTop)).add("tabIndex", t.comboTabIndex);
        o.add("list", std::move(list));
        o.add("assemblyLight", place(t.assemblyLightLeft, t.assemblyLightTop))
            .add("checkLight", place(t.checkLightLeft, t.checkLightTop))
            .add("arrowLeft", t.arrowLeft);
        std::vector<Value> labels;
        for (const ui::LabelDef &l : t.extraLabels) {
            Value label(keys::kLabel);
            label.add("name", l.name).add("rect", rect(l.rect)).add("text", l.text).add("font", font(l.font));
            // Colours are written only when set, the border only when single, the alignment only
            // when centred, and wrap only when on, so each missing key means the default.
            if (l.colour.isSet())
                label.add("colour", colour(l.colour));
            if (l.background.isSet())
                label.add("background", colour(l.background));
            if (l.border == ui::Border::Single)
                label.add("border", true);
            if (l.align == ui::Align::Centre)
                label.add("align", "centre");
            if (l.wrap)
                label.add("wrap", true);
            labels.push_back(std::move(label));
        }
        if (!labels.empty())
            o.add("labels", Value::list(std::move(labels)));
        std::vector<Value> pictures;
        for (const ui::PictureDef &p : t.extraPictures) {
            Value extra(keys::kExtraPicture);
            extra.add("name", p.name).add("picture", picture(p.picture)).add("rect", rect(p.rect))
                .add("spoken", p.spoken);
            pictures.push_back(std::move(extra));
        }
        if (!pictures.empty())
            o.add("pictures", Value::list(std::move(pictures)));
        return o;
    }

    Value finalTest(const FinalTest &test) const
    {
        Value o(keys::kFinal);
        o.add("caption", test.caption).add("heading", test.heading).add("note", test.note);
        // Written only when it differs from a default-made Forgiving, and then both of its values
        // are written.
        if (test.forgiving != tasks::Forgiving())
            o.add("forgive", Value(keys::kForgive).add("case", test.forgiving.letterCase).add("spaces", test.forgiving.spaces));
        std::vector<Value> items;
        for (const NamingItem &i : test.items) {
            Value item(keys::kItem);
            // answerKey() and answers() are given the same otherOptions list, so the key always
            // matches the shape of its value.
            item.add("picture", picture(i.picture)).add("photo", i.photo).add("photoRect", rect(i.photoRect))
                .add("field", i.field).add("fieldRect", rect(i.fieldRect)).add("tabIndex", i.tabIndex)
                .add(answerKey(i.otherAnswers), answers(i.answer, i.otherAnswers)).add("hint", i.hint)
                .add("light", place(i.light));
            items.push_back(std::move(item));
        }
        o.add("items", Value::list(std::move(items)));
        return o;
    }

    const Pack &m_pack;
};

} // namespace

// Writes the short form of a draft: loader-ordered tasks and final-test items made from the
// draft's own fields. Other top-level keys are copied from draft.kept when present, in the
// loader's order.
QByteArray writeDraft(const Draft &draft)
{
    Value root(keys::kQuiz);
    root.add("$schema", "file:///usr/share/instrument-quiz/quiz.schema.json").add("format", kFormat);
    if (draft.kept.contains(QLatin1String("id")))
        root.add("id", kept(draft.kept.value(QLatin1String("id"))));
    if (draft.kept.contains(QLatin1String("title")))
        root.add("title", kept(draft.kept.value(QLatin1String("title"))));
    if (draft.kept.contains(QLatin1String("mark")))
        root.add("mark", kept(draft.kept.value(QLatin1String("mark"))));
    std::vector<Value> tasks;
    for (const DraftTask &t : draft.tasks) {
        Value task(keys::shortForm::kTask);
        if (t.kept.contains(QLatin1String("caption")))
            task.add("caption", kept(t.kept.value(QLatin1String("caption"))));
        task.add("photo", t.photo);
        std::vector<Value> fragments;
        for (qsizetype j = 0; j < t.regions.size(); ++j) {
            const QRect &r = t.regions[j];
            Value fragment(keys::shortForm::kFragment);
            // QRect's right() and bottom() are inclusive, so QRect(10, 20, 30, 40) writes [10, 20,
            // 39, 59].
            fragment.add("region", numbers({r.left(), r.top(), r.right(), r.bottom()}));
            // QList::value() gives an empty string past the end, so regions beyond the last
            // caption get no caption key.
            if (!t.captions.value(j).isEmpty())
                fragment.add("caption", t.captions[j]);
            fragments.push_back(std::move(fragment));
        }
        task.add("fragments", Value::list(std::move(fragments)));
        std::vector<Value> names(t.names.begin(), t.names.end());
        task.add("names", Value::list(std::move(names)));
        task.add("answer", t.answer);
        tasks.push_back(std::move(task));
    }
    root.add("tasks", Value::list(std::move(tasks)));
    // kept() of the kept final-test fields is an object with no key set, so "items" is appended
    // after them without an order check.
    if (!draft.items.empty() || !draft.finalKept.isEmpty()) {
        Value test = kept(draft.finalKept);
        std::vector<Value> items;
        for (const DraftItem &i : draft.items)
            items.push_back(Value(keys::shortForm::kItem)
                                .add("picture", i.picture)
                                .add(answerKey(i.otherAnswers), answers(i.answer, i.otherAnswers)));
        test.add("items", Value::list(std::move(items)));
        root.add("final", std::move(test));
    }
    // Results are copied with kept(), whose members come out in sorted key order; marking uses
    // keptInOrder() to put the loader's keys first.
    if (draft.kept.contains(QLatin1String("results")))
        root.add("results", kept(draft.kept.value(QLatin1String("results"))));
    if (draft.kept.contains(QLatin1String("marking")))
        root.add("marking", keptInOrder(draft.kept.value(QLatin1String("marking")), keys::kMarking));
    // As given, unless it shuffles nothing: then, as the quiz writes it, not at all.
    if (const QJsonValue shuffle = draft.kept.value(QLatin1String("shuffle"));
        !shuffle.isUndefined()
        && !(shuffle.isObject() && std::ranges::all_of(shuffle.toObject(), [](const QJsonValue &v) {
                 return v == QJsonValue(false);
             })))
        root.add("shuffle", keptInOrder(shuffle, keys::kShuffle));
    QString out;
    // The text ends in a newline and is encoded as UTF-8.
    print(root, 0, out);
    return (out + u'\n').toUtf8();
}

// Prints the Writer's tree of the whole pack the same way writeDraft() prints a draft.
QByteArray writeQuiz(const Pack &pack)
{
    QString out;
    print(Writer(pack).quiz(), 0, out);
    return (out + u'\n').toUtf8();
}

} // namespace quiz::pack
