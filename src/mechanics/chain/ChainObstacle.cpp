/*
 * Closes a line of cells with a chain and gives them back once a key has opened it. InitConfig
 * collects the slots that RemoveBlockedSlots takes out of the level's list; ReceiveKey flies the
 * key in and calls BreakChain, which returns those slots and has the paths worked out again.
 * InitConfig must come first, as the others rely on the level and slots it stores.
 */
#include "mechanics/chain/ChainObstacle.h"

#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/slots/Slot.h"

namespace game {
namespace {

constexpr float kKeyFlightSeconds = 0.5f;
constexpr float kKeyShrinkDelaySeconds = 0.25f;
constexpr float kKeyShrinkSeconds = 0.25f;
constexpr float kOpenSeconds = 0.5f;
constexpr float kLinksFallSeconds = 0.25f;
/// Where the key sits in the padlock.
constexpr Vec3 kKeyhole{0, 0.15f, 0};

}  // namespace

void ChainObstacle::InitConfig(Ref<Level> level) {
    level_ = level;
    isBroken_ = false;
    // A Length of 3 asks for steps 0, 1 and 2 along the direction; a cell without a slot is
    // skipped.
    for (int k = 0; k < Data().Length; ++k) {
        const Vec2Int cell = Level::GetNextSlotByDirection(GridIndex(), Data().Direction, k);
        if (const Ref<Slot> slot = level->GetSlotByGridIndex(cell)) blockedSlots_.push_back(slot);
    }
    LayLinks();
    padlockBody->color = ChainColor(Data().Color);
}

void ChainObstacle::RemoveBlockedSlots() {
    for (const Ref<Slot>& slot : blockedSlots_) level_->RemoveSlotInSlotList(slot);
}

void ChainObstacle::ReceiveKey(Vec3 from) {
    const Ref<Object> key = Object::Create("FlyingKey", padlock);
    key->Add<MeshRenderer>(KeyMesh(), Material{.color = ChainColor(Data().Color), .gloss = 0.6f});
    // The key is a child of the padlock, so its start is set in world space while its flight ends
    // at a local point.
    key->SetPosition(from);
    key->SetLocalEuler({0, 0, 90});
    Tween::LocalMove(key, kKeyhole, kKeyFlightSeconds).Ease(Ease::InOutSine);
    Tween::LocalRotate(key, Vec3(0), kKeyFlightSeconds).Ease(Ease::InOutSine);
    // The key lands at 0.5 s, waits 0.25 s and shrinks for 0.25 s, so it is gone at 1 s, just when
    // the links begin to fall.
    Pending(Tween::After(this, kKeyFlightSeconds, [this, key] {
        BreakChain();
        Tween::Scale(key, 0, kKeyShrinkSeconds).Delay(kKeyShrinkDelaySeconds).Ease(Ease::InOutSine).OnComplete([key] {
            key->Destroy();
        });
    }));
}

void ChainObstacle::BreakChain() {
    Tween::LocalMoveY(shackle, 0.22f, 0.2f).Ease(Ease::OutBack);
    Tween::PunchRotation(padlock, {0, 0, 20}, kOpenSeconds);
    Pending(Tween::After(this, kOpenSeconds, [this] {
        for (const Ref<Object>& link : links->Children()) {
            Tween::Scale(link, 0, kLinksFallSeconds).Ease(Ease::InOutSine);
            Tween::LocalMoveY(link, link->LocalPosition().y - 0.3f, kLinksFallSeconds);
        }
        Tween::Scale(padlock, 0, kLinksFallSeconds).Ease(Ease::InBack);
        shards->SceneObject()->SetPosition(padlock->Position());
        shards->Play();
        // The slots must be back in the list before the paths are rebuilt, and the paths rebuilt
        // before the passengers are checked, or the freed cells would not count.
        for (const Ref<Slot>& slot : blockedSlots_) level_->AddSlotInSlotList(slot);
        level_->InitializePathfinding();
        level_->CheckIfCharactersCanMove();
        isBroken_ = true;
    }));
}

}  // namespace game
