/*
 * Shrinks a QTextEdit's font in half-point steps, from the size it had when attached down to a
 * floor, until its plain text fits the box's contents rect without scrolling, and refits on every
 * text change and resize. The helper is the box's QObject child, so it lives and dies with the
 * box.
 */
#include "common/ui/text_box_fit.h"

#include <QEvent>
#include <QFont>
#include <QTextDocument>
#include <QTextEdit>

namespace tessmoor {

namespace {

class TextLinesInView final : public QObject {
public:
    TextLinesInView(QTextEdit& box, double smallestPoints)
        : QObject(&box), box_(box), largest_(box.font().pointSizeF()), smallest_(smallestPoints) {
        connect(&box_, &QTextEdit::textChanged, this, [this] { fit(); });
        box_.installEventFilter(this);
        fit();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) fit();
        return false;
    }

private:
    // The text's height at `points` over the box's inner width, as the box would lay it out
    // without a scroll bar.
    double heightAt(double points, double width) const {
        // A separate document, so measuring never touches the box's own layout.
        QTextDocument probe;
        QFont font = box_.font();
        font.setPointSizeF(points);
        probe.setDefaultFont(font);
        probe.setDocumentMargin(box_.document()->documentMargin());
        probe.setTextWidth(width);
        probe.setPlainText(box_.toPlainText());
        return probe.size().height();
    }

    void fit() {
        const QRect inside = box_.contentsRect();
        double points = largest_;
        while (points - 0.5 >= smallest_ && heightAt(points, inside.width()) > inside.height()) points -= 0.5;
        if (box_.font().pointSizeF() == points) return;
        QFont font = box_.font();
        font.setPointSizeF(points);
        box_.setFont(font);
    }

    QTextEdit& box_;
    double largest_;
    double smallest_;
};

}  // namespace

void keepTextLinesInView(QTextEdit& box, double smallestPoints) { new TextLinesInView(box, smallestPoints); }

}  // namespace tessmoor
