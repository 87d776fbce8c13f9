#pragma once
// The measured difficulty of every level as a picture, against the bands it should fall in.

#include "Checks.h"

namespace levels {

std::string DifficultyPlot(const std::vector<FileReport>& reports);

}  // namespace levels
