// The section/key configuration kept in the database table cnf: one named configuration (column
// cnfnamc), its sections (cnfsecc), keys (cnftagc) and values (cnfvalc). The first SetSection
// loads the whole configuration into a cache of sections; reads are answered from the cache,
// writes go to the database at once and are mirrored into the current section.
#pragma once

#include "base/core/container/WTrTable.h"
#include "base/core/container/ZTHashTable.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "db/ZTWConfigDBSection.h"

#include <cstddef>
#include <cstdint>

class SQLAccess;
class ZTWStrArr;

class ZTWConfigDB : public ZTWConfig {
public:
    // The statement is not owned. With a name, SetName with the name decoded in the code page.
    ZTWConfigDB(SQLAccess *statement, const char *name, int32_t codePage);
    ~ZTWConfigDB() override;

    using ZTWConfig::GetString;

    // Slot 1: the names of the cached sections not yet in the array; nothing is loaded.
    int32_t GetSections(ZTWStrArr &out) override;
    // Slots 2 and 3: from the cached section of that name; 0 when there is none.
    int32_t GetEntries(const ZTWString &section, ZTWStrArr &keys, ZTWStrArr &values) override;
    int32_t GetKeys(const ZTWString &section, ZTWStrArr &keys) override;
    // Slot 7: the cached value, else the default (empty when null). The result is the length
    // of the out text, so an empty value counts as missing.
    int32_t GetString(const ZTWString &key, ZTWString &out, const char16_t *fallback) override;
    // Slot 9: WriteValue; 1 when a row changed, else 0 (the error stays in GetLastError).
    int32_t SetString(const ZTWString &key, const ZTWString &value) override;
    // Slot 10: loads the configuration when needed, then selects or creates the cached section.
    // 0, the load error, 0x70019 or the cache's insertion error.
    int32_t SetSection(const ZTWString &section) override;

    // A new configuration name: the cache is dropped and the next SetSection loads again.
    void SetName(const ZTWString &name);
    // Reads every row of the named configuration into the cache, replacing what it held. A
    // failed load leaves the cache empty and is tried again by the next SetSection.
    int32_t Load(const ZTWString &name);
    // Writes one value of the current section: a non-empty value is updated or inserted, an
    // empty value deletes the key, an empty key deletes the whole section of this
    // configuration. 0 or the database's error; *changed (when given) tells whether a row
    // changed. The cache follows only a successful write.
    int32_t WriteValue(const ZTWString &key, const ZTWString &value, int32_t *changed = nullptr);

    const ZTWString &GetName() const { return m_name; }
    // The result of the last load or write: 0 or an error code.
    int32_t GetLastError() const { return m_lastError; }

private:
    ZTWConfigDBSection *FindSection(const ZTWString &name);
    void DropSections();

    SQLAccess *m_statement;
    ZTWConfigDBSection *m_current = nullptr;
    int32_t m_loadNeeded = 1;
    ZTHashTable m_sections;
    ZTWString m_name;
    int32_t m_lastError = 0;
};
