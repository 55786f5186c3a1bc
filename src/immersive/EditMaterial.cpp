/*
 * Goes from a selection to the edition of the material applied to it. `Activate` builds a
 * `MaterialSearch`, which walks the contextual selection and then the selected paths, first for
 * covering materials and then for core ones. For a support on a path, one of the context functions
 * builds the object in context that the material lookup takes. The search leaves two answers,
 * whether a material was found and its rendering feature, and from them `Activate` shows one of
 * two errors or selects the feature and calls `StartEdition`.
 */
#include "immersive/EditMaterial.h"

#include "common/Materials.h"
#include "common/Session.h"
#include "common/Shaders.h"
#include "common/Texts.h"
#include "host/model/Products.h"
#include "host/widgets/Notify.h"

namespace {

using Support = VYRIMatNewMaterialSupport;
/// Places a support of a selected path in its product context; the result may be null.
using ContextMaker = VYROmbObjectInContext_var (*)(Support* support, const VYRPathElement& path);

// `CreateObjectInContext` takes a list of components, a single component and an object; this
// helper and the next two fill one of these each.
VYROmbObjectInContext_var ContextOfObject(Support* support) {
    return VYROmbObjectInContext::CreateObjectInContext({}, nullptr, support);
}

VYROmbObjectInContext_var ContextOfComponent(Support* support) {
    return VYROmbObjectInContext::CreateObjectInContext({}, VYRQuery<VYRIPLMComponent>(support), nullptr);
}

VYROmbObjectInContext_var ContextOfInstances(const VYRListPtrVYRBaseUnknown& instances) {
    VYRComponentList components;
    for (const auto& instance : instances) {
        const auto component = VYRQuery<VYRIPLMComponent>(instance);
        // One instance that is no component voids the whole context, since a shortened list would
        // describe another place in the product.
        if (!component)
            return nullptr;
        components.Append(component);
    }
    return VYROmbObjectInContext::CreateObjectInContext(components, nullptr, nullptr);
}

VYROmbObjectInContext_var ContextInRepresentation(Support* support, const VYRPathElement& path) {
    return VYRMatProtectedTools::GetOmbObjInContextFromSupport(support,
                                                               path.FindElement<VYRIPrdRepInstance>());
}

// The support itself is taken as the representation instance; the path goes unused and is there to
// fit `ContextMaker`.
VYROmbObjectInContext_var ContextForContextualCovering(Support* support, const VYRPathElement&) {
    return VYRMatProtectedTools::GetOmbObjInContextFromSupport(support,
                                                               VYRQuery<VYRIPrdRepInstance>(support));
}

// The first interface that the support answers to decides, so the order of the tests matters for
// an object with several. An occurrence comes last: its path of instances is asked of the
// occurrence manager, and a failure there gives null.
VYROmbObjectInContext_var ContextForCovering(Support* support, const VYRPathElement& path) {
    if (VYRQuery<VYRISpecObject>(support))
        return ContextInRepresentation(support, path);
    if (VYRQuery<VYRIPLMNavReference>(support))
        return ContextOfObject(support);
    if (VYRQuery<VYRIPLMNavInstance>(support))
        return ContextOfInstances({support});
    if (VYRQuery<VYRIPLMNavRepInstance>(support))
        return ContextOfComponent(support);
    const auto occurrence = VYRQuery<VYRIPLMNavOccurrence>(support);
    VYRListPtrVYRBaseUnknown instances;
    if (occurrence && Succeeded(VYRPrdGetOccurrenceMngt()->GetPathOfInstances(occurrence, instances)))
        return ContextOfInstances(instances);
    return nullptr;
}

VYROmbObjectInContext_var ContextForCore(Support* support, const VYRPathElement& path) {
    if (VYRQuery<VYRIPrdRepInstance>(support))
        return ContextOfComponent(support);
    // The name is compared exactly, so a support that reports any other class name is looked up in
    // its representation below.
    const std::string_view className = support->GetImpl()->IsA();
    if (className == "ZRLProduct" || className == "PCCMemZRLReference" || className == "PCCMemZRLInstance")
        return ContextOfObject(support);
    return ContextInRepresentation(support, path);
}

/// A path is walked until a rendering feature is found; further paths are tried until a material is.
class MaterialSearch {
public:
    // A covering anywhere in the selection goes before a core material: if the first path has only
    // a core material and the second a covering, the covering is taken. Once a material is found
    // the later paths are skipped, even if it has no rendering feature.
    explicit MaterialSearch(const VYRCSO& selection) {
        if (const auto contextual = VYRVisContextualManager::GetContextualManager()->GetSelection())
            SearchCovering(*contextual, ContextForContextualCovering);
        for (const auto& element : selection.Elements())
            if (const auto path = VYRQuery<VYRPathElement>(element); path && !m_materialFound)
                SearchCovering(*path, ContextForCovering);
        for (const auto& element : selection.Elements())
            if (const auto path = VYRQuery<VYRPathElement>(element); path && !m_materialFound)
                SearchCore(*path);
    }

