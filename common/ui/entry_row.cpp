/*
 * Builds one entry row of an input panel from a shared layout and the row's description. Each
 * control whose layout rectangle has a width is created on the panel, named, and placed at the
 * row's top plus the rectangle's Top. A NumericEntry is then made over the box and, when there is
 * one, the bar. The two helpers fill a NumericEntryConfig for a box driven by a bar and for the
 * standard range check, and a panel chains them before placing the row.
 */
#include "common/ui/entry_row.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <utility>

#include "common/ui/app_context.h"
#include "common/ui/message_numbers.h"
#include "common/ui/named_controls.h"

namespace tessmoor {

namespace {

// Only a positive width counts as a place; a zero or negative width means the panel's rows lack
// that control.
bool hasPlace(const TwipsRect& place) { return place.Width > 0; }

template <class Control>
Control* placeInRow(Control* control, const QString& name, const TwipsRect& place, int top) {
    // A rectangle's Top is counted from the row, so the row's top is added: a row at 1200 with a
    // box Top of 465 puts the box at 1665 twips.
    return placeNamed(control, name.toUtf8().constData(), place.Left, top + place.Top, place.Width, place.Height);
}

QLabel* rowLabel(QWidget& panel, const EntryRowLayout& layout, const QString& name, const QString& text,
                 const TwipsRect& place, int top) {
    auto* label = placeInRow(new QLabel(text, &panel), name, place, top);
    label->setWordWrap(layout.wrapLabels);
    return label;
}

}  // namespace

PlacedEntryRow placeEntryRow(AppContext& ctx, QWidget& panel, const EntryRowLayout& layout, const EntryRow& row,
                             NumericEntryHooks hooks) {
    PlacedEntryRow placed;
    if (hasPlace(layout.caption)) {
        placed.caption = rowLabel(panel, layout, row.captionName, row.caption, layout.caption, row.top);
        if (layout.tipOnEveryControl) placed.caption->setToolTip(row.tip);
    }
    // A row with empty units but a units name still gets its (empty) label; only a row with
    // neither gets none.
    if (hasPlace(layout.units) && !(row.units.isEmpty() && row.unitsName.isEmpty())) {
        placed.units = rowLabel(panel, layout, row.unitsName, row.units, layout.units, row.top);
        if (layout.unitsFont) placed.units->setFont(*layout.unitsFont);
    }
    // The box is made for every row, whatever width layout.box has.
    placed.box = placeInRow(new QLineEdit(&panel), row.boxName, layout.box, row.top);
    placed.box->setToolTip(row.tip);
    if (hasPlace(layout.bar) && !row.barName.isEmpty()) {
        placed.bar = placeInRow(new QScrollBar(Qt::Horizontal, &panel), row.barName, layout.bar, row.top);
        if (layout.tipOnEveryControl) placed.bar->setToolTip(row.tip);
    }
    // The entry is parented to the box, so it is destroyed with it; its range messages are
    // rewritten for the locale's decimal separator first.
    placed.entry = new NumericEntry(ctx, *placed.box, placed.bar, withMessagesInLocale(row.entry, ctx.decimalComma()),
                                    std::move(hooks), placed.box);
    return placed;
}

NumericEntryConfig barEntry(int barMinimum, int barMaximum, double factor, const QString& barFormat,
                            int smallChange, int largeChange) {
    // A minus is allowed exactly when the bar goes below zero: barMinimum -100 allows it, 0 does
    // not.
    return {.allowMinus = barMinimum < 0,
            .barMinimum = barMinimum,
            .barMaximum = barMaximum,
            .barSmallChange = smallChange,
            .barLargeChange = largeChange,
            .factor = factor,
            .barFormat = barFormat};
}

NumericEntryConfig withRange(NumericEntryConfig config, std::optional<double> minimum, std::optional<double> maximum,
                             const EntryMessage& message, const QString& acceptedFormat) {
    config.minimum = minimum;
    config.maximum = maximum;
    // A message is set only on a side that has a bound, so an open side keeps whatever message
    // `config` already had.
    if (minimum) config.belowMessage = message;
    if (maximum) config.aboveMessage = message;
    config.acceptedFormat = acceptedFormat;
    return config;
}

}  // namespace tessmoor
