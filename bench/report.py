#!/usr/bin/env python3
"""Writes bench/README.md from the JSON output of vqparse_bench.

Usage: report.py RESULTS.json README.md

Every figure is the CPU time of the benchmark thread (or the rate computed from it); with
--benchmark_repetitions the median of the repetitions is taken. Benchmarks missing from the
results (filtered out, or failed) are shown as such.
"""

import json
import sys

MB = float(1 << 20)
SYSTEM_10MB = 10 << 20

KINDS = [
    ("GeneratedSystem", 1 << 20, "system"),
    ("GeneratedSystem", SYSTEM_10MB, "system"),
    ("GeneratedSystem", 40 << 20, "system"),
    ("GeneratedExpressions", SYSTEM_10MB, "expression-heavy system: equations five levels deep"),
    ("GeneratedBundle", SYSTEM_10MB, "bundle: the system and 4 subsystems"),
    ("GeneratedTestSystems", SYSTEM_10MB, "test systems: 20 entries"),
    ("GeneratedTestBundles", SYSTEM_10MB, "test bundles: 10 entries of a system and 3 subsystems"),
]
READ_FILE_BYTES = 100 << 20
READS = [
    ("ReadFile", "`vq::core::Read` of the file"),
    ("ReadBySizeThenParse", "one `read()` into a string of the file's size, then the parse"),
    ("ParseFileText", "the parse of the text from a string"),
]
JSON_MODELS = [
    ("system", "GeneratedSystem", "generated system"),
    ("expressions", "GeneratedExpressions", "expression-heavy system"),
]
JSON_PARSERS = [
    ("JsonRapidJson", "RapidJSON `rapidjson::Document::Parse`"),
    ("JsonNlohmann", "nlohmann `nlohmann::json::parse`"),
]
GRAMMARS = [
    ("SystemGrammar", "`System`"),
    ("SystemBundleGrammar", "`SystemBundle`"),
    ("TestSystemsGrammar", "`TestSystems`"),
    ("TestSystemBundlesGrammar", "`TestSystemBundles`"),
]
NESTING_DEPTHS = [10, 20, 40, 80]
TIME_UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def significant(value, digits=3):
    """value with about digits significant digits, without exponent notation."""
    if value == 0:
        return "0"
    text = "%.*g" % (digits, value)
    return "%.0f" % value if "e" in text else text


class Results:
    def __init__(self, document):
        self.context = document.get("context", {})
        self.runs = {}
        for run in document.get("benchmarks", []):
            if run.get("run_type") == "aggregate" and run.get("aggregate_name") != "median":
                continue
            key = self._key(run["run_name"])
            # A median aggregate replaces the repetitions it summarises.
            if run.get("run_type") == "aggregate" or key not in self.runs:
                self.runs[key] = run

    @staticmethod
    def _key(run_name):
        """The name and arguments of a run, without the options Google Benchmark appends."""
        options = ("iterations:", "repeats:", "min_time:", "real_time", "threads:")
        return tuple(part for part in run_name.split("/") if not part.startswith(options))

    def get(self, *key):
        run = self.runs.get(tuple(str(part) for part in key))
        if run is None or run.get("error_occurred"):
            return None
        return run

    def error(self, *key):
        run = self.runs.get(tuple(str(part) for part in key))
        if run is None:
            return "not run"
        return "failed: " + run.get("error_message", "")

    @staticmethod
    def seconds(run):
        return run["cpu_time"] * TIME_UNITS[run["time_unit"]]

    @staticmethod
    def mb_per_second(run):
        return run["bytes_per_second"] / MB

    def text_bytes(self, run):
        return run["bytes_per_second"] * self.seconds(run)


def table(header, rows):
    lines = ["| " + " | ".join(header) + " |", "|" + "|".join("---" for _ in header) + "|"]
    lines += ["| " + " | ".join(row) + " |" for row in rows]
    return "\n".join(lines)


def milliseconds(results, run):
    return significant(results.seconds(run) * 1e3)


