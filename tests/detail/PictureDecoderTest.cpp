/*
 * Tests the picture decoder. Pictures encoded as PNG, JPEG and BMP must decode to their 8 x 6
 * size, and their format must be recognised from the bytes alone. A table of byte strings must all
 * be refused, either because they are not complete pictures or because they break the byte, side
 * or pixel limit. That table includes PNG headers rewritten to announce huge or zero sizes.
 */
#include "detail/PictureDecoder.h"

#include "MediaTestSupport.h"

#include <gtest/gtest.h>

namespace pardex {

namespace {

TEST(PictureDecoder, DecodesPicturesByTheirContent)
{
    // The format is taken from the bytes, whatever a name or a server says.
    for (const char* format : {"PNG", "JPEG", "BMP"}) {
        const std::optional<QImage> image = DecodePicture(test::EncodedPicture(format, 8, 6));
        ASSERT_TRUE(image) << format;
        EXPECT_EQ(image->size(), QSize(8, 6)) << format;
        EXPECT_STREQ(SniffPictureFormat(test::EncodedPicture(format)), format);
    }
}

TEST(PictureDecoder, RefusesWhatIsNotAPictureWithinTheLimits)
{
    const QByteArray png = test::EncodedPicture("PNG", 8, 6);
    // Each limit sits just below what the 8 x 6 PNG needs: MaxBytes is one under its size, MaxSide
    // is 7 against width 8, and MaxPixels is 47 against 48 pixels. The same bytes decode with the
    // default limits.
    PictureLimits small;
    small.MaxBytes = png.size() - 1;
    PictureLimits narrow;
    narrow.MaxSide = 7;
    PictureLimits fewPixels;
    fewPixels.MaxPixels = 47;
    const struct {
        const char* what;
        QByteArray bytes;
        PictureLimits limits;
    } cases[] = {
        {"empty", {}, {}},
        {"HTML page", "<!DOCTYPE html><html><body>Not found</body></html>", {}},
        {"cut-off PNG", png.left(png.size() / 2), {}},
        {"PNG signature and nothing else", QByteArray("\x89PNG\r\n\x1a\n", 8), {}},
        {"over the byte limit", png, small},
        {"wider than the side limit", png, narrow},
        {"more pixels than the limit", png, fewPixels},
        {"image bomb 60000 x 60000", test::BombPng(60000, 60000), {}},
        {"image bomb 100000 x 1", test::BombPng(100000, 1), {}},
        {"zero width", test::BombPng(0, 10), {}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(DecodePicture(c.bytes, c.limits)) << c.what;
    // The same picture within the limits decodes.
    EXPECT_TRUE(DecodePicture(png));
}

} // namespace
} // namespace pardex
