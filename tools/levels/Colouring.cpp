/*
 * Builds a bus queue, finds an order in which a board can be emptied, and gives each passenger in
 * that order a colour. MakeOrder fills draft.order and draft.sources in step, one entry of each
 * per tap. Colour reads both lists and the draft's buses, so it has to come after MakeOrder and
 * after the buses are set. It plays a Stop alongside to know which bus is waiting, and a full Game
 * has the last word.
 */
#include "Colouring.h"

#include "devtools/levels/Rules.h"

namespace levels {
namespace {

constexpr int kSeats = 3;

/// The queue position of the next bus of each colour after the one at the stop.
std::array<int, kColorCount> NextBusOf(const Stop& stop) {
    std::array<int, kColorCount> next;
    next.fill(INT_MAX);
    const auto& buses = stop.Buses();
    // Runs from the back of the queue, so the nearest bus of a colour is written last and stays;
    // INT_MAX means that none is to come.
    for (size_t i = buses.size(); i-- > stop.BusIndex() + 1;) next[int(buses[i].color)] = int(i);
    return next;
}

}  // namespace

std::vector<BusConfig> MakeBuses(int passengers, int colors, Random& random) {
    const int count = passengers / kSeats;
    colors = std::clamp(colors, 1, std::min(count, kColorCount));
    std::vector<int> palette(kColorCount);
    std::iota(palette.begin(), palette.end(), 0);
    random.Shuffle(palette);
    palette.resize(size_t(colors));

    // 24 passengers make 8 buses; 3 colours get 2 each, and the remainder of 2 makes that 3, 3 and
    // 2.
    std::vector<int> left(size_t(colors), count / colors);
    for (int extra = 0; extra < count % colors; ++extra) ++left[size_t(extra)];
    random.Shuffle(left);

    std::vector<BusConfig> buses;
    int previous = -1;
    while (std::ssize(buses) < count) {
        std::vector<int> choices;
        for (int c = 0; c < colors; ++c) {
            // Weighted by what is left, so that no colour is left over to repeat at the end.
            for (int w = 0; w < left[size_t(c)]; ++w) {
                if (c != previous) choices.push_back(c);
            }
        }
        // Only the previous colour is left, so a repeat cannot be helped.
        if (choices.empty()) {
            for (int c = 0; c < colors; ++c) {
                if (left[size_t(c)] > 0) choices.push_back(c);
            }
        }
        const int pick = random.Pick(choices);
        --left[size_t(pick)];
        buses.push_back({.color = ColorEnum(palette[size_t(pick)]), .passengerCapacity = kSeats});
        previous = pick;
    }
    return buses;
}

void MakeOrder(Draft& draft, double spread, Random& random) {
    // Everyone of one colour, with one bus for all of them, so that the model only tells who is free.
    LevelConfig uniform = draft.level;
    for (auto& row : uniform.cellMatrix) {
        for (auto& cell : row.cellArray) {
            for (PassengerConfig& passenger : cell.passengers) passenger.color = ColorEnum::Green;
        }
    }
    uniform.busConfigs = {{.color = ColorEnum::Green, .passengerCapacity = std::max(1, uniform.PassengerCount())}};
    Game game(uniform, 1);
    draft.order.clear();
    draft.sources.clear();
    while (game.Current() == Game::State::Playing) {
        std::vector<Vec2Int> free = game.FreeCells();
        // When the chance fails, only the free passengers in the row nearest the exits stay in the
        // draw.
        if (!random.Chance(float(spread))) {
            const int front = std::ranges::min(free, {}, [](Vec2Int at) { return at.y; }).y;
            std::erase_if(free, [&](Vec2Int at) { return at.y > front; });
        }
        const Vec2Int at = random.Pick(free);
        // Taken before the tap, which changes the board that SourceAt looks at.
        draft.sources.push_back(game.SourceAt(at));
        game.Tap(at);
        draft.order.push_back(at);
    }
}

bool Colour(Draft& draft, const Knobs& knobs, Random& random) {
    const auto& buses = draft.level.busConfigs;
    // Seats not yet given to a passenger, by colour.
    std::array<int, kColorCount> unassigned{};
    for (const BusConfig& bus : buses) unassigned[int(bus.color)] += bus.passengerCapacity;

    Stop stop(buses, draft.bench);
    for (const Source& source : draft.sources) {
        const int current = int(stop.BusColor());
        int color = current;
        // With a bench of 5 and a peak of 7 the limit is 4: a passenger is made to wait only while
        // fewer than 4 do.
        const bool mayWait = int(stop.BenchCount()) < std::min(knobs.peak, draft.bench - 1);
        if (mayWait && random.Chance(float(knobs.delay))) {
            const auto next = NextBusOf(stop);
            std::vector<int> later;
            for (int c = 0; c < kColorCount; ++c) {
                if (c != current && unassigned[c] > 0 && next[c] != INT_MAX) later.push_back(c);
            }
            if (!later.empty()) {
                std::ranges::sort(later, {}, [&](int c) { return next[c]; });
                color = random.Chance(float(knobs.far)) ? random.Pick(later) : later.front();
            }
        }
        // A false result leaves the draft partly coloured.
        if (color < 0 || unassigned[color] == 0) return false;
        --unassigned[color];
        draft.Passenger(source).color = ColorEnum(color);
        if (!stop.Arrive(color)) return false;
    }

    // Replays the order on the coloured board, where each tap must be accepted and the last must
    // win.
    Game check(draft.level, draft.bench);
    for (const Vec2Int at : draft.order) {
        if (!check.Tap(at)) return false;
    }
    return check.Current() == Game::State::Won;
}

}  // namespace levels
