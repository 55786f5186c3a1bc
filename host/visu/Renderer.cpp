/*
 * Drawing a picture takes two steps: a viewpoint and its surroundings become a scene that can be
 * compared by value, and that scene is then drawn off screen and read back. In the first step
 * faces are grouped by owner, each owner's shading is asked for, and the environment's maps are
 * looked up through a small cache that outlives the call. In the second, a frame built for one
 * picture derives its matrices and exposed lights once, then draws opaque surfaces, the background
 * and see-through surfaces, in that order. Preprocessor definitions choose what each program
 * contains, so the conditions behind a definition and those behind the matching uniforms have to
 * agree. Depth, culling and blending state carries over from one drawing step to the next, so each
 * step sets what it relies on.
 */
#include "host/visu/Renderer.h"

#include "host/core/FileStamp.h"
#include "host/core/System.h"
#include "host/visu/GlDevice.h"
#include "host/visu/GraphicMaterial.h"
#include "host/visu/QtMath.h"

#include <QMatrix4x4>

#include <algorithm>
#include <cmath>

namespace {

// The first sizes the arrays in Lights and the second caps the shadow list; lights and shadows
// beyond these are dropped.
constexpr int kMostLights = 5, kMostShadows = 3;
// Indexed by the number of a VYRMapRole, so the order must follow that enum. The same index is the
// texture unit, and the name makes both the definition and the uniform: entry 0 gives DIFFUSE_MAP,
// mapDiffuse and unit 0.
constexpr const char* kMapNames[] = {"Diffuse",      "Specular",  "Glossiness", "Anisotropy",
                                     "Transparency", "Occlusion", "Clarity",    "Normal",
                                     "Height",       "Opacity",   "Emissive",   "Flakes"};
// The first unit after those of the maps, 12 for twelve names, so that the environment cannot
// displace a map.
constexpr int kEnvironmentUnit = std::size(kMapNames);

/// Editors let a designer type any number; the programs get one that they can work with.
float Tame(double value, float lowest = -1e4f, float highest = 1e4f) {
    // A NaN would pass through std::clamp unchanged, as its comparisons are all false. It becomes
    // 0, or the lowest value where that is above 0: Tame(NaN) gives 0 and Tame(NaN, 1) gives 1.
    // Infinities end at the limits.
    return std::isnan(value) ? std::max(lowest, 0.f)
                             : static_cast<float>(std::clamp<double>(value, lowest, highest));
}
// For fractions: 1.5 becomes 1, and -0.2 and NaN become 0.
float Share(double value) { return Tame(value, 0, 1); }
QVector3D ToQt(VYRColor color) { return {Tame(color.r), Tame(color.g), Tame(color.b)}; }
// Channels run to 255 here, so 255 becomes 1; a VYRColor above is taken without such scaling.
QVector4D ToQt(VYRRgba color) { return QVector4D(color.r, color.g, color.b, color.a) / 255; }
using ::ToQt;

/// A picture of the graphic path, such as an environment's maps.
struct GraphicFile {
    // While this reports no change, the kept image is used without reading the file.
    VYRFileStamp stamp;
    VYRPixelImage_var image;

