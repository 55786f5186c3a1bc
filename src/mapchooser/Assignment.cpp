#include "mapchooser/Assignment.h"

#include "common/DocumentRemoval.h"
#include "common/Module.h"
#include "common/Panels.h"
#include "common/Shaders.h"
#include "host/core/System.h"
#include "host/imaging/ImageServices.h"
#include "mapchooser/Parameters.h"

#include <ctime>

namespace {

void SetParameter(const VYRIRshShader* shader, std::string_view name, const VYRRshValue& value) {
    if (const auto parameter = VYRFindParameter(shader, name))
        parameter->SetValue(value);
}

/// An empty list is written too: the names left from an earlier choice would hide layers.
void WriteGroups(const VYRIRshShader* phenomenon, const GroupList& groups) {
    VYRUnicodeString text;
    for (const VYRUnicodeString& group : groups)
        text.append(text.empty() ? "" : ";").append(group);
    SetParameter(phenomenon, "group_names", text);
}

/// Null, with nothing changed, when none can be made.
VYRIRshShader_var ConnectNewPhenomenon(VYRIRshShader& shader, VYRIRshParameter& parameter) {
    const VYRRshShaderManager* manager = VYRRshShaderManager::GetManager();
    const auto types = manager->ListShaderTypes(VYRShaderKind::Phenomenon, parameter.GetType());
    const auto phenomenon =
        types.IsEmpty() ? nullptr : manager->CreateShader(ContainerOf(&shader), types[1].identifier);
    if (phenomenon) {
        shader.AddSubShader(phenomenon);
        parameter.SetConnectedShader(phenomenon);
    }
    return phenomenon;
}

/// Each write tells whether the material now has what the slot shows.
class Writer {
public:
    Writer(const MaterialMaps& maps, EditionPanel& panel) : m_maps(maps), m_panel(panel) {}

    bool Remove(const MapSlot& slot) const {
        if (!slot.Parameter())
            return ChangeBasicTexture(nullptr);
        slot.Parameter()->SetConnectedShader(nullptr);
        return true;
    }

    static bool Regroup(const MapSlot& slot) {
        const auto phenomenon = PhenomenonOf(*slot.Parameter());
        WriteGroups(phenomenon, slot.Regrouped()->groups);
        return phenomenon;
    }

    bool Connect(const MapSlot& slot, VYRIPLMDmtDocument* document) const {
        const GroupList& groups = slot.AssignedFile()->groups;
        // The file may have changed since the slot took it.
        if (!VYRReadDocumentImage(
                document, {groups, slot.Parameter() ? m_maps.resolution : VYRRasterization::kDefaultDpi}))
            return false;
        if (!slot.Parameter())
            return ChangeBasicTexture(document);
        auto phenomenon = PhenomenonOf(*slot.Parameter());
        if (!phenomenon)
            phenomenon = ConnectNewPhenomenon(*m_maps.shader, *slot.Parameter());
        const auto texture = VYRFindParameter(phenomenon, "tex");
        if (!texture)
            return false;
        texture->SetValue(VYRBaseUnknown_var(document));
        // The picture whose size is written is read with the slot's own layers, as it will be drawn.
        WriteGroups(phenomenon, groups);
        WriteTextureSize(*texture);
        return true;
    }

private:
    bool ChangeBasicTexture(VYRIPLMDmtDocument* document) const {
        m_panel.ChangeTexture(document);
        return VYRIsSame(m_maps.material->GetTextureImage(), document);
    }

    void WriteTextureSize(const VYRIRshParameter& texture) const {
        if (m_maps.material->GetVersion() < kVersionWithTextureSize)
            return;
        if (const auto image = VYRRbaImageServices::GiveImageInfos(texture.GetImage().Get()))
            m_maps.material->SetTextureSize(std::max(image->width, image->height), Notify::Yes);
    }

    const MaterialMaps& m_maps;
    EditionPanel& m_panel;
};

void AssignFile(MaterialMaps& maps, const Writer& writer, const VYRUnicodeString& file,
                DocumentRules documents) {
    VYRIPLMDmtDocument_var document = documents.forEveryFile ? documents.create(file) : nullptr;
    for (MapSlot& slot : maps.mapSlots) {
        if (!slot.AssignedFile() || slot.AssignedFile()->path != file)
            continue;
        if (!document)
            document = documents.create(file);
        if (document && writer.Connect(slot, document))
            slot.Commit();
        else
            kTrace.Warning("(AssignMaps) Slot %d keeps its map: %s %s\n", slot.Position(), file,
                           document ? "cannot be connected" : "gives no document");
    }
    // One that no slot took, or that a later choice replaces, goes once the edition ends.
    RemoveUnusedDocuments({document});
}

} // namespace

VYRIPLMDmtDocument_var CreatePLMDmtDocument(const VYRUnicodeString& path) {
    const VYRUnicodeString name = VYRRbaImageServices::SplitPath(path).name;
    VYRIPLMDmtDocument_var document;
    VYRPLMDocManager::CreatePLMDmtDocumentFromFile(
        {{"PLM_ExternalID", name + " -- " + std::to_string(std::time(nullptr))},
         {"V_DocumentName", name},
         {"V_PrimaryFileName", path}},
        document, path);
    return document;
}

VYRIPLMDmtDocument_var CreateVaultedDocument(const VYRUnicodeString& path) {
    const VYRUnicodeString name = VYRRbaImageServices::SplitPath(path).name;
    const VYRString type = VYRWzoPLMNavPublicServices::RetrieveKnowledgeType("Document");
    const auto component = VYRPLMDocManager::CreateCBPDocumentFromFiles(
        type, {{"name", name}, {"Title", name}}, {path}, {"No comment"},
        VYRImmDocServices::GetCBPDocumentInformation(type, ".Policy"), "Vaulted Documents Rev2");
    VYRAdpProtectedOpener opener;
    return Succeeded(opener.AddElement(component)) ? opener.CompleteAndOpen() : nullptr;
}

void AssignMaps(MaterialMaps& maps, const VYRListValVYRUnicodeString& files, DocumentRules documents,
                const VYRFrmWindow* window) {
    const VYRRdgRenderLock lock;
    EditionPanel* panel = EditionPanel::In(window);
    if (!panel || !VYRIsSame(panel->GetPlasticMaterial(), maps.material) ||
        !VYRIsSame(FirstShaderOf(maps.material), maps.shader))
        return kTrace.Warning("(AssignMaps) The material or its shader is not being edited any more\n");

    const Writer writer(maps, *panel);
    SetParameter(maps.shader, "dpi", maps.resolution);
    for (MapSlot& slot : maps.mapSlots)
        if ((slot.IsToBeRemoved() && writer.Remove(slot)) || (slot.Regrouped() && writer.Regroup(slot)))
            slot.Commit();
    for (const VYRUnicodeString& file : files)
        AssignFile(maps, writer, file, documents);
    panel->RebuildShaderLayout();
}
