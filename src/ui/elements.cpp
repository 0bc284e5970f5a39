// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/elements.h"

#include "builtin/pictures.h"
#include "ui/fonts.h"
#include "ui/picture.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quiz::ui {

namespace {

// The widget gets its name and its twips rect converted to pixels, and is hidden unless visible.
// The same pointer comes back with its own type, so callers keep it.
template <class W>
W *place(W *w, const QString &name, const Rect &rect, bool visible)
{
    w->setObjectName(name);
    w->setGeometry(toPixels(rect));
    if (!visible)
        w->hide();
    return w;
}

// An unset colour leaves the widget's palette as it is.
void setColour(QWidget *w, QPalette::ColorRole role, Colour c)
{
    if (!c.isSet())
        return;
    QPalette pal = w->palette();
    pal.setColor(role, QColor::fromRgb(QRgb(c.rgb)));
    w->setPalette(pal);
}

// Return and Enter press the button as Space does. setAutoDefault would give
// the same keys, but also the thicker default-button frame the design has not.
class Button : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Auto-repeat is ignored, so holding Return clicks once. Every other key, Space included,
        // keeps QPushButton's handling.
        if (!event->isAutoRepeat()
            && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

} // namespace

QLabel *makeLabel(QWidget *parent, const LabelDef &def)
{
    auto *label = place(new QLabel(def.text, parent), def.name, def.rect, def.visible);
    label->setFont(font(def.font));
    label->setTextFormat(Qt::PlainText);
    // Text is always top-aligned, and either centred or left-aligned across.
    label->setAlignment(Qt::AlignTop | (def.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
    label->setWordWrap(def.wrap);
    label->setIndent(0); // a bordered QLabel would otherwise push its text in from the top
    label->setAutoFillBackground(true); // labels are opaque
    if (def.border == Border::Single) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(grown(1));
    }
    setColour(label, QPalette::WindowText, def.colour);
    setColour(label, QPalette::Window, def.background);
    // Labels take no focus, so Tab passes over them.
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

Picture *makePicture(QWidget *parent, const PictureDef &def, const assets::Catalogue &pictures)
{
    // The picture is looked up by name in the catalogue it was given.
    const assets::Picture *art = pictures.find(def.picture);
    Q_ASSERT_X(art, "makePicture", "the picture is missing from its catalogue");
    auto *picture = new Picture(parent, pictures, *art, def.draw, def.clickable);
    picture->setObjectName(def.name);
    const QPoint at = toPixels(def.rect.left, def.rect.top);
    // A stretched picture fills the whole rect. Otherwise only the rect's corner counts, and the
    // picture takes its natural size.
    picture->setGeometry(def.draw == Draw::Stretched ? toPixels(def.rect)
                                                      : QRect(at, picture->naturalSize()));
    if (!def.visible)
        picture->hide();
    // The spoken text becomes the picture's accessible name.
    picture->setAccessibleName(def.spoken);
    return picture;
}

Picture *makePicture(QWidget *parent, const PictureDef &def)
{
    return makePicture(parent, def, assets::ownPictures());
}

LightPair::LightPair(QWidget *parent, const LightPairDef &def)
{
    // Both lights share one corner, so the green one appears exactly where the red one was.
    const Rect place{def.place.left, def.place.top};
    m_red = makePicture(parent, {.name = def.red, .picture = QStringLiteral("LightRed"), .rect = place,
                                 .visible = def.redShown, .spoken = def.redSpoken, .clickable = def.redClickable});
    // The green light starts hidden, and it is never made clickable.
    m_green = makePicture(parent, {.name = def.green, .picture = QStringLiteral("LightGreen"), .rect = place,
                                   .visible = false, .spoken = def.greenSpoken});
}

void LightPair::flashRed() { m_red->flash(); }

// Calling this again gives the same result: red hidden, green shown.
void LightPair::turnGreen()
{
    m_red->hide();
    m_green->show();
}

QPushButton *makeButton(QWidget *parent, const ButtonDef &def)
{
    // The Button subclass is what lets Return and Enter press it.
    auto *button = place(new Button(def.caption, parent), def.name, def.rect, def.visible);
    button->setFont(font(def.font));
    button->setFocusPolicy(Qt::StrongFocus);
    // A set background is applied to both the Button and Window roles, with auto-fill on, so the
    // colour shows whichever role the style paints.
    if (def.background.isSet()) {
        setColour(button, QPalette::Button, def.background);
        button->setAutoFillBackground(true);
        setColour(button, QPalette::Window, def.background);
    }
    return button;
}

QComboBox *makeCombo(QWidget *parent, const ComboDef &def)
{
    auto *combo = place(new QComboBox(parent), def.name, def.rect, def.visible);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert); // typing never adds to the list
    combo->setCompleter(nullptr);                // nor completes or changes case
    combo->setFont(font(def.font));
    // The edit text is set after the items are added, so the text of the item made current is
    // replaced by def.text.
    for (const QString &item : def.items)
        combo->addItem(item);
    combo->setEditText(def.text);
    combo->setAccessibleName(def.spoken);
    // The line edit gets the same name, so a screen reader says it whichever of the two has the
    // focus.
    combo->lineEdit()->setAccessibleName(def.spoken);
    combo->lineEdit()->setMaxLength(kMaxTyped);
    // Building the list may have made Qt's own interface for it, which calls
    // it by its text; drop that, so that its name is what it is called by.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(combo))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    setColour(combo, QPalette::Text, def.colour);
    combo->setFocusPolicy(Qt::StrongFocus);
    return combo;
}

QLineEdit *makeTextField(QWidget *parent, const TextFieldDef &def)
{
    // Text fields are always shown; this passes true to place.
    auto *field = place(new QLineEdit(parent), def.name, def.rect, true);
    field->setFont(font(def.font));
    field->setAlignment(Qt::AlignCenter);
    field->setMaxLength(kMaxTyped);
    setColour(field, QPalette::Base, def.background);
    field->setAccessibleName(def.spoken);
    field->setFocusPolicy(Qt::StrongFocus);
    return field;
}

bool isFrontKind(const QWidget *w)
{
    // A clickable picture is a button too, yet keeps its place among the pictures.
    if (qobject_cast<const Picture *>(w))
        return false;
    // The QGroupBox check covers the clock frame, and QAbstractButton covers the push buttons.
    return qobject_cast<const QGroupBox *>(w) || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w);
}

} // namespace quiz::ui
