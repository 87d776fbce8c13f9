/*
 * Keeps the options that the debug page shows and sorts them into its rows. OptionRows builds a
 * container's rows, each reading and writing its value through stored functions; AddContainer then
 * takes ownership of them under the container's address. Rows and Find hand out plain pointers,
 * which hold only until that container is removed or added again.
 */
#include "devtools/panel/OptionsRegistry.h"

namespace game {
namespace {

std::string Lowered(std::string text) {
    // Takes `unsigned char` because `tolower` is undefined for negative values, which a plain
    // `char` may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace

// Sets first, so that listeners who read the option see the new value. They are called even when
// SetQuietly ignored it.
void Option::Change(const Value& value) {
    SetQuietly(value);
    onChanged.Raise();
}

void Option::SetQuietly(const Value& value) const {
    // A value of another type is ignored, such as an int for a Float option, where the setter's
    // `std::get` would throw. `set` is tested first, so a row without one never gets as far as
    // Get.
    if (set && value.index() == Get().index()) set(value);
}

void Option::Run() const {
    if (run) run();
}

// Holds for the rows added after it, until the next call.
OptionRows& OptionRows::Category(std::string category) {
    category_ = std::move(category);
    return *this;
}

Option& OptionRows::Add(int sort, std::string name, OptionKind kind) {
    // Each option has its own allocation, so the returned reference stays valid while `rows_`
    // grows.
    auto& option = *rows_.emplace_back(std::make_unique<Option>());
    option.category = category_;
    option.sort = sort;
    option.name = std::move(name);
    option.kind = kind;
    return option;
}

// The row keeps a reference to the field and no copy, so the field must outlive it; changes made
// by the game show at the next read. Float and Text work alike.
Option& OptionRows::Int(int sort, std::string name, int& field) {
    Option& option = Add(sort, std::move(name), OptionKind::Int);
    option.get = [&field] { return Option::Value(field); };
    option.set = [&field](const Option::Value& value) { field = std::get<int>(value); };
    return option;
}

Option& OptionRows::Float(int sort, std::string name, float& field) {
    Option& option = Add(sort, std::move(name), OptionKind::Float);
    option.get = [&field] { return Option::Value(field); };
    option.set = [&field](const Option::Value& value) { field = std::get<float>(value); };
    return option;
}

Option& OptionRows::Bool(int sort, std::string name, std::function<bool()> get, std::function<void(bool)> set) {
    Option& option = Add(sort, std::move(name), OptionKind::Bool);
    option.get = [get = std::move(get)] { return Option::Value(get()); };
    option.set = [set = std::move(set)](const Option::Value& value) { set(std::get<bool>(value)); };
    return option;
}

Option& OptionRows::Text(int sort, std::string name, std::string& field) {
    Option& option = Add(sort, std::move(name), OptionKind::Text);
    option.get = [&field] { return Option::Value(field); };
    option.set = [&field](const Option::Value& value) { field = std::get<std::string>(value); };
    return option;
}

Option& OptionRows::Enum(int sort, std::string name, std::vector<std::string> choices, std::function<int()> get,
                         std::function<void(int)> set) {
    Option& option = Add(sort, std::move(name), OptionKind::Enum);
    option.choices = std::move(choices);
    option.get = [get = std::move(get)] { return Option::Value(get()); };
    // The count is taken from the option, as `choices` has been moved from. With three choices 0
    // to 2 reach `set`, and anything else is ignored.
    option.set = [set = std::move(set), count = int(option.choices.size())](const Option::Value& value) {
        if (const int index = std::get<int>(value); index >= 0 && index < count) set(index);
    };
    return option;
}

Option& OptionRows::Run(int sort, std::string name, Action run) {
    Option& option = Add(sort, std::move(name), OptionKind::Action);
    option.run = std::move(run);
    return option;
}

OptionsRegistry& OptionsRegistry::Current() {
    return PerGame<OptionsRegistry>();
}

void OptionsRegistry::AddContainer(const void* container, std::vector<std::unique_ptr<Option>> rows) {
    // Adding the same container again replaces its rows and moves them behind the others.
    RemoveContainer(container);
    containers_.emplace_back(container, std::move(rows));
}

void OptionsRegistry::RemoveContainer(const void* container) {
    // The address is only compared, never followed; an unknown one removes nothing.
    std::erase_if(containers_, [&](const auto& entry) { return entry.first == container; });
}

std::vector<Option*> OptionsRegistry::Rows() const {
    // Rows of equal place keep the order in which they were added.
    std::vector<std::tuple<std::string, int, size_t, Option*>> order;
    for (const auto& [container, options] : containers_) {
        for (const auto& option : options) {
            // The running number settles equal places and is unique, so the sort never gets as far
            // as comparing the pointers. "game" with sort 1 comes before "Game" with sort 2, since
            // case is ignored.
            order.emplace_back(Lowered(option->category), option->sort, order.size(), option.get());
        }
    }
    std::ranges::sort(order);
    std::vector<Option*> rows;
    for (const auto& entry : order) rows.push_back(std::get<Option*>(entry));
    return rows;
}

// Matches the exact name, case included, and returns the first in the order of adding, not of
// Rows; null when there is none.
Option* OptionsRegistry::Find(std::string_view name) const {
    for (const auto& [container, options] : containers_) {
        for (const auto& option : options) {
            if (option->name == name) return option.get();
        }
    }
    return nullptr;
}

}  // namespace game
