// A designer who does anything at all, and then cancels or accepts. Every material of the scene is
// compared before and after: Cancel gives the edited one back exactly, no edition touches another
// material, and a read-only material stays as it is whatever is pressed. Nor is a document that the
// edition brought into the store, or that a material used before it, left there unused. RMA_EDITIONS says how
// many editions to run, and RMA_SEED gives the seed of the first; a failure prints its own seed and its
// steps. RMA_KEEP_GOING runs on past a failed edition, and RMA_WIDGETS names a file where the names of
// the controls offered and used are counted.

#include "common/Shaders.h"
#include "host/core/Dictionary.h"
#include "host/core/System.h"
#include "host/frame/PanelManager.h"
#include "host/model/ShaderFiles.h"
#include "support/Fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <fstream>
#include <numeric>
#include <random>
#include <typeinfo>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr int kMostSteps = 30;

/// The edition's seed, and what was done so far.
std::string g_story;
/// For each control, by the name of its window and its own: how often it was offered, and used.
std::map<std::string, std::pair<int, int>> g_reach;

struct Editor {
    const char* command;
    /// The widget that frames it, and its buttons, which only the last step presses.
    const char *frame, *ok, *cancel;
};
constexpr Editor kDocked{"VYRMatEditorCmd", "MaterialEditor", "OK", "Cancel"};
constexpr Editor kFloating{"VYRRmaEditMaterialDomainCmd", "RenderingMatEditionPanel", "OKButton",
                           "CancelButton"};
constexpr Editor kClassic{"VYRRmaRenderingMaterialEditCmd", "VYRRmaRenderingMaterialDialog", "OK", "Cancel"};

/// Names begin so for the materials that the scene makes read-only.
constexpr std::string_view kReadOnly = "Read-only ";

bool IsReadOnly(const Sample& sample) { return sample.name.starts_with(kReadOnly); }

bool IsUsed(const VYRIPLMDmtDocument* document) {
    return VYRMaterialTools::IsDocumentUsed(document).value_or(true);
}

/// What the scenes of earlier editions held stays in the store as they go.
void RemoveUnusedDocuments() {
    VYROmbLifeCycleRootsBag bag;
    for (const auto& document : VYRPLMDocManager::ListDocuments())
        if (!IsUsed(document))
            bag.InsertRoot(document);
    bag.RemoveAll();
}

void Hold(const VYRIPLMDmtDocument_var& document, VYRList<VYRIPLMDmtDocument_var>& documents) {
    if (document)
        documents.Append(document);
}

/// With the files of the parameters that the material's type shows.
void HoldDocumentsOf(const VYRIOpenGLShaderMaterial* file, std::optional<VYRMaterialType> type,
                     VYRList<VYRIPLMDmtDocument_var>& documents) {
    if (!file)
        return;
    Hold(file->GetShaderFileDocument(), documents);
    for (int i = 1; type == VYRMaterialType::CarPaint && i <= file->GetCarPaintStringCount(); ++i)
        Hold(file->GetCarPaintStringDocument(i), documents);
    for (int i = 1; type == VYRMaterialType::RealTimeShader && i <= file->GetRealTimeStringCount(); ++i)
        Hold(file->GetRealTimeStringDocument(i), documents);
}

void HoldDocumentsOf(const VYRIRshShader* shader, VYRList<VYRIPLMDmtDocument_var>& documents) {
    HoldDocumentsOf(VYRQuery<VYRIOpenGLShaderMaterial>(shader), std::nullopt, documents);
    for (const auto& element : shader ? shader->GetParameterList() : VYRListPtrVYRBaseUnknown()) {
        const auto parameter = VYRQuery<VYRIRshParameter>(element);
        const VYRRshValue value = parameter->GetValue();
        if (const auto* object = std::get_if<VYRBaseUnknown_var>(&value))
            Hold(VYRQuery<VYRIPLMDmtDocument>(*object), documents);
        HoldDocumentsOf(parameter->GetConnectedShader(), documents);
    }
}

