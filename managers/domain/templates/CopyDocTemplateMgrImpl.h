// Copies objects of one document template into another of the same database, with every row
// that depends on them. The copy works on rows, not on business objects: rows of the source are
// read, given placeholder keys (a negative key -k stands for the new key of source row k),
// re-keyed with keys drawn from the database and written by the object-save manager in one
// transaction; the editing caches are brought in line afterwards.
//
// The per-copy state (key maps, the caller's not-copied list and notifier, the table-format
// manager) lives in members for the time of one copy, so copies must not overlap. Between
// copies the manager holds no map, list, notifier or table-format manager.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/vgbData.h"
#include "managers/impl/ICopyDocTemplateMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class DocTemplate;
class TableFormatMgr;
class LBArray2;
class ZTDynArr;
class ZTKeyValueMap;
class ZTNotify;
class ZTWString;
class bloKeyObj;
class hirKeyObj;
class kypKeyObj;
class plfKeyObj;
class pvgKeyObj;
class rafKeyObj;
class rasKeyObj;
class stlKeyObj;
class tbfKeyObj;
class thiKeyObj;
class tvdKeyObj;

namespace templatecopy {
struct CopyScope;
}

class CopyDocTemplateMgrImpl : public MgrImplBase<ICopyDocTemplateMgr> {
public:
    // The key classes that own a key map, in the order of the maps.
    static constexpr int32_t kKeyMapClasses[] = {3189, 3352, 3340, 3332, 3140, 3274, 3291, 3278};
    static constexpr int kKeyMapCount = 8;

    explicit CopyDocTemplateMgrImpl(ZTUnknown *context);
    // Deletes the maps it owns; a borrowed map stays the caller's.
    ~CopyDocTemplateMgrImpl() override;
    CopyDocTemplateMgrImpl(const CopyDocTemplateMgrImpl &) = delete;
    CopyDocTemplateMgrImpl &operator=(const CopyDocTemplateMgrImpl &) = delete;

    ZTObject *Clone() const override { return new CopyDocTemplateMgrImpl(Registry()); }

    // templateKeys, when given, is the caller's component-template map: used as the kyp map for
    // this copy and never deleted here.
    [[nodiscard]] int32_t PrepareCopy(int32_t copyFolders, int32_t copyElementHierarchies, int32_t copyPageHierarchies,
                                      int32_t spreadOverVariantTypes, ZTKeyValueMap *templateKeys) override;
    // pairs: items of {old key, new key}, any number of them. A class id outside the eight
    // answers 0 and changes nothing.
    [[nodiscard]] int32_t AddKeyMappings(int32_t classId, const ZTDynArr &pairs) override;
    [[nodiscard]] int32_t CopyObjects(const vgbKeyObj *source, const vgbKeyObj *target, ZTObjArr *objects,
                                      int32_t *saved, int32_t *stylesCopied, ZTObjArr *notCopied,
                                      ZTNotify *notifier) override;
    [[nodiscard]] int32_t CopyTemplateData(const vgbKeyObj *source, const vgbKeyObj *target, ZTObjArr *notCopied,
                                           ZTNotify *notifier) override;

    // ---- Key maps (CopyDocTemplateMgrImpl.cpp) -----------------------------------------------
    // The map of a key class, made on first use (0x70019 when it cannot be); any other class id
    // yields null and 0.
    [[nodiscard]] int32_t GetKeyMap(int32_t keyClassId, ZTKeyValueMap *&map);
    // Deletes the owned maps and forgets a borrowed one.
    void ReleaseKeyMaps();

    // What the last copy left for its caller and the tests.
    const vgbKeyObj &GetSourceKey() const { return m_sourceKey; }
    const vgbKeyObj &GetTargetKey() const { return m_targetKey; }
    int32_t GetStylesCopied() const { return m_stylesCopied; }
    bool HoldsKeyMaps() const;

    // ---- Re-keying copied rows (CopyDocTemplateRekey.cpp) -------------------------------------
    // A loaded object graph of the source template turned into copy rows with placeholder keys.
    [[nodiscard]] int32_t PrepareLoadedRows(ZTObjArr &rows);
    // A database key for every new row whose own key has no map entry yet.
    [[nodiscard]] int32_t AssignNewKeys(ZTObjArr &rows);
    // The new keys put into the rows; rows that cannot be resolved are reported in the
    // not-copied list and left out.
    [[nodiscard]] int32_t RekeyRows(ZTObjArr &rows);

