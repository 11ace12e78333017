// A watchdog over the steps of a random run: a step that has not returned to the user's
// wait within its bound ends the process with the replay line and the step, so that a hang
// fails the run instead of stalling it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace tarnovel::testing {

class StepWatchdog {
  public:
    using Clock = std::chrono::steady_clock;

    StepWatchdog(std::chrono::seconds bound, std::string replay)
        : bound_(bound), replay_(std::move(replay)), thread_([this] { watch(); }) {}
    ~StepWatchdog() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    StepWatchdog(const StepWatchdog&) = delete;
    StepWatchdog& operator=(const StepWatchdog&) = delete;

    void start_step(int step, const std::string& what) {
        std::lock_guard lock(mutex_);
        running_ = true;
        step_ = step;
        what_ = what;
        deadline_ = Clock::now() + bound_;
        wake_.notify_all();
    }
    void end_step() {
        std::lock_guard lock(mutex_);
        running_ = false;
    }

  private:
    void watch() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (!running_) {
                wake_.wait(lock);
                continue;
            }
            if (Clock::now() < deadline_) {
                wake_.wait_until(lock, deadline_);
                continue;
            }
            std::fprintf(stderr, "\nStep %d did not return within %lld s: %s\nReplay: %s\n", step_,
                         static_cast<long long>(bound_.count()), what_.c_str(), replay_.c_str());
            std::fflush(stderr);
            std::_Exit(3);
        }
    }

    const std::chrono::seconds bound_;
    const std::string replay_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool running_ = false;
    int step_ = 0;
    std::string what_;
    Clock::time_point deadline_{};
    std::thread thread_;  // last: started once the members it reads are set
};

}  // namespace tarnovel::testing
