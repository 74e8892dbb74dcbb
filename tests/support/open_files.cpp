#include "support/open_files.hpp"

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace lumaloo {
namespace {

std::filesystem::path FolderOf(pid_t process) {
    return "/proc/" + (process == 0 ? std::string("self") : std::to_string(process)) + "/fd";
}

}  // namespace

int DescriptorsOn(const std::string& path, pid_t process) {
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(process), error)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        count += target == path || target == path + " (deleted)";
    }
    return count;
}

NoFileLeft::NoFileLeft() {
    getrlimit(RLIMIT_NOFILE, &before_);
    // A new descriptor takes the lowest number that is free, and none can at or beyond the limit.
    const int lowest = open("/dev/null", O_RDONLY | O_CLOEXEC);
    close(lowest);
    rlimit lowered = before_;
    lowered.rlim_cur = static_cast<rlim_t>(lowest);
    setrlimit(RLIMIT_NOFILE, &lowered);
}

NoFileLeft::~NoFileLeft() {
    setrlimit(RLIMIT_NOFILE, &before_);
}

}  // namespace lumaloo
