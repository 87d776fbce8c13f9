#pragma once

#include "core/CoreInstall.h"
#include "core/registry/ServiceLocator.h"
#include "play/PlayTest.h"
#include "services/sdk/SdkLayout.h"

namespace game {

/// A scene of the foundation services alone.
class CoreTest : public SceneTest {
protected:
    CoreTest() {
        options.compose = [] {
            InstallPublisherSdk();
            InstallCore();
        };
    }
};

}  // namespace game
