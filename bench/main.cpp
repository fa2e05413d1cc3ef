#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/base/containers.h"
#include "sections.h"

namespace {

struct Section {
    std::string name;
    void (*run)();
};

const Section kSections[] = {
    {"proving-ground", kv::bench::PrintProvingGround},
    {"timings", [] { benchmark::RunSpecifiedBenchmarks(); }},
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> chosen;
    std::vector<std::string> names;
    for (const Section& section : kSections) names.push_back(section.name);

    CLI::App command("Measures how the cars drive and how fast the game runs. Takes --benchmark_* options too.");
    command.add_option("sections", chosen, "What to run; everything by default")->check(CLI::IsMember(names));
    benchmark::Initialize(&argc, argv);
    CLI11_PARSE(command, argc, argv);

    for (const Section& section : kSections) {
        if (!chosen.empty() && !kv::Contains(chosen, section.name)) continue;
        fmt::print("\n== {} ==\n", section.name);
        section.run();
    }
    benchmark::Shutdown();
}
