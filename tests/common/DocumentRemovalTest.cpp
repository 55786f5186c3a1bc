/*
 * Opens a material in each kind of editor, picks new documents through the file dialog, ends the
 * edition and checks which documents were removed from the store. One table drives it: a case
 * names the material to build, how to open the editor, which widget to browse with, which function
 * reads the held document, and how to end. A document may go only when nothing uses it any more,
 * so some cases let a second material share the original. Documents that came in by the way are
 * found by comparing the store with its listing from before the edition.
 */
#include "common/Shaders.h"
#include "host/frame/PanelManager.h"
#include "host/model/ShaderFiles.h"
#include "support/Fixture.h"

#include <QTest>

namespace {

using Held = VYRIPLMDmtDocument_var (*)(VYRIPlasticMaterial*);

VYRIPLMDmtDocument_var Texture(VYRIPlasticMaterial* material) { return material->GetTextureImage(); }
VYRIPLMDmtDocument_var Reflection(VYRIPlasticMaterial* material) { return material->GetReflectionImage(); }
// This map is a parameter value of the material's first shader, not a property of the material.
// std::get throws if the parameter holds another type of value.
VYRIPLMDmtDocument_var DiffuseMap(VYRIPlasticMaterial* material) {
    const VYRRshValue value = VYRFindParameter(FirstShaderOf(material), "DiffuseMap")->GetValue();
    return VYRQuery<VYRIPLMDmtDocument>(std::get<VYRBaseUnknown_var>(value));
}
VYRIPLMDmtDocument_var ShaderFile(VYRIPlasticMaterial* material) {
    return VYRQuery<VYRIOpenGLShaderMaterial>(material)->GetShaderFileDocument();
}

class DocumentRemovalTest : public HostTest {
public:
    /// Of its own, so that nothing else of the scene holds its documents.
    Sample Material(const char* kind) {
        // A kind that matches none of the names below gives the sample back as it was created. The
        // test's check that there is an original document would then stop it.
        Sample sample = CreateSample(kind);
        VYRIPlasticMaterial* material = sample.material;
        const std::string_view is = kind;
        if (is == "textured") {
            material->SetMaterialType(VYRMaterialType::Textured, Notify::No);
            material->SetTextureImage(VYRCreateDocument(WriteImage("original.png", Qt::green)));
        } else if (is == "reflecting") {
            material->SetReflectivityCoefficient(0.5, Notify::No);
            material->SetReflectionImage(VYRCreateDocument(WriteImage("original.png", Qt::green)));
        } else if (is == "plastic") {
            const auto shader =
                VYRRshShaderManager::GetManager()->CreateShader(ContainerOf(material), "vyr_plastic");
            VYRFindParameter(shader, "DiffuseMap")
                ->SetValue(VYRBaseUnknown_var(VYRCreateDocument(WriteImage("original.png", Qt::green))));
            VYRQuery<VYRIRshShaderSupport>(material)->SetShader(shader);
        } else if (is == "real-time") {
            material->SetMaterialType(VYRMaterialType::RealTimeShader, Notify::No);
            // Each reading of the file makes a document for its map.
            WriteImage("map.png", Qt::yellow);
            // The picture is written first, under the name that the shader's text gives for its
            // map.
            VYRQuery<VYRIOpenGLShaderMaterial>(material)->SetShaderFileDocument(VYRCreateDocument(WriteFile(
                "original.cgfx", R"(float Gloss = 1; texture Map < string ResourceName = "map.png"; >;)")));
        }
        return sample;
    }

    void OpenClassic(const Sample& sample) {
        // The command is started without a material, unlike the floating panel's, so the selection
        // has to be made first.
        Select(VYRMake<VYRPathElement>(sample.material->GetImpl()));
        Start("VYRRmaRenderingMaterialEditCmd");
    }
    static void PressEscape(const char* window) {
        QTest::keyClick(Find(window), Qt::Key_Escape);
        // Lets what the key sets off run to its end before the caller looks at the outcome.
        Settle();
    }
};

} // namespace

