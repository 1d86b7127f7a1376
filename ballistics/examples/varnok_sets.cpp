/*
 * Builds the program's shipped example sets as constant data: each example pairs a display name
 * and a Russian description with a record of launches and the Promise that the tests check it
 * against. Record fills an ExampleRecord from an atmosphere height, a launch list and a few
 * options, and leaves the other flags at the record's defaults. Free spells out a launch without
 * drag. The basic array holds five examples and the further array two more. The extended set is
 * built from both, and ShippedSets hands out the two sets with the basic one first.
 */
#include "ballistics/examples/varnok_sets.h"

#include <array>
#include <utility>
#include <vector>

namespace ballistics {

namespace {

// Units: planet radius 1 (6370 km), speeds in local circular speeds (the circular speed at the
// launch height, 7.905 km/s at the surface), periods in low-orbit periods. A launch from height
// h at speed v starts at r0 = 1 + h on an orbit of a = r0 / (2 - v^2); a horizontal one has
// e = |v^2 - 1| and r0 as its perigee (v > 1) or apogee (v < 1). The numbers in the comments
// follow from these formulas.

struct Options {
    // On by default, so the launches of an example run one after another; the envelope example
    // turns this off so that its family of five flies together.
    Flag sequential = kTrue;
    // Off by default; only the suborbital example turns time marks on.
    Flag timeMarks = kFalse;
    std::int16_t helpTopic = kCreatedHelpTopic;
};

// Only the sequential flag, the time-mark flag and the help topic come from options. Autoscale,
// bright point, theoretical and natural units keep the ExampleRecord defaults, all on.
ExampleRecord Record(double atmosphere, std::vector<ExampleLaunch> launches, Options options = {}) {
    ExampleRecord r;
    r.AtmosphereHeight = atmosphere;
    r.Launches = std::move(launches);
    r.SequentialFlag = options.sequential;
    r.TimeMarksFlag = options.timeMarks;
    r.CurrentHelpContext = options.helpTopic;
    return r;
}

// A launch without drag: place and direction in degrees, height, speed.
ExampleLaunch Free(double place, double direction, double height, double speed) {
    // The arguments follow ExampleLaunch's field order (place, direction, height, speed), so the
    // braced launches in the atmosphere examples read the same way, with drag as a fifth value.
    return {place, direction, height, speed, 0};
}

const std::array<ShippedExample, 5> kBasic{{
    {" Первая космическая скорость",
     "Три горизонтальных пуска с высоты 0.1 радиуса (637 км), над атмосферой. Со скоростью, равной "
     "местной круговой (1.0, то есть 7.54 км/с), тело летит по окружности радиуса 1.1 и через период "
     "1.15 возвращается в точку старта. Со скоростью 0.9 точка старта - апогей эллипса, его перигей 0.75 "
     "лежит под поверхностью, и тело падает. Со скоростью 1.1 точка старта - перигей, а апогей 1.68, "
     "то есть на высоте 4360 км.",
     Record(0, {Free(0, 90, 0.1, 0.9), Free(0, 90, 0.1, 1.0), Free(0, 90, 0.1, 1.1)}),
     Promise::FirstOrbitalSpeed},

    {" Вторая космическая скорость",
     "Скорость убегания в sqrt(2) = 1.414 раза больше местной круговой. Два горизонтальных пуска с "
     "высоты 0.2 радиуса: со скоростью 1.3 тело уходит по вытянутому эллипсу (большая полуось 3.87, "
     "апогей 6.54 радиуса, период 7.6) и через период возвращается; со скоростью 1.45 полная энергия "
     "положительна, и тело уходит от планеты навсегда по гиперболе.",
     Record(0, {Free(0, 90, 0.2, 1.3), Free(0, 90, 0.2, 1.45)}), Promise::SecondOrbitalSpeed},

    {" Семейство пусков и огибающая",
     "Пять пусков из одной точки на высоте 0.05 радиуса (320 км) с одной и той же скоростью 0.8 под "
     "разными углами к вертикали (15, 30, 45, 60 и 75 градусов), без атмосферы. У всех траекторий одна "
     "большая полуось a = 0.772, их пустые фокусы лежат на окружности радиуса 2a - r0 = 0.49 вокруг точки "
     "старта, а все вместе они касаются огибающей - эллипса с фокусами в центре планеты и в точке старта "
     "и большой осью 4a - r0 = 2.04. Ни одно тело, брошенное с этой скоростью, не вылетит за огибающую.",
     Record(0, {Free(0, 15, 0.05, 0.8), Free(0, 30, 0.05, 0.8), Free(0, 45, 0.05, 0.8), Free(0, 60, 0.05, 0.8),
                Free(0, 75, 0.05, 0.8)},
            {.sequential = kFalse}),
     Promise::EnvelopeOfFamily},

    {" Атмосфера сокращает дальность",
     "Три одинаковых пуска со скоростью 0.8 под углом 45 градусов к вертикали в атмосфере высотой 0.02 "
     "радиуса (127 км), с коэффициентами сопротивления 0, 1 и 5. Без сопротивления тело летит по "
     "эллипсу и падает дальше всех; чем больше сопротивление, тем ниже траектория и тем ближе к месту "
     "старта тело падает.",
     Record(0.02, {{0, 45, 0, 0.8, 0}, {0, 45, 0, 0.8, 1}, {0, 45, 0, 0.8, 5}}), Promise::AirShortensTheRange},

    {" Суборбитальный прыжок",
     "Пуск со скоростью 1.25 (около 9.9 км/с) под углом 30 градусов к вертикали, без атмосферы. Скорость "
     "меньше второй космической (1.414), и тело поднимается до апогея эллипса с большой полуосью 2.29, в "
     "4.37 радиуса от центра планеты, а затем падает на планету, не сделав и витка. Метки времени ставятся "
     "через равные промежутки, через период низкой орбиты (84 мин); полет длится 3.25 таких периода, и "
     "меток три. У апогея тело летит медленно, и метки там ложатся тесно, а у планеты - далеко друг от "
     "друга. Без сопротивления энергия сохраняется, и тело падает с той же скоростью 1.25, с какой было "
     "запущено.",
     Record(0, {Free(0, 30, 0, 1.25)}, {.timeMarks = kTrue}), Promise::SuborbitalHop},
}};

// The vertical launch takes the straight-line branch of the elements: at v = 0.8 from the surface,
// ra = 1 / (1 - 0.32) = 1.47, a = 0.735 and e = 1. The decay example is horizontal at speed 1 in
// an atmosphere of H = 0.02, and its e is set to exactly 0.
const std::array<ShippedExample, 2> kFurther{{
    {" Вертикальный пуск",
     "Пуск вертикально вверх со скоростью 0.8 без атмосферы. Траектория вырождается в отрезок прямой "
     "(эксцентриситет 1): тело поднимается до расстояния 2a = 1.47 радиуса от центра, то есть на высоту "
     "0.47 радиуса (3000 км), и падает обратно в точку старта.",
     Record(0, {Free(0, 0, 0, 0.8)}), Promise::VerticalClimb},

    {" Спуск с низкой орбиты",
     "Круговая орбита на высоте 0.12 радиуса (764 км) проходит в верхних слоях атмосферы высотой 0.02 "
     "радиуса; плотность воздуха там в e^6 = 400 раз меньше, чем у поверхности. Слабое сопротивление "
     "(коэффициент 0.1) понемногу отнимает энергию, и орбита снижается по спирали, с каждым витком все "
     "быстрее: за первый виток тело опускается на 27 км, за четвертый - уже на 73 км, и на шестом витке "
     "оно падает на планету. Без атмосферы оно летало бы по окружности.",
     Record(0.02, {{0, 90, 0.12, 1.0, 0.1}}), Promise::DecayThroughTheAir},
}};

// Built from kBasic and kFurther, so an edit to a basic example reaches both sets.
const auto kExtended = tessmoor::Joined(kBasic, kFurther);

// The basic set comes first, then the extended one, in the order ShippedSets states.
const std::array<ShippedSet, 2> kSets{{
    {kBasicSetFile, "Основной набор примеров", kBasic},
    {kExtendedSetFile, "Расширенный набор примеров", kExtended},
}};

}  // namespace

// The span refers to a namespace-scope array, so it stays valid for the whole run of the program.
std::span<const ShippedSet> ShippedSets() { return kSets; }

}  // namespace ballistics
