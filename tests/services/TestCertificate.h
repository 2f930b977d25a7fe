// A self-signed certificate for "localhost" and 127.0.0.1, made at test time, serving both as
// the server's certificate and as the client's trusted authority.
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <string>

namespace servicestest {

// The key of every test certificate of the process: generating an RSA key is nearly all of a
// certificate's cost, and no test tells two certificates apart by their key.
inline EVP_PKEY *TestCertificateKey() {
    static EVP_PKEY *const key = EVP_RSA_gen(2048);
    return key;
}

inline bool MakeTestCertificate(const std::string &certFile, const std::string &keyFile) {
    EVP_PKEY *key = TestCertificateKey();
    X509 *cert = X509_new();
    bool ok = key && cert;
    if (ok) {
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
        X509_set_pubkey(cert, key);
        X509_NAME *name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("localhost"), -1,
                                   -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
        const std::pair<int, const char *> extensions[] = {{NID_basic_constraints, "critical,CA:TRUE"},
                                                           {NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"}};
        for (const auto &[nid, value] : extensions) {
            X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
            ok = ok && extension && X509_add_ext(cert, extension, -1) == 1;
            X509_EXTENSION_free(extension);
        }
        ok = ok && X509_sign(cert, key, EVP_sha256()) > 0;
    }
    if (ok) {
        FILE *c = std::fopen(certFile.c_str(), "w");
        FILE *k = std::fopen(keyFile.c_str(), "w");
        ok = c && k && PEM_write_X509(c, cert) == 1 &&
             PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
        if (c)
            std::fclose(c);
        if (k)
            std::fclose(k);
    }
    X509_free(cert);
    return ok;
}

} // namespace servicestest
