#pragma once

#include "Prelude.h"
#include "board/buses/BusSkin.h"

namespace game {

/// Lays rails on the road while the buses are trains.
class RoadDecorationManager : public Component {
public:
    void Apply(const std::vector<RoadDecoration>& decorations);

    Ref<Object> tracks;

private:
    void OnCreate() override;
    void Start() override;
};

}  // namespace game
