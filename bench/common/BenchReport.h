#pragma once
// Runs the registered benchmarks keeping each one's time per iteration, so a benchmark's main can
// print ratios to peers measured in the same run and the goals they are held to.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace vorne::bench {

class Figures {
public:
    // Runs every benchmark (honouring the command line); false when the command line was wrong.
    bool run(int& argc, char** argv)
    {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return false;
        Reporter reporter(m_ns);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("\n");
        return true;
    }

    // Real time of one iteration in nanoseconds, 0 when the benchmark did not run.
    double ns(const std::string& name) const
    {
        const auto it = m_ns.find(name);
        return it == m_ns.end() ? 0 : it->second;
    }

    // "what: a / b = ratio (goal: at most goal) met|NOT MET", skipped when either did not run.
    // A goal of 0 prints the ratio alone: a figure to read beside the goals, not one of them.
    void ratio(const char* what, const std::string& a, const std::string& b, double goal) const
    {
        const double x = ns(a), y = ns(b);
        if (x <= 0 || y <= 0)
            return;
        if (goal <= 0)
            std::printf("%-58s %6.2f\n", what, x / y);
        else
            std::printf("%-58s %6.2f  (goal: at most %.2f) %s\n", what, x / y, goal, x / y <= goal ? "met" : "NOT MET");
    }

private:
    class Reporter : public benchmark::ConsoleReporter {
    public:
        explicit Reporter(std::map<std::string, double>& ns) : m_ns(ns) {}
        void ReportRuns(const std::vector<Run>& runs) override
        {
            for (const Run& r : runs)
                if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                    m_ns[r.benchmark_name()] = r.real_accumulated_time * 1e9 / double(r.iterations);
            ConsoleReporter::ReportRuns(runs);
        }

    private:
        std::map<std::string, double>& m_ns;
    };

    std::map<std::string, double> m_ns;
};

} // namespace vorne::bench
