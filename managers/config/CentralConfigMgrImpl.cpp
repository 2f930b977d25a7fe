/*
 * Turns cnf and ccn rows into configurations in memory, hands them out as ZTWConfig pointers and
 * writes them back as rows. The first GetSection reads the rows through ICnfMgr and passes them to
 * LoadFromRows, which ends by having the catalogue load itself; that load calls GetSection again,
 * so m_loaded must be set by then. Lookups fall back from a cluster's section to the section of
 * the same name in the parent configuration. Configurations and sections are held by unique_ptr,
 * so pointers to them survive growth of the vectors but not Clear or LoadFromRows.
 */
#include "managers/config/CentralConfigMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/ccnData.h"
#include "db/cnfData.h"
#include "managers/impl/ICentralConfig.h"
#include "managers/impl/ICnfMgr.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Memory.h"

#include <new>

namespace {

constexpr int32_t kNoMemory = 0x70019; // "Insufficient RAM."

void AddMissing(ZTWStrArr &out, const ZTWString &text) {
    if (out.Find(text) < 0)
        out.Add(text);
}

} // namespace

// --- _DbCnfSection

ZTWString _DbCnfSection::Lookup(const ZTWString &key) const {
    if (!key.IsEmpty()) {
        const int32_t at = entries.FindFrom(key);
        // An empty text counts as not set: with an empty entry here and "1" in the fallback
        // section the result is "1".
        if (at >= 0 && !entries.GetToAt(at).IsEmpty())
            return entries.GetToAt(at);
        return parentSection ? parentSection->Lookup(key) : ZTWString();
    }
    ZTWString keys;
    for (int32_t i = 0; i < entries.GetCount(); ++i) {
        if (!keys.IsEmpty())
            keys.Append(u"\t");
        keys.Append(entries.GetFromAt(i));
    }
    if (parentSection) {
        // Only the direct fallback's keys are listed. With A and B here and B and C there the
        // result is A, B, C separated by tabs, B coming once.
        for (int32_t i = 0; i < parentSection->entries.GetCount(); ++i) {
            const ZTWString k = parentSection->entries.GetFromAt(i);
            if (entries.FindFrom(k) >= 0)
                continue;
            if (!keys.IsEmpty())
                keys.Append(u"\t");
            keys.Append(k);
        }
    }
    return keys;
}

// --- _DbConfigData

_DbCnfSection *_DbConfigData::Find(const ZTWString &name) const {
    for (const auto &s : m_sections)
        if (s->name == name)
            return s.get();
    return nullptr;
}

int32_t _DbConfigData::SetSection(const ZTWString &section) {
    if (m_current && m_section == section)
        return 0;
    // The name stays blank until the switch succeeds, so after a failed allocation a request for
    // the old section looks it up again instead of taking the shortcut above.
    m_section = ZTWString();
    _DbCnfSection *found = Find(section);
    if (!found) {
        auto made = std::unique_ptr<_DbCnfSection>(new (std::nothrow) _DbCnfSection(section));
        if (!made)
            return kNoMemory;
        found = made.get();
        m_sections.push_back(std::move(made));
    }
    m_current = found;
    m_section = section;
    // Find does not create, so a section the parent lacks gives a null link and lookups end here.
    if (parent)
        found->parentSection = parent->Find(section);
    return 0;
}

// Returns the length of the text delivered. No open section, a missing key and an empty value all
// give the fallback; a null fallback gives an empty text.
int32_t _DbConfigData::GetString(const ZTWString &key, ZTWString &out, const char16_t *fallback) {
    const ZTWString value = m_current ? m_current->Lookup(key) : ZTWString();
    if (value.IsEmpty())
        out = fallback ? ZTWString(fallback) : ZTWString();
    else
        out = value;
    return out.GetLength();
}

// Returns 1 for done and 0 for failed, the reverse of SetSection's result. An empty key empties
// the whole open section; an empty value removes the key, which lets the fallback section's value
// show through again.
int32_t _DbConfigData::SetString(const ZTWString &key, const ZTWString &value) {
    if (!m_current)
        return 0;
    WTrTable &entries = m_current->entries;
    if (key.IsEmpty()) {
        entries.Clear();
        return 1;
    }
    const int32_t at = entries.FindFrom(key);
    if (value.IsEmpty()) {
        if (at >= 0)
            LBArrayRemoveAt(entries, at);
    } else if (at >= 0) {
        entries.SetToAt(at, value);
    } else if (entries.Set(key, value) != 0) {
        return 0;
    }
    return 1;
}

int32_t _DbConfigData::GetSections(ZTWStrArr &out) {
    for (const auto &s : m_sections)
        AddMissing(out, s->name);
    if (parent)
        for (const auto &s : parent->Sections())
            AddMissing(out, s->name);
    return 0;
}

