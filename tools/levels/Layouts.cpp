/*
 * Draws board outlines by closing cells of a full rectangle. MakeOutline applies randomly picked
 * features, trims the result to whole buses and then tests it, starting again from a fresh
 * rectangle when a test fails. Features and trimming close cells through Close, which keeps the
 * mask symmetrical. The features may overlap or cut the board apart, because the tests at the end
 * judge the finished mask.
 */
#include "Layouts.h"

namespace levels {
namespace {

constexpr int kTries = 60;
constexpr int kLeastPassengers = 6;

/// Closes a cell and its mirror image.
void Close(Mask& open, int x, int y) {
    const int width = int(open[0].size());
    // Cells outside the board are ignored, so a feature may reach past the edge. In an odd width
    // the middle column is its own mirror image.
    if (y < 0 || y >= std::ssize(open) || x < 0 || x >= width) return;
    open[y][x] = false;
    open[y][width - 1 - x] = false;
}

void CutBackCorners(Mask& open, Random& random) {
    const int height = int(open.size());
    const int depth = random.Range(1, std::max(2, height / 2));
    // A depth of 3 closes 3 cells at each end of the last row, then 2, then 1.
    for (int i = 0; i < depth; ++i) {
        for (int x = 0; x < depth - i; ++x) Close(open, x, height - 1 - i);
    }
}

/// The front is narrower than the back, so that everyone queues for a few exits.
void Funnel(Mask& open, Random& random) {
    const int width = int(open[0].size());
    // The cap leaves two cells or more of a full front row: a width of 6 allows a depth of 2,
    // which leaves 2 open.
    const int depth = std::min(random.Range(1, 3), (width - 2) / 2);
    for (int i = 0; i < depth; ++i) {
        for (int x = 0; x < depth - i; ++x) Close(open, x, i);
    }
}

void Pillars(Mask& open, Random& random) {
    const int height = int(open.size());
    const int width = int(open[0].size());
    if (width < 5 || height < 4) return;
    const int x = random.Range(1, std::max(2, width / 2 - 1));
    // Steps of two or more leave a gap between pillars, and the first and last rows get none.
    for (int y = 1 + random.Range(0, 2); y < height - 1; y += 2 + random.Range(0, 2)) Close(open, x, y);
}

/// A wall across the board with doors, dividing it into a front and a back room.
void Rooms(Mask& open, Random& random) {
    const int height = int(open.size());
    const int width = int(open[0].size());
    if (height < 5 || width < 4) return;
    const int y = random.Range(2, height - 2);
    // Chosen in the left half and mirrored, so there are two doors, or a single one in the middle
    // column of an odd width.
    const int door = random.Range(0, (width + 1) / 2);
    for (int x = 0; x < (width + 1) / 2; ++x) {
        if (x != door) Close(open, x, y);
    }
}

/// A spine down the middle of the back, splitting it into two corridors.
void Spine(Mask& open, Random& random) {
    const int height = int(open.size());
    const int width = int(open[0].size());
    if (height < 4 || width < 5) return;
    const int length = random.Range(2, height - 1);
    // An even width gets a spine two cells thick: for 6, columns 2 and 3.
    for (int y = height - length; y < height; ++y) Close(open, (width - 1) / 2, y);
}

void Hourglass(Mask& open, Random& random) {
    const int height = int(open.size());
    const int width = int(open[0].size());
    if (height < 5 || width < 5) return;
    const int y = height / 2;
    const int depth = random.Range(1, (width - 1) / 2);
    for (int x = 0; x < depth; ++x) Close(open, x, y);
    // A waist deeper than one cell also takes the edge cells of the rows before and after it,
    // which slopes the sides.
    if (depth > 1) Close(open, 0, y - 1), Close(open, 0, y + 1);
}

/// A closed block in the middle that the passengers walk around.
void Courtyard(Mask& open, Random& random) {
    const int height = int(open.size());
    const int width = int(open[0].size());
    if (height < 5 || width < 5) return;
    const int top = random.Range(1, height - 3);
    const int rows = random.Range(1, std::min(3, height - 1 - top));
    // How far the block reaches from the middle: in a width of 7, 1 closes columns 2 to 4. The
    // outer columns stay out of it, as do the first and last rows.
    const int half = random.Range(0, std::max(1, (width - 3) / 2));
    for (int y = top; y < top + rows; ++y) {
        for (int x = (width - 1) / 2 - half; x <= (width - 1) / 2; ++x) Close(open, x, y);
    }
}

struct Feature {
    const char* name;
    void (*apply)(Mask&, Random&);
};
constexpr std::array kFeatures{
    Feature{"cut corners", CutBackCorners},
    Feature{"funnel", Funnel},
    Feature{"pillars", Pillars},
    Feature{"rooms", Rooms},
    Feature{"spine", Spine},
    Feature{"hourglass", Hourglass},
    Feature{"courtyard", Courtyard},
};

// An empty row or column would make the board smaller than the size asked for. The front row needs
// two open cells, so a width of one never passes.
bool SpansItsBox(const Mask& open) {
    const int width = int(open[0].size());
    for (const auto& row : open) {
        if (std::ranges::none_of(row, std::identity())) return false;
    }
    for (int x = 0; x < width; ++x) {
        if (std::ranges::none_of(open, [&](const auto& row) { return bool(row[x]); })) return false;
    }
    return std::ranges::count(open[0], true) >= 2;
}

/// Trims cells at the back until the count divides into buses of three.
bool FitToBuses(Mask& open) {
    const int height = int(open.size());
    const int width = int(open[0].size());
    const auto count = [&] {
        int total = 0;
        for (const auto& row : open) total += int(std::ranges::count(row, true));
        return total;
    };
    for (int y = height - 1; y >= 0 && count() % 3 != 0; --y) {
        for (int x = 0; x < (width + 1) / 2 && count() % 3 != 0; ++x) {
            if (!open[y][x]) continue;
            const bool isMiddle = x == width - 1 - x;
            // A pair changes the count by two, the middle cell by one.
            if (isMiddle ? count() % 3 == 1 : count() % 3 == 2) Close(open, x, y);
        }
    }
    // Reached, for example, with an even width and a remainder of 1, where no single middle cell
    // can go. Two pairs do it instead: 16, 14, 12.
    if (count() % 3 != 0) {
        for (int y = height - 1; y >= 0 && count() % 3 != 0; --y) {
            for (int x = 0; x < width / 2 && count() % 3 != 0; ++x) {
                if (open[y][x]) Close(open, x, y);
            }
        }
    }
    return count() % 3 == 0 && count() >= kLeastPassengers;
}

}  // namespace

int Outline::OpenCount() const {
    int total = 0;
    for (const auto& row : open) total += int(std::ranges::count(row, true));
    return total;
}

bool ReachesExits(const Mask& open) {
    const int height = int(open.size());
    const int width = height > 0 ? int(open[0].size()) : 0;
    Mask seen(height, std::vector<bool>(width, false));
    std::vector<Vec2Int> todo;
    for (int x = 0; x < width; ++x) {
        // Marked when pushed, so no cell enters the list twice.
        if (open[0][x]) todo.push_back({x, 0}), seen[0][x] = true;
    }
    while (!todo.empty()) {
        const Vec2Int at = todo.back();
        todo.pop_back();
        for (const Vec2Int step : {Vec2Int{0, 1}, Vec2Int{0, -1}, Vec2Int{1, 0}, Vec2Int{-1, 0}}) {
            const Vec2Int next = at + step;
            if (next.x < 0 || next.y < 0 || next.x >= width || next.y >= height) continue;
            if (!open[next.y][next.x] || seen[next.y][next.x]) continue;
            seen[next.y][next.x] = true;
            todo.push_back(next);
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (open[y][x] && !seen[y][x]) return false;
        }
    }
    return true;
}

std::optional<Outline> MakeOutline(int width, int height, Random& random) {
    for (int attempt = 0; attempt < kTries; ++attempt) {
        Outline outline{Mask(height, std::vector<bool>(width, true)), "rectangle"};
        // Small boards stay whole more often; larger ones take one or two features.
        const int features = width * height <= 9 ? random.Range(0, 2) : random.Range(1, 3);
        std::vector<std::string> names;
        // The same feature may be picked twice, and its name is listed even if the board was too
        // small for it to close anything.
        for (int i = 0; i < features; ++i) {
            const Feature& feature = random.Pick(kFeatures);
            feature.apply(outline.open, random);
            names.push_back(feature.name);
        }
        if (!names.empty()) outline.style = fmt::format("{}", fmt::join(names, " and "));
        // Trimming comes first, since it can empty a row or cut cells off, which the other two
        // tests must see.
        if (!FitToBuses(outline.open) || !SpansItsBox(outline.open) || !ReachesExits(outline.open)) continue;
        return outline;
    }
    return std::nullopt;
}

}  // namespace levels
