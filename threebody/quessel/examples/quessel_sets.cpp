/*
 * Holds quessel's shipped examples as two compile-time tables, eight basic and eight further. Each
 * entry pairs a list name and a Russian comment with the settings that start the run, the outcome
 * the comment promises, and the number of binary revolutions that bounds it. Settings a record
 * does not name keep ExampleRecord's defaults, and C++ requires the named ones in declaration
 * order. The tables and their file names go into one static sets object that ShippedSets hands
 * out. The writer program turns it into the data files, and the test runs every example of the
 * extended set against its promised outcome.
 */
#include "threebody/quessel/examples/quessel_sets.h"

#include <array>

namespace threebody::quessel {

namespace {

// Distances are in units of the initial separation of the stars, speeds in units of the circular
// speed about the origin, angles in degrees. The comments' numbers follow from these units: a
// binary started with StarSpeed v has the eccentricity |1 - v^2| and its stars close to 2a - 1
// with a = 1/(2 - v^2); the L4 point is at 60 degrees, 1 from both stars, and co-rotates with
// the speed sqrt(1 + MassRatio) about the heavy star; it is stable for MassRatio below about
// 0.04 (mass fraction below 0.0385).

// Examples of both sets.
constexpr std::array<ShippedExample, 8> kBasicExamples{{
    {" Планета у тяжелой звезды",
     "Тяжелая звезда в 5 раз массивнее легкой (отношение масс 0.2), звезды обращаются по круговым "
     "орбитам. Планета движется вокруг тяжелой звезды на расстоянии 0.25 (в единицах расстояния между "
     "звездами) с круговой скоростью. Притяжение легкой звезды лишь слегка возмущает орбиту планеты, и "
     "она остается устойчивой. Такие орбиты (S-типа) возможны у планет, обращающихся вокруг одной из "
     "звезд двойной системы.",
     {.ViewIndex = view::Helio, .AuxWindowCode = 2, .OriginIndex = origin::Heavy, .MassRatio = 0.2,
      .InputDistance = 0.25, .InputAngle = 180},
     ExpectedOutcome::StaysWithHeavyStar, 20},

    {" Планета у легкой звезды",
     "Масса легкой звезды вдвое меньше массы тяжелой. Планета обращается вокруг легкой звезды на "
     "расстоянии 0.15 от нее с круговой скоростью. Несмотря на соседство более массивной звезды, "
     "планета остается спутником легкой звезды: ее орбита лежит глубоко внутри области, где преобладает "
     "притяжение своей звезды. Сравните с условиями, заданными при запуске программы (расстояние 0.24): "
     "тогда планета не удерживается около легкой звезды.",
     {.ViewIndex = view::Planet, .AuxWindowCode = 1, .OriginIndex = origin::Light, .InputDistance = 0.15},
     ExpectedOutcome::StaysWithLightStar, 20},

    {" Планета вокруг обеих звезд",
     "Звезды одинаковой массы. Планета обращается вокруг всей двойной звезды на расстоянии 3 от центра "
     "масс (орбита P-типа). Издали двойная звезда притягивает планету почти как одна звезда суммарной "
     "массы, помещенная в центр масс, поэтому орбита планеты близка к окружности, а ее период примерно "
     "в 5 раз больше периода обращения звезд (3 в степени 3/2 = 5.2).",
     {.PreRunFlag = 0, .MarksStyle = 2, .ViewIndex = view::Cen, .AuxWindowCode = 0,
      .OriginIndex = origin::Centre, .MassRatio = 1, .InputDistance = 3},
     ExpectedOutcome::CirclesBothStars, 20},

    {" Точка Лагранжа L4",
     "Легкая звезда в 100 раз легче тяжелой. Планета помещена в третью вершину равностороннего "
     "треугольника, две другие вершины которого занимают звезды, на 60 градусов впереди легкой звезды "
     "(точка Лагранжа L4). Скорость планеты (1.005, корень из 1.01) подобрана так, чтобы треугольник "
     "вращался как одно целое, и планета все время остается на одинаковом расстоянии от обеих звезд. "
     "При отношении масс меньше 0.04 это равновесие устойчиво; около таких точек орбиты Юпитера "
     "движутся астероиды-«троянцы».",
     {.BrightPointFlag = kTrue, .ViewIndex = view::Helio, .AuxWindowCode = 0, .OriginIndex = origin::Heavy,
      .MassRatio = 0.01, .InputDistance = 1, .InputAngle = 60, .InputSpeed = 1.005},
     ExpectedOutcome::StaysNearLeadingPoint, 20},

    {" Падение планеты на звезду",
     "Планета находится на расстоянии 0.3 от тяжелой звезды, но ее скорость в 4 раза меньше круговой. "
     "Она движется по сильно вытянутому эллипсу, ближайшая к звезде точка которого (перицентр) "
     "находится на расстоянии около 0.01 от центра звезды, то есть внутри звезды (ее радиус 0.015). Не "
     "пройдя и половины своей орбиты, планета падает на тяжелую звезду.",
     {.BrightPointFlag = kTrue, .ViewIndex = view::Helio, .AuxWindowCode = 2, .OriginIndex = origin::Heavy,
      .MassRatio = 0.2, .InputDistance = 0.3, .InputAngle = 180, .InputSpeed = 0.25},
     ExpectedOutcome::FallsOnHeavyStar, 1},

    {" Гравитационный маневр",
     "Планета, связанная с двойной звездой, движется к ней по вытянутой орбите из далекой точки "
     "(расстояние 3 от центра масс) и проходит вблизи легкой звезды. При этом сближении звезда передает "
     "планете часть своей энергии (эффект «гравитационной пращи»): полная энергия планеты становится "
     "положительной, и планета навсегда покидает двойную систему. Так космические аппараты разгоняются "
     "при пролете около планет.",
     {.PreRunFlag = 0, .MarksStyle = 2, .ViewIndex = view::Cen, .AuxWindowCode = 0,
      .OriginIndex = origin::Centre, .InputDistance = 3, .InputAngle = 30, .InputDirection = 150},
     ExpectedOutcome::Escapes, 5},

    {" Эксцентричная двойная звезда",
     "Начальная скорость звезд составляет 0.7 от круговой, поэтому звезды движутся по эллипсам с "
     "эксцентриситетом 0.51, и расстояние между ними меняется от 1 до 0.32. Планета, обращающаяся "
     "вокруг тяжелой звезды на расстоянии 0.12, остается около нее, но при каждом сближении звезд ее "
     "орбита заметно возмущается. Проследите за изменениями оскулирующей орбиты планеты.",
     {.ViewIndex = view::Helio, .AuxWindowCode = 2, .OriginIndex = origin::Heavy, .MassRatio = 0.2,
      .StarSpeed = 0.7, .InputDistance = 0.12, .InputAngle = 180},
     ExpectedOutcome::StaysWithHeavyStar, 20},

    {" Хаотическое движение",
     "Массы звезд близки (отношение 0.7). Планета начинает движение вокруг легкой звезды на расстоянии "
     "0.28, но здесь притяжение тяжелой звезды уже слишком велико. Планета несколько раз переходит от "
     "одной звезды к другой; ее движение хаотично и очень чувствительно к начальным условиям. В конце "
     "концов планета падает на тяжелую звезду. Попробуйте немного изменить начальное расстояние: судьба "
     "планеты станет совсем иной.",
     {.OsculOrbitsFlag = kFalse, .ViewIndex = view::HelGeo, .AuxWindowCode = 0, .OriginIndex = origin::Light,
      .MassRatio = 0.7, .InputDistance = 0.28, .InputAngle = 90},
     ExpectedOutcome::FallsOnHeavyStar, 10, 4},
}};

// Examples of the extended set only, after the basic ones.
constexpr std::array<ShippedExample, 8> kFurtherExamples{{
    {" Прямое движение: орбита разрушается",
     "Планета обращается вокруг тяжелой звезды (отношение масс 0.2) на расстоянии 0.5 в ту же сторону, "
     "в какую обращаются звезды. На таком расстоянии возмущения от легкой звезды слишком сильны: орбита "
     "быстро разрушается, и через несколько оборотов звезд планета падает на легкую звезду. Сравните со "
     "следующим примером.",
     {.MarksStyle = 6, .ViewIndex = view::HelCen, .AuxWindowCode = 0, .OriginIndex = origin::Heavy,
      .MassRatio = 0.2, .InputDistance = 0.5, .InputAngle = 180},
     ExpectedOutcome::FallsOnLightStar, 5},

    {" Обратное движение: орбита устойчива",
     "Те же условия, что в предыдущем примере, но планета обращается вокруг тяжелой звезды в обратную "
     "сторону (направление скорости -90 градусов). Встречи с легкой звездой становятся более короткими, "
     "ее возмущения не накапливаются, и орбита остается устойчивой. Обратные (ретроградные) орбиты "
     "устойчивы на больших расстояниях, чем прямые.",
     {.MarksStyle = 6, .ViewIndex = view::HelCen, .AuxWindowCode = 0, .OriginIndex = origin::Heavy,
      .MassRatio = 0.2, .InputDistance = 0.5, .InputAngle = 180, .InputDirection = -90},
     ExpectedOutcome::StaysWithHeavyStar, 30},

    {" Колебания около точки L4",
     "Легкая звезда в 100 раз легче тяжелой. Планета начинает движение на расстоянии 1 от тяжелой "
     "звезды, на 10 градусов ближе к легкой звезде, чем точка Лагранжа L4. Она не уходит от точки L4, а "
     "колеблется около нее: угол между направлениями из тяжелой звезды на планету и на легкую звезду "
     "меняется примерно от 47 до 75 градусов с периодом около 4 оборотов звезд. Метки времени отмечают "
     "положение планеты один раз за оборот.",
     {.BrightPointFlag = kTrue, .MarksStyle = 1, .ViewIndex = view::Helio, .AuxWindowCode = 0,
      .OriginIndex = origin::Heavy, .MassRatio = 0.01, .InputDistance = 1, .InputAngle = 50, .InputSpeed = 1.005},
     ExpectedOutcome::StaysNearLeadingPoint, 30},

    {" Неустойчивость точки L4",
     "Отношение масс 0.1 больше критического значения 0.04, и точка Лагранжа L4 неустойчива. Планета, "
     "помещенная почти точно в эту точку, постепенно удаляется от нее, затем сближается то с одной, то с "
     "другой звездой и в конце концов выбрасывается из системы.",
     {.MarksStyle = 1, .ViewIndex = view::Cen, .AuxWindowCode = 0, .OriginIndex = origin::Heavy,
      .MassRatio = 0.1, .InputDistance = 1, .InputAngle = 60, .InputSpeed = 1.05},
     ExpectedOutcome::Escapes, 30, 2},

    {" Слишком близко к двойной",
     "Звезды одинаковой массы. Планета обращается вокруг двойной звезды, но слишком близко к ней: на "
     "расстоянии 1.5 от центра масс. Возмущения от каждой из звезд велики, орбита быстро разрушается, и "
     "через несколько оборотов звезд планета выбрасывается из системы. Вокруг такой двойной звезды "
     "устойчивы лишь орбиты, радиус которых больше примерно 2.4.",
     {.ViewIndex = view::Cen, .AuxWindowCode = 0, .OriginIndex = origin::Centre, .MassRatio = 1,
      .InputDistance = 1.5},
     ExpectedOutcome::Escapes, 10},

    {" Вытянутая орбита двойной",
     "Начальная скорость звезд вдвое меньше круговой: звезды движутся по сильно вытянутым эллипсам "
     "(эксцентриситет 0.75) и в перицентре сближаются до расстояния 0.14. Далекая планета, обращающаяся "
     "вокруг всей системы на расстоянии 4 от центра масс, почти не чувствует этих изменений и движется "
     "по орбите, близкой к круговой.",
     {.PreRunFlag = 0, .MarksStyle = 0, .ViewIndex = view::Cen, .AuxWindowCode = 0,
      .OriginIndex = origin::Centre, .StarSpeed = 0.5, .InputDistance = 4},
     ExpectedOutcome::CirclesBothStars, 20},

    {" Эксцентричная двойная разрушает орбиту",
     "Планета на том же расстоянии от тяжелой звезды (0.25), что в примере «Планета у тяжелой звезды», "
     "но звезды движутся по эллипсам с эксцентриситетом 0.36 и в перицентре сближаются до 0.47. При "
     "каждом сближении звезд орбита планеты сильно возмущается, и через несколько оборотов планета "
     "падает на легкую звезду.",
     {.ViewIndex = view::Helio, .AuxWindowCode = 2, .OriginIndex = origin::Heavy, .MassRatio = 0.2,
      .StarSpeed = 0.8, .InputDistance = 0.25, .InputAngle = 180},
     ExpectedOutcome::FallsOnLightStar, 10},

    {" Спутник легкой звезды",
     "Легкая звезда в 20 раз легче тяжелой. Вокруг нее на расстоянии 0.08 обращается планета, как Луна "
     "вокруг Земли, обращающейся вокруг Солнца. Область, где притяжение легкой звезды преобладает "
     "(сфера Хилла), имеет радиус около 0.25; планета находится глубоко внутри нее и остается спутником "
     "легкой звезды. В системе центра масс путь планеты — волнистая линия около орбиты легкой звезды.",
     {.ViewIndex = view::GeoCen, .AuxWindowCode = 0, .OriginIndex = origin::Light, .MassRatio = 0.05,
      .InputDistance = 0.08, .LightRadius = 0.01},
     ExpectedOutcome::StaysWithLightStar, 20},
}};

// The basic file, title and table come first and the extended ones second, so ShippedSets()[0] is
// the set the test expects as quessa1.dat and [1] the one it expects as quessa2.dat. The test also
// passes 8, the size of kBasicExamples, as the number of basic examples that open the extended
// set, and requires at least 12 examples there. Changing the size of either table means changing
// those numbers too.
const tessmoor::BasicAndExtendedSets kSets(kSetFiles.basic, "Основной набор примеров", kBasicExamples,
                                           kSetFiles.extended, "Расширенный набор примеров", kFurtherExamples);

}  // namespace

// Returns the sets held by kSets, basic first. Callers such as the writer program and the test
// index the result as 0 for the basic set and 1 for the extended one. Because the test runs every
// extended example for its revolutions value, that value is binding. For example, the retrograde
// example with 30 must keep the planet nearer the heavy star for all 30 binary periods. The
// example whose planet falls, with 1, must touch the heavy star within the first period. An
// omitted starChanges stays 0, so only the chaotic example with 4 and the unstable L4 example with
// 2 need counted passages.
std::span<const ShippedSet> ShippedSets() { return kSets.sets(); }

}  // namespace threebody::quessel