    bool MaterialFound() const { return m_materialFound; }
    VYRBaseUnknown* Feature() const { return m_feature; }

private:
    /// From the top down; only what stands in a product structure counts.
    void SearchCovering(const VYRPathElement& path, ContextMaker contextOf) {
        // Stays true from the first product element on: of a window, a product and a part in one
        // path, the window is skipped and the other two can be tried.
        bool inProduct = false;
        for (const auto& element : path.Elements()) {
            inProduct = inProduct || VYRQuery<VYRIPLMProducts>(element);
            const auto support = VYRQuery<Support>(element);
            if (!support || !inProduct)
                continue;
            const auto materials = VYRMatAppliedAccess::GetAllMaterialCovering(contextOf(support, path));
            // A material without a rendering feature does not end the walk, as a later element may
            // carry one that has it.
            if (!materials.IsEmpty() && Take(materials[1]))
                return;
        }
    }

    /// From the leaf up.
    void SearchCore(const VYRPathElement& path) {
        for (auto element = path.Elements().rbegin(); element != path.Elements().rend(); ++element)
            if (const auto support = VYRQuery<Support>(*element))
                if (Take(VYRMatAppliedAccess::GetMaterialCore(ContextForCore(support, path))))
                    return;
    }

    /// Whether the material has a rendering feature.
    bool Take(const VYRBaseUnknown* material) {
        const auto reference = VYRQuery<VYRIMaterialReference>(material);
        // Once true it stays true, unlike `m_feature`, which each try overwrites; that loses no
        // feature, as the search ends at the first one.
        m_materialFound = m_materialFound || reference;
        m_feature = RenderingFeatureOf(reference);
        return m_feature;
    }

    bool m_materialFound = false;
    VYRBaseUnknown_var m_feature;
};

void ShowError(const char* key, const char* defaultText) {
    constexpr const char* kCatalog = "VYRRdgLiveUI";
    VYRShowNotification(ApplicationWindow(), "errNotify", kNotifyError | kWindowModal,
                        MessageOr(kCatalog, key, defaultText), MessageOr(kCatalog, "ErrorMsg", "Error"));
}

void StartEdition(VYRBaseUnknown* feature) {
    const auto material = VYRQuery<VYRIPlasticMaterial>(feature);
    // Without a shader the type alone defines the material, and only then can `NeedsClassicEditor`
    // send it to the classic edition. `MatNoImmersiveUI` sends any material there.
    const bool isDefinedByType =
        material && VYRQuery<VYRIRshShaderSupport>(feature) && !FirstShaderOf(feature);
    if ((isDefinedByType && NeedsClassicEditor(material->GetMaterialType())) || VYRGetEnv("MatNoImmersiveUI"))
        StartHeader(kLiveEditMaterialHeader);
    else
        StartHeader("ImmersiveEditMaterial", feature);
}

} // namespace

VYRStatus VYRRmaEditMaterial::Activate(VYRCommand*, const VYRNotification*) {
    if (VYRCSO* selection = CurrentSelection()) {
        const MaterialSearch search(*selection);
        if (!search.MaterialFound()) {
            ShowError("NoMaterialMsg", "No Material found");
        } else if (!search.Feature()) {
            ShowError("NoRdgDomainMsg", "No Rendering Domain found on material");
        } else {
            // The classic header gets no argument, so the selection made here, before it starts,
            // is all that points to the feature.
            selection->Empty();
            selection->AddElement(VYRMake<VYRPathElement>(search.Feature()->GetImpl()));
            StartEdition(search.Feature());
        }
    }
    // Reached without a selection and after an error too, as the command's work ends with this
    // activation.
    RequestDelayedDestruction();
    return kOk;
}
