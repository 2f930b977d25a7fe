// Duplicates one document template inside the database: a new vgb row and a copy of every row
// that hangs off the source template, in one transaction. Each table is read on a second cursor of
// the session's connection and written back row by row on the session cursor; before a row is
// written, TranslateRow swaps the template key, the row's own key and the keys it refers to for
// the new ones, through old-to-new maps filled before the tables they translate are copied.
#pragma once

#include "base/core/container/ZTKeyValueMap.h"
#include "datamodel/vgbData.h"
#include "db/ZTDataSetCopy.h"

#include <cstdint>
#include <memory>

class ZTKeyArr;
class ZTNotify;
class ZTObjArr;
class ZTUnknown;
class ZTWString;
class cltKeyObj;

class DocTemplateDataSetCopy : public ZTDataSetCopy {
public:
    explicit DocTemplateDataSetCopy(ZTUnknown *context);
    ~DocTemplateDataSetCopy() override;

    // The engine's per-row hook: the row goes through TranslateRow.
    [[nodiscard]] int32_t PrepareRow(ZTDataSet2 &row, int32_t &again) override;

    // The copy of source named name in cluster. templateKeys (the caller's) receives the
    // old-to-new kypkeyi pairs, unmapped (may be null) the keys of rows whose keys could not be
    // translated. newKey is set only on success; any failure, also an insert that gives no key
    // back, rolls the whole copy back.
    [[nodiscard]] int32_t DuplicateTemplate(const vgbKeyObj &source, const ZTWString &name, const cltKeyObj &cluster,
                                            ZTKeyValueMap &templateKeys, ZTNotify *notifier, vgbKeyObj &newKey,
                                            ZTObjArr *unmapped);
    // The rows of the row class that fromText selects, translated and inserted with their keys as
    // they come out of TranslateRow; another class id copies nothing.
    [[nodiscard]] int32_t CopyTable(int32_t classId, const char *fromText);
    // Every distinct int32 of column 0 of the select gets a new key of the class.
    [[nodiscard]] int32_t MapSelectedKeys(int32_t keyClass, const char *selectText);
    // A new key of the class's table for every old key, recorded in the class's map.
    [[nodiscard]] int32_t AssignNewKeys(int32_t keyClass, const ZTKeyArr &keys);
    // The new key of an old one; a key not mapped yet gets a new key now. VESKNGERR_KEY_MAPPING
    // when the class has no map or its rows no key column to draw for.
    [[nodiscard]] int32_t MapKey(int32_t keyClass, int32_t oldKey, int32_t &newKey);
    // Swaps the keys of a fetched row of the current class: 0 writes it; a failing map leaves the
    // row as far as it got and returns the code.
    [[nodiscard]] int32_t TranslateRow(ZTDataSet2 &row);

    const vgbKeyObj &GetNewTemplateKey() const { return m_newTemplate; }

private:
    // The map of a key class, null for a class without one.
    ZTKeyValueMap *MapOf(int32_t keyClass);
    // A reference to a parent of the same table: the parent's new key when it was copied, else 0.
    [[nodiscard]] int32_t ParentKey(int32_t keyClass, int32_t oldKey);
    // The steps after the template row, in order; the first failure ends them.
    [[nodiscard]] int32_t CopySteps(const char *sourceText);
    void ShowStep(int32_t textId, int32_t percent);
    void EmptyMaps();

    ZTUnknown *m_context;
    vgbKeyObj m_source;
    vgbKeyObj m_newTemplate;
    ZTKeyValueMap *m_templateKeys = nullptr; // the caller's
    std::unique_ptr<ZTKeyValueMap> m_folders;
    std::unique_ptr<ZTKeyValueMap> m_hierarchies;
    ZTKeyValueMap m_styles;
    ZTKeyValueMap m_tableFormats;
    ZTKeyValueMap m_elementLayouts;
    ZTKeyValueMap m_pageLayouts;
    ZTKeyValueMap m_categoryAssignments;
    int32_t m_classId = -1;
    ZTObjArr *m_unmapped = nullptr;
    ZTNotify *m_notifier = nullptr;
};
