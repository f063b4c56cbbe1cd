// Prints the benchmark table: figure, value, budget and the ratio to its baseline, from
// Google Benchmark's JSON output and the whole-process figures that ./bench measured in the
// same run. Nothing here is a fixed number except the budgets themselves.
//
//   wishwell_bench_table LOGIC.json [DRAW.json] PROCESS.json
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// Median nanoseconds per iteration of each benchmark (or its only run), of wall-clock time
// ("real_time") or of the process's CPU time ("cpu_time").
std::map<std::string, double> medians(const Json& results, const char* field = "real_time") {
    std::map<std::string, double> out;
    for (const auto& b : results.value("benchmarks", Json::array())) {
        const std::string name = b.value("run_name", b.value("name", ""));
        const std::string aggregate = b.value("aggregate_name", "");
        if (aggregate == "median" || (aggregate.empty() && !out.contains(name))) {
            const Json& time = b.contains(field) ? b[field] : Json();
            double t = time.is_number() ? time.get<double>() : 0.0;
            const std::string unit = b.value("time_unit", "ns");
            if (unit == "us") {
                t *= 1e3;
            } else if (unit == "ms") {
                t *= 1e6;
            }
            out[name] = t;
        }
    }
    return out;
}

// A counter of a benchmark's median (or only) run; -1 when it is not there.
double counterOf(const Json& results, const std::string& name, const std::string& counter) {
    double out = -1.0;
    for (const auto& b : results.value("benchmarks", Json::array())) {
        const std::string aggregate = b.value("aggregate_name", "");
        if (b.value("run_name", b.value("name", "")) == name &&
            (aggregate == "median" || aggregate.empty()) && b.contains(counter) &&
            b[counter].is_number()) {
            out = b[counter].get<double>();
        }
    }
    return out;
}

// Google Benchmark writes a bare NaN for the spread of a counter that is always zero,
// which is not JSON: such values are read as null.
std::optional<Json> readJson(const char* path) {
    std::ifstream in(path);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text =
        std::regex_replace(buffer.str(), std::regex(R"(:\s*-?(NaN|nan|inf|Infinity)\b)"), ": null");
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        std::fprintf(stderr, "wishwell_bench_table: %s is not JSON\n", path);
        return std::nullopt;
    }
    return j;
}

struct Row {
    std::string figure;
    std::string value;
    std::string budget;
    std::string ratio;
    bool met;
};

