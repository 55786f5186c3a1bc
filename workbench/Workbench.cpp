/*
 * Lists the samples beside a 3D view and starts the module's commands on the current one. The
 * current row of the list is the one record of what is selected: a change of row runs
 * ShowSelected, which feeds the selection set, the view and the status bar, and Start reads the
 * row again before a command. The command table supplies the headers, the menu entries and the
 * choice of what goes into the selection set. Thumbnails are drawn one row per timer shot, and
 * again when a material reports a refresh.
 */
#include "workbench/Workbench.h"

#include "host/core/Dictionary.h"
#include "host/core/System.h"
#include "host/frame/Menus.h"
#include "host/frame/PanelManager.h"
#include "host/imaging/ImageServices.h"
#include "host/visu/VisManager.h"
#include "host/widgets/DocumentSelector.h"

#include <QActionGroup>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace {

struct Command {
    const char* header;
    const char* className;
    /// Null for a header that only other commands start.
    const char* menuText = nullptr;
    const char* shortcut = "";
    /// Whether the command edits a material picked by itself, rather than the object that it covers.
    bool picksMaterial = false;
};

// Every entry gets a header, but those without a menu text get no menu entry; ChangeMaterialMap is
// started through ChangeMap instead.
constexpr Command kCommands[] = {
    {"EditMaterialMenu", "VYRRmaEditMaterial", "&Edit material", "Ctrl+E"},
    {"EditMaterialInPanel", "VYRRmaEditMaterialDomainCmd", "Edit in a floating &panel", "Ctrl+P"},
    {"LiveEditMaterial", "VYRRmaRenderingMaterialEditCmd", "Edit in the &classic dialog", "Ctrl+L", true},
    {"ImmersiveEditMaterial", "VYRMatEditorCmd"},
    {"ChangeMaterialMap", "VYRRmaChangeMaterialMapCmd"},
};

// The first text is the name given to the frame's context and also the object name of the menu
// action. SetWorkbenchName finds the action by it, so it must be given a name from this table.
constexpr std::pair<const char*, const char*> kWorkbenches[] = {
    {"PlainWorkbench", "&Plain"},
    {"LiveRenderingWorkbench", "&Live rendering"},
    {"SceneWorkbench", "&Scene"},
    {"VYRMRCWorkbench", "&Material creation"},
};

constexpr int kStatusIconSide = 20, kThumbnailSide = 56;
/// The window and its view appear first; the thumbnails follow one by one.
constexpr int kThumbnailDelayMilliseconds = 30;

/// Empty for null, and for a feature without icon.
QPixmap IconOf(const VYRBaseUnknown* feature) {
    const auto icon = VYRQuery<VYRIIcon>(feature);
    VYRUnicodeString path;
    if (!icon || Failed(VYRRbaImageServices::RetrieveIconPath(icon->GetIconName(), path)))
        return {};
    return QIcon(QString::fromStdString(path)).pixmap(kStatusIconSide);
}

/// The material on a sphere, as the previews show it when the graphic path gives them no geometry.
VYR3DRep_var SphereOf(VYRIMaterialReference* reference) {
    // Both pointers lead to one preview object: the first sets it up, the second yields its
    // geometry. Material and display mode are set before the geometry is asked for.
    const auto preview = VYRQuery<VYRIPreviewSupport>(VYRCreateLateTypeObject("VYRRmaRenderingPreview"));
    const auto visu = VYRQuery<VYRI3DGeoVisu>(preview);
    if (!visu)
        return nullptr;
    preview->SetMaterial(reference);
    preview->SetDisplayMode(VYRDisplayMode::Sphere);
    return visu->GiveRep();
}

} // namespace

// `m_samples` is filled by its own initializer before this body runs. When `m_pictures` is null,
// the view stays without geometry and the thumbnails stay blank.
Workbench::Workbench()
    : m_pictures(
          VYRQuery<VYRIMaterialDomainNav>(VYRCreateLateTypeObject("Rendering_MaterialDomainManager"))) {
    // A null menu text is passed as an empty one, since a string cannot be made from a null
    // pointer.
    for (const Command& command : kCommands)
        m_headers.emplace_back(command.header, command.className, command.menuText ? command.menuText : "");
    VYRFrmLayout::GetCurrentLayout()->SetCurrentWindow(m_window);
    if (const auto menu = VYRQuery<VYRIRmaMaterialMenu>(VYRVisManager::GetVisManager()))
        menu->Init();

    Window()->setWindowTitle("Rendering Material Workbench");
    Window()->resize(1280, 860);
    Window()->setCentralWidget(m_window->GetViewer()->Native());
    // The order matters. SetWorkbenchName looks for an action that BuildMenus creates, and
    // choosing row 0 runs ShowSelected, which writes to the labels of the status bar.
    BuildMenus();
    BuildStatusBar();
    BuildSampleList();
    SetWorkbenchName(kWorkbenches[0].first);
    m_list->setCurrentRow(0);
    m_frame.GetMainWindow()->SetVisible(true);
    DrawThumbnailsFrom(0);
}

