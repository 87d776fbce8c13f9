/*
 * Keeps the running game's list of live event modules and, apart from it, a static list of extra
 * ones that outlasts any single game. Registration appends, so its order also decides the order in
 * which the views after a level show. Control passes along those views by callback: closing one
 * starts the search for the next.
 */
#include "core/hub/LiveEventModule.h"

#include "core/storage/IStorageAPI.h"

namespace game {
namespace {

struct Modules {
    std::vector<LiveEventModule> list;
};

void ShowAfterLevelEndFrom(size_t index, Action onDone) {
    const std::vector<LiveEventModule>& modules = LiveEventModules();
    for (; index < modules.size(); ++index) {
        if (!modules[index].showAfterLevelEnd) continue;
        // With views on modules 0 and 2 of three, 0 shows, its callback resumes at 1 and reaches
        // 2, and the callback of 2 starts at 3 and calls `onDone`.
        modules[index].showAfterLevelEnd([index, onDone] { ShowAfterLevelEndFrom(index + 1, onDone); });
        return;
    }
    Call(onDone);
}

std::vector<LiveEventModule>& Extras() {
    static std::vector<LiveEventModule> extras;
    return extras;
}

}  // namespace

const std::vector<LiveEventModule>& LiveEventModules() {
    return PerGame<Modules>().list;
}

void RegisterLiveEvent(LiveEventModule module) {
    PerGame<Modules>().list.push_back(std::move(module));
}

// The pointer leads into the list itself, so registering another module may leave it dangling.
const LiveEventModule* FindLiveEventModule(std::string_view name) {
    const auto& modules = LiveEventModules();
    const auto found = std::ranges::find(modules, name, &LiveEventModule::name);
    return found == modules.end() ? nullptr : &*found;
}

void ShowAfterLevelEnd(Action onDone) {
    ShowAfterLevelEndFrom(0, std::move(onDone));
}

int CheatCountPlus(int count, int amount) {
    // The sum is taken in 64 bits so that it cannot overflow before the clamp; 3 with -5 gives -2,
    // stored as 0.
    return int(std::clamp<int64_t>(int64_t(count) + amount, 0, IStorageAPI::kHighestCount));
}

ExtraLiveEvent::ExtraLiveEvent(LiveEventModule module) : name_(module.name) {
    Extras().push_back(std::move(module));
}

ExtraLiveEvent::~ExtraLiveEvent() {
    std::erase_if(Extras(), [&](const LiveEventModule& module) { return module.name == name_; });
}

const std::vector<LiveEventModule>& ExtraLiveEvent::All() {
    return Extras();
}

}  // namespace game
