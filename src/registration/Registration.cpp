// Everything that the host can create by name, registered as the library is loaded.

#include "classic/MaterialEditorDialog.h"
#include "classic/RenderingMaterialDefinitionFrame.h"
#include "classic/RenderingMaterialEditCmd.h"
#include "common/Module.h"
#include "host/core/Dictionary.h"

#include "immersive/EditMaterial.h"
#include "immersive/EditMaterialDomain.h"
#include "immersive/EditMaterialDomainCmd.h"
#include "mapchooser/ChangeMaterialMap.h"
#include "mapchooser/DroppedFileWidget.h"
#include "model/GraphicMaterialImpl.h"
#include "model/MaterialMenu.h"
#include "model/PartEffectsExt.h"
#include "model/PartEffectsPrivateExt.h"
#include "model/RenderingDomainAuthoring.h"
#include "model/RenderingEffectsCCP.h"
#include "model/RenderingFeatureIcon.h"
#include "preview/PreviewGraphicMaterial.h"
#include "preview/RenderingMaterialDomainNav.h"

// FACTORY(class): a command or component that the host creates by its class name.
// ADAPTER(TIE or BOA, interface, class): a class that implements an interface. Its meta-class gives the
// extension kind and the late type that it extends.
// clang-format off
#define RMA_REGISTRATIONS(FACTORY, ADAPTER) \
    FACTORY(VYRRmaEditMaterial) \
    FACTORY(VYRRmaEditMaterialDomainCmd) \
    FACTORY(VYRRmaChangeMaterialMapCmd) \
    FACTORY(VYRRmaRenderingMaterialEditCmd) \
    FACTORY(VYRRmaDroppedFileWidgetSYPMetaClassBuilder) \
    ADAPTER(BOA, VYRIMatDropOnEditor, VYRRmaMatDropOnEditor) \
    ADAPTER(BOA, VYRISYPIntrospectable, VYRRmaDroppedFileWidgetSYPIntro) \
    ADAPTER(BOA, VYRIMatEditDomain, VYRRmaEditMaterialDomain) \
    ADAPTER(BOA, VYRIMaterialComSB, VYRRmaEditMaterialComSB) \
    ADAPTER(BOA, VYRIPreviewSupport, VYRRmaRenderingPreview_VYRIPreviewSupport) \
    ADAPTER(TIE, VYRIModelEvents, VYRRmaRenderingPreview_VYRIModelEvents) \
    ADAPTER(TIE, VYRI3DGeoVisu, VYRRmaRenderingPreview_VYRI3DGeoVisu) \
    ADAPTER(TIE, VYRIGraphicMaterial, VYRRmaRenderingPreview_VYRIGraphicMaterial) \
    ADAPTER(TIE, VYRIMaterialDomainNav, VYRRmaRenderingMaterialDomainNav) \
    ADAPTER(BOA, VYRIRmaPartEffectsPrivate, VYRRmaPartEffectsPrivateExt) \
    ADAPTER(BOA, VYRIRmaPartEffects, VYRRmaPartEffectsExt) \
    ADAPTER(TIE, VYRICutAndPastable, VYRRmaRenderingEffectsCCP) \
    ADAPTER(TIE, VYRIMaterialDomainAuthoring, VYRRmaRenderingDomainAuthoring) \
    ADAPTER(BOA, VYRIRmaMaterialMenu, VYRRmaMaterialMenu) \
    ADAPTER(TIE, VYRIIcon, VYRRmaRenderingFeatureIcon) \
    ADAPTER(TIE, VYRIRmaGraphicMaterial, VYRRmaGraphicMaterialImpl) \
    ADAPTER(TIE, VYRIRshShaderEditorDialog, VYRRmaMaterialEditorDialog) \
    ADAPTER(TIE, VYRIMatFeaturePropEditFrame, VYRRmaRenderingMaterialDefinitionFrame)
// clang-format on

namespace {

// Passes the argument on when the class has a constructor for it, and otherwise ignores it. The
// choice is made at compile time, so classes of both sorts can stand in the same FACTORY list. The
// caller receives a plain pointer to a new object.
template <class Class> VYRBaseUnknown* Create([[maybe_unused]] VYRBaseUnknown* argument) {
    if constexpr (std::is_constructible_v<Class, VYRBaseUnknown*>)
        return new Class(argument);
    else
        return new Class;
}

/// The dictionary makes extensions only. A class that extends nothing is made by its users, with `new`.
template <class Class> VYRBaseUnknown* CreateExtension() {
    // This test has to be made at compile time, because `new Class` would not compile for a class
    // without a default constructor. The kind comes from a call to the meta-class, so it is tested
    // at run time.
    if constexpr (std::is_default_constructible_v<Class>)
        if (Class::MetaObject().kind != VYRClassKind::Implementation)
            return new Class;
    // Null has two causes: the class cannot be made without arguments, or its kind is
    // Implementation. The creation function is exported and listed in both cases, so its callers
    // must expect null.
    return nullptr;
}

} // namespace

// The class name becomes part of the exported symbol: FACTORY(VYRRmaEditMaterial) defines
// fctCreateVYRRmaEditMaterial. The "C" linkage keeps C++ name mangling out of it. Renaming a class
// therefore renames its symbol too.
#define DEFINE_FACTORY(Class)                                                                                \
    extern "C" RMA_EXPORT VYRBaseUnknown* fctCreate##Class(VYRBaseUnknown* argument) {                       \
        return Create<Class>(argument);                                                                      \
    }
// Style, interface and class are joined in the symbol, so ADAPTER(TIE, VYRIIcon,
// VYRRmaRenderingFeatureIcon) defines CreateTIEVYRIIconVYRRmaRenderingFeatureIcon. With the
// interface in the name, one class can be listed for several interfaces without a clash. The style
// changes only the name, since TIE and BOA share the same body, and the argument is not used.
#define DEFINE_ADAPTER(Style, Interface, Class)                                                              \
    extern "C" RMA_EXPORT VYRBaseUnknown* Create##Style##Interface##Class(VYRBaseUnknown*) {                 \
        return CreateExtension<Class>();                                                                     \
    }
// The list is expanded twice. This first pass defines the functions and must come before the
// second, whose entries refer to them by name. A class added to the list gets both its function
// and its entry, so the two cannot drift apart.
RMA_REGISTRATIONS(DEFINE_FACTORY, DEFINE_ADAPTER)

#define FACTORY_ENTRY(Class)                                                                                 \
    {.className = #Class, .create = fctCreate##Class, .library = "RenderingMaterialUI"},
#define ADAPTER_ENTRY(Style, Interface, Class)                                                               \
    VYRDictionary::EntryOf<Class, Interface>(Create##Style##Interface##Class),
static const bool kRegistered = VYRDictionary::Register({RMA_REGISTRATIONS(FACTORY_ENTRY, ADAPTER_ENTRY)});
