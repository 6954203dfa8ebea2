#include "boards/three/three_levels.h"

namespace gm::three {

namespace {
constexpr const char* kPictureToName = "Match the picture to its name using the mouse.";
constexpr const char* kClueToPicture = "Match the clue to the picture using the mouse.";
constexpr const char* kClueToClue = "Match the pair of clues that describe each object.";

const LevelRules kLevels[] = {
    {1, true, false, true, false, kPictureToName, {15, 3}},
    {2, true, true, false, false, kClueToPicture, {23, 2}},
    {3, true, false, false, false, kClueToPicture, {18, 2}},
    {6, false, false, false, true, kClueToClue, {35, 1}},
};
}  // namespace

const LevelRules& level_rules(int game_level) {
    for (const auto& l : kLevels)
        if (l.level == game_level) return l;
    return kLevels[0];
}

int rounds_per_game(int subject_choice) {
    switch (subject_choice) {
        case 1:
        case 2:
            return 4;
        case 3:
            return 6;
        default:
            return 14;
    }
}

}  // namespace gm::three
