/*
 * Works out schedules, simulated rivals, rank changes and score order from the arguments alone: no
 * clock, store or random source is read. The caller passes the time in Unix seconds, a plan turns
 * it into a period or an edition, and that result seeds the rivals and sets how far their scores
 * have grown. Since equal arguments give equal answers, rivals need no storage and two servers
 * show the same ones. The honor list is built at first use and stays constant.
 */
#include "Rules.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

namespace social {
namespace {

/// SplitMix64: a small, well-mixed hash for seeding rivals.
uint64_t Mix(uint64_t value) {
    // The sum and the products are meant to wrap modulo 2^64, which unsigned types define; with a
    // signed type the overflow would be undefined.
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

// Division that rounds down, where C++ rounds toward zero. With a = -1 and b = 7 the plain
// quotient is 0, the remainder is not zero and the signs differ, so the result is -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

constexpr std::array<const char*, 12> kCountries = {"US", "GB", "DE", "FR", "BR", "TR",
                                                    "JP", "IN", "ES", "IT", "CA", "MX"};

/// A rival with identity fixed by the seed; the score is the caller's.
Rival MakeRival(uint64_t seed, int index) {
    // The index is mixed in with the seed, so a rival keeps its identity when the count of rivals
    // changes. The fields below take their values from this one hash.
    const uint64_t hash = Mix(seed * 1000003ULL + static_cast<uint64_t>(index));
    char socialId[17];
    std::snprintf(socialId, sizeof socialId, "%016llx", static_cast<unsigned long long>(hash));
    Rival rival;
    // Skips the first of the 16 hex digits and puts "r" in its place, which keeps the id at 16
    // characters.
    rival.player.socialId = std::string("r") + (socialId + 1);
    rival.player.playerName = "User_" + std::to_string(100000 + hash % 900000);
    rival.player.country = kCountries[(hash >> 20) % kCountries.size()];
    rival.player.profilePicture = std::to_string((hash >> 28) % 12);
    rival.player.badge = static_cast<int>((hash >> 36) % 4);
    return rival;
}

/// A fraction in [0, 1) from the seed.
double Unit(uint64_t seed) {
    // Keeps the top 53 bits, as many as a double holds exactly, so the quotient cannot round up to
    // 1.
    return static_cast<double>(Mix(seed) >> 11) / static_cast<double>(1ULL << 53);
}

}  // namespace

// A board that is not monthly gets id, start and next of 0, so its one period has no end. For a
// monthly board, a time in March 2024 gives id 202403, the start of 1 March and the start of 1
// April, in UTC.
Period PeriodAt(const BoardPlan& board, int64_t unixSeconds) {
    if (!board.monthly) return {};
    using namespace std::chrono;
    const year_month_day day{floor<days>(sys_seconds{seconds{unixSeconds}})};
    const year_month month = day.year() / day.month();
    const year_month following = month + months{1};
    const auto startOf = [](year_month m) {
        return static_cast<int64_t>(sys_seconds{sys_days{m / 1}}.time_since_epoch().count());
    };
    return {.id = static_cast<int>(month.year()) * 100 + static_cast<unsigned>(month.month()),
            .start = startOf(month),
            .next = startOf(following)};
}

Edition CurrentEdition(const TournamentPlan& plan, int64_t unixSeconds) {
    // A time before the anchor gives a negative index, which is raised to 0: the first edition is
    // then answered as pending.
    const int64_t index = std::max<int64_t>(0, FloorDiv(unixSeconds - plan.anchor, plan.period));
    return *EditionOf(plan, plan.firstSchedule + index, unixSeconds);
}

std::optional<Edition> EditionOf(const TournamentPlan& plan, int64_t schedule, int64_t unixSeconds) {
    const int64_t index = schedule - plan.firstSchedule;
    // The upper bound keeps the product with the period below from overflowing for a huge schedule
    // id.
    if (index < 0 || index > (int64_t{1} << 31)) return {};
    Edition edition{.tournament = plan.id, .schedule = schedule};
    edition.start = plan.anchor + index * plan.period;
    edition.end = edition.start + plan.period;
    edition.state = unixSeconds < edition.start ? EditionState::Pending
                    : unixSeconds < edition.end ? EditionState::Running
                                                : EditionState::Completed;
    return edition;
}

std::vector<TournamentPlan> DefaultTournaments() {
    // 2024-01-01 was a Monday.
    constexpr int64_t kMonday = 1704067200;
    return {{.id = 1, .anchor = kMonday, .period = 7 * 24 * 3600},
            {.id = 2, .anchor = kMonday, .period = 3 * 24 * 3600}};
}

std::vector<Rival> BoardRivals(const BoardPlan& board, const Period& period, int count, int64_t unixSeconds) {
    std::vector<Rival> rivals;
    // The period is part of the seed, so a monthly board gets new rivals each month, while the
    // all-time board, with period 0, keeps the same ones.
    const uint64_t seed = Mix(static_cast<uint64_t>(board.id) * 7919 + static_cast<uint64_t>(period.id));
    const double hours = std::max<double>(0, static_cast<double>(unixSeconds - period.start) / 3600.0);
    for (int i = 0; i < count; ++i) {
        Rival rival = MakeRival(seed, i);
        // Odd offsets draw the rate and even ones the head start, so the two don't depend on each
        // other. On a monthly board, 240 hours at a rate of 0.5 give 240 * 0.5 * 1.5 = 180 wins.
        const double rate = Unit(seed + 2 * static_cast<uint64_t>(i) + 1);
        if (board.monthly) {
            // Up to about 36 wins a day.
            rival.score = static_cast<int64_t>(hours * rate * 1.5);
        } else {
            // Levels reached: a head start that grows by up to a level an hour since the boards opened.
            const double start = 1 + 300 * Unit(seed + 2 * static_cast<uint64_t>(i));
            const double sinceOpening = std::max<double>(0, (unixSeconds - 1767225600) / 3600.0);
            rival.score = static_cast<int64_t>(start + std::min(sinceOpening * rate * 0.2, 5000.0));
        }
        rivals.push_back(std::move(rival));
    }
    return rivals;
}

std::vector<Rival> EditionRivals(const Edition& edition, int group, int count, int64_t unixSeconds) {
    std::vector<Rival> rivals;
    const uint64_t seed = Mix(static_cast<uint64_t>(edition.tournament) * 104729 +
                              static_cast<uint64_t>(edition.schedule) * 31 + static_cast<uint64_t>(group));
    // Limits the time to the edition's length: a pending edition scores 0 and a finished one keeps
    // its last scores. After 3.5 days a rival whose fraction is 0.5 has 35 points.
    const int64_t elapsed = std::clamp<int64_t>(unixSeconds - edition.start, 0, edition.end - edition.start);
    const double days = static_cast<double>(elapsed) / 86400.0;
    for (int i = 0; i < count; ++i) {
        Rival rival = MakeRival(seed, i);
        // Up to about 20 points a day.
        rival.score = static_cast<int64_t>(days * 20 * Unit(seed + static_cast<uint64_t>(i)));
        rivals.push_back(std::move(rival));
    }
    return rivals;
}

std::string CountryOf(const std::string& locale) {
    const size_t cut = locale.find_first_of("-_");
    // Exactly two characters must follow the first separator: "en-GB" passes with 2, while
    // "zh-Hans-CN" leaves 7 and falls back to "US".
    if (cut != std::string::npos && locale.size() - cut - 1 == 2) {
        std::string region = locale.substr(cut + 1);
        if (std::ranges::all_of(region, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); })) {
            std::ranges::transform(region, region.begin(), [](char c) { return std::toupper(c); });
            return region;
        }
    }
    return "US";
}

