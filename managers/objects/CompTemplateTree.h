// A folder of the component templates of a document template (table thi): it names its
// template and its parent folder (0 for a top folder). Folders live in a read-only store
// (4649) and an editing store (4650). CompTemplateTreeSelector reads a template's folders
// level by level and finds the children of a folder.
#pragma once

#include "base/core/string/ZTWString.h"
#include "datamodel/thiData.h"
#include "managers/objects/SetTrackedObject.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>
#include <set>

class CompTemplateTree : public SetTrackedObject<CompTemplateTree, thiKeyObj, thiData, 4533> {
public:
    static constexpr int32_t kReadOnlyStore = 4649;
    static constexpr int32_t kEditingStore = 4650;

    // From a row: tracking on, unchanged, in the given set (0 read-only, 1 editing).
    CompTemplateTree(ZTUnknown *context, const thiData &row, int32_t setNumber)
        : SetTrackedObject(context, thiKeyObj(row.thikeyi), row, setNumber) {}
    CompTemplateTree(const CompTemplateTree &other) : SetTrackedObject(other) {}
    CompTemplateTree &operator=(const CompTemplateTree &) = delete;

    int32_t HashValue() const override { return m_key.thikeyi; }

    // A differing name is taken and, tracked, marks the folder modified.
    void SetName(const ZTWString &name);
    // Marks this folder and every live folder below it deleted in the editing store, the
    // deepest first. Folders already deleted, and what lies below them, are left alone; a
    // loop in the stored parent keys is walked once, so that the walk always ends.
    void DeleteSubtree();

private:
    void DeleteSubtree(std::set<int32_t> &visited);
};
