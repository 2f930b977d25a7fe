// The blob manager on the demo database: loading into the read and editing caches, missing rows,
// plain and compressed contents read back, serialising as the central setting asks, and writes
// into the editing cache that leave the database alone.
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTWStringWR.h"
#include "datamodel/bloData.h"
#include "managers/domain/image/BlobMgrImpl.h"
#include "managers/objects/BlobSelector.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/objects/LBlob.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/CentralValues.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace blob_mgr_test {

using demosession::S;
using demosession::W;

// Key arguments are object, kind and variant, in the order of bloobjkeyi, blotyps and blokavkeyi.
// The tests rely on the demo rows behind these keys: kPlain holds 0102030405, kEmpty has a row
// without content, kShort holds 789C, and kMissing must stay without a row.
const bloKeyObj kPlain(15300001, 3, 0);
const bloKeyObj kEmpty(15300001, 8, 15300002);
const bloKeyObj kShort(15300003, 3, 0);
const bloKeyObj kMissing(15300099, 3, 0);

// Gives two upper-case digits for each byte, the form SQL hex() returns, so cached and stored
// contents compare as plain strings. The buffer holds the two digits and the terminating null.
std::string Hex(const ZTBinary &bytes) {
    std::string out;
    char digits[3];
    for (uint32_t i = 0; i < bytes.GetSize(); ++i) {
        std::snprintf(digits, sizeof digits, "%02X", bytes.GetData()[i]);
        out += digits;
    }
    return out;
}

// Reads two digits at a time, so "0A0B" gives the bytes 0A and 0B, and an odd last digit is
// dropped. Comparing i + 1 with the size keeps empty text from underflowing; text that is not hex
// makes std::stoi throw.
ZTBinary Bytes(const std::string &hexText) {
    ZTBinary out;
    std::string raw;
    for (size_t i = 0; i + 1 < hexText.size(); i += 2)
        raw.push_back(static_cast<char>(std::stoi(hexText.substr(i, 2), nullptr, 16)));
    out.SetData(raw.data(), static_cast<uint32_t>(raw.size()));
    return out;
}

// A wide text serialised as a tagged structure.
ZTBinary Serialised(const char *text, int32_t compress) {
    ZTWString value = W(text);
    ZTWStringWR object(&value);
    ZTBinary out;
    EXPECT_EQ(WriteObjectToBlobMode(object, compress, out), 0);
    return out;
}

// The reader fills value through the pointer given to object. A failed read is recorded but does
// not stop the test, so the caller then compares whatever text value holds.
std::string Deserialised(const ZTBinary &bytes) {
    ZTWString value;
    ZTWStringWR object(&value);
    EXPECT_EQ(ReadObjectFromBlob(bytes, object), 0);
    return S(value);
}

// Looks at the outcome of each manager call from two sides: the cache stores through ObjectMgr and
// the blo table through SQL. Neither path goes through the manager, so checking does not itself
// load a blob.
class BlobMgrTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be asked for here before the session is used.
        if (HasFatalFailure())
            return;
        // The fixture borrows this manager and does not delete it. A failed assertion in SetUp
        // keeps the test body from running, so the tests use blobs without checking it.
        blobs = MadeManager<BlobMgrImpl>(IBlobMgr::kInterfaceId);
        ASSERT_NE(blobs, nullptr) << "made at login";
        model = ObjectModel();
    }

    int32_t CacheCount(int32_t cache) { return ObjectMgr(model, cache).GetCount(); }
    // Null means either that nothing is filed under the key or that the entry is not an LBlob. A
    // row that exists only in the database also gives null.
    LBlob *Cached(int32_t cache, const bloKeyObj &key) {
        return dynamic_cast<LBlob *>(ObjectMgr(model, cache).Find(key));
    }
    // A missing row and a row with empty content both give an empty string, so this cannot tell
    // the two apart.
    std::string StoredHex(const bloKeyObj &key) {
        return Text("SELECT hex(bloblob) FROM blo WHERE bloobjkeyi = " + std::to_string(key.bloobjkeyi) +
                    " AND blotyps = " + std::to_string(key.blotyps) +
                    " AND blokavkeyi = " + std::to_string(key.blokavkeyi));
    }
    // Inserts past the manager, so neither cache learns of the row until something loads it.
    void Store(const bloKeyObj &key, const ZTBinary &bytes) {
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (" + std::to_string(key.bloobjkeyi) +
            ", " + std::to_string(key.blotyps) + ", " + std::to_string(key.blokavkeyi) + ", X'" + Hex(bytes) + "')");
    }
    // The central setting: a value, or none at all.
    void SetCompression(const char *value) {
        // Null stands for a key that is absent, a different case from the value "0". The
        // assertions in here end only this helper, not the calling test.
        if (value) {
            ASSERT_EQ(centralvalues::Set(m_file, factory, "VESK", "Admin", "BlobCompression", value), 0) << log.All();
            return;
        }
        Sql("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'BlobCompression'");
        // The row was deleted by plain SQL, so a value held from before could outlive it. Clearing
        // has to come before the load, which then reads the settings without the key.
        ClientCentralConfigMgr(factory).Clear();
        ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
    }

    BlobMgrImpl *blobs = nullptr;
    ZTUnknown *model = nullptr;
};

