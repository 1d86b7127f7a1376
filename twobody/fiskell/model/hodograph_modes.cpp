/*
 * Keeps one fixed settings row per kind of motion and answers from it which row a mode uses,
 * whether a typed speed lies in that mode's range, and which mode a command line names.
 */
#include "twobody/fiskell/model/hodograph_modes.h"

#include "common/core/numbers.h"

#include <array>

namespace fiskell {

namespace {

// Rows are indexed by the numeric value of HodographMode, so they must stay in the order ellipse,
// parabola, hyperbola.
const std::array<ModeSettings, kModeCount> kModes{{
    {"Эллиптическая орбита", 24, 12, 10, 10, 1.22, 0.35, 1.35, true, 350, 1350,
     "Для моделирования эллиптического движения допустимые "
     "значения начальной скорости лежат в интервале от 0.35 до 1.35 "
     "единиц круговой скорости.",
     "0.35", "1.35"},
    {"Параболич. движение", 8, 4, 40, 5, 1.4142135623731, 1.414, 1.4145, false, 350, 1350,
     "Для моделирования параболического движения начальная скорость "
     "должна иметь определенное значение, а именно, должна быть равна "
     "скорости освобождения (1.414 единиц круговой скорости).",
     "1.414", "1.414"},
    {"Гиперболич. движение", 5, 3, 40, 5, 1.55, 1.45, 1.75, true, 1450, 1750,
     "Для моделирования гиперболического движения допустимые "
     "значения начальной скорости лежат в интервале от 1.45 до 1.75 "
     "единиц круговой скорости.",
     "1.45", "1.75"},
}};

}  // namespace

// at() throws std::out_of_range for a value past the third row rather than reading beyond the
// array.
const ModeSettings& SettingsOf(HodographMode mode) { return kModes.at(static_cast<std::size_t>(mode)); }

SpeedVerdict CheckSpeed(HodographMode mode, double speed) {
    const ModeSettings& m = SettingsOf(mode);
    // Both bounds are accepted; only a speed strictly outside the range is rejected.
    if (speed < m.Lowest) return SpeedVerdict::below;
    if (speed > m.Highest) return SpeedVerdict::above;
    return SpeedVerdict::accepted;
}

std::optional<HodographMode> ModeForCommandLine(std::string_view line) {
    // A line that names no index gives no mode; otherwise the index is taken as the mode's enum
    // value.
    const std::optional<int> index = tessmoor::IndexForCommandLine(line, kModeCount);
    if (!index) return std::nullopt;
    return static_cast<HodographMode>(*index);
}

}  // namespace fiskell
