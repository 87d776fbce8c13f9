#include "shop/vip/VIPLayout.h"

#include "art/Kit.h"
#include "flow/completion/CompletionLayout.h"
#include "shop/vip/VIPMediator.h"

namespace game {

Ref<VIPMediator> BuildVIPOffer() {
    const ui::Node canvas = kit::Canvas("VIPOffer", kit::kPopupLayer);
    const auto mediator = canvas.Add<VIPMediator>();
    mediator->offerView = BuildLevelCompletedPopup(canvas, true);
    return mediator;
}

}  // namespace game
