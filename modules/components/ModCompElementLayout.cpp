// An element laid out again by an element layout, as the element layout drop, the element list
// and the section code ask for it.
#include "app/core/CompCommandSeam.h"
#include "app/core/ModDokuPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/rafData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxCommand.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/Document.h"
#include "managers/objects/ElementSelector.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/selectors/CatalogDocumentSelector.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/components/ElementLayoutApply.h"
#include "modules/components/ModComp.h"

namespace mod_comp_element_layout {

// The kinds whose component assignment names the box they are placed in.
constexpr int16_t kTextComponent = 1, kCopyTextBox = 4;
// No longer placed in a document.
constexpr int16_t kRemoved = 2;

// Answers the questions and carries out the steps that elementlayoutapply::Run asks for, bound to
// one element, one layout and one target. The working steps return 0 or an error code, the yes/no
// queries return 1 or 0, and Ask hands back the alert's own result. Target, document, keys and
// area are held by reference or pointer and not copied, so an instance must not outlive the
// arguments it was built from.
class ModuleSteps : public ElementLayoutApplySteps {
public:
    ModuleSteps(IModuleApp *app, DataModelFactory *factory, const IxUIDRef &target, Document &document,
                const proKeyObj &element, const rafKeyObj &layout, const ZTRealRect *area)
        : m_app(app), m_factory(factory), m_target(target), m_document(document), m_element(element), m_layout(layout),
          m_area(area) {}

    // Both selects must succeed before either result is written; on an error the caller's two
    // values stay as they were.
    int32_t SelectElementAndDocuments(int32_t &exists, int32_t &documents) override {
        ZTObjArr elements, catalog;
        // The selector gets 0 instead of the element's own prokavkeyi, so the answer does not
        // depend on the variant key the element was passed with.
        if (const int32_t rc =
                ClientElementMgr(m_factory).SelectElements(ElementSelector(m_element.prokeyi, 0), elements, 0))
            return rc;
        if (const int32_t rc = DocumentMgr(m_factory).SelectCatalogDocuments(
                CatalogDocumentSelector(m_document.GetDokKeyValue()), catalog, 0))
            return rc;
        exists = elements.GetCount() > 0 ? 1 : 0;
        documents = catalog.GetCount();
        return 0;
    }
    int32_t IsVariantDocument() override { return m_document.IsVariantFileDocument() ? 1 : 0; }
    int32_t Ask(int32_t textId) override {
        return IxModalAlert(GetTextById(textId), IxAlertYes | IxAlertNo, 1, IxAlertYes);
    }
    int32_t UnplaceElement() override {
        const CompCommandMakers &makers = CompCommandMakersSlot.Get();
        // The maker is a function pointer that may be unset. An unset maker and a maker that
        // returns null both end as ALLOCERR, so the caller cannot tell them apart.
        IxCommand *command = makers.unplaceElem ? makers.unplaceElem(m_app, m_document, m_element) : nullptr;
        if (!command)
            return ZTErr::ALLOCERR;
        // The last argument is 1 here but 0 in ApplyLayout, whose command keeps no undo of its
        // own, so the two calls are not interchangeable.
        return IxCmdUtils::ProcessCommand(m_target, command, 1);
    }
    int32_t ElementComponents(ZTObjArr &keys) override {
        return ClientComponentMgr(m_factory).SelectElementComponents(proKeyObj(m_element.prokeyi, 0), keys);
    }
    // A key without a component counts as done and returns 0, so a component that has gone
    // meanwhile is no error.
    int32_t MarkUnplaced(const komKeyObj &key) override {
        ClientComponentMgr components(m_factory);
        LComponent *component = components.FindComponent(key, 0);
        if (!component)
            return 0;
        // The component leaves its document first; if that fails, its assignment is left
        // untouched.
        if (const int32_t rc = component->SetDocument(0, kRemoved))
            return rc;
        const int16_t type = component->GetData().komtyps;
        // Types 1 and 4 also have their assignment flagged as deleted, while a component of type
        // 2, for example, is finished after SetDocument. A missing assignment is passed over
        // without an error.
        if (type == kTextComponent || type == kCopyTextBox)
            if (ComponentAssignment *assignment = components.FindComponentAssignment(key, 0))
                assignment->SetDeleted(1);
        return 0;
    }
    int32_t IsDocumentModified() override { return IxDocUtils::IsModified(m_target) ? 1 : 0; }
    int32_t SaveDocument() override {
        ModDokuPtr documents;
        // The components are saved with the component save's own choices.
        const int32_t options[9] = {};
        // When the document module cannot be had, the result is the same ALLOCERR that a missing
        // command gives.
        return documents ? documents->PrepareSave(m_target, &m_document, options, Progress())
                         : static_cast<int32_t>(ZTErr::ALLOCERR);
    }
    int32_t ApplyLayout(int32_t allVariants) override {
        const CompCommandMakers &makers = CompCommandMakersSlot.Get();
        ZTRealPoint position;
        // The area's top left corner is all that is used: left 36 and top 48 give the position
        // (36, 48), and the size of the area plays no part. Without an area the maker gets a null
        // pointer, which keeps "no position" distinct from (0, 0). The point is a local, but the
        // command is processed before this method returns.
        if (m_area)
            position = ZTRealPoint(m_area->left, m_area->top);
        IxCommand *command = makers.applyElementLayout
                                 ? makers.applyElementLayout(m_app, m_document, m_element, m_layout, allVariants,
                                                             m_area ? &position : nullptr, Progress())
                                 : nullptr;
        if (!command)
            return ZTErr::ALLOCERR;
        // Its changes belong to the host document's own undo; the command keeps none.
        return IxCmdUtils::ProcessCommand(m_target, command, 0);
    }

private:
    ZTNotify *Progress() const { return m_app ? m_app->GetProgressNotifier() : nullptr; }

    IModuleApp *m_app;
    DataModelFactory *m_factory;
    const IxUIDRef &m_target;
    Document &m_document;
    const proKeyObj &m_element;
    const rafKeyObj &m_layout;
    // May be null; ApplyLayout then passes no position.
    const ZTRealRect *m_area;
};

} // namespace mod_comp_element_layout

// Binds the arguments to a ModuleSteps on the stack and leaves the order of the steps, and the
// decision which of them are needed, to Run. The factory is checked first because the selects and
// the component lookups are all built on it.
int32_t ModComp::ApplyElementLayout(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                    const rafKeyObj &layout, const ZTRealRect *area) {
    DataModelFactory *factory = Factory();
    if (!factory)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    mod_comp_element_layout::ModuleSteps steps(GetApp(), factory, target, document, element, layout, area);
    return elementlayoutapply::Run(steps, element.prokavkeyi);
}
