// A headless host with one document for the text utilities: the document carries the plug-in's
// pre-processing flag and the session its text-limit state, as the plug-in's class resource adds
// them, and a story runs through two threaded text frames, the second with two columns.
//
// The fixed-metrics composer puts ten characters on a line of a 60-point column and two lines in
// a 24-point frame: frame A (one column) shows [0, 20), frame B's columns [20, 40) and [40, 60).
#pragma once

#include <string>
#include <vector>

#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/runtime/ClassTable.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/support/HostDriver.h"

namespace hosttest {

class TextDoc {
public:
    static constexpr double kLeftA = 100, kTopA = 100;
    static constexpr double kLeftB = 100, kTopB = 200;

    // withFlags false: neither the document's flag nor the session's state exist.
    explicit TextDoc(bool withFlags = true) {
        if (withFlags)
            AddPlugInData();
        doc = driver.NewDocument("text");
        layer = driver.LayerOf(doc);
        frameA = driver.TextFrame(doc, layer, PMRect(kLeftA, kTopA, kLeftA + 60, kTopA + 24));
        frameB = driver.TextFrame(doc, layer, PMRect(kLeftB, kTopB, kLeftB + 130, kTopB + 24));
        EXPECT_TRUE(driver.ThreadFrames(doc, frameA, frameB));
        EXPECT_TRUE(hostsim::HostText::SetColumns(doc, frameB, 2, 10));
        story = driver.StoryOf(doc, frameA);
    }

    // Thirteen words of four letters: 65 characters with the end of story, 60 of them fit.
    static std::u16string Words(int count) {
        std::u16string text;
        for (int i = 0; i < count; ++i) {
            if (i)
                text += u' ';
            text += std::u16string(4, static_cast<char16_t>(u'a' + i));
        }
        return text;
    }

    IxUIDRef Handle(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    IxUIDRef Story() const { return Handle(story); }
    std::u16string Text() { return driver.StoryText(doc, story); }

    // The document's pre-processing flag (0xAD02A) and the session's ignore flag (0xAD106).
    bool16 PreProcessing() {
        InterfacePtr<IBooleanValue> flag(
            static_cast<IBooleanValue *>(doc->Instantiate(doc->GetRootUID(), hostid::kInterface_AD02A)));
        return flag ? flag->Get() : -1;
    }
    void SetPreProcessing(bool16 value) {
        InterfacePtr<IBooleanValue> flag(
            static_cast<IBooleanValue *>(doc->Instantiate(doc->GetRootUID(), hostid::kInterface_AD02A)));
        ASSERT_TRUE(flag);
        flag->Set(value);
    }
    int32_t IgnoreFlag() {
        InterfacePtr<IInt32Value> state(driver.Session(), hostid::kInterface_AD106);
        return state ? state->Get() : -1;
    }
    void SetIgnoreFlag(int32_t value) {
        InterfacePtr<IInt32Value> state(driver.Session(), hostid::kInterface_AD106);
        ASSERT_TRUE(state);
        state->Set(value);
    }

    testsupport::HostDriver driver;
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID;
    UID frameA = kInvalidUID;
    UID frameB = kInvalidUID;
    UID story = kInvalidUID;

private:
    void AddPlugInData() {
        auto &host = driver.Host();
        std::vector<hostsim::ClassEdit> edits;
        std::string error;
        ASSERT_TRUE(hostsim::ParseClassResource("addin 0x7F0003\n"
                                                "    interface 0xAD02A implementation 0x7F010A\n"
                                                "addin 0x7F0001\n"
                                                "    interface 0xAD106 implementation 0x7F0111\n",
                                                edits, error))
            << error;
        for (const hostsim::ClassEdit &edit : edits)
            host.Classes().Apply(edit, 0xAD200);
        auto *session = static_cast<hostsim::HostObject *>(host.Session());
        ASSERT_TRUE(
            session->Extend(host.Classes().Find(session->GetClass())->interfaces, host.Implementations(), error))
            << error;
    }
};

} // namespace hosttest
