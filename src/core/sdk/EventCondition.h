#pragma once
// The conditions of the back end's dynamic events, such as "level >= 10 && (ltv > 0.5 || timespend > 30)".
//
//     any        = all { "||" all }
//     all        = test { "&&" test }
//     test       = "(" any ")" | operand comparison operand
//     comparison = "<=" | ">=" | "==" | "!=" | "<" | ">"
//     operand    = variable | number

#include "Prelude.h"

namespace game {

using ConditionVariables = std::map<std::string, float, std::less<>>;

/// Nothing for a text outside the grammar, or one that names an unknown variable.
std::optional<bool> EvaluateCondition(std::string_view condition, const ConditionVariables& variables);

}  // namespace game
