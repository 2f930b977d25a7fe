// The synchronisation settings: one named set of options with its user and workgroup
// assignments, the set of those the current user may choose, their storage as "propertyConfig"
// XML in xcg rows and the short text the dialog keeps in the INI file.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/synchronizeData.h"

#include <cstdint>

class DataModelFactory;
class LBArray2;

class DocumentSynchConfig : public ZTObject {
public:
    static constexpr int32_t kClassId = 9051;

    DocumentSynchConfig(int32_t key, const ZTWString &name);
    DocumentSynchConfig(const DocumentSynchConfig &other);
    DocumentSynchConfig &operator=(const DocumentSynchConfig &) = delete;
    ~DocumentSynchConfig() override = default;

    int32_t GetClassId() const override { return kClassId; }
    ZTObject *Clone() const override;
    int32_t HashValue() const override { return m_key; }

    int32_t GetKey() const { return m_key; }
    const ZTWString &GetName() const { return m_name; }
    int32_t IsLoaded() const { return m_loaded; }

    void GetOptions(synchronizeData &out) const;
    void SetOptions(const synchronizeData &options, int32_t clearFirst);
    void GetAssignments(ZTObjArr &users, ZTObjArr &groups) const;
    void SetAssignments(const ZTObjArr &users, const ZTObjArr &groups);

    // "index=value" per column, ';' between. Keys are written in full and dates as
    // "%d.%m.%Y" (empty for none); an entry of an older 16-bit form that cannot be a whole key
    // or date is ignored when read.
    ZTWString OptionsToText() const;
    void SetOptionsFromText(const ZTWString &text, int32_t clearFirst);

private:
    int32_t m_key;
    ZTWString m_name;
    int32_t m_loaded = 0;
    synchronizeData m_options;
    ZTObjArr m_users;
    ZTObjArr m_groups;
};

class DocumentSynchConfigList {
public:
    explicit DocumentSynchConfigList(DataModelFactory *factory);
    DocumentSynchConfigList(const DocumentSynchConfigList &) = delete;
    DocumentSynchConfigList &operator=(const DocumentSynchConfigList &) = delete;

    [[nodiscard]] int32_t Load();
    void FillList(LBArray2 &out) const;
    // Cleared options when the key is not in the set or its stored row cannot be read.
    void GetConfiguration(int32_t key, synchronizeData &options, ZTObjArr &users, ZTObjArr &groups);
    [[nodiscard]] int32_t LoadData(int32_t key, synchronizeData &options, ZTObjArr &users, ZTObjArr &groups);
    static void ParseXml(const ZTWString &text, synchronizeData &options, ZTObjArr &users, ZTObjArr &groups);
    [[nodiscard]] static int32_t WriteXml(const synchronizeData &options, const ZTObjArr &users, const ZTObjArr &groups,
                            ZTWString &text);
    [[nodiscard]] int32_t Save(int32_t &key, const ZTWString &name, const synchronizeData &options,
                               const ZTObjArr &users, const ZTObjArr &groups);
    [[nodiscard]] int32_t Delete(int32_t key);

    DocumentSynchConfig *Find(int32_t key) const;
    int32_t GetCount() const { return m_configs.GetCount(); }

    static constexpr int32_t kMaxNameLength = 100;

private:
    [[nodiscard]] int32_t Insert(int32_t key, const ZTWString &name);

    DataModelFactory *m_factory;
    ZTHashTable m_configs{17};
};
