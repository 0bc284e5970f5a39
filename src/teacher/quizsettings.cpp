// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/quizsettings.h"

#include "model/marks.h"
#include "teacher/named.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace quiz::maker {

// m_marking and m_results hold the draft's values as given, or Undefined where the draft has no
// such key; marking() and results() compare against them so that an untouched dialog writes back
// exactly what it read.
QuizSettings::QuizSettings(const pack::Draft &draft, QWidget *parent)
    : QDialog(parent), m_marking(draft.kept.value(QLatin1String("marking"))),
      m_results(draft.kept.value(QLatin1String("results")))
{
    setObjectName(QStringLiteral("QuizSettings"));
    setWindowTitle(QCoreApplication::translate("quiz::maker::Maker", "Quiz Settings"));
    // A marking that is missing or not an object reads as an empty object here, so every spin box
    // shows its fallback and the shown box starts unchecked.
    const QJsonObject given = m_marking.toObject();
    auto *box = new QGroupBox(QCoreApplication::translate("quiz::maker::Maker", "Marks for the register"));
    auto *marksColumn = new QVBoxLayout(box);
    auto *marksAbout = new QLabel(QCoreApplication::translate(
        "quiz::maker::Maker", "A run's percentage is of the tasks and final test pictures done without a mistake. "
                              "Each mark takes at least the percentage given; below the 3's, a 2."));
    marksAbout->setWordWrap(true);
    marksColumn->addWidget(marksAbout);
    auto *form = new QFormLayout;
    marksColumn->addLayout(form);
    // Builds one spin box for the form from given's key. It returns the box so the caller keeps it
    // for marking(). It captures form and given by reference, so it may only be called within this
    // constructor.
    const auto threshold = [&](const char *key, const char *name, int mark, int fallback) {
        auto *spin = named(new QSpinBox, QLatin1String(name),
                           QCoreApplication::translate("quiz::maker::Maker", "Least percentage for a %1").arg(mark));
        spin->setRange(0, kMaxThreshold);
        spin->setSuffix(QStringLiteral(" %"));
        // A value the quiz gives wrong (not a whole number) is shown as the default; the quiz's problems tell of it.
        const QJsonValue v = given.value(QLatin1String(key));
        // A missing key or a non-number such as a string shows fallback. A number outside
        // 0..kMaxThreshold, such as 150 or -5, is clamped to the nearer end of the spin box's
        // range.
        spin->setValue(v.isDouble() ? std::clamp(v.toInt(), 0, kMaxThreshold) : fallback);
        auto *label = new QLabel(QCoreApplication::translate("quiz::maker::Maker", "A %1 from (by default %2 %):")
                                     .arg(mark)
                                     .arg(fallback));
        label->setBuddy(spin);
        form->addRow(label, spin);
        return spin;
    };
    // The rows go top to bottom as five, four, three, the order in which the marks' thresholds
    // fall.
    m_five = threshold("five", "MarkFive", 5, kDefaultThresholds.five);
    m_four = threshold("four", "MarkFour", 4, kDefaultThresholds.four);
    m_three = threshold("three", "MarkThree", 3, kDefaultThresholds.three);
    m_shown = named(new QCheckBox(QCoreApplication::translate("quiz::maker::Maker",
                                                              "&Show the mark on the pupil's results screen")),
                    QStringLiteral("MarkShown"),
                    QCoreApplication::translate("quiz::maker::Maker", "Show the mark on the pupil's results screen"));
    // toBool gives false for a missing key or a non-boolean value, so such a quiz starts with the
    // mark hidden.
    m_shown->setChecked(given.value(QLatin1String("shown")).toBool());
    form->addRow(m_shown);

    // Each check box shows its default as the marks do and is heard without its shortcut's mark; a value the quiz
    // gives wrong is shown as the default.
    struct Switch {
        const char *key, *name, *text;
    };
    // Each box is ticked by given's key, with false for a missing key or a non-object given. The
    // pairs keep the list's string literals as keys, which stay valid after the call, so value()
    // can read them later.
    const auto switches = [](QVBoxLayout *into, const QJsonValue &given, std::initializer_list<Switch> list) {
        std::vector<std::pair<const char *, QCheckBox *>> boxes;
        for (const Switch &s : list) {
            const QString text = QCoreApplication::translate("quiz::maker::Maker", s.text);
            const QString byDefault = QCoreApplication::translate("quiz::maker::Maker", "(by default off)");
            auto *box = named(new QCheckBox(text + u' ' + byDefault), QLatin1String(s.name), QString(text).remove(u'&'));
            box->setChecked(given.toObject().value(QLatin1String(s.key)).toBool());
            into->addWidget(box);
            boxes.push_back({s.key, box});
        }
        return boxes;
    };
    // Returns the group box and its column, so that switches() can add its boxes under the
    // explanation label.
    const auto group = [](const QString &title, const QString &about) {
        auto *box = new QGroupBox(title);
        auto *column = new QVBoxLayout(box);
        auto *label = new QLabel(about);
        label->setWordWrap(true);
        column->addWidget(label);
        return std::pair{box, column};
    };

    const auto [finalBox, finalColumn] = group(
        QCoreApplication::translate("quiz::maker::Maker", "Final test"),
        QCoreApplication::translate(
            "quiz::maker::Maker", "A typed name is right when it is one of the picture's answers, letter for letter. "
                                  "These make the check kinder; е and ё and every other letter still count. Extra "
                                  "spaces are those at either end and more than one between words. With capital "
                                  "letters taken as small ones, the note to the pupil says any letters may be typed."));
    // Forgiving lives in the draft's finalKept, unlike the other settings in kept; applyTo writes
    // it back there.
    m_forgive.given = draft.finalKept.value(QLatin1String("forgive"));
    m_forgive.boxes = switches(
        finalColumn, m_forgive.given,
        {{"case", "ForgiveCase", QT_TRANSLATE_NOOP("quiz::maker::Maker", "Do not tell &capital letters from small ones")},
         {"spaces", "ForgiveSpaces", QT_TRANSLATE_NOOP("quiz::maker::Maker", "Do not count e&xtra spaces")}});

    const auto [shuffleBox, shuffleColumn] = group(
        QCoreApplication::translate("quiz::maker::Maker", "Shuffling"),
        QCoreApplication::translate("quiz::maker::Maker",
                                    "Each run draws an order of its own, so that neighbours in a computer room see "
                                    "different screens. The run's file keeps the number it was drawn from, with which "
                                    "the run can be shown again. What is right does not change with its place."));
    m_shuffle.given = draft.kept.value(QLatin1String("shuffle"));
    m_shuffle.boxes = switches(
        shuffleColumn, m_shuffle.given,
        {{"names", "ShuffleNames", QT_TRANSLATE_NOOP("quiz::maker::Maker", "Shuffle the &names in each task's list")},
         {"pieces", "ShufflePieces", QT_TRANSLATE_NOOP("quiz::maker::Maker", "Shuffle the places of the loose &pieces")},
         {"tasks", "ShuffleTasks", QT_TRANSLATE_NOOP("quiz::maker::Maker", "Shuffle the &order of the tasks")}});

    const auto [resultsBox, resultsColumn] = group(
        QCoreApplication::translate("quiz::maker::Maker", "Results screen"),
        QCoreApplication::translate("quiz::maker::Maker",
                                    "At the end the pupil sees the time taken. The list of mistakes adds each task and "
                                    "final test picture with a mistake, its right answer and what the pupil gave; it "
                                    "takes the place of the results screen's picture."));
    // A single switch, so front().second is its only box. It is not kept as a Switches, because
    // results() must keep the other keys that the results object shares.
    m_review = switches(resultsColumn, m_results,
                        {{"review", "ReviewShown",
                          QT_TRANSLATE_NOOP("quiz::maker::Maker", "&List the pupil's mistakes with the right answers")}})
                   .front()
                   .second;

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("SettingsButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A group a kind of setting, in two columns, so that the dialog fits a netbook's screen.
    auto *layout = new QGridLayout(this);
    // The stretch holds the groups of the shorter column at its top when the other column is
    // taller.
    const auto column = [&](int at, QGroupBox *top, QGroupBox *bottom) {
        auto *groups = new QVBoxLayout;
        groups->addWidget(top);
        groups->addWidget(bottom);
        groups->addStretch(1);
        layout->addLayout(groups, 0, at);
    };
    column(0, box, finalBox);
    column(1, shuffleBox, resultsBox);
    // The buttons take the second row across both columns.
    layout->addWidget(buttons, 1, 0, 1, 2);
    // Wrapped explanations take the height they need at the width the dialog opens at, which the screen may
    // have made narrower than the one it would have.
    adjustSize();
    // The max keeps the adjusted height wherever heightForWidth gives less, including -1 when the
    // layout reports no height-for-width.
    resize(width(), std::max(height(), heightForWidth(width())));
}

void QuizSettings::applyTo(pack::Draft &draft) const
{
    // Undefined removes the key, so a setting at what a quiz without it does is left out rather
    // than written.
    const auto set = [](QJsonObject &object, const char *key, const QJsonValue &value) {
        if (value.isUndefined())
            object.remove(QLatin1String(key));
        else
            object.insert(QLatin1String(key), value);
    };
    set(draft.kept, "marking", marking());
    set(draft.finalKept, "forgive", m_forgive.value());
    set(draft.kept, "shuffle", m_shuffle.value());
    set(draft.kept, "results", results());
}

// For example, given Undefined with both forgive boxes unticked: every box matches false, so
// Undefined is returned and applyTo removes the key. Given {"case":true} with case still ticked,
// the object comes back unchanged.
QJsonValue QuizSettings::Switches::value() const
{
    const QJsonObject object = given.toObject();
    // A non-boolean value such as "yes" reads as false. If it is left alone, it is returned as
    // given.
    if (std::ranges::all_of(boxes, [&](const auto &b) {
            return b.second->isChecked() == object.value(QLatin1String(b.first)).toBool();
        }))
        return given;
    // Only what is on is written: a quiz that asks for none of it says nothing of it.
    QJsonObject out;
    for (const auto &[key, box] : boxes)
        if (box->isChecked())
            out.insert(QLatin1String(key), true);
    // For example, unticking the one ticked box leaves out empty, so the key is removed rather
    // than saved as {}.
    return out.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(out);
}

QJsonValue QuizSettings::results() const
{
    // The results screen's texts share the object: only the list's key is the dialog's.
    QJsonObject out = m_results.toObject();
    // Whatever the other keys hold, an unchanged box returns m_results itself, so texts and values
    // the dialog does not show are untouched.
    if (m_review->isChecked() == out.value(QLatin1String("review")).toBool())
        return m_results;
    if (m_review->isChecked())
        out.insert(QLatin1String("review"), true);
    else
        out.remove(QLatin1String("review"));
    // Undefined only when nothing is left and the quiz gave no object. A given object that loses
    // its only key, review, comes back as {}, so its key stays.
    return out.isEmpty() && !m_results.isObject() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(out);
}

QJsonValue QuizSettings::marking() const
{
    // The defaults count only with shown off; a ticked shown box with default percentages still
    // writes a marking.
    const bool asDefault = m_five->value() == kDefaultThresholds.five && m_four->value() == kDefaultThresholds.four
        && m_three->value() == kDefaultThresholds.three && !m_shown->isChecked();
    // Only a quiz with no marking of its own, left at the defaults, keeps saying nothing. Once the
    // quiz gave a marking, all four keys are written even when they equal the defaults.
    if (asDefault && m_marking.isUndefined())
        return QJsonValue::Undefined;
    // Keys of the teacher's own that the quiz gave are kept, as every value the maker does not edit is.
    QJsonObject out = m_marking.toObject();
    out.insert(QLatin1String("five"), m_five->value());
    out.insert(QLatin1String("four"), m_four->value());
    out.insert(QLatin1String("three"), m_three->value());
    out.insert(QLatin1String("shown"), m_shown->isChecked());
    return out;
}

} // namespace quiz::maker
