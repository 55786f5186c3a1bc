/*
 * Draws sample materials in a viewer and as thumbnails, and judges them by the hue of chosen
 * pixels, by the number of pixels that changed, or by messages counted in the traces. Show
 * attaches a preview to the window's viewer and fixes the camera; a test then changes the material
 * and looks again through Draw, PictureOf or Thumbnail. Later tests change files on disk, in local
 * folders and on FUSE mounts, and check that the pictures follow without waiting for a hung share.
 * Environment variables and the state of files steer many cases, so the order of writing, waiting
 * and looking matters.
 */
#include "common/Shaders.h"
#include "host/core/Dictionary.h"
#include "host/core/System.h"
#include "host/model/HardwareMaterial.h"
#include "preview/AttachedPreview.h"
#include "preview/PreviewGraphicMaterial.h"
#include "preview/ThumbnailServices.h"
#include "support/Fixture.h"

#include <QBuffer>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QProcess>
#include <QTest>

#include <filesystem>
#include <future>
#include <thread>

#include <csignal>
#include <sys/vfs.h>

namespace {

// Trace channel whose messages are counted to learn how often the preview redraws, refreshes or
// pushes a value.
constexpr const char* kChannel = "VYRRmaVisuRenderingPreview";

class PreviewTest : public HostTest {
public:
    /// Shows the sample on a sphere in the window's viewer, seen from the front.
    VYRIPlasticMaterial* Show(const Sample& sample) {
        // Ends the preview of an earlier Show before making the new one, so a test can show
        // several samples in turn in the same viewer.
        m_preview.emplace(Viewer()->GetMain3DViewpoint());
        m_preview->Show(sample.reference);
        // Set at each Show, so that pictures of different samples are taken from the same point
        // and can be compared pixel by pixel.
        Viewer()->GetMain3DViewpoint()->SetCamera({{0, -400, 0}, {}});
        return sample.material;
    }
    VYRViewer* Viewer() const { return m_window->GetViewer(); }
    // Pixel positions in the tests, such as (48, 70), count on this size of 96 by 96.
    QImage Draw() const { return Viewer()->Draw({96, 96})->Native(); }
    void PutViewerOnScreen() {
        // Needed by tests that look at the widget itself through PictureOf or count its redraws;
        // Draw works without it.
        static_cast<QMainWindow*>(m_frame->GetMainWindow()->Native())->setCentralWidget(Viewer()->Native());
        Settle();
    }

    /// Red on the left half, blue on the right.
    VYRIPLMDmtDocument_var TwoColors() {
        const std::string path = WriteImage("two.png", Qt::red, {64, 64});
        QImage image(path.c_str());
        // The temporary painter ends with this statement, so the image is no longer being painted
        // on when it is saved.
        QPainter(&image).fillRect(32, 0, 32, 64, Qt::blue);
        image.save(path.c_str());
        return VYRCreateDocument(path);
    }

    QImage Thumbnail(const Sample& sample) {
        VYRPixelImage_var picture;
        // A failure is reported here, and the caller goes on with a null image.
        EXPECT_EQ(m_nav->GetThumbnail(sample.reference, &picture, 64, 48), kOk);
        return picture ? picture->Native() : QImage();
    }

    // As a member of the derived fixture it ends before the inherited window whose viewer it is
    // attached to.
    std::optional<AttachedPreview> m_preview;
    VYRVar<VYRIMaterialDomainNav> m_nav =
        VYRQuery<VYRIMaterialDomainNav>(VYRCreateLateTypeObject("Rendering_MaterialDomainManager"));
};

/// The strongest of the three channels, when it clearly is; else '-'.
char Hue(QColor c) {
    // A channel must lead both others by more than 30. For example, (120, 100, 60) gives '-',
    // since 120 is not above 130.
    const auto leads = [](int a, int b, int d) { return a > b + 30 && a > d + 30; };
    return leads(c.red(), c.green(), c.blue())   ? 'r'
           : leads(c.green(), c.red(), c.blue()) ? 'g'
           : leads(c.blue(), c.red(), c.green()) ? 'b'
                                                 : '-';
}

/// The hues just left and just right of the middle.
std::string Hues(const QImage& picture) {
    // Columns 42 and 54 lie six pixels to either side of column 48, the middle of a picture from
    // Draw.
    return {Hue(picture.pixelColor(42, 52)), Hue(picture.pixelColor(54, 52))};
}

/// How many pixels a viewer would see as different.
int Changed(const QImage& a, const QImage& b) {
    // Compares grey values and ignores differences of up to 4. Two hues of equal grey therefore
    // count as unchanged, which is why colour is tested with Hue. The second picture must be at
    // least as large as the first.
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 4;
    return count;
}

} // namespace

TEST_F(PreviewTest, ViewFollowsTheEditorAndCancel) {
    PutViewerOnScreen();
    Show(SampleNamed("Red"));
    Edit(SampleNamed("Red"));
    EXPECT_EQ(Hue(MiddleOf(PictureOf("WindowViewer"))), 'r');
    // The view must follow the choice while the editor is still open, before anything is
    // confirmed.
    Choose(kPanelTypeCombo, "Complex");
    EXPECT_EQ(Hue(MiddleOf(PictureOf("WindowViewer"))), 'b');
    Click("Cancel");
    EXPECT_EQ(Hue(MiddleOf(PictureOf("WindowViewer"))), 'r') << "the shader that is gone no longer shows";
}

TEST_F(PreviewTest, ViewerRedrawsOnceForManyChangesAndTurnsWithTheMouse) {
    PutViewerOnScreen();
    auto* material = Show(SampleNamed("Car paint"));
    const auto redrawsIn = [](const std::function<void()>& action) {
        // Settle runs inside the traced action, so redraws that are put off to the event loop are
        // counted too.
        return QByteArray::fromStdString(TracesOf(kChannel, [&] { action(), Settle(); }))
            .count("Preview of a Basic");
    };
    // Lets the redraw that Show asked for happen now, so it is not counted with the changes below.
    Settle();
    // The five changes are all made before the event loop runs again, so their notifications end
    // in a single redraw.
    EXPECT_EQ(redrawsIn([&] {
                  for (int i = 0; i < 5; ++i)
                      material->SetRoughness(i / 10.0, Notify::Yes);
              }),
              1);
    // Waits for the drawing that follows a rest, which would otherwise fall into the next count.
    QTest::qWait(500);
    // A plain repaint of the widget reuses the finished picture and does not draw the material
    // again.
    EXPECT_EQ(redrawsIn([&] { Viewer()->Native()->update(), QTest::qWait(300); }), 0);

    const VYRMathPoint eye = Viewer()->GetMain3DViewpoint()->GetCamera().origin;
    QTest::mousePress(Viewer()->Native(), Qt::LeftButton, {}, {100, 100});
    QTest::mouseMove(Viewer()->Native(), {160, 100});
    QTest::mouseRelease(Viewer()->Native(), Qt::LeftButton);
    // Dragging 60 pixels to the right must carry the eye more than 100 units to the left.
    EXPECT_LT(Viewer()->GetMain3DViewpoint()->GetCamera().origin.x, eye.x - 100);
}

