#include "common/testing/text_fit.h"

#include "common/testing/text_contrast.h"

#include "common/ui/window_kit.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>

namespace tessmoor {

namespace {

// What a push button's bevel and focus frame take on each side of its text.
constexpr int kPushButtonPadding = 4;

QString shownText(QString text) {
    // A single "&" marks the mnemonic and is not drawn; "&&" draws one "&".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widestLine(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

QString nameOf(const QWidget& w) {
    const QString name = w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
    return w.window()->objectName() + QLatin1Char('/') + name;
}

class Walk {
public:
    explicit Walk(QStringList& problems) : problems_(problems) {}

    void fault(const QWidget& w, const QString& text, const QString& what, int needed, int given) {
        problems_ << QStringLiteral("%1 \"%2\": %3 needs %4 px, has %5")
                         .arg(nameOf(w), text, what)
                         .arg(needed)
                         .arg(given);
    }

    void label(const QLabel& l) {
        if (l.text().isEmpty() || l.textFormat() == Qt::RichText) return;
        const QString text = l.buddy() ? shownText(l.text()) : l.text();
        const QRect room = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
        const QFontMetrics fm = l.fontMetrics();
        if (l.wordWrap()) {
            const QRect needed =
                fm.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap | int(l.alignment()), text);
            if (needed.width() > room.width()) fault(l, text, QStringLiteral("a word"), needed.width(), room.width());
            if (needed.height() > room.height()) fault(l, text, QStringLiteral("its lines"), needed.height(), room.height());
            return;
        }
        const int width = widestLine(fm, text);
        if (width > room.width()) fault(l, text, QStringLiteral("its width"), width, room.width());
        const int height = fm.height() * int(text.count(QLatin1Char('\n')) + 1);
        if (height > room.height()) fault(l, text, QStringLiteral("its height"), height, room.height());
        // Where the text is drawn must not run under another control beside it.
        const QRect drawn = QStyle::alignedRect(l.layoutDirection(), l.alignment(), QSize(width, height), room)
                                .translated(l.pos());
        for (const QObject* o : l.parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(o);
            if (!other || other == &l || other->isWindow() || other->isHidden() || other->size().isEmpty()) continue;
            if (other->geometry().intersects(drawn)) {
                fault(l, text, QStringLiteral("room clear of ") + other->objectName(), drawn.width(),
                      other->geometry().left() - drawn.left());
            }
        }
    }

    void button(const QAbstractButton& b) {
        if (b.text().isEmpty()) return;
        const QString text = shownText(b.text());
        const QFontMetrics fm = b.fontMetrics();
        int needed = widestLine(fm, text);
        if (qobject_cast<const QCheckBox*>(&b) || qobject_cast<const QRadioButton*>(&b)) {
            const bool check = qobject_cast<const QCheckBox*>(&b) != nullptr;
            const QStyle* style = b.style();
            needed += style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, &b) +
                      style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                                         nullptr, &b);
        } else if (qobject_cast<const QPushButton*>(&b)) {
            needed += 2 * kPushButtonPadding;
        }
        if (needed > b.width()) fault(b, text, QStringLiteral("its width"), needed, b.width());
        if (fm.height() > b.height()) fault(b, text, QStringLiteral("its height"), fm.height(), b.height());
    }

    void groupBox(const QGroupBox& g) {
        if (g.title().isEmpty()) return;
        const QString text = shownText(g.title());
        // The caption stands in the frame's top line, indented from each corner.
        const int needed = g.fontMetrics().horizontalAdvance(text) + 2 * g.fontMetrics().averageCharWidth();
        if (needed > g.width()) fault(g, text, QStringLiteral("its caption"), needed, g.width());
    }

    void menuBar(const QMenuBar& bar) {
        for (QAction* item : bar.actions()) {
            if (!item->isVisible() || item->isSeparator()) continue;
            const QRect at = bar.actionGeometry(item);
            if (at.isEmpty() || !bar.rect().contains(at)) {
                fault(bar, shownText(item->text()), QStringLiteral("its place in the menu bar"), at.right() + 1,
                      bar.width());
            }
        }
    }

    void window(const QWidget& w, QSize screen) {
        const QSize outer = w.size() + frameAllowance(w);
        if (outer.width() > screen.width())
            fault(w, w.windowTitle(), QStringLiteral("the screen's width"), outer.width(), screen.width());
        if (outer.height() > screen.height())
            fault(w, w.windowTitle(), QStringLiteral("the screen's height"), outer.height(), screen.height());
        const QRect frame(w.pos(), outer);
        if (outer.width() <= screen.width() && outer.height() <= screen.height() &&
            !QRect(QPoint(0, 0), screen).contains(frame)) {
            const bool across = frame.left() < 0 || frame.right() >= screen.width();
            fault(w, w.windowTitle(),
                  QStringLiteral("a place on the screen (it is at %1, %2),").arg(w.x()).arg(w.y()),
                  across ? frame.right() + 1 : frame.bottom() + 1, across ? screen.width() : screen.height());
        }
        const int caption = titleBarWidth(w.windowTitle());
        if (caption > w.width()) fault(w, w.windowTitle(), QStringLiteral("its title bar"), caption, w.width());
    }

    void widget(const QWidget& w) {
        if (const auto* l = qobject_cast<const QLabel*>(&w)) label(*l);
        else if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) button(*b);
        else if (const auto* g = qobject_cast<const QGroupBox*>(&w)) groupBox(*g);
        else if (const auto* m = qobject_cast<const QMenuBar*>(&w)) menuBar(*m);
    }

private:
    QStringList& problems_;
};

}  // namespace

QStringList textFitProblems(const QList<QWidget*>& windows, QSize screen) {
    QStringList problems;
    Walk walk(problems);
    for (QWidget* top : windows) {
        if (!top) continue;
        // Layouts give their sizes only once they have run.
        top->ensurePolished();
        if (top->layout()) top->layout()->activate();
        walk.window(*top, screen);
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (w->isWindow() || !w->isVisibleTo(top)) continue;
            w->ensurePolished();
            walk.widget(*w);
        }
    }
    problems += unreadableTextProblems(windows);
    return problems;
}

}  // namespace tessmoor
