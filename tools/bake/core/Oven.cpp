#include "bake/core/Oven.h"

#include "bake/core/Digest.h"

#include <atomic>
#include <cstdio>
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

// Hands out numbers across forked processes.
class SharedCounter {
public:
    SharedCounter()
    {
        void* memory = mmap(nullptr, sizeof *mValue, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::runtime_error("could not share memory with the workers");
        mValue = new (memory) std::atomic<size_t>(0);
    }
    SharedCounter(const SharedCounter&) = delete;
    ~SharedCounter() { munmap(mValue, sizeof *mValue); }

    size_t Take() const { return (*mValue)++; }

private:
    std::atomic<size_t>* mValue = nullptr;
};

struct Worker {
    pid_t process = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> report;
};

constexpr std::set<std::string> Report::*kReportLists[]{&Report::made, &Report::written, &Report::errors};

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
            if (auto files = mCache.Find(FullKey(job))) {
                independent.push_back([this, cached = std::move(*files)] { Install(cached); });
                continue;
            }
            for (const Step& step : job.steps)
                independent.push_back([this, &step] { MakeStep(step); });
            (job.steps.empty() ? independent : afterSteps).push_back([this, &job] { MakeJob(job); });
        }
        Run(independent);
        Run(afterSteps);
        return mReport;
    }

private:
    using Tasks = std::vector<std::function<void()>>;

    // The workers are processes, because the font and synthesiser libraries have global caches that threads share
    // badly. Results travel through the cache, and each worker's report through a file.
    void Run(const Tasks& tasks)
    {
        const SharedCounter next;
        std::vector<Worker> workers;
        for (size_t i = 0; i < std::min(tasks.size(), size_t(mWorkers)); ++i) {
            Worker worker{0, {std::tmpfile(), &std::fclose}};
            if (!worker.report || (worker.process = fork()) < 0)
                throw std::runtime_error("could not start a worker");
            if (worker.process == 0) {
                Work(tasks, next);
                _exit(WriteReport(mReport, worker.report.get()) ? EXIT_SUCCESS : EXIT_FAILURE);
            }
            workers.push_back(std::move(worker));
        }
        for (const Worker& worker : workers) {
            if (int status = 0; waitpid(worker.process, &status, 0) < 0 || status != 0)
                mReport.errors.insert("a worker ended before its job was done");
            ReadReport(worker.report.get(), mReport);
        }
    }

    void Work(const Tasks& tasks, const SharedCounter& next)
    {
        for (size_t i = next.Take(); i < tasks.size(); i = next.Take()) {
            try {
                tasks[i]();
            } catch (const std::exception& error) {
                mReport.errors.insert(error.what());
            }
        }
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
            if (!result)
                throw std::runtime_error(job.name + " was not baked, for want of " + step.name);
            results.push_back(std::move(result->at(kStepResult)));
        }
        const Files files = job.make(results);
        mCache.Store(FullKey(job), files);
        mReport.made.insert(job.name);
        Install(files);
    }

    void Install(const Files& files)
    {
        for (const auto& [name, bytes] : files) {
            const Path file = mAssetFolder / name;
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
