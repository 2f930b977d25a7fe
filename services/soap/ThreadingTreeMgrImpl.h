// The threading trees (search-folder groups, thr rows) of hierarchies, loaded from the search
// folder service (16, "SearchfolderService") into the object store 4711, and the document keys
// the server lists for a hierarchy or one folder group. The server keeps state per load: every
// load sends a new request id, and the later document requests of that hierarchy repeat it.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTSelector2.h"
#include "managers/impl/IThreadingTreeMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ThreadingTreeMgrImpl : public MgrImplBase<IThreadingTreeMgr> {
public:
    static constexpr int32_t kSearchFolderService = 16;

    explicit ThreadingTreeMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~ThreadingTreeMgrImpl() override = default;

    // A new, empty manager on the same registry.
    ZTObject *Clone() const override { return new ThreadingTreeMgrImpl(Registry()); }

    // Hierarchy, node, pagination and catalogue variant: key objects or rows whose first column
    // holds the key.
    int32_t UnloadHierarchy(const ZTDataSet2 &hierarchy) override;
    // The top-level hierarchies whose master is the catalogue type of that key.
    void UnloadHierarchiesOf(int32_t object) override;
    // Every hierarchy unloaded; the request ids keep rising.
    void UnloadAll() override;
    // Copies of the held trees.
    int32_t SelectTrees(const ZTSelector2 &selector, ZTObjArr &trees, int32_t sort) override;
    int32_t GetSubTrees(const ZTDataSet2 &node, ZTObjArr &trees) override;
    // Loads first when asked to or not loaded yet.
    int32_t GetRootTrees(const ZTDataSet2 &hierarchy, ZTObjArr &trees, int32_t reload) override;
    int32_t GetGroupDocKeys(const ZTDataSet2 &hierarchy, const ZTDataSet2 &node, const ZTDataSet2 &pagination,
                            const ZTDataSet2 &catalogVariant, ZTObjArr &keys) override;
    int32_t GetFolderDocKeys(const ZTDataSet2 &hierarchy, const ZTDataSet2 &pagination,
                             const ZTDataSet2 &catalogVariant, ZTObjArr &keys) override;
    // The held tree of the node's key, or null.
    ThreadingTree *FindTree(const ZTDataSet2 &node) override;
    int32_t HasSubTrees(const ZTDataSet2 &node) override;
    // Loads first when not loaded; a failed load answers 0.
    int32_t HasTrees(const ZTDataSet2 &hierarchy) override;

    // Unloads first when loaded. A load that fails part-way keeps the trees stored so far but
    // leaves the hierarchy not loaded and the next request id as it was.
    int32_t LoadHierarchy(int32_t hierarchy);
    bool IsLoaded(int32_t hierarchy) const { return m_loaded.Find(hierarchy) >= 0; }
    int32_t GetNextRequestId() const { return m_nextRequestId; }

    // What one load works on: the manager's arrays and its next request id.
    struct LoadState {
        ZTKeyArr &loaded;
        ZTKeyArr &referenced;
        ZTKeyArr &parents;
        ZTKeyArr &requestIds;
        int32_t &nextRequestId;
    };

private:
    int32_t UnloadKey(int32_t hierarchy);
    // Loaded when needed; then the request id of the hierarchy.
    int32_t RequestIdFor(int32_t hierarchy, int32_t &requestId);

    ZTKeyArr m_loaded;
    ZTKeyArr m_referenced;
    ZTKeyArr m_parents;
    ZTKeyArr m_requestIds; // entry i belongs to m_loaded entry i
    int32_t m_nextRequestId = 1;
};
