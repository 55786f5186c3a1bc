#include "host/core/System.h"
#include "host/imaging/PixelImage.h"
#include "support/Fixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <filesystem>

#include <algorithm>

namespace {

using ImageFormatsTest = HostTest;

template <class Value> QByteArray LittleEndian(Value value) {
    QByteArray bytes(sizeof value, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

/// An EXR file of `side` x `side` black pixels in four float channels, zip-compressed as most programs
/// write them, in rows or else in tiles of `tileSide`: a megabyte on disk, and all the memory of a large
/// picture once read.
QByteArray BlackExr(qint32 side, qint32 tileSide = 0) {
    constexpr qint32 kFloat = 2, kTiled = 0x200, kRowsPerZipBlock = 16;
    constexpr char kZip = 3;
    const qint32 blockSide = tileSide ? tileSide : side, blockRows = tileSide ? tileSide : kRowsPerZipBlock;
    QByteArray file = "\x76\x2F\x31\x01" + LittleEndian<qint32>(tileSide ? 2 | kTiled : 2);
    const auto attribute = [&](const char* name, const char* type, const QByteArray& value) {
        file += QByteArray(name) + '\0' + type + '\0' + LittleEndian<qint32>(value.size()) + value;
    };
    QByteArray channels;
    for (const char* name : {"A", "B", "G", "R"})
        channels += QByteArray(name) + '\0' + LittleEndian(kFloat) + QByteArray(4, '\0') +
                    LittleEndian<qint32>(1) + LittleEndian<qint32>(1);
    attribute("channels", "chlist", channels + '\0');
    attribute("compression", "compression", QByteArray(1, kZip));
    const QByteArray box = LittleEndian<qint64>(0) + LittleEndian(side - 1) + LittleEndian(side - 1);
    attribute("dataWindow", "box2i", box);
    attribute("displayWindow", "box2i", box);
    attribute("lineOrder", "lineOrder", QByteArray(1, '\0'));
    attribute("pixelAspectRatio", "float", LittleEndian(1.f));
    attribute("screenWindowCenter", "v2f", LittleEndian<qint64>(0));
    attribute("screenWindowWidth", "float", LittleEndian(1.f));
    if (tileSide)
        attribute("tiles", "tiledesc", LittleEndian(tileSide) + LittleEndian(tileSide) + QByteArray(1, '\0'));
    file += '\0';
    // Zeros after the format's byte predictor, which keeps the first byte and adds 128 to each difference.
    QByteArray zeros(qsizetype{4} * sizeof(float) * blockSide * blockRows, '\x80');
    zeros[0] = 0;
    const QByteArray compressed = qCompress(zeros, 1).sliced(4);
    const qint32 across = side / blockSide, down = side / blockRows;
    qint64 offset = file.size() + qint64{8} * across * down;
    QByteArray blocks;
    for (qint32 row = 0; row < down; ++row)
        for (qint32 column = 0; column < across; ++column) {
            file += LittleEndian(offset);
            const QByteArray where = tileSide
                                         ? LittleEndian(column) + LittleEndian(row) + LittleEndian<qint64>(0)
                                         : LittleEndian(row * blockRows);
            blocks += where + LittleEndian<qint32>(compressed.size()) + compressed;
            offset += where.size() + 4 + compressed.size();
        }
    return file + blocks;
}

QByteArray Drawing(const QByteArray& body, const QByteArray& prolog = "", const QByteArray& side = "16") {
    return prolog + R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + side + R"(" height=")" + side +
           R"(">)" + body + "</svg>";
}

} // namespace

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
        {"claims_gigabytes.psd", "it needs more memory than the reader may take"},
        {"claims_gigabytes.rgb", "it needs more memory than the reader may take"},
        {"claims_gigabytes.exr", "it needs more memory than the reader may take"},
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

// A link that a picture's name leads through to a file of /proc, which reports no size and may give
// gigabytes, whatever format the name says.
TEST_F(ImageFormatsTest, FileThatReportsNoSizeGivesNoPictureAtOnce) {
    const std::filesystem::path folder = std::filesystem::path(WriteFile("any", "")).parent_path();
    for (const char* name : {"endless.png", "endless.bmp", "endless.svg", "endless.tga"}) {
        const std::string path = (folder / name).string();
        std::filesystem::create_symlink("/proc/self/pagemap", path);
        QElapsedTimer clock;
        clock.start();
        const std::string traces = TracesOf("Images", [&] {
            // Again, as a picture asks again while the file's status is too young to be trusted.
            EXPECT_FALSE(VYRPixelImage::CreateFromFile(path)) << name;
            EXPECT_FALSE(VYRPixelImage::CreateFromFile(path)) << name;
        });
        EXPECT_LT(clock.elapsed(), 2'000) << name;
        EXPECT_NE(traces.find(path + ": it is empty"), traces.npos) << traces;
    }
}

TEST_F(ImageFormatsTest, LargestPictureReadsWhateverTheCoresAndOneThatNeedsMoreSaysSo) {
    // As on a large workstation, where the library would start a worker for each core.
    SetEnv("OPENIMAGEIO_THREADS", "64");
    const std::string largest = WriteFile("largest.exr", BlackExr(8192));
    // Tiles that the library decodes whole, several at a time, beside the picture.
    const std::string tiled = WriteFile("large_tiles.exr", BlackExr(8192, 4096));
    const auto image = VYRPixelImage::CreateFromFile(largest);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetSize(), (VYRSize{8192, 8192}));
    const std::string traces =
        TracesOf("Images", [&] { EXPECT_FALSE(VYRPixelImage::CreateFromFile(tiled)); });
    EXPECT_NE(traces.find(tiled + ": it needs more memory than the reader may take"), traces.npos) << traces;
}

TEST_F(ImageFormatsTest, DrawingThatGivesNoPictureSaysWhyInTheHostsWords) {
    QByteArray laughs = "<!DOCTYPE svg [<!ENTITY e0 'ha'>", groups = "<rect id='g0' width='1' height='1'/>";
    for (int level = 1; level <= 40; ++level) {
        const QByteArray below = QByteArray::number(level - 1), name = QByteArray::number(level);
        laughs += "<!ENTITY e" + name + " '" + QByteArray("&e" + below + ";").repeated(8) + "'>";
        groups += "<g id='g" + name + "'><use href='#g" + below + "'/><use href='#g" + below + "'/></g>";
    }
    const QByteArray part = WriteFile("part.xml", "<tspan>a</tspan>").c_str();
    const std::pair<QByteArray, const char*> cases[] = {
        {Drawing("<text y='12'>a<tspan font-size='65536'>A</tspan></text>"), "its text is too large to draw"},
        {Drawing("<text>&e6;</text>", laughs.first(laughs.indexOf("<!ENTITY e7")) + "]>"),
         "its entities expand too far"},
        {Drawing("<text>&a;</text>", "<!DOCTYPE svg [<!ENTITY a 'and &a;'>]>"),
         "its entities expand too far"},
        {Drawing("<rect width='16' height='16' fill='&colour;'/>", "<!DOCTYPE svg SYSTEM 'colours.dtd'>"),
         "it uses entities defined in another file, which is not read"},
        // Declared in the drawing itself, with another file as its value; or declared in another file
        // that the drawing names for a part of its document type.
        {Drawing("<text>&part;</text>", "<!DOCTYPE svg [<!ENTITY part SYSTEM 'file://" + part + "'>]>"),
         "it uses entities defined in another file, which is not read"},
        {Drawing("<text>&colour;</text>",
                 "<!DOCTYPE svg [<!ENTITY % colours SYSTEM 'colours.dtd'> %colours;]>"),
         "it uses entities defined in another file, which is not read"},
        {Drawing("<defs>" + groups + "</defs><use href='#g40'/>"),
         "it refers to its own elements too many times"},
    };
    int number = 0;
    for (const auto& [drawing, reason] : cases) {
        const std::string path = WriteFile(QString("drawing%1.svg").arg(number++), drawing);
        const std::string traces =
            TracesOf("Images", [&] { EXPECT_FALSE(VYRPixelImage::CreateFromFile(path)) << drawing.data(); });
        EXPECT_NE(traces.find(path + ": " + reason + "\n"), traces.npos) << traces;
    }
    // Such entities and a document type in another file are no fault in themselves.
    const QByteArray colour = "<rect width='16' height='16' fill='&colour;'/>";
    for (const QByteArray& drawing :
         {Drawing(colour, "<!DOCTYPE svg [<!ENTITY colour 'red'>]>"),
          Drawing(colour, "<!DOCTYPE svg SYSTEM 'colours.dtd' [<!ENTITY colour 'red'>]>")}) {
        const auto image =
            VYRPixelImage::CreateFromFile(WriteFile(QString("drawing%1.svg").arg(number++), drawing));
        ASSERT_TRUE(image) << drawing.data();
        EXPECT_EQ(image->Native().pixelColor(8, 8), QColor(Qt::red)) << drawing.data();
    }
}

TEST_F(ImageFormatsTest, DrawingIsBoundByTheMemoryItUsesNotByWhatItReserves) {
    const auto filterKeeping = [](int pictures) {
        QByteArray floods;
        for (int number = 0; number < pictures; ++number)
            floods += "<feFlood flood-color='red' result='r" + QByteArray::number(number) + "'/>";
        return Drawing("<filter id='f' x='0' y='0' width='1' height='1'>" + floods +
                           "</filter><rect width='4096' height='4096' filter='url(#f)'/>",
                       "", "4096");
    };
    // Sixteen groups with an opacity, each of which reserves a picture of the largest size: over a gigabyte
    // in all, of which the drawing uses some 200 MB.
    QByteArray nested = "<rect width='4096' height='4096' fill='red'/>";
    for (int level = 0; level < 16; ++level)
        nested = "<g opacity='0.9'>" + nested + "</g>";
    // A filter keeps each picture that it names until it ends.
    const std::pair<QByteArray, int> fitting[] = {
        {Drawing(nested, "", "4096"), qRound(255 * std::pow(0.9, 16))},
        {filterKeeping(4), 255},
    };
    int number = 0;
    for (const auto& [drawing, alpha] : fitting) {
        const auto image =
            VYRPixelImage::CreateFromFile(WriteFile(QString("fits%1.svg").arg(number), drawing));
        ASSERT_TRUE(image) << number;
        const QColor middle = image->Native().pixelColor(2048, 2048);
        EXPECT_EQ(image->GetSize(), (VYRSize{4096, 4096})) << number;
        EXPECT_NEAR(middle.alpha(), alpha, 2) << number;
        EXPECT_GT(middle.red(), 240) << number++;
    }
    // Forty pictures of the largest size, 2.5 GB, which the reader fills as fast as the system gives it
    // memory: it is stopped soon after it passes its bound.
    const std::string path = WriteFile("needs_gigabytes.svg", filterKeeping(40));
    QElapsedTimer clock;
    clock.start();
    const std::string traces = TracesOf("Images", [&] { EXPECT_FALSE(VYRPixelImage::CreateFromFile(path)); });
    EXPECT_LT(clock.elapsed(), 5'000);
    EXPECT_NE(traces.find(path + ": it needs more memory than the reader may take\n"), traces.npos) << traces;
}

TEST_F(ImageFormatsTest, FilteredDrawingIsDrawnAsFastAsTheUsualConverterDrawsIt) {
    const QString converter = QStandardPaths::findExecutable("rsvg-convert");
    ASSERT_FALSE(converter.isEmpty()) << "rsvg-convert is missing: ./test installs the package librsvg2-bin";
    // Three lights over the reliefs of translucent domes, as a map of bumps is drawn: the library lights
    // them on as many threads as the machine has cores, and the converter does.
    const QByteArray lights =
        "<feDiffuseLighting in='SourceAlpha' surfaceScale='12' result='matte'>"
        "<feDistantLight azimuth='225' elevation='45'/></feDiffuseLighting>"
        "<feSpecularLighting in='SourceAlpha' surfaceScale='12' specularExponent='30' result='gloss'>"
        "<fePointLight x='500' y='400' z='600'/></feSpecularLighting>"
        "<feSpecularLighting in='SourceAlpha' surfaceScale='12' specularExponent='10' result='glint'>"
        "<feSpotLight x='1800' y='1800' z='500' pointsAtX='1000' pointsAtY='1000' limitingConeAngle='40'/>"
        "</feSpecularLighting>"
        "<feMerge><feMergeNode in='matte'/><feMergeNode in='gloss'/><feMergeNode in='glint'/></feMerge>";
    const QByteArray drawing =
        Drawing("<radialGradient id='dome'><stop offset='0' stop-color='#fed'/>"
                "<stop offset='1' stop-color='#a63' stop-opacity='0.2'/></radialGradient>"
                "<filter id='lit' x='0' y='0' width='1' height='1'>" +
                    lights +
                    "</filter><g filter='url(#lit)'><rect width='2048' height='2048' fill='#789'/>"
                    "<circle cx='600' cy='600' r='500' fill='url(#dome)'/>"
                    "<circle cx='1400' cy='1300' r='600' fill='url(#dome)'/></g>",
                "", "2048");
    const QString converted = QString::fromStdString(WriteFile("converted.png", ""));
    const std::string source = WriteFile("lit.svg", drawing);
    // Each side draws in turn, so that what else the machine does weighs on both alike.
    std::vector<qint64> host, usual;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer clock;
        clock.start();
        const auto image = VYRPixelImage::CreateFromFile(WriteFile(QString("lit%1.svg").arg(round), drawing));
        host.push_back(clock.elapsed());
        ASSERT_TRUE(image);
        EXPECT_EQ(image->GetSize(), (VYRSize{2048, 2048}));

        QProcess process;
        clock.restart();
        process.start(converter, {"-o", converted, QString::fromStdString(source)});
        ASSERT_TRUE(process.waitForFinished(60'000));
        usual.push_back(clock.elapsed());
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().data();
    }
    // With a wider margin than the benchmark's figure, since the other tests load the machine unevenly:
    // drawn on one thread, the host takes some three times as long as the converter.
    std::ranges::sort(host);
    std::ranges::sort(usual);
    EXPECT_LE(host[1], usual[1] * 1.5)
        << "the host took " << host[1] << " ms, the converter " << usual[1] << " ms";
}
