// Measures the game against its budgets and prints a table. Use the release build on an idle machine.

#include "app/Main.h"

#include "bench/BareLoop.h"
#include "bench/Session.h"
#include "core/registry/ServiceLocator.h"

namespace game::bench {
namespace {

constexpr int kCrowdedLevel = 3;

void Row(std::string_view what, double value, double budget, std::string_view unit = "", std::string_view note = "") {
    const int digits = value == std::floor(value) ? 0 : 2;
    fmt::print("| {} | {:.{}f}{}{} | {}{} | {} |\n", what, value, digits, unit, note, budget, unit,
               value <= budget ? "yes" : "**no**");
    std::fflush(stdout);
}

struct View {
    std::string name;
    int level;
    Session::BoardKind board;
    std::function<void(Session&)> open;
};

void MeasureView(const View& view) {
    constexpr int kLogicFrames = 2400;
    constexpr int kDrawnFrames = 240;
    const Samples logic = Isolated([&] {
        Session session(view.level, false, view.board);
        view.open(session);
        return session.TimeFrames(kLogicFrames);
    });
    const Samples drawn = Isolated([&] {
        Session session(view.level, true, view.board);
        view.open(session);
        const double time = Percentile(session.TimeFrames(kDrawnFrames), 0.5);
        return Samples{time, double(session.Heaviest().drawCalls), double(session.Heaviest().triangles),
                       double(session.Stats().lastDrawn.triangles)};
    });
    const double bare = Percentile(Isolated([&] {
                                       BareLoop loop;
                                       Samples times;
                                       for (int i = 0; i < kDrawnFrames; ++i)
                                           times.push_back(Milliseconds([&] { loop.Draw(int(drawn[3])); }));
                                       return times;
                                   }),
                                   0.5);

    Row(view.name + ": logic a frame, 99th percentile", Percentile(logic, 0.99), 1, " ms");
    Row(view.name + ": draw calls", drawn[1], 60);
    Row(view.name + ": triangles", drawn[2], 60000);
    Row(view.name + ": whole frame against a bare loop", drawn[0] / bare, 2, "×",
        fmt::format(" ({:.1f} and {:.1f} ms)", drawn[0], bare));
}

void MeasureStart() {
    constexpr int kRuns = 7;
    Samples game, bare;
    for (int run = 0; run < kRuns; ++run) {
        game.push_back(Isolated([] {
            std::optional<Session> session;
            return Samples{Milliseconds([&] { session.emplace(1, true).Step(); })};
        })[0]);
        bare.push_back(Isolated([] {
            std::optional<BareLoop> loop;
            return Samples{Milliseconds([&] { loop.emplace().Clear(); })};
        })[0]);
    }
    const double time = Percentile(game, 0.5), yardstick = Percentile(bare, 0.5);
    Row("Start to the first frame of level 1, against a bare start", time / yardstick, 4, "×",
        fmt::format(" ({:.0f} and {:.0f} ms)", time, yardstick));
}

void MeasureBuilding(const View& view) {
    const Samples times = Isolated([&] {
        Session session(view.level, false, view.board);
        session.Wait(2);
        return Samples{Milliseconds([] { Service<Main>()->StartBaseLevel(); })};
    });
    Row(view.name + ": building it, with empty pools", times[0], 16, " ms");
}

}  // namespace
}  // namespace game::bench

int main() {
    using namespace game::bench;
    game::Log::SetSink([](game::Log::Level, std::string_view) {});
    const View crowded{"Full 10 × 10 board", kCrowdedLevel, Session::BoardKind::Crowded, &Session::EnterLevel};
    const View obstacles{"Full 10 × 10 board with every obstacle", kCrowdedLevel,
                         Session::BoardKind::CrowdedWithObstacles, &Session::EnterLevel};

    fmt::print("| What | Measured | Budget | Met |\n|---|---|---|---|\n");
    MeasureView(crowded);
    MeasureBuilding(crowded);
    MeasureView(obstacles);
    MeasureBuilding(obstacles);
    MeasureView({"Full board of special passengers", kCrowdedLevel, Session::BoardKind::CrowdedWithSpecialPassengers,
                 &Session::EnterLevel});
    MeasureView({"Home map", 12, Session::BoardKind::AsShipped, [](Session& session) { session.Wait(4); }});
    MeasureStart();
}
