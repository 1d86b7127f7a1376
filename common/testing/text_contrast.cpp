/*
 * Measures whether texts in controls with their own palette or style sheet stand out from their
 * ground, by grabbing each window once and reading its pixels. unreadableTextProblems walks each
 * window's own visible children, and Reader dispatches each child by kind. Reader crops the grab
 * to where the text is drawn and hands the crop to shownContrast, which takes the commonest colour
 * as the ground and the farthest colour as the text. Lists are also repainted with an item
 * selected, boxes are checked against their palette's selection colours, and combo boxes are
 * opened so their popup can be read. Each shortfall adds one line to the shared problems list.
 */
#include "common/testing/text_contrast.h"

#include "common/ui/frame_clock.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOptionComboBox>
#include <QRect>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tessmoor {

namespace {

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double luminance(const QColor& c) {
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        // Applies the sRGB transfer curve: values up to 0.04045 are linear, and above that a 2.4
        // power applies. For example 128/255 ≈ 0.502 gives ((0.502 + 0.055) / 1.055)^2.4 ≈ 0.216.
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights sum to 1, so white gives 1 and black gives 0; green weighs most.
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

QString controlName(const QWidget& w) {
    // An unnamed control is named by its class, prefixed with its window's object name, as in
    // "Main/QLabel".
    const QString name = w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
    return w.window()->objectName() + QLatin1Char('/') + name;
}

// Only controls with a palette set on them or a style sheet of their own are read; controls that
// inherit every colour are skipped.
bool hasOwnColours(const QWidget& w) { return w.testAttribute(Qt::WA_SetPalette) || !w.styleSheet().isEmpty(); }

class Reader {
public:
    explicit Reader(QStringList& problems) : problems_(problems) {}

    void control(QWidget& window, const QImage& shown, QWidget& w) {
        // A greyed control needs only kGreyedContrast (1.5) instead of kReadableContrast (2.5),
        // and state names which case applies in the problem line.
        const double least = w.isEnabled() ? kReadableContrast : kGreyedContrast;
        const QString state = w.isEnabled() ? QStringLiteral("as shown") : QStringLiteral("greyed");
        // The control's rectangle in window coordinates, which is where its pixels lie in the
        // window's grab.
        const QRect place(w.mapTo(&window, QPoint(0, 0)), w.size());
        if (auto* combo = qobject_cast<QComboBox*>(&w)) {
            // An empty combo box has no text and no list to read.
            if (combo->count() == 0) return;
            check(w, state, combo->currentText(), measured(shown, face(*combo, place)), least);
            // The face is measured on the grab taken before the popup opens.
            openList(*combo);
        } else if (auto* list = qobject_cast<QAbstractItemView*>(&w)) {
            items(w, *list);
        } else if (auto* label = qobject_cast<QLabel*>(&w)) {
            if (label->text().isEmpty()) return;
            // The label's text stands inside its frame, so the contents rectangle keeps the
            // frame's pixels out of the crop.
            const QRect contents = label->contentsRect().translated(place.topLeft());
            check(w, state, label->text(), measured(shown, contents), least);
        } else if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
            if (button->text().isEmpty()) return;
            check(w, state, button->text(), measured(shown, place), least);
        } else if (auto* box = qobject_cast<QLineEdit*>(&w)) {
            if (!box->text().isEmpty())
                check(w, state, box->text(), measured(shown, place), least);
            // The box's selection is checked from the palette's highlight pair; selection()
            // returns at once on an empty text.
            selection(w, box->text());
        } else if (qobject_cast<QTextEdit*>(&w) || qobject_cast<QPlainTextEdit*>(&w)) {
            // Both editors are scroll areas, and their text is measured on the viewport, which
            // leaves out the frame and the scroll bars.
            auto& edit = static_cast<QAbstractScrollArea&>(w);
            const QString text = qobject_cast<QTextEdit*>(&w) ? static_cast<QTextEdit&>(w).toPlainText()
                                                              : static_cast<QPlainTextEdit&>(w).toPlainText();
            if (!text.isEmpty()) {
                const QRect viewport(edit.viewport()->mapTo(&window, QPoint(0, 0)), edit.viewport()->size());
                check(w, state, text, measured(shown, viewport), least);
            }
            selection(w, text);
        }
    }

private:
    // Where a closed combo box writes its current item, clear of its arrow.
    static QRect face(const QComboBox& combo, const QRect& place) {
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        option.frame = combo.hasFrame();
        // The edit field sub-control keeps the arrow's pixels out of the crop, so they cannot pass
        // for the text.
        const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
        // The style gives the field in combo coordinates, and shifting it by place puts it in the
        // window's.
        return field.translated(place.topLeft());
    }

    // The contrast in `logical` (widget pixels) of `image`; none where the image does not hold
    // the area whole, as a window grabbed before it has its size does not show it.
    static std::optional<double> measured(const QImage& image, const QRect& logical) {
        // Logical pixels scale to the grab's device pixels: at ratio 2, a 100 x 20 area at (10, 5)
        // becomes 200 x 40 at (20, 10).
        const double ratio = image.devicePixelRatio();
        const QRect device(static_cast<int>(logical.x() * ratio), static_cast<int>(logical.y() * ratio),
                           static_cast<int>(logical.width() * ratio), static_cast<int>(logical.height() * ratio));
        // An empty area, or one reaching outside the image, gives nullopt, which check() lets
        // pass.
        if (device.isEmpty() || !image.rect().contains(device)) return std::nullopt;
        return shownContrast(image, device);
    }

    void check(const QWidget& w, const QString& state, const QString& text, std::optional<double> contrast,
               double least) {
        // A missing measure, or one at or above the needed contrast, adds nothing; the problem
        // line quotes at most 40 characters of the text.
        if (!contrast || *contrast >= least) return;
        problems_ << QStringLiteral("%1 (%2) \"%3\": its text stands %4 from its ground, needs %5")
                         .arg(controlName(w), state, text.left(40))
                         .arg(*contrast, 0, 'f', 2)
                         .arg(least, 0, 'f', 1);
    }

    // Selected text in a box is drawn in the highlighted-text colour on the highlight.
    void selection(const QWidget& w, const QString& text) {
        if (text.isEmpty()) return;
        const QPalette& p = w.palette();
        // Both colour groups are checked, since a palette may set the inactive selection apart
        // from the active one.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            check(w, group == QPalette::Active ? QStringLiteral("text selected") : QStringLiteral("text selected, window inactive"),
                  text, contrastRatio(p.color(group, QPalette::HighlightedText), p.color(group, QPalette::Highlight)),
                  kReadableContrast);
        }
    }

    // The items as the list shows them, and the current item (else the first) drawn selected,
    // with the window active and not.
    void items(QWidget& w, QAbstractItemView& list) {
        const QAbstractItemModel* model = list.model();
        if (!model || model->rowCount(list.rootIndex()) == 0) return;
        shownItems(w, list, QStringLiteral("as shown"));
        QModelIndex index = list.currentIndex();
        // Without a current item, the first row's column 0 is the item painted selected.
        if (!index.isValid()) index = model->index(0, 0, list.rootIndex());
        const QRect drawn = list.visualRect(index);
        if (drawn.isEmpty()) return;
        for (const bool active : {true, false}) {
            // Each pass paints the item alone through its delegate onto the list's Base colour for
            // that group, with Selected and Enabled set and Active on or off. shownContrast then
            // reads the whole image.
            QImage image(drawn.size(), QImage::Format_RGB32);
            image.fill(list.palette().color(active ? QPalette::Active : QPalette::Inactive, QPalette::Base));
            QStyleOptionViewItem option;
            option.initFrom(list.viewport());
            option.widget = &list;
            option.font = list.font();
            option.rect = image.rect();
            option.state |= QStyle::State_Selected | QStyle::State_Enabled;
            option.state.setFlag(QStyle::State_Active, active);
            option.showDecorationSelected = true;
            {
                QPainter painter(&image);
                list.itemDelegateForIndex(index)->paint(&painter, option, index);
            }
            check(w, active ? QStringLiteral("item selected") : QStringLiteral("item selected, window inactive"),
                  index.data().toString(), shownContrast(image, image.rect()), kReadableContrast);
        }
    }

    void shownItems(QWidget& w, QAbstractItemView& list, const QString& state) {
        // One grab of the viewport serves every row; item rectangles are in viewport coordinates,
        // matching the grab.
        const QImage shown = list.viewport()->grab().toImage();
        const QAbstractItemModel* model = list.model();
        for (int row = 0; row < model->rowCount(list.rootIndex()); ++row) {
            const QModelIndex index = model->index(row, 0, list.rootIndex());
            if (index.data().toString().isEmpty()) continue;
            // An item scrolled partly out of the list is not read there; one wider than the list
            // is measured on the part the list shows.
            const QRect item = list.visualRect(index);
            const QRect viewport = list.viewport()->rect();
            if (item.top() < viewport.top() || item.bottom() > viewport.bottom()) continue;
            const QRect drawn = item.intersected(viewport);
            // Naming the current item in the state tells a failure on its highlight apart from one
            // on a plain row.
            const bool current = index == list.currentIndex();
            check(w, current ? state + QStringLiteral(", current item") : state, index.data().toString(),
                  measured(shown, drawn), kReadableContrast);
        }
    }

    // The list a teacher opens, its current item under the highlight.
    void openList(QComboBox& combo) {
        // Events run after showPopup so the popup is shown and laid out before its viewport is
        // grabbed; after hidePopup they run again so the popup is closed before the next control.
        combo.showPopup();
        QApplication::processEvents();
        QAbstractItemView& list = *combo.view();
        if (list.isVisible()) shownItems(combo, list, QStringLiteral("list open"));
        else problems_ << controlName(combo) + QStringLiteral(": its list does not open");
        combo.hidePopup();
        QApplication::processEvents();
    }

    QStringList& problems_;
};

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // Lighter over darker, each plus 0.05, so the order of a and b does not matter: white on black
    // gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double shownContrast(const QImage& picture, const QRect& area) {
    // A frame, a bevel or a focus ring drawn along the area's edge is not its text.
    constexpr int edge = 3;
    // A 40 x 20 area keeps its inner 34 x 14 pixels. An area 6 pixels or fewer across leaves
    // nothing, which counts as one colour (1.0).
    const QRect inside = area.adjusted(edge, edge, -edge, -edge).intersected(picture.rect());
    if (inside.isEmpty()) return 1.0;
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[picture.pixel(x, y) | 0xFF000000u];
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // The strict comparison keeps the first of equal counts, so a tie for the ground goes by
        // the hash's order.
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    // Starting at 1 makes a one-colour area read 1. Every colour is compared with the ground, and
    // the largest ratio stands for the text.
    double farthest = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        farthest = std::max(farthest, contrastRatio(QColor(ground), QColor(it.key())));
    return farthest;
}

QStringList unreadableTextProblems(const QList<QWidget*>& windows) {
    QStringList problems;
    Reader reader(problems);
    // A paced label holds its repaint, and so its new text, until the next display frame: the
    // windows are read as that frame shows them, however late the machine's load makes it.
    FrameClock::instance().showFrame();
    for (QWidget* top : windows) {
        if (!top) continue;
        top->ensurePolished();
        // Each window is polished and grabbed once, and every one of its controls is measured on
        // that image.
        const QImage shown = top->grab().toImage();
        for (QWidget* w : top->findChildren<QWidget*>()) {
            // Controls of another window parented here are left to that window's own entry in the
            // list; hidden controls and controls without colours of their own are skipped.
            if (w->window() != top || !w->isVisibleTo(top) || !hasOwnColours(*w)) continue;
            reader.control(*top, shown, *w);
        }
    }
    return problems;
}

}  // namespace tessmoor