TEST_F(PreviewTest, ViewerKeepsItsPictureThroughAChangeThatChangesNothingItShows) {
    PutViewerOnScreen();
    auto* material = Show(SampleNamed("Red"));
    // Each action is given the rest after which the view smooths its picture.
    const auto drawingsIn = [](const std::function<void()>& action) {
        return QByteArray::fromStdString(TracesOf("Renderer", [&] { action(), Settle(), QTest::qWait(500); }))
            .count("Drew a picture");
    };
    const double roughness = material->GetRoughness();
    // An empty action waits until outstanding drawings are done, so the picture taken next is the
    // final, smoothed one.
    drawingsIn([] {});
    const QImage smoothed = PictureOf("WindowViewer");
    // Notifies with the value the material already has: the view hears of it but has nothing new
    // to draw.
    EXPECT_EQ(drawingsIn([&] { material->SetRoughness(roughness, Notify::Yes); }), 0);
    EXPECT_GT(drawingsIn([&] { material->SetRoughness(roughness + 0.3, Notify::Yes); }), 0);
    EXPECT_GT(drawingsIn([&] { material->SetRoughness(roughness, Notify::Yes); }), 0);
    EXPECT_EQ(Changed(PictureOf("WindowViewer"), smoothed), 0) << "what was given back shows as it was";
    EXPECT_GT(drawingsIn([&] { material->SetDiffuseColor({0, 0, 1}, Notify::Yes); }), 0);
    EXPECT_EQ(Hue(MiddleOf(PictureOf("WindowViewer"))), 'b');
    EXPECT_GT(drawingsIn([&] { Viewer()->GetMain3DViewpoint()->Turn(0.3, 0); }), 0);
    // The colour is already blue and the turned view has been drawn, so this notification again
    // changes nothing.
    EXPECT_EQ(drawingsIn([&] { material->SetDiffuseColor({0, 0, 1}, Notify::Yes); }), 0);
}

TEST_F(PreviewTest, TextureIsFlippedTurnedShiftedAndNotRepeated) {
    auto* material = Show(SampleNamed("Bricks"));
    material->SetTextureImage(TwoColors());
    material->SetTextureSize(100, Notify::Yes);
    // The plain image: red on the left, blue on the right. The steps below build on one another,
    // so each expected pair follows from the one before.
    EXPECT_EQ(Hues(Draw()), "rb");
    material->SetFlipU(true, Notify::Yes);
    EXPECT_EQ(Hues(Draw()), "br");
    // Half a turn swaps left and right once more and so undoes the flip.
    material->SetRotation(std::numbers::pi, Notify::Yes);
    EXPECT_EQ(Hues(Draw()), "rb");
    // The texture is 100 wide, so a shift of 50 moves it by one half and the colours change
    // places.
    material->SetTranslationU(50, Notify::Yes);
    EXPECT_EQ(Hues(Draw()), "br");
    // A shift of 200 is two whole widths and would not show on a repeated image. Without
    // repetition the image now lies outside the middle, and neither colour is seen.
    material->SetTranslationU(200, Notify::Yes);
    material->SetRepeatU(false, Notify::Yes);
    EXPECT_EQ(Hues(Draw()), "--");
    // Repetition comes back first, so that the missing colours below are due to the basic type
    // alone.
    material->SetRepeatU(true, Notify::Yes);
    material->SetMaterialType(VYRMaterialType::Basic, Notify::Yes);
    EXPECT_EQ(Hues(Draw()), "--") << "a basic material shows no image, even when it has one";
}

TEST_F(PreviewTest, EachBasicValueShows) {
    using M = VYRIPlasticMaterial;
    auto* material = Show(SampleNamed("Bricks"));
    material->SetSpecularCoefficient(0.6, Notify::Yes);
    // Taken after the specular change, so that the comparison below shows the bump alone.
    const QImage flat = Draw();
    VYRQuery<VYRI3DTextureMaterial>(material)->SetBump(1, Notify::Yes);
    EXPECT_GT(Changed(flat, Draw()), 50);
    for (const auto set :
         {&M::SetAmbientCoefficient, &M::SetDiffuseCoefficient, &M::SetRoughness, &M::SetSpecularCoefficient,
          &M::SetReflectivityCoefficient, &M::SetScaleU, &M::SetTransparencyCoefficient}) {
        // The comparison counts as 0 or 1, so transparency is set to 0.1 + 0.3 = 0.4 and the
        // others to 0.1. The changes pile up, hence a new picture before each one.
        const QImage before = Draw();
        (material->*set)(0.1 + 0.3 * (set == &M::SetTransparencyCoefficient), Notify::Yes);
        EXPECT_GT(Changed(before, Draw()), 50);
    }
}

TEST_F(PreviewTest, EachProceduralValueShowsAndAnUnchangedOneIsNotBakedAgain) {
    using P = VYRI3DTextureMaterial;
    // Being constexpr, it can be used in the lambdas without a capture, and only lambdas without
    // captures convert to the function pointers of the table.
    constexpr Notify y = Notify::Yes;
    const std::pair<const char*, void (*)(P&)> changes[] = {
        {"Vein", [](P& p) { p.SetAmplitude(3, y); }},
        {"Alternate", [](P& p) { p.SetCursorCoefficient(2, 0.7, y); }},
        {"Marble", [](P& p) { p.SetTurbulence(false, y); }},
        {"Marble", [](P& p) { p.SetLacunarity(3, y); }},
        {"Marble",
         [](P& p) {
             p.SetRotation({0.5, 0, 0}, y);
         }},
        {"Marble",
         [](P& p) {
             p.SetTranslation({0, 30, 0}, y);
         }},
        {"Rock", [](P& p) { p.SetGain(0.9, y); }},
        {"Rock", [](P& p) { p.SetFilterWidth(4, y); }},
        {"Rock", [](P& p) { p.SetOctave(1, y); }},
        {"Rock",
         [](P& p) {
             p.SetCursorColor(1, {1, 0, 0}, y);
         }},
        {"Chessboard",
         [](P& p) {
             p.SetTile({40, 25}, y);
         }},
        {"Chessboard",
         [](P& p) {
             p.SetMortar({1, 6}, y);
         }},
        {"Chessboard", [](P& p) { p.SetDecal(0.3, y); }},
        {"Chessboard",
         [](P& p) {
             p.SetScaling({100, 100, 50}, y);
         }},
    };
    for (const auto& change : changes) {
        auto* material = Show(SampleNamed(change.first));
        // Rows with the same sample add to each other's changes, so each is compared with a
        // picture drawn just before it.
        const QImage before = Draw();
        change.second(*VYRQuery<P>(material));
        EXPECT_GT(Changed(before, Draw()), 100) << "change " << &change - changes;
    }
    const auto hardware = VYRQuery<VYRIHardwareMaterial>(SampleNamed("Rock").material);
    // Held in order to compare the image object itself: the same object after the change means
    // that the texture was not computed again. Roughness plays no part in the pattern.
    const auto baked = hardware->GetTextureImage();
    SampleNamed("Rock").material->SetRoughness(0.1, y);
    EXPECT_EQ(hardware->GetTextureImage(), baked);
}