RankDecision DecideRank(TeamRole actor, TeamRole member, RankChange change, bool self) {
    const auto refused = [&](TeamOutcome outcome) { return RankDecision{.outcome = outcome, .actor = actor}; };
    if (self) return refused(TeamOutcome::NotAllowed);
    switch (change) {
        case RankChange::Promotion:
            if (actor != TeamRole::Leader) return refused(TeamOutcome::NotAllowed);
            if (member == TeamRole::Officer) return {.actor = TeamRole::Officer, .member = TeamRole::Leader};
            return {.actor = actor, .member = TeamRole::Officer};
        case RankChange::Demotion:
            if (actor != TeamRole::Leader) return refused(TeamOutcome::NotAllowed);
            if (member == TeamRole::Member) return refused(TeamOutcome::NoFurther);
            return {.actor = actor, .member = TeamRole::Member};
        case RankChange::Ban:
        case RankChange::Kick:
            // The comparison relies on role values that rise with rank. An officer can therefore
            // remove a member but not another officer. The result leaves `member` empty, which
            // tells the caller to delete the membership.
            if (actor == TeamRole::Member || member >= actor) return refused(TeamOutcome::NotAllowed);
            return {.actor = actor, .banned = change == RankChange::Ban};
    }
    return refused(TeamOutcome::NotAllowed);
}

const std::vector<HonorPlan>& Honors() {
    static const std::vector<HonorPlan> honors = {
        {1, "First Ride", "Won a first level"},
        {2, "Full House", "Filled every seat of a bus"},
        {3, "Commuter", "Reached level 10"},
        {4, "Conductor", "Reached level 50"},
        {5, "Stationmaster", "Reached level 100"},
        {6, "Unstoppable", "Won ten levels in a row"},
        {7, "Sharp Eye", "Won a hard level at the first try"},
        {8, "Champion", "Finished first in a weekly tournament"},
        {9, "Podium", "Finished in the top three of a weekly tournament"},
        {10, "Collector", "Unlocked every avatar frame"},
        {11, "Team Player", "Joined a team"},
        {12, "Legend", "Finished first in the end-game tournament"},
    };
    return honors;
}

const HonorPlan* FindHonor(int64_t id) {
    for (const HonorPlan& honor : Honors())
        if (honor.id == id) return &honor;
    // A found honor points into the constant static list, so the pointer stays valid; an unknown
    // id gives null, which callers must test.
    return nullptr;
}

void Rank(std::vector<ScoreRow>& rows) {
    // The sort is stable, so rows equal in both score and time keep the order in which they came.
    std::ranges::stable_sort(rows, [](const ScoreRow& a, const ScoreRow& b) {
        if (a.score != b.score) return a.score > b.score;
        return a.changedAt < b.changedAt;
    });
}

}  // namespace social
