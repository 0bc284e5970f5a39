// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/clockframe.h"

#include "assets/text.h"
#include "model/design.h"
#include "ui/elements.h"
#include "ui/fonts.h"
#include "model/names.h"

#include <QAccessible>
#include <QLabel>
#include <QPainter>
#include <qdrawutil.h>

namespace quiz::ui {

namespace {

// Sizes and positions are in twips. The four rects are {left, top, width, height}, measured from
// the frame's own corner.
struct ClockLayout {
    int width, height;
    std::string_view caption;
    FontDef captionFont;
    FontDef digitsFont;
    Rect min, minUnit, sec, secUnit; // inside the frame
};

constexpr ClockLayout kSmall{
    kSmallClockWidth, 855, "Время", kClockCaptionFont, kClockDigitsFont,
    {360, 360, 495, 375}, {960, 360, 495, 255}, {1560, 360, 495, 375}, {2160, 360, 495, 375}};

constexpr ClockLayout kLarge{
    4455, 1095, "Время теста", kLargeClockCaptionFont, kLargeClockDigitsFont,
    {960, 480, 615, 495}, {1680, 480, 855, 375}, {2760, 480, 615, 495}, {3480, 480, 735, 375}};

} // namespace

ClockFrame::ClockFrame(QWidget *parent, ClockSize size, int left, int top)
    : QGroupBox(parent)
{
    // The size picks one of the two layouts, and every later step reads only from it.
    const ClockLayout &l = size == ClockSize::Small ? kSmall : kLarge;
    setObjectName(names::kClockFrame);
    setTitle(qstr(l.caption));
    // The frame sits at the given twips corner, and its size comes from the layout; toPixels
    // converts all of it.
    setGeometry(toPixels(Rect{left, top, l.width, l.height}));
    setFont(ui::font(l.captionFont));
    QPalette pal = palette();
    // WindowText is the colour paintEvent draws the caption in.
    pal.setColor(QPalette::WindowText, QColor::fromRgb(QRgb(kClockGreen.rgb)));
    setPalette(pal);
    setFocusPolicy(Qt::NoFocus);

    // Digit boxes are framed and centred, and they start at "00" until showText sets them.
    const auto digits = [&](const QString &name, Rect r) {
        return makeLabel(this, {.name = name, .rect = r, .text = QStringLiteral("00"), .font = l.digitsFont,
                                .colour = kClockGreen, .border = Border::Single,
                                .align = Align::Centre});
    };
    const auto unit = [&](const QString &name, Rect r, const QString &text) {
        return makeLabel(this, {.name = name, .rect = r, .text = text, .font = l.digitsFont,
                                .colour = kClockGreen});
    };
    m_min = digits(names::kMinutes, l.min);
    unit(names::kMinutesUnit, l.minUnit, QStringLiteral("мин"));
    m_sec = digits(names::kSeconds, l.sec);
    unit(names::kSecondsUnit, l.secUnit, QStringLiteral("сек"));
}

// The time is always stored. A hidden frame draws nothing now, and showEvent draws it when the
// frame is shown.
void ClockFrame::setText(const ClockText &text)
{
    m_text = text;
    if (isVisible())
        showText();
}

void ClockFrame::showEvent(QShowEvent *event)
{
    QGroupBox::showEvent(event);
    showText();
}

// When both numbers are unchanged, nothing is redrawn or announced, so repeated equal times raise
// no event.
void ClockFrame::showText()
{
    if (m_min->text() == m_text.min && m_sec->text() == m_text.sec)
        return;
    m_min->setText(m_text.min);
    m_sec->setText(m_text.sec);
    // The accessible name is spokenText, built from these labels, so it changes whenever they do.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

QString ClockFrame::spokenText() const
{
    // toInt drops leading zeros: "03" and "07" give "<title>: 3 мин 7 с". Text that is not a
    // number gives 0.
    return QStringLiteral("%1: %2 мин %3 с").arg(title()).arg(m_min->text().toInt()).arg(m_sec->text().toInt());
}

void ClockFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    // The shaded frame starts half a line down, so its top edge runs through the middle of the
    // caption.
    const int line = fm.height() / 2;
    qDrawShadeRect(&p, rect().adjusted(0, line, 0, 0), palette(), true, grown(1), 0);
    // The caption box starts grown(6) in from the left and is the text's width plus grown(4).
    // Filling it with the window colour erases the frame line behind the text.
    const QRect caption(grown(6), 0, fm.horizontalAdvance(title()) + grown(4), fm.height());
    p.fillRect(caption, palette().window());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(caption, Qt::AlignCenter, title());
}

} // namespace quiz::ui
