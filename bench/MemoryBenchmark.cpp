// Peak memory of parsing a text of about 10 MB and holding what it parses to, shape by shape:
// the growth of the resident set over the text's size. Each shape is measured in a new process
// of this program: a forked child would inherit the heap that earlier benchmarks left behind,
// whose fragments make the figure depend on what ran before (up to half as much again).

#include <support/MemoryShapes.hpp>
#include <support/PeakMemory.hpp>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

using vq::testing::MemoryShape;

// What the child reports through its pipe.
struct Measured {
    long textBytes = 0;
    long growthBytes = -1;
    bool refused = false;
};

Measured measure(MemoryShape const& shape, long size) {
    Measured measured;
    std::string const text = vq::testing::shape_text(shape, size);
    measured.textBytes = static_cast<long>(text.size());
    vq::testing::ParsedShape parsed;
    measured.growthBytes = vq::testing::peak_resident_growth(
        [&] { measured.refused = !vq::testing::parse_shape(shape, text, parsed); });
    return measured;
}

// Set in a process of this program started to measure one shape: the descriptor to write the
// result to. The process runs the one benchmark of that shape.
char const* const kResultDescriptor = "VQPARSE_BENCH_MEMORY_RESULT_FD";

// Measures the shape in a new process; false when it failed.
bool measure_in_new_process(MemoryShape const& shape, Measured& measured) {
    int ends[2];
    if (pipe(ends) != 0)
        return false;
    pid_t const child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        return false;
    }
    if (child == 0) {
        close(ends[0]);
        // The new process reports through the pipe alone, not as a run of the benchmarks.
        int const quiet = open("/dev/null", O_WRONLY);
        if (quiet < 0 || dup2(quiet, STDOUT_FILENO) < 0 || dup2(quiet, STDERR_FILENO) < 0)
            _exit(1);
        setenv(kResultDescriptor, std::to_string(ends[1]).c_str(), 1);
        std::string filter = "--benchmark_filter=^PeakMemory/" + shape.name + "/";
        char program[] = "vqparse_bench";
        char* const arguments[] = {program, &filter[0], nullptr};
        execv("/proc/self/exe", arguments);
        _exit(1);
    }
    close(ends[1]);
    bool const read_whole = read(ends[0], &measured, sizeof measured) == sizeof measured;
    close(ends[0]);
    int status = 0;
    bool const exited =
        waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return read_whole && exited;
}

void PeakMemory(benchmark::State& state, MemoryShape const* shape) {
    if (char const* const descriptor = std::getenv(kResultDescriptor)) {
        Measured const result = measure(*shape, state.range(0));
        _exit(write(std::atoi(descriptor), &result, sizeof result) == sizeof result ? 0 : 1);
    }
    for (auto _ : state) {
        Measured measured;
        if (!measure_in_new_process(*shape, measured)) {
            state.SkipWithError("the measuring process failed");
            return;
        }
        if (measured.growthBytes < 0) {
            state.SkipWithError("the peak resident set cannot be measured here");
            return;
        }
        if (measured.refused != shape->refused) {
            state.SkipWithError(shape->refused ? "the text was not refused"
                                               : "the text was refused");
            return;
        }
        state.counters["text_bytes"] = static_cast<double>(measured.textBytes);
        state.counters["peak_growth_bytes"] = static_cast<double>(measured.growthBytes);
        state.counters["growth"] =
            static_cast<double>(measured.growthBytes) / static_cast<double>(measured.textBytes);
    }
    state.SetLabel(std::string(shape->dense ? "dense: " : "") + shape->entry);
}

int const registered = [] {
    for (MemoryShape const& shape : vq::testing::memory_shapes())
        benchmark::RegisterBenchmark(("PeakMemory/" + shape.name).c_str(), PeakMemory, &shape)
            ->Arg(10 << 20)
            ->Iterations(1);
    return 0;
}();

} // namespace
