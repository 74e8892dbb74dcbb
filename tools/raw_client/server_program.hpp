#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <sys/types.h>

namespace lumaloo {

/// lumaloo-server as a program of its own, on a free loopback port, until it is stopped, killed or dropped.
class ServerProgram {
public:
    /// The extra options are written as on a command line, and so is `environment`, as NAME=VALUE words
    /// that the server is started with. Unless `mostOpenFiles` is 0, the server may open no more files
    /// than that, as under a system's hard limit. Throws a std::runtime_error when the server does not
    /// start.
    ServerProgram(const std::string& program, const std::string& dataDir, const std::string& options = "",
                  size_t mostOpenFiles = 0, const std::string& environment = "");
    ~ServerProgram() { Kill(); }

    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    /// At once, as a power cut would.
    void Kill();
    /// As an operator would, with SIGTERM: its exit status, once it has ended. One that has not ended
    /// within the patience is killed, and gives nothing.
    std::optional<int> Stop(std::chrono::milliseconds patience);
    /// The API's base address.
    const std::string& Address() const { return address_; }
    /// The base address of the pages, over plain HTTP.
    const std::string& SiteAddress() const { return siteAddress_; }
    /// The loopback ports of the two.
    int Port() const { return PortOf(address_); }
    int SitePort() const { return PortOf(siteAddress_); }
    pid_t Process() const { return process_; }
    /// The descriptors that the server holds open.
    size_t OpenFiles() const;
    /// The lowest number that none of its descriptors holds: the one that its next file would take.
    size_t LowestFreeFile() const;
    /// Lets the server open no more files than it holds now and `more`, as though the system had run out:
    /// false if that could not be set.
    bool LeaveFiles(size_t more) const;
    /// Sets the server's limit on open files, as another process may while it runs, below numbers that it
    /// holds as well: false if that could not be set.
    bool LimitFiles(size_t most) const;

private:
    static int PortOf(const std::string& address);
    /// Where the kernel lists its descriptors.
    std::string FilesFolder() const;

    std::unique_ptr<FILE, int (*)(FILE*)> output_{nullptr, &pclose};
    pid_t process_ = 0;
    std::string address_;
    std::string siteAddress_;
};

}  // namespace lumaloo
