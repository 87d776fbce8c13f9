#pragma once

#include "Prelude.h"

namespace game {

class SkinOfferMediator;

/// The cards of the skins tab, under `tab`.
void BuildSkinsPage(ui::Node tab);
Ref<SkinOfferMediator> BuildSkinOffer(ui::Node canvas);
/// The rails that lie on the board's road while the buses are trains.
void BuildRoadDecorations();

}  // namespace game
