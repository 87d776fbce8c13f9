#pragma once

namespace game {

/// The analytics facade, the play clock and the gameplay recorder.
void InstallAnalytics();

}  // namespace game