def kinds_section(results):
    ours = results.get("GeneratedSystem", SYSTEM_10MB)
    rows = []
    for name, size, kind in KINDS:
        run = results.get(name, size)
        if run is None:
            rows.append([kind, "%d MB" % (size >> 20), results.error(name, size), "", "", ""])
            continue
        relative = (significant(results.mb_per_second(run) / results.mb_per_second(ours))
                    if ours else "")
        rows.append([kind, "%d MB" % (size >> 20), significant(results.text_bytes(run) / MB),
                     milliseconds(results, run), significant(results.mb_per_second(run)), relative])
    return ("## Texts of each kind\n\n"
            "Generated texts of every section; the bundle and the test collections are made of "
            "copies of a generated system, so their speed compares directly with the system's. The "
            "expression-heavy system holds only equations, each side an expression five levels "
            "deep.\n\n"
            + table(["Text", "Requested", "Size (MB)", "Time (ms)", "MB/s", "MB/s ÷ 10 MB system"],
                    rows))


def read_section(results):
    baseline = results.get("ReadBySizeThenParse", READ_FILE_BYTES)
    rows = []
    for name, work in READS:
        run = results.get(name, READ_FILE_BYTES)
        if run is None:
            rows.append([work, results.error(name, READ_FILE_BYTES), "", ""])
            continue
        rows.append([work, milliseconds(results, run), significant(results.mb_per_second(run)),
                     significant(results.seconds(run) / results.seconds(baseline))
                     if baseline else ""])
    return ("## Reading a file\n\n"
            "A file of %d MB that the system has cached: long comment lines, then a generated "
            "system of 1 MB. The parse passes over comments fast, so the cost of reading shows. "
            "Reading the file must cost about what the least read of it, one `read()` into a "
            "string of its size, and the parse of that string cost together: a ratio of at most "
            "1.1 in the first row.\n\n" % (READ_FILE_BYTES >> 20)
            + table(["Work", "Time (ms)", "MB/s", "Time ÷ `read()` and parse"], rows))


def json_section(results):
    rows = []
    for model, ours_name, description in JSON_MODELS:
        ours = results.get(ours_name, SYSTEM_10MB)
        if ours:
            rows.append([description, "this library, our text",
                         significant(results.text_bytes(ours) / MB), milliseconds(results, ours),
                         significant(results.mb_per_second(ours)), "1", "1"])
        else:
            rows.append([description, "this library, our text",
                         results.error(ours_name, SYSTEM_10MB), "", "", "", ""])
        for name, parser in JSON_PARSERS:
            run = results.get(name, model, SYSTEM_10MB)
            if run is None:
                rows.append([description, parser, results.error(name, model, SYSTEM_10MB), "", "",
                             "", ""])
                continue
            rows.append([description, parser, significant(results.text_bytes(run) / MB),
                         milliseconds(results, run), significant(results.mb_per_second(run)),
                         significant(results.mb_per_second(run) / results.mb_per_second(ours))
                         if ours else "",
                         significant(results.seconds(ours) / results.seconds(run))
                         if ours else ""])
    return ("## The same model as JSON\n\n"
            "Two models, each written by one generator as our text (10 MB) and as JSON (the same "
            "entries and random choices; expressions as trees of `{\"op\": ..., \"args\": "
            "[...]}` objects with paths and numbers as leaves) and parsed into a DOM: the "
            "generated system of every section, and the expression-heavy system of equations "
            "five levels deep over paths such as `c12.r3` and numbers such as `123.45`. JSON "
            "needs more bytes for the same model, so the time for the model is the fairer "
            "comparison: the last column is our time for the model divided by the parser's (at "
            "most 1 where we read the model no slower). MB/s counts each parser's own input.\n\n"
            + table(["Model", "Parser", "Input (MB)", "Time (ms)", "MB/s", "MB/s ÷ ours",
                     "Our time ÷ its time"], rows))


def construction_section(results):
    rows = []
    for grammar, entry in GRAMMARS:
        name = "GrammarConstruction<%s>" % grammar
        run = results.get(name)
        rows.append(["`%s`" % grammar, entry,
                     significant(results.seconds(run) * 1e6) if run else results.error(name)])
    return ("## Grammar construction\n\n"
            "Each entry point builds its grammar on its first call; this is that one-time "
            "cost.\n\n" + table(["Grammar", "First call of the entry point for", "Time (µs)"],
                                rows))