TEST_F(PreviewTest, EnvironmentImageThatReturnsShowsAgain) {
    auto* material = Show(SampleNamed("Chrome"));
    const auto green = VYRCreateDocument(WriteImage("green.png", Qt::green));
    std::string hues;
    // The null needs the cast because the elements of the list must have one type. The same
    // document is set at the start and the end, so the last picture shows whether it is taken up
    // again after being absent.
    for (VYRIPLMDmtDocument* image : {green.Get(), static_cast<VYRIPLMDmtDocument*>(nullptr), green.Get()}) {
        material->SetReflectionImage(image);
        hues += Hue(Draw().pixelColor(48, 70));
    }
    EXPECT_EQ(hues, "g-g");
}

// A material without a reflection image mirrors the default environment, found on the graphic path. The
// view is asked to draw by a change that changes nothing else, and tells by what it shows whether its
// picture is still right.
TEST_F(PreviewTest, DefaultEnvironmentChangedOnDiskShowsAtTheNextPicture) {
    constexpr const char* kSurroundings = "ZEPLA_EnvironmentMap_MaterialEditor_1024x1024.jpg";
    const std::string green = WriteImage(kSurroundings, Qt::green, {64, 32});
    // The new folder goes in front of the old path, so this one file is found there while the
    // others are still found where they were.
    SetEnv("VYRGraphicPath",
           (green.substr(0, green.rfind('/')) + ':' + VYRGetEnv("VYRGraphicPath").value_or("")).c_str());
    PutViewerOnScreen();
    auto* chrome = Show(SampleNamed("Chrome"));
    chrome->SetReflectionImage(nullptr);
    Settle();
    std::string hues{Hue(MiddleOf(PictureOf("WindowViewer")))};
    WriteImage(kSurroundings, Qt::red, {64, 32});
    chrome->SetRoughness(chrome->GetRoughness(), Notify::Yes);
    Settle();
    hues += Hue(MiddleOf(PictureOf("WindowViewer")));
    EXPECT_EQ(hues, "gr");
}

TEST_F(PreviewTest, MapsChangedOnDiskShowAtTheNextPicture) {
    // The studio's diffuse map, first on the graphic path.
    const std::string diffuseMap = WriteFile("studio_white_design_Diffuse_Map.dds", "");
    const std::string folder = diffuseMap.substr(0, diffuseMap.rfind('/'));
    const std::string graphics = VYRGetEnv("VYRGraphicPath").value_or("");
    // QFile::copy does not overwrite an existing file. WriteFile was called only for the path it
    // returns, so its empty file has to go first.
    QFile::remove(diffuseMap.c_str());
    QFile::copy((graphics + "/studio_white_design_Diffuse_Map.dds").c_str(), diffuseMap.c_str());
    SetEnv("VYRGraphicPath", (folder + ':' + graphics).c_str());
    // Taken while the copy is still the genuine map, as the picture to compare with.
    const QImage white = Thumbnail(SampleNamed("Red"));
    QFile::remove(diffuseMap.c_str());
    // Puts a different map under the same name and path, so only the content of the file tells
    // that the light has changed.
    QFile::copy((graphics + "/VYRRmaCpt2DNormalMapOrangeSkin.dds").c_str(), diffuseMap.c_str());
    Settle();
    EXPECT_GT(Changed(white, Thumbnail(SampleNamed("Red"))), 50) << "the studio's light, tinted by its map";

    auto* bricks = Show(SampleNamed("Bricks"));
    bricks->SetTextureImage(VYRCreateDocument(WriteImage("map.png", Qt::red)));
    EXPECT_EQ(Hue(MiddleOf(Draw())), 'r');
    WriteImage("map.png", Qt::blue, {20, 20});
    Settle();
    EXPECT_EQ(Hue(MiddleOf(Draw())), 'b') << "a texture written anew";

    auto* chrome = Show(SampleNamed("Chrome"));
    const std::string room = WriteImage("room.png", Qt::green);
    chrome->SetReflectionImage(VYRCreateDocument(room));
    EXPECT_EQ(Hue(Draw().pixelColor(48, 70)), 'g');
    // The rename swaps in another file in one step; the old one is never opened for writing.
    std::filesystem::rename(WriteImage("saved.png", Qt::red, {20, 20}), room);
    Settle();
    EXPECT_EQ(Hue(Draw().pixelColor(48, 70)), 'r') << "a reflection image replaced by another file";
}

