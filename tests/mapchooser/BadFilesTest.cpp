/*
 * Feeds damaged, mislabelled, oversized and self-referring pictures to the material editor and to
 * the image loader. The first two tests go through the dialogs: they drop a file, collect the
 * traces written meanwhile, and check what the slots take and that the reason is traced once. The
 * other tests call the image code directly and look at the pixels or the size of the result. Many
 * of the files are made on the spot, by cutting or patching a sound encoding of one sample picture
 * or by wrapping a drawing in a common SVG root.
 */
#include "mapchooser/MapFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtEndian>

namespace {

class BadFilesTest : public MapTest {
public:
    QByteArray Encoded(const QString& extension) const {
        // The empty file merely provides a path; the save overwrites it and picks the encoding
        // from the extension, so "jpg" yields JPEG bytes.
        const QString path = WriteFile("whole." + extension, "").c_str();
        QImage(VYRGetDataPath("samples/bricks.png").c_str()).save(path);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // The prolog stands before the root element, where a DOCTYPE has to be. The root quotes its
    // attributes with double quotes, so a test can replace "16" to change the canvas without
    // touching a body that uses single quotes.
    static QByteArray Svg(const QByteArray& body, const QByteArray& prolog = "") {
        return prolog +
               R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude")" +
               R"( width="16" height="16">)" + body + "</svg>";
    }
    /// `pattern` once for each number from 1, with "@" for the number and "^" for the one before.
    static QByteArray Chain(const QByteArray& pattern, int count) {
        // Each round works on a fresh copy, since replace() changes the array it is called on.
        // "<use id='u@' href='#u^'/>" with a count of 2 gives u1 pointing to u0, then u2 pointing
        // to u1; u0 is left to the caller.
        QByteArray chain;
        for (int i = 1; i <= count; ++i)
            chain += QByteArray(pattern)
                         .replace('@', QByteArray::number(i))
                         .replace('^', QByteArray::number(i - 1));
        return chain;
    }
};

} // namespace

TEST_F(BadFilesTest, FileWithoutPictureChangesNothingAndIsTracedWithTheReason) {
    const QByteArray png = Encoded("png"), jpeg = Encoded("jpg"), bmp = Encoded("bmp");
    // A comment that holds an end marker, as an embedded thumbnail does.
    const QByteArray thumbnailed = QByteArray(jpeg).insert(2, QByteArray::fromHex("fffe0004ffd9"));
    // A BMP header keeps width and height as little-endian 32-bit integers at these offsets. The
    // patched file claims 12000 x 12000, or 144 million pixels, but has no more pixel data than
    // before. Writing through data() detaches the copy, so "bmp" itself stays sound for the cases
    // below.
    QByteArray gigantic = bmp;
    for (const int offset : {18, 22})
        qToLittleEndian<qint32>(12000, gigantic.data() + offset);
    const std::string folder = QFileInfo(WriteFile("x", "").c_str()).path().toStdString();
    // A directory with a picture's name, which passes a check for existence but cannot be read as
    // a file.
    QDir().mkdir((folder + "/folder_normal.png").c_str());
    // Each of the 30 entities refers four times to the one before, so e30 stands for 4^30, about
    // 10^18, copies of "ha" in a file of a few kilobytes at most.
    const QByteArray laughs =
        "<!DOCTYPE svg [<!ENTITY e0 'ha'>" + Chain("<!ENTITY e@ '&e^;&e^;&e^;&e^;'>", 30) + "]>";

    QByteArray badChecksum = png;
    // The signature takes 8 bytes, then the header chunk has 4 for its length, 4 for its type and
    // 13 of data: 8 + 4 + 4 + 13 = 29. One inverted byte here leaves the rest of the picture
    // intact. The checksum's 4 bytes end the header at 33, and the last 12 bytes of a PNG are its
    // closing chunk.
    constexpr int kHeaderChecksum = 29;
    badChecksum[kHeaderChecksum] = ~badChecksum[kHeaderChecksum];
    // The signature and the header, then the end: no chunk of pixels.
    const QByteArray noPixels = png.first(kHeaderChecksum + 4) + png.last(12);

    // Every name ends in "_normal", so a file that was wrongly accepted would land in the Normal
    // slot. The second value is a part of the expected trace. The half JPEG is cut from the
    // variant with the embedded end marker, so finding such a marker does not prove that the file
    // is whole.
    const std::pair<std::string, const char*> cases[] = {
        {folder + "/missing_normal.png", "does not exist"},
        {folder + "/folder_normal.png", "not a file"},
        {WriteFile("empty_normal.png", ""), "it is empty"},
        {WriteFile("empty_normal.svg", ""), "it is empty"},
        {WriteFile("signature_normal.png", png.first(8)), "damaged or cut short"},
        {WriteFile("checksum_normal.png", badChecksum), "damaged or cut short"},
        {WriteFile("no_pixels_normal.png", noPixels), "damaged or cut short"},
        {WriteFile("half_normal.png", png.first(png.size() / 2)), "damaged or cut short"},
        {WriteFile("header_normal.jpg", jpeg.first(20)), "cut short"},
        {WriteFile("half_normal.jpg", thumbnailed.first(jpeg.size() / 2)), "cut short"},
        {WriteFile("header_normal.bmp", bmp.first(20)), "cut short"},
        {WriteFile("half_normal.bmp", bmp.first(bmp.size() / 2)), "cut short"},
        {WriteFile("half_normal.svg", Svg("<g/><g/>").chopped(8)), "damaged"},
        {WriteFile("png_normal.tif", png),
         "its content is not what its extension says: it is in the PNG format"},
        {WriteFile("png_normal.svg", png), "not what its extension says: it is in the PNG format"},
        {WriteFile("svg_normal.png", Svg("")), "not a PNG"},
        {WriteFile("gigantic_normal.bmp", gigantic), "absurdly large"},
        {WriteFile("flat_normal.svg", Svg("").replace("height=\"16\"", "height=\"0\"")), "size is empty"},
        {WriteFile("laughs_normal.svg", Svg("<text>&e30;</text>", laughs)), "its entities expand too far"},
        {WriteFile("loop_normal.svg", Svg("<text>&a;</text>", "<!DOCTYPE svg [<!ENTITY a '&a;'>]>")),
         "its entities expand too far"},
        {WriteFile("deep_normal.svg", Svg(Chain("<g>", 50000) + Chain("</g>", 50000))), "too deep"},
        {WriteFile("chain_normal.svg", Svg("<defs>" + Chain("<use id='u@' href='#u^'/>", 50000) +
                                           "</defs><use href='#u50000'/>")),
         ""},
    };
    for (const char* workbench : {kDropping, kChoosing}) {
        EditIn(workbench);
        const MaterialState before = StateOf(m_material);
        // The chooser opens empty-handed from its button, the other dialog from a sound picture
        // whose name fits no slot.
        workbench == kChoosing ? Click("MapChooserButton") : ChangeMap(WriteImage("good.png", Qt::red));
        for (const auto& [file, reason] : cases) {
            const std::string traces =
                TracesOf("Images,RenderingMat", [&, &file = file] { Drop("MatChoicePanel", {file}); });
            EXPECT_FALSE(Find(Reset("Normal"))->isEnabled()) << file;
            // A failure is traced once, and an open change-map dialog does not read SVG files.
            if ((workbench == kChoosing) == file.ends_with(".svg")) {
                // The path may occur once in all the traces together, so a second report from
                // another layer of the code fails here as well.
                EXPECT_EQ(QString::fromStdString(traces).count(QString::fromStdString(file)), 1) << traces;
                // The empty reason of the long "use" chain is found in whatever text there is; for
                // that file the single trace above is what counts.
                EXPECT_NE(traces.find(reason), traces.npos) << file << traces;
            } else if (workbench == kDropping) {
                EXPECT_NE(traces.find(file + " is ignored"), traces.npos) << traces;
            }
        }
        // Even OK must write nothing after all these drops. Cancel then ends the edition, so that
        // the next workbench starts from the unchanged material.
        Accept();
        EXPECT_EQ(Differences(before, StateOf(m_material)), "");
        Click("Cancel");
    }
    // The counterpart to the cut files: neither an end marker inside a comment nor extra bytes
    // after the real end make a whole JPEG unreadable.
    EXPECT_TRUE(
        VYRPixelImage::CreateFromFile(WriteFile("whole with a tail.jpg", thumbnailed + "\xFF\xDA tail")));
}

TEST_F(BadFilesTest, DrawingThatTakesTooLongHoldsUpTheEditorOnceAndSaysWhy) {
    EditIn(kDropping);
    // One group for each of four slots, named as the slots are, so that a single drop gives all
    // four a choice of layers from the same file.
    QByteArray layers;
    for (const char* group : {"diffuse_color", "normal", "height", "opacity"})
        layers += QByteArray("<g id='") + group + "'><rect width='16' height='16'/></g>";
    const std::string file = WriteFile("layers.svg", Svg(layers));
    DropOnPanel({file});
    Accept();
    // Six levels of groups that each use the level below three times, at half opacity, over a large
    // canvas. Each slot that holds a choice of the file's layers would draw it anew, and wait as long.
    QFile slow(TestFile("host/images/slow_to_draw.svg").c_str());
    slow.open(QIODevice::ReadOnly);
    // Same name, new content: the slots filled above now refer to the slow drawing without having
    // been touched.
    WriteFile("layers.svg", slow.readAll());

    QElapsedTimer clock;
    clock.start();
    const std::string traces =
        TracesOf("Images", [&] { DropOnPanel({WriteImage("wood_normal.png", Qt::blue)}); });
    // The limit in milliseconds covers the whole drop, with all the slots that show the file, and
    // not one drawing.
    EXPECT_LT(clock.elapsed(), 18'000);
    EXPECT_EQ(QString::fromStdString(traces).count(QString::fromStdString(file)), 1) << traces;
    EXPECT_NE(traces.find(file + ": it takes too long to draw"), traces.npos) << traces;
    // The slow file must not keep the newly dropped one from its slot.
    EXPECT_EQ(ColorOf(Button("Normal")), Qt::blue);
    Accept();
    Click("Cancel");
}

TEST_F(BadFilesTest, SvgFileReadsNoOtherFileAndSurvivesItself) {
    const QByteArray png = WriteImage("other.png", Qt::red).c_str();
    const QByteArray svg = WriteFile("other.svg", Svg("<rect id='r' width='16' height='16'/>")).c_str();
    const QByteArray part = WriteFile("part.xml", "<rect width='16' height='16'/>").c_str();
    // Each drawing tries to show a 16 x 16 square or picture by another route: image, use,
    // XInclude, external entity, and itself. The order matters, as files are numbered from 0 and
    // the sixth names itself as "self5.svg".
    const QByteArray drawings[] = {
        Svg("<image width='16' height='16' href='other.png'/>"),
        Svg("<image width='16' height='16' href='file://" + png + "'/>"),
        Svg("<use href='file://" + svg + "#r'/>"),
        Svg("<xi:include href='file://" + svg + "'/>"),
        Svg("&part;", "<!DOCTYPE svg [<!ENTITY part SYSTEM 'file://" + part + "'>]>"),
        Svg("<g id='a'><use href='#a'/></g><image width='16' height='16' href='self5.svg'/>"),
    };
    for (int number = 0; const QByteArray& drawing : drawings) {
        const auto image =
            VYRPixelImage::CreateFromFile(WriteFile(QString("self%1.svg").arg(number++), drawing));
        // Refusing the file is as good as drawing nothing; (8, 8) is the middle of the canvas,
        // which any of the squares would cover.
        EXPECT_TRUE(!image || image->Native().pixelColor(8, 8).alpha() == 0) << drawing.data();
    }
    // Drawn by itself, the referenced file does show its square, in black as SVG fills by default.
    // Transparent pixels above therefore mean that it was not read.
    EXPECT_EQ(VYRPixelImage::CreateFromFile(svg.data())->Native().pixelColor(8, 8), Qt::black);
}

TEST_F(BadFilesTest, DrawingIsJudgedByTheSizeItIsDrawnAt) {
    const QByteArray square = "<rect width='100%' height='100%' fill='#f00'/>";
    const QByteArray blurred = "<filter id='f'><feGaussianBlur stdDeviation='1'/></filter>"
                               "<rect width='100%' height='100%' fill='#f00' filter='url(#f)'/>";
    // The longer side is brought down to 4096 and the proportions are kept: 100000 x 50000 becomes
    // 4096 x 2048. A size such as 1e30 must be reduced before it is turned into an integer.
    const std::tuple<const char*, QByteArray, QSize> drawings[] = {
        {"wide",
         Svg(square).replace("width=\"16\" height=\"16\"",
                             "width=\"100000\" height=\"50000\" viewBox=\"0 0 16 8\""),
         {4096, 2048}},
        {"filtered", Svg(blurred).replace("\"16\"", "\"20000\""), {4096, 4096}},
        {"immense", Svg(square).replace("\"16\"", "\"1e30\""), {4096, 4096}},
    };
    for (const auto& [name, drawing, size] : drawings) {
        const auto image = VYRPixelImage::CreateFromFile(WriteFile(QString(name) + ".svg", drawing));
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->Native().size(), size) << name;
        // The middle is compared because a blur fades the edges.
        EXPECT_EQ(MiddleOf(image->Native()), Qt::red) << name;
    }
}

// The file name holds an accent, placeholders of printf and of QString::arg, two dots and a
// capital extension. The group names hold quotes, brackets and the ";" that separates stored layer
// names.
TEST_F(BadFilesTest, AnyNameOfAGroupOrAFileServes) {
    const auto file = WriteFile("é %s %1.v2.SVG", Svg(R"(<g id='"]{é} *'><rect width='16' height='16'/></g>
        <g id='a;b'/><g id='off' display='none'/><g id='twice'/><g id='twice'/>)"));
    const auto root = VYRRbaImageServices::GetSVGGroups(file).value();
    // Five groups, two entries: the hidden group and the name that two groups share are not
    // offered as layers.
    ASSERT_EQ(root.children.size(), 2u);
    const auto alphaWith = [&](const VYRPrtVisibilityNode& group) {
        return VYRRbaImageServices::CreatePixelImageFromFullPath(file, {{group.name}})
            ->Native()
            .pixelColor(8, 8)
            .alpha();
    };
    EXPECT_EQ(alphaWith(root.children[0]), 255);
    // The second group is empty, so choosing it alone must hide the square of the first.
    EXPECT_EQ(alphaWith(root.children[1]), 0);
}
