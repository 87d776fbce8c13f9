/*
 * Turns one line of text into a call on the `Driver` and the outcome into a JSON reply.
 * `RunCommand` wraps the line in `Words`, a cursor that `Execute` consumes from the front: first
 * the command, then arguments in the form that the command expects. Bad input is signalled by
 * throwing, and `RunCommand` turns the exception into a reply with "ok" false, so a failed command
 * does not end the caller's loop. `ParseAssignment` stands apart and reads a KEY=VALUE preference.
 */
#include "drive/Commands.h"

#include <charconv>

namespace game {
namespace {

/// A command line, consumed from the front.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    std::string_view Next() {
        // On a line of blanks alone the search gives `npos`, which `min` cuts to the length, so
        // the rest becomes empty and so does the word. Callers see an empty word as the end of the
        // line.
        rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(kBlanks)));
        const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
        // The blank after the word stays in place; `Text` counts on finding it there.
        rest_.remove_prefix(word.size());
        return word;
    }

    /// The rest of the line as exactly that many numbers.
    template <class T, size_t kCount>
    std::array<T, kCount> Numbers() {
        std::array<T, kCount> numbers{};
        for (T& number : numbers) {
            const std::string_view word = Next();
            const char* end = word.data() + word.size();
            const auto [stop, error] = std::from_chars(word.data(), end, number);
            // A missing argument arrives as an empty word and fails to parse. The test of `stop`
            // refuses trailing characters, such as "12px", or "1.5" where an int is wanted, and
            // `isfinite` refuses "inf" and "nan", which `from_chars` accepts.
            if (error != std::errc() || stop != end || !std::isfinite(number)) {
                throw std::runtime_error(fmt::format("expected a number, not \"{}\"", word));
            }
        }
        if (!Next().empty()) throw std::runtime_error("too many arguments");
        return numbers;
    }

    /// The rest of the line with its blanks, as some keys end in one.
    std::string_view Text() const {
        // Only the one blank that ended the command is dropped, so "type  hi" with two blanks
        // types " hi". Fewer than two characters means that nothing follows that blank. The result
        // is a view into the line and must not outlive it.
        if (rest_.size() < 2) throw std::runtime_error("an argument is missing");
        return rest_.substr(1);
    }

    bool AtEnd() const { return rest_.find_first_not_of(kBlanks) == std::string_view::npos; }

private:
    static constexpr std::string_view kBlanks = " \t";

    std::string_view rest_;
};

Keystroke::Kind Key(std::string_view name) {
    if (name == "backspace") return Keystroke::Kind::Backspace;
    if (name == "enter") return Keystroke::Kind::Enter;
    throw std::runtime_error(fmt::format("unknown key \"{}\"", name));
}

Json RectJson(const Rect& rect) {
    // Position and size are rounded separately, so their sum can miss the rounded far edge: a left
    // edge of 10.4 and a width of 10.2 give 10 and 10, while the far edge at 20.6 would round to
    // 21.
    const Vec2 size = rect.Size();
    return Json::Array{std::lround(rect.min.x), std::lround(rect.min.y), std::lround(size.x), std::lround(size.y)};
}

Json::Object DescribeUi() {
    Json::Array texts, buttons;
    for (const ui::SeenText& seen : ui::VisibleTexts()) {
        texts.push_back(Json::Object{{"text", seen.text}, {"rect", RectJson(seen.rect)}});
    }
    for (const ui::SeenButton& seen : ui::ReachableButtons()) {
        buttons.push_back(Json::Object{{"name", seen.name}, {"text", seen.text}, {"rect", RectJson(seen.rect)}});
    }
    return {{"texts", texts}, {"buttons", buttons}};
}

Json::Object Describe(const Driver::Statistics& stats) {
    return {{"frames", stats.frames},
            {"errors", stats.errors},
            {"objects", stats.objects},
            {"tweens", stats.tweens},
            {"routines", stats.routines},
            {"drawCalls", stats.lastDrawn.drawCalls},
            {"triangles", stats.lastDrawn.triangles}};
}

