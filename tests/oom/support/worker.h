#pragma once
// A thread of its own that runs the test's calls one job at a time. A lock that a job leaves held
// shows as a later job, on another worker, that does not end: the test then ends the process with
// a message, since the blocked thread cannot be taken back.

#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>

namespace oomtest {

class Worker {
public:
    static constexpr std::chrono::seconds kDeadline{10};
    // Not 3, the code of abort().
    static constexpr UINT kStuckExitCode = 99;

    Worker() : thread_([this] { serve(); }) {}
    ~Worker()
    {
        {
            std::lock_guard hold(lock_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Runs the job on this worker's thread and waits for its end.
    void run(const std::function<void()>& job, const std::string& what)
    {
        std::unique_lock hold(lock_);
        job_ = &job;
        changed_.notify_all();
        if (!changed_.wait_for(hold, kDeadline, [&] { return job_ == nullptr; })) {
            std::fprintf(stderr, "%s did not end within %lld s: a lock is left held\n", what.c_str(),
                         static_cast<long long>(kDeadline.count()));
            std::fflush(stderr);
            TerminateProcess(GetCurrentProcess(), kStuckExitCode);
        }
    }

private:
    void serve()
    {
        std::unique_lock hold(lock_);
        while (true) {
            changed_.wait(hold, [&] { return stopping_ || job_ != nullptr; });
            if (job_ == nullptr) return;
            hold.unlock();
            (*job_)();
            hold.lock();
            job_ = nullptr;
            changed_.notify_all();
        }
    }

    std::mutex lock_;
    std::condition_variable changed_;
    const std::function<void()>* job_ = nullptr;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace oomtest
