#include "aids/boosters/BoostersLayout.h"

#include "aids/boosters/BoostersManager.h"

namespace game {

void InstallBoosters() {
    Object::Create("Boosters")->Add<BoostersManager>();
}

}  // namespace game
