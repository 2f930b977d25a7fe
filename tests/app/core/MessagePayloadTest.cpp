// Message and drag payloads: the bytes each one writes after its storage type, reading them
// back into a fresh payload, and the failures of short, broken and foreign streams.
#include "app/core/DataSetArrMessage.h"
#include "app/core/DlgSelectDocumentMessage.h"
#include "app/core/FileMessage.h"
#include "app/core/KeyArrMessage.h"
#include "app/core/KeyMessage.h"
#include "app/core/KeyPointMessage.h"
#include "app/core/LBArrayMessage.h"
#include "app/core/PlhMessage.h"
#include "app/core/TextRangeMessage.h"
#include "app/core/UIDListMessage.h"
#include "app/core/UIDMessage.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/bldData.h"
#include "datamodel/cwoData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/hirData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/kypData.h"
#include "datamodel/lovData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "datamodel/rafData.h"
#include "datamodel/rakData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/thiData.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace message_payload_test {

using testsupport::PayloadBytes;
using testsupport::U;
using testsupport::W;

// Two hex digits per byte with one blank between them, none in front: {0x04, 0x06} gives "04 06",
// an empty vector an empty string. The tests compare these strings instead of vectors so that a
// mismatch prints readable bytes.
std::string Hex(const std::vector<uint8_t> &bytes) {
    std::string out;
    // Four chars hold the longest piece exactly: a blank, two digits and the terminating zero.
    char byte[4];
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(byte, sizeof(byte), i == 0 ? "%02X" : " %02X", bytes[i]);
        out += byte;
    }
    return out;
}

// Runs Write() and takes the bytes out as a vector of their own, so they stay comparable after the
// payload's buffer is cleared or refilled. A failed write is reported, but the test goes on.
// Calling it also fills the buffer that the reading half of a test hands to a second payload.
std::vector<uint8_t> Written(IxStorageData &payload) {
    EXPECT_EQ(0, payload.Write());
    const ZTBuffer &buffer = payload.GetBuffer();
    return std::vector<uint8_t>(buffer.GetData(), buffer.GetData() + buffer.GetSize());
}

// Puts a hand-built stream into the payload in place of a written one; the bytes have to start
// with the storage type, because Read() checks it. The ASSERT leaves only this helper, not the
// test that called it.
void Fill(IxStorageData &payload, const std::vector<uint8_t> &bytes) {
    ASSERT_EQ(0, payload.GetBuffer().SetData(bytes.data(), static_cast<int32_t>(bytes.size())));
}

// Appends a 64-bit value as two 32-bit words, high word first: 0x1000 becomes 0 and 0x1000. The
// value is made unsigned before the shift so that the shift brings in zeros and no sign bits. The
// caller's builder is changed and returned for chaining.
PayloadBytes &Int64(PayloadBytes &bytes, int64_t value) {
    return bytes.Int(static_cast<int32_t>(static_cast<uint64_t>(value) >> 32)).Int(static_cast<int32_t>(value));
}

// Sixteen bytes per handle: the id, then the database widened to 64 bits. This is the reverse of
// the constructor, where IxUIDRef(0x1000, 0x21) names the database first and the id second. The
// builder is taken by reference, so tests need a named one to append to.
PayloadBytes &Handle(PayloadBytes &bytes, const IxUIDRef &handle) {
    Int64(bytes, handle.GetId());
    return Int64(bytes, static_cast<int64_t>(static_cast<intptr_t>(handle.GetDatabase())));
}

// 1030 is 0x0406, so the type fills the first four bytes as 00 00 04 06 and the keys 5 and 7
// follow as four bytes each. The literal string pins the byte order without help from the
// PayloadBytes builder.
TEST(MessagePayloadTest, KeyMessageWritesTypeThenBothKeysMostSignificantFirst) {
    KeyMessage message(1030, 5, 7);
    EXPECT_EQ("00 00 04 06 00 00 00 05 00 00 00 07", Hex(Written(message)));

    KeyMessage read(1030);
    read.GetBuffer().Assign(message.GetBuffer());
    ASSERT_EQ(0, read.Read());
    EXPECT_EQ(5, read.m_key);
    EXPECT_EQ(7, read.m_secondKey);
}