TEST_F(BlobMgrTest, EachCacheLoadsTheRowOnceAndKeepsItsObject) {
    LBlob *read = nullptr;
    ASSERT_EQ(blobs->GetBlob(kPlain, 0, &read), 0) << log.All();
    ASSERT_NE(read, nullptr);
    // The same pointer is expected, not an equal copy: GetBlob hands out the object the cache
    // holds.
    EXPECT_EQ(Cached(BlobMgrImpl::kReadCache, kPlain), read);
    EXPECT_EQ(Cached(BlobMgrImpl::kEditCache, kPlain), nullptr) << "the editing cache is apart";
    // State 1 is a blob as loaded from its row; the write tests below show 2 for a modified blob
    // and 3 for a new one.
    EXPECT_EQ(read->GetState(), 1);
    EXPECT_EQ(read->IsEditing(), 0);
    EXPECT_EQ(Hex(read->GetData().bloblob), "0102030405");

    // Once cached, the database is not read again for that cache.
    Sql("UPDATE blo SET bloblob = X'AABB' WHERE bloobjkeyi = 15300001 AND blotyps = 3");
    EXPECT_EQ(blobs->GetBlobObject(kPlain, 0), read);
    ZTBinary bytes;
    ASSERT_EQ(blobs->ReadBlobBytes(kPlain, 0, bytes), 0);
    EXPECT_EQ(Hex(bytes), "0102030405");

    // The editing cache has no entry yet, so this call reads the row as it is now. The two caches
    // then hold different contents for one key, AABB for editing and 0102030405 for reading.
    LBlob *edited = blobs->GetBlobObject(kPlain, 1);
    ASSERT_NE(edited, nullptr);
    EXPECT_NE(edited, read);
    EXPECT_EQ(edited->IsEditing(), 1);
    EXPECT_EQ(Hex(edited->GetData().bloblob), "AABB");
    EXPECT_EQ(Cached(BlobMgrImpl::kEditCache, kPlain), edited);
}

TEST_F(BlobMgrTest, AKeyWithoutRowIsNotFoundAndCachesNothing) {
    const int32_t read = CacheCount(BlobMgrImpl::kReadCache), edit = CacheCount(BlobMgrImpl::kEditCache);
    // Starts as a non-null address that is never dereferenced, so the null check after the call
    // proves that GetBlob clears the pointer when it fails.
    LBlob *out = reinterpret_cast<LBlob *>(this);
    EXPECT_EQ(blobs->GetBlob(kMissing, 0, &out), VESKNGERR_BLO_NOTFOUND);
    EXPECT_EQ(out, nullptr);
    // The out pointer is optional: with null the caller still gets the error code.
    EXPECT_EQ(blobs->GetBlob(kMissing, 1, nullptr), VESKNGERR_BLO_NOTFOUND);
    EXPECT_EQ(blobs->GetBlobObject(kMissing, 0), nullptr);

    ZTBinary bytes = Bytes("0102");
    EXPECT_EQ(blobs->ReadBlobBytes(kMissing, 0, bytes), VESKNGERR_BLO_NOTFOUND);
    ZTWString text = W("kept");
    ZTWStringWR object(&text);
    EXPECT_EQ(blobs->ReadBlobObject(kMissing, 1, object), VESKNGERR_BLO_NOTFOUND);
    // Compared with the counts taken at the start, so blobs that were cached before the test do
    // not matter. A placeholder filed for the missing key would raise one of them.
    EXPECT_EQ(CacheCount(BlobMgrImpl::kReadCache), read);
    EXPECT_EQ(CacheCount(BlobMgrImpl::kEditCache), edit);
}

