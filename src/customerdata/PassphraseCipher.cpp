/*
 * Enciphers and deciphers short texts under a pass phrase through OpenSSL's EVP interface. Texts
 * and pass phrases become UTF-16LE bytes by hand; DeriveKey hashes the pass phrase and Aes128Cbc
 * runs one complete cipher pass with that key. The two public functions add the blank padding and
 * the Base64 layer around that pass. Every library failure goes through Fail, which turns the
 * queued OpenSSL error into a PassphraseCipherError.
 */
#include "customerdata/PassphraseCipher.h"

#include <QByteArray>

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace pardex {

namespace {

QByteArray Utf16Le(const QString& text)
{
    // The byte order is set explicitly, low byte first, so the result does not depend on the
    // platform; each UTF-16 code unit, surrogate halves included, becomes two bytes.
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        bytes[2 * i] = char(c & 0xFF);
        bytes[2 * i + 1] = char(c >> 8);
    }
    return bytes;
}

QString FromUtf16Le(const QByteArray& bytes)
{
    // Expects an even byte count; the number of characters is the byte count halved.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(quint8(bytes[2 * i]) | (quint8(bytes[2 * i + 1]) << 8)));
    return text;
}

[[noreturn]] void Fail(const char* what)
{
    // Takes the oldest queued library error and clears the queue, so a later failure does not
    // report a stale code; the message holds only the caller's text and the library's error
    // string.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    std::string message = what;
    if (code != 0) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        message += std::string(": ") + buffer;
    }
    throw PassphraseCipherError(message);
}

// AES-128 key: the first 16 bytes of SHA-256 over the pass phrase's UTF-16LE bytes.
std::array<unsigned char, 16> DeriveKey(const QString& passphrase)
{
    const QByteArray bytes = Utf16Le(passphrase);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.constData(), size_t(bytes.size()), digest, &length, EVP_sha256(), nullptr) != 1 || length < 16)
        Fail("SHA-256 failed");
    std::array<unsigned char, 16> key {};
    std::copy_n(digest, 16, key.begin());
    // The digest, like the key in Aes128Cbc, is wiped as soon as the needed bytes have been copied
    // out of it.
    OPENSSL_cleanse(digest, sizeof digest);
    return key;
}

QByteArray Aes128Cbc(const QByteArray& input, const QString& passphrase, bool encipher)
{
    std::array<unsigned char, 16> key = DeriveKey(passphrase);
    const unsigned char iv[16] = {};
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx)
        Fail("cannot create a cipher context");
    const int ok = EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv, encipher ? 1 : 0);
    OPENSSL_cleanse(key.data(), key.size());
    if (ok != 1)
        Fail("AES-128-CBC initialisation failed");
    // Padding adds at most one 16-byte block, so 32 spare bytes cover the update and the final
    // block together.
    QByteArray out(input.size() + 32, Qt::Uninitialized);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
            reinterpret_cast<const unsigned char*>(input.constData()), int(input.size()))
        != 1)
        Fail(encipher ? "enciphering failed" : "deciphering failed");
    int last = 0;
    // When deciphering, a wrong pass phrase or a damaged value usually fails here, as padding that
    // does not check out, hence the separate message.
    if (EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last) != 1)
        Fail(encipher ? "enciphering failed" : "the value does not decipher with this pass phrase");
    out.truncate(written + last);
    return out;
}

} // namespace

QString EncipherWithPassphrase(const QString& text, const QString& passphrase)
{
    if (text.isEmpty())
        return {};
    // Worked size: "abc" plus eight blanks is 11 code units, 22 bytes, padded to 32 bytes, which
    // Base64 writes as 44 characters.
    QByteArray plain = Utf16Le(text + QStringLiteral("        "));
    const QByteArray enciphered = Aes128Cbc(plain, passphrase, true);
    // The plain bytes are zeroed once they have been enciphered.
    plain.fill('\0');
    return QString::fromLatin1(enciphered.toBase64());
}

QString DecipherWithPassphrase(const QString& enciphered, const QString& passphrase)
{
    if (enciphered.isEmpty())
        return {};
    const auto decoded = QByteArray::fromBase64Encoding(enciphered.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // CBC output is always whole 16-byte blocks, so an empty or ragged value is refused before the
    // cipher runs; strict decoding refuses any character outside Base64.
    if (!decoded || decoded.decoded.isEmpty() || decoded.decoded.size() % 16 != 0)
        throw PassphraseCipherError("the value is not an enciphered text");
    const QByteArray plain = Aes128Cbc(decoded.decoded, passphrase, false);
    // UTF-16LE needs two bytes per code unit; an odd count cannot have come from
    // EncipherWithPassphrase.
    if (plain.size() % 2 != 0)
        throw PassphraseCipherError("the value does not decipher to a text");
    return FromUtf16Le(plain);
}

} // namespace pardex
