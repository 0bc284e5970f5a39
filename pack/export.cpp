// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/export.h"

#include "app/quizdef.h"
#include "assets/pictures.h"
#include "assets/picturetable.h"
#include "assets/text.h"
#include "pack/newfile.h"
#include "pack/pack.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cerrno>
#include <map>

namespace quiz::pack {

namespace {

QJsonArray numbers(std::initializer_list<int> values)
{
    QJsonArray a;
    for (int v : values)
        a.append(v);
    return a;
}
QJsonArray rect(const ui::Rect &r) { return numbers({r.left, r.top, r.width, r.height}); }
QJsonArray place(int left, int top) { return numbers({left, top}); }
QJsonArray place(const ui::Place &p) { return place(p.left, p.top); }
QString colour(ui::Colour c) { return QStringLiteral("#%1").arg(c.rgb, 6, 16, QLatin1Char('0')); }

// The art files a quiz uses, with what each is written from.
class ArtFiles {
public:
    // A picture of the table as a pack names it: its art file and its size.
    QJsonObject picture(std::string_view name)
    {
        const assets::Picture *p = assets::find(name);
        Q_ASSERT(p && !p->isFragment());
        const QString file = qstr(p->art) + QStringLiteral(".svg");
        m_files.emplace(file, p->art);
        QJsonObject o{{QStringLiteral("file"), file},
                      {QStringLiteral("width"), p->width},
                      {QStringLiteral("height"), p->height}};
        if (p->alpha == assets::Alpha::Hard)
            o.insert(QStringLiteral("transparent"), true);
        return o;
    }
    const std::map<QString, std::string_view> &files() const { return m_files; }

private:
    std::map<QString, std::string_view> m_files; // file name to art name
};

QJsonObject font(const ui::FontDef &f)
{
    QJsonObject o{{QStringLiteral("face"), f.face == ui::Face::Comic ? QStringLiteral("comic") : QStringLiteral("sans")},
                  {QStringLiteral("px"), f.px}};
    if (f.bold)
        o.insert(QStringLiteral("bold"), true);
    if (f.italic)
        o.insert(QStringLiteral("italic"), true);
    return o;
}

QJsonObject task(const tasks::TaskTable &t, ArtFiles &art)
{
    const std::string form = "Form" + std::to_string(t.number);
    QJsonArray fragments;
    for (const tasks::Fragment &f : t.fragments) {
        const assets::Picture *p = assets::find(form + ".Image" + std::to_string(f.number));
        QJsonObject o{{QStringLiteral("region"), numbers({p->region.x0, p->region.y0, p->region.x1, p->region.y1})},
                      {QStringLiteral("button"), rect(f.button)},
                      {QStringLiteral("caption"), qstr(f.caption)},
                      {QStringLiteral("tabIndex"), f.tabIndex},
                      {QStringLiteral("place"), place(f.loose)}};
        if (f.font == ui::kNarrowFragmentFont)
            o.insert(QStringLiteral("narrow"), true);
        fragments.append(o);
    }
    QJsonArray names;
    for (std::string_view n : t.names)
        names.append(qstr(n));
    QJsonObject o{{QStringLiteral("caption"), qstr(t.caption)},
                  {QStringLiteral("taskLineLeft"), t.taskLineLeft},
                  {QStringLiteral("clockLeft"), t.clockLeft},
                  {QStringLiteral("photo"), art.picture(form + ".Image1")},
                  {QStringLiteral("photoPlace"), place(t.photoLeft, t.photoTop)},
                  {QStringLiteral("fragments"), fragments},
                  {QStringLiteral("names"), names},
                  {QStringLiteral("answer"), qstr(t.answer)},
                  {QStringLiteral("list"), QJsonObject{{QStringLiteral("place"), place(t.comboLeft, t.comboTop)},
                                                       {QStringLiteral("tabIndex"), t.comboTabIndex}}},
                  {QStringLiteral("assemblyLight"), place(t.assemblyLightLeft, t.assemblyLightTop)},
                  {QStringLiteral("checkLight"), place(t.checkLightLeft, t.checkLightTop)},
                  {QStringLiteral("arrowLeft"), t.arrowLeft}};
    if (t.taskLine != tasks::kTaskLine)
        o.insert(QStringLiteral("taskLine"), qstr(t.taskLine));
    QJsonArray labels;
    for (const ui::LabelDef &l : t.extraLabels) {
        QJsonObject label{{QStringLiteral("name"), qstr(l.name)},
                          {QStringLiteral("rect"), rect(l.rect)},
                          {QStringLiteral("text"), qstr(l.text)},
                          {QStringLiteral("font"), font(l.font)}};
        if (l.colour.isSet())
            label.insert(QStringLiteral("colour"), colour(l.colour));
        if (l.background.isSet())
            label.insert(QStringLiteral("background"), colour(l.background));
        if (l.border == ui::Border::Single)
            label.insert(QStringLiteral("border"), true);
        if (l.align == ui::Align::Centre)
            label.insert(QStringLiteral("align"), QStringLiteral("centre"));
        if (l.wrap)
            label.insert(QStringLiteral("wrap"), true);
        labels.append(label);
    }
    if (!labels.isEmpty())
        o.insert(QStringLiteral("labels"), labels);
    QJsonArray pictures;
    for (const ui::PictureDef &p : t.extraPictures)
        pictures.append(QJsonObject{{QStringLiteral("name"), qstr(p.name)},
                                    {QStringLiteral("picture"), art.picture(p.picture)},
                                    {QStringLiteral("rect"), rect(p.rect)},
                                    {QStringLiteral("spoken"), qstr(p.spoken)}});
    if (!pictures.isEmpty())
        o.insert(QStringLiteral("pictures"), pictures);
    return o;
}

QJsonObject finalTest(const closing::FinalTestDef &test, ArtFiles &art)
{
    QJsonArray items;
    for (const closing::NamingItem &i : test.items)
        items.append(QJsonObject{{QStringLiteral("picture"), art.picture(i.picture)},
                                 {QStringLiteral("photo"), qstr(i.photo)},
                                 {QStringLiteral("photoRect"), rect(i.photoRect)},
                                 {QStringLiteral("field"), qstr(i.field)},
                                 {QStringLiteral("fieldRect"), rect(i.fieldRect)},
                                 {QStringLiteral("tabIndex"), i.tabIndex},
                                 {QStringLiteral("answer"), qstr(i.answer)},
                                 {QStringLiteral("hint"), qstr(i.hint)},
                                 {QStringLiteral("light"), place(i.light)}});
    return {{QStringLiteral("caption"), qstr(test.caption)},
            {QStringLiteral("heading"), qstr(test.heading)},
            {QStringLiteral("note"), qstr(test.note)},
            {QStringLiteral("items"), items}};
}

bool write(const OutputFolder &folder, const QString &dir, const QString &file, const QByteArray &data, QString *why)
{
    const int error = folder.writeNew(file, data);
    if (error == 0)
        return true;
    const QString path = QDir(dir).filePath(file);
    if (error == EEXIST || error == ELOOP)
        *why = QStringLiteral("%1 appeared in the folder while the pack was written; give a folder nobody else "
                              "writes to").arg(path);
    else
        *why = QStringLiteral("cannot write %1: %2").arg(path, qt_error_string(error));
    return false;
}

// Indented JSON with each list of numbers on one line, as a teacher reads
// and edits places: [720, 5640, 2415, 1335].
QByteArray readable(const QJsonObject &root)
{
    QString text = QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
    static const QRegularExpression numberList(QStringLiteral("\\[\\s*(-?\\d+(?:,\\s*-?\\d+)*)\\s*\\]"));
    static const QRegularExpression gap(QStringLiteral(",\\s*"));
    QString out;
    qsizetype from = 0;
    for (auto it = numberList.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(text).mid(from, m.capturedStart() - from);
        out += u'[' + m.captured(1).replace(gap, QStringLiteral(", ")) + u']';
        from = m.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out.toUtf8();
}

} // namespace

bool exportBuiltIn(const QString &dir, QString *why)
{
    if (!QDir().mkpath(dir)) {
        *why = QStringLiteral("cannot make the folder %1").arg(dir);
        return false;
    }
    // Others may write to the folder too: it is opened once, checked and
    // written through that handle, whatever its path names meanwhile.
    const OutputFolder out(dir);
    if (!out.isOpen()) {
        *why = QStringLiteral("cannot open the folder %1: %2").arg(dir, qt_error_string(out.openError()));
        return false;
    }
    int error = 0;
    const std::optional<bool> empty = out.isEmpty(&error);
    if (!empty) {
        *why = QStringLiteral("cannot read the folder %1: %2").arg(dir, qt_error_string(error));
        return false;
    }
    if (!*empty) {
        *why = QStringLiteral("%1 is not empty; give a new or empty folder").arg(dir);
        return false;
    }
    const app::QuizDef &quiz = app::builtInQuiz();
    ArtFiles art;
    QJsonArray tasks;
    for (const tasks::TaskTable &t : quiz.tasks)
        tasks.append(task(t, art));
    const QJsonObject root{{QStringLiteral("format"), kFormat},
                           {QStringLiteral("title"), QStringLiteral("Измерительные приборы")},
                           {QStringLiteral("tasks"), tasks},
                           {QStringLiteral("final"), finalTest(quiz.finalTest, art)},
                           {QStringLiteral("results"),
                            QJsonObject{{QStringLiteral("title"), qstr(quiz.results.title)},
                                        {QStringLiteral("farewell"), qstr(quiz.results.farewell)},
                                        {QStringLiteral("exit"), qstr(quiz.results.exit)},
                                        {QStringLiteral("picture"), art.picture(quiz.results.picture)}}}};
    for (const auto &[file, name] : art.files()) {
        const QByteArray svg = assets::artSource(name);
        if (svg.isEmpty()) {
            *why = QStringLiteral("the art %1 is missing from the program").arg(file);
            return false;
        }
        if (!write(out, dir, file, svg, why))
            return false;
    }
    return write(out, dir, QStringLiteral("quiz.json"), readable(root), why);
}

} // namespace quiz::pack