namespace {

namespace fs = std::filesystem;

/// Longer than a local file system's tick, so that the host trusts what it reads of a file written before.
constexpr auto kPastTheTick = std::chrono::milliseconds(100);

/// Writes into the file that is there, if any, and gives it a modification time of a day ago, which
/// every state of the file keeps.
void Rewrite(const fs::path& path, const QByteArray& bytes) {
    // Static, so it is computed once and is the same for each file written. Computed anew, it
    // would give each state a modification time of its own.
    static const auto kKeptTime = fs::file_time_type::clock::now() - std::chrono::hours(24);
    QFile file(path);
    // WriteOnly empties the existing file rather than making a new one, so the path still leads to
    // the same file and a link to it still works.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closed before the time is set, since bytes still waiting in the buffer would be written on
    // closing and move the time on.
    file.close();
    fs::last_write_time(path, kKeptTime);
}

/// A way in which programs and file systems change a file while its size and modification time stay.
struct Way {
    const char* name;
    // Tells Begin to make a link first. The way that rewrites the file behind the link reads that
    // link and cannot work on a plain file.
    bool isLink;
    void (*put)(const fs::path& path, const QByteArray& bytes);
};

const Way kWays[] = {
    {"rewritten in place, as cp -p does and as a disk that counts whole seconds sees it", false, Rewrite},
    {"replaced by a copy renamed over it, as rsync -t does", false,
     [](const fs::path& path, const QByteArray& bytes) {
         // Written next to the file, because a rename works only within one file system.
         const fs::path copy = path.string() + ".part";
         Rewrite(copy, bytes);
         fs::rename(copy, path);
     }},
    {"removed and written again", false,
     [](const fs::path& path, const QByteArray& bytes) {
         fs::remove(path);
         Rewrite(path, bytes);
     }},
    {"a link moved to another file", true,
     [](const fs::path& path, const QByteArray& bytes) {
         // Counts over all calls, so that each state gets a target file of its own. It starts at 1
         // because Begin uses ".v0".
         static int version = 0;
         const fs::path target = path.string() + ".v" + std::to_string(++version),
                        link = path.string() + ".new";
         Rewrite(target, bytes);
         // Stores the bare file name, which the system resolves from the folder of the link.
         fs::create_symlink(target.filename(), link);
         // Renaming over a link replaces the link itself, not the file it leads to, and the path
         // is never missing in between.
         fs::rename(link, path);
     }},
    {"the file that a link leads to, rewritten in place", true,
     [](const fs::path& path, const QByteArray& bytes) {
         // read_symlink returns the stored text, here a bare file name, so the folder has to be
         // put in front of it.
         Rewrite(path.parent_path() / fs::read_symlink(path), bytes);
     }},
};

/// The way's first state of the file: a link to a file, or the file.
void Begin(const Way& way, const fs::path& path, const QByteArray& bytes) {
    // Does nothing when the file is not there yet.
    fs::remove(path);
    if (!way.isLink)
        return Rewrite(path, bytes);
    const fs::path target = path.string() + ".v0";
    Rewrite(target, bytes);
    fs::create_symlink(target.filename(), path);
}

QByteArray BitmapOf(const QColor& color, int side = 16) {
    // A BMP of this kind stores its pixels uncompressed, so two colours of the same side give
    // files of the same length and the size cannot tell them apart.
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

/// A file of the same size that no reader takes.
QByteArray Damaged(const QByteArray& bytes) { return QByteArray(bytes.size(), 'x'); }

/// The studio's diffuse map without its red, which a red material no longer reflects.
QByteArray CyanStudioMap(const QByteArray& map) {
    // A DDS file has 4 bytes of magic number and 124 bytes of header before its pixels. With three
    // bytes a pixel and red the last of them, the bytes cleared are 130, 133, 136 and so on.
    constexpr qsizetype kHeaderBytes = 128, kPixelBytes = 3;
    constexpr qsizetype kRed = 2;
    QByteArray cyan = map;
    for (qsizetype red = kHeaderBytes + kRed; red < cyan.size(); red += kPixelBytes)
        cyan[red] = 0;
    return cyan;
}

} // namespace

/// Each state of a file is put in the way's manner, and what the host shows is looked at once it can tell.
class FollowedFileTest : public PreviewTest {
public:
    template <class Look>
    static std::vector<Look> LooksOf(const Way& way, const fs::path& path,
                                     const std::vector<QByteArray>& states, const std::function<Look()>& look,
                                     std::chrono::milliseconds wait = kPastTheTick) {
        std::vector<Look> looks;
        // The first state is recognised by its address and not by its bytes, and is put by Begin,
        // which clears what was there. The later ones change what Begin made.
        for (const QByteArray& state : states) {
            &state == &states.front() ? Begin(way, path, state) : way.put(path, state);
            // Settle lets the host handle notices of the change; the wait then lets the file's
            // time grow old enough for the host to rely on what it reads.
            Settle();
            std::this_thread::sleep_for(wait);
            looks.push_back(look());
        }
        return looks;
    }