// Each pick replaces the one before. What the edition brought goes with Cancel; after OK only what the
// material holds stays, and the document that it replaced goes unless something else still uses it.
TEST_F(DocumentRemovalTest, EveryDocumentThatAnEditionBroughtOrReplacedGoesOnceNothingUsesIt) {
    m_headers.emplace_back("LiveEditMaterial", "VYRRmaRenderingMaterialEditCmd");
    const auto docked = [this](const Sample& sample) { Edit(sample); };
    const auto floating = [this](const Sample& sample) {
        Start("VYRRmaEditMaterialDomainCmd", sample.material);
    };
    const auto classic = [this](const Sample& sample) { OpenClassic(sample); };
    // Gives back a function instead of clicking, since the table is built before any editor is
    // open. Only the pointer is captured, which is enough for string literals.
    const auto click = [](const char* button) { return [button] { Click(button); }; };
    const struct {
        const char* edition;
        const char* material;
        std::function<void(const Sample&)> open;
        /// Clicked once before the picks, to show the selector.
        const char* reveal;
        const char* browse;
        // Reads the document from the material as it is at the time of the call. It is also
        // compared with DiffuseMap to choose how the document is shared.
        Held held;
        int picks;
        std::function<void()> end;
        // Whether the end keeps the last pick. Closing the window and Escape count as Cancel.
        bool accepts;
        /// Another material holds the document that the edition found: a copy of the material's values,
        /// or of its shader.
        bool shared = false;
    } cases[] = {
        {"docked panel, reflection image twice, Cancel", "reflecting", docked, "ReflectivityButton",
         "ReflectionMapEditor/Browse", Reflection, 2, click("MaterialEditor/Cancel"), false},
        {"docked panel, reflection image twice, OK", "reflecting", docked, "ReflectivityButton",
         "ReflectionMapEditor/Browse", Reflection, 2, click("MaterialEditor/OK"), true},
        {"floating panel, shader map twice, Cancel", "plastic", floating, nullptr, "DiffuseMap/Browse",
         DiffuseMap, 2, click("CancelButton"), false},
        {"docked panel, shader map twice while its changes are buffered, Cancel", "plastic", docked,
         "BufferizeModif", "DiffuseMap/Browse", DiffuseMap, 2, click("MaterialEditor/Cancel"), false},
        {"docked panel, shader map twice, OK", "plastic", docked, nullptr, "DiffuseMap/Browse", DiffuseMap, 2,
         click("MaterialEditor/OK"), true},
        {"floating panel, texture twice, window closed", "textured", floating, nullptr,
         "TextureEditor/Browse", Texture, 2, [] { Close("RenderingMatEditionPanel"); }, false},
        {"floating panel, shader map twice, OK, shared", "plastic", floating, nullptr, "DiffuseMap/Browse",
         DiffuseMap, 2, click("OKButton"), true, true},
        {"classic dialog, texture once, Cancel", "textured", classic, nullptr, "fileSelector/Browse", Texture,
         1, click("VYRRmaRenderingMaterialDialog/Cancel"), false},
        {"classic dialog, texture twice, OK", "textured", classic, nullptr, "fileSelector/Browse", Texture, 2,
         click("VYRRmaRenderingMaterialDialog/OK"), true},
        {"classic dialog, texture twice, OK, shared", "textured", classic, nullptr, "fileSelector/Browse",
         Texture, 2, click("VYRRmaRenderingMaterialDialog/OK"), true, true},
        {"classic dialog, shader file twice, Escape", "real-time", classic, nullptr, "fileSelector/Browse",
         ShaderFile, 2, [] { PressEscape("VYRRmaRenderingMaterialDialog"); }, false},
        {"classic dialog, shader file twice, OK", "real-time", classic, nullptr, "fileSelector/Browse",
         ShaderFile, 2, click("VYRRmaRenderingMaterialDialog/OK"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        const Sample sample = Material(c.material);
        const Sample other = CreateSample("Other");
        // The diffuse map belongs to the shader, so the other material gets a copy of that shader;
        // in the other shared case it takes over the material's values. Either has to happen
        // before the edition opens.
        if (c.shared && c.held == DiffuseMap)
            VYRQuery<VYRIRshShaderSupport>(other.material)
                ->SetShader(BackUpShader(FirstShaderOf(sample.material)));
        else if (c.shared)
            other.material->CopyFrom(sample.material);
        // Held to the end so that it can still be asked whether it was removed. Holding it here
        // does not count as a use: the accepted cases expect its removal all the same.
        const auto original = c.held(sample.material);
        ASSERT_TRUE(original);
        // Listed after the material is set up and before the editor opens, so that whatever is
        // missing from it came with the edition.
        const auto inStore = VYRPLMDocManager::ListDocuments();
        c.open(sample);
        if (c.reveal)
            Click(c.reveal);
        std::vector<VYRIPLMDmtDocument_var> picked;
        for (int i = 0; i < c.picks; ++i) {
            Click(c.browse);
            const bool isShader = std::string_view(c.material) == "real-time";
            // The number in the name keeps the picks apart as files, and the images differ in
            // colour too.
            PickFile(isShader ? WriteFile(QString("pick%1.cgfx").arg(i), "float Gloss = 2;")
                              : WriteImage(QString("pick%1.png").arg(i), i ? Qt::blue : Qt::red));
            // Read back from the material after each pick, so a pick has to reach it at once, even
            // in the case where changes are buffered.
            picked.push_back(c.held(sample.material));
            ASSERT_TRUE(picked.back() && !picked.back()->IsEqual(original));
        }
        c.end();
        // The outcome counts only once the editor is gone, whichever kind it was, so both are
        // looked for.
        ASSERT_FALSE(VYRRbaPanelManager::GetPanelManager()->HasPanels());
        ASSERT_FALSE(IsShown("VYRRmaRenderingMaterialDialog"));
        // Leaves out the last pick, which is judged by how the edition ended. With a single pick
        // the loop does not run.
        for (std::size_t i = 0; i + 1 < picked.size(); ++i)
            EXPECT_TRUE(picked[i]->IsRemoved()) << "pick " << i + 1 << ", replaced by the next";
        EXPECT_EQ(picked.back()->IsRemoved(), !c.accepts) << "the last pick";
        // The original goes in one case only: the edition was accepted and no other material
        // shares it. After Cancel the material holds it again.
        EXPECT_EQ(original->IsRemoved(), c.accepts && !c.shared) << "the document that the edition found";
        EXPECT_TRUE(VYRIsSame(c.held(sample.material), c.accepts ? picked.back() : original));
        // Finds documents that the picks do not name, such as those made for a map each time a
        // shader file is read. Where the question of use has no answer, the document counts as
        // used and does not fail the test.
        for (const auto& document : VYRPLMDocManager::ListDocuments())
            EXPECT_TRUE(inStore.Locate(document) || VYRMaterialTools::IsDocumentUsed(document).value_or(true))
                << document->GetPath() << " came into the store and is left there unused";
    }
}