int32_t _DbConfigData::GetKeys(const ZTWString &section, ZTWStrArr &keys) {
    keys.SetSize(0);
    for (const _DbConfigData *data = this; data; data = data->parent)
        if (const _DbCnfSection *s = data->Find(section))
            for (int32_t i = 0; i < s->entries.GetCount(); ++i)
                AddMissing(keys, s->entries.GetFromAt(i));
    return 0;
}

int32_t _DbConfigData::GetEntries(const ZTWString &section, ZTWStrArr &keys, ZTWStrArr &values) {
    keys.SetSize(0);
    values.SetSize(0);
    for (const _DbConfigData *data = this; data; data = data->parent) {
        const _DbCnfSection *s = data->Find(section);
        if (!s)
            continue;
        for (int32_t i = 0; i < s->entries.GetCount(); ++i) {
            // AddMissing would not do here, as keys and values must match index for index. With
            // A=1 here and A=2, B=3 in the parent the result is A, B with 1, 3: the nearer value
            // wins.
            if (keys.Find(s->entries.GetFromAt(i)) >= 0)
                continue;
            keys.Add(s->entries.GetFromAt(i));
            values.Add(s->entries.GetToAt(i));
        }
    }
    return 0;
}

// --- CentralConfigMgrImpl

void *CentralConfigMgrImpl::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void CentralConfigMgrImpl::operator delete(void *block) noexcept {
    psys::Free(block);
}

_DbSingleConfig *CentralConfigMgrImpl::FindSingle(const ZTWString &name) const {
    for (const auto &c : m_singleConfigs)
        if (c->name == name)
            return c.get();
    return nullptr;
}

_DbClusterConfig *CentralConfigMgrImpl::FindCluster(int32_t key) const {
    for (const auto &c : m_clusterConfigs)
        if (c->clusterKey == key)
            return c.get();
    return nullptr;
}

int32_t CentralConfigMgrImpl::GetConfigNames(ZTWStrArr &out) {
    out.SetSize(0);
    for (const auto &c : m_singleConfigs)
        AddMissing(out, c->name);
    return 0;
}

namespace {
// Rows of ccn do not count: cluster overrides alone still leave the configuration empty.
bool HasConfigurationRow(const ZTObjArr &rows) {
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (rows.GetAt(i)->GetClassId() == cnfData::kClassId)
            return true;
    return false;
}
} // namespace

int32_t CentralConfigMgrImpl::GetSection(const char *name, ZTWConfig *&out, int32_t cluster) {
    ZTWString wide;
    wide.AssignFromString(ZTString(name ? name : ""), 0);
    return GetSection(wide, out, cluster);
}

// The name picks a configuration, not a section within it; the caller opens sections on the
// result. What out points to belongs to this manager and must not be deleted. A cluster of 0 means
// the current one.
int32_t CentralConfigMgrImpl::GetSection(const ZTWString &name, ZTWConfig *&out, int32_t cluster) {
    out = nullptr;
    if (cluster == 0)
        cluster = m_currentCluster;
    if (!m_loaded && m_singleConfigs.empty()) {
        // Set before the read so that a nested call does not start another; a failure takes it
        // back below.
        m_loaded = true;
        ZTObjArr rows;
        int32_t rc = 0;
        if (ZTUnknown *found = m_factory ? m_factory->QueryInterface(ICnfMgr::kInterfaceId) : nullptr) {
            rc = static_cast<ICnfMgr *>(found)->LoadAllEntries(rows);
            found->Release();
        }
        // A session whose cnf table is empty has no configuration at all: loading it would
        // only ask the catalogue to load it again. Say so instead, and read again next time.
        if (rc == 0 && !HasConfigurationRow(rows) && GetSessionSQLAccess(m_factory))
            rc = VESKNGERR_CNF_EMPTY;
        if (rc == 0)
            rc = LoadFromRows(rows);
        if (rc != 0) {
            m_loaded = false;
            return rc;
        }
    }
    _DbSingleConfig *single = FindSingle(name);
    // An unknown name gets a new, empty configuration instead of an error. GetConfigNames then
    // lists it, but SaveToRows writes nothing for it until it has entries.
    if (!single) {
        auto made = std::unique_ptr<_DbSingleConfig>(new (std::nothrow) _DbSingleConfig);
        if (!made)
            return kNoMemory;
        made->name = name;
        single = made.get();
        m_singleConfigs.push_back(std::move(made));
    }
    _DbClusterConfig *clustered = nullptr;
    if (name == m_rootName && cluster != 0)
        clustered = FindCluster(m_currentCluster);
    if (clustered) {
        // Linked here because LoadFromRows fills the clusters without giving them a parent.
        clustered->data.parent = &single->data;
        out = &clustered->data;
    } else {
        out = &single->data;
    }
    return 0;
}

