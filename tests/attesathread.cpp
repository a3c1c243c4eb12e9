// LeakSanitizer's check at exit stops every thread of the process. Qt's threads are detached, so
// a worker of Qt's thread pool (large images are scaled on it) can still be unwinding when main
// returns, and stopping it then can crash the checker ("Tracer caught signal 11"). Static
// destructors run before that check: this one lets such threads end first.

#include <chrono>
#include <filesystem>
#include <iterator>
#include <thread>

namespace {
struct AttesaThread {
    ~AttesaThread()
    {
        // A thread that never ends (D-Bus's, under X) only costs the wait's bound.
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        std::error_code errore;
        while (std::distance(std::filesystem::directory_iterator("/proc/self/task", errore),
                             std::filesystem::directory_iterator()) > 1
               && !errore && std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
} attesa;
} // namespace
