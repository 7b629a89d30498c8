#pragma once

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

namespace zepir {

/// The functions of OpenSSL's libcrypto that the program calls. The library is loaded at the first certificate,
/// signature or enciphered file: the program's start does without it.
struct CryptoLibrary {
    decltype(&::X509_free) X509_free;
    decltype(&::X509_get_subject_name) X509_get_subject_name;
    decltype(&::X509_get_issuer_name) X509_get_issuer_name;
    decltype(&::X509_get0_notAfter) X509_get0_notAfter;
    decltype(&::X509_get0_notBefore) X509_get0_notBefore;
    decltype(&::X509_get0_serialNumber) X509_get0_serialNumber;
    decltype(&::X509_get_serialNumber) X509_get_serialNumber;
    decltype(&::X509_NAME_get_text_by_NID) X509_NAME_get_text_by_NID;
    decltype(&::X509_NAME_entry_count) X509_NAME_entry_count;
    decltype(&::X509_NAME_get_entry) X509_NAME_get_entry;
    decltype(&::X509_NAME_ENTRY_get_data) X509_NAME_ENTRY_get_data;
    decltype(&::X509_NAME_ENTRY_get_object) X509_NAME_ENTRY_get_object;
    decltype(&::d2i_X509) d2i_X509;
    decltype(&::d2i_X509_AUX) d2i_X509_AUX;
    decltype(&::i2d_X509) i2d_X509;
    decltype(&::d2i_PKCS12) d2i_PKCS12;
    decltype(&::PKCS12_parse) PKCS12_parse;
    decltype(&::PKCS12_free) PKCS12_free;
    decltype(&::ASN1_TIME_to_tm) ASN1_TIME_to_tm;
    decltype(&::ASN1_STRING_get0_data) ASN1_STRING_get0_data;
    decltype(&::ASN1_STRING_length) ASN1_STRING_length;
    decltype(&::ASN1_STRING_to_UTF8) ASN1_STRING_to_UTF8;
    decltype(&::ASN1_INTEGER_to_BN) ASN1_INTEGER_to_BN;
    decltype(&::BN_bn2hex) BN_bn2hex;
    decltype(&::BN_free) BN_free;
    decltype(&::OBJ_nid2sn) OBJ_nid2sn;
    decltype(&::OBJ_obj2nid) OBJ_obj2nid;
    decltype(&::BIO_new_mem_buf) BIO_new_mem_buf;
    decltype(&::BIO_free) BIO_free;
    decltype(&::PEM_read_bio) PEM_read_bio;
    decltype(&::EVP_PKEY_free) EVP_PKEY_free;
    decltype(&::EVP_MD_CTX_new) EVP_MD_CTX_new;
    decltype(&::EVP_MD_CTX_free) EVP_MD_CTX_free;
    decltype(&::EVP_DigestSignInit) EVP_DigestSignInit;
    decltype(&::EVP_DigestSign) EVP_DigestSign;
    decltype(&::EVP_sha256) EVP_sha256;
    decltype(&::EVP_Digest) EVP_Digest;
    decltype(&::EVP_CIPHER_CTX_new) EVP_CIPHER_CTX_new;
    decltype(&::EVP_CIPHER_CTX_free) EVP_CIPHER_CTX_free;
    decltype(&::EVP_EncryptInit) EVP_EncryptInit;
    decltype(&::EVP_EncryptUpdate) EVP_EncryptUpdate;
    decltype(&::EVP_aes_128_cbc) EVP_aes_128_cbc;
    decltype(&::EVP_aes_256_cbc) EVP_aes_256_cbc;
    decltype(&::CRYPTO_free) CRYPTO_free;
    decltype(&::OPENSSL_sk_num) OPENSSL_sk_num;
    decltype(&::OPENSSL_sk_value) OPENSSL_sk_value;
    decltype(&::OPENSSL_sk_pop_free) OPENSSL_sk_pop_free;

    void free(void* memory) const { CRYPTO_free(memory, OPENSSL_FILE, OPENSSL_LINE); }
};

/// Throws Failure where the library or one of its functions is missing.
const CryptoLibrary& crypto();

} // namespace zepir
