#include "board/progression/BuiltInOrders.h"

namespace game::orders {
namespace {

using Ids = std::vector<int>;

/// Level N of the main order is the file 1000 + N, but for the opening and the few below.
constexpr int kMainIdBase = 1000;
constexpr std::array kOpening{1, 2, 3, 4, 5, 6, 7, 61, 501, 10, 73, 600};

struct Placement {
    int level;
    int id;
};
constexpr std::array<Placement, 11> kIrregular{{
    {13, 38},
    {15, 42},
    {17, 70},
    {211, 1011},
    {619, 619},
    {736, 9236},
    {745, 9345},
    {783, 9383},
    // Played a second time.
    {760, 1460},
    {770, 1470},
    {790, 1490},
}};

int MainId(int level) {
    if (level <= std::ssize(kOpening)) return kOpening[level - 1];
    const auto irregular = std::ranges::find(kIrregular, level, &Placement::level);
    return irregular != kIrregular.end() ? irregular->id : kMainIdBase + level;
}

Ids Series(int first, int last) {
    Ids ids(last - first + 1);
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

/// A stretch of the main order. Each is replayed from a level with the same last digit, which sets the difficulty.
Ids MainLevels(int first, int last) {
    Ids ids = Series(first, last);
    std::ranges::transform(ids, ids.begin(), MainId);
    return ids;
}

Ids Joined(std::initializer_list<Ids> parts) {
    Ids ids;
    for (const Ids& part : parts) ids.insert(ids.end(), part.begin(), part.end());
    return ids;
}

Ids Finale() {
    return Series(1667, 1672);
}

/// The two short orders differ only in which of two files comes first.
Ids ShortOrder(int twelfth, int seventeenth) {
    return Joined({MainLevels(1, 7),
                   {38, 600, 10, 73, twelfth, 61, MainId(14), 501, MainId(16), seventeenth},
                   MainLevels(18, 552),
                   MainLevels(453, 473),
                   Finale()});
}

}  // namespace

Ids Main() {
    return MainLevels(1, 800);
}

Ids NewLevels() {
    return Joined({Series(9300, 9324), Series(8200, 8424)});
}

Ids EndGameLoop() {
    return Joined({{9345, 1306, 1343, 9383, 9236, 8237}, MainLevels(207, 798)});
}

Ids Old() {
    return ShortOrder(42, 70);
}

Ids New() {
    return ShortOrder(70, 42);
}

Ids NewLoop() {
    return Joined({{1193, 1209, 1171, 1011, 1206, 619}, MainLevels(296, 664), Finale()});
}

}  // namespace game::orders
