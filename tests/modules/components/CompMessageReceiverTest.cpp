/*
 * Serialized payloads are handed to a ModCompMsgEventReceiverUI, and the calls it then makes on a
 * recording set of palette views are compared as ordered strings. KeysPayload or a KeyMessage
 * supplies the bytes, Deliver wraps them in a reader and calls OnMessage, and RecordingViews logs
 * what comes out the other side. The log just grows, so the tests clear it before a delivery that
 * is to be judged by itself. The order within the log is part of what is checked.
 */
#include "app/core/MessageIds.h"
#include "modules/compui/ModCompMsgEventReceiverUI.h"

#include "app/core/DataSetArrMessage.h"
#include "app/core/KeyMessage.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/stream/ZTBuffer.h"
#include "datamodel/komData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/storage/IxStorageData.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Receiver = ModCompMsgEventReceiverUI;

// Records what the receiver asks of the palettes; elements by component key.
class RecordingViews : public CompMessageViews {
public:
    // The variant is written even when the answer is false, so a receiver that ignored the return
    // value would carry on with variant 7 and leave calls in the log.
    bool GetFrontVariant(int32_t &prokavkeyi) override {
        prokavkeyi = variant;
        return dbContext;
    }
    // Looks up by the component key alone; the variant key plays no part. A key missing from the
    // map gives 0, as 999 does in the selection test.
    int32_t GetElementOf(const komKeyObj &component) override {
        const auto it = elements.find(component.komkeyi);
        return it == elements.end() ? 0 : it->second;
    }
    void UpdateElementListFromFrontDocument(int32_t document, int32_t components) override {
        calls.push_back("list " + std::to_string(document) + "," + std::to_string(components));
    }
    void SelectElement(int32_t prokeyi, int32_t prokavkeyi) override {
        calls.push_back("select " + std::to_string(prokeyi) + "/" + std::to_string(prokavkeyi));
    }
    // The cast is unchecked, so the array must hold komKeyObj entries. An empty array logs the
    // bare word "keys".
    void SetComponentKeys(const ZTObjArr &components) override {
        std::string text = "keys";
        for (int32_t i = 0; i < components.GetCount(); ++i) {
            const auto &key = static_cast<const komKeyObj &>(*components.GetAt(i));
            text += " " + std::to_string(key.komkeyi) + "/" + std::to_string(key.komkavkeyi);
        }
        calls.push_back(text);
    }
    void UpdateCompArtAssignments() override { calls.push_back("articles"); }
    void UpdateSpellcheck() override { calls.push_back("spell"); }

    // What the views answer; a test may change these between deliveries. 101 and 102 share element
    // 11 while 103 belongs to 12, which gives both a one-element and a two-element selection.
    bool dbContext = true;
    int32_t variant = 7;
    std::map<int32_t, int32_t> elements{{101, 11}, {102, 11}, {103, 12}};
    std::vector<std::string> calls;
};

// Uses EXPECT rather than ASSERT because a fatal assertion cannot be used in a function that
// returns a value.
ZTBuffer KeysPayload(int32_t id, const std::vector<int32_t> &components) {
    ZTObjArr keys;
    for (int32_t key : components)
        EXPECT_EQ(keys.Add(komKeyObj(key, 7)), 0);
    DataSetArrMessage message(id, keys);
    EXPECT_EQ(message.Write(), 0);
    ZTBuffer copy;
    // The message ends with this function, so its bytes go into a buffer that the caller keeps.
    EXPECT_EQ(copy.SetData(message.GetBuffer().GetData(), message.GetBuffer().GetSize()), 0);
    return copy;
}

// Each delivery gets a fresh reader that starts at the front of the payload, so one payload can be
// delivered several times and under several ids. The result is the receiver's error code, 0 for
// success.
int32_t Deliver(Receiver &receiver, int32_t id, const ZTBuffer &payload) {
    IxStorageReader reader(&payload);
    return receiver.OnMessage(id, reader);
}

using Calls = std::vector<std::string>;

