#include "modules/elementdata/DlgSelectAttribute.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxTreeCtrl.h"
#include "modules/elementdata/AttributeTreeCtrl.h"
#include "modules/elementdata/AttributeTreeCtrlLoader.h"

#include <new>

DlgSelectAttribute::DlgSelectAttribute() : IxDialog(kWindowId, kResourceId, kTitleTextId, 1) {}

DlgSelectAttribute::~DlgSelectAttribute() {
    // The tree lets go of the controller before the controller, loader and table go.
    if (m_tree)
        m_tree->SetController(nullptr);
}

void DlgSelectAttribute::CreateControls() {
    m_tree = new (std::nothrow) IxTreeCtrl(this, kTree);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    const int32_t rc = m_tree && ok && cancel ? AttachControls({ok, cancel, m_tree}) : ZTErr::ALLOCERR;
    if (rc != 0) {
        m_tree = nullptr;
        IxErrorAlert(rc);
        EndDialog();
    }
}

void DlgSelectAttribute::InitControls() {
    if (!m_tree)
        return;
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
    m_tree->SetController(m_controller.get());
    int32_t rc = m_loader->SetExclusions(attributes);
    if (rc == 0)
        rc = m_controller->SetContext(language, catalogType, articleType, 0);
    attributes.Reset(0);
    if (rc != 0)
        IxErrorAlert(rc);
}

void DlgSelectAttribute::OnControlEvent(int32_t widgetId, int32_t) {
    if (widgetId == kTree && m_controller)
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
    if (m_tree)
        m_tree->SetSize(width - 30, height - 60);
}

ZTWString DlgSelectAttribute::GetClassName() {
    return ZTWString(u"DlgSelectAttribute");
}