/// Every document that the material refers to, in every way in which the host finds one used.
VYRList<VYRIPLMDmtDocument_var> DocumentsHeldBy(const VYRIPlasticMaterial* material) {
    VYRList<VYRIPLMDmtDocument_var> documents;
    Hold(material->GetTextureImage(), documents);
    Hold(material->GetReflectionImage(), documents);
    HoldDocumentsOf(VYRQuery<VYRIOpenGLShaderMaterial>(material), material->GetMaterialType(), documents);
    if (const auto support = VYRQuery<VYRIRshShaderSupport>(material))
        for (const auto& shader : support->GetShaderList())
            HoldDocumentsOf(VYRQuery<VYRIRshShader>(shader), documents);
    return documents;
}

/// The documents of the store that nothing uses, and that were not in it before or were the edited
/// material's then.
std::string LeftBehind(const VYRList<VYRIPLMDmtDocument_var>& before,
                       const VYRList<VYRIPLMDmtDocument_var>& usedBefore) {
    std::string left;
    for (const auto& document : VYRPLMDocManager::ListDocuments())
        if (const bool isNew = !before.Locate(document);
            (isNew || usedBefore.Locate(document)) && !IsUsed(document))
            left += document->GetPath() +
                    (isNew ? ", brought by the edition," : ", the material's before it,") +
                    " is left in the store unused\n";
    return left;
}

std::string StatesOf(const std::vector<Sample>& scene, const std::vector<MaterialState>& states,
                     const std::function<bool(const Sample&)>& compared) {
    std::string differences;
    for (std::size_t i = 0; i < scene.size(); ++i)
        if (compared(scene[i]))
            if (const std::string lines = Differences(states[i], StateOf(scene[i].material)); !lines.empty())
                differences += scene[i].name + ":\n" + lines;
    return differences;
}

class RandomEditionsTest : public HostTest {
public:
    RandomEditionsTest() {
        for (const char* name : {"bricks.png", "wood_diffuse_color.png", "wood_normal.png", "wood_height.png",
                                 "evening_room.jpg", "inlay.svg", "glazed_tiles.cgfx"})
            m_files.push_back(VYRGetDataPath(std::string("samples/") + name));
        m_files.push_back(WriteImage("thin_opacity.png", Qt::gray, {1, 300}));
        m_files.push_back(WriteFile("broken_diffuse.png", "no picture"));
        m_files.push_back(WriteFile("other.fx", "float Gloss = 2; float4 Tint = {0, 1, 0, 1}; texture Map;"));
        m_files.push_back(WriteFile("broken.cgfx", "float {"));
    }

