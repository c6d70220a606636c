/*
 * Verifies signed updates with OpenSSL's Ed25519. ParseUpdatePublicKey turns the Base64 setting
 * into the 32 raw key bytes. VerifyEd25519Signature checks one message in a single call.
 * VerifyFileSignature maps or reads a whole file, passes its bytes on, and turns any failure into
 * a reason text.
 */
#include "services/UpdateSignature.h"

#include <QFile>

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace pardex {

namespace {
// Updates larger than this are refused rather than read into memory.
constexpr qint64 MaxSignedFileBytes = qint64(1) << 30;
} // namespace

std::optional<QByteArray> ParseUpdatePublicKey(const QString& base64)
{
    // Blanks around the text are dropped before decoding.
    const QByteArray text = base64.trimmed().toLatin1();
    if (text.isEmpty())
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    // A decoding error and a key of another length both give nullopt; 32 bytes are 44 Base64
    // characters.
    if (!decoded || decoded.decoded.size() != Ed25519KeyBytes)
        return std::nullopt;
    return decoded.decoded;
}

bool VerifyEd25519Signature(QByteArrayView message, QByteArrayView signature, QByteArrayView publicKey)
{
    if (publicKey.size() != Ed25519KeyBytes || signature.size() != Ed25519SignatureBytes)
        return false;
    // The deleters free the key and the context on every return path.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.data()),
            size_t(publicKey.size())),
        &EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    bool valid = false;
    // Ed25519 takes no digest, hence the null digest argument, and is verified in one call over
    // the whole message.
    if (key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1) {
        valid = EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                    size_t(signature.size()), reinterpret_cast<const unsigned char*>(message.data()),
                    size_t(message.size()))
            == 1;
    }
    ERR_clear_error(); // a bad signature leaves an entry in OpenSSL's error queue
    return valid;
}

bool VerifyFileSignature(const QString& path, QByteArrayView signature, QByteArrayView publicKey, QString* reason)
{
    const auto fail = [reason](const QString& text) {
        if (reason)
            *reason = text;
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read the file: %1").arg(file.errorString()));
    // A file of more than 2^30 bytes is refused before any mapping or reading.
    if (file.size() > MaxSignedFileBytes)
        return fail(QStringLiteral("the file is larger than 1 GB"));
    QByteArrayView content;
    QByteArray read;
    if (file.size() == 0) {
        // An empty file cannot be mapped, so a zero-length message is verified instead.
        content = QByteArrayView("", 0);
    } else if (const uchar* mapped = file.map(0, file.size())) {
        content = QByteArrayView(reinterpret_cast<const char*>(mapped), file.size());
    } else {
        // When mapping fails, the file is read whole; a short read fails rather than verifying
        // only part of the file.
        read = file.readAll();
        if (read.size() != file.size())
            return fail(QStringLiteral("cannot read the file: %1").arg(file.errorString()));
        content = read;
    }
    // The reason tells a signature of the wrong length apart from a signature that does not match.
    if (!VerifyEd25519Signature(content, signature, publicKey))
        return fail(signature.size() == Ed25519SignatureBytes
                ? QStringLiteral("the signature does not match the site's update key")
                : QStringLiteral("the signature is not an Ed25519 signature (%1 bytes, not 64)").arg(signature.size()));
    return true;
}

} // namespace pardex
