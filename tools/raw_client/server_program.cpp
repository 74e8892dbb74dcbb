#include "server_program.hpp"

#include <csignal>
#include <stdexcept>

namespace lumaloo {

ServerProgram::ServerProgram(const std::string& program, const std::string& dataDir,
                             const std::string& options) {
    // The shell tells its own process number, which the server then takes over.
    const std::string command =
        "echo $$; exec '" + program + "' --listen 127.0.0.1:0 --data-dir '" + dataDir + "' " + options;
    output_.reset(popen(command.c_str(), "r"));
    char address[256] = "";
    if (!output_ || std::fscanf(output_.get(), "%d Serving the API at %255s", &process_, address) != 2) {
        throw std::runtime_error("the server did not start");
    }
    address_ = address;
}

void ServerProgram::Kill() {
    if (output_) kill(process_, SIGKILL);
    output_.reset();
}

}  // namespace lumaloo
