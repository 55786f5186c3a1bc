/*
 * Turns a viewer's set of previews and its count of pauses into two viewer switches. Any held
 * preview asks for fine drawing, and any open pause freezes the picture. Each change of either
 * passes through `Show`, which sets both switches again.
 */
#include "host/widgets/PreviewManager.h"

#include "host/core/Dictionary.h"
#include "host/widgets/Viewer.h"

namespace {

/// A viewer's live preview. A live preview is drawn finely at each change.
class PreviewManager : public VYRIPreviewManager {
public:
    void AddPreview(VYRBaseUnknown* preview) override {
        if (!preview || Find(preview) != m_previews.end())
            return;
        m_previews.emplace_back(preview);
        Show();
    }
    void RemovePreview(VYRBaseUnknown* preview) override {
        if (const auto found = Find(preview); found != m_previews.end()) {
            m_previews.erase(found);
            Show();
        }
    }
    void PausePreview() override {
        ++m_pauses;
        Show();
    }
    void ResumePreview() override {
        // After two pauses, one resume leaves the count at 1 and the viewer frozen. A resume
        // without a pause cannot push it below 0.
        if (m_pauses > 0)
            --m_pauses;
        Show();
    }
    void UpdatePreview(int) override {
        if (VYRViewer* viewer = Viewer(); viewer && m_pauses == 0)
            viewer->Refresh();
    }

private:
    std::vector<VYRBaseUnknown_var>::iterator Find(VYRBaseUnknown* preview) {
        return std::ranges::find_if(
            m_previews, [preview](const VYRBaseUnknown_var& held) { return VYRIsSame(held, preview); });
    }
    // Null when the extended object is not a viewer; the callers then do nothing.
    VYRViewer* Viewer() const { return dynamic_cast<VYRViewer*>(GetImpl()); }
    void Show() {
        if (VYRViewer* viewer = Viewer()) {
            viewer->SetHighQuality(!m_previews.empty());
            viewer->SetFrozen(m_pauses > 0);
        }
    }

    std::vector<VYRBaseUnknown_var> m_previews;
    int m_pauses = 0;
};

// Initializing this constant registers the class as the extension through which `VYRViewer`
// answers `VYRIPreviewManager`.
const bool kRegistered = VYRDictionary::Register(
    {{"VYRViewerPreviewManager", VYRCreate<PreviewManager>, VYRIPreviewManager::ClassName(),
      VYRViewer::ClassName(), VYRClassKind::DataExtension}});

} // namespace
