#pragma once

#include "Prelude.h"

namespace game {

/// Moves its object into one of the home screen's side columns, which can only be looked up once the scene is
/// composed. Features put their home buttons there: the events and the timed offers on the left, the ladders, the
/// no-ads button and the profile's on the right.
class SideColumnMember : public Component {
public:
    bool left = false;

private:
    void OnCreate() override;
};

}  // namespace game