    /// The texture of the bricks in the viewer and in their thumbnail: red, blue, damaged, green. The file
    /// is written at `written` and read at `read`, where another folder may serve it.
    std::vector<std::string> TextureLooks(const Way& way, const fs::path& written, const fs::path& read,
                                          std::chrono::milliseconds wait = kPastTheTick) {
        const Sample& bricks = SampleNamed("Bricks");
        Show(bricks);
        const std::vector states = {BitmapOf(Qt::red), BitmapOf(Qt::blue), Damaged(BitmapOf(Qt::red)),
                                    BitmapOf(Qt::green)};
        bool isSet = false;
        return LooksOf<std::string>(
            way, written, states,
            [&] {
                // The document is set at the first look, when Begin has already written the file.
                // Later looks set nothing, so a new colour can only come from the host following
                // the file.
                if (!std::exchange(isSet, true))
                    bricks.material->SetTextureImage(VYRCreateDocument(read.string()));
                return std::string{Hue(MiddleOf(Draw())), Hue(MiddleOf(Thumbnail(bricks)))};
            },
            wait);
    }
    // One entry for each state, with the viewer's hue first and the thumbnail's second. The
    // damaged file shows no image, and the green one after it must still be picked up.
    static inline const std::vector<std::string> kTextureLooks = {"rr", "bb", "--", "gg"};
};

TEST_F(FollowedFileTest, TexturesAndStudioMapsFollowTheirFileHoweverItIsChanged) {
    const std::string graphics = VYRGetEnv("VYRGraphicPath").value_or("");
    QFile original((graphics + "/studio_white_design_Diffuse_Map.dds").c_str());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray white = original.readAll();
    // WriteFile is called only to learn the folder in which the test's files are put.
    const std::string folder = fs::path(WriteFile("any", "")).parent_path();
    for (int i = 0; i < std::ssize(kWays); ++i) {
        const Way& way = kWays[i];
        SCOPED_TRACE(way.name);
        // Numbered by the way, so that no file or link left by one way is met by the next.
        const fs::path texture = folder + "/texture" + std::to_string(i) + ".bmp";
        EXPECT_EQ(TextureLooks(way, texture, texture), kTextureLooks);

        // The studio's map, first on the graphic path: white, cyan, damaged, cyan again.
        const fs::path studio = folder + "/studio" + std::to_string(i);
        fs::create_directory(studio);
        // Built from the path read at the start, so that the folders of earlier ways are not
        // searched.
        SetEnv("VYRGraphicPath", (studio.string() + ':' + graphics).c_str());
        // The second and fourth states are equal, so their thumbnails must match in every pixel
        // counted by Changed, although a damaged file came between them.
        const std::vector states = {white, CyanStudioMap(white), Damaged(white), CyanStudioMap(white)};
        const auto thumbnails = LooksOf<QImage>(way, studio / "studio_white_design_Diffuse_Map.dds", states,
                                                [&] { return Thumbnail(SampleNamed("Red")); });
        EXPECT_GT(Changed(thumbnails[0], thumbnails[1]), 50) << "the studio's light, tinted by its map";
        EXPECT_GT(Changed(thumbnails[1], thumbnails[2]), 50) << "no map";
        EXPECT_EQ(Changed(thumbnails[1], thumbnails[3]), 0) << "the map again";
    }
}

/// Only a machine without the device cannot mount; ./test installs bindfs wherever there is one, and a
/// mount that could be made and is not fails the test.
bool HasFuseDevice() { return fs::exists("/dev/fuse"); }
constexpr const char* kNoFuseDevice = "this machine has no FUSE device, so no folder can be mounted";

/// A folder that FUSE serves from another, as a network share serves what another machine saved: the
/// system reports no change made in the other. It can stop answering, as a share whose server hangs, and
/// answers again before it is unmounted at the end.
class FuseMount {
public:
    FuseMount(const fs::path& served, const fs::path& at) : m_at(QString::fromStdString(at)) {
        fs::create_directories(at);
        // With -f bindfs stays in the foreground, so the process started here is the one that
        // serves the folder and receives the signals below.
        m_server.start("bindfs", {"-f", QString::fromStdString(served), m_at});
        using namespace std::chrono;
        constexpr auto kMountingTime = seconds(10);
        constexpr long kFuseMagic = 0x65735546;
        // Ends when the mount is there, when bindfs has ended, or after ten seconds; IsMounted
        // tells which.
        for (const auto start = steady_clock::now();
             !m_isMounted && steady_clock::now() - start < kMountingTime &&
             m_server.state() != QProcess::NotRunning;
             std::this_thread::sleep_for(milliseconds(10))) {
            struct statfs system {};
            // Before the mount is made, statfs succeeds for the plain folder beneath, so success
            // alone proves nothing and the type must be FUSE.
            m_isMounted = statfs(at.c_str(), &system) == 0 && system.f_type == kFuseMagic;
        }
    }
    ~FuseMount() {
        // A stopped server could neither answer during the unmounting nor end afterwards, so it is
        // continued first.
        Answer();
        // Systems have the tool under one name or the other; the second is tried when the first is
        // missing or fails.
        if (m_isMounted && QProcess::execute("fusermount", {"-u", m_at}) != 0)
            QProcess::execute("fusermount3", {"-u", m_at});
        // bindfs ends once its folder is unmounted. One that does not is killed.
        if (!m_server.waitForFinished())
            m_server.kill();
    }
    bool IsMounted() const { return m_isMounted; }
    // SIGSTOP freezes the server but leaves the mount in place, so calls into the folder hang
    // instead of failing.
    void StopAnswering() { kill(pid_t(m_server.processId()), SIGSTOP); }
    void Answer() { kill(pid_t(m_server.processId()), SIGCONT); }

private:
    QString m_at;
    QProcess m_server;
    bool m_isMounted = false;
};

/// A mount, or the machine's own folder, in which `look` sees what it serves.
struct Place {
    const char* name;
    bool isMounted;
    /// Past which what is read of a file changed there is trusted.
    std::chrono::milliseconds tick;
};
const Place kPlaces[] = {{"the local disk", false, kPastTheTick},
                         {"a FUSE mount", true, std::chrono::milliseconds(2200)}};

/// What the process has read from files and pipes so far.
qint64 BytesRead() {
    // The kernel's rchar counts the bytes that read calls returned, also those from its cache, so
    // a second reading of the same file shows.
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = io.readAll();
    // The 6 is the length of "rchar:", so the number starts right after the label.
    const qsizetype at = text.indexOf("rchar:") + 6;
    return text.mid(at, text.indexOf('\n', at) - at).trimmed().toLongLong();
}

TEST_F(FollowedFileTest, TextureOnAMountThatReportsNoChangeFollowsItsFile) {
    const fs::path folder = fs::path(WriteFile("any", "")).parent_path(), served = folder / "served";
    fs::create_directory(served);
    if (!HasFuseDevice())
        GTEST_SKIP() << kNoFuseDevice;
    const FuseMount mount(served, folder / "mount");
    ASSERT_TRUE(mount.IsMounted()) << "bindfs could not mount " << served;
    // The mount may tell the old status for a second, and the host trusts what it reads of such a mount
    // two seconds after the file's change.
    constexpr auto kToldAndTrusted = std::chrono::milliseconds(2200);
    // The first way rewrites the file in place: same file, same size, same modification time. It
    // writes in the served folder, while the host reads through the mount.
    EXPECT_EQ(TextureLooks(kWays[0], served / "texture.bmp", folder / "mount/texture.bmp", kToldAndTrusted),
              kTextureLooks);
}

// Every picture asks each material for its texture. A change, seen while its stamp is too young to be
// trusted, costs a reading of the file for all of them, and one more to check it once the tick has passed.
TEST_F(FollowedFileTest, ChangedTextureSharedByMaterialsIsReadOnceAndCheckedOnce) {
    const fs::path folder = fs::path(WriteFile("any", "")).parent_path(), served = folder / "served";
    fs::create_directory(served);
    // The local disk comes first, so it has been tested before the skip below ends the test on a
    // machine without FUSE.
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(place.name);
        if (place.isMounted && !HasFuseDevice())
            GTEST_SKIP() << kNoFuseDevice;
        // Built in place because a FuseMount cannot be copied. It is unmounted at the end of each
        // round.
        const std::optional<FuseMount> mount =
            place.isMounted ? std::optional<FuseMount>(std::in_place, served, folder / "mount")
                            : std::nullopt;
        ASSERT_TRUE(!mount || mount->IsMounted()) << "bindfs could not mount " << served;
        const fs::path texture = served / (std::string("shared") + (mount ? "-mounted" : "") + ".bmp");
        const fs::path read = mount ? folder / "mount" / texture.filename() : texture;

        constexpr int kSide = 512;
        Rewrite(texture, BitmapOf(Qt::red, kSide));
        // Lets the red file pass its tick before it is first read, so that no later check of it
        // falls into the bytes counted below.
        std::this_thread::sleep_for(place.tick);
        std::vector<VYRVar<VYRIHardwareMaterial>> materials;
        for (int i = 0; i < 5; ++i) {
            Sample sample = CreateSample("shares the texture");
            sample.material->SetMaterialType(VYRMaterialType::Textured, Notify::No);
            // Each material gets a document of its own for the same path, so the reading must be
            // shared by file and not by document.
            sample.material->SetTextureImage(VYRCreateDocument(read.string()));
            materials.push_back(VYRQuery<VYRIHardwareMaterial>(sample.material));
        }
        const auto frame = [&] {
            std::string hues;
            for (const auto& material : materials)
                hues +=
                    material->GetTextureImage() ? Hue(MiddleOf(material->GetTextureImage()->Native())) : '-';
            return hues;
        };
        // Makes all five materials read the red file before the counting starts.
        ASSERT_EQ(frame(), "rrrrr");

        const QByteArray blue = BitmapOf(Qt::blue, kSide);
        QFile file(texture);
        // ReadWrite does not empty the file, so the blue bytes, which are as many as the red,
        // replace them in place.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write(blue);
        file.close();
        const qint64 before = BytesRead();
        std::string hues;
        // Draws about every 5 ms until 200 ms past the tick, so that the check due after the tick
        // falls within the count.
        for (const auto start = std::chrono::steady_clock::now();
             std::chrono::steady_clock::now() - start < place.tick + std::chrono::milliseconds(200);
             std::this_thread::sleep_for(std::chrono::milliseconds(5)))
            hues = frame();
        EXPECT_EQ(hues, "bbbbb");
        // Allows two readings of the file, at the change and after the tick, and 64 KiB for
        // whatever else the process reads, /proc/self/io included. Five materials reading for
        // themselves would need far more.
        EXPECT_LE(BytesRead() - before, 2 * blue.size() + (64 << 10))
            << "bytes read, for a file of " << blue.size();
    }
}

