#pragma once
// Small widgets of the print-layout dialog: the status strip with its progress bar, the
// line-width spin button, and the guard that lets only End and Close act while a replay runs.

#include "common/core/colors.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QToolButton;

namespace tessmoor {

// The status strip's colour while nothing is printing.
inline constexpr Color kStatusGrey = fromBgr(0xC0C0C0);

// `Picture_Go`: a coloured strip holding the status label `Label_Ready`; during a replay a
// progress bar (blue from the left over white) with a percentage in its middle.
class StatusStrip : public QWidget {
public:
    explicit StatusStrip(QWidget* parent);

    QLabel* label() const { return label_; }
    Color backColor() const { return back_; }
    void setBackColor(Color c);
    // Shows `text` in the label, white on blue, or hides the label when `text` is empty.
    void showStatus(const QString& text);

    // The progress bar: `fill` of `span` units blue, the text over it in `textColor`.
    void showProgress(int fill, int span, const QString& text, Color textColor);
    void clearProgress();
    QString progressText() const { return progressText_; }
    Color progressTextColor() const { return progressTextColor_; }
    // A click on the strip (its label included): the button released over it.
    void setOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onClick_;
    QLabel* label_;
    Color back_;
    int fill_ = 0;
    int span_ = 0;
    QString progressText_;
    Color progressTextColor_;
};

// `Spin_Thickness`: an up and a down arrow ("Up", "Down").
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent);
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void upClicked();
    void downClicked();

private:
    QToolButton* up_;
    QToolButton* down_;
};

// While it lives, user input (keys, mouse, wheel, window close) reaches only the widgets it is
// given, their children, the window's menu bar, and dialogs opened on top; everything else of
// the application ignores it, as behind an application-modal window.
class ReplayInputGuard : public QObject {
public:
    ReplayInputGuard(QWidget& window, std::vector<QWidget*> allowed);
    ~ReplayInputGuard() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool allowed(QObject* watched) const;

    QWidget& window_;
    std::vector<QWidget*> allowed_;
};

}  // namespace tessmoor
