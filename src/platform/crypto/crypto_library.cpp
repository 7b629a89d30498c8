#include "platform/crypto/crypto_library.h"

#include "platform/os/shared_library.h"

namespace zepir {

const CryptoLibrary& crypto()
{
    return functionsOf<CryptoLibrary>(
        "libcrypto.so.3", "šifrování a certifikáty", [](const SharedLibrary& library, auto& found) {
            library.find(
                found.X509_free, "X509_free", found.X509_get_subject_name, "X509_get_subject_name",
                found.X509_get_issuer_name, "X509_get_issuer_name", found.X509_get0_notAfter, "X509_get0_notAfter",
                found.X509_get0_notBefore, "X509_get0_notBefore", found.X509_get0_serialNumber,
                "X509_get0_serialNumber", found.X509_get_serialNumber, "X509_get_serialNumber",
                found.X509_NAME_get_text_by_NID, "X509_NAME_get_text_by_NID", found.X509_NAME_entry_count,
                "X509_NAME_entry_count", found.X509_NAME_get_entry, "X509_NAME_get_entry",
                found.X509_NAME_ENTRY_get_data, "X509_NAME_ENTRY_get_data", found.X509_NAME_ENTRY_get_object,
                "X509_NAME_ENTRY_get_object", found.d2i_X509, "d2i_X509", found.d2i_X509_AUX, "d2i_X509_AUX",
                found.i2d_X509, "i2d_X509", found.d2i_PKCS12, "d2i_PKCS12", found.PKCS12_parse, "PKCS12_parse",
                found.PKCS12_free, "PKCS12_free", found.ASN1_TIME_to_tm, "ASN1_TIME_to_tm", found.ASN1_STRING_get0_data,
                "ASN1_STRING_get0_data", found.ASN1_STRING_length, "ASN1_STRING_length", found.ASN1_STRING_to_UTF8,
                "ASN1_STRING_to_UTF8", found.ASN1_INTEGER_to_BN, "ASN1_INTEGER_to_BN", found.BN_bn2hex, "BN_bn2hex",
                found.BN_free, "BN_free", found.OBJ_nid2sn, "OBJ_nid2sn", found.OBJ_obj2nid, "OBJ_obj2nid",
                found.BIO_new_mem_buf, "BIO_new_mem_buf", found.BIO_free, "BIO_free", found.PEM_read_bio,
                "PEM_read_bio", found.EVP_PKEY_free, "EVP_PKEY_free", found.EVP_MD_CTX_new, "EVP_MD_CTX_new",
                found.EVP_MD_CTX_free, "EVP_MD_CTX_free", found.EVP_DigestSignInit, "EVP_DigestSignInit",
                found.EVP_DigestSign, "EVP_DigestSign", found.EVP_sha256, "EVP_sha256", found.EVP_Digest, "EVP_Digest",
                found.EVP_CIPHER_CTX_new, "EVP_CIPHER_CTX_new", found.EVP_CIPHER_CTX_free, "EVP_CIPHER_CTX_free",
                found.EVP_EncryptInit, "EVP_EncryptInit", found.EVP_EncryptUpdate, "EVP_EncryptUpdate",
                found.EVP_aes_128_cbc, "EVP_aes_128_cbc", found.EVP_aes_256_cbc, "EVP_aes_256_cbc", found.CRYPTO_free,
                "CRYPTO_free", found.OPENSSL_sk_num, "OPENSSL_sk_num", found.OPENSSL_sk_value, "OPENSSL_sk_value",
                found.OPENSSL_sk_pop_free, "OPENSSL_sk_pop_free");
        });
}

} // namespace zepir
