// The registry of the data layer for one logged-in session: it creates one implementation of
// every manager interface at login, registers each under its interface id, hands them out by
// id, and owns the session's object cache. At most one factory exists at a time.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"

#include <cstddef>
#include <cstdint>

class ObjectMgrImpl;
struct RegistrationEntry;
class ZTObjHashTable;

// The counters of the statistics report that managers above this library give (elements and
// components held, paginations, links ...). Each manager's library fills in its counter at
// start-up; a counter without a function gives no line.
enum class DataModelCounter : int32_t {
    PaginaVariants,     // PaginaMgrImpl::GetPaginaVariantCount (4834)
    Paginations,        // PaginaMgrImpl::GetPaginationCount (4834)
    Links,              // ILinkMgr::GetLinkCount (4812)
    Elements,           // ElementMgrImpl::GetElementCount (4800)
    ArticleAssignments, // ElementMgrImpl::GetArticleAssignmentCount (4800)
    Components,         // ComponentMgrImpl::GetComponentCount (4776)
    ZOrders,            // ComponentMgrImpl::GetZOrderCount (4776)
    Articles,           // ArticleMgrImpl::GetArticleCount (4766)
    Prices,             // ArticleMgrImpl::GetPriceCount (4766)
    Attributes,         // ArticleMgrImpl::GetAttributeCount (4766)
    TableMatrices,      // ITableMatrixMgr::GetMatrixCount (4843)
    TableFormats,       // ITableFormatMgr::GetFormatCount (4844)
    Count
};
// Asks the manager registered under the counter's interface id for its count.
using DataModelCountFunction = int32_t (*)(ZTUnknown *manager);
// A DataModelCountFunction over a member of the manager class; 0 for a manager of another kind.
template <class Manager, int32_t (Manager::*Count)()> int32_t CountOfManager(ZTUnknown *manager) {
    Manager *counted = dynamic_cast<Manager *>(manager);
    return counted ? (counted->*Count)() : 0;
}

class DataModelFactory : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4762;
    static constexpr int32_t kRegistryId = 4627;
    static constexpr int32_t kRegistryBuckets = 8003; // one bucket per interface id in use
    // The cache starts small and grows with its rows: a session that reads little does not
    // pay for zeroing a bucket array sized for a million rows.
    static constexpr int32_t kCacheBuckets = 4093;

    DataModelFactory();
    ~DataModelFactory() override;
    DataModelFactory(const DataModelFactory &) = delete;
    DataModelFactory &operator=(const DataModelFactory &) = delete;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    ZTObject *Clone() const override { return nullptr; }
    int32_t HashValue() const override { return kClassId; }
    // The manager registered under the id with a reference added, or null.
    ZTUnknown *QueryInterface(int32_t id) override { return GetManager(id); }

    virtual int32_t CreateManagers(const ZTWString &clientName);
    // Adds the managers that only an edition uses (4, the Dunka edition); the client name is
    // not used. Another edition adds nothing. A failure keeps what was registered before it.
    virtual int32_t CreateEditionManagers(const ZTWString &clientName, int16_t edition);
    virtual void ReleaseManagers();
    // The plain-text report of what the data model holds: kind 0 every section and the object
    // cache, 1 statuses, roles, users, links and assignments, 2 templates, blobs, styles and
    // placeholders with hierarchies and rasters, 3 documents, elements and components, 4
    // hierarchies and rasters; any other kind an empty text. Always 0.
    virtual int32_t GetStatisticsText(int32_t kind, ZTWString &out);

    // CreateManagers over a given registration list (the generated one, or a test's own).
    int32_t CreateManagersFrom(const RegistrationEntry *list, int32_t count, const ZTWString &clientName = ZTWString());
    // CreateEditionManagers over a given list of edition entries.
    int32_t CreateEditionManagersFrom(const RegistrationEntry *list, int32_t count, int16_t edition);

    // Process-wide, set by the library of the counting manager; null clears it.
    static void SetCounter(DataModelCounter counter, DataModelCountFunction count);

    ZTUnknown *GetManager(int32_t id);
    // The registry owns the manager after success; 0x70020 keeps the first one registered.
    int32_t RegisterManager(int32_t id, ZTUnknown *manager);
    // Empties the object cache, keeping its buckets.
    void ClearCache();

    ZTObjHashTable *GetCache() const { return m_cache; }
    ObjectMgrImpl *GetRegistry() const { return m_registry; }

    static DataModelFactory *GetCurrent();

private:
    ObjectMgrImpl *m_registry = nullptr;
    ZTObjHashTable *m_cache = nullptr;
};
