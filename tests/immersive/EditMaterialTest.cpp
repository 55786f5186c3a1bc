/*
 * Checks how the edit command finds a material in the selection and which of two editions it then
 * opens. The fixture routes both editions to small start functions, so a test sets up a selection,
 * runs the command through Edited, and reads back a material name, a message or the noted letter.
 * What was started is kept in globals because the registered functions have no fixture to write
 * to. Edited clears the letters and messages first, so they belong to the latest run.
 */
#include "common/Materials.h"
#include "host/core/Dictionary.h"
#include "host/model/Products.h"
#include "support/Fixture.h"

namespace {

/// Which edition was started, and with what. It stands in for both, so that only the choice is tested.
std::string g_started;
VYRBaseUnknown* g_argument = nullptr;

// The letter is appended, not assigned, so two starts in one run would read "II" or "IL" and fail
// the comparison with a single letter.
template <char Letter> VYRBaseUnknown* NoteStart(VYRBaseUnknown* argument) {
    g_started += Letter;
    g_argument = argument;
    return nullptr;
}
const bool kRegistered = VYRDictionary::Register({{"Immersive", NoteStart<'I'>}, {"Live", NoteStart<'L'>}});

class EditMaterialTest : public HostTest {
public:
    EditMaterialTest() {
        // The second name of each header is one registered above, which is how the command reaches
        // NoteStart.
        m_headers.clear();
        m_headers.emplace_back("ImmersiveEditMaterial", "Immersive");
        m_headers.emplace_back("LiveEditMaterial", "Live");
    }
    // The contextual manager outlives the test, and its selection goes before the ordinary one, so
    // anything left there would decide the next test.
    ~EditMaterialTest() override { VYRVisContextualManager::GetContextualManager()->SetSelection(nullptr); }

    static VYRPathElement_var Path(std::vector<VYRBaseUnknown_var> elements) {
        return VYRMake<VYRPathElement>(std::move(elements));
    }
    static VYRIMatNewMaterialSupport_var With(VYRIMatNewMaterialSupport_var support, const char* name,
                                              const VYRMaterialOptions& options = {}) {
        support->ApplyMaterial(VYRCreateMaterial(name, options));
        return support;
    }

    /// The name of the material that ends up selected, or the message shown instead.
    std::string Edited() {
        g_started.clear();
        m_messages.clear();
        Start("VYRRmaEditMaterial");
        if (!m_messages.empty())
            return m_messages.front();
        EXPECT_EQ(m_editor.GetCSO()->GetSize(), 1);
        // The selection list counts from 1 but the path's own elements from 0, so this reads the
        // first element of the only selected path.
        const auto path = VYRQuery<VYRPathElement>(m_editor.GetCSO()->Elements()[1]);
        return MaterialNameOf(path->Elements().at(0)).value_or("no feature selected");
    }
    std::string Edited(VYRPathElement* path) {
        Select(path);
        return Edited();
    }
};

constexpr const char* kNoMaterial = "Error: No Material found";
constexpr const char* kNoDomain = "Error: No Rendering Domain found on material";

} // namespace

TEST_F(EditMaterialTest, FindsCoveringAndCoreMaterialsOnEveryKindOfSupport) {
    for (const bool core : {false, true}) {
        // Supports are made anew in each round, so the core round cannot find a covering material
        // left from the round before.
        const VYRIMatNewMaterialSupport_var supports[] = {
            VYRCreateProductReference(), VYRCreateProductInstance(), VYRCreateRepInstance(),
            VYRCreateSupportFeature(),
            VYRCreateOccurrence({VYRCreateProductInstance(), VYRCreateProductInstance()})};
        for (const auto& support : supports)
            EXPECT_EQ(Edited(Path({VYRCreateProductReference(), With(support, "applied", {.core = core})})),
                      "applied")
                << "support " << &support - supports << (core ? ", core" : ", covering");
    }
}

TEST_F(EditMaterialTest, CoveringIsSearchedFromTheTopThenCoreFromTheLeaf) {
    const auto product = VYRCreateProductReference;
    const auto instance = VYRCreateProductInstance;
    EXPECT_EQ(Edited(Path({With(product(), "top"), With(instance(), "leaf")})), "top");
    EXPECT_EQ(
        Edited(Path({With(product(), "top", {.core = true}), With(instance(), "leaf", {.core = true})})),
        "leaf");
    EXPECT_EQ(Edited(Path({With(product(), "covering"), With(instance(), "core", {.core = true})})),
              "covering");
    // Within one path, a covering material without a rendering domain is passed over when a later
    // element has one with it.
    EXPECT_EQ(Edited(Path({With(product(), "bare", {.renderingDomain = false}), With(instance(), "leaf")})),
              "leaf");
    EXPECT_EQ(Edited(Path({With(instance(), "outside any product")})), kNoMaterial);
}

TEST_F(EditMaterialTest, FirstMaterialFoundEndsTheSearchEvenWithoutRenderingDomain) {
    const auto bare = Path({With(VYRCreateProductReference(), "bare", {.renderingDomain = false})});
    Select(VYRCreateProductReference());
    // Across selected objects the rule differs: the product without material is passed over, but
    // the bare material in the second ends the search, and Chrome in the third is not reached.
    m_editor.GetCSO()->AddElement(bare);
    m_editor.GetCSO()->AddElement(SampleNamed("Chrome").path);
    EXPECT_EQ(Edited(), kNoDomain);

    // The contextual selection is searched before the ordinary one, so it decides both when its
    // material is bare and when it is usable.
    VYRVisContextualManager::GetContextualManager()->SetSelection(bare);
    EXPECT_EQ(Edited(SampleNamed("Chrome").path), kNoDomain);
    VYRVisContextualManager::GetContextualManager()->SetSelection(SampleNamed("Bricks").path);
    EXPECT_EQ(Edited(SampleNamed("Chrome").path), "Bricks");
}

TEST_F(EditMaterialTest, NothingUsableSelectedIsReportedAndStartsNothing) {
    EXPECT_EQ(Edited(), kNoMaterial);
    EXPECT_EQ(Edited(SampleNamed("Object without").path), kNoMaterial);
    EXPECT_EQ(g_started, "");
}

TEST_F(EditMaterialTest, TypeAndShaderChooseTheEdition) {
    // Blue satin has a shader, so even with the type that sends Marble to the Live edition it must
    // still open the Immersive one.
    SampleNamed("Blue satin").material->SetMaterialType(VYRMaterialType::Marble, Notify::No);
    const std::pair<const char*, const char*> cases[] = {{"Red", "I"},        {"Bricks", "I"},
                                                         {"Blue satin", "I"}, {"Marble", "L"},
                                                         {"Car paint", "L"},  {"Glazed", "L"}};
    for (const auto& [name, edition] : cases) {
        Edited(SampleNamed(name).path);
        EXPECT_EQ(g_started, edition) << name;
        // The Immersive edition is handed the material itself, the Live edition null.
        EXPECT_TRUE(VYRIsSame(g_argument, g_started == "I" ? SampleNamed(name).material : nullptr)) << name;
    }
    // Red opened the Immersive edition in the table above, so the change to "L" comes from this
    // variable.
    SetEnv("MatNoImmersiveUI", "");
    Edited(SampleNamed("Red").path);
    EXPECT_EQ(g_started, "L");
}
