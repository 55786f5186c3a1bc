#pragma once

#include "host/imaging/PixelImage.h"
#include "host/visu/Environment.h"
#include "host/visu/Reps.h"
#include "host/visu/Shading.h"
#include "host/visu/Viewpoint.h"

/// What a picture is drawn from: the camera, the surroundings, and each object's faces with its look.
/// Two equal scenes give the same picture, so that a viewer told of a change that changes nothing it
/// shows, as when an editor's Cancel writes back the values that a material had, keeps its picture.
struct VYRScene {
    /// The faces of one object, with its look.
    struct Surface {
        VYRBaseUnknown* owner;
        VYRShading shading;
        std::vector<VYRFacePtr> faces;

        bool IsSeeThrough() const {
            return shading.transparency > 0 || shading.opacity < 1 ||
                   shading.maps.contains(VYRMapRole::Transparency) ||
                   shading.maps.contains(VYRMapRole::Opacity);
        }
        bool Mirrors() const { return shading.reflectivity > 0 || shading.edgeReflectivity > 0; }
        bool operator==(const Surface&) const = default;
    };

    /// Asks each object for its graphic material, which may write into the object.
    static VYRScene Of(const VYR3DViewpoint& viewpoint, const VYRVisInfiniteEnvironment& environment);
    /// The same scene without its pictures, which it then tells by their content's key alone: what is
    /// kept to compare must not hold a picture whose memory its maker would write anew.
    VYRScene WithoutPictures() const;

    VYR3DCamera camera;
    VYR3DBoundingSphere bounds;
    VYRVisInfiniteEnvironment environment;
    std::vector<Surface> surfaces;
    /// What the graphic path gives of the surroundings, found once for the picture: the hue of the light
    /// that its diffuse map sheds, and the picture that a material without an environment of its own
    /// mirrors, or else the host's default environment when such a material is shown. Its content is
    /// among the pictures compared, so that a change of either file shows.
    std::optional<VYRColor> ambientTint;
    VYRPixelImage_var mirrored;
    /// The content's key of each picture that the scene shows: a picture may be written anew in place.
    std::vector<std::int64_t> pictureContents;

    bool operator==(const VYRScene&) const = default;
};

/// Draws the scene, off screen. Viewers and thumbnails both come here. Null, with a trace that says why,
/// without OpenGL or for a size that is empty or too large.
VYRPixelImage_var VYRRender(const VYRScene& scene, VYRSize size);
