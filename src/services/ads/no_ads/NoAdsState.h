#pragma once

namespace game {

/// Whether it can be told yet if no-ads is owned: a time-limited one is judged by the server's time.
bool IsNoAdsStateKnown();

}  // namespace game
