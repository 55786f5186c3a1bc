/*
 * Tries one image source after another and returns the first that applies. A helper with nothing
 * to offer gives null or `nullopt`, which passes the search on. The material's own image is
 * different: once it is set and flagged, the result of reading its file is final, even when that
 * is null. The viewer's environment is tested third, so it holds back only the image of the
 * settings and the default.
 */
#include "immersive/ReflectionEnvironment.h"

#include "common/Materials.h"
#include "common/Session.h"
#include "common/Texts.h"
#include "host/imaging/ImageServices.h"
#include "host/model/HardwarePositionedMaterial.h"
#include "host/model/Products.h"

namespace {

enum EnvImageType { kPathAsGiven = 0, kPathToResolve = 1 };

// Without the repository the result is a value-initialised `T`: 0 for an int, an empty text for a
// string. A missing "ReflectionMode" repository therefore means that the selection is not asked.
template <class T> T Setting(const char* repository, const char* key) {
    T value{};
    if (const auto* settings = VYRSettingRepository::GetRepository(repository))
        settings->ReadSetting(key, value);
    return value;
}

VYRPixelImage_var EnvironmentOfSelection() {
    const auto path =
        Setting<int>("RenderingOptionsSettings", "ReflectionMode") ? FirstSelectedPath() : nullptr;
    const auto instance = path ? path->FindElement<VYRIMatNewMaterialInstance>() : nullptr;
    const auto feature = RenderingFeatureOf(instance ? instance->GetAppliedMaterial() : nullptr);
    const auto positioned = VYRQuery<VYRIHardwarePositionedMaterial>(feature);
    const auto graphic =
        VYRQuery<VYRRmaGraphicMaterial>(positioned ? positioned->GetGraphicMaterial() : nullptr);
    return graphic ? graphic->GetEnvironmentImage() : nullptr;
}

bool ViewerHasEnvironment() {
    const VYRViewer* viewer = CurrentWindow() ? CurrentWindow()->GetViewer() : nullptr;
    return viewer && !viewer->GetInfiniteEnvironmentRootName().empty();
}

// A type other than the two known ones counts as no path: with type 2 the caller falls back to
// "DefaultEnvironment".
std::optional<VYRUnicodeString> PathFromSettings() {
    const auto path = Setting<VYRUnicodeString>("MaterialOptionsSettings", "EnvImagePath");
    const int type = Setting<int>("MaterialOptionsSettings", "EnvImageType");
    if (path.empty() || (type != kPathAsGiven && type != kPathToResolve))
        return std::nullopt;
    return type == kPathToResolve ? VYRGetRealPath(path) : path;
}

// The extension is compared in lower case, so that "Sky.HDR" gets the placeholder too.
VYRPixelImage_var Read(const VYRUnicodeString& path) {
    const VYRString extension = LowerCase(VYRRbaImageServices::SplitPath(path).extension);
    if (extension == "hdr" || extension == "exr")
        return VYRPixelImage::CreateFromFile(
            VYRGetImagePathName(extension == "hdr" ? "Environment_HDR.jpg" : "Environment_EXR.jpg"));
    return VYRPixelImage::CreateFromFile(path);
}

} // namespace

VYRPixelImage_var FindReflectionEnvironment(const VYRIPlasticMaterial& material) {
    if (material.GetReflectionImage() && material.GetReflectionImageFlag())
        return Read(material.GetReflectionImageName());
    if (const auto selected = EnvironmentOfSelection())
        return selected;
    if (ViewerHasEnvironment())
        return nullptr;
    const VYRUnicodeString name = PathFromSettings().value_or("DefaultEnvironment");
    // The list of held images is asked first, by the same name that otherwise serves as the path
    // to read.
    const VYRPixelImage_var held = VYRTexturePixelImage::GetImageFromList(name);
    return held ? held : Read(name);
}
