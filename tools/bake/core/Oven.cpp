/*
 * Turns a plan into tasks and runs them in forked workers, in two rounds. The first installs the
 * jobs that the cache has, makes steps, and makes jobs without steps; the second makes the jobs
 * that need those steps, which it finds in the cache. Workers draw task numbers from a shared
 * counter and write their reports to temporary files, which the parent merges after waiting for
 * them. A worker's own memory is lost to the parent, so whatever the parent must learn has to go
 * through the cache, the report or SharedProgress.
 */
#include "bake/core/Oven.h"

#include "bake/core/Digest.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bake {
namespace {

const std::string kStepResult = "result";

std::string FullKey(const Job& job)
{
    std::string stepKeys;
    for (const Step& step : job.steps)
        stepKeys += step.key;
    return Digest({job.name, job.key, stepKeys});
}

// Shared with the forked workers: which task is next, and which tasks were finished. A task is finished once its
// worker has written its report, so a worker that dies takes nothing with it unnoticed.
class SharedProgress {
public:
    // One value more than there are tasks: the first is the counter, and task i has its mark at i
    // + 1. Three tasks take four values.
    explicit SharedProgress(size_t tasks) : mCount(tasks + 1)
    {
        // MAP_SHARED keeps the pages common after fork; with private ones each worker would count
        // for itself and run all the tasks.
        void* memory = mmap(nullptr, Bytes(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::runtime_error("could not share memory with the workers");
        mValues = new (memory) std::atomic<size_t>[mCount]();
    }
    SharedProgress(const SharedProgress&) = delete;
    ~SharedProgress() { munmap(mValues, Bytes()); }

    // The atomic increment gives no number twice. The counter runs past the last task, since a
    // worker learns that nothing is left by drawing a number too many, so callers must compare the
    // result with the task count.
    size_t Take() const { return mValues[0]++; }
    void Finish(size_t task) const { mValues[task + 1] = 1; }
    bool IsFinished(size_t task) const { return mValues[task + 1] != 0; }

private:
    size_t Bytes() const { return mCount * sizeof(std::atomic<size_t>); }

    size_t mCount = 0;
    std::atomic<size_t>* mValues = nullptr;
};

constexpr size_t kUnfinishedNamed = 10;

std::string HowItEnded(int status)
{
    if (WIFSIGNALED(status))
        return "a worker was ended by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) +
               ")";
    return "a worker failed with exit status " + std::to_string(WEXITSTATUS(status));
}

struct Worker {
    pid_t process = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> report;
};

// An entry's position here is the number that marks it in a worker's report. A list added to
// Report must be added here too, or what the workers put in it does not reach the parent.
constexpr std::set<std::string> Report::*kReportLists[]{&Report::made, &Report::written, &Report::delivered,
                                                        &Report::errors};

// Each entry is its list's number, its text and a terminator.
bool WriteReport(const Report& report, std::FILE* file)
{
    for (size_t list = 0; list < std::size(kReportLists); ++list) {
        for (const std::string& entry : report.*kReportLists[list])
            std::fprintf(file, "%c%s%c", int(list), entry.c_str(), '\0');
    }
    return std::fflush(file) == 0;
}

void ReadReport(std::FILE* file, Report& report)
{
    std::rewind(file);
    // At the end of the file fgetc gives -1, which as a size_t exceeds the number of lists and
    // ends the loop.
    for (size_t list = 0; (list = size_t(std::fgetc(file))) < std::size(kReportLists);) {
        std::string entry;
        for (int character = 0; (character = std::fgetc(file)) > 0;)
            entry += char(character);
        (report.*kReportLists[list]).insert(entry);
    }
}

class Oven {
public:
    Oven(const Cache& cache, const Path& assetFolder, int workers)
        : mCache(cache), mAssetFolder(assetFolder), mWorkers(workers)
    {
    }

    Report Bake(const Plan& plan)
    {
        mReport.errors.insert(plan.errors.begin(), plan.errors.end());
        Tasks independent;
        Tasks afterSteps;
        for (const Job& job : plan.jobs) {
            // The cached files are moved into their task, while the other tasks refer to the plan,
            // which must outlive both rounds.
            if (auto files = mCache.Find(FullKey(job))) {
                independent.push_back({job.name, [this, cached = std::move(*files)] { Install(cached); }});
                continue;
            }
            for (const Step& step : job.steps)
                independent.push_back({step.name, [this, &step] { MakeStep(step); }});
            (job.steps.empty() ? independent : afterSteps).push_back({job.name, [this, &job] { MakeJob(job); }});
        }
        try {
            Run(independent);
            Run(afterSteps);
        } catch (const std::exception& error) {
            mReport.errors.insert(error.what());
        }
        return mReport;
    }

private:
    struct Task {
        std::string name;
        std::function<void()> run;
    };
    using Tasks = std::vector<Task>;

    // The workers are processes, because the font and synthesiser libraries have global caches that threads share
    // badly. Results travel through the cache, and each worker's report through a file. A worker that cannot be
    // started leaves the work to those that could; all of them are waited for.
    void Run(const Tasks& tasks)
    {
        const SharedProgress progress(tasks.size());
        std::vector<Worker> workers;
        for (size_t i = 0; i < std::min(tasks.size(), size_t(mWorkers)); ++i) {
            Worker worker{0, {std::tmpfile(), &std::fclose}};
            if (!worker.report || (worker.process = fork()) < 0) {
                mReport.errors.insert(std::string("could not start a worker: ") + std::strerror(errno));
                break;
            }
            // _exit skips the destructors and the flushing of stdio buffers copied from the
            // parent, whose contents could otherwise come out twice.
            if (worker.process == 0)
                _exit(Work(tasks, progress, worker.report.get()) ? EXIT_SUCCESS : EXIT_FAILURE);
            workers.push_back(std::move(worker));
        }
        for (const Worker& worker : workers) {
            int status = 0;
            pid_t ended = 0;
            // A signal can interrupt the wait, which is then repeated; otherwise a running worker
            // would count as lost.
            while ((ended = waitpid(worker.process, &status, 0)) < 0 && errno == EINTR) {
            }
            if (ended < 0)
                mReport.errors.insert(std::string("lost a worker: ") + std::strerror(errno));
            else if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
                mReport.errors.insert(HowItEnded(status));
            // Read even after a failure, for the tasks that the worker finished before it are in
            // there.
            ReadReport(worker.report.get(), mReport);
        }
        NoteUnfinished(tasks, progress);
    }

    // Each task's outcome is on disk before the task counts as finished.
    bool Work(const Tasks& tasks, const SharedProgress& progress, std::FILE* report)
    {
        // The fork copied what the parent had gathered so far; without this the worker would
        // report it again.
        mReport = {};
        for (size_t i = progress.Take(); i < tasks.size(); i = progress.Take()) {
            try {
                tasks[i].run();
            } catch (const std::exception& error) {
                mReport.errors.insert(error.what());
            }
            // The task stays unmarked if its report cannot be written, so NoteUnfinished counts
            // it.
            if (!WriteReport(mReport, report))
                return false;
            mReport = {};
            progress.Finish(i);
        }
        return true;
    }

    void NoteUnfinished(const Tasks& tasks, const SharedProgress& progress)
    {
        std::vector<std::string> unfinished;
        for (size_t i = 0; i < tasks.size(); ++i) {
            if (!progress.IsFinished(i))
                unfinished.push_back(tasks[i].name);
        }
        // With 13 unfinished tasks, ten are named and one more error speaks of the other 3.
        for (size_t i = 0; i < std::min(unfinished.size(), kUnfinishedNamed); ++i)
            mReport.errors.insert(unfinished[i] + " was not baked: its worker ended first");
        if (unfinished.size() > kUnfinishedNamed)
            mReport.errors.insert("and " + std::to_string(unfinished.size() - kUnfinishedNamed) +
                                  " more jobs were not baked");
    }

    void MakeStep(const Step& step)
    {
        if (mCache.Find(step.key))
            return;
        mCache.Store(step.key, {{kStepResult, step.make()}});
        mReport.made.insert(step.name);
    }

    void MakeJob(const Job& job)
    {
        std::vector<std::string> results;
        for (const Step& step : job.steps) {
            auto result = mCache.Find(step.key);
            // The step's task has failed or its worker has died, which is reported apart from
            // this.
            if (!result)
                throw std::runtime_error(job.name + " was not baked, for want of " + step.name);
            results.push_back(std::move(result->at(kStepResult)));
        }
        const Files files = job.make(results);
        // Stored before installing, so that a failure to write into the asset folder does not cost
        // the result.
        mCache.Store(FullKey(job), files);
        mReport.made.insert(job.name);
        Install(files);
    }

    void Install(const Files& files)
    {
        for (const auto& [name, bytes] : files) {
            mReport.delivered.insert(name);
            const Path file = mAssetFolder / name;
            // A file that already has these bytes is not rewritten and keeps its modification
            // time.
            if (std::filesystem::exists(file) && ReadFile(file) == bytes)
                continue;
            WriteFile(file, bytes);
            mReport.written.insert(name);
        }
    }

    const Cache& mCache;
    const Path& mAssetFolder;
    int mWorkers = 1;
    Report mReport;
};

} // namespace

Report Bake(const Plan& plan, const Cache& cache, const Path& assetFolder, int workers)
{
    return Oven(cache, assetFolder, workers).Bake(plan);
}

} // namespace bake
