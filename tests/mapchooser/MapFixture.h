/*
 * Gives the tests of both map dialogs a common vocabulary: opening a material in a workbench,
 * bringing in files, and reading back slots. Some helpers look at the open dialog and find a
 * slot's buttons through its label; others look at the shaders of the material being edited and
 * take the parameter name of the slot. The two views differ until OK or Apply has written the
 * choice.
 */
#pragma once

#include "common/Shaders.h"
#include "host/core/System.h"
#include "host/imaging/ImageServices.h"
#include "support/Fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTreeWidget>

/// An edition in which files are dropped. Slots are named by their labels.
class MapTest : public HostTest {
public:
    // In the first workbench a dropped file opens the change-map dialog; the second has the button
    // of the map chooser.
    static constexpr const char *kDropping = "VYRMRCWorkbench", *kChoosing = "SceneWorkbench";
    static constexpr const char *kDiffuse = "default_slot_diffuse_color", *kNormal = "default_slot_normal",
                                *kHeight = "default_slot_height";

    void EditIn(const char* workbench, const Sample& sample) {
        // The workbench is set before the editor opens, and the material returned is the one that
        // the slot readers below look at.
        VYRFrmContext::GetContext()->SetWorkbenchName(workbench);
        m_material = Edit(sample);
    }
    void EditIn(const char* workbench, const char* sample = "Blue satin") {
        EditIn(workbench, SampleNamed(sample));
    }
    void OpenChooser(const char* sample = "Blue satin") {
        EditIn(kChoosing, sample);
        Click("MapChooserButton");
    }
    void ChangeMap(const std::string& file) {
        Start("VYRRmaChangeMaterialMapCmd", VYRMake<VYRBoxingOfVYRString>(file));
    }
    // The drop goes to a field of the editor, so it works before there is a dialog. The result
    // tells whether it was accepted.
    static bool DropOnPanel(const std::vector<std::string>& files) { return Drop("NameId", files); }
    static void Accept() { Click("MatChoicePanel/OK"); }

    /// Red, green and blue stripes, as the layers "diffuse_color" (of "left" and "middle") and "height".
    std::string WriteLayers(const QString& name = "layers.svg") const {
        // Each stripe is 32 of the 96 units wide. "middle" lies in a group without a name, yet
        // counts as a layer of "diffuse_color"; "unused" stands in the definitions and draws
        // nothing.
        return WriteFile(name, R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="48">
            <defs><g id="unused"/></defs>
            <g id="diffuse_color">
              <g id="left"><rect width="32" height="48" fill="#f00"/></g>
              <g><g id="middle" style="display:inline"><rect x="32" width="32" height="48" fill="#0f0"/></g></g>
            </g>
            <g id="height"><rect x="64" width="32" height="48" fill="#00f"/></g></svg>)");
    }
    /// "rgb" for a picture with all three stripes; "-" stands for one that is not drawn.
    static std::string Stripes(const QImage& picture) {
        std::string stripes = "rgb";
        // Samples the centre of each third, at 1/6, 3/6 and 5/6 of the width: 50, 150 and 250 for
        // a width of 300. Transparency alone is judged, not the colour.
        for (int i = 0; i < 3; ++i)
            if (picture.pixelColor(picture.width() * (2 * i + 1) / 6, picture.height() / 2).alpha() == 0)
                stripes[i] = '-';
        return stripes;
    }
    static void ToggleLayer(const QString& name) {
        // The search goes through all levels and takes the first match, so the layer dialog has to
        // be open and hold the name.
        auto* item = Find<QTreeWidget>("SVGGroupChoiceWidget")->findItems(name, Qt::MatchRecursive).at(0);
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    static void AcceptLayers() { Click("SVGGroupChoiceDialog/OK"); }

    static QString NumberOf(const QString& label) {
        // The label of a slot and its buttons share a number: "ChannelLabel3" gives "3", and from
        // it come "TextureButton3" and "ResetButton3".
        for (const QLabel* found : Find("MatChoicePanel")->findChildren<QLabel*>())
            if (found->text() == label)
                return found->objectName().remove("ChannelLabel");
        throw std::runtime_error("no slot " + label.toStdString());
    }
    static QString Button(const QString& label) { return "TextureButton" + NumberOf(label); }
    static QString Reset(const QString& label) { return "ResetButton" + NumberOf(label); }
    static QImage IconOf(const QString& button) {
        return Find<QAbstractButton>(button)->icon().pixmap(64).toImage();
    }
    // The middle of the 64 x 64 icon, away from anything drawn in its corners.
    static QColor ColorOf(const QString& button) { return IconOf(button).pixelColor(32, 32); }

    // Null for a slot without a map.
    VYRIRshShader_var Phenomenon(const char* slot) const {
        return VYRFindParameter(FirstShaderOf(m_material), slot)->GetConnectedShader();
    }
    VYRIPLMDmtDocument_var DocumentIn(const char* slot) const {
        const auto texture = VYRFindParameter(Phenomenon(slot), "tex");
        return texture ? VYRQuery<VYRIPLMDmtDocument>(std::get<VYRBaseUnknown_var>(texture->GetValue()))
                       : nullptr;
    }
    std::string FileIn(const char* slot) const { return DocumentIn(slot) ? DocumentIn(slot)->GetPath() : ""; }
    // Unlike FileIn, this and PictureIn use the parameter unchecked, so the slot must hold a map.
    std::string GroupsIn(const char* slot) const {
        return std::get<std::string>(VYRFindParameter(Phenomenon(slot), "group_names")->GetValue());
    }
    /// What the renderer is given.
    QImage PictureIn(const char* slot) const {
        return VYRFindParameter(Phenomenon(slot), "tex")->GetImage()->Native();
    }

    // Null until the first EditIn. It stays usable after the editor is cancelled, when tests
    // compare the restored state.
    VYRIPlasticMaterial* m_material = nullptr;
};