    /// The hue of its mean colour, as bright as a white light.
    QVector3D Tint() const {
        if (!tint) {
            // Smooth scaling down to a single pixel does the averaging.
            const QColor mean = image->Native()
                                    .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .pixelColor(0, 0);
            // The value of a colour is its largest channel, so a mean of 0.2, 0.4, 0.8 becomes
            // 0.25, 0.5, 1. The floor keeps a black picture from dividing by zero; it gives 0, 0,
            // 0.
            tint = QVector3D(mean.redF(), mean.greenF(), mean.blueF()) / std::max(mean.valueF(), 0.01f);
        }
        return *tint;
    }
    // Filled by the first call of Tint, and mutable because callers hold the entry as const. An
    // entry made for new content starts without it.
    mutable std::optional<QVector3D> tint;
};

/// Null when there is none. Every picture asks for the environment's maps, so the picture of the file found,
/// and its tint, are kept while that file gives the same image. The graphic path is searched as
/// `VYRFindPath` does, so that a file put before the one found is found within about a second.
const GraphicFile* FindGraphicFile(const VYRUnicodeString& name) {
    constexpr std::size_t kMostKept = 8;
    // The pointers returned lead into this map. They hold only until a later call erases the entry
    // or clears the map, so a caller must finish with one before asking for the next, and calls
    // must not overlap.
    static std::map<VYRUnicodeString, GraphicFile> kept;
    const auto path =
        name.empty() ? std::nullopt : VYRFindPath(name, VYRGetEnv("VYRGraphicPath").value_or(""));
    if (!path)
        return nullptr;
    // The key is the path found, not the name asked for, so a file that now comes earlier on the
    // search path gets an entry of its own.
    const auto found = kept.find(*path);
    if (found != kept.end() && found->second.stamp.IsUnchanged())
        return &found->second;
    // Taken before the file is read: if the file is written in between, the stamp is older than
    // the content and the next call looks again. Taken afterwards, it would hide that change.
    VYRFileStamp stamp(*path);
    VYRPixelImage_var image = VYRPixelImage::CreateFromFile(*path);
    if (!image) {
        // A file that can no longer be read must not go on being answered with its old picture.
        kept.erase(*path);
        return nullptr;
    }
    // The reader gives the image that it keeps while the file's content is the same, which a stamp too
    // young to be trusted does not tell.
    if (found != kept.end() && found->second.image->Native().cacheKey() == image->Native().cacheKey()) {
        // Only the stamp is renewed, so that a tint already worked out is kept.
        found->second.stamp = stamp;
        return &found->second;
    }
    // Emplacing on a key that exists would leave the old entry in place. Erasing first also frees
    // a slot, so that replacing one of eight entries does not clear the other seven.
    kept.erase(*path);
    if (kept.size() == kMostKept)
        kept.clear();
    return &kept.emplace(*path, GraphicFile{stamp, image}).first->second;
}

using Surface = VYRScene::Surface;

// The surfaces keep the order in which the faces are visited, which Draw relies on for what is
// see-through.
std::vector<Surface> SurfacesOf(const VYR3DRep& scene) {
    std::vector<Surface> surfaces;
    scene.VisitFaces([&](const VYRFacePtr& face, VYRBaseUnknown* owner) {
        // Only the last surface is compared, so an owner's faces must come one after another to
        // share a surface; an owner met again after another one starts a second.
        if (surfaces.empty() || surfaces.back().owner != owner) {
            // An owner without a graphic material is still drawn, with the default shading.
            const auto source = VYRQuery<VYRIGraphicMaterial>(owner);
            const VYRGraphicMaterial* material = source ? source->GetGraphicMaterial() : nullptr;
            surfaces.push_back({owner, material ? material->GetShading() : VYRShading()});
        }
        surfaces.back().faces.push_back(face);
    });
    return surfaces;
}

/// The lights in the world's frame, exposed so that the brightest diffuse spot is as bright as its colour.
struct Lights {
    Lights(const VYRScene& scene, const QMatrix4x4& eyeToWorld) {
        const VYRVisInfiniteEnvironment& environment = scene.environment;
        // The eye looks along its own negative z, so positive z points back to it. This one
        // direction serves the whole picture.
        const QVector3D toEye = eyeToWorld.mapVector({0, 0, 1});
        const auto add = [&](const VYRVisLight& light, QVector3D direction) {
            // The miner lamps are added first, so when there are too many lights it is the later
            // environment lights that go.
            if (count == kMostLights)
                return;
            const QVector3D color = ToQt(light.color).toVector3D() * light.intensity;
            // A light's direction is the way it shines, while shading wants the way back to it.
            toLight[count] = -direction.normalized();
            halfway[count] = (toLight[count] + toEye).normalized();
            diffuse[count] = color * light.diffuse;
            // The count moves on only here, after the four arrays have been filled at the same
            // index.
            specular[count++] = color * light.specular;
        };
        // Lamps are given in the eye's frame and turn with the camera; the environment's lights
        // below are already in the world's.
        for (const VYRVisLight& lamp : environment.minerLamps)
            add(lamp, eyeToWorld.mapVector(ToQt(lamp.direction)));
        for (const VYRVisLight& light : environment.lights)
            add(light, ToQt(light.direction));
        // Needs the complete set of lights, as each adds to the brightness at the others' test
        // spots.
        Expose(toEye);

        // The usual global illumination, a grey of 0.6, lights a surface with its full ambient colour.
        ambient = ToQt(environment.globalIllumination).toVector3D() / 0.6f;
        // Multiplied channel by channel, after the exposure, so the tint colours the ambient light
        // alone.
        if (const auto& tint = scene.ambientTint)
            ambient *= ToQt(*tint);
    }

