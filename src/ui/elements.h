// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The factories that turn an element description into its widget. Every
// element carries its name as its objectName; nothing here is moved, resized
// or restyled after creation.

#include "model/elementdefs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quiz::assets {
class Catalogue;
}

namespace quiz::ui {

class Picture;

QLabel *makeLabel(QWidget *parent, const LabelDef &def);
// The picture comes from the given catalogue: the quiz's own for what a quiz
// shows, the program's own for its lights and arrow.
Picture *makePicture(QWidget *parent, const PictureDef &def, const assets::Catalogue &pictures);
Picture *makePicture(QWidget *parent, const PictureDef &def);
// A push button that Enter and Return press too, as Space does.
QPushButton *makeButton(QWidget *parent, const ButtonDef &def);
QComboBox *makeCombo(QWidget *parent, const ComboDef &def);
QLineEdit *makeTextField(QWidget *parent, const TextFieldDef &def);

// A light pair as built: the pupil clicks the red light, and it turns green once.
class LightPair {
public:
    LightPair() = default;
    LightPair(QWidget *parent, const LightPairDef &def);

    Picture *red() const { return m_red; }
    Picture *green() const { return m_green; }
    void turnGreen();
    // The red light blinks: the check was refused.
    void flashRed();

private:
    Picture *m_red = nullptr;
    Picture *m_green = nullptr;
};

// Frames, push buttons, lists and text fields take the front whatever their
// creation order; labels and pictures stay back to front as created.
bool isFrontKind(const QWidget *w);

} // namespace quiz::ui
