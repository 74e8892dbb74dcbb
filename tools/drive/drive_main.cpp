/*
 * Reads commands from standard input, one per line, and writes each answer as a line of JSON,
 * flushed at once for a program that waits for it. A failed command does not stop the script, but
 * makes the exit status a failure.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "drive/driver.hpp"

namespace {

void Answer(const lumaloo::Json& answer) {
    std::cout << answer.Dump() << '\n' << std::flush;
}

void AnswerFailure(const std::exception& error) {
    Answer(lumaloo::Json::Object{{"ok", false}, {"error", error.what()}});
}

}  // namespace

int main(int argc, char** argv) try {
    using namespace lumaloo;
    // Writing to a pipe whose reader has gone would otherwise end the process by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    Driver driver(LaunchOptions::ParseOrExit(
        argc, argv, "Plays Lumaloo without a window, by commands from standard input"));

    int status = EXIT_SUCCESS;
    for (std::string line; std::getline(std::cin, line);) {
        try {
            // Blank lines and comments give null and get no answer line.
            if (const Json answer = driver.Run(line); !answer.IsNull()) Answer(answer);
        } catch (const std::exception& error) {
            AnswerFailure(error);
            std::cerr << "failed: " << line << ": " << error.what() << '\n';
            status = EXIT_FAILURE;
        }
    }
    return status;
} catch (const std::exception& error) {
    std::cerr << "lumaloo-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
