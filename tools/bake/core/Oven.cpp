#include "bake/core/Oven.h"

#include "bake/core/Digest.h"

#include <atomic>
#include <mutex>
#include <thread>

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

class Oven {
public:
    Oven(const Cache& cache, const Path& assetFolder, int threads)
        : mCache(cache), mAssetFolder(assetFolder), mThreads(threads)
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

    void Run(const Tasks& tasks)
    {
        std::atomic<size_t> next = 0;
        const auto work = [&] {
            for (size_t i = next++; i < tasks.size(); i = next++) {
                try {
                    tasks[i]();
                } catch (const std::exception& error) {
                    Note(mReport.errors, error.what());
                }
            }
        };
        std::vector<std::jthread> workers;
        for (int i = 0; i < mThreads; ++i)
            workers.emplace_back(work);
    }

    void MakeStep(const Step& step)
    {
        if (mCache.Find(step.key))
            return;
        mCache.Store(step.key, {{kStepResult, step.make()}});
        Note(mReport.made, step.name);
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
        Note(mReport.made, job.name);
        Install(files);
    }

    void Install(const Files& files)
    {
        for (const auto& [name, bytes] : files) {
            const Path file = mAssetFolder / name;
            if (std::filesystem::exists(file) && ReadFile(file) == bytes)
                continue;
            WriteFile(file, bytes);
            Note(mReport.written, name);
        }
    }

    void Note(std::set<std::string>& list, const std::string& entry)
    {
        const std::lock_guard lock(mReportMutex);
        list.insert(entry);
    }

    const Cache& mCache;
    const Path& mAssetFolder;
    int mThreads = 1;
    std::mutex mReportMutex;
    Report mReport;
};

} // namespace

Report Bake(const Plan& plan, const Cache& cache, const Path& assetFolder, int threads)
{
    return Oven(cache, assetFolder, threads).Bake(plan);
}

} // namespace bake