    // Tries the normals where a highlight would sit, halfway between each light and the eye, and
    // lastly the one that faces the eye. The lights' green parts stand for brightness. A single
    // light of 0.8 shining from the eye meets its test normal squarely, sums to 0.8 and is scaled
    // to 1.
    void Expose(QVector3D toEye) {
        // The floors keep a scene without lights, or with black ones, from dividing by zero.
        float brightest = 0.01f, strongest = 0.01f;
        for (int spot = 0; spot <= count; ++spot) {
            const QVector3D normal = spot < count ? halfway[spot] : toEye;
            float sum = 0;
            for (int i = 0; i < count; ++i)
                sum += diffuse[i].y() * std::max(QVector3D::dotProduct(normal, toLight[i]), 0.f);
            // Diffuse light is summed over the lights at a spot, but highlights are taken one by
            // one, as they seldom coincide.
            brightest = std::max(brightest, sum);
            strongest = std::max(strongest, spot < count ? specular[spot].y() : 0);
        }
        // One divisor for all lights keeps their hues and their strengths relative to each other.
        for (int i = 0; i < count; ++i) {
            diffuse[i] /= brightest;
            specular[i] /= strongest;
        }
    }

    /// Whether every light is white or grey.
    bool AreGrey() const {
        // Exact comparison is enough: equal channels stay equal when Expose divides them by the
        // same number.
        const auto isGrey = [](QVector3D c) { return c.x() == c.y() && c.y() == c.z(); };
        return std::all_of(diffuse, diffuse + count, isGrey) &&
               std::all_of(specular, specular + count, isGrey);
    }