    /// `asFirstRun`: on one of the samples that the driver always had, with the controls that it offered
    /// then, and closed by Cancel, as an edition that once went wrong first ran.
    void RunEdition(unsigned seed, bool asFirstRun = false) {
        m_asFirstRun = asFirstRun;
        m_random.seed(seed);
        // What the scene adds to the samples, and the closing button, are drawn apart, so that an
        // edition of a sample does as it did before the scene had them.
        m_added.seed(~seed);
        g_story = "RMA_SEED=" + std::to_string(seed) + " RMA_EDITIONS=1\n";
        RemoveUnusedDocuments();
        const std::vector<Sample> scene = CreateScene();
        const Sample sample = AnySampleOf(scene, asFirstRun);
        const bool isImmersive =
            FirstShaderOf(sample.material) || sample.material->GetMaterialType() < VYRMaterialType::Marble;
        const Editor editor = isImmersive ? Any({kDocked, kDocked, kFloating, kClassic})
                                          : Any({kClassic, kClassic, kClassic, kFloating});
        ChooseSurroundings();
        Tell(sample.name + " in " + editor.command);

        std::vector<MaterialState> before;
        for (const Sample& material : scene)
            before.push_back(StateOf(material.material));
        const auto usedBefore = DocumentsHeldBy(sample.material);
        const auto documentsBefore = VYRPLMDocManager::ListDocuments();
        Select(VYRMake<VYRPathElement>(sample.material.Get()));
        Start(editor.command, sample.material);
        m_ok = Find<QAbstractButton>(QString(editor.frame) + '/' + editor.ok);
        m_cancel = Find<QAbstractButton>(QString(editor.frame) + '/' + editor.cancel);
        for (int steps = Below(kMostSteps); steps > 0 && m_cancel; --steps) {
            DoAnything();
            Settle();
            ASSERT_EQ(NotFinite(StateOf(sample.material)), "") << g_story;
        }
        // A change of window ends the floating panel, which then keeps its edits.
        ASSERT_TRUE(m_cancel || editor.command == kFloating.command) << g_story;
        const bool wantsOk = m_added() % 3 == 0 && !asFirstRun;
        const bool accepts = !m_cancel || (wantsOk && m_ok && m_ok->isVisible() && m_ok->isEnabled());
        if (m_cancel) {
            Tell(accepts ? "OK" : "Cancel");
            ++g_reach[NameOf(m_cancel->window()) + (accepts ? ": OK" : ": Cancel")].second;
            (accepts ? m_ok : m_cancel)->click();
            Settle();
        }
        const std::string changes = StatesOf(scene, before, [&](const Sample& other) {
            return other.material != sample.material || !accepts || IsReadOnly(other);
        });
        ASSERT_EQ(changes, "") << g_story;
        ASSERT_EQ(LeftBehind(documentsBefore, usedBefore), "") << g_story;
        ASSERT_FALSE(VYRRbaPanelManager::GetPanelManager()->HasPanels()) << g_story;
        ASSERT_FALSE(VYRRdgRenderLock::IsHeld()) << g_story;
        ASSERT_EQ(OpenWindows().size(), 0)
            << OpenWindows()[0]->objectName().toStdString() << " is left open\n"
            << g_story;
    }

private:
    int Below(std::size_t count) { return static_cast<int>(m_random() % count); }
    template <class T> T Any(std::initializer_list<T> choices) {
        return choices.begin()[Below(choices.size())];
    }
    template <class List> auto AnyOf(const List& list) { return list[Below(list.size())]; }
    static void Tell(const std::string& step) { g_story += "  " + step + '\n'; }
    /// With the name of the widget around it, since inner widgets share names such as "Number".
    static std::string NameOf(const QWidget* widget) {
        const auto isNamed = [](const QWidget* w) {
            return !w->objectName().isEmpty() && !w->objectName().startsWith("qt_");
        };
        const QWidget* outer = widget->parentWidget();
        while (outer && !isNamed(outer))
            outer = outer->parentWidget();
        const std::string own =
            isNamed(widget) ? widget->objectName().toStdString() : widget->metaObject()->className();
        return outer && !widget->isWindow() ? outer->objectName().toStdString() + '/' + own : own;
    }

