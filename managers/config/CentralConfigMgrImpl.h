// The store of the central configuration: the rows of cnf and ccn read once, on first use,
// into named configurations and per-cluster overrides, each given out as a ZTWConfig. A
// cluster's configuration falls back to the configuration "VESK" for what it does not set.
#pragma once

#include "base/io/config/ZTWConfig.h"
#include "base/core/container/WTrTable.h"
#include "managers/impl/ICentralConfigMgr.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class _DbCnfSection {
public:
    explicit _DbCnfSection(const ZTWString &name) : name(name) {}
    // The value of the key here, else in the fallback section; with an empty key the keys
    // separated by tabs, followed by the fallback's keys missing here.
    ZTWString Lookup(const ZTWString &key) const;

    ZTWString name;
    WTrTable entries;
    _DbCnfSection *parentSection = nullptr; // not owned
};

class _DbConfigData : public ZTWConfig {
public:
    int32_t GetSections(ZTWStrArr &out) override;
    int32_t GetEntries(const ZTWString &section, ZTWStrArr &keys, ZTWStrArr &values) override;
    int32_t GetKeys(const ZTWString &section, ZTWStrArr &keys) override;
    using ZTWConfig::GetString;
    int32_t GetString(const ZTWString &key, ZTWString &out, const char16_t *fallback) override;
    int32_t SetString(const ZTWString &key, const ZTWString &value) override;
    int32_t SetSection(const ZTWString &section) override;

    _DbCnfSection *Find(const ZTWString &name) const;
    const std::vector<std::unique_ptr<_DbCnfSection>> &Sections() const { return m_sections; }

    _DbConfigData *parent = nullptr; // not owned

private:
    std::vector<std::unique_ptr<_DbCnfSection>> m_sections;
    _DbCnfSection *m_current = nullptr;
};

struct _DbSingleConfig {
    ZTWString name;
    _DbConfigData data;
};

struct _DbClusterConfig {
    int32_t clusterKey = 0;
    _DbConfigData data;
};

class CentralConfigMgrImpl : public ICentralConfigMgr {
public:
    explicit CentralConfigMgrImpl(ZTUnknown *factory) : m_factory(factory) {}

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override { return m_factory ? m_factory->QueryInterface(id) : nullptr; }

    int32_t GetConfigNames(ZTWStrArr &out) override;
    int32_t GetSection(const char *name, ZTWConfig *&out, int32_t cluster) override;
    int32_t GetSection(const ZTWString &name, ZTWConfig *&out, int32_t cluster) override;
    void Clear() override;
    void SetCluster(int32_t cluster) override;
    int32_t SaveToRows(ZTObjArr &out) override;
    int32_t LoadFromRows(const ZTObjArr &rows) override;

private:
    _DbSingleConfig *FindSingle(const ZTWString &name) const;
    _DbClusterConfig *FindCluster(int32_t key) const;
    int32_t ReloadCatalogue();

    ZTUnknown *m_factory;
    std::vector<std::unique_ptr<_DbSingleConfig>> m_singleConfigs;
    std::vector<std::unique_ptr<_DbClusterConfig>> m_clusterConfigs;
    int32_t m_currentCluster = 0;
    ZTWString m_rootName = ZTWString(u"VESK");
    // Set once the rows were read: an empty cnf table is not read again and again.
    bool m_loaded = false;
};
