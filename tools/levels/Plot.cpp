/*
 * Draws a scatter chart as one SVG string: win-rate lines, level numbers, a legend and a dot for
 * each rated report. DifficultyPlot appends the parts in that order, so the dots lie over the
 * grid, while X and Y turn a level and a rate into pixels.
 */
#include "Plot.h"

namespace levels {
namespace {

constexpr double kWidth = 960;
constexpr double kHeight = 420;
constexpr double kLeft = 56;
constexpr double kRight = 16;
constexpr double kTop = 28;
constexpr double kBottom = 44;
// BandOf's ordinary target stops falling at this level too, as (1050 - 10) / 1040 is 1.
constexpr int kLastLevel = 1050;

// Level 1 falls at 56 and level 1050 at 944. Nothing is clamped, so a higher level lands further
// right.
double X(int level) {
    return kLeft + (kWidth - kLeft - kRight) * (level - 1) / double(kLastLevel - 1);
}

// SVG's y grows downwards, hence 1 - rate: a rate of 1 gives 28, 0.5 gives 202 and 0 gives 376.
double Y(double rate) {
    return kTop + (kHeight - kTop - kBottom) * (1 - rate);
}

/// Each kind of level in its own colour, so that the three bands read apart.
const char* ColourOf(int level) {
    if (level <= 10) return "#2b8a3e";
    // Level 19 stays ordinary, since this test starts past 20 as IsVeryHard does.
    if (level > 20 && level % 10 == 9) return "#c92a2a";
    if (level > 10 && level % 10 == 4) return "#e67700";
    return "#1971c2";
}

}  // namespace

std::string DifficultyPlot(const std::vector<FileReport>& reports) {
    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n"
        "<rect width=\"{0}\" height=\"{1}\" fill=\"#ffffff\"/>\n",
        kWidth, kHeight);
    for (int tenth = 0; tenth <= 10; ++tenth) {
        const double y = Y(tenth / 10.0);
        svg += fmt::format(
            "<line x1=\"{}\" y1=\"{:.1f}\" x2=\"{}\" y2=\"{:.1f}\" stroke=\"#dee2e6\"/>\n"
            "<text x=\"{}\" y=\"{:.1f}\" font-family=\"sans-serif\" font-size=\"11\" text-anchor=\"end\">{}%</text>\n",
            kLeft, y, kWidth - kRight, y, kLeft - 6, y + 4, tenth * 10);
    }
    for (int level = 100; level <= kLastLevel; level += 100) {
        svg += fmt::format(
            "<text x=\"{:.1f}\" y=\"{}\" font-family=\"sans-serif\" font-size=\"11\" "
            "text-anchor=\"middle\">{}</text>\n",
            X(level), kHeight - kBottom + 16, level);
    }
    svg += fmt::format(
        "<text x=\"{:.1f}\" y=\"{}\" font-family=\"sans-serif\" font-size=\"12\" text-anchor=\"middle\">level</text>\n"
        "<text x=\"{}\" y=\"18\" font-family=\"sans-serif\" font-size=\"12\">wins of the simple player in 100 "
        "runs</text>\n",
        (kWidth + kLeft) / 2, kHeight - 8, kLeft);
    constexpr std::array<std::pair<const char*, int>, 4> kLegend{
        {{"levels 1 to 10", 1}, {"ordinary", 12}, {"last digit 4", 14}, {"last digit 9", 29}}};
    // The sample levels go through ColourOf, so the legend cannot disagree with the dots.
    for (double x = kLeft + 250; const auto& [name, example] : kLegend) {
        svg += fmt::format(
            "<circle cx=\"{:.1f}\" cy=\"14\" r=\"4\" fill=\"{}\"/><text x=\"{:.1f}\" y=\"18\" "
            "font-family=\"sans-serif\" font-size=\"12\">{}</text>\n",
            x, ColourOf(example), x + 8, name);
        x += 120;
    }
    for (const FileReport& report : reports) {
        // The axis starts at level 1, so level 0 has no place on it.
        if (!report.rating || report.level == 0) continue;
        svg += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"2.2\" fill=\"{}\"/>\n", X(report.level),
                           Y(report.rating->winRate), ColourOf(report.level));
    }
    return svg + "</svg>\n";
}

}  // namespace levels
