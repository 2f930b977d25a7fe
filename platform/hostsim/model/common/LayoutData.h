// The host's implementations of the layout and of command data, for the model's own use.
#pragma once

#include <string>
#include <vector>

#include "platform/hostsim/runtime/HostDataBase.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace hostsim {

class Hierarchy final : public CPMUnknown<IPageItemTree> {
public:
    using CPMUnknown::CPMUnknown;
    IPageItemTree *QueryChild(int32_t index) const override;
    void GetChildUID(UID &uid, int32_t index) const override;
    int32_t GetChildCount() const override { return static_cast<int32_t>(fChildren.size()); }
    IPageItemTree *QueryParent() const override;
    UID GetRootUID() const override;
    UID GetParentUID() const override { return fParent; }
    UID GetOwnerUID() const override;
    UID GetSpreadUID() const override;
    void GetClimbEndUID(UID &uid) const override { uid = GetSpreadUID(); }
    void ReadWrite(IPMStream &stream, ImplementationID);

    // The host's edits (each marks the data dirty first).
    void SetParent(UID parent);
    void InsertChild(UID child, int32_t index); // -1: at the end
    void RemoveChild(UID child);
    const std::vector<UID> &Children() const { return fChildren; }

private:
    IDataBase *DB() const;
    UID fParent = kInvalidUID;
    std::vector<UID> fChildren;
};

class Geometry final : public CPMUnknown<IItemBoundsSpace> {
public:
    using CPMUnknown::CPMUnknown;
    PMRect GetInnerBounds() const override { return fBounds; }
    PMMatrix GetInnerToPasteboardMatrix() const override;
    PMRect GetPasteboardBounds() const override { return GetInnerToPasteboardMatrix().Transform(fBounds); }
    PMRect GetBBoxUnder(const PMMatrix &matrix) const override { return matrix.Transform(fBounds); }
    void ReadWrite(IPMStream &stream, ImplementationID);
    void Set(const PMRect &bounds, const PMMatrix &toParent);
    const PMMatrix &ToParent() const { return fToParent; }

private:
    PMRect fBounds;
    PMMatrix fToParent;
};

// Adds the model's implementations to the table.
void RegisterLayoutImplementations(ImplementationTable &table);

// The object's implementation behind the interface (uncounted), or null.
template <class Impl> Impl *ImplAt(IDataBase *db, UID uid, PMIID iid) {
    if (!db)
        return nullptr;
    IPMUnknown *face = db->Instantiate(uid, iid);
    if (!face)
        return nullptr;
    face->Release(); // the database keeps the object
    return static_cast<Impl *>(face);
}

} // namespace hostsim
