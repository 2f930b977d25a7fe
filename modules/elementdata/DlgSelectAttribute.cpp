/*
 * Shows a tree of attributes and keeps the user's selection in the public list attributes, which
 * first carries the field types to leave out and later the chosen ones. InitControls builds the
 * controller behind the tree, hands over the exclusions and the keys set by the caller, and then
 * empties the list. From then on tree events refill it, and UpdateControls lets OK be pressed only
 * while it holds something.
 */
#include "modules/elementdata/DlgSelectAttribute.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/BmpStore.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxTreeCtrl.h"
#include "modules/elementdata/AttributeTreeCtrl.h"
#include "modules/elementdata/AttributeTreeCtrlLoader.h"

#include <new>

namespace dlg_select_attribute {

// The plug-in's pictures of the category nodes and of the attribute nodes.
constexpr int32_t kCategoryPicture = 20050, kAttributePicture = 23380;

// The node pictures registered and given to their node kinds; a picture that cannot be had
// leaves the nodes after it without one and the tree usable.
void AddNodeIcons(AttributeTreeCtrl &controller) {
    const struct {
        int32_t kind, picture;
    } icons[] = {{AttributeTreeCtrlLoader::kCategoryClass, kCategoryPicture},
                 {AttributeTreeCtrlLoader::kNoCategoryClass, kCategoryPicture},
                 {AttributeTreeCtrlLoader::kAttributeClass, kAttributePicture}};
    for (const auto &icon : icons) {
        ZTBitMapRef registered;
        const int32_t rc = BmpStore::Register(icon.picture, registered);
        // The reference is given up at once, whether or not Register succeeded; from here on the
        // picture is named by its number alone.
        registered.Release();
        registered.Detach();
        if (rc != 0 || controller.AddNodeIcon(icon.kind, icon.picture) != 0)
            return;
    }
}

} // namespace dlg_select_attribute

DlgSelectAttribute::DlgSelectAttribute() : IxDialog(kWindowId, kResourceId, kTitleTextId, 1) {}

DlgSelectAttribute::~DlgSelectAttribute() {
    // The tree lets go of the controller before the controller, loader and table go.
    if (m_tree)
        m_tree->SetController(nullptr);
}

void DlgSelectAttribute::CreateControls() {
    m_tree = new (std::nothrow) IxTreeCtrl(this, view_select_attribute::kTree);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    const int32_t rc = m_tree && ok && cancel ? AttachControls({ok, cancel, m_tree}) : ZTErr::ALLOCERR;
    if (rc != 0) {
        // A null m_tree makes InitControls and OnResize do nothing and spares the destructor the
        // detaching.
        m_tree = nullptr;
        IxErrorAlert(rc);
        EndDialog();
    }
}

void DlgSelectAttribute::InitControls() {
    if (!m_tree)
        return;
    for (const int32_t button : {GetOkButtonId(), GetCancelButtonId()})
        if (IxControl *control = GetControlManager().FindControl(button))
            control->SetTag(kButtonTag);
    // Table, loader and controller are made in this order because each takes the ones before it.
    // The members are declared in the same order, so they are destroyed in reverse and none
    // outlives what it was given.
    m_nodes.reset(new (std::nothrow) ZTObjHashTable(kNodeBuckets));
    if (m_nodes)
        m_loader.reset(new (std::nothrow) AttributeTreeCtrlLoader(m_nodes.get()));
    if (m_loader)
        m_controller.reset(new (std::nothrow) AttributeTreeCtrl(m_nodes.get(), m_loader.get()));
    if (!m_controller) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    m_loader->SetFactory(factory);
    dlg_select_attribute::AddNodeIcons(*m_controller);
    m_tree->SetController(m_controller.get());
    int32_t rc = m_loader->SetExclusions(attributes);
    if (rc == 0)
        rc = m_controller->SetContext(language, catalogType, articleType, 0);
    // Emptied only after SetExclusions has read it. If the excluded field types stayed in the
    // list, they would count as chosen and OK would be enabled before the user picks anything.
    attributes.Reset(0);
    if (rc != 0)
        IxErrorAlert(rc);
}

void DlgSelectAttribute::OnControlEvent(int32_t widgetId, int32_t) {
    if (widgetId == view_select_attribute::kTree && m_controller)
        ZTDiscard(m_controller->GetSelectedAttributes(attributes), "the selection itself is the answer");
}

void DlgSelectAttribute::UpdateControls() {
    EnableControl(GetOkButtonId(), attributes.GetCount() > 0 ? 1 : 0);
}

void DlgSelectAttribute::GetSizeLimits() {
    m_minWidth = 346;
    m_minHeight = 300;
    m_maxWidth = 500;
    m_maxHeight = 600;
}

void DlgSelectAttribute::OnResize(int32_t width, int32_t height) {
    // A width of 346 and a height of 300 give a tree of 316 by 240.
    if (m_tree)
        m_tree->SetSize(width - 30, height - 60);
}

ZTWString DlgSelectAttribute::GetClassName() {
    return ZTWString(u"DlgSelectAttribute");
}
