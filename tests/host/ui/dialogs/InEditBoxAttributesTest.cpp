#include "host/ui/dialogs/InEditBoxAttributes.h"

#include "host/ui/dialogs/InImageButtonTip.h"
#include "platform/hostsim/runtime/ClassTable.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/StreamUtil.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

#include <gtest/gtest.h>

namespace in_edit_box_attributes_test {

// A companion record under the plug-in's id 0xAD026 that keeps what it was told.
class Companion : public CPMUnknown<IEditBoxAttributes> {
public:
    explicit Companion(IPMUnknown *boss) : CPMUnknown<IEditBoxAttributes>(boss) {}
    void SetIDValue(const uint32_t &) override {}
    uint32_t GetIDValue() const override { return 0; }
    // Both real setters raise the same counter, so a zero count proves that neither value was
    // passed on.
    void SetFirstReal(double) override { ++realCalls; }
    double GetFirstReal() const override { return 0; }
    void SetSecondReal(double) override { ++realCalls; }
    double GetSecondReal() const override { return 0; }
    int32_t GetIntValue() const override { return 0; }
    void SetIntValue(int32_t) override {}
    bool16 GetFirstFlag() const override { return firstFlag; }
    void SetFirstFlag(bool16 value) override { firstFlag = value; }
    bool16 GetSecondFlag() const override { return 0; }
    void SetSecondFlag(bool16 value) override { secondFlag = value; }
    void SetPointers(void *a, void *b) override {
        first = a;
        second = b;
    }
    void *GetFirstPointer() const override { return first; }
    void *GetSecondPointer() const override { return second; }
    bool16 GetThirdFlag() const override { return 0; }
    virtual ~Companion() = default;

    // The flags start at -1, a value the test never sets, so "never told" can be told apart from
    // "told 0".
    bool16 firstFlag = -1;
    bool16 secondFlag = -1;
    int32_t realCalls = 0;
    void *first = nullptr;
    void *second = nullptr;
};

// These class and implementation ids appear again as plain hex in the resource text in SetUp. A
// changed constant needs the same change there, or Make asks for a class that was not defined.
constexpr ClassID kAlone = 0x7F7E01;
constexpr ClassID kWithCompanion = 0x7F7E02;
constexpr ClassID kTipped = 0x7F7E03;
constexpr ClassID kUntipped = 0x7F7E04;
constexpr ImplementationID kCompanionImpl = 0x7F7E10;
constexpr ImplementationID kTipTextImpl = 0x7F7E11;

// The tip text a picture button carries.
class TipText : public CPMUnknown<IStringData> {
public:
    explicit TipText(IPMUnknown *boss) : CPMUnknown<IStringData>(boss) {}
    void Set(const PMString &text) override { fText = text; }
    PMString GetString() const override { return fText; }
    virtual ~TipText() = default;

private:
    PMString fText;
};

class EditBoxTest : public ::testing::Test {
protected:
    // The order matters: the plug-in's own classes come first, then the two test implementations,
    // then the classes that refer to them by id.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        hostsim::HostRuntime &rt = host.Host();
        ASSERT_TRUE(rt.Implementations().Add(
            MakeFactoryRecord<Companion, IEditBoxAttributes>(kCompanionImpl, "Companion"), IxPlugin::PluginId));
        ASSERT_TRUE(rt.Implementations().Add(MakeFactoryRecord<TipText, IStringData>(kTipTextImpl, "TipText"),
                                             IxPlugin::PluginId));
        std::vector<hostsim::ClassEdit> edits;
        // EditAlone and Untipped are the same as their partners except that they lack the
        // companion (0xAD026) or the tip text (0x1007). A difference in behaviour within a pair
        // therefore comes from that one interface.
        ASSERT_TRUE(hostsim::ParseClassResource("class 0x7F7E01 EditAlone\n"
                                                "    interface 0x7F0603 implementation 0xAD08A\n"
                                                "class 0x7F7E02 EditWithCompanion\n"
                                                "    interface 0x7F0603 implementation 0xAD08A\n"
                                                "    interface 0xAD026 implementation 0x7F7E10\n"
                                                "class 0x7F7E03 Tipped\n"
                                                "    interface 0x7F0604 implementation 0xAD074\n"
                                                "    interface 0x1007 implementation 0x7F7E11\n"
                                                "class 0x7F7E04 Untipped\n"
                                                "    interface 0x7F0604 implementation 0xAD074\n",
                                                edits, error))
            << error;
        for (const hostsim::ClassEdit &edit : edits)
            rt.Classes().Apply(edit, IxPlugin::PluginId);
    }

    // The cast is unchecked and relies on CreateObject being asked for the default id of the same
    // interface I. Callers test the result before they use it where creation itself is in
    // question.
    template <class I> InterfacePtr<I> Make(ClassID cls) {
        return InterfacePtr<I>(static_cast<I *>(CreateObject(cls, I::kDefaultIID)));
    }

    testsupport::HostDriver host;
};

// The record's streamed bytes.
std::vector<uint8_t> Streamed(IEditBoxAttributes *record) {
    // The byte store is declared before the stream that writes into it, so it is destroyed after
    // the stream.
    std::unique_ptr<IXferBytes> bytes(StreamUtil::CreateMemoryBytes());
    InterfacePtr<IPMStream> stream(StreamUtil::CreateMemoryStreamWrite(bytes.get()));
    // The unchecked cast needs a record implemented by 0xAD08A. A Companion has the same interface
    // but must not be passed here.
    static_cast<InEditBoxAttributes *>(record)->ReadWrite(*stream, hostid::kImpl_AD08A);
    stream->Flush();
    // Room for 64 bytes, cut down to the number actually read. The 30 byte record fits, while one
    // that grew past 64 would be compared incomplete.
    std::vector<uint8_t> out(64);
    // Writing left the position behind the last byte, so reading has to start over from the front.
    bytes->Seek(0, IXferBytes::kSeekFromStart);
    out.resize(bytes->Read(out.data(), static_cast<uint32_t>(out.size())));
    return out;
}

