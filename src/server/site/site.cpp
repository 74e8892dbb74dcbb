#include "server/site/site.hpp"

namespace lumaloo::server {

HttpReply Site::Serve(const HttpCall&, int64_t) const {
    (void)config_, (void)addresses_, (void)folder_;
    return {.status = HttpStatus::NotFound};
}

}  // namespace lumaloo::server
