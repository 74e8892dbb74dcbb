#pragma once

#include <string>

#include <sys/resource.h>
#include <sys/types.h>

namespace lumaloo {

/// The descriptors that the process holds open on the file at the path, or on one that was there
/// before it was removed or renamed over.
int DescriptorsOn(const std::string& path, pid_t process = 0);

/// Lowers the limit on open files of this process, so that no more can be opened, until it goes.
class NoFileLeft {
public:
    NoFileLeft();
    ~NoFileLeft();
    NoFileLeft(const NoFileLeft&) = delete;
    NoFileLeft& operator=(const NoFileLeft&) = delete;

private:
    rlimit before_{};
};

}  // namespace lumaloo
