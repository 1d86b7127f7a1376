#include "common/testing/text_ink.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <cmath>

namespace tessmoor {

namespace {

// A pixel at least half covered is a part of a letter the eye sees; the smoothing at a letter's
// edge is not.
constexpr int kInkAlpha = 128;

// The style option the control paints itself with (its own initStyleOption, which it keeps to
// itself and its subclasses).
template <class Control, class Option>
Option optionOf(const Control& control) {
    struct Opened : Control {
        using Control::initStyleOption;
    };
    Option option;
    (control.*(&Opened::initStyleOption))(&option);
    return option;
}

// The rectangle, in `w`'s coordinates, that `w` and its parents up to its window leave of `room`.
QRect shownPart(const QWidget& w, QRect room) {
    for (const QWidget* parent = w.isWindow() ? nullptr : w.parentWidget(); parent;
         parent = parent->isWindow() ? nullptr : parent->parentWidget()) {
        room &= QRect(w.mapFrom(parent, QPoint(0, 0)), parent->size());
    }
    return room & w.rect();
}

// Where `text`, drawn by `w`'s style in `w`'s font into `layout` with `flags`, puts its letters,
// and the part of them the screen shows: Qt cuts a text at the rectangle it lays the text out
// in, and the control and its parents cut that rectangle. The letters are drawn uncut here, at
// the resolution of `w`'s screen.
TextInk inkOf(const QWidget& w, const QRect& layout, int flags, const QString& text) {
    flags |= Qt::TextDontClip;
    const QFontMetrics fm = w.fontMetrics();
    const int pad = fm.height();
    const QRect area = layout.united(fm.boundingRect(layout, flags, text)).adjusted(-pad, -pad, pad, pad);
    const qreal ratio = w.devicePixelRatioF();
    QImage picture((QSizeF(area.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    // Points become the pixels they are on the screen.
    picture.setDotsPerMeterX(qRound(w.logicalDpiX() / 0.0254));
    picture.setDotsPerMeterY(qRound(w.logicalDpiY() / 0.0254));
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.translate(-area.topLeft());
        painter.setFont(w.font());
        QPalette black = w.palette();
        black.setColor(QPalette::WindowText, Qt::black);
        w.style()->drawItemText(&painter, layout, flags, black, true, text, QPalette::WindowText);
    }
    int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(row[x]) < kInkAlpha) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    const QRect shown = shownPart(w, layout);
    if (right < 0) return {{}, shown};
    // Back to the control's pixels: a device pixel inked inks the pixel it lies in.
    const auto down = [ratio](int v) { return static_cast<int>(std::floor(v / ratio)); };
    return {QRect(QPoint(down(left), down(top)), QPoint(down(right), down(bottom))).translated(area.topLeft()), shown};
}

}  // namespace

TextInk labelInk(const QLabel& label) {
    // As the label lays its plain text out: inside its frame and margin, indented where it
    // asks, or, framed, by half an "x" from the frame.
    const int margin = label.margin();
    const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    const int align = int(QStyle::visualAlignment(label.layoutDirection(), label.alignment()));
    int indent = label.indent();
    if (indent < 0 && label.frameWidth()) indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    QRect layout = room;
    if (indent > 0) {
        if (align & Qt::AlignLeft) layout.setLeft(layout.left() + indent);
        if (align & Qt::AlignRight) layout.setRight(layout.right() - indent);
        if (align & Qt::AlignTop) layout.setTop(layout.top() + indent);
        if (align & Qt::AlignBottom) layout.setBottom(layout.bottom() - indent);
    }
    int flags = align;
    if (label.wordWrap()) flags |= Qt::TextWordWrap;
    // With a buddy, a single "&" marks the mnemonic and is not drawn.
    if (label.buddy()) flags |= Qt::TextShowMnemonic;
    return inkOf(label, layout, flags, label.text());
}

TextInk buttonInk(const QAbstractButton& button) {
    // The text stands in the contents the style leaves it: a push button's inside its bevel,
    // centred; a check box's or option button's beside its mark, on the left. The programs'
    // buttons carry no icon, which the style would set before the text.
    const QStyle& style = *button.style();
    QRect layout;
    int flags = Qt::TextShowMnemonic;
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        const QStyleOptionButton option = optionOf<QPushButton, QStyleOptionButton>(*push);
        layout = style.subElementRect(QStyle::SE_PushButtonContents, &option, push);
        if (option.features & QStyleOptionButton::HasMenu) {
            layout.setRight(layout.right() - style.pixelMetric(QStyle::PM_MenuButtonIndicator, &option, push));
        }
        flags |= Qt::AlignCenter;
    } else if (const auto* check = qobject_cast<const QCheckBox*>(&button)) {
        const QStyleOptionButton option = optionOf<QCheckBox, QStyleOptionButton>(*check);
        layout = style.subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        flags |= int(QStyle::visualAlignment(button.layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter));
    } else if (const auto* option = qobject_cast<const QRadioButton*>(&button)) {
        const QStyleOptionButton opt = optionOf<QRadioButton, QStyleOptionButton>(*option);
        layout = style.subElementRect(QStyle::SE_RadioButtonContents, &opt, option);
        flags |= int(QStyle::visualAlignment(button.layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter));
    } else {
        layout = button.rect();
        flags |= Qt::AlignCenter;
    }
    return inkOf(button, layout, flags, button.text());
}

TextInk captionInk(const QGroupBox& frame) {
    const QStyleOptionGroupBox option = optionOf<QGroupBox, QStyleOptionGroupBox>(frame);
    const QRect layout = frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    const int flags = Qt::TextShowMnemonic | int(option.textAlignment);
    return inkOf(frame, layout, flags, frame.title());
}

}  // namespace tessmoor
