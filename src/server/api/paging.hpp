#pragma once

#include <cstdint>

#include "server/api/fields.hpp"

namespace lumaloo::server {

/// The part of a list that a request asks for.
struct Page {
    /// Reads "page", which counts from 1, and the field that gives the rows a page.
    static Page AskedIn(const Fields& fields, const char* sizeField);

    int64_t Offset() const { return (number - 1) * size; }
    /// The rows with the paging fields around them.
    Json Around(Json rows, int64_t total) const;

    int64_t number, size;
};

}  // namespace lumaloo::server
