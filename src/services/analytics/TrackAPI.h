#pragma once

#include "Prelude.h"
#include "core/analytics/ITrackAPI.h"

namespace game {

/// Hands the catalogue's events to the publisher's SDK, and echoes them to the device log.
class TrackAPI : public Component, public ITrackAPI {
public:
    using ITrackAPI::Track;
    void Track(Text name, int level, Fields fields) override;
    void Track(Text name, const Params& parameters);
    void Track(Text name) override;
    void TrackTransaction(Text type, Text source, int amount, int finalAmount) override;

private:
    void OnCreate() override;
    void Start() override;
};

}  // namespace game
