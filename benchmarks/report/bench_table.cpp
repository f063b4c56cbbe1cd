// Prints the benchmark table: figure, value, budget and the ratio to its baseline, from
// Google Benchmark's JSON output and the whole-process figures that ./bench measured in the
// same run. Nothing here is a fixed number except the budgets themselves.
//
//   wishwell_bench_table LOGIC.json [DRAW.json] PROCESS.json
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace {

using Json = nlohmann::json;

// Median nanoseconds per iteration of each benchmark (or its only run).
std::map<std::string, double> medians(const Json& results) {
    std::map<std::string, double> out;
    for (const auto& b : results.value("benchmarks", Json::array())) {
        const std::string name = b.value("run_name", b.value("name", ""));
        const std::string aggregate = b.value("aggregate_name", "");
        if (aggregate == "median" || (aggregate.empty() && !out.contains(name))) {
            double t = b.value("real_time", 0.0);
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

std::optional<Json> readJson(const char* path) {
    std::ifstream in(path);
    if (!in) {
        return std::nullopt;
    }
    Json j = Json::parse(in, nullptr, false);
    if (j.is_discarded()) {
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
    auto add = [&](std::string figure, double value, const char* unit, double budget,
                   bool lowerIsBetter, double baseValue, const char* ratioText) {
        if (value < 0) {
            rows.push_back({std::move(figure), "not measured", "", "", false});
            return;
        }
        const bool met = lowerIsBetter ? value <= budget : value >= budget;
        std::string ratio = baseValue > 0 ? fmt("%.1fx ", value / baseValue) + ratioText : "";
        rows.push_back({std::move(figure), fmt("%.3f ", value) + unit,
                        (lowerIsBetter ? "<= " : ">= ") + fmt("%.3f ", budget) + unit, ratio, met});
    };
    add("frame, menu shown (median)", ns(t, "BM_FrameMenu") / 1e3, "us", 5.0, true, baseline / 1e3,
        "of a bare roll");
    add("frame, inventory shown (median)", ns(t, "BM_FrameInventory") / 1e3, "us", 5.0, true,
        baseline / 1e3, "of a bare roll");
    add("frame, ten-pull grid shown (median)", ns(t, "BM_FrameGrid") / 1e3, "us", 5.0, true,
        baseline / 1e3, "of a bare roll");
    add("single pull and close", ns(t, "BM_SinglePullAndClose") / 1e3, "us", 0.2, true,
        baseline / 1e3, "of a bare roll");
    add("ten-pull with ten reveals", ns(t, "BM_TenPullWithReveals") / 1e3, "us", 2.0, true,
        baseline * 10 / 1e3, "of ten bare rolls");
    add("record save (fill, serialise)", ns(t, "BM_RecordSave") / 1e3, "us", 20.0, true, -1, "");
    add("record restore (parse, copy)", ns(t, "BM_RecordRestore") / 1e3, "us", 20.0, true, -1, "");
    add("baseline: roll 0..999 and classify", baseline, "ns", 1e9, true, -1, "");
    if (draw) {
        add("draw: menu (540x960)", ns(d, "BM_DrawMenu") / 1e6, "ms", 2.0, true, -1, "");
        add("draw: result panel during a clip", ns(d, "BM_DrawResultDuringClip") / 1e6, "ms", 2.0,
            true, -1, "");
        add("draw: ten-pull grid", ns(d, "BM_DrawGrid") / 1e6, "ms", 2.0, true, -1, "");
        add("draw: inventory", ns(d, "BM_DrawInventory") / 1e6, "ms", 2.0, true, -1, "");
    }
    const double single = p.value("simulate_single_per_s", -1.0);
    const double ten = p.value("simulate_ten_per_s", -1.0);
    const double roll = baseline > 0 ? 1e9 / baseline : -1.0;
    add("simulate: single pulls per second", single / 1e6, "M/s", 5.0, false, roll / 1e6,
        "of bare rolls/s");
    add("simulate: ten-pulls per second", ten / 1e6, "M/s", 0.5, false, roll / 10 / 1e6,
        "of bare rolls/s / 10");
    add("start-up to first frame", p.value("startup_ms", -1.0), "ms", 100.0, true, -1, "");
    add("peak RSS, session visiting every screen", p.value("session_rss_mb", -1.0), "MB", 60.0,
        true, -1, "");
    const double idle = p.value("idle_cpu_percent", -1.0);
    const double always = p.value("redraw_always_cpu_percent", -1.0);
    add("idle CPU, menu shown, 30 s", idle, "% core", 0.1, true, always, "of --redraw-always");
    if (idle >= 0 && always > 0) {
        add("idle advantage over --redraw-always", always / std::max(idle, 1e-3), "x", 50.0, false,
            -1, "");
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
