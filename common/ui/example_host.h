#pragma once
// What every program's example host shares: the check that an example holds the program's record
// (a host of one record type derives from RecordExamplesHost; a host shared by several records
// takes its record as two operations), the configuration of its three set files, and the start
// of an example named on the command line.
//
//   ExampleRecordOps ops = RecordOpsOf<MyRecord>([&](const MyRecord& r) { return Apply(sim, r); },
//                                                [&] { return Create(sim); });
//   ExampleManagerConfig config = SetFilesConfig(MyFormat(), {"my1.dat", "my2.dat", "my3.dat"},
//                                                ExampleManagerBehaviour::threeBody());

#include <QStringList>

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "common/core/set_file_names.h"
#include "common/ui/example_manager.h"

namespace tessmoor {

// A program's example record.
struct ExampleRecordOps {
    // The example's record into the program, at once or not at all; why the program cannot take
    // it, in words for the message "This example data is corrupted!  ...".
    std::function<std::optional<std::string>(const Example&)> apply;
    // A new record from the program's present settings.
    std::function<std::any()> create;
};

// The record of type Record that `example` holds, handed to `apply(const Record&)`, which gives
// the fault that refused it or nothing; an example holding another type is refused as a type
// mismatch.
template <class Record, class Apply>
std::optional<std::string> ApplyRecordOf(const Example& example, Apply&& apply) {
    const auto* record = exampleValues<Record>(example);
    if (!record) return classicError(errors::typeMismatch).description;
    return apply(*record);
}

// The operations of a record of type Record: `apply(const Record&)` gives the fault or nothing,
// `create()` the record.
template <class Record, class Apply, class Create>
ExampleRecordOps RecordOpsOf(Apply apply, Create create) {
    return {[apply](const Example& example) { return ApplyRecordOf<Record>(example, apply); },
            [create] { return std::any(create()); }};
}

// The host of a program that keeps one record type: an example's record, once it is one of
// Record, goes to applyRecord.
template <class Record>
class RecordExamplesHost : public ExampleManagerHost {
public:
    std::optional<QString> applyExample(const Example& example, ApplyTrigger trigger) final {
        const std::optional<std::string> fault =
            ApplyRecordOf<Record>(example, [&](const Record& record) { return applyRecord(record, trigger); });
        if (fault) return QString::fromStdString(*fault);
        return std::nullopt;
    }

protected:
    // `record` into the program, at once or not at all, and started the way `trigger` asks; why
    // the program cannot take it, in words.
    virtual std::optional<std::string> applyRecord(const Record& record, ApplyTrigger trigger) = 0;
};

// The host of a program whose window is the run itself: it keeps the program's context and that
// window, and closing the manager only hides it (the run, and the picture, stay as they are).
template <class Record, class Window>
class WindowExamplesHost : public RecordExamplesHost<Record> {
public:
    WindowExamplesHost(AppContext& ctx, Window& window) : ctx_(ctx), window_(window) {}

    void showParameterPanel() override {}

protected:
    AppContext& ctx_;
    Window& window_;
};

// The manager's configuration for a program's sets: the magic and codec `format`, the three set
// files and the behaviour of the program's kind.
ExampleManagerConfig SetFilesConfig(const ExampleSetFormat& format, const SetFileNames& files,
                                    const ExampleManagerBehaviour& behaviour);

// The start-up's last step with a command line: runs example `arguments.first()` of the basic
// set, as a double click would, and leaves the manager hidden. False when no example ran (no
// argument, a number outside the set, a missing set, a refused record); the start-up then goes
// on as without a command line.
bool StartExampleFromCommandLine(ExampleManager& manager, const QStringList& arguments);

}  // namespace tessmoor