    /// The workbench's samples, with kinds of material that are not among them: data of old releases,
    /// shaders, materials that share one texture document, and read-only materials.
    std::vector<Sample> CreateScene() {
        std::vector<Sample> samples = CreateSamples();
        std::erase_if(samples, [](const Sample& sample) { return !sample.material; });
        // A sample's edition draws among these, as the driver did before the scene grew.
        m_samplesOfOld = 0;
        const auto add = [&](const VYRUnicodeString& name, const VYRMaterialOptions& options = {}) {
            return samples.emplace_back(CreateSample(name, options)).material;
        };
        const auto addShaded = [&](const char* identifier, const VYRMaterialOptions& options = {}) {
            const auto material = add((options.readOnly ? std::string(kReadOnly) : "") + identifier, options);
            const auto shader =
                VYRRshShaderManager::GetManager()->CreateShader(ContainerOf(material), identifier);
            VYRQuery<VYRIRshShaderSupport>(material)->SetShader(shader);
            return shader;
        };
        for (const int version : {205, 300}) {
            const auto old = add(version == 205 ? "Version 205" : "Version 300 without scale",
                                 {.version = version, .sizeCoefficient = 3});
            old->SetMaterialType(VYRMaterialType::Textured, Notify::No);
            old->SetTextureImage(VYRCreateDocument(m_files[0]));
            old->SetScaleV(version == 205 ? 50 : 0, Notify::No);
        }
        addShaded("vyr_plastic");
        addShaded("mia_phen_material");
        const auto mpm = addShaded("MPM_material");
        const auto map =
            VYRRshShaderManager::GetManager()->CreateShader(ContainerOf(mpm), "vyr_phen_texture");
        VYRFindParameter(map, "tex")
            ->SetValue(VYRBaseUnknown_var(VYRCreateDocument(VYRGetDataPath("samples/inlay.svg"))));
        mpm->AddSubShader(map);
        VYRFindParameter(mpm, "default_slot_diffuse_color")->SetConnectedShader(map);
        m_samplesOfOld = samples.size();

        // One texture document and one reflection image under three materials: the second is a copy
        // that the module's domain manager made of the first, and the third is read-only.
        const auto shared = add("Shared bricks");
        shared->SetMaterialType(VYRMaterialType::Textured, Notify::No);
        shared->SetTextureImage(VYRCreateDocument(m_files[0]));
        shared->SetTextureSize(135, Notify::No);
        shared->SetReflectivityCoefficient(0.3, Notify::No);
        shared->SetReflectionImage(VYRCreateDocument(VYRGetDataPath("samples/evening_room.jpg")));
        const auto domain = [&](std::size_t from_end) {
            return samples[samples.size() - from_end].reference->GetDomains(
                {VYRMaterialTools::GetDomainRenderingType()})[1];
        };
        add("Shared bricks again");
        const auto manager = VYRCreateLateTypeObject("Rendering_MaterialDomainManager");
        EXPECT_EQ(VYRQuery<VYRIMaterialDomainAuthoring>(manager)->Clone(domain(2), domain(1)), kOk);
        const auto readOnly = add(std::string(kReadOnly) + "shared bricks", {.readOnly = true});
        readOnly->CopyFrom(shared);
        readOnly->SetTextureImage(shared->GetTextureImage());
        readOnly->SetReflectionImage(shared->GetReflectionImage());
        for (std::size_t from_end = 1; from_end <= 2; ++from_end)
            EXPECT_TRUE(VYRIsSame(samples[samples.size() - from_end].material->GetTextureImage(),
                                  shared->GetTextureImage()));
        const auto plastic = add("Read-only plastic", {.readOnly = true});
        plastic->SetSpecularCoefficient(0.9, Notify::No);
        plastic->SetDiffuseColor({0.95, 0.3, 0.1}, Notify::No);
        plastic->SetColorLinkState(1);
        for (const auto type : {VYRMaterialType::Vein, VYRMaterialType::Chessboard}) {
            const auto procedural =
                add(type == VYRMaterialType::Vein ? "Read-only vein" : "Read-only chessboard",
                    {.version = kVersionWithTextureSize - 1, .readOnly = true});
            procedural->SetMaterialType(type, Notify::No);
            VYRQuery<VYRI3DTextureMaterial>(procedural)->SetCursorColor(1, {0.95, 0.1, 0.3}, Notify::No);
            VYRQuery<VYRI3DTextureMaterial>(procedural)->SetTranslation({150, 0, -250}, Notify::No);
        }
        const auto tiles = add("Read-only glazed tiles", {.readOnly = true});
        tiles->SetMaterialType(VYRMaterialType::RealTimeShader, Notify::No);
        VYRQuery<VYRIOpenGLShaderMaterial>(tiles)->SetShaderFileDocument(
            VYRCreateDocument(VYRGetDataPath("samples/glazed_tiles.cgfx")));
        const auto paint = add("Read-only car paint", {.readOnly = true});
        paint->SetMaterialType(VYRMaterialType::CarPaint, Notify::No);
        addShaded("MPM_material", {.readOnly = true});
        // Values of its own, which a reset to the shader's defaults would lose. The shader cannot be made
        // while the settings of the edition before disable it.
        if (const auto parameter =
                VYRFindParameter(addShaded("vyr_plastic", {.readOnly = true}), "SpecularStrength"))
            parameter->SetValue(0.9f);
        return samples;
    }

    /// A sample, most often one of those that the driver always had; any other one of the scene else.
    Sample AnySampleOf(const std::vector<Sample>& scene, bool ofOldOnly) {
        const Sample& ofOld = scene[Below(m_samplesOfOld)];
        if (m_added() % 3 != 0 || ofOldOnly)
            return ofOld;
        return scene[m_samplesOfOld + m_added() % (scene.size() - m_samplesOfOld)];
    }

    void ChooseSurroundings() {
        const char* workbench = Any({"", "LiveRenderingWorkbench", "SceneWorkbench", "VYRMRCWorkbench"});
        VYRFrmContext::GetContext()->SetWorkbenchName(workbench);
        Tell(std::string("workbench ") + workbench);
        for (const auto& [variable, rarity] : {std::pair{"VYRRndExtendedMaterials", 2},
                                               {"MAT_ADVANCED_UI", 8},
                                               {"RND_FORCE_MAT_RELOAD_KEEP", 4},
                                               {"VYRMatCBPCreation", 4}})
            if (Below(rarity) == 0)
                SetEnv(variable, "1"), Tell(std::string("with ") + variable);
            else
                SetEnv(variable, nullptr);
        SetSetting("wzo", "LENGTH", Any({"1", "1", "4", "9", "0"}));
        SetSetting("wzo", "ANGLE", Any({"1", "2", "0"}));
        SetSetting("RenderingOptionsSettings", "DisabledShaders",
                   Below(6) == 0 ? "vyr_plastic;vyr_phen_bump" : "");
        VYRFrmLayout::GetCurrentLayout()->SetCurrentWindow(m_window);
    }

