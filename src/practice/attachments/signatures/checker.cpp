#include "practice/attachments/signature_module.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <QScopeGuard>

#include <memory>
#include <mutex>

namespace zepir {
namespace {

void ignoreMessage(void*, const char*, ...) {}

bool startLibrary()
{
    static const bool started = [] {
        xmlInitParser();
        // What the parser has to say of a bad file is the one error that the caller gets.
        xmlSetGenericErrorFunc(nullptr, ignoreMessage);
        xmlSetStructuredErrorFunc(nullptr, [](void*, xmlErrorPtr) {});
        const bool ready = xmlSecInit() >= 0 && xmlSecCheckVersion() == 1 && xmlSecCryptoAppInit(nullptr) >= 0 &&
                           xmlSecCryptoInit() >= 0;
        // A signature that does not hold is an answer, not an error to be printed.
        xmlSecErrorsDefaultCallbackEnableOutput(0);
        return ready;
    }();
    return started;
}

std::vector<xmlNodePtr> signaturesIn(xmlNodePtr node)
{
    std::vector<xmlNodePtr> found;
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        if (xmlSecCheckNodeName(node, xmlSecNodeSignature, xmlSecDSigNs))
            found.push_back(node);
        else
            for (xmlNodePtr inner : signaturesIn(node->children))
                found.push_back(inner);
    }
    return found;
}

/// The first certificate in the signature's KeyInfo.
std::unique_ptr<X509, decltype(&X509_free)> certificateOf(xmlNodePtr signature)
{
    std::unique_ptr<X509, decltype(&X509_free)> none(nullptr, X509_free);
    xmlNodePtr node = xmlSecFindNode(signature, xmlSecNodeX509Certificate, xmlSecDSigNs);
    if (!node)
        return none;
    xmlChar* content = xmlNodeGetContent(node);
    const QByteArray der = QByteArray::fromBase64(QByteArray(reinterpret_cast<const char*>(content)).simplified());
    xmlFree(content);
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
    return {d2i_X509(nullptr, &bytes, long(der.size())), X509_free};
}

QString nameOf(const X509_NAME* name)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    if (!out ||
        X509_NAME_print_ex(out.get(), name, 0, XN_FLAG_SEP_CPLUS_SPC | XN_FLAG_FN_SN | ASN1_STRFLGS_UTF8_CONVERT) < 0)
        return {};
    char* text = nullptr;
    const long length = BIO_get_mem_data(out.get(), &text);
    return QString::fromUtf8(text, length);
}

QString serialOf(X509* certificate)
{
    std::unique_ptr<BIGNUM, decltype(&BN_free)> number(ASN1_INTEGER_to_BN(X509_get_serialNumber(certificate), nullptr),
                                                       BN_free);
    if (!number)
        return {};
    char* hex = BN_bn2hex(number.get());
    const QString text = QString::fromLatin1(hex);
    OPENSSL_free(hex);
    return text;
}

QByteArray derOf(X509* certificate)
{
    unsigned char* bytes = nullptr;
    const int length = i2d_X509(certificate, &bytes);
    if (length <= 0)
        return {};
    const QByteArray der(reinterpret_cast<const char*>(bytes), length);
    OPENSSL_free(bytes);
    return der;
}

/// The system's trusted roots, read once: reading them anew was most of the work of every check.
X509_STORE* trustedRoots()
{
    static const std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> roots = [] {
        std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(), X509_STORE_free);
        if (store && X509_STORE_set_default_paths(store.get()) != 1)
            store.reset();
        return store;
    }();
    return roots.get();
}

