// The catchword tree of the index palette: catchwords of one catalogue type in one variant type,
// loaded level by level from the database, grouped under initial-letter nodes at the configured
// levels and ordered by the variant type's alphabet.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/ZTNodeTableLoader.h"
#include "base/core/list/ZTObjTreeCtrl.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/cwoData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class LBObjArr;
class IModuleApp;
class ZTObjArr;
class ZTObjGroup;
class ZTObjHashTable;

// An initial-letter node: below the root (the catalogue type set) or below a catchword (the
// catchword set). Two letter nodes are equal with the same parent and the same letter.
class LetterKeyObj : public ZTDataSet2 {
public:
    static constexpr int32_t kClassId = 4001;

    LetterKeyObj() = default;
    LetterKeyObj(const ktyKeyObj &type, const ZTWString &text) : m_type(type), letter(text) {}
    LetterKeyObj(const cwoKeyObj &catchword, const ZTWString &text) : m_catchword(catchword), letter(text) {}
    LetterKeyObj(const LetterKeyObj &other)
        : ZTDataSet2(other), m_type(other.m_type), m_catchword(other.m_catchword), letter(other.letter) {}
    LetterKeyObj &operator=(const LetterKeyObj &other) {
        if (&other != this) {
            m_type = other.m_type;
            m_catchword = other.m_catchword;
            letter = other.letter;
        }
        return *this;
    }
    ~LetterKeyObj() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    LetterKeyObj *Clone() const override { return new LetterKeyObj(*this); }
    int32_t HashValue() const override { return Parent().HashValue(); }
    // Only the letter goes.
    void Clear() override { letter = ZTWString(); }
    int32_t HashColumn() const override { return Parent().HashColumn(); }
    const char *TableName() const override { return Parent().TableName(); }
    int32_t ColumnCount() const override { return Parent().ColumnCount() + 1; }
    int32_t ColumnType(int32_t i) const override;
    ZTString ColumnName(int32_t i) const override;
    int16_t ColumnFlags(int32_t i) const override;
    int32_t ColumnLength(int32_t i) const override;
    void *ColumnAddress(int32_t i) const override;
    ZTDataSet2 *NewInstance() const override { return new LetterKeyObj(*this); }
    ZTDataSet2 *NewKeyObj() const override { return nullptr; }

    const ktyKeyObj &GetTypeKey() const { return m_type; }
    const cwoKeyObj &GetCatchwordKey() const { return m_catchword; }
    bool BelowCatchword() const { return m_type.ktykeyi == 0; }

private:
    const ZTDataSet2 &Parent() const {
        return m_type.ktykeyi != 0 ? static_cast<const ZTDataSet2 &>(m_type) : m_catchword;
    }

    ktyKeyObj m_type;
    cwoKeyObj m_catchword;

public:
    ZTWString letter;
};

class IndexTreeLoader : public ZTNodeTableLoader {
public:
    // Neither the application object nor the node table is owned.
    IndexTreeLoader(IModuleApp *app, ZTObjHashTable *nodes) : ZTNodeTableLoader(nodes), m_app(app) {}

    // A new catalogue type reads the letter levels and the in-group flag from the central
    // settings and the alphabet of the variant type; the keys are stored in any case.
    void SetContext(const ktyKeyObj &type, const kvtKeyObj &variantType);

    // The children of the root, a letter or a catchword; 0 or the first error (the children
    // gathered so far stay with the node, unsorted).
    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;

    // 1 for a top-level catchword (with or without a letter above it), one more per catchword
    // level below; 1 for a key the table does not hold.
    int32_t GetDepth(const ZTDataSet2 &key) const;
    bool IsLetterLevel(int32_t level) const { return m_letterLevels.Find(level) >= 0; }
    const LBArray2 &GetSortTable() const { return m_sortTable; }
    int32_t GetSortInGroup() const { return m_sortInGroup; }

private:
    [[nodiscard]] int32_t AddCatchwords(ZTObjGroup &group, const ZTObjArr &rows, const ZTKeyArr &flags,
                                        LBObjArr &children);
    // One letter node per group of initials, in the order first met.
    [[nodiscard]] int32_t AddLetters(ZTObjGroup &group, const ZTObjArr &rows, LBObjArr &children);
    [[nodiscard]] int32_t AddNode(ZTObjGroup &parent, const ZTWString &name, const ZTDataSet2 &key,
                                  LBObjArr &children);
    // The rows whose name's initial compares equal to the letter, with their flags.
    [[nodiscard]] int32_t FilterByLetter(const ZTWString &letter, ZTObjArr &rows, ZTKeyArr &flags) const;

    ZTKeyArr m_letterLevels;
    ZTKeyArr m_withChildren;
    IModuleApp *m_app;
    ktyKeyObj m_type;
    kvtKeyObj m_variantType;
    LBArray2 m_sortTable;
    int32_t m_sortInGroup = 0;
};

class IndexTreeCtrlData : public ZTObjTreeCtrl {
public:
    // Neither is owned.
    IndexTreeCtrlData(ZTObjHashTable *nodes, IndexTreeLoader *loader)
        : ZTObjTreeCtrl(nodes, loader), m_loader(loader) {}

    // Rebuilds the tree for new keys (or with force); a failed rebuild forgets the keys, so that
    // the next call rebuilds again.
    [[nodiscard]] int32_t SetContext(const ktyKeyObj &type, const kvtKeyObj &variantType, int32_t force);
    ktyKeyObj GetCatalogTypeKey() const { return m_type; }
    kvtKeyObj GetVariantTypeKey() const { return m_variantType; }

    // Copies of the selected catchword keys (letters skipped); true when any.
    bool GetSelectedCatchwords(ZTObjArr &keys) const;
    // The last selected catchword, or the catchword above the last selected letter; true when set.
    bool GetTargetCatchword(cwoKeyObj &key) const;
    // The numbers of the selected catchwords and, with exactly one node selected, of its loaded
    // catchword children; true when any.
    bool GetSelectedKeys(ZTKeyArr &numbers) const;
    // The catchword of a tree item; false (key cleared) for any other item.
    bool GetCatchwordAt(int32_t item, cwoKeyObj &key) const;

private:
    IndexTreeLoader *m_loader;
    ktyKeyObj m_type;
    kvtKeyObj m_variantType;
};