TEST(MessagePayloadTest, KeyMessageOfAnotherStorageTypeIsRefusedAndKeepsItsKeysZero) {
    KeyMessage written(1031, 5, 7);
    ASSERT_EQ(0, written.Write());
    KeyMessage read(1030);
    read.GetBuffer().Assign(written.GetBuffer());
    // The stream is well formed and holds 5 and 7; only its type 1031 differs from the 1030 the
    // reader was made for. Both keys staying zero shows that the type is compared before a key is
    // stored.
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, read.Read());
    EXPECT_EQ(0, read.m_key);
    EXPECT_EQ(0, read.m_secondKey);
}

TEST(MessagePayloadTest, ShortStreamsFailAndKeepWhatWasReadBeforeTheFailure) {
    KeyMessage read(3);
    // The second key has only two of its four bytes. The first key, 41, is complete and stays in
    // the payload although Read() fails, so a caller must look at the return code and not at the
    // fields.
    Fill(read, PayloadBytes().Int(3).Int(41).Short(0));
    EXPECT_NE(0, read.Read());
    EXPECT_EQ(41, read.m_key);
    EXPECT_EQ(0, read.m_secondKey);

    KeyArrMessage keys(6);
    // The count promises three keys but the stream ends after 10 and 11. The two that were read
    // remain in the array.
    Fill(keys, PayloadBytes().Int(6).Int(3).Int(10).Int(11));
    EXPECT_NE(0, keys.Read());
    ASSERT_EQ(2, keys.m_keys.GetCount());
    EXPECT_EQ(11, keys.m_keys.GetAt(1));
}

TEST(MessagePayloadTest, NegativeCountsAreABrokenStream) {
    KeyArrMessage keys(6);
    // The word after the count is the number that follows the keys in this message, so the stream
    // is not cut short at the count: the -1 itself has to be refused.
    Fill(keys, PayloadBytes().Int(6).Int(-1).Int(0));
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, keys.Read());

    LBArrayMessage list(12);
    Fill(list, PayloadBytes().Int(12).Int(-4));
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, list.Read());

    UIDListMessage handles(10);
    Fill(handles, PayloadBytes().Int(10).Int(-2));
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, handles.Read());
    EXPECT_EQ(0, handles.m_handles.GetCount());

    DataSetArrMessage sets(2);
    Fill(sets, PayloadBytes().Int(2).Int(-1));
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, sets.Read());
}

TEST(MessagePayloadTest, PlhMessageWritesTwentyFourBytesBeforeItsText) {
    // The 64-bit code is chosen with different halves, 1 and 2, so that swapped words would show.
    // After it come three 32-bit values and two 16-bit ones: 8 + 12 + 4 = 24 bytes.
    PlhMessage empty(8, 0x0000000100000002LL, 0, 4711, 12, 3, 0, ZTWString());
    PayloadBytes expected = PayloadBytes().Int(8).Int(1).Int(2).Int(0).Int(4711).Int(12).Short(3).Short(0);
    // An empty text still writes its length, a 32-bit zero. The length is added to a copy, so
    // expected itself keeps only the part before the text.
    EXPECT_EQ(Hex(PayloadBytes(expected).Int(0)), Hex(Written(empty)));

    PlhMessage texted(8, -2, 1, 2, 3, -4, 5, W(u"Ä1"));
    const std::vector<uint8_t> bytes = Written(texted);
    // Type, fixed part, text length, then two UTF-16 units of two bytes: 4 + 24 + 4 + 4 = 36.
    ASSERT_EQ(4u + 24u + 4u + 2u * 2u, bytes.size());
    // The text part starts at offset 28, behind the type and the fixed part. Its length counts
    // characters, not bytes: 2 for four bytes of text.
    EXPECT_EQ(Hex(PayloadBytes().Int(2).Short(static_cast<int16_t>(u'Ä')).Short(u'1')),
              Hex(std::vector<uint8_t>(bytes.begin() + 28, bytes.end())));

    PlhMessage read(8);
    read.GetBuffer().Assign(texted.GetBuffer());
    ASSERT_EQ(0, read.Read());
    // A negative code comes back only if both 32-bit halves are joined again without losing the
    // sign.
    EXPECT_EQ(-2, read.m_code);
    EXPECT_EQ(3, read.m_value3);
    EXPECT_EQ(-4, read.m_short1);
    EXPECT_EQ(5, read.m_short2);
    EXPECT_EQ(u"Ä1", U(read.m_text));
}

