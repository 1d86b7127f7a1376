#pragma once
// A panel's typed values are its own draft until a commit passes every check: the run's record,
// its pictures and every other window read accepted values only. A box's change hook writes the
// panel's draft, never the record; the record takes the draft in one place, the commit. The hook
// writes the value the box stands for (NumericEntry::standsFor): a box whose text is the one the
// panel showed for the record stands for the record's value, every digit, also after keys typed
// and erased, so that a value that ends where it began changes nothing.
//
//   - A command from outside the panel (a view window's Restart, a menu item, a print dialog's
//     Start) takes the draft of every shown panel once every edited box and every
//     values-together check has passed (commitEditedEntries and its press and trigger forms).
//   - The panel's own commands (Ok, Add) take it themselves after their own checks
//     (takePanelDraft), so that a value their check refuses never reaches the record.
//   - A panel hidden by the program (its Ok, a window event, a menu item that closes it, its
//     window closed) drops its draft: shown again, it first shows the record's values, and no
//     hidden box ever warns or runs. A minimised window keeps its panel's draft: the warning of
//     its box restores it.
//   - A panel's cancel (Закрыть) drops its draft and keeps no copy of older values to put back:
//     the record holds what the last commit took, whichever window's command it was.
//
//   declarePanelDraft(*panel_, [this] { takeDraft(); }, [this] { dropDraft(); });

#include <functional>

class QWidget;

namespace tessmoor {

// `take` copies the panel's draft into the run's record, with what the record derives from it;
// `drop` brings the draft back to the record's values and writes the boxes (texts, bars, labels)
// from them, as the panel's opening does; it writes a box with NumericEntry::showStoredValue (or
// showStoredText), so that the box's rounding never reaches the draft, whatever route brought the
// record. Declared once, as the panel is built; it lives as long
// as the panel.
void declarePanelDraft(QWidget& panel, std::function<void()> take, std::function<void()> drop);

// The panel's own command took its values: the draft goes into the record. Nothing for a panel
// that declares no draft.
void takePanelDraft(QWidget& panel);

// The draft of every shown panel of `window` that `command` is not a part of goes into the
// record: the end of a commit that passed every check.
void takePanelDraftsFor(QWidget& window, const QWidget& command);

// The panel whose draft `widget` (a box) types into: its nearest ancestor, itself included, that
// declares a draft; null when none does.
QWidget* draftPanelOf(QWidget& widget);

// Whether `panel`'s draft waits to be dropped: it was hidden by the program and has not been
// shown since.
bool panelDraftDropPending(const QWidget& panel);

}  // namespace tessmoor
