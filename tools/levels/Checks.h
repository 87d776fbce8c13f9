#pragma once
// What is wrong with a level file, measured against its plan, its solution and the other files.

#include "Files.h"
#include "Plan.h"
#include "devtools/levels/Rules.h"

namespace levels {

struct FileReport {
    /// The file's name, for one that no order names.
    std::string name;
    int id = 0;
    int level = 0;
    std::vector<std::string> faults;
    std::optional<Rating> rating;
    bool inBand = false;
    int passengers = 0;
    /// The mechanics that the file holds, by their names on the unlock bar.
    std::vector<std::string> mechanics;
};

/// The mechanics that a level holds, by their names on the unlock bar.
std::vector<std::string> MechanicsIn(const LevelConfig& level);

/// The faults of one file on its own and against its solution; `plan` is none for a file that no order names.
FileReport CheckFile(const std::string& text, int id, const LevelPlan* plan, const Solution* solution);

/// The faults of a whole set: every file of the orders present, distinct boards, enough in their bands, each
/// mechanic taught where promised and met often enough.
std::vector<std::string> CheckSet(const std::vector<FileReport>& reports, const std::vector<LevelPlan>& plans,
                                  const std::map<int, std::string>& boardKeys, bool complete);

/// Whether the unlock bar of these remote values promises each mechanic at its lesson, with the lesson's file.
std::vector<std::string> CheckUnlockBar(const std::string& remoteText);

}  // namespace levels
