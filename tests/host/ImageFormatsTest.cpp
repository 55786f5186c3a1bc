#include "host/core/System.h"
#include "host/imaging/PixelImage.h"
#include "support/Fixture.h"

using ImageFormatsTest = HostTest;

TEST_F(ImageFormatsTest, EveryFormatGivesItsPicture) {
    for (const std::string extension :
         {"png", "jpg", "bmp", "tif", "tga", "psd", "pic", "rgb", "dds", "hdr", "exr"}) {
        const auto image = VYRPixelImage::CreateFromFile(TestFile("host/images/halves." + extension));
        ASSERT_TRUE(image) << extension;
        EXPECT_EQ(image->GetSize(), (VYRSize{8, 4})) << extension;
        const QColor left = image->Native().pixelColor(0, 0), right = image->Native().pixelColor(7, 3);
        EXPECT_TRUE(left.red() > 240 && left.blue() < 15 && left.alpha() == 255) << extension;
        EXPECT_TRUE(right.blue() > 240 && right.red() < 15) << extension;
    }
}

TEST_F(ImageFormatsTest, FileIsDecodedOnceUntilItChanges) {
    const std::string path = WriteImage("a.png", Qt::red);
    const auto first = VYRPixelImage::CreateFromFile(path);
    EXPECT_EQ(VYRPixelImage::CreateFromFile(path)->Native().cacheKey(), first->Native().cacheKey());
    WriteImage("a.png", Qt::red, {40, 8});
    EXPECT_EQ(VYRPixelImage::CreateFromFile(path)->GetSize(), (VYRSize{40, 8}));
}

TEST_F(ImageFormatsTest, FileThatCrashesItsReaderGivesNoPictureAndTheNextFileOne) {
    for (const std::string extension : {"pic", "rgb"}) {
        EXPECT_FALSE(VYRPixelImage::CreateFromFile(TestFile("host/images/crashes_reader." + extension)))
            << extension;
        EXPECT_TRUE(VYRPixelImage::CreateFromFile(TestFile("host/images/halves." + extension))) << extension;
    }
}
