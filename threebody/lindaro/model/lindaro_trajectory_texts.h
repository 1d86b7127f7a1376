#pragma once
// What lindaro writes into its data file about the star, the planet and the satellite.

#include "threebody/model/trajectory_file.h"

namespace threebody {

inline constexpr TrajectoryTexts kLindaroTrajectoryTexts{
    "The satellite reached the surface of the planet",
    "The satellite reached the surface of the star",
    "Initial velocity of the planet (transverse) ",
    "Initial distance of the satellite ",
    "from the planet ",
    "from the center of mass ",
    "from the star ",
    "Angular position of the satellite ",
    " degrees (from the line star-planet)",
    "Initial velocity of the satellite ",
    "Direction of the initial velocity of the satellite ",
};

}  // namespace threebody
