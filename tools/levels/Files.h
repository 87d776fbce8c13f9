#pragma once
// The level files and their solutions on disk, and running work on several threads.

#include "Prelude.h"
#include "board/level/LevelConfig.h"

namespace levels {

using namespace game;

std::string ReadText(const std::filesystem::path& path);
void WriteText(const std::filesystem::path& path, std::string_view text);

/// One line of the solutions file: the taps that win a level, as cells of its file.
struct Solution {
    int id = 0;
    std::vector<Vec2Int> taps;
};
std::map<int, Solution> ReadSolutions(const std::filesystem::path& path);
/// In the order given.
void WriteSolutions(const std::filesystem::path& path, const std::vector<Solution>& solutions);

/// The ids of the files in a folder, by their names.
std::vector<int> FileIds(const std::filesystem::path& folder);

/// Calls `work(i)` for every i below `count` on `threads` threads, and `progress(done)` on this one as they end.
void RunParallel(int count, int threads, const std::function<void(int)>& work,
                 const std::function<void(int)>& progress);

}  // namespace levels
