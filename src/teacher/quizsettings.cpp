// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/quizsettings.h"

#include "model/marks.h"
#include "teacher/named.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace quiz::maker {

QuizSettings::QuizSettings(const pack::Draft &draft, QWidget *parent)
    : QDialog(parent), m_marking(draft.kept.value(QLatin1String("marking"))),
      m_forgiving(draft.finalKept.value(QLatin1String("forgive")))
{
    setObjectName(QStringLiteral("QuizSettings"));
    setWindowTitle(QCoreApplication::translate("quiz::maker::Maker", "Quiz Settings"));
    const QJsonObject given = m_marking.toObject();
    auto *box = new QGroupBox(QCoreApplication::translate("quiz::maker::Maker", "Marks for the register"));
    auto *form = new QFormLayout(box);
    form->addRow(new QLabel(QCoreApplication::translate(
        "quiz::maker::Maker", "A run's percentage is of the tasks and final test pictures done without a mistake. "
                              "Each mark takes at least the percentage given; below the 3's, a 2.")));
    qobject_cast<QLabel *>(form->itemAt(0)->widget())->setWordWrap(true);
    const auto threshold = [&](const char *key, const char *name, int mark, int fallback) {
        auto *spin = named(new QSpinBox, QLatin1String(name),
                           QCoreApplication::translate("quiz::maker::Maker", "Least percentage for a %1").arg(mark));
        spin->setRange(0, kMaxThreshold);
        spin->setSuffix(QStringLiteral(" %"));
        // A value the quiz gives wrong (not a whole number) is shown as the default; the quiz's problems tell of it.
        const QJsonValue v = given.value(QLatin1String(key));
        spin->setValue(v.isDouble() ? std::clamp(v.toInt(), 0, kMaxThreshold) : fallback);
        auto *label = new QLabel(QCoreApplication::translate("quiz::maker::Maker", "A %1 from (by default %2 %):")
                                     .arg(mark)
                                     .arg(fallback));
        label->setBuddy(spin);
        form->addRow(label, spin);
        return spin;
    };
    m_five = threshold("five", "MarkFive", 5, kDefaultThresholds.five);
    m_four = threshold("four", "MarkFour", 4, kDefaultThresholds.four);
    m_three = threshold("three", "MarkThree", 3, kDefaultThresholds.three);
    m_shown = named(new QCheckBox(QCoreApplication::translate("quiz::maker::Maker",
                                                              "&Show the mark on the pupil's results screen")),
                    QStringLiteral("MarkShown"),
                    QCoreApplication::translate("quiz::maker::Maker", "Show the mark on the pupil's results screen"));
    m_shown->setChecked(given.value(QLatin1String("shown")).toBool());
    form->addRow(m_shown);

    // Each check box shows its default as the marks do; a value the quiz gives wrong is shown as the default.
    auto *finalBox = new QGroupBox(QCoreApplication::translate("quiz::maker::Maker", "Final test"));
    auto *finalForm = new QVBoxLayout(finalBox);
    auto *about = new QLabel(QCoreApplication::translate(
        "quiz::maker::Maker", "A typed name is right when it is one of the picture's answers, letter for letter. "
                              "These make the check kinder; е and ё and every other letter still count. Extra "
                              "spaces are those at either end and more than one between words. With capital "
                              "letters taken as small ones, the note to the pupil says any letters may be typed."));
    about->setWordWrap(true);
    finalForm->addWidget(about);
    const QJsonObject forgive = m_forgiving.toObject();
    const auto forgiving = [&](const char *key, const char *name, const QString &text, const QString &spoken) {
        const QString byDefault = QCoreApplication::translate("quiz::maker::Maker", "(by default off)");
        auto *box = named(new QCheckBox(text + u' ' + byDefault), QLatin1String(name), spoken);
        box->setChecked(forgive.value(QLatin1String(key)).toBool());
        finalForm->addWidget(box);
        return box;
    };
    m_case = forgiving("case", "ForgiveCase",
                       QCoreApplication::translate("quiz::maker::Maker", "Do not tell &capital letters from small ones"),
                       QCoreApplication::translate("quiz::maker::Maker", "Do not tell capital letters from small ones"));
    m_spaces = forgiving("spaces", "ForgiveSpaces",
                         QCoreApplication::translate("quiz::maker::Maker", "Do not count e&xtra spaces"),
                         QCoreApplication::translate("quiz::maker::Maker", "Do not count extra spaces"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("SettingsButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    // A group a kind of setting, one under the other.
    for (QGroupBox *group : {box, finalBox})
        layout->addWidget(group);
    layout->addStretch(1);
    layout->addWidget(buttons);
}

void QuizSettings::applyTo(pack::Draft &draft) const
{
    const auto set = [](QJsonObject &object, const char *key, const QJsonValue &value) {
        if (value.isUndefined())
            object.remove(QLatin1String(key));
        else
            object.insert(QLatin1String(key), value);
    };
    set(draft.kept, "marking", marking());
    set(draft.finalKept, "forgive", forgiving());
}

QJsonValue QuizSettings::forgiving() const
{
    const QJsonObject given = m_forgiving.toObject();
    const bool letterCase = m_case->isChecked(), spaces = m_spaces->isChecked();
    if (letterCase == given.value(QLatin1String("case")).toBool()
        && spaces == given.value(QLatin1String("spaces")).toBool())
        return m_forgiving;
    // Only what is forgiven is written: a quiz that forgives nothing says nothing of it.
    QJsonObject out;
    if (letterCase)
        out.insert(QLatin1String("case"), true);
    if (spaces)
        out.insert(QLatin1String("spaces"), true);
    return out.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(out);
}

QJsonValue QuizSettings::marking() const
{
    const bool asDefault = m_five->value() == kDefaultThresholds.five && m_four->value() == kDefaultThresholds.four
        && m_three->value() == kDefaultThresholds.three && !m_shown->isChecked();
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
