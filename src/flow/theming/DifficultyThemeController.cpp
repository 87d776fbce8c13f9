/*
 * Starts the difficulty banner when a level begins, and tints the board's renderers on request.
 * Tinting first fills lists of renderers from the ground, the walls and the current level, then
 * paints each list in its own hue. The lists are kept between calls to save searching the scene
 * again, and the reset methods paint their list white.
 */
#include "flow/theming/DifficultyThemeController.h"

#include "board/environment/WallRenderer.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/Level.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "board/slots/SlotsWaitingList.h"
#include "core/registry/ServiceLocator.h"
#include "flow/theming/DifficultyIndicator.h"

namespace game {

namespace {

constexpr std::string_view kRoadName = "BACKGROUND_1";
constexpr std::string_view kBackgroundName = "BACKGROUND_3";

/// Fills an empty cache with the first renderer at or below each child of `parent`.
void FillCache(std::vector<Ref<MeshRenderer>>& cache, const Target& parent) {
    // A filled cache is left alone, and a missing parent leaves it empty so that a later call can
    // try again.
    if (!cache.empty() || !parent) return;
    for (const Ref<Object>& child : parent->Children()) {
        const auto renderers = child->FindAll<MeshRenderer>();
        if (!renderers.empty()) cache.push_back(renderers.front());
    }
}

void Paint(const std::vector<Ref<MeshRenderer>>& renderers, Color color) {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        // The lists outlive a single call, so an entry may have become null in the meantime.
        if (renderer) renderer->color = color;
    }
}

}  // namespace

void DifficultyThemeController::OnCreate() {
    ServiceLocator::Add<DifficultyThemeController>(this);
    // The gameplay manager must be registered by the time this runs.
    Service<GameplayManager>()->OnStartLevel.Add(this, &DifficultyThemeController::HandleLevelStarted);
}

void DifficultyThemeController::HandleLevelStarted(int level) {
    // This plays the banner and nothing more; the tint needs its own call to
    // RenderDifficultyTheme.
    difficultyIndicator->SetDifficultyIndicator(Service<ILevelBasedGameplayAPI>()->GetLevelDifficulty(level));
}

void DifficultyThemeController::RenderDifficultyTheme(LevelDifficulty difficulty) {
    // The pavement list stands for the whole ground: once it holds something, FindBackground has
    // run and filling the lists twice is avoided.
    if (pavementMeshRenderers_.empty()) FindBackground();
    FillCache(wallMeshRenderers_, Service<WallRenderer>());
    if (const Ref<Level> stage = Service<GameplayManager>()->level) {
        FillCache(slotMeshRenderers_, stage->slotsParent);
        FillCache(waitingSlotMeshRenderers_, stage->slotsWaitingList);
    }

    // The names must follow the order of the array in GetDifficultyHues, as they are bound by
    // position. A difficulty without an entry gives white, which takes an earlier tint off.
    const auto [pavement, wall, slot, waitingSlot, road, background] =
        difficultyHueColors.GetDifficultyHues(difficulty);
    Paint(pavementMeshRenderers_, pavement);
    Paint(wallMeshRenderers_, wall);
    Paint(slotMeshRenderers_, slot);
    Paint(waitingSlotMeshRenderers_, waitingSlot);
    Paint(roadMeshRenderers_, road);
    Paint(backgroundMeshRenderers_, background);
}

void DifficultyThemeController::FindBackground() {
    for (const Ref<MeshRenderer>& renderer : Service<GameplayManager>()->ground->FindAll<MeshRenderer>()) {
        const std::string& name = renderer->SceneObject()->Name();
        // The name is checked before the surface, so a renderer called BACKGROUND_1 counts as road
        // even if its surface is Ground. One that fits none of the three tests is never tinted.
        if (name == kRoadName) {
            roadMeshRenderers_.push_back(renderer);
        } else if (name == kBackgroundName) {
            backgroundMeshRenderers_.push_back(renderer);
        } else if (renderer->surface == Surface::Ground) {
            pavementMeshRenderers_.push_back(renderer);
        }
    }
}

// Walls and slots change with each level, so they are looked up afresh after a reset.
void DifficultyThemeController::ResetWallColors() {
    // The exchange empties the member while the old list is painted white, so the next FillCache
    // searches again.
    Paint(std::exchange(wallMeshRenderers_, {}), kWhite);
}

void DifficultyThemeController::ResetSlotColors() {
    Paint(std::exchange(slotMeshRenderers_, {}), kWhite);
}

void DifficultyThemeController::ResetWaitingSlotColors() {
    Paint(waitingSlotMeshRenderers_, kWhite);
}

}  // namespace game