TEST(MessagePayloadTest, KeyPointMessageComesBackWithinSixDecimals) {
    KeyPointMessage written(1113, 77, 3, 12.5, -0.1234567);
    const std::vector<uint8_t> bytes = Written(written);
    // Type and keys, then each coordinate as a counted 8-bit text.
    const std::vector<uint8_t> head = PayloadBytes().Int(1113).Int(77).Int(3);
    // Guards the fixed offsets below: bytes 12 and 13 hold the length of the first coordinate's
    // text and must exist before they are indexed.
    ASSERT_GT(bytes.size(), head.size() + 2);
    EXPECT_EQ(Hex(head), Hex(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 12)));
    // The length is 16 bits, high byte first. For "12.5" the bytes are 00 04, which gives 4, and
    // the text covers offsets 14 to 17.
    const int32_t length = bytes[12] << 8 | bytes[13];
    EXPECT_EQ("12.5", std::string(bytes.begin() + 14, bytes.begin() + 14 + length));

    KeyPointMessage read(1113);
    read.GetBuffer().Assign(written.GetBuffer());
    ASSERT_EQ(0, read.Read());
    EXPECT_EQ(77, read.m_key);
    EXPECT_EQ(3, read.m_secondKey);
    // 12.5 has an exact binary form and a short decimal text, so it must return unchanged. The
    // seven decimals of the other coordinate do not all survive the text, hence the tolerance
    // there.
    EXPECT_DOUBLE_EQ(12.5, read.m_x);
    EXPECT_NEAR(-0.1234567, read.m_y, 1e-6);
}

TEST(MessagePayloadTest, FileMessageWritesKeyPathAndNumber) {
    FileMessage written(1095, 9, W(u"/d/a.ind"), -3);
    // The number stands behind a path of variable length, so a path read with a wrong length would
    // also spoil the -3 checked below.
    EXPECT_EQ(Hex(PayloadBytes().Int(1095).Int(9).Text(u"/d/a.ind").Int(-3)), Hex(Written(written)));

    FileMessage read(1095);
    read.GetBuffer().Assign(written.GetBuffer());
    ASSERT_EQ(0, read.Read());
    EXPECT_EQ(9, read.m_key);
    EXPECT_EQ(u"/d/a.ind", U(read.m_path));
    EXPECT_EQ(-3, read.m_number);
}

// Builds a key array in one expression. It checks with EXPECT because ASSERT returns without a
// value and cannot be used in a function that returns one.
ZTKeyArr Keys(std::initializer_list<int32_t> keys) {
    ZTKeyArr out;
    for (int32_t key : keys)
        EXPECT_EQ(0, out.Add(key));
    return out;
}

