// An object of a database by UID, and a list of objects of one database.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/hostsim/sdk/PMTypes.h"

class IDataBase;

class UIDRef {
public:
    UIDRef() = default;
    UIDRef(IDataBase *db, UID uid) : fDB(db), fUID(uid) {}
    IDataBase *GetDataBase() const { return fDB; }
    UID GetUID() const { return fUID; }
    bool ExistsInDB() const;
    bool operator==(const UIDRef &other) const = default;

private:
    IDataBase *fDB = nullptr;
    UID fUID = kInvalidUID;
};

inline const UIDRef kInvalidUIDRef;

class UIDList {
public:
    UIDList() = default;
    explicit UIDList(IDataBase *db) : fDB(db) {}
    explicit UIDList(const UIDRef &ref) : fDB(ref.GetDataBase()) {
        if (ref.GetUID() != kInvalidUID)
            fUIDs.push_back(ref.GetUID());
    }
    IDataBase *GetDataBase() const { return fDB; }
    int32_t Length() const { return static_cast<int32_t>(fUIDs.size()); }
    bool IsEmpty() const { return fUIDs.empty(); }
    UID At(int32_t index) const { return fUIDs.at(static_cast<size_t>(index)); }
    UID operator[](int32_t index) const { return At(index); }
    UIDRef GetRef(int32_t index) const { return UIDRef(fDB, At(index)); }
    void Append(UID uid) { fUIDs.push_back(uid); }
    bool Contains(UID uid) const { return std::find(fUIDs.begin(), fUIDs.end(), uid) != fUIDs.end(); }
    void Clear() { fUIDs.clear(); }
    bool operator==(const UIDList &other) const = default;

private:
    IDataBase *fDB = nullptr;
    std::vector<UID> fUIDs;
};
