/*
 * Checks that texts fit where Qt lays them out and that windows fit the screen, adding one line
 * per fault to a shared list. textFitProblems runs each window's layout and checks the window
 * against the screen. It then hands each visible child to Walk::widget, which dispatches by kind
 * and compares the text's inked letters (text_ink.h) with the part of the control the screen
 * shows. Contrast problems are appended at the end, so one call reports both.
 */
#include "common/testing/text_fit.h"

#include "common/testing/text_contrast.h"
#include "common/testing/text_ink.h"

#include "common/ui/window_kit.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QWidget>

#include <algorithm>

namespace tessmoor {

namespace {

QString shownText(QString text) {
    // A single "&" marks the mnemonic and is not drawn; "&&" draws one "&".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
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

    // The letters past the part of the control the screen shows them in: `across` names a cut at
    // a side, `down` one at the top or bottom, each with the room the letters would need
    // there, counted from the shown part's edge they do not pass.
    void letters(const QWidget& w, const QString& text, const TextInk& t, const QString& across, const QString& down) {
        if (t.ink.isEmpty()) return;
        // A cut reports the span holding both the ink and the shown part: ink over 2..109 in a
        // shown part of 0..99 needs 110 px and has 100.
        if (t.ink.left() < t.shown.left() || t.ink.right() > t.shown.right()) {
            fault(w, text, across, std::max(t.ink.right(), t.shown.right()) - std::min(t.ink.left(), t.shown.left()) + 1,
                  t.shown.width());
        }
        if (t.ink.top() < t.shown.top() || t.ink.bottom() > t.shown.bottom()) {
            fault(w, text, down, std::max(t.ink.bottom(), t.shown.bottom()) - std::min(t.ink.top(), t.shown.top()) + 1,
                  t.shown.height());
        }
    }

    void label(const QLabel& l) {
        // Rich text is skipped; only plain text is measured the way labelInk lays it out.
        if (l.text().isEmpty() || l.textFormat() == Qt::RichText) return;
        // Ampersands are stripped only when the label has a buddy, matching labelInk's mnemonic
        // flag.
        const QString text = l.buddy() ? shownText(l.text()) : l.text();
        const TextInk t = labelInk(l);
        // A wrapped label gets only the letters check, reported as a word too long or lines too
        // many.
        if (l.wordWrap()) {
            letters(l, text, t, QStringLiteral("a word"), QStringLiteral("its lines"));
            return;
        }
        letters(l, text, t, QStringLiteral("its width"), QStringLiteral("its height"));
        // Where the letters stand must not run under another control beside it.
        const QRect drawn = t.ink.translated(l.pos());
        for (const QObject* o : l.parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(o);
            // Windows, hidden siblings and empty ones cannot cover the letters.
            if (!other || other == &l || other->isWindow() || other->isHidden() || other->size().isEmpty()) continue;
            if (other->geometry().intersects(drawn)) {
                // The room given is from the letters' left to the other control's left edge, which
                // is zero or negative when that control starts at or before them.
                fault(l, text, QStringLiteral("room clear of ") + other->objectName(), drawn.width(),
                      other->geometry().left() - drawn.left());
            }
        }
    }

    void button(const QAbstractButton& b) {
        if (b.text().isEmpty()) return;
        letters(b, shownText(b.text()), buttonInk(b), QStringLiteral("its width"), QStringLiteral("its height"));
    }

    void groupBox(const QGroupBox& g) {
        if (g.title().isEmpty()) return;
        const QString text = shownText(g.title());
        letters(g, text, captionInk(g), QStringLiteral("its caption"), QStringLiteral("its caption's height"));
    }

    void menuBar(const QMenuBar& bar) {
        for (QAction* item : bar.actions()) {
            if (!item->isVisible() || item->isSeparator()) continue;
            const QRect at = bar.actionGeometry(item);
            // An action with no place, or one placed beyond the bar's rectangle, is a fault; it
            // needs its right edge plus one.
            if (at.isEmpty() || !bar.rect().contains(at)) {
                fault(bar, shownText(item->text()), QStringLiteral("its place in the menu bar"), at.right() + 1,
                      bar.width());
            }
        }
    }

    void window(const QWidget& w, QSize screen) {
        // The frame allowance from window_kit is added, since a client area that fits can still
        // leave the framed window too big.
        const QSize outer = w.size() + frameAllowance(w);
        if (outer.width() > screen.width())
            fault(w, w.windowTitle(), QStringLiteral("the screen's width"), outer.width(), screen.width());
        if (outer.height() > screen.height())
            fault(w, w.windowTitle(), QStringLiteral("the screen's height"), outer.height(), screen.height());
        const QRect frame(w.pos(), outer);
        // Placement is judged only when the size fits, so an oversized window is not reported
        // twice; a frame crossing a side reports widths, otherwise heights.
        if (outer.width() <= screen.width() && outer.height() <= screen.height() &&
            !QRect(QPoint(0, 0), screen).contains(frame)) {
            const bool across = frame.left() < 0 || frame.right() >= screen.width();
            fault(w, w.windowTitle(),
                  QStringLiteral("a place on the screen (it is at %1, %2),").arg(w.x()).arg(w.y()),
                  across ? frame.right() + 1 : frame.bottom() + 1, across ? screen.width() : screen.height());
        }
        const int caption = titleBarWidth(w.windowTitle());
        // A window narrower than titleBarWidth of its title cuts its caption.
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
        // activate() runs the layout now, so sizes and positions are final before they are read.
        if (top->layout()) top->layout()->activate();
        walk.window(*top, screen);
        for (QWidget* w : top->findChildren<QWidget*>()) {
            // Child windows are skipped here and are checked only when passed in windows
            // themselves.
            if (w->isWindow() || !w->isVisibleTo(top)) continue;
            w->ensurePolished();
            walk.widget(*w);
        }
    }
    // The contrast check runs over the same windows, so one list reports both kinds of fault.
    problems += unreadableTextProblems(windows);
    return problems;
}

}  // namespace tessmoor