bool isTrusted(X509* certificate, xmlNodePtr signature)
{
    X509_STORE* const store = trustedRoots();
    if (!store)
        return false;
    // The other certificates that the signature carries may be the intermediate ones.
    std::unique_ptr<STACK_OF(X509), void (*)(STACK_OF(X509)*)> chain(
        sk_X509_new_null(), [](STACK_OF(X509) * stack) { sk_X509_pop_free(stack, X509_free); });
    for (xmlNodePtr node = xmlSecFindNode(signature, xmlSecNodeX509Certificate, xmlSecDSigNs); node;
         node = xmlSecFindSibling(node->next, xmlSecNodeX509Certificate, xmlSecDSigNs)) {
        xmlChar* content = xmlNodeGetContent(node);
        const QByteArray der = QByteArray::fromBase64(QByteArray(reinterpret_cast<const char*>(content)).simplified());
        xmlFree(content);
        const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
        if (X509* other = d2i_X509(nullptr, &bytes, long(der.size())))
            sk_X509_push(chain.get(), other);
    }
    std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> context(X509_STORE_CTX_new(), X509_STORE_CTX_free);
    return context && X509_STORE_CTX_init(context.get(), store, certificate, chain.get()) == 1 &&
           X509_verify_cert(context.get()) == 1;
}

/// One manager of keys for every check, as making one reads the system's whole bundle of roots again.
xmlSecKeysMngrPtr keysManager()
{
    static const std::unique_ptr<xmlSecKeysMngr, decltype(&xmlSecKeysMngrDestroy)> keys = [] {
        std::unique_ptr<xmlSecKeysMngr, decltype(&xmlSecKeysMngrDestroy)> made(xmlSecKeysMngrCreate(),
                                                                               xmlSecKeysMngrDestroy);
        if (made && xmlSecCryptoAppDefaultKeysMngrInit(made.get()) < 0)
            made.reset();
        return made;
    }();
    return keys.get();
}

SignatureCheck check(xmlNodePtr signature)
{
    SignatureCheck result;
    auto certificate = certificateOf(signature);
    if (certificate) {
        result.signer = nameOf(X509_get_subject_name(certificate.get()));
        result.issuer = nameOf(X509_get_issuer_name(certificate.get()));
        result.serial = serialOf(certificate.get());
        result.certificate = derOf(certificate.get());
        result.trusted = isTrusted(certificate.get(), signature);
    }
    xmlSecKeysMngrPtr keys = keysManager();
    if (!keys) {
        result.problem = "Nelze připravit ověření podpisu.";
        return result;
    }
    xmlSecDSigCtxPtr context = xmlSecDSigCtxCreate(keys);
    const auto dropContext = qScopeGuard([context] { xmlSecDSigCtxDestroy(context); });
    if (!context) {
        result.problem = "Nelze připravit ověření podpisu.";
        return result;
    }
    // Whether the certificate is trusted is told apart; here only the document's integrity counts.
    context->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
    // A reference may only point into the document itself.
    context->enabledReferenceUris = xmlSecTransformUriTypeEmpty | xmlSecTransformUriTypeSameDocument;
    if (xmlSecDSigCtxVerify(context, signature) < 0) {
        result.problem = "Podpis nelze ověřit: chybí klíč nebo je poškozený.";
        return result;
    }
    result.unchanged = context->status == xmlSecDSigStatusSucceeded;
    return result;
}

} // namespace

bool zepirCheckSignatures(const QByteArray& xml, std::vector<SignatureCheck>& checks, QString& problem)
{
    static std::mutex serial;
    const std::lock_guard lock(serial);
    if (!startLibrary()) {
        problem = "Knihovna pro ověření podpisu není k dispozici.";
        return false;
    }
    xmlDocPtr document = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, nullptr,
                                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!document || !xmlDocGetRootElement(document)) {
        xmlFreeDoc(document);
        problem = "Soubor není platný dokument XML.";
        return false;
    }
    const auto freeing = qScopeGuard([document] { xmlFreeDoc(document); });
    static const xmlChar* ids[] = {BAD_CAST "Id", BAD_CAST "ID", BAD_CAST "id", nullptr};
    xmlSecAddIDs(document, xmlDocGetRootElement(document), ids);
    const std::vector<xmlNodePtr> signatures = signaturesIn(xmlDocGetRootElement(document));
    if (signatures.empty()) {
        problem = "Dokument neobsahuje elektronický podpis.";
        return false;
    }
    for (xmlNodePtr signature : signatures)
        checks.push_back(check(signature));
    return true;
}

} // namespace zepir
