#pragma once

#include <cstring>

#include "engine/base/Log.h"
#include "engine/scene/Ref.h"

namespace engine {

/// An ordered list of handlers, each dropped when its owner is destroyed. A raise calls the list it started with,
/// so handlers may add, remove and raise again. An exception in a handler ends the raiser's step.
///
///     hub.OnLevelFinished.Add(this, &LevelTimer::HandleLevelFinished);
///     button->onClick.Add(this, [this] { Hide(); });
template <class... Args>
class Event {
public:
    /// A handler may leave out all of the event's arguments.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(T* object, Method method) {
        Append({object, KeyOf(method), [object, method](const Args&... args) {
                    if constexpr (std::is_invocable_v<Method, T*, const Args&...>) {
                        (object->*method)(args...);
                    } else {
                        (object->*method)();
                    }
                }});
    }
    void Add(Owner owner, std::function<void(Args...)> handler) { Append({std::move(owner), {}, std::move(handler)}); }

    /// Adds the method so that it is in the list exactly once, at the end.
    template <class T, class Method>
    void AddOnce(T* object, Method method) {
        Remove(object, method);
        Add(object, method);
    }

    /// Removes the most recently added occurrence, if there is one.
    template <class T, class Method>
    void Remove(T* object, Method method) {
        List list = Living();
        auto last = std::find_if(list.rbegin(), list.rend(), [&](const Handler& handler) {
            return handler.owner == Owner(object) && handler.method == KeyOf(method);
        });
        if (last == list.rend()) return;
        list.erase(std::next(last).base());
        Replace(std::move(list));
    }
    /// Removes every method and closure of that owner.
    void RemoveAll(const Owner& owner) {
        List list = Living();
        std::erase_if(list, [&](const Handler& handler) { return handler.owner == owner; });
        Replace(std::move(list));
    }
    void Clear() { handlers_.reset(); }

    void Raise(Args... args) const {
        ForEachHandler([&](const auto& call) { call(args...); });
    }

private:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;
    struct Handler {
        Owner owner;
        MethodKey method;
        std::function<void(Args...)> call;
    };
    using List = std::vector<Handler>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    List Living() const {
        List list = handlers_ ? *handlers_ : List{};
        std::erase_if(list, [](const Handler& handler) { return !handler.owner.IsAlive(); });
        return list;
    }
    void Append(Handler handler) {
        List list = Living();
        list.push_back(std::move(handler));
        Replace(std::move(list));
    }
    void Replace(List list) { handlers_ = std::make_shared<const List>(std::move(list)); }

    std::shared_ptr<const List> handlers_;

protected:
    /// Calls each living handler of the list as it stands, through `call(handler)`.
    template <class Call>
    void ForEachHandler(const Call& call) const {
        const auto snapshot = handlers_;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (handler.owner.IsAlive()) call(handler.call);
        }
    }
};

/// An event whose handlers are steps of their own: one that throws is logged and counted, and those after it still
/// run. For events that many features hear, none of which may keep the others from their share.
template <class... Args>
class GuardedEvent : public Event<Args...> {
public:
    void Raise(Args... args) const {
        this->ForEachHandler([&](const auto& call) { Guarded([&] { call(args...); }); });
    }
};

}  // namespace engine