QMainWindow* Workbench::Window() const {
    return static_cast<QMainWindow*>(m_frame.GetMainWindow()->Native());
}

void Workbench::BuildSampleList() {
    m_list = new QListWidget;
    m_list->setObjectName("Samples");
    m_list->setIconSize({kThumbnailSide, kThumbnailSide});
    m_list->setSpacing(1);
    // The transparent picture holds the place of the thumbnail, so that a row does not shift when
    // its icon arrives.
    QPixmap blank(m_list->iconSize());
    blank.fill(Qt::transparent);
    for (const Sample& sample : m_samples) {
        const int row = m_list->count();
        m_list->addItem(new QListWidgetItem(blank, QString::fromStdString(sample.name)));
        // The object without material has no events to follow. The row is captured by value and
        // remains right because rows and samples are neither moved nor removed.
        if (const auto events = VYRQuery<VYRIModelEvents>(sample.reference))
            m_subscriptions.AddCallback(events->GetDispatcher(), VYRNotificationDispatcher::GetConnexion(),
                                        [this, row](const VYRNotification& notification) {
                                            if (notification.IsAKindOf(VYRMaterialRefreshed::ClassName()))
                                                RenewThumbnail(row);
                                        });
    }
    // Connected once the rows are in, so that filling the list cannot run ShowSelected.
    QObject::connect(m_list, &QListWidget::currentRowChanged, [this] { ShowSelected(); });
    QObject::connect(m_list, &QListWidget::itemActivated, [this] { Start("EditMaterialMenu"); });

    auto* dock = new QDockWidget("Samples");
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setWidget(m_list);
    Window()->addDockWidget(Qt::LeftDockWidgetArea, dock);
    Window()->resizeDocks({dock}, {290}, Qt::Horizontal);
}

void Workbench::BuildMenus() {
    QMenu* material = Window()->menuBar()->addMenu("&Material");
    // The actions keep a reference to their command, which is valid for as long as the program
    // runs because the table is static.
    for (const Command& command : kCommands)
        if (command.menuText)
            material->addAction(command.menuText, QKeySequence(command.shortcut),
                                [this, &command] { Start(command.header); });
    QAction* changeMap =
        material->addAction("Change a &map of the edited material...", [this] { BrowseForMap(); });
    // Checked each time the menu opens, since panels come and go in between.
    QObject::connect(material, &QMenu::aboutToShow, [changeMap] {
        changeMap->setEnabled(VYRRbaPanelManager::GetPanelManager()->HasPanels());
    });
    material->addSeparator();
    material->addAction("&Quit", QKeySequence("Ctrl+Q"), Window(), &QWidget::close);

    QMenu* workbenches = Window()->menuBar()->addMenu("&Workbench");
    // A QActionGroup is exclusive by default, so checking one workbench unchecks the former.
    auto* group = new QActionGroup(workbenches);
    for (const auto& [name, text] : kWorkbenches) {
        QAction* action = workbenches->addAction(text, [this, name = name] { SetWorkbenchName(name); });
        action->setObjectName(name);
        action->setCheckable(true);
        group->addAction(action);
    }
}

void Workbench::BuildStatusBar() {
    m_statusIcon = new QLabel;
    // The fixed size keeps the name in place for a sample without icon.
    m_statusIcon->setFixedSize(kStatusIconSide, kStatusIconSide);
    m_statusText = new QLabel;
    Window()->statusBar()->addWidget(m_statusIcon);
    Window()->statusBar()->addWidget(m_statusText);
}

void Workbench::ShowSelected() {
    const Sample& sample = Selected();
    FeedSelection(sample.path);
    m_window->SetShownPath(sample.path);
    m_statusIcon->setPixmap(IconOf(sample.material));
    m_statusText->setText(QString::fromStdString(sample.name));

    VYRViewer* viewer = m_window->GetViewer();
    VYR3DViewpoint* viewpoint = viewer->GetMain3DViewpoint();
    // The geometry is added under `m_pictures` as its key, so the same key takes away that of the
    // former sample.
    const bool hadGeometry = viewpoint->RemoveRep(m_pictures);
    VYR3DRep_var rep;
    if (m_pictures && sample.reference) {
        m_pictures->GetRep(sample.reference, rep);
        // A bag without children would draw nothing, so it counts as no geometry and the sphere
        // takes its place.
        if (const auto bag = VYRQuery<VYR3DBagRep>(rep); !rep || (bag && bag->GetChildrenCount() == 0))
            rep = SphereOf(sample.reference);
    }
    if (rep)
        viewpoint->AddRep(rep, m_pictures);
    // Reframes when the view was empty before. The first sample is framed, a step from there to
    // Bricks keeps the viewpoint, and a sample chosen after the object without material is framed
    // anew.
    if (!hadGeometry)
        viewer->Reframe();
}

