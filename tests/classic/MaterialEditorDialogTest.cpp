/*
 * Calls a material's classic editor directly, through BuildDialog, CancelDialog, ResetDialog and
 * CloseDialog, in place of a host dialog. EditorOf queries the editor from the material on each
 * call, and the frame is built into a window that the fixture owns and that must exist first.
 */
#include "common/Shaders.h"
#include "host/widgets/dialog/Dialog.h"
#include "support/Fixture.h"

namespace {

/// What the host's property dialogs do with a material's classic editor, without the definition page.
class MaterialEditorDialogTest : public HostTest {
public:
    VYRVar<VYRIRshShaderEditorDialog> EditorOf(const Sample& sample) {
        return VYRQuery<VYRIRshShaderEditorDialog>(sample.material);
    }

    VYROwned<VYRDlgDialog> m_window{};
};

} // namespace

TEST_F(MaterialEditorDialogTest, CancelRemovesAShaderThatWasAddedBehindTheEditor) {
    const Sample& sample = SampleNamed("Red");
    m_window.Reset(new VYRDlgDialog(nullptr, "Window"));
    const auto editor = EditorOf(sample);
    ASSERT_TRUE(editor->BuildDialog(m_window));
    const auto shader =
        VYRRshShaderManager::GetManager()->CreateShader(ContainerOf(sample.material), "vyr_plastic");
    // Set on the material directly, so the editor has to notice at Cancel that it began without a
    // shader.
    VYRQuery<VYRIRshShaderSupport>(sample.material)->SetShader(shader);
    editor->CancelDialog();
    editor->CloseDialog();
    EXPECT_FALSE(FirstShaderOf(sample.material));
}

TEST_F(MaterialEditorDialogTest, CancelOfAnEditionThatNeverBeganWritesNothing) {
    const Sample& sample = SampleNamed("Blue satin");
    const MaterialState before = StateOf(sample.material);
    // Without BuildDialog no starting state was taken, so there is nothing to restore and the
    // shader must stay.
    EditorOf(sample)->CancelDialog();
    EditorOf(sample)->ResetDialog();
    EXPECT_EQ(Differences(before, StateOf(sample.material)), "");
}

TEST_F(MaterialEditorDialogTest, FramesAreNamedOnAcrossEditions) {
    m_window.Reset(new VYRDlgDialog(nullptr, "Window"));
    VYRDlgFrame* basic = EditorOf(SampleNamed("Red"))->BuildDialog(m_window);
    VYRDlgFrame* procedural = EditorOf(SampleNamed("Rock"))->BuildDialog(m_window);
    VYRDlgFrame* custom = EditorOf(SampleNamed("Car paint"))->BuildDialog(m_window);
    const int first = std::stoi(basic->GetName().substr(std::string_view("dialogFrame").size()));
    EXPECT_EQ(procedural->GetName(), "VYRRmaText3DFrm");
    // The procedural frame has a name of its own but still uses up a number: after dialogFrame5
    // comes dialogFrame7.
    EXPECT_EQ(custom->GetName(), "dialogFrame" + std::to_string(first + 2));
    for (const char* name : {"Red", "Rock", "Car paint"})
        EditorOf(SampleNamed(name))->CloseDialog();
}
