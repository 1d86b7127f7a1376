#pragma once
// The seven entry rows of morvane's configuration panel: names, captions, bar ranges, the
// formats they write, and the limits with their messages.

#include <QString>

#include <array>
#include <optional>

#include "common/ui/numeric_entry.h"

namespace planetsystem {

enum class InputField { Mass, Distance, Position, Velocity, Angle, Radius, SunRadius };
inline constexpr int kInputFieldCount = 7;

struct InputFieldSpec {
    const char* key;  // Text_<key>, Scroll_<key>
    QString caption;
    QString units;
    QString tip;
    double factor;
    int barMinimum;
    int barMaximum;
    bool signedAngle;          // position and direction: a leading minus, normalised to half a turn
    QString barFormat;         // what the bar writes
    QString validFormat;       // what a validated value shows
    QString activationFormat;  // what the panel's activation and a loaded planet show
    std::optional<double> minimum;
    std::optional<double> maximum;
    tessmoor::EntryMessage outOfRange;
    bool focusBackAfterRefusal;
};

const std::array<InputFieldSpec, kInputFieldCount>& InputFieldSpecs();
const InputFieldSpec& SpecOf(InputField field);

// The entry's configuration (filter, bar) for a row; the validation is the panel's own.
tessmoor::NumericEntryConfig EntryConfigOf(const InputFieldSpec& spec);

// Where the panel's activation puts a bar: the value x factor held within the bar's range.
int ActivationBarPosition(const InputFieldSpec& spec, double value);

}  // namespace planetsystem
