#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/rsa.hpp"
#include "server/store/data_folder.hpp"

namespace lumaloo::server {

/// The RSA key that opens envelopes and the secret that signs timestamps. Both are kept in the data
/// folder. They are read or made at first use, because making an RSA key would hold up the start.
class Keys {
public:
    explicit Keys(const DataFolder& folder) : folder_(folder) {}

    const std::string& PublicPem() const { return Loaded().publicPem; }
    std::string Sign(int64_t timestamp) const;
    /// Joins what the Base64 pieces hold; nothing if one of them does not decipher.
    std::optional<std::string> Decipher(const std::vector<std::string>& pieces) const;

private:
    struct Material {
        RsaKey rsa;
        std::string publicPem;
        std::string signingSecret;
    };

    const Material& Loaded() const;

    const DataFolder& folder_;
    mutable std::mutex mutex_;
    mutable std::optional<Material> material_;
};

}  // namespace lumaloo::server
