#pragma once

#include "server/config/config.hpp"
#include "server/http/file_body.hpp"
#include "server/http/message.hpp"
#include "server/site/addresses.hpp"
#include "server/store/data_folder.hpp"

namespace lumaloo::server {

/// The file server: pages, QR pictures, the network time and the update package. Nothing on it is private.
class Site {
public:
    Site(const Config& config, const Addresses& addresses, const DataFolder& folder)
        : config_(config), addresses_(addresses), folder_(folder) {}

    HttpReply Serve(const HttpCall& call, int64_t nowSeconds) const;

private:
    const Config& config_;
    const Addresses& addresses_;
    const DataFolder& folder_;
    /// The package's open versions, shared by every download, whichever thread answers it.
    mutable FileShelf shelf_;
};

}  // namespace lumaloo::server
