#include "shop/skins/RoadDecorationManager.h"

#include "board/buses/BusSkinManager.h"
#include "board/gameplay/GameplayManager.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"

namespace game {

void RoadDecorationManager::OnCreate() {
    // The rails lie on the board's road, which exists once the scene has been composed.
    SceneObject()->SetParent(Service<GameplayManager>()->ground, false);
}

void RoadDecorationManager::Start() {
    Hub().OnDecorationsChanged.Add(this, &RoadDecorationManager::Apply);
    Apply(BusSkinManager::GetSkinDecorations(BusSkinManager::CurrentSkin()));
}

void RoadDecorationManager::Apply(const std::vector<RoadDecoration>& decorations) {
    tracks->SetActive(std::ranges::find(decorations, RoadDecoration::Tracks) != decorations.end());
}

}  // namespace game
