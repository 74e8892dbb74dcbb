#pragma once

#include <string>

#include "engine/json/record.hpp"

namespace lumaloo::ObjectExtensions {

/// "name=value&name=value" of the members that are not null, the values escaped.
std::string MembersToQueryString(const Json& object);

/// The query of a record, or of a Maybe of one.
template <class T>
std::string ToFullQueryString(const T& record) {
    return MembersToQueryString(ToJson(record));
}

}  // namespace lumaloo::ObjectExtensions
