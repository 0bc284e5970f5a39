// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessible.h"

#include "ui/clockframe.h"
#include "ui/picture.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

namespace quiz::ui {

namespace {

// Qt's own interface for buttons is not ours to build on (it is private to
// Qt) and presses a moment after the action, through animateClick, whether the
// button is shown or not. A picture is pressed at once, so that the screen has
// changed when the press returns, and only while it is shown: a screen reader
// may hold on to a picture hidden since, and no click could reach that.
class PressablePicture : public QAccessibleWidget {
public:
    explicit PressablePicture(Picture *picture) : QAccessibleWidget(picture, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The button sends a state change for each press; the state it then reads agrees.
        s.pressed = picture()->isDown();
        return s;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &action) override
    {
        if (action != pressAction())
            QAccessibleWidget::doAction(action);
        else if (picture()->isVisible())
            picture()->click();
    }

private:
    Picture *picture() const { return static_cast<Picture *>(widget()); }
};

// The four labels inside the frame are parts of one phrase, not elements.
class ClockAccessible : public QAccessibleWidget {
public:
    explicit ClockAccessible(ClockFrame *frame) : QAccessibleWidget(frame, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<ClockFrame *>(widget())->spokenText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
};

// On Linux Qt names an editable list by its text; ours is named by what it
// asks for, and its text is its value.
class NamedListAccessible : public QAccessibleWidget {
public:
    explicit NamedListAccessible(QComboBox *list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return list()->currentText();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == showMenuAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }
};

// What keyboard mode tells a screen reader beyond the focus: an alert,
// which screen readers read out as it shows, whatever has the focus.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *makeInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("QLabel") && object->objectName() == QLatin1String(kAnnouncer))
        return new AnnouncerAccessible(static_cast<QLabel *>(object));
    if (className == QLatin1String("quiz::ui::Screen"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String("QComboBox") && !static_cast<QWidget *>(object)->accessibleName().isEmpty())
        return new NamedListAccessible(static_cast<QComboBox *>(object));
    if (className == QLatin1String("quiz::ui::Picture")) {
        auto *picture = static_cast<Picture *>(object);
        if (picture->isClickable())
            return new PressablePicture(picture);
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    }
    if (className == QLatin1String("quiz::ui::ClockFrame"))
        return new ClockAccessible(static_cast<ClockFrame *>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = (QAccessible::installFactory(makeInterface), true);
    Q_UNUSED(installed);
}

} // namespace quiz::ui
