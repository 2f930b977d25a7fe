/*
 * Creates and deletes element links and owns the way to the link palette. Each successful change
 * is first announced by a message, which the receiver answers by reloading the palette, and
 * afterwards the placeholders of the document are updated. Failures of the announcement or the
 * update are discarded, since the link itself is already changed by then.
 */
#include "modules/linkui/ModLinkUI.h"

#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "app/core/ModFieldPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/proData.h"
#include "db/SQLBindRec.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LinkHLO.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientLinkMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/window/IxWindowManager.h"
#include "modules/linkui/ModLinkMsgEventReceiverUI.h"
#include "modules/linkui/PalLinkList.h"
#include "base/core/object/ZTErrors.h"

#include <new>

namespace mod_link_ui {

// The destination key is the first column of the row. No columns, a type other than integer or a
// null address gives 0, which CreateLink takes as no destination.
int32_t FirstKey(const ZTDataSet2 &row) {
    if (row.ColumnCount() == 0 || row.ColumnType(0) != SQL_BIND_INT || !row.ColumnAddress(0))
        return 0;
    return *static_cast<const int32_t *>(row.ColumnAddress(0));
}

void Announce(int32_t message, int32_t sourceElement) {
    KeyMessage payload(message, sourceElement);
    ZTDiscard(IxMsgUtils::PostDataMessage(message, payload, ZTWString()), "the link stands without the news");
}

} // namespace mod_link_ui

using namespace mod_link_ui;

ModLinkUI::ModLinkUI() : ModVeskLayoutBase(kModuleId) {}

ModLinkUI::~ModLinkUI() = default;

int32_t ModLinkUI::Init() {
    return CreateListedReceivers();
}

int32_t ModLinkUI::CreatePalettes() {
    IModuleApp *app = GetApp();
    // An existing palette makes a second call do nothing, so the pointer is never overwritten.
    if (!app || app->GetAutomationMode() || m_palette)
        return 0;
    m_palette = new (std::nothrow) PalLinkList(*app);
    if (!m_palette)
        return ZTErr::ALLOCERR;
    // A palette without an implementation object belongs to this module and is deleted with it.
    // One that has such an object is held by the plain pointer only.
    if (!m_palette->GetImpl())
        m_ownPalette.reset(m_palette);
    return 0;
}

PalLinkList *ModLinkUI::GetPalette() const {
    if (!m_palette || m_ownPalette)
        return m_palette;
    // The plain pointer is not cleared when the window goes away, so it is handed out only while
    // the window manager still lists it. Callers should ask again each time and not keep the
    // result.
    return IxWindowManager::Lists(m_palette) ? m_palette : nullptr;
}

DataModelFactory *ModLinkUI::GetFactory() const {
    IModuleApp *app = GetApp();
    return app ? app->GetDataModelFactory() : nullptr;
}

int32_t ModLinkUI::CreateLink(const IxUIDRef &document, const proKeyObj &source, const ZTDataSet2 &destination) {
    const int32_t target = FirstKey(destination);
    DataModelFactory *factory = GetFactory();
    // Nothing to link is no error. A result of 0 therefore does not prove that a link was made.
    if (source.prokeyi == 0 || target == 0 || !factory)
        return 0;
    Element *element = ClientElementMgr(factory).FindElement(source, 0);
    if (!element)
        return 0;
    int32_t link = 0;
    if (const int32_t rc =
            ClientLinkMgr(factory).CreateLink(element->GetData().prokatkeyi, source.prokeyi, target, link))
        return rc;
    Announce(MessageIds::kElementLinkCreated, source.prokeyi);
    UpdatePlaceholders(document);
    return 0;
}

int32_t ModLinkUI::DeleteLinks(const IxUIDRef &document, const ZTKeyArr &links) {
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    ClientLinkMgr manager(factory);
    int32_t rc = 0, deleted = 0;
    // Keys whose link is not found are skipped, while the first failed deletion stops the loop. If
    // the second of three fails, the first is deleted and announced, the third is untouched and
    // the code of the second is returned.
    for (int32_t i = 0; i < links.GetCount() && rc == 0; ++i) {
        LinkHLO *link = manager.FindLink(links.GetAt(i));
        if (!link)
            continue;
        // Read before the deletion, so that the announcement does not need the link object
        // afterwards.
        const int32_t source = link->GetData().lnksobkeyi;
        rc = manager.DeleteLink(links.GetAt(i));
        if (rc == 0) {
            Announce(MessageIds::kElementLinkDeleted, source);
            deleted = 1;
        }
    }
    // Also runs after a later failure, because the links deleted before it have already changed
    // what placeholders show. One update serves the whole batch.
    if (deleted)
        UpdatePlaceholders(document);
    return rc;
}

void ModLinkUI::UpdatePlaceholders(const IxUIDRef &document) {
    DataModelFactory *factory = GetFactory();
    // A null document or a missing factory skips the lookup and ends the update quietly.
    Document *dbDocument = factory && !document.IsNull() ? GetDocDbContext(factory, document) : nullptr;
    ModFieldPtr fields;
    if (!dbDocument || !fields)
        return;
    // The spreads' own frames, on the application's progress display.
    IModuleApp *app = GetApp();
    ZTDiscard(fields->UpdateAllFieldsWith(document, *dbDocument, dbDocument->GetTemplate(), 0, 0x7FFFFFFF, 0, 0,
                                          app ? app->GetProgressNotifier() : nullptr),
              "the links are changed whatever the placeholders say");
}

ModVeskLayoutBase *MakeModLinkUI() {
    return new (std::nothrow) ModLinkUI();
}
