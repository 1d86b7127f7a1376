/*
 * Builds the program's two example sets from a fixed table of starting setups, each with a title,
 * an explanatory text, the settings to load, the outcome the setup should reach and one or two
 * trailing numbers. The eight basic examples and six further ones are constexpr arrays of
 * ShippedExample, written with designated initialisers, so any setting left unnamed keeps its
 * default. kSets joins them under the basic and extended set file names and titles, and
 * ShippedSets exposes its sets as a span. The texts' figures follow from the units note; for
 * example, StarSpeed 1.25 gives e = |1.5625 − 1| ≈ 0.56 and a = 1 / (2 − 1.5625) ≈ 2.29, so the
 * planet goes out to 2a − 1 ≈ 3.57, and m/M = 0.01 gives a sphere of radius 0.01^0.4 ≈ 0.158.
 */
#include "threebody/lindaro/examples/lindaro_sets.h"

#include <array>

namespace threebody::lindaro {

namespace {

// Distances are in units of the star-planet distance; the satellite's speed about the planet
// in units of its circular speed there, about the star absolute (the planet's circular speed is
// 1). The comments' numbers follow from these units: the planet's sphere of influence has the
// radius (m/M)^0.4 (0.16 for m/M = 0.01, 0.4 for 0.1), its Hill radius is about
// (m/3M)^(1/3) (0.15 for 0.01); the parabolic speed is sqrt(2) times the circular one; a
// planet started with the speed v moves on an ellipse of eccentricity |v^2 - 1| and goes out to
// 2a - 1 with a = 1/(2 - v^2); a year is one revolution of the planet.

// Examples of both sets.
constexpr std::array<ShippedExample, 8> kBasicExamples{{
    {" Спутник на низкой орбите",
     "Планета в 100 раз легче звезды (отношение масс 0.01) и обращается вокруг нее по круговой орбите. "
     "Спутник движется вокруг планеты по круговой орбите радиусом 0.03 (в единицах расстояния планета - "
     "звезда), всего в двух радиусах планеты от ее центра. Притяжение планеты здесь намного сильнее "
     "возмущений от звезды, и орбита спутника почти не меняется: за год планеты спутник делает около 19 "
     "оборотов.",
     {.ViewIndex = view::Planet, .AuxWindowCode = 2, .OriginIndex = origin::Light, .MassRatio = 0.01,
      .StarSpeed = 1, .InputDistance = 0.03},
     ExpectedOutcome::StaysWithPlanet, 10},

    {" Спутник у границы сферы действия",
     "Отношение масс 0.01, планета на круговой орбите. Сфера действия планеты (область, где ее притяжение "
     "преобладает над возмущениями от звезды) имеет радиус 0.16. Спутник запущен по круговой орбите "
     "радиусом 0.1 в ту же сторону, в какую планета обращается вокруг звезды. Возмущения от звезды здесь "
     "так велики, что уже через несколько месяцев спутник покидает планету и становится спутником звезды. "
     "Сравните со следующим примером.",
     {.ViewIndex = view::Helio, .AuxWindowCode = 1, .OriginIndex = origin::Light, .MassRatio = 0.01,
      .StarSpeed = 1, .InputDistance = 0.1},
     ExpectedOutcome::LeavesPlanet, 1},

    {" Обратное движение спутника",
     "Те же условия, что в предыдущем примере, но спутник обращается вокруг планеты в обратную сторону "
     "(направление скорости -90 градусов). Теперь возмущения от звезды не накапливаются, и спутник остается "
     "около планеты, хотя его орбита заметно искажается. Обратные орбиты устойчивы дальше от планеты, чем "
     "прямые; поэтому самые далекие спутники Юпитера и Сатурна обращаются в обратную сторону.",
     {.ViewIndex = view::Helio, .AuxWindowCode = 1, .OriginIndex = origin::Light, .MassRatio = 0.01,
      .StarSpeed = 1, .InputDistance = 0.1, .InputDirection = -90},
     ExpectedOutcome::StaysWithPlanet, 10},

    {" Уход на орбиту вокруг звезды",
     "Спутник находится на расстоянии 0.05 от планеты (отношение масс 0.01), и его скорость в 1.5 раза "
     "больше круговой, то есть больше параболической (она в 1.41 раза больше круговой). Спутник уходит от "
     "планеты по гиперболе, покидает сферу ее действия и обращается дальше вокруг звезды по собственной "
     "орбите. Так межпланетные станции уходят от Земли.",
     {.ViewIndex = view::HelGeo, .AuxWindowCode = 0, .OriginIndex = origin::Light, .MassRatio = 0.01,
      .StarSpeed = 1, .InputDistance = 0.05, .InputSpeed = 1.5},
     ExpectedOutcome::LeavesPlanet, 1},

    {" Падение спутника на планету",
     "Спутник находится на расстоянии 0.1 от планеты (отношение масс 0.01), но его скорость в 5 раз меньше "
     "круговой. Он движется по сильно вытянутому эллипсу, ближайшая к планете точка которого лежит внутри "
     "планеты (ее радиус 0.015), и меньше чем через месяц падает на планету.",
     {.ViewIndex = view::Planet, .AuxWindowCode = 0, .OriginIndex = origin::Light, .MassRatio = 0.01,
      .StarSpeed = 1, .InputDistance = 0.1, .InputSpeed = 0.2},
     ExpectedOutcome::FallsOnPlanet, 1},

    {" Временный захват",
     "Тело, обращающееся вокруг звезды, проходит около планеты (отношение масс 0.01) с небольшой скоростью "
     "относительно нее. В начале оно находится на расстоянии 0.2 от планеты, вне ее сферы действия (радиус "
     "0.16). Планета захватывает тело: около полугода оно обращается вокруг планеты, делая почти два "
     "оборота, а затем снова уходит на орбиту вокруг звезды. Такие временные захваты наблюдались у комет, "
     "пролетавших около Юпитера.",
     {.ViewIndex = view::Planet, .AuxWindowCode = 2, .OriginIndex = origin::Light, .MassRatio = 0.01,
      .StarSpeed = 1, .InputDistance = 0.2, .InputAngle = -165, .InputSpeed = 1.4, .InputDirection = 145},
     ExpectedOutcome::CapturedForAWhile, 3, 5},

    {" Падение на звезду",
     "Спутник запущен около звезды: на расстоянии 0.5 от нее со скоростью 0.2 (в единицах круговой "
     "скорости планеты), в 7 раз меньше круговой скорости на этом расстоянии. Он движется по очень "
     "вытянутому эллипсу, ближайшая к звезде точка которого лежит внутри звезды (ее радиус 0.025), и меньше "
     "чем через месяц падает на звезду.",
     {.ViewIndex = view::Helio, .AuxWindowCode = 0, .OriginIndex = origin::Heavy, .MassRatio = 0.01,
      .StarSpeed = 1, .InputDistance = 0.5, .InputAngle = 180, .InputSpeed = 0.2},
     ExpectedOutcome::FallsOnStar, 1},

    {" Троянец в точке L4",
     "Планета в 1000 раз легче звезды, как Юпитер по отношению к Солнцу. Спутник помещен в третью вершину "
     "равностороннего треугольника, две другие вершины которого занимают звезда и планета, на 60 градусов "
     "впереди планеты (точка Лагранжа L4). Его скорость 1 подобрана так, что треугольник вращается как одно "
     "целое, и спутник все время остается на одинаковом расстоянии от звезды и от планеты. Около таких "
     "точек орбиты Юпитера движутся астероиды-«троянцы».",
     {.BrightPointFlag = kTrue, .ViewIndex = view::Helio, .AuxWindowCode = 0, .OriginIndex = origin::Heavy,
      .MassRatio = 0.001, .StarSpeed = 1, .InputDistance = 1, .InputAngle = 60, .InputSpeed = 1},
     ExpectedOutcome::StaysNearLeadingPoint, 20},
}};

// Examples of the extended set only, after the basic ones.
constexpr std::array<ShippedExample, 6> kFurtherExamples{{
    {" Колебания около точки L4",
     "Те же условия, что в примере «Троянец в точке L4», но спутник начинает движение на 10 градусов ближе "
     "к планете. Он не уходит от точки L4, а медленно колеблется около нее, все время оставаясь впереди "
     "планеты: расстояние от спутника до планеты меняется примерно от 0.84 до 1.18. Так движутся реальные "
     "троянские астероиды.",
     {.BrightPointFlag = kTrue, .ViewIndex = view::Helio, .AuxWindowCode = 0, .OriginIndex = origin::Heavy,
      .MassRatio = 0.001, .StarSpeed = 1, .InputDistance = 1, .InputAngle = 50, .InputSpeed = 1},
     ExpectedOutcome::StaysNearLeadingPoint, 30},

    {" Подковообразная орбита",
     "Планета в 1000 раз легче звезды. Спутник обращается вокруг звезды почти по орбите планеты, по "
     "окружности радиусом 1.01, и в начале находится по другую сторону от звезды. Планета медленно догоняет "
     "его, но притяжение планеты переводит спутник на чуть меньшую орбиту, и он, не подпустив планету "
     "ближе чем примерно на 0.4, уходит от нее вперед, обходит звезду и приближается к планете уже сзади. Так спутник "
     "движется взад и вперед вдоль орбиты планеты, никогда ее не обгоняя. По таким орбитам движутся "
     "спутники Сатурна Янус и Эпиметей.",
     {.ViewIndex = view::Planet, .AuxWindowCode = 0, .OriginIndex = origin::Heavy, .MassRatio = 0.001,
      .StarSpeed = 1, .InputDistance = 1.01, .InputAngle = 180, .InputSpeed = 0.9945},
     ExpectedOutcome::ShuttlesAlongPlanetsOrbit, 40},

    {" Спутник тяжелой планеты",
     "Планета в 10 раз легче звезды, и сфера ее действия велика (радиус 0.4). Спутник на круговой орбите "
     "радиусом 0.1 остается около планеты, хотя возмущения от звезды заметно искажают его орбиту. "
     "Попробуйте увеличить расстояние до 0.15: тогда спутник уже не удержится около планеты.",
     {.ViewIndex = view::GeoCen, .AuxWindowCode = 0, .OriginIndex = origin::Light, .MassRatio = 0.1,
      .StarSpeed = 1, .InputDistance = 0.1},
     ExpectedOutcome::StaysWithPlanet, 10},

    {" Планета на вытянутой орбите",
     "Скорость планеты в 1.25 раза больше круговой: она движется по эллипсу с эксцентриситетом 0.56, "
     "удаляясь от звезды до расстояния 3.57, и начинает движение в ближайшей к звезде точке. Спутник на "
     "расстоянии 0.1 от планеты (отношение масс 0.01) остается около нее, пока планета далеко от звезды, но "
     "когда через год планета возвращается к звезде, сфера ее действия сжимается, и спутник уходит на "
     "орбиту вокруг звезды.",
     {.ViewIndex = view::Helio, .AuxWindowCode = 1, .OriginIndex = origin::Light, .MassRatio = 0.01,
      .StarSpeed = 1.25, .InputDistance = 0.1},
     ExpectedOutcome::LeavesPlanet, 3},

    {" Медленное разрушение орбиты",
     "Отношение масс 0.01. Спутник обращается вокруг планеты в прямом направлении по круговой орбите "
     "радиусом 0.08, на половине радиуса сферы действия. Годами он остается около планеты, но возмущения "
     "от звезды постепенно вытягивают его орбиту, и примерно через 6 лет ближайшая к планете точка орбиты "
     "оказывается внутри планеты: спутник падает на нее.",
     {.ViewIndex = view::Planet, .AuxWindowCode = 2, .OriginIndex = origin::Light, .MassRatio = 0.01,
      .StarSpeed = 1, .InputDistance = 0.08},
     ExpectedOutcome::FallsOnPlanet, 7},

    {" Уход из системы звезды",
     "Спутник запущен с расстояния 0.05 от планеты (отношение масс 0.01) со скоростью в 6 раз больше "
     "круговой, в ту же сторону, куда движется планета. Его скорость относительно звезды больше "
     "параболической, и меньше чем за год спутник навсегда покидает систему звезды.",
     {.TimeMarksFlag = kFalse, .ViewIndex = view::Cen, .AuxWindowCode = 0, .OriginIndex = origin::Light,
      .MassRatio = 0.01, .StarSpeed = 1, .InputDistance = 0.05, .InputSpeed = 6},
     ExpectedOutcome::Escapes, 1},
}};

// A namespace-scope object built once at static initialisation from the two constexpr arrays,
// which are already complete by then; the set file names come from kSetFiles, and each title is
// paired with its array.
const tessmoor::BasicAndExtendedSets kSets(kSetFiles.basic, "Основной набор примеров", kBasicExamples,
                                           kSetFiles.extended, "Расширенный набор примеров", kFurtherExamples);

}  // namespace

// Callers get a span of the sets held by kSets, which lives until the program ends, so the span is
// not tied to the lifetime of any call.
std::span<const ShippedSet> ShippedSets() { return kSets.sets(); }

}  // namespace threebody::lindaro
