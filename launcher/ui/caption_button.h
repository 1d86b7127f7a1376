#pragma once
// The launcher's buttons: the caption is red while the button has the focus and black
// otherwise, and the button reports the mouse moving over it.

#include <QPushButton>

#include <functional>

namespace zentaro {

class CaptionButton final : public QPushButton {
public:
    CaptionButton(const QString& text, QWidget* parent);

    void setHovered(std::function<void()> hovered) { hovered_ = std::move(hovered); }
    void setFocused(std::function<void()> focused) { focused_ = std::move(focused); }
    void setCaptionRed(bool red);
    bool captionRed() const { return red_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::function<void()> hovered_;
    std::function<void()> focused_;
    bool red_ = false;
};

}  // namespace zentaro