    int count = 0;
    // Entries at the same index belong to one light, and only the first count of them are filled.
    QVector3D ambient, toLight[kMostLights], halfway[kMostLights], diffuse[kMostLights],
        specular[kMostLights];
};

/// What a surface needs of the fragment program, which is compiled without the rest.
QByteArray DefinitionsFor(const Surface& surface, const Lights& lights, bool hasEnvironment) {
    const VYRShading& shading = surface.shading;
    // At least 1, because a GLSL array cannot have the length 0.
    QByteArray lines = "#define LIGHTS " + QByteArray::number(std::max(lights.count, 1)) + '\n';
    const auto defineIf = [&](bool condition, const QByteArray& name) {
        if (condition)
            lines += "#define " + name + '\n';
    };
    for (const auto& [role, image] : shading.maps)
        defineIf(true, QByteArray(kMapNames[static_cast<int>(role)]).toUpper() + "_MAP");
    if (!shading.maps.empty()) {
        // The first map decides the mapping for all of the surface's maps.
        const auto texture = VYRQuery<VYRTexturePixelImage>(shading.maps.begin()->second);
        const bool isGlobe = texture && texture->GetLayout() == VYRTexturePixelImage::Layout::Globe;
        // A globe layout overrides the type of the mapping. Otherwise the enum's number goes into
        // the program, so InfiniteCylindrical gives MAPPING 8, and renumbering the enum would have
        // to be matched there.
        defineIf(true, isGlobe ? "MAPPING GLOBE"
                               : "MAPPING " + QByteArray::number(static_cast<int>(shading.mapping.type)));
        // Repeating along one direction only still makes a decal.
        defineIf(!isGlobe && !(shading.repeatS && shading.repeatT), "DECAL");
    }
    // Must agree with the condition in DrawSurface under which SetMirror is called.
    defineIf(surface.Mirrors() && hasEnvironment, "MIRROR");
    defineIf(surface.IsSeeThrough(), "SEE_THROUGH");
    defineIf(shading.sheen != VYRColor(), "SHEEN");
    defineIf(shading.anisotropy != 0 || shading.maps.contains(VYRMapRole::Anisotropy), "ANISOTROPY");
    defineIf(lights.AreGrey(), "GREY_LIGHTS");
    return lines;
}

/// From a face's own frame into that of the mapping, whose sphere has the radius 1.
QMatrix4x4 MappingFrame(const VYRMapping& mapping) {
    // The coefficients hold three axes and then the origin, three numbers each, while the
    // constructor takes rows; hence the steps of three.
    const auto& c = mapping.matrix.GetCoefficients();
    QMatrix4x4 placement(c[0], c[3], c[6], c[9], c[1], c[4], c[7], c[10], c[2], c[5], c[8], c[11], 0, 0, 0,
                         1);
    // Stretches the axes so that the first one is as long as the mapping's size: a length of 2 and
    // a size of 100 scale by 50. After the inversion a point 100 along that axis lies at 1. An
    // axis without length is left alone, as it would divide by zero.
    if (const float radius = placement.column(0).length(); radius > 0)
        placement.scale(mapping.size / radius);
    return placement.inverted();
}

/// From the mapping's coordinates, in half turns with t up, to the picture's, with t down.
QMatrix4x4 TileFrame(const VYRMapping& mapping) {
    // The sign survives, so that a negative scale mirrors, and the magnitude is kept from zero:
    // 0.5 gives 2, and 0 gives 10000.
    const auto inverse = [](float scale) { return 1 / std::copysign(Tame(std::abs(scale), 1e-4f), scale); };
    QMatrix4x4 frame;
    // Each call here multiplies on the right, so a point meets them from last to first: rotation,
    // scale, translation, flip and then this shift. With the default mapping 0, 0 lands in the
    // middle of the picture and 0.5, 0.5 at its corner 1, 0.
    frame.translate(0.5f, 0.5f);
    // The picture's t runs down, so the unflipped case is the one that negates t.
    frame.scale(mapping.flipS ? -1 : 1, mapping.flipT ? 1 : -1);
    // Comes after the scale for a point, which is why translations count in tiles.
    frame.translate(-Tame(mapping.translationS), -Tame(mapping.translationT));
    frame.scale(inverse(mapping.scaleS), inverse(mapping.scaleT));
    frame.rotate(-Tame(mapping.rotation) * VYRRadianToDegree, 0, 0, 1);
    return frame;
}

// Draws one picture. It holds references to the device and the scene, which must both outlive it.
class Frame {
public:
    Frame(GlDevice& gl, const VYRScene& scene, QSize size)
        : m_gl(gl), m_scene(scene), m_eye(ToQt(scene.camera.origin)), m_view(ViewOf(scene.camera)),
          m_lights(scene, m_view.inverted()) {
        const VYR3DCamera& camera = scene.camera;
        // At least 1, so that the near plane stays in front of the eye when it stands on its
        // target.
        const float distance = std::max((m_eye - ToQt(camera.target)).length(), 1.f);
        // The camera's angle is measured from the line of sight to the edge of the view, so this
        // is half the extent on the near plane.
        const float near = distance / 50, half = near * std::tan(camera.angle * VYRDegreeToRadian);
        // The shorter side gets the camera's angle and the longer one sees more: 800 by 400 gives
        // twice the half extent across and once down.
        const QSizeF extent = QSizeF(size) * half / std::min(size.width(), size.height());
        // Upside down, because OpenGL gives its rows from the bottom and pictures want them from the top.
        m_toClip.frustum(-extent.width(), extent.width(), extent.height(), -extent.height(), near,
                         distance + 10 * scene.bounds.radius);
        m_toClip *= m_view;
    }

