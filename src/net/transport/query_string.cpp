#include "net/transport/query_string.hpp"

#include "engine/crypto/encoding.hpp"

namespace lumaloo::ObjectExtensions {

std::string MembersToQueryString(const Json& object) {
    std::vector<std::string> entries;
    for (const auto& [name, value] : object.Members()) {
        if (!value.IsNull()) entries.push_back(name + "=" + PercentEncode(value.AsText()));
    }
    return Join(entries, "&");
}

}  // namespace lumaloo::ObjectExtensions
