// The driver's operations that look at the board.

#include "drive/Driver.h"

namespace game {

// TODO(board): all four.
double Driver::Settle() {
    return 0;
}

void Driver::TapCell(int, int) {
    throw std::runtime_error("no level is being played");
}

void Driver::StartLevel() {
    throw std::runtime_error("there is no board");
}

Json Driver::Board() const {
    return Json::Object{{"state", "none"}};
}

}  // namespace game