std::string fmt(const char* f, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, f, v);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: wishwell_bench_table LOGIC.json [DRAW.json] PROCESS.json\n");
        return 2;
    }
    const auto logic = readJson(argv[1]);
    const auto draw = argc > 3 ? readJson(argv[2]) : std::nullopt;
    const auto process = readJson(argv[argc - 1]);
    if (!logic || !process) {
        std::fprintf(stderr, "wishwell_bench_table: cannot read the results\n");
        return 2;
    }
    const auto t = medians(*logic);
    const auto d = draw ? medians(*draw) : std::map<std::string, double>{};
    const Json& p = *process;
    auto ns = [&](const std::map<std::string, double>& m, const std::string& k) {
        auto it = m.find(k);
        return it == m.end() ? -1.0 : it->second;
    };
    const double baseline = ns(t, "BM_BaselineRollAndClassify");
    std::vector<Row> rows;
    // A budget of kNoBudget marks a row that is measured for its ratios only.
    constexpr double kNoBudget = -1.0;
    auto add = [&](std::string figure, double value, const char* unit, double budget,
                   bool lowerIsBetter, double baseValue, const char* ratioText) {
        if (value < 0) {
            rows.push_back({std::move(figure), "not measured", "", "", false});
            return;
        }
        const bool hasBudget = budget != kNoBudget;
        const bool met = !hasBudget || (lowerIsBetter ? value <= budget : value >= budget);
        std::string ratio;
        if (baseValue > 0) {
            const double r = value / baseValue;
            ratio = (r >= 0.1 ? fmt("%.1fx ", r) : "1/" + fmt("%.0f ", 1.0 / r)) + ratioText;
        }
        std::string limit =
            hasBudget ? (lowerIsBetter ? "<= " : ">= ") + fmt("%.3f ", budget) + unit : "-";
        rows.push_back(
            {std::move(figure), fmt("%.3f ", value) + unit, std::move(limit), ratio, met});
    };
    add("frame, menu shown (median)", ns(t, "BM_FrameMenu") / 1e3, "us", 5.0, true, baseline / 1e3,
        "of a bare roll");
    add("frame, inventory shown (median)", ns(t, "BM_FrameInventory") / 1e3, "us", 5.0, true,
        baseline / 1e3, "of a bare roll");
    add("frame, ten-pull grid shown (median)", ns(t, "BM_FrameGrid") / 1e3, "us", 5.0, true,
        baseline / 1e3, "of a bare roll");
    add("frame, odds screen shown (median)", ns(t, "BM_FrameOdds") / 1e3, "us", 5.0, true,
        baseline / 1e3, "of a bare roll");
    // The frame after a pull works the odds out again: it is held to a 60 Hz frame.
    add("frame, odds screen, pity just moved", ns(t, "BM_FrameOddsPityMoved") / 1e6, "ms", 16.6,
        true, -1, "");
    // The per-operation budgets are the first simulate budgets turned round: 5 M/s is
    // 0.2 us a single pull, 500,000/s is 2 us a ten-pull.
    add("single pull and close (MenuScript)", ns(t, "BM_SinglePullAndClose") / 1e3, "us", 0.2, true,
        baseline / 1e3, "of a bare roll");
    add("ten-pull and its ten reveals (MenuScript)", ns(t, "BM_TenPullWithReveals") / 1e3, "us",
        2.0, true, baseline * 10 / 1e3, "of ten bare rolls");
    add("record save (fill, serialise)", ns(t, "BM_RecordSave") / 1e3, "us", 20.0, true, -1, "");
    add("record restore (parse, copy)", ns(t, "BM_RecordRestore") / 1e3, "us", 20.0, true, -1, "");
    add("history save, full (keep, serialise)", ns(t, "BM_HistorySaveFull") / 1e6, "ms", 2.0, true,
        -1, "");
    add("history save, full, store file made", ns(t, "BM_StoreFileFull") / 1e6, "ms", 0.5, true, -1,
        "");
    // Against the disk's own floor: the same bytes written, synced and renamed by hand.
    const auto cpu = medians(*logic, "cpu_time");
    const double bare = ns(t, "BM_BaselineWriteSyncRename");
    const double bareCpu = ns(cpu, "BM_BaselineWriteSyncRename");
    add("history and record save, full, to disk", ns(t, "BM_HistorySaveFullToDisk") / 1e6, "ms",
        2.0, true, bare / 1e6, "of the bare write");
    add("the same, CPU time", ns(cpu, "BM_HistorySaveFullToDisk") / 1e6, "ms", 2.0, true,
        bareCpu / 1e6, "of the bare write's CPU");
    add("baseline: bare write, fsync, rename", bare / 1e6, "ms", kNoBudget, true, -1, "");
    add("baseline: the same, CPU time", bareCpu / 1e6, "ms", kNoBudget, true, -1, "");
    add("history restore, full (parse, check)", ns(t, "BM_HistoryRestoreFull") / 1e6, "ms",
        kNoBudget, true, -1, "");
    add("history memory, full (100,000 results)",
        counterOf(*logic, "BM_HistorySaveFull", "history_bytes") / 1e6, "MB", 8.0, true, -1, "");
    add("odds: whole table of wish 2 (both modes)", ns(t, "BM_OddsWholeTable/2") / 1e6, "ms", 1.0,
        true, -1, "");
    add("baseline: roll 0..999 and classify", baseline, "ns", kNoBudget, true, -1, "");
    const double moving = ns(t, "BM_BaselineMovingThresholds");
    add("baseline: the same, thresholds moving", moving, "ns", kNoBudget, true, -1, "");
    if (draw) {
        add("draw 540x960: menu", ns(d, "BM_DrawMenu") / 1e6, "ms", 0.5, true, -1, "");
        add("draw 540x960: pull screen, clip playing",
            ns(d, "BM_DrawResultDuringClip/iterations:100") / 1e6, "ms", 1.0, true, -1, "");
        // Off the drawing thread, ahead of its frame: it has a clip frame's time (33 ms).
        add("paint a clip frame 540x960 (worker)", ns(d, "BM_PaintClipFrame") / 1e6, "ms",
            kNoBudget, true, -1, "");
        add("draw 540x960: ten-pull grid", ns(d, "BM_DrawGrid") / 1e6, "ms", 0.5, true, -1, "");
        add("draw 540x960: inventory", ns(d, "BM_DrawInventory") / 1e6, "ms", 0.5, true, -1, "");
    }
    const double single = p.value("simulate_single_per_s", -1.0);
    const double ten = p.value("simulate_ten_per_s", -1.0);
    // Against the bare loop with moving thresholds: within 10x for single pulls, within 15x
    // per result for ten-pulls (whose reveals, grid and frame come on top).
    const double rolls = moving > 0 ? 1e9 / moving : -1.0;
    add("simulate: single pulls per CPU second", single / 1e6, "M/s", 45.0, false, rolls / 1e6,
        "of moving rolls/s");
    add("simulate: ten-pull results per CPU second", ten < 0 ? -1.0 : ten * 10 / 1e6, "M/s", 30.0,
        false, rolls / 1e6, "of moving rolls/s");
    const double cores = p.value("simulate_cores", -1.0);
    const double oneCore = p.value("simulate_one_core_s", -1.0);
    const double allCores = p.value("simulate_all_cores_s", -1.0);
    add("simulate: every core against one (wall)",
        oneCore > 0 && allCores > 0 ? oneCore / allCores : -1.0, "x", 0.8 * cores, false, cores,
        "of the cores");
    const double rssShort = p.value("simulate_rss_short_mb", -1.0);
    const double rssLong = p.value("simulate_rss_long_mb", -1.0);
    add("simulate: peak RSS, 1e5 ten-pulls", rssShort, "MB", kNoBudget, true, -1, "");
    add("simulate: peak RSS, 1e7 ten-pulls", rssLong, "MB", rssShort < 0 ? -2.0 : rssShort + 1.0,
        true, rssShort, "of 1e5 ten-pulls");
    // The game's first frame against a bare SDL program's opening the same window, started
    // side by side: what is left over is the game's own work that did not overlap.
    auto startup = [&](const char* display, const std::string& key, double times) {
        const double bare = p.value(key + "_bare_ms", -1.0);
        add(std::string("start-up to first frame, ") + display, p.value(key + "_ms", -1.0), "ms",
            bare > 0 ? bare * times : -2.0, true, bare, "of a bare SDL window");
        add(std::string("bare SDL window, ") + display + " (baseline)", bare, "ms", kNoBudget, true,
            -1, "");
    };
    startup("dummy driver", "startup_dummy", 4.0);
    startup("Xvfb", "startup_xvfb", 1.2);
    add("peak RSS, session visiting every screen", p.value("session_rss_mb", -1.0), "MB", 60.0,
        true, -1, "");
    const double idle = p.value("idle_cpu_percent", -1.0);
    const double always = p.value("redraw_always_cpu_percent", -1.0);
    const std::string idleFor =
        "idle CPU, menu shown, " + fmt("%.0f s", p.value("idle_seconds", 0.0));
    // The process's CPU time is counted in clock ticks: a run that used none is below one
    // tick over the whole run, and is shown as that bound rather than as zero.
    const double resolution = p.value("idle_resolution_percent", 0.0);
    const bool belowOneTick = idle >= 0 && resolution > 0 && idle < resolution;
    const double idleBound = belowOneTick ? resolution : idle;
    add(idleFor, idleBound, "% core", 0.1, true, always, "of --redraw-always");
    add("--redraw-always CPU (baseline)", always, "% core", kNoBudget, true, -1, "");
    if (idle >= 0 && always > 0) {
        add("idle advantage over --redraw-always", always / std::max(idleBound, 1e-3), "x", 50.0,
            false, -1, "");
    }
    if (belowOneTick) {
        for (Row& r : rows) {
            if (r.figure == idleFor || r.figure == "idle advantage over --redraw-always") {
                r.value = (r.figure == idleFor ? "< " : "> ") + r.value;
                r.ratio = r.ratio.empty() ? r.ratio : "< " + r.ratio;
            }
        }
    }

    std::printf("%-42s %-16s %-18s %-28s %s\n", "figure", "value", "budget", "ratio", "");
    std::printf("%s\n", std::string(110, '-').c_str());
    int missed = 0;
    for (const Row& r : rows) {
        std::printf("%-42s %-16s %-18s %-28s %s\n", r.figure.c_str(), r.value.c_str(),
                    r.budget.c_str(), r.ratio.c_str(),
                    r.value == "not measured" ? "-" : (r.met ? "ok" : "MISSED"));
        missed += (!r.met && r.value != "not measured") ? 1 : 0;
    }
    return missed == 0 ? 0 : 1;
}