QPixmap Workbench::Thumbnail(const Sample& sample, int side) const {
    VYRPixelImage_var picture;
    if (!m_pictures || !sample.reference ||
        Failed(m_pictures->GetThumbnail(sample.reference, &picture, side, side)))
        return {};
    return QPixmap::fromImage(picture->Native());
}

void Workbench::RenewThumbnail(int row) {
    // The side is in device pixels: 56 at a ratio of 1.5 asks for 84, which keeps the icon sharp.
    const QPixmap picture = Thumbnail(m_samples[row], qRound(kThumbnailSide * m_list->devicePixelRatioF()));
    // The row keeps the icon it has when no new one can be drawn.
    if (picture.isNull())
        return;
    QIcon icon(picture);
    // Without a picture of its own for the selected state, Qt would derive a tinted one.
    icon.addPixmap(picture, QIcon::Selected);
    m_list->item(row)->setIcon(icon);
}

// Each shot draws one row and then schedules the next, so the calls do not nest and the window
// answers in between. It stops when `row` reaches the count. With the list as context, a pending
// shot is dropped if the list is destroyed.
void Workbench::DrawThumbnailsFrom(int row) {
    if (row < m_list->count())
        QTimer::singleShot(kThumbnailDelayMilliseconds, m_list, [this, row] {
            RenewThumbnail(row);
            DrawThumbnailsFrom(row + 1);
        });
}

void Workbench::Select(std::string_view name) {
    // The distance from the first element is the row. Choosing the row that is already current
    // sends no signal, so ShowSelected does not run then; Start feeds the selection set itself.
    m_list->setCurrentRow(static_cast<int>(&FindSample(m_samples, name) - m_samples.data()));
}

void Workbench::SetWorkbenchName(const VYRString& name) {
    VYRFrmContext::GetContext()->SetWorkbenchName(name);
    // setChecked does not emit triggered, so this does not call back into SetWorkbenchName.
    Window()->findChild<QAction*>(QString::fromStdString(name))->setChecked(true);
}

// The list reports -1 when no row is current; the first sample stands in then.
const Sample& Workbench::Selected() const { return m_samples.at(std::max(m_list->currentRow(), 0)); }

void Workbench::FeedSelection(VYRBaseUnknown* path) {
    // Emptied first, so that the set holds the given path and nothing else.
    m_editor.GetCSO()->Empty();
    m_editor.GetCSO()->AddElement(path);
}

void Workbench::Start(std::string_view headerName) {
    // An edition replaces or empties the selection set, while the list still shows the sample.
    const auto command = std::ranges::find(kCommands, headerName, &Command::header);
    // LiveEditMaterial gets a path made of the material alone. For the object without material it
    // falls back to the object's path, as the other commands do.
    if (command != std::end(kCommands) && command->picksMaterial && Selected().material)
        FeedSelection(VYRMake<VYRPathElement>(Selected().material->GetImpl()));
    else
        FeedSelection(Selected().path);
    VYRCommandHeader* header = VYRCommandHeader::GetHeaderFromList(headerName);
    // The argument is replaced at every start, so a header does not keep the material of an
    // earlier sample; it is null for the object without one.
    header->SetArgument(Selected().material);
    header->StartCommand();
}

void Workbench::BrowseForMap() {
    const QString file = QFileDialog::getOpenFileName(
        Window(), "Choose a map", VYRGetDataPath("samples").c_str(), VYRImageFileFilter().c_str());
    // Cancelling the file dialog gives an empty name, and then no command starts.
    if (!file.isEmpty())
        ChangeMap(file.toStdString());
}

// Needs no workbench object, only the header that the constructor has registered. The path travels
// boxed, as the argument of the command.
void Workbench::ChangeMap(const VYRUnicodeString& path) {
    VYRCommandHeader* header = VYRCommandHeader::GetHeaderFromList("ChangeMaterialMap");
    header->SetArgument(VYRMake<VYRBoxingOfVYRString>(path));
    header->StartCommand();
}