// The parameter serves twice: as the compress flag for the stored bytes and as the edit flag for
// the reads. Run 0 reads plain bytes through the read cache, run 1 compressed bytes through the
// editing cache.
class BlobContentTest : public BlobMgrTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(BlobContentTest, ReadsTheStoredObjectPlainOrCompressedWhateverTheSetting) {
    // The setting is the opposite of the stored form, so a reader that followed it instead of the
    // bytes would fail in both runs.
    SetCompression(GetParam() ? "0" : "1"); // the setting has no say in reading
    const bloKeyObj key(15300010, 3, 0);
    const ZTBinary stored = Serialised("Lamp, brass", GetParam());
    // Makes sure the text really was stored in the form the run is about; otherwise run 1 could
    // pass without anything being inflated.
    ASSERT_EQ(IsCompressedBlob(stored), GetParam());
    Store(key, stored);

    ZTWString text;
    ZTWStringWR object(&text);
    ASSERT_EQ(blobs->ReadBlobObject(key, GetParam(), object), 0) << log.All();
    EXPECT_EQ(S(text), "Lamp, brass");

    ZTBinary bytes;
    ASSERT_EQ(blobs->ReadBlobBytes(key, GetParam(), bytes), 0);
    EXPECT_EQ(Hex(bytes), Hex(stored)) << "bytes come as they are stored";
}

INSTANTIATE_TEST_SUITE_P(PlainAndCompressed, BlobContentTest, ::testing::Values(0, 1));

TEST_F(BlobMgrTest, AnEmptyContentEmptiesTheTargetAndAShortOneIsNeverInflated) {
    ZTWString text = W("old");
    ZTWStringWR object(&text);
    // No content counts as success and not as a missing row: the result is 0 and the old text is
    // replaced by an empty one.
    EXPECT_EQ(blobs->ReadBlobObject(kEmpty, 0, object), 0);
    EXPECT_TRUE(text.IsEmpty());

    // Two bytes that begin like a zlib stream are raw bytes, shared as they are.
    ZTBinary raw = Bytes("FF");
    // With a ZTBinary as target the bytes are taken over without looking for a tagged structure.
    // The FF put in before shows that the target is replaced, not appended to.
    ASSERT_EQ(blobs->ReadBlobObject(kShort, 0, raw), 0);
    EXPECT_EQ(Hex(raw), "789C");
}

TEST_F(BlobMgrTest, SerialisesAsTheCentralSettingSaysReadOncePerManager) {
    struct Case {
        const char *value; // null: no such key
        int32_t compressed;
    };
    // A missing key and "0" switch compression off, while "1" and "7" both switch it on, so the
    // value is not compared with "1" alone.
    for (const Case &c : {Case{nullptr, 0}, Case{"0", 0}, Case{"1", 1}, Case{"7", 1}}) {
        SCOPED_TRACE(c.value ? c.value : "missing");
        SetCompression(c.value);
        // Each case needs a fresh clone, because a manager that has already read the setting would
        // go on using the value of an earlier case. The test owns the clone and deletes it at the
        // end of the round.
        std::unique_ptr<BlobMgrImpl> manager(static_cast<BlobMgrImpl *>(blobs->Clone()));
        ZTWString text = W("Chair, oak");
        ZTWStringWR object(&text);
        ZTBinary out = Bytes("FFFF");
        ASSERT_EQ(manager->WriteObject(object, out), 0);
        EXPECT_EQ(IsCompressedBlob(out), c.compressed);
        if (c.compressed) {
            // Four hex digits are two bytes, here 78 9C, a common zlib header.
            EXPECT_EQ(Hex(out).substr(0, 4), "789C");
        }
        EXPECT_EQ(Deserialised(out), "Chair, oak");
    }

    // The manager keeps the value it read first; a clone reads it again.
    SetCompression("0");
    std::unique_ptr<BlobMgrImpl> manager(static_cast<BlobMgrImpl *>(blobs->Clone()));
    // This first call is what fixes the value. Without it the manager would read the setting only
    // after the change to "1", and the next check would fail.
    EXPECT_EQ(manager->GetCompression(), 0);
    SetCompression("1");
    EXPECT_EQ(manager->GetCompression(), 0);
    std::unique_ptr<BlobMgrImpl> clone(static_cast<BlobMgrImpl *>(manager->Clone()));
    EXPECT_EQ(clone->GetCompression(), 1);
}