TEST_F(EditBoxTest, AFreshRecordStreamsItsDefaultsAndReadsBackWhatWasWritten) {
    InterfacePtr<IEditBoxAttributes> record = Make<IEditBoxAttributes>(kAlone);
    ASSERT_TRUE(record);
    // Id, two reals, integer, then the flags 0, 1, 0: 4 + 8 + 8 + 4 + 3 * 2 bytes.
    std::vector<uint8_t> expected(30, 0);
    // The fields start at 0, 4, 12 and 20, and the flags at 24, 26 and 28. Index 27 is thus the
    // second byte of the second flag, and the 1 there shows that the high byte is written first.
    expected[29 - 2] = 1;
    EXPECT_EQ(Streamed(record.get()), expected);

    // Four different bytes make the order visible: the id must come out as 1, 2, 3, 4.
    record->SetIDValue(0x01020304);
    record->SetFirstReal(1.5);
    record->SetSecondReal(-2);
    record->SetIntValue(-7);
    // Both flags are set against their defaults of 0 and 1, so the copy can hold these values only
    // if it read them from the stream.
    record->SetFirstFlag(1);
    record->SetSecondFlag(0);
    const std::vector<uint8_t> written = Streamed(record.get());
    EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.begin() + 4), (std::vector<uint8_t>{1, 2, 3, 4}));

    InterfacePtr<IEditBoxAttributes> copy = Make<IEditBoxAttributes>(kAlone);
    std::unique_ptr<IXferBytes> bytes(StreamUtil::CreateMemoryBytes());
    ASSERT_EQ(bytes->Write(written.data(), static_cast<uint32_t>(written.size())), written.size());
    bytes->Seek(0, IXferBytes::kSeekFromStart);
    InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(bytes.get()));
    // The same ReadWrite now fills the record, because it is given a reading stream.
    static_cast<InEditBoxAttributes *>(copy.get())->ReadWrite(*in, hostid::kImpl_AD08A);
    EXPECT_EQ(copy->GetIDValue(), 0x01020304u);
    EXPECT_EQ(copy->GetFirstReal(), 1.5);
    EXPECT_EQ(copy->GetSecondReal(), -2.0);
    EXPECT_EQ(copy->GetIntValue(), -7);
    EXPECT_EQ(copy->GetFirstFlag(), 1);
    EXPECT_EQ(copy->GetSecondFlag(), 0);
    EXPECT_EQ(copy->GetThirdFlag(), 0);
}

TEST_F(EditBoxTest, TheFirstFlagAndThePointersReachTheCompanionAndThePointersComeFromIt) {
    InterfacePtr<IEditBoxAttributes> record = Make<IEditBoxAttributes>(kWithCompanion);
    ASSERT_TRUE(record);
    // The companion is reached by asking the record's own object for 0xAD026. The cast below holds
    // because the class binds that id to kCompanionImpl.
    InterfacePtr<IEditBoxAttributes> companionFace(record.get(), hostid::kInterface_AD026);
    auto *companion = static_cast<Companion *>(companionFace.get());
    // Just three distinct addresses to compare; the values behind them are not read.
    int a = 0, b = 0, c = 0;
    record->SetFirstFlag(1);
    record->SetSecondFlag(0);
    record->SetFirstReal(3);
    record->SetPointers(&a, &b);
    EXPECT_EQ(companion->firstFlag, 1);
    // SetSecondFlag(0) was called on the record, yet the companion still has its start value: this
    // flag is not forwarded.
    EXPECT_EQ(companion->secondFlag, -1);
    EXPECT_EQ(companion->realCalls, 0);
    EXPECT_EQ(companion->first, &a);
    // The companion's pointers win over the stored ones.
    companion->first = &c;
    // The record was never given &c, so its getter must ask the companion at the time of the call.
    EXPECT_EQ(record->GetFirstPointer(), &c);
    EXPECT_EQ(record->GetSecondPointer(), &b);

    InterfacePtr<IEditBoxAttributes> alone = Make<IEditBoxAttributes>(kAlone);
    alone->SetPointers(&a, &b);
    // Without a companion the record falls back on the pointers it stored itself.
    EXPECT_EQ(alone->GetFirstPointer(), &a);
    EXPECT_EQ(alone->GetSecondPointer(), &b);
}

TEST_F(EditBoxTest, APictureButtonsTipIsItsTipTextAndEmptyWithoutOne) {
    InterfacePtr<ITip> tip = Make<ITip>(kTipped);
    ASSERT_TRUE(tip);
    InterfacePtr<IStringData> text(tip.get(), IStringData::kDefaultIID);
    // The text is set through another interface of the same object, which is where the tip looks
    // it up.
    text->Set(PMString(u"Place component"));
    EXPECT_EQ(tip->GetTipText(PMPoint(3, 4)).GetUTF8String(), "Place component");
    InterfacePtr<ITip> bare = Make<ITip>(kUntipped);
    ASSERT_TRUE(bare);
    // A missing tip text interface gives an empty string, not a failure.
    EXPECT_TRUE(bare->GetTipText(PMPoint()).IsEmpty());
}

} // namespace in_edit_box_attributes_test