    /// The background follows what is opaque, so that the pixels which that covers are never shaded. While
    /// it comes back unchanged, as it does while only a material changes, a large one is drawn once and then
    /// copied.
    void Draw(const std::vector<Surface>& surfaces) {
        // Worked out before anything is drawn, since its ground and shadows depend on the
        // surfaces.
        const Background background = BackgroundOf(surfaces);
        // Clearing obeys the depth mask, which an earlier picture may have left off.
        m_gl.glDepthMask(GL_TRUE);
        m_gl.glClear(GL_DEPTH_BUFFER_BIT);
        m_gl.glEnable(GL_DEPTH_TEST);
        // Lets through what lies exactly at the cleared depth too.
        m_gl.glDepthFunc(GL_LEQUAL);
        const GLuint kept = m_gl.Kept(background.key, [&] {
            SetUpBehind();
            DrawBackground(background);
        });
        // The upside-down projection reverses the winding of each triangle on the screen.
        m_gl.glFrontFace(GL_CW);
        // Expects colours already multiplied by their alpha: the source is added in full, and an
        // alpha of 0.25 leaves 0.75 of what is behind.
        m_gl.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (const Surface& surface : surfaces)
            if (!surface.IsSeeThrough())
                DrawSurface(surface);

        // Set again because the opaque surfaces have switched on culling and depth writing. The
        // depth test stays on, which is what spares the covered pixels.
        SetUpBehind();
        // Zero means that no copy was kept, and the background is drawn straight into the picture.
        kept ? m_gl.DrawBehind(kept) : DrawBackground(background);

        // A bag lists the outer before the inner, and what is behind must be drawn first.
        for (auto surface = surfaces.rbegin(); surface != surfaces.rend(); ++surface)
            if (surface->IsSeeThrough())
                DrawSurface(*surface);
    }

private:
    /// What the background program is given.
    struct Background {
        QByteArray definitions;
        QMatrix4x4 fromClip;
        QVector4D top, bottom;
        bool hasGround = false;
        QVector3D eye;
        // The place holds the middle of the scene's bounds in x and y, the ground's height in z
        // and the bounds' radius in w.
        QVector4D place, color, gridColor, shadowColor;
        std::vector<QVector4D> shadows;
        /// All of the above, bit for bit.
        QByteArray key;
    };

    static QMatrix4x4 ViewOf(const VYR3DCamera& camera) {
        QMatrix4x4 view;
        view.lookAt(ToQt(camera.origin), ToQt(camera.target), ToQt(camera.zenith));
        return view;
    }

