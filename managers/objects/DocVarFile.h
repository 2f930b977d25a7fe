// The layout file of one document variant in one catalogue variant (a dvf row): who edits it,
// its version, and the components marked on it. DocVarFileSelector picks the files of one
// document variant, optionally of one catalogue variant.
#pragma once

#include <set>
#include <utility>

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTState.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "datamodel/dvfData.h"
#include "managers/objects/BusinessObject.h"

#include <cstddef>
#include <cstdint>

class komKeyObj;

class DocVarFile : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4515;

    DocVarFile(ZTUnknown *context, const dvfData &row);
    // Key, row, loaded version, marks and tracking; a copy starts in state 0.
    DocVarFile(const DocVarFile &other);
    DocVarFile &operator=(const DocVarFile &) = delete;
    ~DocVarFile() override;
    // As the copy: the state value stays this file's own.
    DocVarFile &Assign(const DocVarFile &other);

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_key.dvfkeyi; }
    ZTObject *Clone() const override { return new DocVarFile(*this); }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, kClassId, m_context, id); }

    // A differing row is taken (its key stays the object's); tracked it marks the object
    // modified, untracked its version becomes the loaded one.
    void SetData(const dvfData &row);
    // Marks (flag set) or unmarks a component; the add's result, else 0.
    [[nodiscard]] int32_t SetComponentMark(const komKeyObj &component, int32_t flag);
    int32_t HasComponentMark(const komKeyObj &component) const;
    // 1 when dvfnlbc is exactly "RESEQUENCED".
    int32_t IsResequenced() const;

    int32_t GetLoadedVersion() const { return m_loadedVersion; }
    void SetLoadedVersion(int32_t version) { m_loadedVersion = version; }
    void SetTracking(int32_t on) { m_tracking = on; }

    const dvfKeyObj &GetKey() const { return m_key; }
    const dvfData &GetData() const { return m_data; }
    ZTState &GetState() { return m_state; }
    const ZTObjArr &GetComponentMarks() const { return m_marks; }

private:
    ZTUnknown *m_context;
    dvfKeyObj m_key;
    dvfData m_data;
    int32_t m_tracking = 1;
    ZTState m_state;
    int32_t m_loadedVersion;
    ZTObjArr m_marks;
    // The marked components' keys (komkeyi, komkavkeyi), to find one without a walk of the list.
    std::set<std::pair<int32_t, int32_t>> m_markKeys;
};
