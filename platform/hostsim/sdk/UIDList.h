// A list of objects of one database.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/UIDRef.h"

class IDataBase;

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
    // The first index of the UID, -1 when absent.
    int32_t Location(UID uid) const {
        auto it = std::find(fUIDs.begin(), fUIDs.end(), uid);
        return it == fUIDs.end() ? -1 : static_cast<int32_t>(it - fUIDs.begin());
    }
    // Nothing outside the list.
    void Remove(int32_t index) {
        if (index >= 0 && index < Length())
            fUIDs.erase(fUIDs.begin() + index);
    }
    // At the end when the index lies beyond it.
    void Insert(UID uid, int32_t index) {
        if (index < 0 || index > Length())
            fUIDs.push_back(uid);
        else
            fUIDs.insert(fUIDs.begin() + index, uid);
    }
    // The host's transfer form: a 32-bit count, then each UID as a reference. Reading replaces the
    // UIDs (a count the bytes cannot hold fails the stream and reads as empty); the database stays the list's.
    template <class Stream> void ReadWriteXferObject(Stream &stream) {
        int32_t count = Length();
        stream.XferCount(count, 4);
        if (stream.IsReading()) {
            fUIDs.clear();
            for (int32_t i = 0; i < count && stream.GetStreamState() == 0; ++i) {
                UID uid = kInvalidUID;
                stream.XferReference(uid);
                if (stream.GetStreamState() == 0)
                    fUIDs.push_back(uid);
            }
            return;
        }
        for (UID &uid : fUIDs)
            stream.XferReference(uid);
    }
    void Clear() { fUIDs.clear(); }
    bool operator==(const UIDList &other) const = default;

private:
    IDataBase *fDB = nullptr;
    std::vector<UID> fUIDs;
};
