/*
 * Gathers the machine's names from `uname` and an identifier that is kept in the data directory
 * between runs.
 */
#include "engine/core/system_info.hpp"

#include <sys/utsname.h>

#include "engine/core/log.hpp"
#include "engine/crypto/digest.hpp"
#include "engine/crypto/encoding.hpp"
#include "engine/files/files.hpp"

namespace lumaloo {
namespace {

constexpr size_t kIdentifierBytes = 16;

std::string LastingIdentifier(const std::string& dataDir) {
    std::string fresh = ToLowerHex(SecureRandomBytes(kIdentifierBytes));
    if (dataDir.empty()) return fresh;
    const std::string path = dataDir + "/device-id";
    try {
        const std::string stored = ReadFile(path).value_or("");
        // The length is the only test: 16 bytes make 32 hex digits, and a stored text of another
        // length, or none, is replaced.
        if (stored.size() == fresh.size()) return stored;
        WriteFileAtomically(path, fresh);
    } catch (const FileError& error) {
        // Not fatal: the fresh identifier is still returned.
        Log::Warning("The device identifier is not kept: {}", error.what());
    }
    return fresh;
}

}  // namespace

SystemInfo::SystemInfo() : deviceUniqueIdentifier(LastingIdentifier(World::Current().Options().dataDir)) {
    // Zeroed, so that a failing `uname` leaves empty strings.
    utsname system{};
    uname(&system);
    deviceModel = system.machine;
    deviceName = system.nodename;
    operatingSystemFamily = system.sysname;
    operatingSystem = operatingSystemFamily + " " + system.release;
}

}  // namespace lumaloo
