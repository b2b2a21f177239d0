#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace window_bench {

double nowMs();  // a steady clock, shared by everything the benchmark times

// The course's executable started as a person would start it, on a given display, its sound device being
// SDL's file driver writing into a pipe the benchmark reads: so it knows when the first sample of a sound
// reaches the device. Read from /proc: resident memory, processor time of the main thread and of all.
class CourseProcess {
public:
    CourseProcess(const std::string& executable, const std::vector<std::string>& arguments,
                  const std::string& display, const std::vector<std::pair<std::string, std::string>>& env);
    ~CourseProcess();  // ends the process
    CourseProcess(const CourseProcess&) = delete;
    CourseProcess& operator=(const CourseProcess&) = delete;

    double startedAt() const { return _startedAt; }
    pid_t pid() const { return _pid; }
    bool running();
    std::string howItEnded();  // "still running", or its exit status or signal

    double residentMb() const;
    double mainThreadCpuMs() const;
    double processCpuMs() const;
    int threads() const;

    // From now on, the time of the first buffer that reaches the device with sound in it; -1 until then.
    void listenForSound();
    double soundArrivedAt() const { return _soundAt.load(); }
    // When the device last received a buffer with sound in it; -1 before any.
    double lastSoundAt() const { return _lastSoundAt.load(); }
    // Whether the device has been opened and pulls (the pipe sees data).
    bool audioFlowing() const { return _audioBytes.load() > 0; }

private:
    void readAudio();

    pid_t _pid = -1;
    bool _ended = false;
    int _status = 0;
    double _startedAt = 0;
    std::string _fifo;
    std::thread _reader;
    std::atomic<bool> _quit{false};
    std::atomic<bool> _listening{false};
    std::atomic<double> _soundAt{-1};
    std::atomic<double> _lastSoundAt{-1};
    std::atomic<uint64_t> _audioBytes{0};
};

}  // namespace window_bench
