/*
 * Keeps the state shared by the code for section documents: the switch, the list of open documents
 * and the counter of each. The switch comes from the central configuration and is cleared by
 * Logout, while documents and counters are changed only by their own methods. List and counters
 * are independent, so removing a document from one leaves the other as it is.
 */
#include "modules/sections/sections/ModSection.h"

#include "app/core/ModSectionPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <new>

ModSection::ModSection() : ModVeskLayoutBase(kModuleId) {}

ModSection::~ModSection() = default;

int32_t ModSection::ReadConfiguration() {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0)
        return rc;
    if (central)
        ReadSettings(*central);
    return 0;
}

void ModSection::ReadSettings(ZTWConfig &central) {
    // The group has to be selected before the key is read, since GetLong names only the key.
    central.SetSectionA("Document", 0);
    ZTDiscard(central.GetLong("EnableSectionDocuments", m_enabled, 0), "a missing key is off");
}

void ModSection::Logout() {
    m_enabled = 0;
}

int32_t ModSection::AddOpenDocument(const IxUIDRef &document) {
    if (m_documents.Find(document) >= 0)
        return 0;
    return m_documents.Add(document);
}

void ModSection::RemoveOpenDocument(const IxUIDRef &document) {
    if (const int32_t at = m_documents.Find(document); at >= 0)
        m_documents.RemoveAt(at);
}

int32_t ModSection::GetInstanceCounter(const IxUIDRef &document) const {
    // Uses find rather than the index operator, so asking for a counter does not create one.
    const auto found = m_counters.find(KeyOf(document));
    return found == m_counters.end() ? 0 : found->second;
}

int32_t ModSection::SetInstanceCounter(const IxUIDRef &document, int32_t value) {
    try {
        m_counters[KeyOf(document)] = value;
    } catch (const std::bad_alloc &) {
        // The map reports lack of memory by an exception, which is turned into the error code
        // callers expect.
        return ZTErr::ALLOCERR;
    }
    return 0;
}

void ModSection::RemoveInstanceCounter(const IxUIDRef &document) {
    m_counters.erase(KeyOf(document));
}

IModSection *FindModSection() {
    ModSectionPtr module;
    return module.Get();
}

ModVeskLayoutBase *MakeModSection() {
    return new (std::nothrow) ModSection;
}