// A thumbnail searches the graphic path for the studio's map and its geometry. A folder on a share that
// stops answering holds up no picture, nor a search for a name that no folder holds or for a file that has
// gone, and a map put in an earlier folder shows within about a second, also in the first thumbnail drawn
// after a rest.
TEST_F(FollowedFileTest, GraphicPathIsSearchedOnceASecondAndAHungShareHoldsUpNoPicture) {
    const fs::path folder = fs::path(WriteFile("any", "")).parent_path(), served = folder / "served",
                   local = folder / "local";
    fs::create_directory(served);
    fs::create_directory(local);
    if (!HasFuseDevice())
        GTEST_SKIP() << kNoFuseDevice;
    FuseMount share(served, folder / "mount");
    ASSERT_TRUE(share.IsMounted()) << "bindfs could not mount " << served;
    const std::string graphics = VYRGetEnv("VYRGraphicPath").value_or("");
    // The share comes first, so a search for a name held by another folder has to get past it.
    const std::string path = (folder / "mount").string() + ':' + local.string() + ':' + graphics;
    SetEnv("VYRGraphicPath", path.c_str());
    // Drawn while the share still answers. It is the picture to compare with, and it makes the
    // host search the path once.
    const QImage white = Thumbnail(SampleNamed("Red"));
    WriteFile("local/gone.png", "");
    ASSERT_EQ(VYRFindPath("gone.png", path), (local / "gone.png").string());
    ASSERT_EQ(VYRFindPath("missing.png", path), std::nullopt);

    using namespace std::chrono;
    // Longer than the second for which a search is remembered, so the next ones are due just when
    // the share hangs.
    std::this_thread::sleep_for(milliseconds(1100));
    fs::remove(local / "gone.png");
    share.StopAnswering();
    // Should a search wait for the share, the share answers again after a while.
    std::promise<void> drawn;
    // Ends the hang when the drawing is done or after four seconds, whichever comes first. A
    // search that waits thus fails the time limits below instead of blocking the test forever.
    std::thread answer([&share, isDrawn = drawn.get_future()] {
        isDrawn.wait_for(seconds(4));
        share.Answer();
    });
    auto start = steady_clock::now();
    // The picture must also be the same as before, not merely quick.
    EXPECT_EQ(Changed(white, Thumbnail(SampleNamed("Red"))), 0);
    EXPECT_LT(steady_clock::now() - start, seconds(1)) << "the thumbnail waited for the share";
    for (const char* name : {"missing.png", "gone.png"}) {
        start = steady_clock::now();
        EXPECT_EQ(VYRFindPath(name, path), std::nullopt) << name;
        EXPECT_LT(steady_clock::now() - start, seconds(1))
            << "the search for " << name << " waited for the share";
    }
    // Set before the join, which would otherwise last until the four seconds are over. The join
    // comes before `share` ends, as the thread uses it by reference.
    drawn.set_value();
    answer.join();
    // The searches that the share held up end once it answers, before the files are put.
    std::this_thread::sleep_for(milliseconds(200));

    QFile original((graphics + "/studio_white_design_Diffuse_Map.dds").c_str());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // Put in the served folder behind the mount, so the system reports no change and only a new
    // search can find it.
    Rewrite(served / "studio_white_design_Diffuse_Map.dds", CyanStudioMap(original.readAll()));
    WriteFile("local/missing.png", "");
    std::this_thread::sleep_for(milliseconds(1100));
    EXPECT_GT(Changed(white, Thumbnail(SampleNamed("Red"))), 50)
        << "the first thumbnail after a rest, with the map put in the earlier folder during the rest";
    EXPECT_EQ(VYRFindPath("missing.png", path), (local / "missing.png").string())
        << "a name that no folder held, put in one during the rest";
}

TEST_F(PreviewTest, UnchangedValuesAreNotPushedAgain) {
    auto* material = Show(SampleNamed("Bricks"));
    // The first picture pushes the values, so only what changes after it is left for the traced
    // one.
    Draw();
    material->SetFlipV(true, Notify::Yes);
    const QByteArray traces = QByteArray::fromStdString(TracesOf(kChannel, [&] { Draw(); }));
    // Exactly one value is pushed, the flip along V, which the shader calls FlippingT.
    EXPECT_EQ(traces.count("Updating"), 1);
    EXPECT_TRUE(traces.contains("Updating FlippingT"));
}

TEST(TextureScale, FollowsSizeAndProportionsOfTheImage) {
    using Scale = VYRPair<float>;
    // 0.003 times the size 2.0 gives 0.006 for the longer side. The shorter one gets its share of
    // that: 0.006 * 100 / 200 = 0.003.
    EXPECT_EQ(TextureScale({1, 1}, 0.003, 2.0, VYRSize{200, 100}), (Scale{0.006f, 0.003f}));
    EXPECT_EQ(TextureScale({1, 1}, 0.003, 2.0, VYRSize{100, 200}), (Scale{0.003f, 0.006f}));
    // An image without extent has no proportions, so both directions get the full 0.006 and
    // nothing is divided by zero.
    EXPECT_EQ(TextureScale({1, 1}, 0.003, 2.0, VYRSize{0, 0}), (Scale{0.006f, 0.006f}));
    // Without a size the given scale is kept and only multiplied: 2 * 0.003 and 4 * 0.003. Without
    // an image, as in the next case, it is returned unchanged.
    EXPECT_EQ(TextureScale({2, 4}, 0.003, std::nullopt, VYRSize{200, 100}), (Scale{0.006f, 0.012f}));
    EXPECT_EQ(TextureScale({2, 4}, 0.003, 2.0, std::nullopt), (Scale{2, 4}));
}

TEST_F(PreviewTest, EditsOfEffectParametersShow) {
    for (const auto& [name, parameter] :
         {std::pair{"Car paint", "VYRRmaCptDiffuseColor"}, {"Glazed", "DiffuseColor"}}) {
        const auto effect = VYRQuery<VYRIOpenGLShaderMaterial>(Show(SampleNamed(name)));
        // Taken before the first drawing, so that a value which drawing wrote into the effect
        // would show as a difference.
        const MaterialState before = StateOf(effect);
        EXPECT_NE(Hue(Draw().pixelColor(48, 76)), 'g') << name;
        EXPECT_EQ(Differences(before, StateOf(effect)), "") << "drawing changes no value";
        effect->UpdateColorValue(effect->GetColorIndex(parameter), {0, 2, 0}, Notify::Yes);
        EXPECT_EQ(Hue(Draw().pixelColor(48, 76)), 'g') << name;
    }
}

