#pragma once

#include "Prelude.h"

namespace game {

/// A row of points, one for each stage, that light up one at a time.
class LevelProgressionHUD : public Component {
public:
    /// Starts over with the first point lit. A single point is not worth showing.
    void Render(int totalPoints);
    void UpdateProgression(int pointToActive);

    std::vector<Ref<Object>> points;
    std::vector<Ref<Object>> pointsActive;
};

}  // namespace game
