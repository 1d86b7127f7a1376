/*
 * Holds one settings row for each orbit shape and answers three questions with those rows: the
 * settings of a shape, whether a typed speed lies within that shape's bounds, and which shape a
 * command line names. SettingsOf indexes the rows by the OrbitMode value, and ShapeForCommandLine
 * turns an index into an OrbitMode, so the rows must stay in OrbitMode's order: ellipse, parabola,
 * hyperbola.
 */
#include "twobody/druvane/model/orbit_shape_modes.h"

#include "common/core/numbers.h"

#include <array>

namespace druvane {

namespace {

const std::array<ShapeSettings, kShapeCount> kShapes{{
    {"Эллиптическая орбита", 0.35f, 1.35f, true, 350, 1350, 1220,
     "Для моделирования эллиптического движения допустимые "
     "значения начальной скорости лежат в интервале от 0.35 до 1.35 "
     "единиц круговой скорости.",
     "Сложение расстояний от фокусов", " Сумма расстояний от фокусов равна большой оси"},
    {"Параболич. траектория", 1.414f, 1.4145f, false, 350, 1350, 0,
     "Для моделирования параболического движения начальная скорость "
     "должна иметь определенное значение, а именно, должна быть равна "
     "скорости освобождения (1.414 единиц круговой скорости).",
     " Расстояния от фокусов", " Расстояния от центра и директрисы равны"},
    {"Гиперболич. траектория", 1.45f, 1.55f, true, 1450, 1550, 1500,
     "Для моделирования гиперболического движения допустимые "
     "значения начальной скорости лежат в интервале от 1.45 до 1.55 "
     "единиц круговой скорости.",
     "Вычитание расстояний от фокусов", " Разность растояний от фокусов постоянна"},
}};

}  // namespace

// Uses at() rather than operator[], so a value outside the three rows throws std::out_of_range
// instead of reading past the array.
const ShapeSettings& SettingsOf(OrbitMode mode) { return kShapes.at(static_cast<std::size_t>(mode)); }

SpeedVerdict CheckSpeed(OrbitMode mode, float speed) {
    const ShapeSettings& s = SettingsOf(mode);
    // Both bounds are inclusive, so a speed equal to a bound is accepted. A NaN speed fails both
    // comparisons and is also accepted.
    if (speed < s.Lowest) return SpeedVerdict::below;
    if (speed > s.Highest) return SpeedVerdict::above;
    return SpeedVerdict::accepted;
}

std::optional<OrbitMode> ShapeForCommandLine(std::string_view line) {
    // A line that names no shape gives nullopt. Otherwise the index is cast straight to a mode, so
    // its numbering is the row order of kShapes.
    const std::optional<int> index = tessmoor::IndexForCommandLine(line, kShapeCount);
    if (!index) return std::nullopt;
    return static_cast<OrbitMode>(*index);
}

}  // namespace druvane
