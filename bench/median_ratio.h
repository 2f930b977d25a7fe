// Shared by the benchmarks that compare a path of the system with a baseline: the console
// output as usual, plus the median CPU time of every benchmark kept by name, so that main can
// print ratios once all have run. Benchmarks register with ->Repetitions(n); Initialize turns
// on random interleaving of the repetitions, so that a change in the machine's load hits both
// sides alike. CPU time, not wall time: a busy machine's waits are not the code's.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace median_ratio {

// benchmark::Initialize with the repetitions interleaved unless the command line says otherwise.
inline void Initialize(int *argc, char **argv) {
    std::vector<char *> args(argv, argv + *argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
}

class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            if (run.aggregate_name == "median")
                m_medians[run.run_name.function_name +
                          (run.run_name.args.empty() ? std::string() : "/" + run.run_name.args)] =
                    run.GetAdjustedCPUTime();
        benchmark::ConsoleReporter::ReportRuns(runs);
    }

    // Median time of the benchmark ("name" or "name/args"), in its own unit; negative when it did not run.
    double Median(const std::string &name) const {
        auto it = m_medians.find(name);
        return it == m_medians.end() ? -1.0 : it->second;
    }

    // Prints "label: ratio" for project / baseline when both ran (same time unit).
    void PrintRatio(const char *label, const std::string &project, const std::string &baseline) const {
        const double p = Median(project);
        const double b = Median(baseline);
        if (p > 0 && b > 0)
            std::printf("%s: %.2fx (%s %.4g / %s %.4g)\n", label, p / b, project.c_str(), p, baseline.c_str(), b);
    }

private:
    std::map<std::string, double> m_medians;
};

} // namespace median_ratio
