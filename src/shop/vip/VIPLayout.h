/*
 * Declares the builder of the VIP offer, which returns its mediator.
 */
#pragma once

#include "Prelude.h"

namespace game {

class VIPMediator;

Ref<VIPMediator> BuildVIPOffer();

}  // namespace game
