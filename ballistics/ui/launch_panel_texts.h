/*
 * Holds the exact texts and titles of the launch input panel's warnings. Each box has a range
 * message; height, speed and atmosphere have one for natural units and one for km. The Rescale
 * command has its own messages. The tests compare dialogs with these constants character for
 * character, so a changed blank changes what they expect.
 */
#pragma once
// The messages of the launch input panel, word for word (two blanks after "от" in most of
// the range messages).

namespace ballistics {

// Text and title go together, because a test checks both parts of one warning against one
// constant.
struct PanelMessage {
    const char* text;
    const char* title;
};

// Place and direction share the same text and differ only in their titles.
inline constexpr PanelMessage kPlaceRange{"Допустимые значения лежат в интервале от  -180 до 180 градусов",
                                          "Угловое положение начальной точки"};
inline constexpr PanelMessage kDirectionRange{"Допустимые значения лежат в интервале от  -180 до 180 градусов",
                                              "Начальное положение"};
inline constexpr PanelMessage kHeightRangeNatural{"Допустимые значения лежат в интервале от  0 до 20.0",
                                                  "Начальная высота"};
// 127 400 km is the natural limit of 20 planet radii times 6370 km.
inline constexpr PanelMessage kHeightRangeSi{"Допустимые значения лежат в интервале от  0 до 127 400",
                                             "Начальная высота"};
inline constexpr PanelMessage kSpeedRangeNatural{"Допустимые значения лежат в интервале от 0.0 до 2.0",
                                                 "Начальная скорость:"};
// %1: the limit of 2 local circular speeds in km/s, 15.81 from the surface.
inline constexpr PanelMessage kSpeedRangeSi{"Допустимые значения лежат в интервале от 0.0 до %1 km/s",
                                            "Начальная скорость:"};
// Drag has one range message for both kinds of units.
inline constexpr PanelMessage kDragRange{"Допустимые значения лежат в интервале от  0 до 10.",
                                         "Сопротивление воздуха:"};
inline constexpr PanelMessage kAtmosphereRangeNatural{"Допустимые значения лежат в интервале от  0 до 1.0",
                                                      "Высота атмосферы"};
// 6370 km is the natural limit of one planet radius.
inline constexpr PanelMessage kAtmosphereRangeSi{"Допустимые значения лежат в интервале от  0 до 6370 км",
                                                 "Высота атмосферы"};

// The title the Rescale tests expect on the too-large-orbit warning.
inline constexpr const char* kRescaleTitle = "Масштабирование";
// Shown when Rescale finds no orbit chosen in the list; the text ends in a blank.
inline constexpr const char* kNoOrbitChosenText =
    "Не выбрана орбита для расчета масштаба. Чтобы какая-либо орбита отображалась в окне программы наилучшим "
    "образом, нажмите кнопку <Отмена>, отметьте в списке нужную орбиту и затем снова нажмите кнопку "
    "<Масштабировать>. В противном случае масштаб будет выбран на основе самой большой орбиты в списке, так чтобы "
    "все орбиты (конечного размера) уместились в окне программы. ";
inline constexpr const char* kOrbitTooLargeText =
    "Выбранная орбита слишком велика для отображения на экране. Выберите какую-либо другую орбиту для "
    "масштабирования.";
// This question and kOtherOrbitsMayLeaveText each end in a blank.
inline constexpr const char* kScaleToChosenText =
    "Вы действительно хотите, чтобы масштаб был рассчитан на основе выбранной орбиты (так, чтобы она целиком "
    "поместилась в окне)? ";
inline constexpr const char* kOtherOrbitsMayLeaveText = "(Другие орбиты большего размера могут выходить за пределы окна.) ";
// Asked when the chosen orbit crosses the planet's surface; the test that answers Yes expects
// KeepPlanetCentre set afterwards.
inline constexpr const char* kKeepCentreText =
    "Орбита, которую Вы выбрали для расчета масштаба, пересекает поверхность Земли. Хотите ли Вы,  чтобы центр "
    "Земли непременно находился в пределах окна? ";

}  // namespace ballistics
