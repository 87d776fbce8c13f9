#pragma once
// One module for each mechanic. A module says how to place its mechanic; the schedule says when it is first taught.
// A mechanic stays off until the game plays it.

#include "Mechanics.h"

namespace levels::modules {

/// What every module shares: its name on the unlock bar and the level of its lesson.
class Module : public Mechanic {
public:
    Module(std::string_view name, int unlockLevel) : name_(name), unlockLevel_(unlockLevel) {}
    std::string_view Name() const override { return name_; }
    int UnlockLevel() const override { return unlockLevel_; }

protected:
    /// A lesson is a small board, which gets a few of the mechanic's passengers rather than a share.
    static bool IsLesson(const Draft& draft) { return draft.level.gridX * draft.level.gridY <= 36; }

private:
    std::string_view name_;
    int unlockLevel_;
};

std::vector<std::unique_ptr<Mechanic>> MakeAll();

std::unique_ptr<Mechanic> MakeTunnel(std::string_view name, int unlockLevel);
std::unique_ptr<Mechanic> MakeSecret(std::string_view name, int unlockLevel);
std::unique_ptr<Mechanic> MakeReserved(std::string_view name, int unlockLevel);
std::unique_ptr<Mechanic> MakeChained(std::string_view name, int unlockLevel);

}  // namespace levels::modules
