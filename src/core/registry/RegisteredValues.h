#pragma once
// Values that features add by name to an enumeration of the core, after its members, so that the core's list never
// grows for a feature of its own.

#include "Prelude.h"

namespace game {

/// The values of `Enum` beyond its first `members` members, each given to a name the first time it is registered.
template <typename Enum>
class RegisteredValues {
public:
    explicit RegisteredValues(size_t members) : members_(members) {}

    /// The value of that name: the one given before, or the next after the last one given.
    Enum Register(std::string_view name) {
        auto found = std::ranges::find(names_, name);
        if (found == names_.end()) found = names_.insert(names_.end(), std::string(name));
        return Enum(members_ + size_t(found - names_.begin()));
    }

    /// The name of a value that was given; none for a member or a value never given.
    std::optional<std::string_view> NameOf(Enum value) const {
        const size_t index = size_t(value);
        if (index < members_ || index - members_ >= names_.size()) return std::nullopt;
        return names_[index - members_];
    }

private:
    size_t members_;
    // Its names stay where they are as more are added, so that a name handed out stays readable.
    std::deque<std::string> names_;
};

}  // namespace game
