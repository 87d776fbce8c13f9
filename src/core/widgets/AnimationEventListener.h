#pragma once

#include "Prelude.h"

namespace game {

/// Relays the cues of animation clips to whoever has subscribed to their id.
class AnimationEventListener : public Component {
public:
    void SubscribeEvent(const std::string& id, Action action) { events_[id].Add(this, std::move(action)); }
    void FireEvent(const std::string& id) const {
        if (const auto event = events_.find(id); event != events_.end()) event->second.Raise();
    }

private:
    std::map<std::string, Event<>> events_;
};

}  // namespace game
