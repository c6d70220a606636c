#pragma once
// The cipher of the electrical-CAD portal credentials in the preference store ("EPlanUsername",
// "EPlanPassword"): AES-128-CBC with the key taken from the SHA-256 hash of the pass phrase's
// UTF-16LE bytes (its first 16 bytes), a zero initialisation vector and PKCS #7 padding, over the
// UTF-16LE bytes of the text followed by eight blanks; the result in Base64 without line breaks.
// This is the value format of the stored preferences; the pass phrases are site settings.

#include <QString>

#include <stdexcept>

namespace pardex {

// A failure of the cipher: a value that is not Base64, does not decipher (wrong pass phrase,
// damaged value) or an error of the crypto library. The message never contains the text or the
// pass phrase.
class PassphraseCipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Empty text gives an empty result.
QString EncipherWithPassphrase(const QString& text, const QString& passphrase);
// The inverse; the eight blanks appended when enciphering stay at the end of the result (callers
// that want the original text remove them). Empty input gives an empty result.
QString DecipherWithPassphrase(const QString& enciphered, const QString& passphrase);

} // namespace pardex
