#pragma once
// The rows of the debug panel's options page: values to edit and operations to run, by category and sort order.

#include "Prelude.h"

namespace game {

enum class OptionKind { Int, Float, Bool, Text, Enum, Action };

/// One row. An enum holds the index of its choice.
class Option {
public:
    using Value = std::variant<int, float, bool, std::string>;

    std::string category;
    int sort = 0;
    std::string name;
    OptionKind kind = OptionKind::Action;
    /// The names of an enum's values, in order.
    std::vector<std::string> choices;
    /// With a range a number is set with a slider, else with a field and steps of one.
    std::optional<std::pair<float, float>> range;

    std::function<Value()> get;
    std::function<void(const Value&)> set;
    Action run;

    /// Raised when the panel's row changes the value; not when code sets it.
    Event<> onChanged;

    Value Get() const { return get ? get() : Value(); }
    /// As the row does: the value set, then the changed event.
    void Change(const Value& value);
    /// As code does when it shows a value that it holds: no event.
    void SetQuietly(const Value& value) const;
    /// Presses an action's button.
    void Run() const;
};

/// Builds the rows of one option container.
class OptionRows {
public:
    explicit OptionRows(std::string category) : category_(std::move(category)) {}

    /// Rows added after this are in that category.
    OptionRows& Category(std::string category);

    Option& Int(int sort, std::string name, int& field);
    Option& Float(int sort, std::string name, float& field);
    Option& Bool(int sort, std::string name, std::function<bool()> get, std::function<void(bool)> set);
    Option& Text(int sort, std::string name, std::string& field);
    Option& Enum(int sort, std::string name, std::vector<std::string> choices, std::function<int()> get,
                 std::function<void(int)> set);
    Option& Run(int sort, std::string name, Action run);

    std::vector<std::unique_ptr<Option>> Take() { return std::move(rows_); }

private:
    Option& Add(int sort, std::string name, OptionKind kind);

    std::string category_;
    std::vector<std::unique_ptr<Option>> rows_;
};

/// Every option container of the game, in the order of the panel: categories by name, case aside ("_GAME" first),
/// rows by sort number within each, options and actions interleaved.
class OptionsRegistry {
public:
    static OptionsRegistry& Current();

    /// A container's rows; those of the same container added earlier are replaced.
    void AddContainer(const void* container, std::vector<std::unique_ptr<Option>> rows);
    void RemoveContainer(const void* container);

    std::vector<Option*> Rows() const;
    /// The row of that name, or null.
    Option* Find(std::string_view name) const;

private:
    std::vector<std::pair<const void*, std::vector<std::unique_ptr<Option>>>> containers_;
};

}  // namespace game
