/*
 * Evaluates a condition in a single pass by recursive descent, without building a tree. Each
 * reading method consumes its part from the front of the remaining text and returns its value. A
 * fault only clears a shared flag, and the result counts only if the flag still holds and no text
 * is left over.
 */
#include "core/sdk/EventCondition.h"

#include "core/util/Text.h"

namespace game {
namespace {

constexpr int kMaxNesting = 16;

/// Evaluates as it reads. After a fault it runs on to the end with meaningless values.
class ConditionReader {
public:
    ConditionReader(std::string_view text, const ConditionVariables& variables)
        : rest_(Trim(text)), variables_(variables) {}

    std::optional<bool> ReadWhole() {
        const bool holds = ReadAny(0);
        return isSound_ && rest_.empty() ? std::optional(holds) : std::nullopt;
    }

private:
    bool ReadAny(int depth) {
        bool holds = ReadAll(depth);
        while (Take("||")) holds |= ReadAll(depth);
        return holds;
    }

    bool ReadAll(int depth) {
        bool holds = ReadTest(depth);
        while (Take("&&")) holds &= ReadTest(depth);
        return holds;
    }

    bool ReadTest(int depth) {
        // Sixteen nested parentheses are accepted. A seventeenth is not taken, so no comparison
        // follows and the condition is unsound, which bounds the recursion.
        if (depth < kMaxNesting && Take("(")) {
            const bool holds = ReadAny(depth + 1);
            isSound_ &= Take(")");
            return holds;
        }
        const float left = ReadOperand();
        // The two-character signs are tried first; otherwise "<" would match the start of "<=" and
        // leave "=" in the next operand.
        if (Take("<=")) return left <= ReadOperand();
        if (Take(">=")) return left >= ReadOperand();
        if (Take("==")) return left == ReadOperand();
        if (Take("!=")) return left != ReadOperand();
        if (Take("<")) return left < ReadOperand();
        if (Take(">")) return left > ReadOperand();
        return isSound_ = false;
    }

    float ReadOperand() {
        const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t\r\n()<>=!&|"));
        Take(word);
        // Variables come before numbers, so a variable named "10" would hide the number.
        if (const auto variable = variables_.find(word); variable != variables_.end()) return variable->second;

        const std::optional<float> number = ParseFloat(word);
        isSound_ &= number.has_value();
        return number.value_or(0);
    }

    bool Take(std::string_view symbol) {
        if (!rest_.starts_with(symbol)) return false;
        rest_ = Trim(rest_.substr(symbol.size()));
        return true;
    }

    std::string_view rest_;
    const ConditionVariables& variables_;
    bool isSound_ = true;
};

}  // namespace

std::optional<bool> EvaluateCondition(std::string_view condition, const ConditionVariables& variables) {
    return ConditionReader(condition, variables).ReadWhole();
}

}  // namespace game