TEST_F(BlobMgrTest, EmptyAndRawObjectsAreNeverCompressed) {
    // Has to come before the first WriteObject, since the manager keeps the setting it reads
    // first. With compression on, the two results below can only come from the exceptions for
    // empty and raw objects.
    SetCompression("1");
    ZTWString empty;
    ZTWStringWR nothing(&empty);
    ZTBinary out = Bytes("0102");
    ASSERT_EQ(blobs->WriteObject(nothing, out), 0);
    // An empty text is written as no bytes at all, without a structure around it, which matches
    // how the row of kEmpty reads back as an empty text.
    EXPECT_EQ(out.GetSize(), 0u);

    ZTBinary raw = Bytes("0A0B0C");
    ASSERT_EQ(blobs->WriteObject(raw, out), 0);
    EXPECT_EQ(Hex(out), "0A0B0C");
}

// For a blob not yet cached, the modified flag decides the state, not the database: kPlain has a
// row in each case, yet flag 0 gives 3 and flag 1 gives 2. For a cached blob the comparison of
// bytes decides, so equal bytes leave 1 and others give 2 even with flag 0.
TEST_F(BlobMgrTest, WritesGoToTheEditingCacheMarkedNewOrModified) {
    struct Case {
        const char *name;
        bool cachedFromRow; // loaded for editing before the write
        const char *bytes;
        int32_t modified;
        int32_t state;
    };
    const Case cases[] = {
        {"new to the cache", false, "0A0B", 0, 3},
        {"new to the cache, row stored", false, "0A0B", 1, 2},
        {"cached, equal bytes", true, "0102030405", 0, 1},
        {"cached, other bytes", true, "0A0B", 0, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one key, so an object left by the case before would turn "new to the
        // cache" into "cached".
        ObjectMgr(model, BlobMgrImpl::kEditCache).RemoveAll();
        ObjectMgr(model, BlobMgrImpl::kReadCache).RemoveAll();
        if (c.cachedFromRow) {
            ASSERT_NE(blobs->GetBlobObject(kPlain, 1), nullptr);
        }
        ASSERT_EQ(blobs->WriteBlob(kPlain, Bytes(c.bytes), c.modified), 0);
        LBlob *blob = Cached(BlobMgrImpl::kEditCache, kPlain);
        ASSERT_NE(blob, nullptr);
        EXPECT_EQ(blob->GetState(), c.state);
        EXPECT_EQ(blob->IsEditing(), 1);
        EXPECT_EQ(Hex(blob->GetData().bloblob), c.bytes);
        EXPECT_EQ(Cached(BlobMgrImpl::kReadCache, kPlain), nullptr);
        EXPECT_EQ(StoredHex(kPlain), "0102030405") << "no row is written";
    }

    // A new blob written again stays new and takes the latest bytes.
    const bloKeyObj fresh(15300020, 8, 0);
    ASSERT_EQ(blobs->WriteBlob(fresh, Bytes("01"), 0), 0);
    // The flag 1 does not turn state 3 into 2: the blob has no row yet, so it must stay new
    // however often it is written.
    ASSERT_EQ(blobs->WriteBlob(fresh, Bytes("02"), 1), 0);
    LBlob *blob = Cached(BlobMgrImpl::kEditCache, fresh);
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->GetState(), 3);
    EXPECT_EQ(Hex(blob->GetData().bloblob), "02");
    EXPECT_EQ(StoredHex(fresh), "");
}

