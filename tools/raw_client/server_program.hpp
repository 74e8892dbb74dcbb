#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include <sys/types.h>

namespace lumaloo {

/// lumaloo-server as a program of its own, on a free loopback port, until it is killed or dropped.
class ServerProgram {
public:
    /// The extra options are written as on a command line. Throws a std::runtime_error when the server
    /// does not start.
    ServerProgram(const std::string& program, const std::string& dataDir, const std::string& options = "");
    ~ServerProgram() { Kill(); }

    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    /// At once, as a power cut would.
    void Kill();
    /// The API's base address.
    const std::string& Address() const { return address_; }
    pid_t Process() const { return process_; }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> output_{nullptr, &pclose};
    pid_t process_ = 0;
    std::string address_;
};

}  // namespace lumaloo
