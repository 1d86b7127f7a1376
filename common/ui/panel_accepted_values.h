#pragma once
// The values a panel's run last took, for the window events that close the panel without the
// checks its Ok makes (a resize, a minimise and restore, a maximise, the window turned to from
// another window). A panel whose boxes store each keystroke into the run's record would otherwise
// restart the run with values no check has seen: a speed Ok refuses, a height below the
// atmosphere. Such an event restarts with the values taken last, and the typed values are
// dropped: the panel, shown again, shows what runs.
//
// The window takes the values wherever its run takes them (its reset, or the panel's opening
// where no reset comes between the opening and the closing), and drops the typed ones in the
// window event, before the panel closes and the run restarts:
//
//   accepted_ = std::make_unique<tessmoor::PanelAcceptedValues<Inputs>>(*panel_, read, write, show);
//   void Window::resizeEvent(QResizeEvent* e) { ...; accepted_->dropTypedValues(); hidePanel(); Restart(); }

#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace tessmoor {

// The panel open: `writeAccepted` writes the values taken last into the record, `showValues`
// writes the panel's boxes (and their bars and labels) from the record, as its opening does, and
// a box the user edited that the showing left as typed gets the text last written into it (no
// hidden box waits with a typed value for the next command's commit); then `writeAccepted` runs
// once more, so that no box's change hook leaves its rounded text in the record. A closed panel
// is left alone: its values are the ones the run took. A panel whose boxes write nothing into the
// run's record before its own commands take them gives neither function: its boxes only get their
// texts back.
void dropTypedPanelValues(QWidget& panel, const std::function<void()>& writeAccepted = {},
                          const std::function<void()>& showValues = {});

template <class Values>
class PanelAcceptedValues {
public:
    // `read` copies the panel's values out of the record, `write` writes them in (with what the
    // record derives from them), `show` writes the panel's boxes from the record.
    PanelAcceptedValues(QWidget& panel, std::function<Values()> read, std::function<void(const Values&)> write,
                        std::function<void()> show)
        : panel_(panel), read_(std::move(read)), write_(std::move(write)), show_(std::move(show)) {}

    // The run took the panel's values: they are what runs.
    void take() { accepted_ = read_(); }

    // A window event closes the panel without its checks: with the panel open, the record gets
    // back the values taken last and the panel shows them.
    void dropTypedValues() {
        if (!accepted_) return;
        dropTypedPanelValues(panel_, [this] { write_(*accepted_); }, show_);
    }

private:
    QWidget& panel_;
    std::function<Values()> read_;
    std::function<void(const Values&)> write_;
    std::function<void()> show_;
    std::optional<Values> accepted_;
};

}  // namespace tessmoor
