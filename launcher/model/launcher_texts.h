#pragma once
// The launcher's own texts: the package heading, the seven rows, the eleven descriptions and
// its messages.

#include <array>
#include <string_view>

namespace zentaro {

inline constexpr int kRowCount = 7;
inline constexpr int kDescriptionCount = 11;

inline constexpr std::string_view kLauncherCaption = " Kavrelon";
inline constexpr std::string_view PackageTitle = "KAVRELON";
inline constexpr std::string_view PackageSubtitle = "Quillora";

extern const std::array<std::string_view, kRowCount> RowTitles;
// 0..6 describe the rows, 7..10 the four buttons of the many-body frame.
extern const std::array<std::string_view, kDescriptionCount> ProgramDescriptions;

inline constexpr std::string_view kMissingProgramText = "Файл с требуемой программой не найден";
// The file is there but may not be run (no permission to execute it).
inline constexpr std::string_view kUnstartableProgramText = "Файл с требуемой программой не может быть запущен";
inline constexpr std::string_view kLowResolutionText =
    "To run the programs properly, you should switch on a high resolution screen mode (800 x 600 or higher, "
    "small fonts)";
inline constexpr std::string_view kLowResolutionTitle = "Warning";
inline constexpr std::string_view kAboutTitle = "О программе ...";

// Below this inner width of the animation picture, in pixels, the start-up warns.
inline constexpr int kSmallestAnimationWidth = 150;

}  // namespace zentaro
