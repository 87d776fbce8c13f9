#pragma once

#include "core/CoreInstall.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/SdkLayout.h"
#include "play/PlayTest.h"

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