    /// The sky, and the ground when the eye is above it. Each separate object casts a soft round shadow:
    /// x and y of its middle, its radius, its darkness.
    Background BackgroundOf(const std::vector<Surface>& surfaces) const {
        const auto& ground = m_scene.environment.groundPlane;
        Background background;
        std::vector<QVector4D>& shadows = background.shadows;
        // Lowered below to the lowest vertex, so that no object sinks into the ground.
        float height = ground ? ground->height : 0;
        for (const Surface& surface : surfaces)
            for (const VYRFacePtr& face : surface.faces) {
                const QVector2D middle(face->origin.x, face->origin.y);
                // Consecutive faces with the same origin in x and y share a shadow, whose darkness
                // comes from the first of them. A transparency of 0.5 at full opacity gives 0.65.
                if (shadows.empty() || shadows.back().toVector2D() != middle)
                    shadows.emplace_back(middle, 0,
                                         (1 - 0.7f * Share(surface.shading.transparency)) *
                                             Share(surface.shading.opacity));
                for (std::size_t i = 0; i + 2 < face->positions.size(); i += 3) {
                    // Positions are relative to the face's origin, so the largest x serves as the
                    // radius of the round shadow.
                    shadows.back().setZ(std::max(shadows.back().z(), face->positions[i]));
                    height = std::min<float>(height, face->origin.z + face->positions[i + 2]);
                }
            }
        // The eye is compared with the lowered height, so this has to follow the loop.
        background.hasGround = ground && !shadows.empty() && m_eye.z() > height;
        // Emptied without a ground, so that moving objects do not change the key of a plain sky.
        shadows.resize(background.hasGround ? std::min<std::size_t>(shadows.size(), kMostShadows) : 0);
        if (background.hasGround) {
            background.definitions =
                "#define GROUND\n#define SHADOWS " + QByteArray::number(shadows.size()) + '\n';
            background.eye = m_eye;
            background.place =
                QVector4D(m_scene.bounds.center.x, m_scene.bounds.center.y, height, m_scene.bounds.radius);
            background.color = ToQt(ground->color);
            background.gridColor = ToQt(ground->gridColor);
            background.shadowColor = ToQt(ground->shadowColor);
        }
        background.fromClip = m_toClip.inverted();
        background.top = ToQt(m_scene.environment.skyTop);
        background.bottom = ToQt(m_scene.environment.skyBottom);

        // The definitions come first and tell the ground and the number of shadows, so keys of
        // different make-up cannot coincide. The matrix gives only its 16 numbers, as the Qt class
        // also holds flags about its kind.
        QByteArray& key = background.key;
        const auto add = [&key](const auto* values, std::size_t count) {
            key.append(reinterpret_cast<const char*>(values), static_cast<qsizetype>(count * sizeof *values));
        };
        key = background.definitions;
        add(background.fromClip.constData(), 16);
        for (const QVector4D& vector : {background.top, background.bottom, background.place, background.color,
                                        background.gridColor, background.shadowColor})
            add(&vector, 1);
        add(&background.eye, 1);
        add(shadows.data(), shadows.size());
        return background;
    }

    /// What lies behind covers the whole picture and mixes with nothing.
    void SetUpBehind() {
        m_gl.glDisable(GL_CULL_FACE);
        m_gl.glDisable(GL_BLEND);
        m_gl.glDepthMask(GL_FALSE);
    }

    void DrawBackground(const Background& background) {
        QOpenGLShaderProgram* program = m_gl.UseProgram("Background", background.definitions);
        if (!program)
            return;
        program->setUniformValue("fromClip", background.fromClip);
        program->setUniformValue("top", background.top);
        program->setUniformValue("bottom", background.bottom);
        // Without a ground the program is compiled without GROUND, and these fields have kept
        // their defaults.
        if (background.hasGround) {
            program->setUniformValue("eye", background.eye);
            program->setUniformValue("place", background.place);
            program->setUniformValue("color", background.color);
            program->setUniformValue("gridColor", background.gridColor);
            program->setUniformValue("shadowColor", background.shadowColor);
            program->setUniformValueArray("shadows", background.shadows.data(),
                                          static_cast<int>(background.shadows.size()));
        }
        m_gl.DrawQuad();
    }

    // A surface's own environment wins. The scene's goes only to a surface that mirrors and has
    // none, and the result may be null.
    VYRPixelImage_var EnvironmentOf(const Surface& surface) const {
        return !surface.Mirrors() || surface.shading.environment ? surface.shading.environment
                                                                 : m_scene.mirrored;
    }