    QWidget* MainWindow() const { return m_frame->GetMainWindow()->Native(); }

    QWidgetList OpenWindows() const {
        QWidgetList windows = MainWindow()->findChildren<QWidget*>();
        windows.removeIf([](const QWidget* widget) { return !widget->isWindow() || !widget->isVisible(); });
        return windows;
    }

    /// What the mouse can reach: a popup or a modal window shuts out the rest.
    QWidgetList Controls(QWidget* within) const {
        QWidgetList controls;
        for (QWidget* widget : within->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!widget->isVisible() || !widget->isEnabled() || widget == m_ok || widget == m_cancel ||
                qobject_cast<QScrollBar*>(widget))
                continue;
            const auto* field = qobject_cast<QLineEdit*>(widget);
            // Ramps, wheels and previews draw themselves and take the mouse without taking the focus;
            // labels and lines are frames, and bare widgets only hold others.
            // An edition that once went wrong replays as it was found, when only those that take the
            // focus were offered.
            const bool isOwnDrawing =
                widget->children().isEmpty() &&
                (m_asFirstRun ? widget->focusPolicy() != Qt::NoFocus
                              : !qobject_cast<QFrame*>(widget) && typeid(*widget) != typeid(QWidget));
            if (field ? !field->isReadOnly()
                      : isOwnDrawing || qobject_cast<QAbstractButton*>(widget) ||
                            qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
                            qobject_cast<QColorDialog*>(widget))
                controls << widget;
            else
                controls << Controls(widget);
        }
        return controls;
    }

    void DoAnything() {
        QWidget* exclusive = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                               : QApplication::activeModalWidget();
        if (qobject_cast<QFileDialog*>(exclusive)) {
            const std::string file = AnyOf(m_files);
            Tell("choose " + file);
            ++g_reach["file dialog \"" + exclusive->windowTitle().toStdString() + "\": choose a file"].second;
            return PickFile(file);
        }
        QWidgetList windows = exclusive ? QWidgetList{exclusive} : OpenWindows();
        // A dialog that was just opened is what a designer turns to most.
        const QWidgetList controls = Controls(exclusive                        ? exclusive
                                              : !windows.isEmpty() && Below(2) ? AnyOf(windows)
                                                                               : MainWindow());
        for (const QWidget* control : controls)
            ++g_reach[NameOf(control->window()) + ": " + NameOf(control)].first;
        windows.removeAll(m_cancel->window());
        const int choice = Below(100);
        if (choice < (exclusive ? 25 : 4) && !windows.isEmpty()) {
            QWidget* window = AnyOf(windows);
            Tell("close " + NameOf(window));
            ++g_reach[NameOf(window) + ": close"].second;
            window->close();
        } else if (choice >= 90) {
            GiveFiles(choice >= 96);
        } else if (choice == 89) {
            Tell("change the window");
            VYRFrmLayout* layout = VYRFrmLayout::GetCurrentLayout();
            layout->SetCurrentWindow(layout->GetCurrentWindow() == m_window ? m_otherWindow : m_window);
        } else if (choice >= 84 && !exclusive && IsShown("MapChooserButton")) {
            Use(Find("MapChooserButton"));
        } else if (!controls.isEmpty()) {
            Use(AnyOf(controls));
        }
    }

    void GiveFiles(bool byCommand) {
        const std::vector<std::string> files = {AnyOf(m_files), AnyOf(m_files)};
        Tell(byCommand ? "change the map to " + files[0] : "drop " + files[0] + " and " + files[1]);
        ++g_reach[byCommand ? "command: change the map" : "desktop: drop files"].second;
        if (!byCommand)
            Drop("MainWindow", files);
        else if (VYRRbaPanelManager::GetPanelManager()->HasPanels())
            Start("VYRRmaChangeMaterialMapCmd", VYRMake<VYRBoxingOfVYRString>(files[0]));
    }

    void Use(QWidget* control) {
        const std::string name = NameOf(control);
        ++g_reach[NameOf(control->window()) + ": " + name].second;
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            Tell("click " + name);
            button->click();
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
            const int position = Any({slider->minimum(), slider->maximum(),
                                      slider->minimum() + Below(slider->maximum() - slider->minimum() + 1)});
            Tell("drag " + name + " to " + std::to_string(position));
            slider->setSliderDown(true);
            slider->setSliderPosition(position);
            slider->setSliderDown(false);
        } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
            const char* text = Any({"0", "-0", "-1", "0.5", "3", "250", "1e-320", "1e-7", "1e13", "1.7e308",
                                    "-1.7e308", "nan", "x"});
            const bool entered = Below(5) > 0;
            Tell("type " + std::string(text) + " into " + name + (entered ? "" : ", without Enter"));
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, text);
            if (entered)
                QTest::keyClick(field, Qt::Key_Return);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            const int line = Below(combo->count());
            Tell("choose " + combo->itemText(line).toStdString() + " in " + name);
            ChooseIn(combo, line);
        } else if (auto* picker = qobject_cast<QColorDialog*>(control)) {
            Tell("pick a colour in " + name);
            picker->setCurrentColor(QColor::fromRgb(static_cast<QRgb>(m_random())));
        } else {
            auto* view = qobject_cast<QAbstractItemView*>(control);
            Scribble(view ? view->viewport() : control, name);
        }
    }

    /// For lists, trees, ramps and wheels: a drag, or a double click, anywhere on them.
    void Scribble(QWidget* widget, const std::string& name) {
        const QPoint from{Below(widget->width()), Below(std::min(widget->height(), 120))},
            to{Below(widget->width()), from.y()};
        Tell("use the mouse on " + name);
        if (Below(4) == 0)
            return QTest::mouseDClick(widget, Qt::LeftButton, {}, from);
        QTest::mousePress(widget, Qt::LeftButton, {}, from);
        QTest::mouseMove(widget, to);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, Below(2) ? from : to);
    }

    std::mt19937 m_random, m_added;
    std::size_t m_samplesOfOld = 0;
    bool m_asFirstRun = false;
    std::vector<std::string> m_files;
    VYRVar<VYRFrmWindow> m_otherWindow = VYRMake<VYRFrmWindow>();
    QPointer<QAbstractButton> m_ok, m_cancel;
};

} // namespace