TEST_F(BlobMgrTest, SelectsFromTheCacheOfTheFlag) {
    ASSERT_NE(blobs->GetBlobObject(kPlain, 1), nullptr);
    ASSERT_NE(blobs->GetBlobObject(kEmpty, 1), nullptr);
    ASSERT_NE(blobs->GetBlobObject(kShort, 0), nullptr);
    ZTObjArr keys;
    // Of the three cached blobs only kPlain fits: kEmpty is of kind 8, and kShort, though of kind
    // 3, is in the read cache.
    ASSERT_EQ(blobs->SelectBlobs(BlobSelector(3), 1, keys, 1), 0);
    ASSERT_EQ(keys.GetCount(), 1);
    const auto *key = dynamic_cast<const bloKeyObj *>(keys.GetAt(0));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->bloobjkeyi, kPlain.bloobjkeyi);
    // Kind 0 does not limit the choice, as kShort of kind 3 is found. The array is filled afresh;
    // had the key from the first call stayed, the count would be 2.
    ASSERT_EQ(blobs->SelectBlobs(BlobSelector(0), 0, keys, 0), 0);
    EXPECT_EQ(keys.GetCount(), 1) << "only kShort is in the read cache";
}

TEST_F(BlobMgrTest, LoadsTheRowsOfManyKeysAtOnceAsGetBlobWould) {
    // The keys differ in both object and variant, so a query that matched objects and variants as
    // two separate lists would also bring in the crossed row below.
    const bloKeyObj first(15300030, 2, 0), second(15300031, 2, 15300002);
    // The first's object with the second's variant: a row no one asked for.
    const bloKeyObj crossed(15300030, 2, 15300002);
    const bloKeyObj edited(15300032, 2, 0), missing(15300033, 2, 0);
    Store(first, Bytes("11"));
    Store(second, Bytes("22"));
    Store(crossed, Bytes("33"));
    Store(edited, Bytes("44"));
    ASSERT_EQ(blobs->WriteBlob(edited, Bytes("AA"), 1), 0);

    ZTObjArr keys;
    for (const bloKeyObj &key : {first, second, edited, missing, kPlain})
        ASSERT_EQ(keys.Add(key), 0);
    // One key has no row and one is already cached with an edit, yet the call succeeds: neither is
    // an error for a load of many keys.
    ASSERT_EQ(blobs->LoadBlobs(keys, 1), 0) << log.All();

    for (const auto &[key, bytes] : {std::pair{first, "11"}, std::pair{second, "22"}, std::pair{kPlain, "0102030405"}}) {
        LBlob *blob = Cached(BlobMgrImpl::kEditCache, key);
        ASSERT_NE(blob, nullptr) << bytes;
        EXPECT_EQ(Hex(blob->GetData().bloblob), bytes);
        EXPECT_EQ(blob->GetState(), 1);
        EXPECT_EQ(blob->IsEditing(), 1);
        EXPECT_EQ(Cached(BlobMgrImpl::kReadCache, key), nullptr);
    }
    EXPECT_EQ(Cached(BlobMgrImpl::kEditCache, crossed), nullptr) << "only the keys asked for are cached";
    EXPECT_EQ(Cached(BlobMgrImpl::kEditCache, missing), nullptr);
    // The earlier load must not leave a mark for the missing key that a later GetBlob would take
    // for a blob.
    EXPECT_EQ(blobs->GetBlob(missing, 1, nullptr), VESKNGERR_BLO_NOTFOUND);
    LBlob *kept = Cached(BlobMgrImpl::kEditCache, edited);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(Hex(kept->GetData().bloblob), "AA") << "an edited content is not replaced by the stored one";
    EXPECT_EQ(kept->GetState(), 2);

    // The reads that follow take the loaded rows; a write marks a loaded one modified.
    Sql("UPDATE blo SET bloblob = X'99' WHERE bloobjkeyi = 15300030 AND blotyps = 2 AND blokavkeyi = 0");
    ZTBinary bytes;
    // The row now holds 99, so reading 11 proves that the content comes from the object LoadBlobs
    // cached.
    ASSERT_EQ(blobs->ReadBlobBytes(first, 1, bytes), 0);
    EXPECT_EQ(Hex(bytes), "11");
    ASSERT_EQ(blobs->WriteBlob(first, Bytes("55"), 0), 0);
    EXPECT_EQ(Cached(BlobMgrImpl::kEditCache, first)->GetState(), 2);
    ASSERT_EQ(blobs->ReadBlobBytes(first, 1, bytes), 0);
    EXPECT_EQ(Hex(bytes), "55");

    // Into the read cache when asked for it.
    ZTObjArr one;
    ASSERT_EQ(one.Add(second), 0);
    ASSERT_EQ(blobs->LoadBlobs(one, 0), 0);
    ASSERT_NE(Cached(BlobMgrImpl::kReadCache, second), nullptr);
    EXPECT_EQ(Cached(BlobMgrImpl::kReadCache, second)->IsEditing(), 0);
}