    void DrawSurface(const Surface& surface) {
        const auto environment = EnvironmentOf(surface);
        QOpenGLShaderProgram* program =
            m_gl.UseProgram("Surface", DefinitionsFor(surface, m_lights, environment));
        // Without its program a surface is left out and the rest of the picture still drawn.
        if (!program)
            return;
        SetView(*program);
        SetLook(*program, surface.shading);
        SetMaps(*program, surface.shading);
        if (surface.Mirrors() && environment)
            SetMirror(*program, surface.shading, *environment);

        // What is see-through shows its far side first, then its near side over it.
        const bool seeThrough = surface.IsSeeThrough();
        m_gl.glEnable(GL_CULL_FACE);
        seeThrough ? m_gl.glEnable(GL_BLEND) : m_gl.glDisable(GL_BLEND);
        // Names the side that is culled: hiding the front draws the far side. An opaque surface
        // skips that pass and shows its front faces alone.
        for (const GLenum hidden : {GL_FRONT, GL_BACK}) {
            if (hidden == GL_FRONT && !seeThrough)
                continue;
            m_gl.glCullFace(hidden);
            // The far side leaves the depth as it is, and the near side writes it. See-through
            // surfaces drawn later are therefore hidden where they lie behind, which is why Draw
            // goes through them in reverse.
            m_gl.glDepthMask(hidden == GL_BACK);
            program->setUniformValue("side", hidden == GL_BACK ? 1.f : -1.f);
            for (const VYRFacePtr& face : surface.faces) {
                program->setUniformValue("origin", ToQt(face->origin));
                m_gl.DrawFace(face);
            }
        }
    }

    void SetView(QOpenGLShaderProgram& program) const {
        program.setUniformValue("toClip", m_toClip);
        program.setUniformValue("eye", m_eye);
        program.setUniformValue("ambientLight", m_lights.ambient);
        program.setUniformValueArray("toLight", m_lights.toLight, m_lights.count);
        program.setUniformValueArray("halfway", m_lights.halfway, m_lights.count);
        program.setUniformValueArray("diffuseLight", m_lights.diffuse, m_lights.count);
        program.setUniformValueArray("specularLight", m_lights.specular, m_lights.count);
    }

    // Values are set whether or not the program was compiled with the part that reads them; Qt
    // ignores a uniform that the program lacks.
    static void SetLook(QOpenGLShaderProgram& program, const VYRShading& shading) {
        program.setUniformValue("ambient", ToQt(shading.ambient));
        program.setUniformValue("diffuse", ToQt(shading.diffuse));
        program.setUniformValue("specular", ToQt(shading.specular));
        program.setUniformValue("emissive", ToQt(shading.emissive));
        // At least 1, which is also what a NaN becomes.
        program.setUniformValue("exponent", Tame(shading.exponent, 1));
        program.setUniformValue("anisotropy", Tame(shading.anisotropy));
        program.setUniformValue("transparency", Share(shading.transparency));
        program.setUniformValue("opacity", Share(shading.opacity));
        program.setUniformValue("clarity", Share(shading.clarity));
        program.setUniformValue("sheen", ToQt(shading.sheen));
        program.setUniformValue("sheenExponent", Tame(shading.sheenExponent, 0));
    }

    void SetMaps(QOpenGLShaderProgram& program, const VYRShading& shading) {
        for (const auto& [role, image] : shading.maps) {
            // The role's number serves as unit and as index, as kMapNames requires.
            const int unit = static_cast<int>(role);
            m_gl.BindTexture(unit, image->Native(), shading.repeatS, shading.repeatT);
            program.setUniformValue((QByteArray("map") + kMapNames[unit]).constData(), unit);
        }
        program.setUniformValue("toMapping", MappingFrame(shading.mapping));
        program.setUniformValue("toTile", TileFrame(shading.mapping));
        program.setUniformValue("repeats", QVector2D(shading.repeatS, shading.repeatT));
        program.setUniformValue("bump", Tame(shading.bump));
        program.setUniformValue("normalStrength", Tame(shading.normalStrength));
        program.setUniformValue("flakeRepeat", Tame(shading.flakeRepeat));
    }