TEST(CompMessageReceiverTest, SubscribesEveryIdOnceAndRefreshesThePalettesEachMessageConcerns) {
    RecordingViews views;
    Receiver receiver(views);
    ASSERT_EQ(receiver.SubscribeAll(), 0);
    for (int32_t id : Receiver::kIds)
        EXPECT_TRUE(receiver.IsSubscribed(id)) << id;

    // None of the ids in this table may need a payload: with nothing to read they must still
    // return 0. An id the receiver does not handle, such as 4711, is no error either.
    const ZTBuffer empty;
    const struct {
        int32_t id;
        Calls calls;
    } cases[] = {
        {MessageIds::kLayoutSelectionChanged, {"list 0,0", "spell"}},
        {MessageIds::kCurrentArticles, {"list 0,0", "spell"}},
        {MessageIds::kCurrentInternetTextContext, {"list 0,0", "spell"}},
        {MessageIds::kCurrentDocumentFile, {"list 1,0", "spell"}},
        {MessageIds::kPlacedComponentsChanged, {"list 0,1", "articles", "spell"}},
        {MessageIds::kCurrentAttributes, {}},
        {4711, {}},
    };
    for (const auto &c : cases) {
        views.calls.clear();
        EXPECT_EQ(Deliver(receiver, c.id, empty), 0) << c.id;
        EXPECT_EQ(views.calls, c.calls) << c.id;
    }
}

TEST(CompMessageReceiverTest, CurrentComponentsSelectTheirElementOnlyWhenThereIsExactlyOne) {
    RecordingViews views;
    Receiver receiver(views);
    const int32_t id = MessageIds::kCurrentComponentsFromSelection;
    const struct {
        std::vector<int32_t> components;
        Calls calls;
    } cases[] = {
        // Two components of one element, and one that no longer exists.
        {{101, 102, 999}, {"select 11/7", "keys 101/7 102/7 999/7", "articles"}},
        // Two elements: none is selected, the keys are still set.
        {{101, 103}, {"keys 101/7 103/7", "articles"}},
        // No keys: the list follows the front document instead.
        {{}, {"list 1,0", "articles"}},
    };
    for (const auto &c : cases) {
        views.calls.clear();
        EXPECT_EQ(Deliver(receiver, id, KeysPayload(id, c.components)), 0);
        EXPECT_EQ(views.calls, c.calls) << c.components.size();
    }

    // Without a database context of the front document nothing happens, for either message.
    views.dbContext = false;
    // The last round of the loop left its calls in the log. Both deliveries below are judged by
    // the one check for an empty log.
    views.calls.clear();
    EXPECT_EQ(Deliver(receiver, id, KeysPayload(id, {101})), 0);
    EXPECT_EQ(Deliver(receiver, MessageIds::kCurrentComponents, KeysPayload(MessageIds::kCurrentComponents, {101})), 0);
    EXPECT_TRUE(views.calls.empty());

    views.dbContext = true;
    // Component 103 belongs to element 12, yet no select call is expected: this id sets the keys
    // and also runs the spell check, unlike the selection id above.
    EXPECT_EQ(Deliver(receiver, MessageIds::kCurrentComponents, KeysPayload(MessageIds::kCurrentComponents, {103})), 0);
    EXPECT_EQ(views.calls, (Calls{"keys 103/7", "articles", "spell"}));
}

TEST(CompMessageReceiverTest, AMadeComponentBecomesTheListsKeysAndAPayloadThatDoesNotReadStopsTheDelivery) {
    RecordingViews views;
    Receiver receiver(views);
    // The variant 3 differs from the front document's 7, so "keys 55/3" shows that the pair is
    // taken from the message.
    KeyMessage made(MessageIds::kComponentCreated, 55, 3);
    ASSERT_EQ(made.Write(), 0);
    EXPECT_EQ(Deliver(receiver, MessageIds::kComponentCreated, made.GetBuffer()), 0);
    EXPECT_EQ(views.calls, (Calls{"keys 55/3", "articles"}));

    const ZTBuffer keys = KeysPayload(MessageIds::kCurrentElements, {101});
    views.calls.clear();
    EXPECT_EQ(Deliver(receiver, MessageIds::kCurrentElements, keys), 0);
    EXPECT_EQ(views.calls, (Calls{"articles"}));

    // Cut payloads: the reader's error comes back and no palette is touched.
    ZTBuffer cutKeys;
    // Three bytes short, the payload starts validly and ends before its data is complete, so the
    // error arises in the middle of reading.
    ASSERT_EQ(cutKeys.SetData(keys.GetData(), keys.GetSize() - 3), 0);
    ZTBuffer cutKey;
    ASSERT_EQ(cutKey.SetData(made.GetBuffer().GetData(), made.GetBuffer().GetSize() - 3), 0);
    // Cleared once for four failing deliveries; a call made by one of them before its error would
    // show in the final check.
    views.calls.clear();
    for (int32_t id :
         {MessageIds::kCurrentComponentsFromSelection, MessageIds::kCurrentElements, MessageIds::kCurrentComponents})
        EXPECT_NE(Deliver(receiver, id, cutKeys), 0) << id;
    EXPECT_NE(Deliver(receiver, MessageIds::kComponentCreated, cutKey), 0);
    EXPECT_TRUE(views.calls.empty());
}

} // namespace
