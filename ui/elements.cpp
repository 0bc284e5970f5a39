#include "ui/elements.h"

#include "ui/picture.h"

#include <QKeyEvent>

#include <set>
#include <string>

namespace quiz::ui {

QString qstr(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

std::string_view numbered(std::string_view stem, int n)
{
    static std::set<std::string, std::less<>> names; // nodes never move
    return *names.insert(std::string(stem) + std::to_string(n)).first;
}

namespace {

template <class W>
W *place(W *w, std::string_view name, const Rect &rect, bool visible)
{
    w->setObjectName(qstr(name));
    w->setGeometry(toPixels(rect));
    if (!visible)
        w->hide();
    return w;
}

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
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QLabel *makeLabel(QWidget *parent, const LabelSpec &spec)
{
    auto *label = place(new QLabel(qstr(spec.text), parent), spec.name, spec.rect, spec.visible);
    label->setFont(font(spec.font));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignTop | (spec.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
    label->setWordWrap(spec.wrap);
    label->setAutoFillBackground(true); // labels are opaque
    if (spec.border == Border::Single) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    setColour(label, QPalette::WindowText, spec.colour);
    setColour(label, QPalette::Window, spec.background);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

Picture *makePicture(QWidget *parent, const PictureSpec &spec)
{
    auto *picture = new Picture(parent, spec.picture, spec.draw);
    picture->setObjectName(qstr(spec.name));
    const QPoint at = toPixels(spec.rect.left, spec.rect.top);
    picture->setGeometry(spec.draw == Draw::Stretched ? toPixels(spec.rect)
                                                      : QRect(at, picture->naturalSize()));
    if (!spec.visible)
        picture->hide();
    return picture;
}

Button *makeButton(QWidget *parent, const ButtonSpec &spec)
{
    auto *button = place(new Button(qstr(spec.caption), parent), spec.name, spec.rect, spec.visible);
    button->setFont(font(spec.font));
    button->setFocusPolicy(Qt::StrongFocus);
    if (spec.background.isSet()) {
        setColour(button, QPalette::Button, spec.background);
        button->setAutoFillBackground(true);
        setColour(button, QPalette::Window, spec.background);
    }
    return button;
}

QComboBox *makeCombo(QWidget *parent, const ComboSpec &spec)
{
    auto *combo = place(new QComboBox(parent), spec.name, spec.rect, spec.visible);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert); // typing never adds to the list
    combo->setCompleter(nullptr);                // nor completes or changes case
    combo->setFont(font(spec.font));
    for (std::string_view item : spec.items)
        combo->addItem(qstr(item));
    combo->setEditText(qstr(spec.text));
    setColour(combo, QPalette::Text, spec.colour);
    combo->setFocusPolicy(Qt::StrongFocus);
    return combo;
}

QLineEdit *makeTextField(QWidget *parent, const TextFieldSpec &spec)
{
    auto *field = place(new QLineEdit(parent), spec.name, spec.rect, true);
    field->setFont(font(spec.font));
    field->setAlignment(Qt::AlignCenter);
    setColour(field, QPalette::Base, spec.background);
    field->setFocusPolicy(Qt::StrongFocus);
    return field;
}

QGroupBox *makeFrame(QWidget *parent, const FrameSpec &spec)
{
    auto *frame = place(new QGroupBox(qstr(spec.caption), parent), spec.name, spec.rect, true);
    frame->setFont(font(spec.font));
    setColour(frame, QPalette::WindowText, spec.colour);
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

bool isFrontKind(const QWidget *w)
{
    return qobject_cast<const QGroupBox *>(w) || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w);
}

} // namespace quiz::ui