TEST(MessagePayloadTest, KeyArraysTravelAsCountAndKeys) {
    // Without keys the message still writes the zero count and the number after the keys, so the
    // layout does not depend on whether the array is empty.
    KeyArrMessage empty(6, ZTKeyArr(), 0);
    EXPECT_EQ(Hex(PayloadBytes().Int(6).Int(0).Int(0)), Hex(Written(empty)));

    KeyArrMessage some(6, Keys({4, -1}), 8);
    EXPECT_EQ(Hex(PayloadBytes().Int(6).Int(2).Int(4).Int(-1).Int(8)), Hex(Written(some)));

    // Three arrays follow one another, each with its own count and with no number at the end. The
    // keys differ in size per array (1, 10, 100), so arrays read back into the wrong member would
    // be noticed.
    DlgSelectDocumentMessage documents(9, Keys({1, 2}), Keys({10, 20}), Keys({100, 200}));
    EXPECT_EQ(Hex(PayloadBytes().Int(9).Int(2).Int(1).Int(2).Int(2).Int(10).Int(20).Int(2).Int(100).Int(200)),
              Hex(Written(documents)));
    DlgSelectDocumentMessage read(9);
    read.GetBuffer().Assign(documents.GetBuffer());
    ASSERT_EQ(0, read.Read());
    EXPECT_TRUE(read.m_files.IsEqual(Keys({1, 2})));
    EXPECT_TRUE(read.m_variants.IsEqual(Keys({10, 20})));
    EXPECT_TRUE(read.m_paginations.IsEqual(Keys({100, 200})));
}

TEST(MessagePayloadTest, ListBoxEntriesTravelAsKeyAndText) {
    LBArray2 list;
    // Add() takes the text first, while the stream carries the key first.
    ASSERT_EQ(0, list.Add(W(u"Erste"), 3));
    // An entry with an empty text must keep its place and its key. It also stands last, so the -7
    // is found only if the text before it was consumed exactly.
    ASSERT_EQ(0, list.Add(W(u""), -7));
    LBArrayMessage written(12, list);
    EXPECT_EQ(Hex(PayloadBytes().Int(12).Int(2).Int(3).Text(u"Erste").Int(-7).Text(u"")), Hex(Written(written)));

    LBArrayMessage read(12);
    read.GetBuffer().Assign(written.GetBuffer());
    ASSERT_EQ(0, read.Read());
    ASSERT_EQ(2, read.m_list.GetCount());
    EXPECT_EQ(3, read.m_list.GetKeyAt(0));
    EXPECT_EQ(u"Erste", U(*read.m_list.GetTextAt(0)));
    EXPECT_EQ(-7, read.m_list.GetKeyAt(1));
}

TEST(MessagePayloadTest, HandlesTravelAsIdThenDatabaseWord) {
    const IxUIDRef frame(0x1000, 0x21);
    const IxUIDRef story(0x1000, 0x22);
    TextRangeMessage range(11, frame, story, 3, 9, 40);
    PayloadBytes expected = PayloadBytes().Int(11);
    // Handle() appends to expected itself, so its return value can be dropped here. The whole
    // range takes 4 + 16 + 16 + 12 = 48 bytes.
    Handle(expected, frame);
    Handle(expected, story);
    EXPECT_EQ(Hex(expected.Int(3).Int(9).Int(40)), Hex(Written(range)));

    TextRangeMessage readRange(11);
    readRange.GetBuffer().Assign(range.GetBuffer());
    ASSERT_EQ(0, readRange.Read());
    EXPECT_EQ(frame, readRange.m_frame);
    EXPECT_EQ(story, readRange.m_story);
    EXPECT_EQ(40, readRange.m_length);

    UIDMessage document(1, frame);
    PayloadBytes one = PayloadBytes().Int(1);
    EXPECT_EQ(Hex(Handle(one, frame)), Hex(Written(document)));
    UIDMessage readDocument(1);
    // The handle is null before the read, so the equality at the end can come only from the
    // stream.
    EXPECT_TRUE(readDocument.m_handle.IsNull());
    readDocument.GetBuffer().Assign(document.GetBuffer());
    ASSERT_EQ(0, readDocument.Read());
    EXPECT_EQ(frame, readDocument.m_handle);
}