// One object's blobs of one kind in several variants are apart in the caches, whatever order
// they are written or loaded in.
TEST_F(BlobMgrTest, EveryVariantOfOneObjectKeepsItsOwnBlob) {
    // Variant 0 comes first, last and in the middle, so a search that took 0 for any variant, or
    // ignored the variant, would meet the wrong blob in at least one order.
    const int32_t variants[][3] = {{0, 101, 102}, {101, 102, 0}, {101, 0, 102}};
    for (const auto &order : variants) {
        SCOPED_TRACE(std::to_string(order[0]) + "," + std::to_string(order[1]) + "," + std::to_string(order[2]));
        // The same three keys return in each order, so both caches and the rows of the round
        // before have to go first.
        ObjectMgr(model, BlobMgrImpl::kEditCache).RemoveAll();
        ObjectMgr(model, BlobMgrImpl::kReadCache).RemoveAll();
        Sql("DELETE FROM blo WHERE bloobjkeyi = 9004 AND blotyps = 2");
        for (const int32_t variant : order) {
            const std::string text = "Layout " + std::to_string(variant);
            ASSERT_EQ(blobs->WriteBlob(bloKeyObj(9004, 2, variant), Serialised(text.c_str(), 0), 0), 0);
        }
        // A write reaches neither the database nor the read cache.
        for (const int32_t variant : order) {
            ZTWString text;
            ZTWStringWR object(&text);
            EXPECT_EQ(blobs->ReadBlobObject(bloKeyObj(9004, 2, variant), 0, object), VESKNGERR_BLO_NOTFOUND);
        }
        EXPECT_EQ(CacheCount(BlobMgrImpl::kReadCache), 0);
        for (const int32_t variant : order)
            Store(bloKeyObj(9004, 2, variant), Serialised(("Stored " + std::to_string(variant)).c_str(), 0));
        // The two texts tell the sources apart: editing reads give the cached "Layout" blobs
        // although rows now exist, and read-only ones load the "Stored" rows. Hence state 3 for
        // the first and 1 for the second.
        for (const int32_t edit : {1, 0}) {
            for (const int32_t variant : order) {
                SCOPED_TRACE("variant " + std::to_string(variant) + (edit ? ", editing" : ", read only"));
                const bloKeyObj key(9004, 2, variant);
                ZTWString text;
                ZTWStringWR object(&text);
                ASSERT_EQ(blobs->ReadBlobObject(key, edit, object), 0) << log.All();
                EXPECT_EQ(S(text), (edit ? "Layout " : "Stored ") + std::to_string(variant));
                LBlob *blob = Cached(edit ? BlobMgrImpl::kEditCache : BlobMgrImpl::kReadCache, key);
                ASSERT_NE(blob, nullptr);
                EXPECT_EQ(blob->GetKey().blokavkeyi, variant);
                EXPECT_EQ(blob->GetState(), edit ? 3 : 1);
            }
        }
        EXPECT_EQ(CacheCount(BlobMgrImpl::kEditCache), 3);
        EXPECT_EQ(CacheCount(BlobMgrImpl::kReadCache), 3);
    }
}

} // namespace blob_mgr_test