def nesting_section(results):
    forms = []
    for key, run in results.runs.items():
        if len(key) == 3 and key[0] == "Nested" and key[1] not in forms:
            forms.append(key[1])
    rows = []
    for form in forms:
        runs = [results.get("Nested", form, depth) for depth in NESTING_DEPTHS]
        label = next((run.get("label", "") for run in runs if run), "")
        cells = [significant(results.seconds(run) * 1e6) if run else
                 results.error("Nested", form, depth) for run, depth in zip(runs, NESTING_DEPTHS)]
        ratio = (significant(results.seconds(runs[-1]) / results.seconds(runs[0]))
                 if runs[0] and runs[-1] else "")
        rows.append([form, "`%s`" % label] + cells + [ratio])
    header = (["Form", "One level"] + ["Depth %d (µs)" % depth for depth in NESTING_DEPTHS]
              + ["Depth %d ÷ depth %d" % (NESTING_DEPTHS[-1], NESTING_DEPTHS[0])])
    return ("## Nesting depth\n\n"
            "One expression nesting a form 10 to 80 levels deep. The text grows linearly with "
            "the depth, so linear parsing time gives a ratio of about %d from depth %d to depth "
            "%d; a larger ratio means the cost of a level grows with the depth.\n\n"
            % (NESTING_DEPTHS[-1] // NESTING_DEPTHS[0], NESTING_DEPTHS[0], NESTING_DEPTHS[-1])
            + table(header, rows))


def expressions_section(results):
    rows = []
    for name, arg, what in [("FlatSum", 100000, "a sum of 100000 paths"),
                            ("RealisticExpressions", 10 << 20,
                             "10 MB of short equations, parsed one by one")]:
        run = results.get(name, arg)
        if run is None:
            rows.append([what, results.error(name, arg), ""])
            continue
        rows.append([what, milliseconds(results, run), significant(results.mb_per_second(run))])
    return "## Flat expressions\n\n" + table(["Text", "Time (ms)", "MB/s"], rows)


def keyed_section(results):
    rows = []
    for count in [10000, 100000, 1000000]:
        run = results.get("KeyedInsertion", count)
        if run is None:
            rows.append([str(count), results.error("KeyedInsertion", count), ""])
            continue
        rows.append([str(count), milliseconds(results, run),
                     significant(1e9 / run["items_per_second"])])
    return ("## Keyed insertion\n\n"
            "Filing the entries of a section by key, every tenth key a repeat: the time per "
            "entry must stay flat as the section grows.\n\n"
            + table(["Entries", "Time (ms)", "ns per entry"], rows))


def memory_section(results):
    rows = []
    for key, run in results.runs.items():
        if len(key) != 3 or key[0] != "PeakMemory":
            continue
        run = results.get(*key)
        if run is None:
            rows.append([key[1], "", results.error(*key), "", ""])
            continue
        label = run.get("label", "")
        dense = label.startswith("dense: ")
        rows.append([key[1] + (" (dense)" if dense else ""),
                     "`%s`" % (label[len("dense: "):] if dense else label),
                     significant(run["text_bytes"] / MB), significant(run["peak_growth_bytes"] / MB),
                     significant(run["growth"])])
    return ("## Peak memory\n\n"
            "Texts of about 10 MB, each made of one shape of entry, parsed and held: the peak "
            "growth of the resident set during the parse (each shape in a process of its own), and "
            "that growth divided by the text's size. The dense shapes are chains, lists and "
            "nestings as long as the text or the nesting limit allows.\n\n"
            "Where the bytes go (heaptrack; sizes of the allocator's blocks, which add 8 bytes to "
            "a request and round it up to 16, at least 32): an expression node takes 48 bytes, "
            "and an operator of one or two operands, an index, an extraction and a one-operand "
            "array form hold their operands in it, so a postfix or prefix operator of one byte "
            "costs 48; an index `[1]` adds a list of the indices, an accumulating operator of more "
            "than two operands a list of them. A value path needs no node: its expression is "
            "the path's storage, 48 bytes; its container path is a block of 16 bytes and 24 for "
            "each element (48 for one element), shared by the paths of one container. A name of "
            "up to 7 bytes is kept in its 8-byte word, a longer one in a block its copies share. "
            "A constant takes 56 in a list and a tuple 32 more. A value entry takes 112 bytes in "
            "its section, an observable 96, a system 136; an origin is kept apart, in a block of "
            "its own. While a text is read, each distinct path and each distinct container path "
            "takes 8 bytes in a list and a slot of 8 in an index from half to three quarters "
            "full, and each position a "
            "memoized rule matched 8 bytes or more at, while its expression is read, a slot of 48 "
            "bytes (96 for a constant) in a table at most half full.\n\n"
            + table(["Shape", "Entry", "Text (MB)", "Peak growth (MB)", "Growth ÷ text"], rows))


FLOOD_SHAPES = [
    ("values", "values `K.v Parameter real`"),
    ("equations", "equations `K.v == 1;`"),
    ("instances", "subsystem instances `<K.c> lib.f()`"),
    ("subsystems", "bundle subsystems `K {}`"),
    ("reals", "equations `x == R;`, reals R"),
]
FLOOD_ENTRIES = [20000, 100000]


def flood_section(results):
    rows = []
    for shape, what in FLOOD_SHAPES:
        for entries in FLOOD_ENTRIES:
            crafted = results.get("HashFlood", shape, "crafted", entries)
            random = results.get("HashFlood", shape, "random", entries)
            if crafted is None or random is None:
                failed = results.error("HashFlood", shape,
                                       "random" if crafted else "crafted", entries)
                rows.append([what, str(entries), failed, "", ""])
                continue
            rows.append([what, str(entries), milliseconds(results, crafted),
                         milliseconds(results, random),
                         significant(results.seconds(crafted) / results.seconds(random))])
    return ("## Crafted keys\n\n"
            "Texts whose keys K collide under the fixed hashes the tables used before they were "
            "keyed (identifiers of 32 characters of one `std::hash<std::string_view>`, reals "
            "whose bits collided in the scalar table), beside random keys of the same length: "
            "crafted time / random time must stay at most 2 at both sizes.\n\n"
            + table(["Text", "Entries", "Crafted (ms)", "Random (ms)", "Crafted ÷ random"],
                    rows))


def machine_section(results):
    context = results.context
    load = context.get("load_avg")
    cpus = context.get("nproc", context.get("num_cpus", "?"))
    lines = [
        "- CPU: %s, %s logical CPUs (`nproc`)" % (context.get("cpu_model", "unknown"), cpus),
        "- Date: %s" % context.get("date", "unknown"),
    ]
    if load:
        lines.append("- Load average when the run started: %s"
                     % ", ".join("%.2f" % value for value in load))
    if context.get("cpu_scaling_enabled"):
        lines.append("- CPU frequency scaling was enabled: figures vary more from run to run")
    return "## Machine\n\n" + "\n".join(lines)


def report(results):
    sections = [
        "# Benchmarks\n\n"
        "`vqparse_bench` (Google Benchmark) measures how fast the library parses: generated "
        "texts of each kind, a large file read whole, the same models as JSON parsed by "
        "RapidJSON and nlohmann::json for comparison, the one-time construction of each grammar, "
        "expressions nested 10 to 80 "
        "levels deep, flat expressions, the keyed insertion of section entries, texts of keys "
        "crafted to collide, and the peak memory of parsing texts of each shape. Times are the "
        "CPU time of the benchmark thread per parse; MB are 2^20 bytes. Other work on the "
        "machine makes figures vary between runs.\n\n"
        "Rerun everything and regenerate this file (it is written by `bench/report.py` from "
        "`bench/results.json`; do not edit it by hand):\n\n"
        "    bash scripts/run-benchmarks.sh\n\n"
        "Arguments go to the benchmark program, e.g. `--benchmark_repetitions=5` (the report "
        "then shows medians). The program's warning that the library was built as DEBUG is about "
        "Debian's build of Google Benchmark itself; the benchmarks and this library are built "
        "optimised (the `bench` preset is a Release build).",
        machine_section(results),
        kinds_section(results),
        read_section(results),
        json_section(results),
        construction_section(results),
        nesting_section(results),
        expressions_section(results),
        keyed_section(results),
        memory_section(results),
        flood_section(results),
    ]
    return "\n\n".join(sections) + "\n"


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: report.py RESULTS.json README.md")
    with open(sys.argv[1], encoding="utf-8") as results_file:
        results = Results(json.load(results_file))
    with open(sys.argv[2], "w", encoding="utf-8") as readme:
        readme.write(report(results))


if __name__ == "__main__":
    main()
