#include "server_program.hpp"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>

namespace lumaloo {

ServerProgram::ServerProgram(const std::string& program, const std::string& dataDir,
                             const std::string& options, size_t mostOpenFiles,
                             const std::string& environment) {
    // The shell tells its own process number, which the server then takes over, through env when it has
    // an environment of its own. The shell's ulimit sets the hard limit with the soft one.
    const std::string limit = mostOpenFiles > 0 ? "ulimit -n " + std::to_string(mostOpenFiles) + " && " : "";
    const std::string command = limit + "echo $$; exec " +
                                (environment.empty() ? "" : "env " + environment + " ") + "'" + program +
                                "' --listen 127.0.0.1:0 --data-dir '" + dataDir + "' " + options;
    output_.reset(popen(command.c_str(), "r"));
    char address[256] = "", siteAddress[256] = "";
    if (!output_ || std::fscanf(output_.get(), "%d Serving the API at %255s Serving the pages at %255s",
                                &process_, address, siteAddress) != 3) {
        throw std::runtime_error("the server did not start");
    }
    address_ = address;
    siteAddress_ = siteAddress;
}

int ServerProgram::PortOf(const std::string& address) {
    // The number after the last colon, which a path may follow.
    return std::atoi(address.c_str() + address.rfind(':') + 1);
}

std::string ServerProgram::FilesFolder() const {
    return "/proc/" + std::to_string(process_) + "/fd";
}

size_t ServerProgram::OpenFiles() const {
    std::error_code error;
    const std::filesystem::directory_iterator files(FilesFolder(), error);
    return static_cast<size_t>(std::distance(files, {}));
}

size_t ServerProgram::LowestFreeFile() const {
    std::set<size_t> held;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(FilesFolder(), error))
        held.insert(std::strtoul(file.path().filename().c_str(), nullptr, 10));
    size_t lowest = 0;
    while (held.contains(lowest)) ++lowest;
    return lowest;
}

bool ServerProgram::LeaveFiles(size_t more) const {
    return LimitFiles(OpenFiles() + more);
}

bool ServerProgram::LimitFiles(size_t most) const {
    rlimit limit{};
    if (prlimit(process_, RLIMIT_NOFILE, nullptr, &limit) != 0) return false;
    limit.rlim_cur = most;
    return prlimit(process_, RLIMIT_NOFILE, &limit, nullptr) == 0;
}

void ServerProgram::Kill() {
    if (output_) kill(process_, SIGKILL);
    output_.reset();
}

std::optional<int> ServerProgram::Stop(std::chrono::milliseconds patience) {
    using namespace std::chrono_literals;
    if (!output_) return std::nullopt;
    kill(process_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(process_, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    if (ended == 0) {
        Kill();
        return std::nullopt;
    }
    if (ended < 0) {
        // Reaped by someone else: its status is lost, and its number may be another's by now.
        output_.reset();
        return std::nullopt;
    }
    // Reaped here, so that closing the pipe does not wait for it again.
    output_.reset();
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace lumaloo
