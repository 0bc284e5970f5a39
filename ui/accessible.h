#pragma once
// What screen readers are told about the quiz's own element kinds: a picture
// is a graphic, or a button with a press action when it reacts to clicks; the
// clock frame is one clock read as one phrase.

namespace quiz::ui {

// Installs the accessibility interfaces of the picture and the clock frame;
// once is enough, further calls do nothing.
void installAccessibleInterfaces();

} // namespace quiz::ui