TEST(MessagePayloadTest, HandleListReadReplacesTheHandlesItHeld) {
    IxUIDRefList handles;
    ASSERT_EQ(0, handles.Add(IxUIDRef(0x2000, 5)));
    ASSERT_EQ(0, handles.Add(IxUIDRef(0x3000, 6)));
    UIDListMessage written(9, handles);
    PayloadBytes expected = PayloadBytes().Int(9).Int(2);
    Handle(expected, IxUIDRef(0x2000, 5));
    EXPECT_EQ(Hex(Handle(expected, IxUIDRef(0x3000, 6))), Hex(Written(written)));

    // Three handles are held before the read and two arrive. A read that appended would end with
    // five, and one that overwrote in place would leave the third behind.
    IxUIDRefList held;
    for (int64_t id : {70, 71, 72})
        ASSERT_EQ(0, held.Add(IxUIDRef(0x4000, id)));
    UIDListMessage read(9, held);
    read.GetBuffer().Assign(written.GetBuffer());
    ASSERT_EQ(0, read.Read());
    ASSERT_EQ(2, read.m_handles.GetCount());
    EXPECT_EQ(IxUIDRef(0x2000, 5), *read.m_handles.GetAt(0));
    EXPECT_EQ(IxUIDRef(0x3000, 6), *read.m_handles.GetAt(1));
}

// One key of a class and the columns it travels with, as int32 or int16 values.
struct KeyCase {
    // Makes a new key on the heap at each call; the caller has to take ownership, as AddOwned()
    // does in the test below.
    std::function<ZTDataSet2 *()> make;
    // Appends the bytes expected for that key, the class id first and then its columns in stream
    // order.
    std::function<void(PayloadBytes &)> columns;
};

// Wraps a fill function into a factory for one key class. Key must be named by the caller, as it
// cannot be deduced from a lambda. The fill function is captured by value because the factory is
// called long after Make() has returned.
template <class Key> std::function<ZTDataSet2 *()> Make(std::function<void(Key &)> fill) {
    return [fill] {
        auto *key = new Key;
        // Clears before filling, so that a column the case does not set has a defined value.
        key->Clear();
        fill(*key);
        return key;
    };
}

