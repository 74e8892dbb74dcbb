/*
 * Checks which page a request wants and wraps the rows found in paging fields.
 */
#include "server/api/paging.hpp"

#include <nlohmann/json.hpp>

#include "server/books/refusal.hpp"

namespace lumaloo::server {

Page Page::AskedIn(const Fields& fields, const char* sizeField) {
    constexpr int64_t kMostRows = 100;
    const Page page{fields.Integer("page"), fields.Integer(sizeField)};
    Require(page.number >= 1 && page.size >= 1 && page.size <= kMostRows, kBadRequest);
    return page;
}

Json Page::Around(Json rows, int64_t total) const {
    // The last page is rounded up: 41 rows at 20 a page give (41 + 19) / 20 = 3.
    return {{"total", total},
            {"per_page", size},
            {"current_page", number},
            {"last_page", std::max<int64_t>(1, (total + size - 1) / size)},
            {"data", std::move(rows)}};
}

}  // namespace lumaloo::server
