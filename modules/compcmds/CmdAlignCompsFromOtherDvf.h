// Brings a global component's placement from the open document of another project variant into
// the document the command runs on: the source's frames are put on the same page below the
// component the target already holds next above it, with the component slug on the new frames; a
// component no longer placed in the source leaves the target, one placed only in the source is
// added to the target and to its variant file. Undo and Redo have nothing of their own.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/dvfData.h"
#include "datamodel/komData.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/compcmds/CompCommand.h"
#include "modules/compcmds/GlobalCompSync.h"

#include <cstdint>

class Document;
class IModComp;
class KomSlug;
class ZTObjHashTable;

// A side of the gate as the first page item of a placement shows it (no items: an empty side).
[[nodiscard]] GlobalSyncSide GlobalSyncSideOf(const IxUIDRefList &items);

class CmdAlignCompFromOtherDvf : public CompCommand {
public:
    explicit CmdAlignCompFromOtherDvf(IModuleApp *app);

    void SetFiles(const dvfKeyObj &source, const dvfKeyObj &target) {
        m_source = source;
        m_targetFile = target;
    }
    void SetComponent(const komKeyObj &key) { m_key = key; }
    // The parent's tables of placed components (not owned; each a komKeyObj to DocComponent).
    void SetPlacements(ZTObjHashTable *source, ZTObjHashTable *target) {
        m_sourcePlaced = source;
        m_targetPlaced = target;
    }
    void SetStackingFromDatabase(int32_t flag) { m_stackingFromDatabase = flag; }
    void SetVariants(int32_t source, int32_t target) {
        m_sourceVariant = source;
        m_targetVariant = target;
    }
    // The target's items the component goes below (with stacking from the database).
    [[nodiscard]] int32_t SetAnchors(const IxUIDRefList &anchors) { return m_anchors.CopyFrom(anchors); }

    // Without the source's open document nothing changes (0).
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

private:
    [[nodiscard]] int32_t Synchronise(const IxUIDRef &source, Document *document);
    [[nodiscard]] int32_t Align(const IxUIDRef &source, const komKeyObj &key);
    // The copy texts of the old frame's story and of the new frame's merged into the new one.
    [[nodiscard]] int32_t MergeCopyTexts(const IxUIDRef &oldItem, const IxUIDRef &newItem);
    // The new items' layout read back from the target, the component's slug on all its items.
    [[nodiscard]] int32_t SlugPlacedLayout(IModComp &module, const komKeyObj &key, const komData &row,
                                           const IxUIDRefList &created, KomSlug &slug);
    // Without stacking from the database: the lowest target items of the first component above
    // this one in the source that the target holds.
    [[nodiscard]] int32_t WalkAnchors(const IxUIDRef &source, const komKeyObj &key, const ZTObjHashTable &target,
                                      IxUIDRefList &anchors);

    dvfKeyObj m_source{0};
    dvfKeyObj m_targetFile{0};
    komKeyObj m_key{0, 0};
    ZTObjHashTable *m_sourcePlaced = nullptr; // not owned
    ZTObjHashTable *m_targetPlaced = nullptr; // not owned
    int32_t m_stackingFromDatabase = 1;
    IxUIDRefList m_anchors;
    int32_t m_sourceVariant = 0;
    int32_t m_targetVariant = 0;
};

class CmdAlignCompsFromOtherDvf : public CompCommand {
public:
    explicit CmdAlignCompsFromOtherDvf(IModuleApp *app);

    void SetFiles(const dvfKeyObj &source, const dvfKeyObj &target) {
        m_source = source;
        m_targetFile = target;
    }
    [[nodiscard]] int32_t SetComponents(const ZTObjArr &components) { return m_components.CopyFrom(components); }
    const ZTObjArr &GetComponents() const { return m_components; }
    void SetStackingFromDatabase(int32_t flag) { m_stackingFromDatabase = flag; }
    int32_t GetStackingFromDatabase() const { return m_stackingFromDatabase; }

    // One sub-command per component that passes the gate; the first error ends the run, else
    // message 1030.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return PostComponentsChanged(); }
    [[nodiscard]] int32_t Redo() override { return PostComponentsChanged(); }

private:
    // 1 when the component is synchronised at all (image and template of both placements).
    [[nodiscard]] int32_t GateAllows(const IxUIDRef &source, const komKeyObj &key);
    [[nodiscard]] int32_t RunOne(const komKeyObj &key, ZTObjHashTable &source, ZTObjHashTable &target,
                                 const IxUIDRefList &anchors);

    dvfKeyObj m_source{0};
    dvfKeyObj m_targetFile{0};
    ZTObjArr m_components;
    int32_t m_stackingFromDatabase = 1;
    int32_t m_sourceVariant = 0;
    int32_t m_targetVariant = 0;
};