// Deletes the configurations behind pointers already given out. The current cluster stays, and
// with m_loaded off and no single configurations the next GetSection reads the rows again.
void CentralConfigMgrImpl::Clear() {
    m_clusterConfigs.clear();
    m_singleConfigs.clear();
    m_loaded = false;
}

void CentralConfigMgrImpl::SetCluster(int32_t cluster) {
    if (cluster == m_currentCluster)
        return;
    m_currentCluster = cluster;
    // The catalogue holds typed copies, which would otherwise keep the previous cluster's values.
    ReloadCatalogue();
}

int32_t CentralConfigMgrImpl::ReloadCatalogue() {
    ZTUnknown *found = m_factory ? m_factory->QueryInterface(ICentralConfig::kInterfaceId) : nullptr;
    if (!found)
        return 0;
    const int32_t rc = static_cast<ICentralConfig *>(found)->Load();
    found->Release();
    return rc;
}

int32_t CentralConfigMgrImpl::LoadFromRows(const ZTObjArr &rows) {
    Clear();
    // Clear has just switched this off. It must be on before ReloadCatalogue, whose load asks for
    // "VESK": without any rows m_singleConfigs is empty and only this flag stops a second read.
    m_loaded = true;
    _DbSingleConfig *single = nullptr;
    _DbClusterConfig *clustered = nullptr;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const ZTObject *object = rows.GetAt(i);
        _DbConfigData *data = nullptr;
        ZTWString section, key, value;
        if (object->GetClassId() == cnfData::kClassId) {
            const auto &row = static_cast<const cnfData &>(*object);
            // The last configuration is remembered, so a run of rows with one name costs one
            // search; rows in mixed order still reach the right one.
            if (!single || !(single->name == row.cnfnamc)) {
                single = FindSingle(row.cnfnamc);
                if (!single) {
                    auto made = std::unique_ptr<_DbSingleConfig>(new (std::nothrow) _DbSingleConfig);
                    if (!made)
                        return kNoMemory;
                    made->name = row.cnfnamc;
                    single = made.get();
                    m_singleConfigs.push_back(std::move(made));
                }
            }
            data = &single->data;
            section = row.cnfsecc;
            key = row.cnftagc;
            value = row.cnfvalc;
        } else if (object->GetClassId() == ccnData::kClassId) {
            const auto &row = static_cast<const ccnData &>(*object);
            if (!clustered || clustered->clusterKey != row.ccncltkeyi) {
                clustered = FindCluster(row.ccncltkeyi);
                if (!clustered) {
                    auto made = std::unique_ptr<_DbClusterConfig>(new (std::nothrow) _DbClusterConfig);
                    if (!made)
                        return kNoMemory;
                    made->clusterKey = row.ccncltkeyi;
                    clustered = made.get();
                    m_clusterConfigs.push_back(std::move(made));
                }
            }
            data = &clustered->data;
            section = row.ccnsecc;
            key = row.ccntagc;
            value = row.ccnvalc;
        } else {
            continue;
        }
        // An empty key must not get through: SetString would take it as the order to empty the
        // section.
        if (section.IsEmpty() || key.IsEmpty())
            continue;
        const int32_t rc = data->SetSection(section);
        if (rc != 0)
            return rc;
        // The last row for a key wins: A=1 then A=2 leaves 2, and a later A with an empty value
        // removes it.
        data->SetString(key, value);
    }
    return ReloadCatalogue();
}

// Single configurations come first, then clusters, each with its own entries only: a value a
// cluster merely inherits does not become a ccn row.
int32_t CentralConfigMgrImpl::SaveToRows(ZTObjArr &out) {
    out.Reset(0);
    for (const auto &c : m_singleConfigs) {
        for (const auto &s : c->data.Sections()) {
            for (int32_t i = 0; i < s->entries.GetCount(); ++i) {
                cnfData row;
                row.cnfnamc = c->name;
                row.cnfsecc = s->name;
                row.cnftagc = s->entries.GetFromAt(i);
                row.cnfvalc = s->entries.GetToAt(i);
                if (out.Add(row) != 0)
                    return kNoMemory;
            }
        }
    }
    for (const auto &c : m_clusterConfigs) {
        for (const auto &s : c->data.Sections()) {
            for (int32_t i = 0; i < s->entries.GetCount(); ++i) {
                ccnData row;
                row.ccncltkeyi = c->clusterKey;
                row.ccnsecc = s->name;
                row.ccntagc = s->entries.GetFromAt(i);
                row.ccnvalc = s->entries.GetToAt(i);
                if (out.Add(row) != 0)
                    return kNoMemory;
            }
        }
    }
    return 0;
}
