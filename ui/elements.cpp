/*
 * Turns the plain spec structs into Qt widgets under a given parent. Each factory names the widget
 * after its spec's name, places it by converting twips with toPixels, and hides it when the spec
 * says invisible. Font and palette roles are applied only where the spec sets a colour. Labels and
 * frames never take focus, while buttons, lists and text fields take strong focus. Pictures take
 * their size from themselves unless stretched, and isFrontKind sorts the created widgets into
 * those kept in front and those left in creation order.
 */
#include "ui/elements.h"

#include "ui/picture.h"

#include <QKeyEvent>

#include <set>
#include <string>

namespace quiz::ui {

// The length is passed explicitly, so the view needs no terminating null and may point into a
// larger string.
QString qstr(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

std::string_view numbered(std::string_view stem, int n)
{
    // Entries are never erased, and std::set nodes do not move on insertion, so every returned
    // view stays valid. Asking twice for the same stem and number finds the stored copy and
    // returns a view of the same string.
    static std::set<std::string, std::less<>> names; // nodes never move
    return *names.insert(std::string(stem) + std::to_string(n)).first;
}

namespace {

// Explicitly hiding an invisible element keeps it hidden when the parent is shown later; visible
// ones are left to show with their parent.
template <class W>
W *place(W *w, std::string_view name, const Rect &rect, bool visible)
{
    w->setObjectName(qstr(name));
    w->setGeometry(toPixels(rect));
    if (!visible)
        w->hide();
    return w;
}

// An unset colour leaves the palette untouched, so the style's default for the role applies.
// Otherwise one role is changed in a copy of the palette, and the copy is set back.
void setColour(QWidget *w, QPalette::ColorRole role, Colour c)
{
    if (!c.isSet())
        return;
    QPalette pal = w->palette();
    pal.setColor(role, QColor::fromRgb(QRgb(c.rgb)));
    w->setPalette(pal);
}

} // namespace

void Button::keyPressEvent(QKeyEvent *event)
{
    // Auto-repeat is ignored, so holding Enter clicks once. Every other key, Space included, goes
    // to QPushButton's own handling.
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QLabel *makeLabel(QWidget *parent, const LabelSpec &def)
{
    auto *label = place(new QLabel(qstr(def.text), parent), def.name, def.rect, def.visible);
    label->setFont(font(def.font));
    // Plain text keeps a table text that looks like markup from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignTop | (def.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
    label->setWordWrap(def.wrap);
    label->setIndent(0); // a bordered QLabel would otherwise push its text in from the top
    label->setAutoFillBackground(true); // labels are opaque
    if (def.border == Border::Single) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    setColour(label, QPalette::WindowText, def.colour);
    setColour(label, QPalette::Window, def.background);
    // Labels are skipped by Tab.
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

Picture *makePicture(QWidget *parent, const PictureSpec &def)
{
    auto *picture = new Picture(parent, def.picture, def.draw);
    picture->setObjectName(qstr(def.name));
    const QPoint at = toPixels(def.rect.left, def.rect.top);
    // Natural and Bordered pictures take only the top-left corner from the spec and their size
    // from the Picture's naturalSize. Only Stretched uses the whole rectangle, which is why place
    // is not used here.
    picture->setGeometry(def.draw == Draw::Stretched ? toPixels(def.rect)
                                                      : QRect(at, picture->naturalSize()));
    if (!def.visible)
        picture->hide();
    return picture;
}

Picture *makeLightPair(QWidget *parent, std::string_view red, std::string_view green, int left,
                       int top, bool redShown)
{
    // Only Left and Top are given. Both lights are Natural pictures, so the rectangle's size is
    // not read.
    const Rect place{left, top};
    Picture *r = makePicture(parent, {.name = red, .picture = "LightRed", .rect = place, .visible = redShown});
    // The green light always starts hidden. Callers get only the red light back and reach the
    // green one by its object name.
    makePicture(parent, {.name = green, .picture = "LightGreen", .rect = place, .visible = false});
    return r;
}

Button *makeButton(QWidget *parent, const ButtonSpec &def)
{
    auto *button = place(new Button(qstr(def.caption), parent), def.name, def.rect, def.visible);
    button->setFont(font(def.font));
    button->setFocusPolicy(Qt::StrongFocus);
    if (def.background.isSet()) {
        setColour(button, QPalette::Button, def.background);
        // With auto-fill on, the widget's Window role is painted behind the button, so it gets the
        // same colour as the face.
        button->setAutoFillBackground(true);
        setColour(button, QPalette::Window, def.background);
    }
    return button;
}

QComboBox *makeCombo(QWidget *parent, const ComboSpec &def)
{
    auto *combo = place(new QComboBox(parent), def.name, def.rect, def.visible);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert); // typing never adds to the list
    combo->setCompleter(nullptr);                // nor completes or changes case
    combo->setFont(font(def.font));
    // Items are added before the edit text is set. Adding the first item to an empty editable
    // combo makes that item the current text, and the following setEditText replaces it.
    for (std::string_view item : def.items)
        combo->addItem(qstr(item));
    combo->setEditText(qstr(def.text));
    // The Text role colours what is typed in the edit field.
    setColour(combo, QPalette::Text, def.colour);
    combo->setFocusPolicy(Qt::StrongFocus);
    return combo;
}

QLineEdit *makeTextField(QWidget *parent, const TextFieldSpec &def)
{
    // Text fields are always created visible.
    auto *field = place(new QLineEdit(parent), def.name, def.rect, true);
    field->setFont(font(def.font));
    field->setAlignment(Qt::AlignCenter);
    // The Base role is the background of the editable area.
    setColour(field, QPalette::Base, def.background);
    field->setFocusPolicy(Qt::StrongFocus);
    return field;
}

QGroupBox *makeFrame(QWidget *parent, const FrameSpec &def)
{
    auto *frame = place(new QGroupBox(qstr(def.caption), parent), def.name, def.rect, true);
    frame->setFont(font(def.font));
    setColour(frame, QPalette::WindowText, def.colour);
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

bool isFrontKind(const QWidget *w)
{
    // ClockFrame is a QGroupBox, so the clock frame counts as a front kind. QAbstractButton covers
    // Button and any other button subclass.
    return qobject_cast<const QGroupBox *>(w) || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w);
}

} // namespace quiz::ui
