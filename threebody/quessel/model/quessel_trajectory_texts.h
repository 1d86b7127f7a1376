#pragma once
// What quessel writes into its data file about the two stars and the planet.

#include "threebody/model/trajectory_file.h"

namespace threebody {

inline constexpr TrajectoryTexts kQuesselTrajectoryTexts{
    "The planet reached the surface of the lighter star",
    "The planet reached the surface of the heavier star",
    "Initial velocity of the lighter star (transverse) ",
    "Initial distance of the planet ",
    "from the lighter star ",
    "from the center of mass ",
    "from the heavier star ",
    "Angular position of the planet ",
    " degrees (from the line star-star)",
    "Initial velocity of the planet ",
    "Direction of the initial velocity of the planet ",
};

}  // namespace threebody