TEST_F(PreviewTest, RealTimeMaterialFollowsItsMappingAndFallsBackWithoutAFile) {
    auto* material = Show(SampleNamed("Glazed"));
    // Red is what the plain material shows when its shader file is missing or cannot be read, so
    // 'r' below means the fallback.
    material->SetDiffuseColor({1, 0, 0}, Notify::Yes);
    const QImage spherical = Draw();
    for (const auto type :
         {VYRMappingType::Planar, VYRMappingType::FiniteCylindrical, VYRMappingType::Cubical}) {
        VYRQuery<VYRIRenderingMaterial>(material)->SetMappingType(type);
        // Each mapping is compared with the first picture, not with the mapping before it.
        EXPECT_GT(Changed(spherical, Draw()), 200);
    }
    const auto file = VYRQuery<VYRIOpenGLShaderMaterial>(material);
    file->RemoveShaderFile();
    EXPECT_EQ(Hue(MiddleOf(Draw())), 'r');
    file->SetShaderFileDocument(VYRCreateDocument(WriteFile("own.fx", "float4 Tint = {0, 0, 1, 1};")));
    EXPECT_EQ(Hue(MiddleOf(Draw())), 'b');
    // The unfinished declaration cannot be read. The material must return to its red and not keep
    // the blue of the file before.
    file->SetShaderFileDocument(VYRCreateDocument(WriteFile("broken.fx", "float4 Tint = {")));
    EXPECT_EQ(Hue(MiddleOf(Draw())), 'r');
}

TEST_F(PreviewTest, ShaderFileShowsItsParametersAndNothingWhenItCannotBeRead) {
    auto* material = Show(SampleNamed("Red"));
    const auto shader =
        VYRRshShaderManager::GetManager()->CreateShader(ContainerOf(material), "mia_phen_material");
    VYRFindParameter(shader, "DiffuseColor")->SetValue(VYRFloat4{0, 1, 0, 1});
    VYRQuery<VYRIRshShaderSupport>(material)->SetShader(shader);
    EXPECT_EQ(Hue(MiddleOf(Draw())), 'g');
    // Here the shader is set on the material through its shader support, and an unreadable file
    // does not bring back the material's own red.
    VYRQuery<VYRIOpenGLShaderMaterial>(shader)->SetShaderFileDocument(
        VYRCreateDocument(WriteFile("broken.fx", "float4 DiffuseColor = {")));
    EXPECT_EQ(Hue(MiddleOf(Draw())), '-') << "drawn plain, neither green nor red";
}

TEST_F(PreviewTest, MpmMapsShowInBothVisualizations) {
    const auto shader = FirstShaderOf(SampleNamed("Blue satin").material);
    const auto map = VYRRshShaderManager::GetManager()->CreateShader(ContainerOf(shader), "vyr_phen_texture");
    VYRFindParameter(map, "tex")->SetValue(VYRBaseUnknown_var(TwoColors()));
    // Connected once before the loop, so both visualizations draw the very same shaders.
    VYRFindParameter(shader, "default_slot_diffuse_color")->SetConnectedShader(map);
    for (const char* isNew : {"0", "1"}) {
        SetSetting("RenderingOptionsSettings", "NewVisualization", isNew);
        // Shown anew after the setting has changed, so that the preview is made under the
        // visualization being tested.
        Show(SampleNamed("Blue satin"));
        EXPECT_EQ(Hues(Draw()), "rb") << isNew;
    }
}

TEST_F(PreviewTest, PreviewFollowsItsMaterialOnceHoweverOftenItIsSetAndNotAfterClean) {
    const auto support = VYRQuery<VYRIPreviewSupport>(VYRMake<VYRRmaRenderingPreview>());
    support->SetDisplayMode(VYRDisplayMode::Left);
    const Sample& red = SampleNamed("Red");
    const auto refreshes = [&] {
        return QByteArray::fromStdString(
                   TracesOf(
                       kChannel,
                       [&] { red.material->SetRoughness(0.3 - red.material->GetRoughness(), Notify::Yes); }))
            .count("Request to trigger refresh");
    };
    support->SetMaterial(red.reference);
    // Setting the same material again must not subscribe a second time, which would double the
    // refreshes.
    support->SetMaterial(red.reference);
    EXPECT_EQ(refreshes(), 1);
    // Drops the material and stops listening to it, but leaves the display mode as it was set.
    support->Clean();
    EXPECT_EQ(refreshes(), 0);
    EXPECT_FALSE(support->GetMaterial());
    EXPECT_EQ(support->GetDisplayMode(), VYRDisplayMode::Left);
}

TEST_F(PreviewTest, GeometryFollowsTheModeAndFallsBackOnASphere) {
    const auto repIn = [](VYRDisplayMode mode) {
        // This is the last reference to the preview in the test. It goes when the lambda returns,
        // so the owner met below lives only through the representation.
        const auto support = VYRQuery<VYRIPreviewSupport>(VYRMake<VYRRmaRenderingPreview>());
        support->SetDisplayMode(mode);
        return VYRQuery<VYRI3DGeoVisu>(support)->GiveRep();
    };
    repIn(VYRDisplayMode::Sphere)->VisitFaces([](const VYRFacePtr& face, VYRBaseUnknown* owner) {
        // 1089 is 33 * 33 points, each with three coordinates. Index 2 is the third coordinate of
        // the first point, at 100.
        EXPECT_EQ(face->positions.size(), 3 * 1089u);
        EXPECT_EQ(face->strips.size(), 32u);
        EXPECT_EQ(face->strips[1].size(), 65u);
        EXPECT_EQ(face->positions[2], 100);
        EXPECT_TRUE(VYRQuery<VYRIPreviewSupport>(owner)) << "the representation keeps its preview alive";
    });
    // The file mode without a file, and the value 6, give no representation instead of a sphere.
    EXPECT_FALSE(repIn(VYRDisplayMode::File));
    EXPECT_FALSE(repIn(static_cast<VYRDisplayMode>(6)));
    // The sphere that appears when a file is missing has a radius of 85, so a smaller one proves
    // that the mode found its file.
    for (const auto mode :
         {VYRDisplayMode::Complete, VYRDisplayMode::Center, VYRDisplayMode::Left, VYRDisplayMode::Right})
        EXPECT_LT(repIn(mode)->GetBoundingElement().radius, 85) << "its own file";
}