    void SetMirror(QOpenGLShaderProgram& program, const VYRShading& shading,
                   const VYRPixelImage& environment) {
        // Repeats around the horizon but not from top to bottom, where the poles would run into
        // each other.
        m_gl.BindTexture(kEnvironmentUnit, environment.Native(), true, false);
        const auto& curve = shading.reflectionCurve;
        program.setUniformValue("environment", kEnvironmentUnit);
        program.setUniformValue("reflectivity",
                                QVector3D(Share(shading.reflectivity), Share(shading.edgeReflectivity),
                                          Tame(shading.fresnelExponent, 0.01f)));
        program.setUniformValue("reflectionTone",
                                QVector3D(Tame(shading.reflectionBlur, 0), Tame(shading.reflectionContrast),
                                          Tame(shading.reflectionSaturation)));
        // The last component tells whether there is a curve; without one the range is the neutral
        // 0 to 1.
        program.setUniformValue("reflectionCurve",
                                curve ? QVector3D(curve->low, curve->high, 1) : QVector3D(0, 1, 0));
    }

    GlDevice& m_gl;
    const VYRScene& m_scene;
    QVector3D m_eye;
    QMatrix4x4 m_view, m_toClip;
    // Declared after the view because its initialiser inverts it, and members are initialised in
    // the order of their declaration.
    Lights m_lights;
};

} // namespace

VYRScene VYRScene::Of(const VYR3DViewpoint& viewpoint, const VYRVisInfiniteEnvironment& environment) {
    const VYR3DRep_var scene = viewpoint.GetScene();
    VYRScene drawn{viewpoint.GetCamera(), scene->GetBoundingElement(), environment, SurfacesOf(*scene)};
    // The file is used up within this block, as the next search may drop it from the cache.
    if (const GraphicFile* file = FindGraphicFile(environment.diffuseMap)) {
        const QVector3D tint = file->Tint();
        drawn.ambientTint = VYRColor{tint.x(), tint.y(), tint.z()};
    }
    if (const GraphicFile* file = FindGraphicFile(environment.specularMap))
        drawn.mirrored = file->image;
    else if (std::ranges::any_of(drawn.surfaces, [](const Surface& surface) {
                 // The default is fetched only when a surface would show it, so otherwise the
                 // scene mirrors nothing.
                 return surface.Mirrors() && !surface.shading.environment;
             }))
        drawn.mirrored = VYRTexturePixelImage::GetImageFromList("DefaultEnvironment");
    // A missing picture adds 0 rather than nothing, so that the keys of the others keep their
    // places.
    const auto add = [&drawn](const VYRPixelImage* picture) {
        drawn.pictureContents.push_back(picture ? picture->Native().cacheKey() : 0);
    };
    add(drawn.mirrored);
    for (const Surface& surface : drawn.surfaces) {
        add(surface.shading.environment);
        for (const auto& [role, picture] : surface.shading.maps)
            add(picture);
    }
    return drawn;
}

// The content keys stay, so two stripped scenes still differ when a picture does. The maps keep
// their roles with null pictures, so a scene has to be stripped before it is compared with a
// stripped one.
VYRScene VYRScene::WithoutPictures() const {
    VYRScene stripped = *this;
    stripped.mirrored = nullptr;
    for (Surface& surface : stripped.surfaces) {
        surface.shading.environment = nullptr;
        for (auto& [role, picture] : surface.shading.maps)
            picture = nullptr;
    }
    return stripped;
}

VYRPixelImage_var VYRRender(const VYRScene& scene, VYRSize size) {
    GlDevice* gl = GlDevice::Get();
    const QSize pixels(size.width, size.height);
    if (!gl)
        return nullptr;
    // Refused sizes end here, before a Frame divides by the shorter side.
    if (!gl->BeginPicture(pixels)) {
        kRenderTrace.Error("Cannot draw a picture of %d x %d", size.width, size.height);
        return nullptr;
    }
    Frame(*gl, scene, pixels).Draw(scene.surfaces);
    const QImage picture = gl->ReadPicture(pixels);
    gl->Collect();
    kRenderTrace.Info("Drew a picture of %d x %d", size.width, size.height);
    // Reading back can fail as well, and then the caller gets null just as for a refused size.
    return picture.isNull() ? nullptr : VYRMake<VYRPixelImage>(picture);
}
