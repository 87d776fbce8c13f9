/*
 * Projects key points of the stage through a real camera, to prove that the computed framing suits
 * every grid from 3 x 2 to 10 x 10 on a shorter and a taller screen.
 */
#include "board/stage/StagePlan.h"

#include "play/PlayTest.h"

namespace game {
namespace {

using StagePlanTest = SceneTest;

TEST_F(StagePlanTest, EveryGridIsFramedClearOfTheHudAndTheBoosters) {
    const Ref<Object> eye = Object::Create("Camera");
    const Ref<Camera> camera = eye->Add<Camera>();
    for (const int height : {1920, 2520}) {
        Screen::SetSize({1080, height});
        const Rect free{{0, 200}, {1080, height - 450}};
        for (int gridX = 3; gridX <= 10; ++gridX) {
            for (int gridY = 2; gridY <= 10; ++gridY) {
                const CameraPreset preset = stage::FrameGrid(gridX, gridY);
                // The preset is only data; it has to be copied to the camera before WorldToScreen
                // can use it.
                eye->SetPosition(preset.cameraPosition);
                eye->SetLocalEuler(preset.cameraRotation);
                camera->fieldOfView = preset.cameraFov;

                // The grid is centred on x = 0, so half its width reaches the side: ten columns
                // end five cells out. With the bench end and the upper deck this gives the points
                // most likely to leave the frame.
                const Vec3 gridCorner{gridX * stage::kCell / 2, 0, stage::GridBackZ(gridY)};
                const Vec3 benchEnd{5.3f, 0, stage::kBenchZ};
                const Vec3 upperDeck{0, 2.9f, stage::kBusZ};
                for (const Vec3 point : {gridCorner, benchEnd, upperDeck}) {
                    EXPECT_TRUE(free.Contains(camera->WorldToScreen(point))) << gridX << " x " << gridY;
                }
            }
        }
    }
}

}  // namespace
}  // namespace game
