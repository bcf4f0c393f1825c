/*
 * Draws the measured difficulty as an SVG text with two panels, one above the other. Each chart
 * collects its elements in a string as it is built: frame and labels first, then bars, then the
 * limit line, and what is added later lies on top. Values turn into places through one pair of
 * scale functions, so bars, grid and limits agree. Both charts run over all the levels in Limits,
 * whichever levels were played.
 */
#include "tests/balance/DifficultyPlot.h"

#include <algorithm>
#include <functional>

#include "engine/core/Format.h"
#include "tests/balance/Limits.h"

namespace keepsake {

namespace {

constexpr double Left = 50, LevelWidth = 13, ChartHeight = 180, TitleHeight = 44, AxisHeight = 30;
// Two more level widths than there are levels leave a margin on the right: 50 + 62 * 13 = 856,
// while the last bar's slot ends at 830.
constexpr double Width = Left + (Limits::Grades + 2) * LevelWidth;
constexpr double PanelHeight = TitleHeight + ChartHeight + AxisHeight;
constexpr int LevelsPerLabel = 5;
constexpr char BarColour[] = "#7a5cc8", FaintColour[] = "#d5c9f2", LimitColour[] = "#d9480f";

/// One chart of bars over the levels, from 0 to `top`.
class Chart {
public:
    using Series = std::function<double(int level)>;

    Chart(std::string_view title, double top, double gridStep) : _top(top) {
        Text(Left, TitleHeight - 16, "start", title);
        // The grid includes both ends: a top of 100 in steps of 25 gives five lines. The step must
        // be above zero or the loop would not end.
        for (double value = 0; value <= top; value += gridStep) {
            _svg += Format(R"(<path d="M{0} {1:F1}H{2}" stroke="#e4e4e4"/>)"
                           "\n",
                           Left, Y(value), X(Limits::Grades + 1));
            Text(Left - 8, Y(value) + 4, "end", ToString(value, "F0"));
        }
        for (int level = LevelsPerLabel; level <= Limits::Grades; level += LevelsPerLabel)
            Text(X(level) + LevelWidth / 2, Y(0) + 18, "middle", ToString(level));
    }

    // All the bars are one path, each a vertical stroke from the zero line. The stroke is three
    // units thinner than a level's slot, which leaves the gap between neighbours.
    void AddBars(const Series& series, std::string_view colour) {
        std::string path;
        for (int level = 1; level <= Limits::Grades; ++level)
            path += Format("M{0} {1:F1}V{2:F1}", X(level) + LevelWidth / 2, Y(0), Y(series(level)));
        _svg += Format(R"(<path d="{0}" stroke="{1}" stroke-width="{2}"/>)"
                       "\n",
                       path, colour, LevelWidth - 3);
    }

    // Makes a staircase: at each level the line first goes up or down to that level's limit, then
    // runs flat to the start of the next slot. The limits are thus drawn as steps and not as
    // slopes between levels.
    void AddLimit(const Series& series) {
        std::string path = Format("M{0} {1:F1}", X(1), Y(series(1)));
        for (int level = 1; level <= Limits::Grades; ++level)
            path += Format("V{0:F1}H{1}", Y(series(level)), X(level + 1));
        _svg += Format(R"(<path d="{0}" fill="none" stroke="{1}" stroke-width="2"/>)"
                       "\n",
                       path, LimitColour);
    }

    // The elements are placed as if the chart stood alone, and the group moves them down: row 1
    // starts at 254.
    std::string InRow(int row) const {
        return Format("<g transform=\"translate(0 {0})\">\n{1}</g>\n", row * PanelHeight, _svg);
    }

private:
    static double X(int level) { return Left + (level - 1) * LevelWidth; }
    // SVG's y grows downwards, so zero lies at 224 and the top value at 44; 70 of 100 comes to 44
    // + 180 * 0.3 = 98. A value above the top is cut off there, so its bar stays in the panel.
    double Y(double value) const { return TitleHeight + ChartHeight * (1 - std::min(value / _top, 1.0)); }

    // The words go in unescaped, so they must not contain characters that mean something in XML.
    void Text(double x, double y, std::string_view anchor, std::string_view text) {
        _svg += Format(R"(<text x="{0:F1}" y="{1:F1}" text-anchor="{2}">{3}</text>)"
                       "\n",
                       x, y, anchor, text);
    }

    double _top;
    std::string _svg;
};

Chart ClearRateChart(const std::map<int, double>& rates) {
    Chart chart("Deals cleared with no booster, in percent, by level. The line is the least allowed.", 100, 25);
    // The lookup throws when a level from 1 to 60 has no measured rate, so a gap in the
    // measurements can't pass as a zero.
    chart.AddBars([&](int level) { return 100 * rates.at(level); }, BarColour);
    chart.AddLimit([](int level) { return 100 * Limits::ClearRate(level); });
    return chart;
}

Chart AttemptsChart(const std::vector<WholeGame>& runs) {
    std::map<int, double> mean, worst;
    for (const WholeGame& run : runs) {
        for (const auto& [level, grade] : run.grades) {
            // The divisor is the count of all runs, so a run that never reached the level counts
            // as zero attempts. Attempts of 1, 2, 1, 1 and 3 give a mean of 1.6 and a worst of 3.
            mean[level] += grade.attempts / static_cast<double>(runs.size());
            worst[level] = std::max<double>(worst[level], grade.attempts);
        }
    }
    Chart chart(Format("Attempts by level: the mean of {0} runs, and faintly the worst. The line is the most allowed.",
                       runs.size()),
                Limits::Attempts(Limits::Grades), 5);
    // The worst goes first because the mean is drawn over it; only the part above the mean stays
    // faint. For a level that no run played, the map's index makes a zero, and the bar has no
    // height.
    chart.AddBars([&](int level) { return worst[level]; }, FaintColour);
    chart.AddBars([&](int level) { return mean[level]; }, BarColour);
    chart.AddLimit(Limits::Attempts);
    return chart;
}

}  // namespace

std::string PlotDifficulty(const std::map<int, double>& clearRates, const std::vector<WholeGame>& runs) {
    return Format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" font-family="sans-serif" font-size="13">
<rect width="{0}" height="{1}" fill="white"/>
{2}{3}</svg>
)",
        Width, 2 * PanelHeight, ClearRateChart(clearRates).InRow(0), AttemptsChart(runs).InRow(1));
}

}  // namespace keepsake