/// Answers what the reply holds besides "ok".
Json::Object Execute(Driver& driver, Words words) {
    const std::string_view command = words.Next();
    // Commands that have something to tell return here; those further down act and fall through to
    // the empty answer at the end.
    if (command == "settle") return {{"seconds", driver.Settle()}};
    if (command == "ui") return DescribeUi();
    if (command == "board") return driver.Board().AsObject();
    if (command == "get") return {{"value", driver.Get(words.Text())}};
    if (command == "events") return {{"events", driver.Events()}};
    if (command == "stats") return Describe(driver.Stats());

    if (command == "wait") {
        driver.Wait(words.Numbers<double, 1>()[0]);
    } else if (command == "tap") {
        const auto [x, y] = words.Numbers<float, 2>();
        driver.Tap({x, y});
    } else if (command == "tap-cell") {
        const auto [x, y] = words.Numbers<int, 2>();
        driver.TapCell(x, y);
    } else if (command == "tap-text") {
        driver.TapText(words.Text());
    } else if (command == "tap-name") {
        driver.TapName(words.Text());
    } else if (command == "drag") {
        const auto [x1, y1, x2, y2] = words.Numbers<float, 4>();
        driver.Drag({x1, y1}, {x2, y2});
    } else if (command == "type") {
        driver.Type(words.Text());
    } else if (command == "key") {
        const std::string_view name = words.Next();
        // These two take an optional repeat count, as in "key backspace 3", and default to 1.
        // Other names go to the window as they are, with no count.
        if (name == "backspace" || name == "enter") {
            driver.PressKey(Key(name), words.AtEnd() ? 1 : words.Numbers<int, 1>()[0]);
        } else {
            if (!words.AtEnd()) throw std::runtime_error("too many arguments");
            driver.PressWindowKey(name);
        }
    } else if (command == "start") {
        // The power-ups chosen before the level, by their ids.
        std::vector<int> powerUps;
        // The number of ids is open, so `Numbers`, which wants a fixed count, does not fit. With
        // none given, `StartLevel` gets an empty list and applies nothing.
        while (!words.AtEnd()) {
            const std::string_view word = words.Next();
            int id = 0;
            const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), id);
            if (error != std::errc() || stop != word.data() + word.size()) {
                throw std::runtime_error(fmt::format("expected a power-up's id, not \"{}\"", word));
            }
            powerUps.push_back(id);
        }
        driver.StartLevel(powerUps);
    } else if (command == "shot") {
        driver.Shot(words.Text());
    } else {
        throw std::runtime_error(fmt::format("unknown command \"{}\"", command));
    }
    return {};
}

}  // namespace

Json RunCommand(Driver& driver, std::string_view line) {
    // A line that ended in CR LF still carries the CR, which would otherwise become part of the
    // last word or text.
    if (line.ends_with('\r')) line.remove_suffix(1);
    try {
        Json::Object answer = Execute(driver, Words(line));
        // Put in front so that "ok" leads the reply, whatever the command answered.
        answer.insert(answer.begin(), {"ok", true});
        return answer;
    } catch (const std::exception& error) {
        return Json::Object{{"ok", false}, {"error", error.what()}};
    }
}

std::pair<std::string, Preferences::Value> ParseAssignment(std::string_view assignment) {
    try {
        // The first equals sign splits, so the value may contain more of them; an empty key, as in
        // "=5", is refused.
        const size_t equals = assignment.find('=');
        if (equals == 0 || equals == std::string_view::npos) throw JsonError("expected KEY=VALUE");
        const std::string key(assignment.substr(0, equals));
        const Json value = Json::Parse(assignment.substr(equals + 1));
        // Integers are tested first, as the type stored depends on it: LEVEL=7 becomes an int and
        // LEVEL=7.5 a float. The value is parsed as JSON, so a string needs its quotes.
        if (value.IsInteger()) return {key, value.AsInt()};
        if (value.IsNumber()) return {key, value.AsFloat()};
        return {key, value.AsString()};
    } catch (const JsonError& error) {
        throw std::runtime_error(fmt::format("--set {}: {}", assignment, error.what()));
    }
}

}  // namespace game