TEST_F(PreviewTest, EachThumbnailShowsItsOwnGeometryAndMaterial) {
    const Sample core = CreateSample("Core", {.core = true}), covering = CreateSample("Covering");
    const QImage first = Thumbnail(covering);
    EXPECT_EQ(first.size(), QSize(64, 48));
    EXPECT_TRUE(Lookup("VYRRmaThumbnailDialogCore/previewFrame/viewer"));
    EXPECT_FALSE(IsShown("VYRRmaThumbnailDialogCore")) << "drawn off screen";
    const std::string traces =
        TracesOf("VYRRmaUIThumbnail,VYRRmaVisuRenderingPreview", [&] { Thumbnail(core); });
    const size_t told = traces.find("Notification intercepted { name = VYRModify");
    // Needed before the comparison: npos is the largest position, so with the message missing the
    // check below would pass for nothing.
    ASSERT_NE(told, std::string::npos);
    EXPECT_LT(traces.find("VYRIPreviewSupport updated"), told)
        << "the preview is told once it has its material";
    EXPECT_GT(Changed(first, Thumbnail(core)), 50);
    EXPECT_EQ(Hue(MiddleOf(Thumbnail(SampleNamed("Red")))), 'r');
    // Two other materials and another geometry were drawn in between, and none of them may leave a
    // trace in this picture.
    EXPECT_EQ(Thumbnail(covering), first);

    VYRRmaThumbnailServices fresh, used;
    VYRPixelImage_var sphere, picture;
    ASSERT_EQ(fresh.GetSphereThumbnail(*covering.reference, {}, 64, 48, sphere), kOk);
    // `used` draws two other geometries before its sphere, while `fresh` draws nothing but the
    // sphere. Both spheres must look alike.
    for (const auto& [sample, file] :
         {std::pair{&core, "3DMaterialThumbnailCore.zpq"}, {&covering, "3DMaterialThumbnailCoveringExt.zpq"}})
        ASSERT_EQ(used.GetZPQThumbnail(*sample->reference, {}, 64, 48,
                                       *VYRFindPath(file, GraphicSearchPath()), picture),
                  kOk);
    ASSERT_EQ(used.GetSphereThumbnail(*covering.reference, {}, 64, 48, picture), kOk);
    EXPECT_EQ(Changed(picture->Native(), sphere->Native()), 0) << "nothing is left from the one before";

    SetSetting("RenderingOptionsSettings", "NewVisualization", "1");
    EXPECT_EQ(Hue(MiddleOf(Thumbnail(SampleNamed("Blue satin")))), 'b');
    EXPECT_EQ(Hue(MiddleOf(Thumbnail(SampleNamed("Red")))), '-') << "it cannot be translated there";
}

TEST_F(PreviewTest, ThumbnailThatCannotBeMadeIsAFailure) {
    VYRIMaterialReference* red = SampleNamed("Red").reference;
    VYRPixelImage_var picture;
    EXPECT_EQ(m_nav->GetThumbnail(red, &picture, 10, 10), kInvalidArgument);
    EXPECT_EQ(m_nav->GetThumbnail(nullptr, &picture, 64, 64), kInvalidArgument);
    EXPECT_EQ(m_nav->GetThumbnail(VYRCreateMaterial("Bare", {.renderingDomain = false}), &picture, 64, 64),
              kInvalidArgument);
    EXPECT_EQ(m_nav->GetThumbnailForSession(red, &picture, 64, 64, -1), kInvalidArgument);
    // Eleven pixels a side are accepted, while the ten above are refused.
    EXPECT_EQ(m_nav->GetThumbnailForSession(red, &picture, 11, 11, 1), kOk);
    // These sizes pass the check of the arguments but cannot be drawn, hence kFailed. The picture
    // made just before must also be cleared.
    for (const int side : {50'000, std::numeric_limits<int>::max()}) {
        EXPECT_EQ(m_nav->GetThumbnail(red, &picture, side, side), kFailed);
        EXPECT_FALSE(picture);
    }
    VYRRmaThumbnailServices services;
    EXPECT_EQ(services.GetZPQThumbnail(*red, {}, 32, 32, WriteFile("bad.zpq", "ball x"), picture), kFailed);
    // The same services object still draws after the unreadable file.
    EXPECT_EQ(services.GetSphereThumbnail(*red, {}, 32, 32, picture), kOk);
}

TEST_F(PreviewTest, RepresentationHoldsTheGeometryThatIsFound) {
    const auto childrenOf = [&](const char* name, VYRStatus expected) {
        VYR3DRep_var rep;
        EXPECT_EQ(m_nav->GetRep(SampleNamed(name).reference, rep), expected);
        // Also reached when GetRep fails, so the call must then still hand out a bag, an empty
        // one.
        return VYRQuery<VYR3DBagRep>(rep)->GetChildrenCount();
    };
    EXPECT_EQ(childrenOf("Red", kOk), 2);
    EXPECT_EQ(childrenOf("Green glass", kOk), 1);
    const std::string file = WriteFile("3DMaterialRepCoveringInt.zpq", "bounds 0 0 0 1\ncube 1");
    // The path now leads to this folder alone. Red finds one of its two geometries there, and
    // Green glass finds none, which is a failure.
    SetEnv("VYRGraphicPath", file.substr(0, file.rfind('/')).c_str());
    EXPECT_EQ(childrenOf("Red", kOk), 1);
    EXPECT_EQ(childrenOf("Green glass", kFailed), 0);
}

TEST_F(PreviewTest, ViewerMayEndBeforeItsPreview) {
    auto* viewer = new VYRViewer(nullptr, "Early");
    const AttachedPreview preview(viewer->GetMain3DViewpoint());
    preview.Show(SampleNamed("Red").reference);
    EXPECT_TRUE(viewer->Draw({16, 16}));
    // The viewer is destroyed in Settle while the preview lives on. The change of roughness then
    // reaches a preview whose viewpoint is gone, and that must not crash.
    viewer->RequestDelayedDestruction();
    Settle();
    SampleNamed("Red").material->SetRoughness(0.2, Notify::Yes);
}

// These two need a process in which nothing has been drawn, as ctest gives each test.

TEST_F(PreviewTest, AloneWithoutGraphicPathShowsSpheres) {
    // Must come before anything is drawn, so that no geometry found earlier can be reused.
    SetEnv("VYRGraphicPath", nullptr);
    const AttachedPreview preview(Viewer()->GetMain3DViewpoint(), VYRDisplayMode::Center);
    // In this mode the geometry normally comes from a file. Without the path it is the sphere of
    // radius 85, and the viewpoint's bounding sphere is 1.4 times that, 119.
    EXPECT_FLOAT_EQ(Viewer()->GetMain3DViewpoint()->GetBoundingSphere().radius, 1.4f * 85);
    EXPECT_EQ(Hue(MiddleOf(Thumbnail(SampleNamed("Red")))), 'r');
}

TEST_F(PreviewTest, AloneWithoutOpenGlThumbnailsFailAndTheEditorWorks) {
    // Without a display no OpenGL context can be made, so drawing fails from the start.
    SetEnv("DISPLAY", nullptr);
    VYRPixelImage_var picture;
    EXPECT_EQ(m_nav->GetThumbnail(SampleNamed("Red").reference, &picture, 64, 64), kFailed);
    auto* material = Edit(SampleNamed("Blue satin"));
    const QImage message = PictureOf("Pre3DViewerMPMIBL");
    QImage blank(message.size(), message.format());
    // Filled with the corner's colour, so that pixels which differ from it must belong to
    // something written in the viewer.
    blank.fill(message.pixel(0, 0));
    EXPECT_GT(Changed(message, blank), 50) << "the viewer says why it is empty";
    // The editor must still pass its values on to the shader although its viewer draws nothing.
    Drag("dpi", 150);
    EXPECT_EQ(VYRFindParameter(FirstShaderOf(material), "dpi")->GetValue(), VYRRshValue(150));
}
