/*
 * Holds the shipped example tables as constant data. Small helpers build each record from its
 * heights, view code, the two stored extents, the list of impulses and, where needed, air and time
 * marks. Each example pairs a record with the outcome its comment promises, a target radius and a
 * run length in periods. The two tables are handed with their file names and set titles to one
 * basic-and-extended set object, and ShippedSets exposes the sets that object holds.
 */
#include "maneuvers/examples/pellizo_sets.h"

#include <array>
#include <vector>

namespace maneuvers {

namespace {

// Units of the station's orbit: distances in station radii, speeds in the station's circular
// speed, times in station periods (1800 steps). Heights of the inputs are in Earth radii: a
// station at height h0 circles at 1 + h0 Earth radii from the centre. The numbers in the
// comments follow from these units: a ship started across the radius at r = 1 with speed v moves
// on an ellipse with a = 1/(2 - v^2) and period a^1.5; the circular speed at radius R is
// 1/sqrt(R).

struct Air {
    // Both zero means no atmosphere, which is what every example except the descent uses.
    float dragCoefficient = 0;
    float atmosphereHeight = 0;
};

// Air and time marks default to no air and marks off, so most entries give only heights, view,
// extents and impulses.
ExampleRecord Record(float initialHeight, float maxHeight, std::int16_t relativeView, PlaneExtents inertial,
                     PlaneExtents relative, std::vector<ManeuverEntry> maneuvers, Air air = {},
                     Flag timeMarks = tessmoor::kFalse) {
    ExampleRecord r;
    r.InitialHeight = initialHeight;
    r.MaxHeight = maxHeight;
    r.RelativeViewCode = relativeView;
    r.InertialExtents = inertial;
    r.RelativeExtents = relative;
    r.Maneuvers = std::move(maneuvers);
    r.DragCoefficient = air.dragCoefficient;
    r.AtmosphereHeight = air.atmosphereHeight;
    r.TimeMarksFlag = timeMarks;
    return r;
}

// Stored in RelativeViewCode: -1 is the local relative view, 0 the global one, and 1 shows no
// relative picture.
constexpr std::int16_t kLocalView = -1, kGlobalView = 0, kNoRelativeView = 1;

// Each helper makes one impulse with the vertical orientation code. The step is in model steps,
// 1800 to a period, and dv is in units of the station's circular speed.
ManeuverEntry Forward(std::int32_t step, double dv) { return {step, kForward, kOrientVertical, dv}; }
ManeuverEntry Back(std::int32_t step, double dv) { return {step, kBack, kOrientVertical, dv}; }
ManeuverEntry Up(std::int32_t step, double dv) { return {step, kUp, kOrientVertical, dv}; }

const std::array<ShippedExample, 5> kBasic{{
    {" Облет и возвращение к станции",
     "Корабль отходит от станции и возвращается к ней, не догоняя ее, а дожидаясь. Толчок вперед на "
     "0.1121 переводит его на эллипс с периодом 1.5 периода станции (большая полуось 1.31, апогей 1.62). "
     "Через полтора периода корабль снова в точке старта, но станция за это время ушла на пол-оборота "
     "вперед: толчок назад возвращает корабль на круговую орбиту на противоположной стороне. Второй такой "
     "же виток (толчки в моменты 3.0 и 4.5) добавляет еще пол-оборота отставания, то есть целый оборот, "
     "и корабль встает рядом со станцией.",
     Record(1, 1.094f, kGlobalView, {1.3f, -1.55f, 1.65f, -1.6f}, {1.65f, -1.65f, 0.35f, -2.4f},
            {Forward(180, 0.11214), Back(2880, 0.11214), Forward(5400, 0.11198), Back(8100, 0.11198)}),
     Promise::MeetsTheStation, 0, 5},

    {" Переход Хомана",
     "Самый экономный переход между двумя круговыми орбитами. Первый толчок вперед на 0.0954 переводит "
     "корабль на эллипс, перигей которого на орбите станции (r = 1), а апогей на орбите назначения "
     "(r = 1.5, то есть 3 радиуса Земли от центра при высоте станции в 1 радиус). Через половину периода "
     "этого эллипса (0.699 периода станции) корабль в апогее, и второй толчок вперед на 0.0862 делает "
     "орбиту круговой. Скорость на новой орбите 0.816 - меньше, чем на орбите станции, хотя оба толчка "
     "были вперед.",
     Record(1, 2.2f, kNoRelativeView, {1.6f, -1.6f, 1.6f, -1.6f}, {1.6f, -1.6f, 0.6f, -2.6f},
            {Forward(180, 0.0954451), Forward(1438, 0.0861998)}),
     Promise::ReachesTheHeight, 1.5, 3},

    {" Фазирование: на четверть витка вперед",
     "Чтобы обогнать станцию, надо сначала затормозить. Толчок назад на 0.1120 переводит корабль на более "
     "низкий эллипс (перигей 0.65) с периодом 0.75 периода станции. Сделав один виток, корабль "
     "возвращается в точку старта, когда станция прошла только три четверти оборота, и толчок вперед на "
     "ту же величину возвращает его на орбиту станции на четверть оборота впереди нее.",
     Record(1, 1.094f, kGlobalView, {1.1f, -1.1f, 1.1f, -1.1f}, {1.1f, -0.1f, 0.1f, -1.1f},
            {Back(0, 0.1119762), Forward(1350, 0.1119762)}, {}, tessmoor::kTrue),
     Promise::QuarterAhead, 0, 3},

    {" Спуск через атмосферу",
     "Станция летит низко, на высоте 0.1 радиуса Земли (637 км), в верхних слоях атмосферы с высотой "
     "однородной атмосферы 0.01 и коэффициентом сопротивления 0.1; там воздух так редок, что станцию он "
     "почти не тормозит. Небольшой толчок назад на 0.012 опускает перигей орбиты корабля до 0.953, то есть "
     "примерно на 310 км над поверхностью, где воздух в 106 раз плотнее. Без воздуха корабль так и летал бы "
     "по этому эллипсу, но в каждом перигее воздух тормозит его, апогей опускается, и на пятом витке "
     "корабль достигает поверхности.",
     Record(0.1f, 0.15f, kGlobalView, {1.1f, -1.1f, 1.1f, -1.1f}, {1.1f, -1.1f, 0.1f, -2.1f},
            {Back(180, 0.012)}, {0.1f, 0.01f}),
     Promise::LandsThroughTheAir, 0, 8},

    {" Уход от Земли",
     "Толчок вперед на 0.45 разгоняет корабль до скорости 1.45, больше второй космической скорости "
     "sqrt(2) = 1.414 на этом расстоянии. Полная энергия становится положительной, орбита - гиперболой, и "
     "корабль навсегда уходит от Земли.",
     Record(1, 1.094f, kNoRelativeView, {2.0f, -1.2f, 1.2f, -4.5f}, {1.62f, -1.63f, 0.31f, -2.4f},
            {Forward(180, 0.45)}),
     Promise::Escapes, 0, 10},
}};

// Fed to the parametrised promise test. The Up push keeps v, so the period stays 1. In the second
// entry, 6 pi x 0.01 is 0.188 station radii of drift each period.
const std::array<ShippedExample, 2> kFurther{{
    {" Толчок вверх: петля около станции",
     "Маленький толчок вверх (от Земли) на 0.01 не меняет периода орбиты, поэтому корабль возвращается "
     "к станции ровно через один период. Относительно станции он описывает эллипс: через четверть периода "
     "он на 0.01 выше и на 0.02 позади станции, через половину периода - на 0.04 позади, а затем "
     "догоняет ее.",
     Record(1, 1.094f, kGlobalView, {1.1f, -1.1f, 1.1f, -1.1f}, {0.01f, -0.05f, 0.02f, -0.02f},
            {Up(180, 0.01)}),
     Promise::LoopsBackToStation, 0, 1.1},

    {" Толчок вперед уводит назад",
     "Парадокс орбитального полета: толчок вперед на 0.01 поднимает орбиту корабля, ее период растет, и "
     "корабль отстает от станции - за каждый период на 6 pi dv = 0.19 радиуса орбиты. Чтобы догнать "
     "станцию, надо было толкнуть корабль назад.",
     Record(1, 1.094f, kLocalView, {1.1f, -1.1f, 1.1f, -1.1f}, {0.05f, -0.6f, 0.06f, -0.2f},
            {Forward(180, 0.01)}),
     Promise::DriftsBehind, 0, 3},
}};

// Each table is paired with its file from kSetFiles and its set title, basic first.
const tessmoor::BasicAndExtendedSets kSets(kSetFiles.basic, "Основной набор примеров", kBasic,
                                           kSetFiles.extended, "Расширенный набор примеров", kFurther);

}  // namespace

// The span covers the sets held by kSets, so index 0 is the basic set and index 1 the extended
// one.
std::span<const ShippedSet> ShippedSets() { return kSets.sets(); }

}  // namespace maneuvers
