#include "engine/scene/Ref.h"

namespace engine {

void ThrowEmptyRef(const char* where) {
    // The compiler's name for the operation ends in "[T = the type]", which is all that a reader needs.
    const std::string_view operation = where;
    const size_t type = operation.rfind('[');
    throw std::logic_error(fmt::format("use of an empty Ref {}", type == operation.npos ? "" : operation.substr(type)));
}

}  // namespace engine
