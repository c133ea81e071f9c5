/*
 * Makes the certificates that tests of HTTPS need, in memory and with a new P-256 key for each.
 * Authority, issued and self-signed certificates all come from Sign, which differs only in who
 * signs and which extension is added. OpenSSL's objects are held by owning pointers, its failures
 * become exceptions through Checked and Check, and what leaves the class is PEM text.
 */
#include "support/test_authority.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr long DAY_SECONDS = 24 * 60 * 60;

// The release function is part of the type, and the deleter is a lambda without captures, so no
// function has to be passed when a pointer is made.
template <class T, void (*release)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;
using KeyPtr = Owned<EVP_PKEY, EVP_PKEY_free>;
using X509Ptr = Owned<X509, X509_free>;

template <class T>
T* Checked(T* made) {
    if (!made) throw std::runtime_error("OpenSSL cannot make a test certificate");
    return made;
}

// OpenSSL's calls here report failure as 0 or less. The address of `result` merely stands for
// something that is not null, so that both helpers share one throw.
void Check(int result) {
    Checked(result > 0 ? &result : nullptr);
}

KeyPtr NewKey() {
    return KeyPtr(Checked(EVP_EC_gen("P-256")));
}

void Extend(X509* certificate, X509* issuer, int kind, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        Checked(X509V3_EXT_conf_nid(nullptr, &context, kind, value.c_str())));
    Check(X509_add_ext(certificate, extension.get(), -1));
}

/// What a certificate says of its holder. An authority's vouches for others, a server's for its address.
struct Holder {
    std::string_view name;
    int days;
    bool isAuthority;
};

/// `issuer` and `signer` are none for a certificate that signs itself.
X509Ptr Sign(EVP_PKEY* key, const Holder& holder, X509* issuer, EVP_PKEY* signer) {
    // Shared by all calls, so that certificates of one issuer do not repeat a serial number.
    static long serial = 1;

    X509Ptr certificate(Checked(X509_new()));
    X509* made = certificate.get();
    Check(X509_set_version(made, X509_VERSION_3));
    Check(ASN1_INTEGER_set(X509_get_serialNumber(made), serial++));
    // The start must lie before the end even for an expired certificate: 30 days gives a start one
    // day ago, while -2 gives a start three days ago and an end two days ago.
    Checked(X509_gmtime_adj(X509_getm_notBefore(made), std::min(-1, holder.days - 1) * DAY_SECONDS));
    Checked(X509_gmtime_adj(X509_getm_notAfter(made), holder.days * DAY_SECONDS));
    // A string of its own, because the length of -1 below makes OpenSSL look for a terminating
    // zero, which a view need not have.
    const std::string name(holder.name);
    X509_NAME* subject = X509_get_subject_name(made);
    Check(X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(name.c_str()),
                                     -1, -1, 0));
    Check(X509_set_issuer_name(made, issuer ? X509_get_subject_name(issuer) : subject));
    Check(X509_set_pubkey(made, key));
    if (holder.isAuthority) {
        Extend(made, made, NID_basic_constraints, "critical,CA:TRUE");
    } else {
        // Clients match an IP address against this extension, not against the common name.
        Extend(made, issuer ? issuer : made, NID_subject_alt_name, "IP:" + name);
    }
    // Comes last, since the signature covers all that was set above.
    Check(X509_sign(made, signer ? signer : key, EVP_sha256()));
    return certificate;
}

// `write` puts one object into a memory BIO. The text belongs to the BIO, so it is copied into the
// string before the BIO is freed.
template <class Write>
std::string Pem(Write write) {
    const Owned<BIO, BIO_free_all> memory(Checked(BIO_new(BIO_s_mem())));
    Check(write(memory.get()));
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<size_t>(size)};
}

// The null cipher and password leave the private key unencrypted, so a server can read it without
// asking for a passphrase.
TestAuthority::Identity Named(const X509Ptr& certificate, const KeyPtr& key) {
    return {Pem([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }), Pem([&](BIO* out) {
                return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

}  // namespace

// The key has to be declared before the certificate, whose initializer uses it. Both are replaced
// together with the authority, never alone.
struct TestAuthority::Keys {
    KeyPtr key = NewKey();
    X509Ptr certificate = Sign(key.get(), {"Lumbo test authority", 30, true}, nullptr, nullptr);
};

TestAuthority::TestAuthority() : _keys(std::make_unique<Keys>()) {}

// Defined here because destroying the unique_ptr needs the complete Keys, which the header only
// declares.
TestAuthority::~TestAuthority() = default;

std::string TestAuthority::Certificate() const {
    return Pem([&](BIO* out) { return PEM_write_bio_X509(out, _keys->certificate.get()); });
}

TestAuthority::Identity TestAuthority::Issue(std::string_view address, int days) const {
    const KeyPtr key = NewKey();
    return Named(Sign(key.get(), {address, days, false}, _keys->certificate.get(), _keys->key.get()), key);
}

TestAuthority::Identity TestAuthority::SelfSigned(std::string_view address) {
    const KeyPtr key = NewKey();
    // Without an issuer and a signer, Sign uses the certificate's own name and key, so no
    // authority can vouch for it.
    return Named(Sign(key.get(), {address, 30, false}, nullptr, nullptr), key);
}
