/*
 * Starts the course as a child process with its sound device pointed at a named pipe, while a
 * reader thread drains that pipe and notes when audible samples arrive. The constructor makes the
 * pipe and starts the reader before it forks; the destructor ends the child, then stops the
 * reader, then removes the pipe and its folder. Arrival times pass from the reader to the caller
 * through atomics, and the memory, processor and thread figures are read afresh from /proc at each
 * call.
 */
#include "CourseProcess.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace window_bench {

namespace {

// Nanoseconds a task has run, from its schedstat line.
double taskCpuMs(const std::string& statPath) {
    std::ifstream in(statPath);
    // Stays 0 when the file cannot be read, as when a thread exits before its turn, so that task
    // adds nothing to a sum.
    double ns = 0;
    in >> ns;
    return ns / 1e6;
}

}  // namespace

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

CourseProcess::CourseProcess(const std::string& executable, const std::vector<std::string>& arguments,
                             const std::string& display,
                             const std::vector<std::pair<std::string, std::string>>& env) {
    char dir[] = "/tmp/window-bench-XXXXXX";
    if (!mkdtemp(dir)) throw std::runtime_error("no folder for the sound pipe");
    _fifo = std::string(dir) + "/device";
    if (mkfifo(_fifo.c_str(), 0600) != 0) throw std::runtime_error("no sound pipe");
    // Started in the body, once the atomics declared after _reader are initialised. fork copies
    // just the calling thread, so the reader stays in the parent.
    _reader = std::thread([this] { readAudio(); });
    _startedAt = nowMs();
    _pid = fork();
    if (_pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");  // CI runs the tests on the dummy driver; this is the real window
        unsetenv("SDL_RENDER_DRIVER");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _fifo.c_str(), 1);
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) dup2(devnull, 1), dup2(devnull, 2);
        std::vector<char*> argv{const_cast<char*>(executable.c_str())};
        for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(executable.c_str(), argv.data());
        // Reached only if execv failed. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and howItEnded() then says "exited with 127".
        _exit(127);
    }
}

CourseProcess::~CourseProcess() {
    if (running()) {
        kill(_pid, SIGTERM);
        // Up to 200 waits of 10 ms, about two seconds, for a normal end. Once this loop has reaped
        // the child, the next waitpid returns -1 rather than 0, so SIGKILL is skipped.
        for (int i = 0; i < 200 && waitpid(_pid, nullptr, WNOHANG) == 0; ++i) usleep(10000);
        if (waitpid(_pid, nullptr, WNOHANG) == 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }
    _quit = true;
    _reader.join();
    unlink(_fifo.c_str());
    rmdir(_fifo.substr(0, _fifo.rfind('/')).c_str());
}

bool CourseProcess::running() {
    // A child can be reaped only once, so its status is kept and _ended stops further waits.
    if (_pid <= 0 || _ended) return false;
    int status = 0;
    if (waitpid(_pid, &status, WNOHANG) == 0) return true;
    _ended = true;
    _status = status;
    return false;
}

std::string CourseProcess::howItEnded() {
    if (running()) return "still running";
    if (WIFSIGNALED(_status)) return "ended by signal " + std::to_string(WTERMSIG(_status));
    return "exited with " + std::to_string(WEXITSTATUS(_status));
}

double CourseProcess::residentMb() const {
    std::ifstream in("/proc/" + std::to_string(_pid) + "/status");
    std::string line;
    // atof skips the blanks after the six characters of the label and stops at the unit: 204800 kB
    // gives 200.
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

double CourseProcess::mainThreadCpuMs() const {
    std::string pid = std::to_string(_pid);
    return taskCpuMs("/proc/" + pid + "/task/" + pid + "/schedstat");
}

double CourseProcess::processCpuMs() const {
    std::string tasks = "/proc/" + std::to_string(_pid) + "/task";
    double total = 0;
    if (DIR* d = opendir(tasks.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') total += taskCpuMs(tasks + "/" + e->d_name + "/schedstat");
        closedir(d);
    }
    return total;
}

int CourseProcess::threads() const {
    int n = 0;
    std::string tasks = "/proc/" + std::to_string(_pid) + "/task";
    if (DIR* d = opendir(tasks.c_str())) {
        while (dirent* e = readdir(d)) n += e->d_name[0] != '.';
        closedir(d);
    }
    return n;
}

void CourseProcess::listenForSound() {
    // Reset before arming: the other way round, a time the reader stores in between would be
    // overwritten with -1.
    _soundAt = -1;
    _listening = true;
}

void CourseProcess::readAudio() {
    // Opened without waiting, so a course that never opens its device cannot hold this thread.
    int fd = open(_fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return;
    std::vector<char> bytes;
    char chunk[65536];
    while (!_quit) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) continue;
        ssize_t got = read(fd, chunk, sizeof chunk);
        if (got <= 0) {
            usleep(2000);  // the writer is not there (yet, or any more)
            continue;
        }
        double at = nowMs();
        _audioBytes += static_cast<uint64_t>(got);
        bytes.insert(bytes.end(), chunk, chunk + got);
        // A read may end inside a sample: of 10 bytes, 8 are scanned and 2 stay in front of the
        // next chunk.
        size_t whole = bytes.size() / sizeof(float) * sizeof(float);
        bool sound = false;
        for (size_t i = 0; i < whole && !sound; i += sizeof(float)) {
            float v;
            std::memcpy(&v, bytes.data() + i, sizeof v);
            sound = std::fabs(v) > 1e-4f;
        }
        bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(whole));
        if (sound) _lastSoundAt = at;
        // exchange runs only for a chunk with sound, so silence leaves the listening armed and the
        // first audible chunk disarms it.
        if (sound && _listening.exchange(false)) _soundAt = at;
    }
    close(fd);
}

}  // namespace window_bench
