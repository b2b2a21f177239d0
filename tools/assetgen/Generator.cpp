/*
 * Brings an output folder in line with the plan built from the tables, doing work only for outputs
 * whose recorded key or file size no longer matches. Data passes from catalog to plan, then
 * through two parallel passes: missing products are rendered into the cache, and stale outputs are
 * copied out of it. The second pass needs the blobs of the first, so each pass joins its threads
 * before returning. Files recorded by the previous run but absent from the plan are then removed,
 * and the new state is saved near the end, after the steps it describes.
 */
#include "assetgen/Generator.hpp"

#include "assetgen/Cache.hpp"
#include "assetgen/Catalog.hpp"
#include "assetgen/Plan.hpp"
#include "assetgen/Producer.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <set>
#include <thread>

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// Runs task(i) for i in [0, count) on `workers` threads; the first failure stops the rest and is rethrown.
template <typename Task>
void parallel(std::size_t count, unsigned workers, Task&& task) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr error;
    std::mutex errorMutex;
    auto work = [&] {
        // The flag is read between tasks, so a task already running on another thread finishes
        // before its thread stops.
        while (!failed) {
            // The atomic increment hands each index to one thread; an index at or past count means
            // the work has run out.
            const std::size_t i = next++;
            if (i >= count) {
                return;
            }
            try {
                task(i);
            } catch (...) {
                std::lock_guard lock(errorMutex);
                if (!error) {
                    error = std::current_exception();
                }
                failed = true;
            }
        }
    };
    std::vector<std::thread> threads;
    // Never more threads than tasks: 3 tasks with 8 workers start 3 threads. With no tasks one
    // thread still starts, and it returns at its first index.
    const unsigned n = std::max(1u, std::min<unsigned>(workers, static_cast<unsigned>(count)));
    for (unsigned i = 0; i < n; ++i) {
        threads.emplace_back(work);
    }
    for (auto& t : threads) {
        t.join();
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

// Long jobs first, so the pool does not end waiting on one of them.
int weight(const Product& p) {
    switch (p.kind) {
        case Product::Kind::Video:
            return 0;
        case Product::Kind::Tune:
            return 1;
        case Product::Kind::Script:
            return 2;
        default:
            return 3;
    }
}

// Renders into a scratch path and renames it to the blob path only after success, so a
// half-written file never gets the blob's name. A TableError passes through as it is; other
// standard exceptions are rewrapped with p.where so the message points at the table line. The
// scratch file is removed with an error code, so a failed removal cannot replace the original
// exception.
void make(const Product& p, const Catalog& catalog, const Cache& cache) {
    const fs::path scratch = cache.scratch(p.key, p.ext);
    try {
        Producer::make(p, catalog, scratch);
    } catch (const TableError&) {
        std::error_code ec;
        fs::remove(scratch, ec);
        throw;
    } catch (const std::exception& e) {
        std::error_code ec;
        fs::remove(scratch, ec);
        throw TableError(p.where, e.what());
    }
    fs::rename(scratch, cache.blob(p.key, p.ext));
}

}  // namespace

GeneratorReport Generator::run(const GeneratorOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    const unsigned workers =
        options.jobs > 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
    const Catalog catalog = Catalog::load(options.tables);
    const Plan plan = Plan::build(catalog);
    const Cache cache(options.cache);
    // Made absolute and normalized so that different spellings of a folder share one state record:
    // "build/x/../assets" and "build/assets" give the same key when run from the same directory.
    const std::string outputKey = fs::absolute(options.output).lexically_normal().string();
    fs::create_directories(options.output);
    // Resolved after the folder is created, so links in the whole path are followed before it is
    // compared below.
    const fs::path realOutput = fs::weakly_canonical(options.output);
    // A link inside the output folder could still lead a file out of it; such a path is neither written
    // nor removed.
    auto inside = [&](const std::string& path) {
        if (!Plan::checkOutputPath(path).empty()) {
            return false;
        }
        std::error_code ec;
        const fs::path real = fs::weakly_canonical(options.output / path, ec);
        if (ec) {
            return false;
        }
        // Compares whole path components, not characters: with the root /a/assets, /a/assets-old/x
        // differs at the second name and is outside, while /a/assets/x uses up the root and is
        // inside.
        auto [o, r] = std::mismatch(realOutput.begin(), realOutput.end(), real.begin(), real.end());
        return o == realOutput.end();
    };
    // Checked for the whole plan before anything is rendered or copied, so one bad path stops the
    // run early.
    for (const auto& out : plan.outputs) {
        if (!inside(out.path)) {
            throw std::runtime_error("'" + out.path + "' leads out of the output folder " + outputKey);
        }
    }
    const auto previous = cache.loadState(outputKey);

    GeneratorReport report;
    report.files = static_cast<int>(plan.outputs.size());
    std::vector<const Output*> stale;
    std::set<std::string> missing;
    for (const auto& out : plan.outputs) {
        const auto it = previous.find(out.path);
        std::error_code ec;
        const fs::path file = options.output / out.path;
        // The order matters: the iterator is tested before it is read, and the size is asked for
        // only when a regular file exists. Contents are not read; the key and the size decide.
        const bool current = it != previous.end() && it->second.key == out.key &&
                             fs::is_regular_file(file, ec) && fs::file_size(file, ec) == it->second.size;
        if (current) {
            continue;
        }
        stale.push_back(&out);
        const Product& p = plan.productOf(out);
        if (!cache.has(p.key, p.ext)) {
            // A set, because several outputs can share one product; it is then rendered once, and
            // no two threads work on the same blob.
            missing.insert(p.key);
        }
    }

    std::vector<const Product*> toMake;
    for (const auto& key : missing) {
        toMake.push_back(&plan.products.at(key));
    }
    // The sort is stable, so products of equal weight stay in key order.
    std::stable_sort(toMake.begin(), toMake.end(),
                     [](const Product* a, const Product* b) { return weight(*a) < weight(*b); });
    parallel(toMake.size(), workers, [&](std::size_t i) { make(*toMake[i], catalog, cache); });
    report.made = static_cast<int>(toMake.size());

    std::mutex dirMutex;
    parallel(stale.size(), workers, [&](std::size_t i) {
        const Output& out = *stale[i];
        const Product& p = plan.productOf(out);
        const fs::path target = options.output / out.path;
        {
            // Outputs can share parent folders, so folders are created one thread at a time; the
            // copies themselves run outside the lock.
            std::lock_guard lock(dirMutex);
            fs::create_directories(target.parent_path());
        }
        fs::copy_file(cache.blob(p.key, p.ext), target, fs::copy_options::overwrite_existing);
    });
    report.copied = static_cast<int>(stale.size());

    // Covers all planned outputs, not just the copied ones, since the next run compares against
    // this record alone.
    std::map<std::string, OutputState> state;
    for (const auto& out : plan.outputs) {
        state[out.path] = {out.key, fs::file_size(options.output / out.path)};
    }
    // Only paths the previous run recorded are candidates, so files the generator did not list are
    // left alone. A file that is already gone makes remove return false and is not counted.
    for (const auto& [path, old] : previous) {
        std::error_code ec;
        if (state.count(path) == 0 && inside(path) && fs::remove(options.output / path, ec)) {
            ++report.removed;
        }
    }
    cache.saveState(outputKey, state);
    // Includes products whose outputs were already current, not just those made in this run.
    std::set<std::string> keep;
    for (const auto& [key, product] : plan.products) {
        keep.insert(key);
    }
    cache.prune(keep);
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

}  // namespace assetgen
