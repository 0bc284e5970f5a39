#pragma once
// The element kinds of a screen as plain, constexpr-friendly descriptions, and the
// factories that turn one into a widget. Every element carries its name as
// its objectName; nothing here is moved, resized or restyled after creation.

#include "ui/fonts.h"
#include "ui/units.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <span>
#include <string_view>

namespace quiz::ui {

class Picture;

struct Colour {
    int rgb = -1; // -1: the toolkit's default for the element's kind
    constexpr bool isSet() const { return rgb >= 0; }
};
constexpr Colour rgb(int value) { return {value}; }

enum class Align { Left, Centre };
enum class Border { None, Single };

struct LabelSpec {
    std::string_view name;
    Rect rect;
    std::string_view text;
    FontSpec font{};
    Colour colour{};
    Colour background{};
    Border border = Border::None;
    Align align = Align::Left;
    bool wrap = false;
    bool visible = true;
};

enum class Draw {
    Natural,  // exactly the picture's size
    Bordered, // the picture's size inside a 2-px sunken border
    Stretched // scaled to the rectangle, aspect ratio not kept
};

struct PictureSpec {
    std::string_view name;
    std::string_view picture; // a name from the picture table
    Rect rect;                // Natural and Bordered take only Left and Top from it
    Draw draw = Draw::Natural;
    bool visible = true;
};

struct ButtonSpec {
    std::string_view name;
    Rect rect;
    std::string_view caption;
    FontSpec font{};
    Colour background{}; // set: the graphical style with this face colour
    bool visible = true;
};

struct ComboSpec {
    std::string_view name;
    Rect rect;
    std::span<const std::string_view> items;
    std::string_view text; // initial text of the edit field
    FontSpec font{};
    Colour colour{};
    bool visible = true;
};

struct TextFieldSpec {
    std::string_view name;
    Rect rect;
    FontSpec font{};
    Colour background{};
};

struct FrameSpec {
    std::string_view name;
    Rect rect;
    std::string_view caption;
    FontSpec font{};
    Colour colour{};
};

QString qstr(std::string_view utf8);
// "Command" and 2 make "Command2": element names with a number, kept for the
// life of the program.
std::string_view numbered(std::string_view stem, int n);

// A push button that Enter and Return press too, as Space does.
class Button : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

QLabel *makeLabel(QWidget *parent, const LabelSpec &def);
Picture *makePicture(QWidget *parent, const PictureSpec &def);
Button *makeButton(QWidget *parent, const ButtonSpec &def);
QComboBox *makeCombo(QWidget *parent, const ComboSpec &def);
QLineEdit *makeTextField(QWidget *parent, const TextFieldSpec &def);
QGroupBox *makeFrame(QWidget *parent, const FrameSpec &def);

// A light pair: a red and a green light at natural size on one place, at
// most one of them shown. Returns the red light.
Picture *makeLightPair(QWidget *parent, std::string_view red, std::string_view green, int left,
                       int top, bool redShown);

// Frames, push buttons, lists and text fields take the front whatever their
// creation order; labels and pictures stay back to front as created.
bool isFrontKind(const QWidget *w);

} // namespace quiz::ui
