// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessible.h"

#include "ui/clockframe.h"
#include "ui/picture.h"

#include <QAccessibleWidget>
#include <QComboBox>

namespace quiz::ui {

namespace {

// Reports a Picture as a button or as a graphic, depending on isClickable, which is asked again on
// every call. A picture whose clickability changes therefore changes its role without getting a
// new interface.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(Picture *picture) : QAccessibleWidget(picture) {}

    QAccessible::Role role() const override
    {
        return picture()->isClickable() ? QAccessible::Button : QAccessible::Graphic;
    }

    // The press action goes in front of the base class's actions, and only while the picture is
    // clickable.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (picture()->isClickable())
            names.prepend(pressAction());
        return names;
    }

    // Clickability is checked again here. A press that arrives after the picture stopped reacting
    // goes to the base class instead of clicking.
    void doAction(const QString &action) override
    {
        if (action == pressAction() && picture()->isClickable())
            picture()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because makeInterface builds this interface only for objects whose class name
    // is quiz::ui::Picture.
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
    // With no children reported, the accessibility tree holds no entries for the frame's labels,
    // so a screen reader gets only the name built by spokenText.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
};

// On Linux Qt names an editable list by its text; ours is named by what it
// asks for, and its text is its value.
class NamedListAccessible : public QAccessibleWidget {
public:
    explicit NamedListAccessible(QComboBox *list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    // Name is left to the base class, and makeInterface picks this class only for a list with a
    // non-empty accessible name. So the list is called by that name, while its current edit text
    // is reported as the value.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return list()->currentText();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        // The show-menu action is listed first, ahead of whatever the base class offers.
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

// Picks an interface by exact class name. A nullptr tells Qt to use its own interface, which is
// what happens for other classes and for combo boxes with no accessible name. A Screen gets a
// plain widget interface with the Window role.
QAccessibleInterface *makeInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("quiz::ui::Screen"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String("QComboBox") && !static_cast<QWidget *>(object)->accessibleName().isEmpty())
        return new NamedListAccessible(static_cast<QComboBox *>(object));
    if (className == QLatin1String("quiz::ui::Picture"))
        return new PictureAccessible(static_cast<Picture *>(object));
    if (className == QLatin1String("quiz::ui::ClockFrame"))
        return new ClockAccessible(static_cast<ClockFrame *>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // A function-local static is initialised once, so the factory is installed on the first call
    // only. The comma expression installs it and then yields true to initialise the flag.
    static const bool installed = (QAccessible::installFactory(makeInterface), true);
    // The flag exists only to run the initialiser; this keeps the unused-variable warning quiet.
    Q_UNUSED(installed);
}

} // namespace quiz::ui