TEST_F(RandomEditionsTest, EditionsChangeOnlyTheEditedMaterialAndCancelNothing) {
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback([] { std::cerr << g_story; });
#endif
    const int first = std::stoi(VYRGetEnv("RMA_SEED").value_or("1"));
    const int count = std::stoi(VYRGetEnv("RMA_EDITIONS").value_or("60"));
    const bool keepsGoing = VYRGetEnv("RMA_KEEP_GOING").has_value();
    std::vector<int> seeds(count);
    std::iota(seeds.begin(), seeds.end(), first);
    // An edition that once went wrong runs in every round: procedural values edited before a change of
    // definition and back were lost by Cancel. (Seed 49, typed text entered after Cancel, is among the
    // first sixty.)
    constexpr int kOnceWrong = 47173;
    if (!VYRGetEnv("RMA_SEED"))
        seeds.push_back(kOnceWrong);
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (auto seed = seeds.begin(); seed != seeds.end() && (keepsGoing || !HasFailure()); ++seed) {
        const int failures = result.total_part_count();
        try {
            RunEdition(*seed, *seed == kOnceWrong);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << '\n' << g_story;
        }
        if (result.total_part_count() != failures) {
            std::cerr << "failed edition: RMA_SEED=" << *seed << '\n';
            // What the failed edition left open would disturb the next one.
            VYRCommand::DestroyAll();
            while (QWidget* modal = QApplication::activeModalWidget())
                modal->close(), Settle();
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window != m_frame->GetMainWindow()->Native() && window->isVisible())
                    window->close();
            Settle();
        }
    }
    if (const auto file = VYRGetEnv("RMA_WIDGETS")) {
        std::ofstream out(*file);
        for (const auto& [control, offeredAndUsed] : g_reach)
            out << offeredAndUsed.first << '\t' << offeredAndUsed.second << '\t' << control << '\n';
    }
}
