/*
 * Builds the TLS context that the port's connections share, around a certificate and key held as
 * PEM text in the data folder. The constructor loads the stored pair and tests it against the
 * host; only when the test fails does it make a new pair and write both files. Either way the same
 * pair then goes into the context, and the certificate's PEM text stays in memory for callers.
 * OpenSSL objects are held by owning pointers, so a throw midway frees them.
 */
#include "server/http/certificate.hpp"

#include <stdexcept>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "engine/crypto/encoding.hpp"

namespace lumaloo::server {
namespace {

constexpr std::string_view kCertificateFile = "certificate.pem";
constexpr std::string_view kKeyFile = "certificate_key.pem";
constexpr int kLifeDays = 3650;
// With its top bit set, a serial is exactly 127 bits long: never zero, and positive in 16 bytes of
// DER without a padding byte.
constexpr int kSerialBits = 127;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// After Load either pointer may be null, so nothing may use the pair until Serves has accepted it.
// Make returns both set.
struct Identity {
    Owned<X509> certificate;
    Owned<EVP_PKEY> key;
};

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the server's certificate cannot be made");
}

// The BIO reads the text in place without copying it, so the text must outlive it.
Owned<BIO> Reader(const std::string& text) {
    return {BIO_new_mem_buf(text.data(), static_cast<int>(text.size())), &BIO_free_all};
}

template <class Write>
std::string Written(const Write& write) {
    // The BIO owns the buffer, so the text is copied out before it is freed on return.
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), &BIO_free_all);
    Check(write(memory.get()) == 1);
    BUF_MEM* buffer = nullptr;
    BIO_get_mem_ptr(memory.get(), &buffer);
    return {buffer->data, buffer->length};
}

// Missing or unreadable text gives a null pointer rather than a throw, which leaves the decision
// to Serves.
Identity Load(const std::string& certificatePem, const std::string& keyPem) {
    return {{PEM_read_bio_X509(Reader(certificatePem).get(), nullptr, nullptr, nullptr), &X509_free},
            {PEM_read_bio_PrivateKey(Reader(keyPem).get(), nullptr, nullptr, nullptr), &EVP_PKEY_free}};
}

bool IsIpAddress(const std::string& host) {
    return Owned<ASN1_OCTET_STRING>(a2i_IPADDRESS(host.c_str()), &ASN1_OCTET_STRING_free) != nullptr;
}

bool Serves(const Identity& identity, const std::string& host) {
    X509* certificate = identity.certificate.get();
    if (!certificate || !identity.key || X509_check_private_key(certificate, identity.key.get()) != 1)
        return false;
    // The comparison gives 0 for a time it cannot read, so such a certificate counts as run out
    // too.
    if (X509_cmp_current_time(X509_get0_notAfter(certificate)) <= 0) return false;
    // Addresses and names are different kinds of entry in a certificate, and each needs its own
    // check.
    return IsIpAddress(host) ? X509_check_ip_asc(certificate, host.c_str(), 0) == 1
                             : X509_check_host(certificate, host.data(), host.size(), 0, nullptr) == 1;
}

void AddExtension(X509* certificate, int kind, const std::string& value) {
    const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str()),
                                          &X509_EXTENSION_free);
    Check(extension && X509_add_ext(certificate, extension.get(), -1) == 1);
}

/// An elliptic-curve key takes a millisecond to make, where an RSA key would hold up the game's start.
Identity Make(const std::string& host) {
    Identity made{{X509_new(), &X509_free}, {EVP_EC_gen("P-256"), &EVP_PKEY_free}};
    X509* certificate = made.certificate.get();
    const Owned<BIGNUM> serial(BN_new(), &BN_free);
    Check(certificate && made.key &&
          BN_rand(serial.get(), kSerialBits, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) == 1);

    X509_set_version(certificate, X509_VERSION_3);
    BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate));
    // Starting a day back lets a client whose clock runs somewhat behind accept a new certificate.
    X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, nullptr);
    X509_time_adj_ex(X509_getm_notAfter(certificate), kLifeDays, 0, nullptr);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, BytesOf("Lumaloo server"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, made.key.get());
    AddExtension(certificate, NID_ext_key_usage, "serverAuth");
    AddExtension(certificate, NID_subject_alt_name,
                 (IsIpAddress(host) ? "IP:" : "DNS:") + host + ",DNS:localhost,IP:127.0.0.1,IP:::1");
    // Signing comes last, since the signature covers every field set above. It returns the
    // signature's length, not 1.
    Check(X509_sign(certificate, made.key.get(), EVP_sha256()) > 0);
    return made;
}

}  // namespace

Certificate::Certificate(const DataFolder& folder, const std::string& host)
    : pem_(folder.Read(kCertificateFile).value_or("")),
      context_(SSL_CTX_new(TLS_server_method()), &SSL_CTX_free) {
    Identity identity = Load(pem_, folder.Read(kKeyFile).value_or(""));
    if (!Serves(identity, host)) {
        identity = Make(host);
        pem_ = Written([&](BIO* out) { return PEM_write_bio_X509(out, identity.certificate.get()); });
        // The key goes first: if the run stops before the certificate is written, the old
        // certificate no longer matches the key, and the next start makes a new pair.
        folder.Write(kKeyFile, Written([&](BIO* out) {
                         return PEM_write_bio_PKCS8PrivateKey(out, identity.key.get(), nullptr, nullptr, 0,
                                                              nullptr, nullptr);
                     }));
        folder.Write(kCertificateFile, pem_);
    }
    // Failed loads and checks leave entries in this thread's error queue, which SSL_get_error
    // would later take for a connection's own.
    ERR_clear_error();

    SSL_CTX* context = context_.get();
    // TLS 1.2 offers only the suites that encrypt and authenticate in one (AEAD) and exchange keys
    // afresh each time; every suite of TLS 1.3 is of that kind already.
    Check(context && SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) == 1 &&
          SSL_CTX_set_cipher_list(context, "ECDHE+AESGCM:ECDHE+CHACHA20:!aNULL") == 1 &&
          SSL_CTX_use_certificate(context, identity.certificate.get()) == 1 &&
          SSL_CTX_use_PrivateKey(context, identity.key.get()) == 1);
    // The game connects anew for each request, and the larger curves cost ten times as much.
    SSL_CTX_set1_groups_list(context, "X25519:P-256");
    // It never resumes a session, so tickets and a cache would only cost time.
    SSL_CTX_set_num_tickets(context, 0);
    SSL_CTX_set_session_cache_mode(context, SSL_SESS_CACHE_OFF);
    SSL_CTX_set_mode(context, SSL_MODE_NO_AUTO_CHAIN);
}

}  // namespace lumaloo::server
