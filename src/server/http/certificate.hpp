#pragma once

#include <memory>
#include <string>

#include "server/store/data_folder.hpp"

struct ssl_ctx_st;

namespace lumaloo::server {

/// The server's self-signed certificate, for the given host and for loopback. It is kept in the data
/// folder, and made anew when it is missing, has run out or does not name the host.
class Certificate {
public:
    Certificate(const DataFolder& folder, const std::string& host);

    const std::string& Pem() const { return pem_; }
    /// For TLS 1.2 and later. It lives as long as the certificate.
    ssl_ctx_st* TlsContext() const { return context_.get(); }

private:
    std::string pem_;
    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> context_;
};

}  // namespace lumaloo::server
