/*
 * Checks the two percent-encoders. UrlEncode keeps letters, digits and "-._~" and writes every
 * other character as %XX in upper-case hex. Below U+0100 it uses the character's own code, above
 * it the UTF-8 bytes, treating a surrogate pair as one character. FormEncode always uses UTF-8
 * bytes, writes a blank as "+" and also keeps "!'()*".
 */
#include "services/UrlEncoding.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace pardex;

TEST(UrlEncodingTest, UrlEncodeKeepsUnreservedAndEscapesTheRest)
{
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("AB C/1"), QStringLiteral("AB%20C%2F1")},
        {QStringLiteral("az-09._~"), QStringLiteral("az-09._~")},
        {QStringLiteral("a|b&c=d+e"), QStringLiteral("a%7Cb%26c%3Dd%2Be")},
        {QStringLiteral("\"M\""), QStringLiteral("%22M%22")},
        {QStringLiteral("\t"), QStringLiteral("%09")},
        {QString::fromUtf8("ä"), QStringLiteral("%E4")}, // code below U+0100: its own code
        {QString::fromUtf8("€"), QStringLiteral("%E2%82%AC")}, // above: UTF-8 bytes
        {QString::fromUtf8("𝄞"), QStringLiteral("%F0%9D%84%9E")}, // a surrogate pair is one character
        {QString(), QString()},
    };
    // A null string encodes to a null string.
    for (const auto& c : cases)
        EXPECT_EQ(UrlEncode(c.in), c.out) << qPrintable(c.in);
}

TEST(UrlEncodingTest, FormEncodeWritesUtf8BytesAndPlusForBlank)
{
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("AB C/1"), QStringLiteral("AB+C%2F1")},
        {QString::fromUtf8("ä"), QStringLiteral("%C3%A4")},
        {QStringLiteral("!'()*-._~"), QStringLiteral("!'()*-._~")},
        {QStringLiteral("a+b&c"), QStringLiteral("a%2Bb%26c")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormEncode(c.in), c.out) << qPrintable(c.in);
}
