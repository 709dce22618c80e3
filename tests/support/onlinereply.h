#pragma once

#include "foods/onlinesearch.h"

#include <QByteArray>
#include <QString>

#include <openssl/evp.h>

namespace kk::test {

// A search reply as the server makes it: Base64 of `iv` and the AES-128-CBC ciphertext of
// `text` with PKCS#7 padding.
inline QByteArray onlineReply(const QString& text, const QByteArray& iv = QByteArray(16, '\x5a'))
{
    const QByteArray plain = text.toUtf8();
    QByteArray out(plain.size() + 32, Qt::Uninitialized);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0;
    int last = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(kOnlineKey),
                       reinterpret_cast<const unsigned char*>(iv.constData()));
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                      reinterpret_cast<const unsigned char*>(plain.constData()), int(plain.size()));
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &last);
    EVP_CIPHER_CTX_free(ctx);
    out.truncate(n + last);
    return QByteArray(iv + out).toBase64();
}

} // namespace kk::test
