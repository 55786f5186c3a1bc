#include "host/core/System.h"
#include "host/imaging/PixelImage.h"
#include "support/Fixture.h"

#include <QElapsedTimer>

using ImageFormatsTest = HostTest;

TEST_F(ImageFormatsTest, EveryFormatGivesItsPicture) {
    for (const std::string file :
         {"halves.png", "halves.jpg", "halves.bmp", "halves.tif", "halves.tga", "halves.psd", "halves.pic",
          "halves.rgb", "halves.sgi", "halves.dds", "halves.hdr", "halves.exr",
          // Layers compressed in a way that the library cannot read, over the merged picture.
          "halves_zipped_layers.psd"}) {
        const auto image = VYRPixelImage::CreateFromFile(TestFile("host/images/" + file));
        ASSERT_TRUE(image) << file;
        EXPECT_EQ(image->GetSize(), (VYRSize{8, 4})) << file;
        const QColor left = image->Native().pixelColor(0, 0), right = image->Native().pixelColor(7, 3);
        EXPECT_TRUE(left.red() > 240 && left.blue() < 15 && left.alpha() == 255) << file;
        EXPECT_TRUE(right.blue() > 240 && right.red() < 15) << file;
    }
}

TEST_F(ImageFormatsTest, FloatingPointFileKeepsEveryDarkLevel) {
    // Pixel x holds the linear light that the screen shows as level x.
    for (const std::string extension : {"exr", "hdr"}) {
        const auto image = VYRPixelImage::CreateFromFile(TestFile("host/images/dark_gradient." + extension));
        ASSERT_TRUE(image) << extension;
        int worst = 0;
        for (int x = 0; x < image->Native().width(); ++x)
            worst = std::max(worst, std::abs(image->Native().pixelColor(x, 0).red() - x));
        EXPECT_LE(worst, 1) << extension;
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

TEST_F(ImageFormatsTest, FileThatClaimsGigabytesOrLoopsFailsSoonAndSaysWhy) {
    // A colour table of 4 GB; offset tables for 55475 rows of 37679 channels; a line 2^28 pixels long; an
    // uncompressed pixel format without colour masks, which the library loops over for ever.
    const std::pair<std::string, const char*> files[] = {
        {"claims_gigabytes.psd", "it is damaged: it asks for more memory than any picture needs"},
        {"claims_gigabytes.rgb", "it is damaged: it asks for more memory than any picture needs"},
        {"claims_gigabytes.exr", "it is damaged: it asks for more memory than any picture needs"},
        {"loops_reader.dds", "it takes too long to read"},
    };
    for (const auto& [file, reason] : files) {
        const std::string path = TestFile("host/images/" + file);
        QElapsedTimer clock;
        clock.start();
        const std::string traces =
            TracesOf("Images", [&] { EXPECT_FALSE(VYRPixelImage::CreateFromFile(path)) << file; });
        // Long enough to start the reader, and for the longest wait on it.
        EXPECT_LT(clock.elapsed(), file.ends_with(".dds") ? 13'000 : 5'000) << file;
        EXPECT_NE(traces.find(path + ": " + reason), traces.npos) << traces;
        const std::string same = "host/images/halves" + file.substr(file.find('.'));
        EXPECT_TRUE(VYRPixelImage::CreateFromFile(TestFile(same))) << same;
    }
}