    // ---- Collecting the rows to copy (CopyDocTemplateCollect.cpp) -----------------------------
    [[nodiscard]] int32_t CollectRows(ZTObjArr &objects, ZTObjArr &inserts, ZTObjArr &updates, ZTObjArr &deletes,
                                      ZTObjArr &tableFormats);
    // The first selected type-0 blob of the source template, copied and taken out of the
    // selection; nothing when there is none.
    [[nodiscard]] int32_t TakeTemplateBlob(ZTObjArr &objects, ZTObjArr &inserts, ZTObjArr &updates);
    [[nodiscard]] int32_t CopyTemplateBlob(const bloKeyObj &key, ZTObjArr &inserts, ZTObjArr &updates);
    [[nodiscard]] int32_t CopyVariantData(const tvdKeyObj &key, ZTObjArr &inserts, ZTObjArr &updates);
    [[nodiscard]] int32_t CopyPlaceholderTemplate(const pvgKeyObj &key, ZTObjArr &inserts, ZTObjArr &updates);
    [[nodiscard]] int32_t CopyPlaceholderFormat(const plfKeyObj &key, ZTObjArr &inserts, ZTObjArr &updates);
    // targetKey: the existing target style, or the negated source key for a new one.
    [[nodiscard]] int32_t CopyStyles(const stlKeyObj &key, int32_t targetKey, ZTObjArr &inserts, ZTObjArr &updates);
    [[nodiscard]] int32_t CopyTableFormat(const tbfKeyObj &key, int32_t targetKey, ZTObjArr &tableFormats,
                                          ZTObjArr &updates);

    // ---- Component templates with their blobs and thumbnails (CopyDocTemplateComps.cpp) -------
    [[nodiscard]] int32_t CopyComponentTemplate(const kypKeyObj &key, int32_t targetKey, ZTObjArr &inserts,
                                                ZTObjArr &updates, ZTObjArr &deletes);

    // ---- Element layouts and page layouts (CopyDocTemplateLayouts.cpp) -------------------------
    // compTemplateNames: the target's component templates as (key, name).
    [[nodiscard]] int32_t CopyElementLayout(const rafKeyObj &key, int32_t targetKey, const LBArray2 &compTemplateNames,
                                            ZTObjArr &inserts, ZTObjArr &updates, ZTObjArr &deletes);
    // elementLayoutNames: the target's element layouts as (key, name).
    [[nodiscard]] int32_t CopyPageLayout(const rasKeyObj &key, int32_t targetKey, const LBArray2 &elementLayoutNames,
                                         ZTObjArr &inserts, ZTObjArr &updates, ZTObjArr &deletes);

    // ---- Folders and layout hierarchies merged by name (CopyDocTemplateFolders.cpp) -------------
    // Take the selected folders (nodes) out of the selection and add the copies to inserts.
    [[nodiscard]] int32_t CopyFolders(ZTObjArr &objects, ZTObjArr &inserts);
    [[nodiscard]] int32_t MatchFolder(const thiKeyObj &folder, const ZTWString &name, int32_t targetParent,
                                      const ZTObjArr &selected, ZTObjArr &copies);
    [[nodiscard]] int32_t CopyFolderTree(const thiKeyObj &folder, const ZTObjArr &selected, ZTObjArr &copies);
    // kind: 4 element-layout hierarchies, 10 page-layout hierarchies.
    [[nodiscard]] int32_t CopyHierarchies(ZTObjArr &objects, int32_t kind, ZTObjArr &inserts);
    [[nodiscard]] int32_t MatchHierarchy(const hirKeyObj &node, const ZTWString &name, int32_t kind,
                                         int32_t targetParent, const ZTObjArr &selected, ZTObjArr &copies);
    [[nodiscard]] int32_t CopyHierarchyTree(const hirKeyObj &node, const ZTObjArr &selected, ZTObjArr &copies);

    // ---- Refreshing the object caches after a copy (CopyDocTemplateRefresh.cpp) -----------------
    [[nodiscard]] int32_t RefreshCaches(ZTObjArr &inserts, ZTObjArr &updates, ZTObjArr &deletes);

protected:
    // Members in the order the copy's description lists them; the context is the frame's
    // registry (Registry()).
    vgbKeyObj m_sourceKey;                       // template copied from
    vgbKeyObj m_targetKey;                       // template copied into
    int32_t m_copyFolders = 0;                   // PrepareCopy option 1
    int32_t m_copyElementHierarchies = 0;        // option 2
    int32_t m_copyPageHierarchies = 0;           // option 3
    int32_t m_spreadOverVariantTypes = 0;        // option 4: a variant-independent component template
                                                 // becomes one row per target variant type
    DocTemplate *m_targetTemplate = nullptr;     // the target in the editing cache, borrowed
    ZTObjArr m_sourceVariantTypes;               // kvtKeyObj of the source template
    ZTObjArr m_targetVariantTypes;               // kvtKeyObj of the target template
    TableFormatMgr *m_tableFormats = nullptr;    // owned during CopyObjects
    ZTKeyValueMap *m_keyMaps[kKeyMapCount] = {}; // old key -> new key, per key class
    int32_t m_mapBorrowed = 0;                   // the kyp map is the caller's
    int32_t m_stylesCopied = 0;                  // a style sheet was copied in this copy
    ZTObjArr *m_notCopied = nullptr;             // caller's list of rows left out, during one copy
    ZTNotify *m_notifier = nullptr;              // caller's progress notifier, during one copy

private:
    // The index of a key class among the maps, -1 for any other id.
    static int KeyMapIndex(int32_t keyClassId);

    // ---- The copy as the row collectors see it (CopyDocTemplateScope.cpp) ---------------------
protected:
    // The keys, options, variant types, not-copied list and key maps of the current copy.
    templatecopy::CopyScope Scope();
};