// One case per key class, in the order they are written. The values differ between classes and
// between the columns of a class, so two swapped columns or a wrong class change the bytes.
std::vector<KeyCase> EveryKeyClass() {
    return {
        {Make<aflKeyObj>([](aflKeyObj &k) {
             k.aflartkeyi = 11;
             k.aflftykeyi = 12;
             k.aflkavkeyi = 13;
         }),
         [](PayloadBytes &b) { b.Int(3015).Int(11).Int(12).Int(13); }},
        {Make<artKeyObj>([](artKeyObj &k) {
             k.artkeyi = 21;
             k.artkavkeyi = 22;
         }),
         [](PayloadBytes &b) { b.Int(3024).Int(21).Int(22); }},
        {Make<cwoKeyObj>([](cwoKeyObj &k) {
             k.cwokeyi = 31;
             k.cwokvtkeyi = 32;
         }),
         [](PayloadBytes &b) { b.Int(3077).Int(31).Int(32); }},
        {Make<dokKeyObj>([](dokKeyObj &k) {
             k.dokkeyi = 41;
             k.dokkavkeyi = 42;
         }),
         [](PayloadBytes &b) { b.Int(3089).Int(41).Int(42); }},
        {Make<dvaKeyObj>([](dvaKeyObj &k) { k.dvakeyi = 51; }), [](PayloadBytes &b) { b.Int(3098).Int(51); }},
        {Make<dvfKeyObj>([](dvfKeyObj &k) { k.dvfkeyi = 61; }), [](PayloadBytes &b) { b.Int(3102).Int(61); }},
        {Make<hirKeyObj>([](hirKeyObj &k) {
             k.hirkeyi = 71;
             k.hirvarkeyi = 72;
         }),
         [](PayloadBytes &b) { b.Int(3140).Int(71).Int(72); }},
        {Make<komKeyObj>([](komKeyObj &k) {
             k.komkeyi = 81;
             k.komkavkeyi = 82;
         }),
         [](PayloadBytes &b) { b.Int(3176).Int(81).Int(82); }},
        {Make<korKeyObj>([](korKeyObj &k) {
             k.korkeyi = 91;
             k.korsdskeyi = 92;
         }),
         [](PayloadBytes &b) { b.Int(3179).Int(91).Int(92); }},
        {Make<kypKeyObj>([](kypKeyObj &k) {
             k.kypkeyi = 101;
             k.kypkvtkeyi = 102;
         }),
         [](PayloadBytes &b) { b.Int(3189).Int(101).Int(102); }},
        {Make<lovKeyObj>([](lovKeyObj &k) { k.lovkeyi = 111; }), [](PayloadBytes &b) { b.Int(3207).Int(111); }},
        {Make<proKeyObj>([](proKeyObj &k) {
             k.prokeyi = 121;
             k.prokavkeyi = 122;
         }),
         [](PayloadBytes &b) { b.Int(3258).Int(121).Int(122); }},
        {Make<prsKeyObj>([](prsKeyObj &k) {
             k.prsartkeyi = 131;
             k.prskavkeyi = 132;
             // This column is 16 bits wide, unlike the keys beside it, and negative to check the
             // sign: -133 is written as FF 7B.
             k.prsnums = -133;
         }),
         [](PayloadBytes &b) { b.Int(3261).Int(131).Int(132).Short(-133); }},
        {Make<rafKeyObj>([](rafKeyObj &k) { k.rafkeyi = 141; }), [](PayloadBytes &b) { b.Int(3274).Int(141); }},
        {Make<rakKeyObj>([](rakKeyObj &k) { k.rakkeyi = 151; }), [](PayloadBytes &b) { b.Int(3276).Int(151); }},
        {Make<rasKeyObj>([](rasKeyObj &k) { k.raskeyi = 161; }), [](PayloadBytes &b) { b.Int(3278).Int(161); }},
        {Make<rfpKeyObj>([](rfpKeyObj &k) {
             k.rfpraskeyi = 171;
             // Another 16-bit column; written as 32 bits it would shift the class id of the next
             // key.
             k.rfprfns = 172;
         }),
         [](PayloadBytes &b) { b.Int(3287).Int(171).Short(172); }},
        {Make<rkpKeyObj>([](rkpKeyObj &k) { k.rkpkeyi = 181; }), [](PayloadBytes &b) { b.Int(3291).Int(181); }},
        {Make<thiKeyObj>([](thiKeyObj &k) { k.thikeyi = 191; }), [](PayloadBytes &b) { b.Int(3352).Int(191); }},
        {Make<bldKeyObj>([](bldKeyObj &k) { k.bldkeyi = 201; }), [](PayloadBytes &b) { b.Int(3526).Int(201); }},
    };
}

TEST(MessagePayloadTest, DataSetArrMessageWritesEveryKeyClassWithExactlyItsColumns) {
    ZTObjArr keys;
    PayloadBytes expected = PayloadBytes().Int(1025);
    const std::vector<KeyCase> cases = EveryKeyClass();
    // The count stands before the first key, so it is appended ahead of the loop that collects the
    // columns.
    expected.Int(static_cast<int32_t>(cases.size()));
    for (const KeyCase &c : cases) {
        ASSERT_EQ(0, keys.AddOwned(c.make()));
        c.columns(expected);
    }
    DataSetArrMessage written(1025, keys);
    const std::vector<uint8_t> bytes = Written(written);
    EXPECT_EQ(Hex(expected), Hex(bytes));

    DataSetArrMessage read(1025);
    read.GetBuffer().Assign(written.GetBuffer());
    ASSERT_EQ(0, read.Read());
    ASSERT_EQ(keys.GetCount(), read.m_keys.GetCount());
    // Only the classes are compared here; the column values are covered by writing the read keys
    // again and comparing the bytes.
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        EXPECT_EQ(static_cast<ZTDataSet2 *>(keys.GetAt(i))->GetClassId(),
                  static_cast<ZTDataSet2 *>(read.m_keys.GetAt(i))->GetClassId());
    // Same classes and values in the same order write the same bytes again.
    read.ClearBuffer();
    EXPECT_EQ(Hex(bytes), Hex(Written(read)));
}

