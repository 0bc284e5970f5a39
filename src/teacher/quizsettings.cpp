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

QuizSettings::QuizSettings(const QJsonValue &marking, QWidget *parent) : QDialog(parent), m_given(marking)
{
    setObjectName(QStringLiteral("QuizSettings"));
    setWindowTitle(QCoreApplication::translate("quiz::maker::Maker", "Quiz Settings"));
    const QJsonObject given = marking.toObject();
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
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("SettingsButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(buttons);
}

QJsonValue QuizSettings::marking() const
{
    const bool asDefault = m_five->value() == kDefaultThresholds.five && m_four->value() == kDefaultThresholds.four
        && m_three->value() == kDefaultThresholds.three && !m_shown->isChecked();
    if (asDefault && m_given.isUndefined())
        return QJsonValue::Undefined;
    // Keys of the teacher's own that the quiz gave are kept, as every value the maker does not edit is.
    QJsonObject out = m_given.toObject();
    out.insert(QLatin1String("five"), m_five->value());
    out.insert(QLatin1String("four"), m_four->value());
    out.insert(QLatin1String("three"), m_three->value());
    out.insert(QLatin1String("shown"), m_shown->isChecked());
    return out;
}

} // namespace quiz::maker
