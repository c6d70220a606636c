#pragma once
// Signatures of program updates: an update is a file plus a detached Ed25519 signature of all of
// its bytes, made with the site's update key (scripts/sign-update.sh). The program holds only the
// public half, as a site setting.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace pardex {

// Length of an Ed25519 public key and of a signature, in bytes.
inline constexpr qsizetype Ed25519KeyBytes = 32;
inline constexpr qsizetype Ed25519SignatureBytes = 64;

// The public update key of a site setting: Base64 of the 32 raw key bytes (what
// "openssl pkey -pubout -outform DER | tail -c 32 | base64" prints). Blanks around the text are
// ignored. nullopt for an empty text, a text that is not Base64 or a key of another length.
std::optional<QByteArray> ParseUpdatePublicKey(const QString& base64);

// Whether signature is a valid Ed25519 signature of message under the raw 32-byte publicKey.
// False for a key or signature of the wrong length.
bool VerifyEd25519Signature(QByteArrayView message, QByteArrayView signature, QByteArrayView publicKey);

// Verifies the whole content of a file (read into memory at once: Ed25519 signs the message as one
// piece). On failure, reason says why: the file cannot be read, or the signature does not match.
bool VerifyFileSignature(
    const QString& path, QByteArrayView signature, QByteArrayView publicKey, QString* reason = nullptr);

} // namespace pardex