TEST(MessagePayloadTest, ArticleFieldValueComesBackWithEachValueInItsOwnColumn) {
    ZTObjArr keys;
    auto *value = new aflKeyObj;
    value->aflartkeyi = 500;
    value->aflftykeyi = 600;
    value->aflkavkeyi = 700;
    ASSERT_EQ(0, keys.AddOwned(value));
    DataSetArrMessage written(1035, keys);
    // Written out by hand as a check on the table above: type 1035 is 04 0B, one key, class 3015
    // is 0B C7, then 500, 600 and 700 as 01 F4, 02 58 and 02 BC.
    EXPECT_EQ("00 00 04 0B 00 00 00 01 00 00 0B C7 00 00 01 F4 00 00 02 58 00 00 02 BC", Hex(Written(written)));

    DataSetArrMessage read(1035);
    read.GetBuffer().Assign(written.GetBuffer());
    ASSERT_EQ(0, read.Read());
    ASSERT_EQ(1, read.m_keys.GetCount());
    const auto *back = dynamic_cast<aflKeyObj *>(read.m_keys.GetAt(0));
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(500, back->aflartkeyi);
    EXPECT_EQ(600, back->aflftykeyi);
    EXPECT_EQ(700, back->aflkavkeyi);
}

// A key class the stream does not know is left out of the count as well as the bytes, so the
// keys after it still read.
TEST(MessagePayloadTest, DataSetArrMessageCountsOnlyTheKeysItWrites) {
    // A valid key object whose class id the stream does not know. Clone() is overridden as well,
    // since a clone made by the base class would be a plain dvaKeyObj with a known id.
    class OtherKey : public dvaKeyObj {
    public:
        int32_t GetClassId() const override { return 9999; }
        OtherKey *Clone() const override { return new OtherKey(*this); }
    };
    ZTObjArr keys;
    auto *first = new dvfKeyObj;
    first->dvfkeyi = 1;
    // Placed between two known keys, so that anything written for it would disturb the key behind
    // it.
    auto *other = new OtherKey;
    other->dvakeyi = 2;
    auto *last = new rasKeyObj;
    last->raskeyi = 3;
    ASSERT_EQ(0, keys.AddOwned(first));
    ASSERT_EQ(0, keys.AddOwned(other));
    ASSERT_EQ(0, keys.AddOwned(last));
    DataSetArrMessage written(2, keys);
    // Three keys go in, but the count is 2 and class 3278 follows directly on the key of class
    // 3102.
    EXPECT_EQ(Hex(PayloadBytes().Int(2).Int(2).Int(3102).Int(1).Int(3278).Int(3)), Hex(Written(written)));

    DataSetArrMessage read(2);
    read.GetBuffer().Assign(written.GetBuffer());
    ASSERT_EQ(0, read.Read());
    ASSERT_EQ(2, read.m_keys.GetCount());
    EXPECT_EQ(3, dynamic_cast<rasKeyObj *>(read.m_keys.GetAt(1))->raskeyi);
}

TEST(MessagePayloadTest, DataSetArrMessageReadEmptiesTheArrayAndSkipsUnknownClasses) {
    ZTObjArr held;
    ASSERT_EQ(0, held.AddOwned(new proKeyObj));
    DataSetArrMessage read(23, held);
    // Here the count of 2 includes the unknown class 4242, which carries no columns. Only its id
    // is consumed, so the next word, 3098, is read as a class id again and 8 as its key. One key
    // results, and the one held before is gone.
    Fill(read, PayloadBytes().Int(23).Int(2).Int(4242).Int(3098).Int(8));
    ASSERT_EQ(0, read.Read());
    ASSERT_EQ(1, read.m_keys.GetCount());
    EXPECT_EQ(8, dynamic_cast<dvaKeyObj *>(read.m_keys.GetAt(0))->dvakeyi);
}

} // namespace message_payload_test
