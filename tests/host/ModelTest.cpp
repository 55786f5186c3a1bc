/*
 * Checks what the model of materials, shaders and parameters promises its callers: which changes
 * it notifies, what a parameter says of itself, how deep a shader copy goes and how an effect file
 * becomes parameters. The tests take the material of a named sample, or its first shader, change
 * it and read the result back through the queried interfaces.
 */
#include "common/Shaders.h"
#include "host/model/ShaderFiles.h"
#include "support/Fixture.h"

using ModelTest = HostTest;

TEST_F(ModelTest, ChangesArriveOnTheReferenceUnlessSilentOrHeldBack) {
    const Sample& sample = SampleNamed("Blue satin");
    int modifications = 0;
    VYREventSubscriber listener;
    listener.AddCallback(VYRQuery<VYRIModelEvents>(sample.reference)->GetDispatcher(),
                         VYRNotificationDispatcher::GetConnexion(), [&](const VYRNotification& n) {
                             // Adds one only for a notification of the modify kind, so other kinds
                             // on the same dispatcher do not count.
                             modifications += n.IsAKindOf(VYRModify::ClassName());
                         });
    // The commas run in order: the counter goes to 0, the action runs, and what it added is
    // returned, so no case counts the notifications of the one before.
    const auto countOf = [&](auto action) { return modifications = 0, action(), modifications; };
    const auto dpi = VYRFindParameter(FirstShaderOf(sample.material), "dpi");

    EXPECT_EQ(countOf([&] { sample.material->SetRoughness(0.1, Notify::No); }), 0);
    EXPECT_EQ(countOf([&] { sample.material->SetRoughness(0.2, Notify::Yes); }), 1);
    EXPECT_EQ(countOf([&] { dpi->SetValue(150); }), 1);
    // Until the matching end call, the change to 300 sends nothing; the end call then sends one
    // notification.
    SendBeginShaderModify(sample.material);
    EXPECT_EQ(countOf([&] { dpi->SetValue(300); }), 0);
    EXPECT_EQ(countOf([&] { SendEndShaderModify(sample.material); }), 1);
    EXPECT_EQ(dpi->SetValue(1.5f), 0);
}

// Callers of other modules compare the texts as they stand.
TEST_F(ModelTest, ParameterTellsWhetherATextureMayFeedIt) {
    const auto shader = FirstShaderOf(SampleNamed("Blue satin").material);
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"default_slot_normal", "Texture", "Yes"},
        {"dpi", "none", "No"},
    };
    for (const auto& [name, connection, connectable] : cases) {
        const auto layout = VYRQuery<VYRIRshParameterImmLayout>(VYRFindParameter(shader, name));
        EXPECT_EQ(layout->GetConnectionType(), connection) << name;
        EXPECT_EQ(layout->GetConnectable(), connectable) << name;
    }
}

TEST_F(ModelTest, ShaderCopyIsDeep) {
    const auto shader = FirstShaderOf(SampleNamed("Blue satin").material);
    const auto map = VYRRshShaderManager::GetManager()->CreateShader(ContainerOf(shader), "vyr_phen_bump");
    VYRFindParameter(map, "group_names")->SetValue("a;b");
    VYRFindParameter(shader, "default_slot_normal")->SetConnectedShader(map);

    const auto copy = BackUpShader(shader);
    // Changed after the copy: if the copy shared the connected map, it would read c instead of
    // a;b.
    VYRFindParameter(map, "group_names")->SetValue("c");
    const auto copiedMap = VYRFindParameter(copy, "default_slot_normal")->GetConnectedShader();
    EXPECT_EQ(VYRFindParameter(copiedMap, "group_names")->GetValue(), VYRRshValue("a;b"));
}

TEST_F(ModelTest, ShaderFileGivesTheMaterialItsParameters) {
    const auto file = VYRQuery<VYRIOpenGLShaderMaterial>(SampleNamed("Glazed").material);
    file->SetShaderFileDocument(VYRCreateDocument(WriteFile("a.fx", R"(
        // float Commented = 1;
        float4x4 World : WORLD;
        float Gloss < float UIMin = -1; float UIMax = 1.0f; > = -.25;
        float3 Tint < string UIWidget = "Color"; > = float3(1, 0.5, 0);
        texture Map < string ResourceName = "absent.png"; >;
        float4 Shade(float2 uv) : COLOR { float Local = 2; return uv.x < 1 ? 0 : 1; }
        technique Main { pass p0 { } })")));

    EXPECT_TRUE(file->GetParametersResetFlag());
    // Only Gloss counts: Commented stands in a comment, World is a matrix, UIMin and UIMax belong
    // to an annotation, and Local is inside a function.
    ASSERT_EQ(file->GetFloatCount(), 1);
    EXPECT_EQ(file->GetFloatValue(file->GetFloatIndex("Gloss")), -0.25f);
    VYRFloatRange range;
    EXPECT_EQ(VYRQuery<VYRIRmaAnnotAndWidgetUI>(file)->GetFloatRange("Gloss", range), 1);
    EXPECT_EQ(range.minimum, -1);
    EXPECT_EQ(file->GetColorValue(1), (VYRColor{1, 0.5, 0}));
    EXPECT_EQ(file->GetRealTimeStringValue(1), "absent.png");
    file->UpdateFloatValue(file->GetFloatIndex("Unknown"), 3, Notify::Yes);
    // Positions start at 1, so 0 names no float.
    EXPECT_EQ(file->GetFloatState(0), VYRParameterState::New);

    // In turn: no text, no closing semicolon, a pass left open, a brace that closes nothing, and
    // words that declare nothing.
    for (const char* malformed : {"", "float a = 1", "technique T { pass p {", "} float a;", "plain words"})
        EXPECT_FALSE(VYRParseShader(malformed)) << malformed;
}
