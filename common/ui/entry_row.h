#pragma once
// One entry row of an input panel: a caption (with a line of units under it), the numeric box
// and its horizontal scroll bar, placed in twips, and the rules of the box. Every input panel
// describes its rows with EntryRow, the columns they share with EntryRowLayout, and places each
// row with placeEntryRow; what a panel does besides (its change and validation hooks, texts it
// writes on its own occasions) stays the panel's.
//
//   const tessmoor::EntryRowLayout columns{{120, 0, 2880, 225}, {120, 225, 2880, 225},
//                                          {120, 465, 1000, 285}, {1200, 465, 1800, 285}};
//   tessmoor::PlacedEntryRow placed = tessmoor::placeEntryRow(ctx, panel, columns, row, hooks);

#include <QFont>
#include <QString>

#include <optional>

#include "common/core/pixels.h"
#include "common/ui/numeric_entry.h"

class QLabel;
class QLineEdit;
class QScrollBar;
class QWidget;

namespace tessmoor {

class AppContext;

// Where the controls of a panel's rows stand, in twips on the panel; each rectangle's Top is
// counted from the row's top. A rectangle of no width: the panel's rows have no such control.
// Every member has a default, so a panel names only the places and texts it has:
// `{.caption = ..., .box = ..., .bar = ...}`.
struct EntryRowLayout {
    TwipsRect caption{};
    TwipsRect units{};
    TwipsRect box{};
    TwipsRect bar{};
    // The row's tip on its caption and bar as well, not only on its box.
    bool tipOnEveryControl = false;
    // Captions and units wrap at word breaks.
    bool wrapLabels = false;
    // The font of the units line; the panel's own font when none.
    std::optional<QFont> unitsFont{};
};

// One row: the object names of its controls (empty: an unnamed control), its texts, its top on
// the panel and the rules of its box (typing, the bar, the standard validation). A row with
// neither units nor a units name gets no units label; a row without a bar name gets no bar.
struct EntryRow {
    QString captionName{};
    QString unitsName{};
    QString boxName{};
    QString barName{};
    int top = 0;  // twips
    QString caption{};
    QString units{};
    QString tip{};
    NumericEntryConfig entry{};
};

// The controls a row was placed as; a label is null where the row has none.
struct PlacedEntryRow {
    QLabel* caption = nullptr;
    QLabel* units = nullptr;
    QLineEdit* box = nullptr;
    QScrollBar* bar = nullptr;
    NumericEntry* entry = nullptr;  // owned by the box
};

// Builds the row's controls on `panel` at the layout's places and the entry working on its box
// and bar with `hooks`; the messages of its range name their numbers with the locale's separator.
PlacedEntryRow placeEntryRow(AppContext& ctx, QWidget& panel, const EntryRowLayout& layout, const EntryRow& row,
                             NumericEntryHooks hooks = {});

// The rules of a box whose bar runs from `barMinimum` to `barMaximum` in steps of `smallChange`
// and `largeChange`, position = value x factor, and writes `barFormat` (empty: the bar's text is
// the program's, see NumericEntryConfig::barText); a minus may be typed when the bar reaches
// below zero.
NumericEntryConfig barEntry(int barMinimum, int barMaximum, double factor, const QString& barFormat,
                            int smallChange = 10, int largeChange = 100);

// `config` with the standard validation's range (a side without a bound is open), one message
// for both sides, and the format of an accepted value.
NumericEntryConfig withRange(NumericEntryConfig config, std::optional<double> minimum, std::optional<double> maximum,
                             const EntryMessage& message, const QString& acceptedFormat);

}  // namespace tessmoor
