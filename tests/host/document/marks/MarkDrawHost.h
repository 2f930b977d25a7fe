// Mark drawing on the headless host: the plug-in's classes with the session data, a receiver that
// answers the draw questions as a test sets it up, a narrow text frame (ten characters a line)
// and the draw event sent for it into a recording port.
#pragma once

#include <string>
#include <vector>

#include "host/document/startup/InLibServiceData.h"
#include "ix/core/IxMarkTextEventReceiver.h"
#include "ix/core/IxStorageReader.h"
#include "ix/storage/IxMarkDrawData.h"
#include "base/core/container/ZTKeyArr.h"
#include "platform/hostsim/runtime/DrawEvents.h"
#include "platform/hostsim/ui/RecordingPort.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/support/ScopedSlot.h"

namespace markdrawhost {

using namespace markhost;

// Answers the draw questions: the listed (type, mode) pairs, every type drawn with the record it
// is given, and per mark only those whose stored first byte is not 0.
class DrawReceiver : public IxMarkTextEventReceiver {
public:
    void GetDrawMarkTypes(ZTKeyArr &types, ZTKeyArr &modes) override {
        for (auto [type, mode] : listed) {
            (void)types.Add(type);
            (void)modes.Add(mode);
        }
    }
    int32_t CanDrawMark(const IxUIDRef &, const IxUIDRef &, const IxUIDRef &, int32_t start, IxStorageReader &reader,
                        int32_t output, IxMarkDrawData &data) override {
        const ZTBuffer *buffer = reader.GetBuffer();
        const bool yes = buffer && buffer->GetSize() > 0 && buffer->GetData()[0] != 0;
        asked.push_back(start);
        outputs.push_back(output);
        if (yes)
            data = record;
        return yes ? 1 : 0;
    }
    int32_t CanDrawMarkType(const IxUIDRef &, const IxUIDRef &, int32_t type, int32_t output,
                            IxMarkDrawData &data) override {
        typesAsked.push_back(type);
        outputs.push_back(output);
        data = record;
        return 1;
    }
    std::vector<std::pair<int32_t, int32_t>> listed;
    IxMarkDrawData record;
    std::vector<int32_t> asked, typesAsked, outputs;
};

class MarkDrawHost {
public:
    // A document with a text frame 60 wide (ten characters a line) and 100 high holding the text.
    IDataBase *Document(const std::u16string &text, UID *story, UID *frame) {
        IDataBase *db = marks.host.driver.NewDocument("draw-" + std::to_string(++m_documents));
        *frame = marks.host.driver.TextFrame(db, marks.host.driver.LayerOf(db), PMRect(0, 0, 60, 100));
        *story = marks.host.driver.StoryOf(db, *frame);
        EXPECT_TRUE(marks.host.driver.SetStoryText(db, *story, text));
        return db;
    }
    // The draw event for the frame, what the port recorded.
    std::vector<std::string> Draw(IDataBase *db, UID frame) {
        hostsim::ui::RecordingPort port;
        EXPECT_FALSE(hostsim::DrawEvents::DrawItem(db, frame, &port));
        std::vector<std::string> ops;
        for (const auto &op : port.GetOps())
            ops.push_back(op.ToString());
        return ops;
    }
    // Only the operations that build and stroke shapes.
    static std::vector<std::string> Shapes(const std::vector<std::string> &ops) {
        std::vector<std::string> out;
        for (const std::string &op : ops) {
            if (op.rfind("moveto", 0) == 0 || op.rfind("lineto", 0) == 0 || op == "closepath" || op == "stroke")
                out.push_back(op);
        }
        return out;
    }

    MarkHost marks;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, InLibSessionData};
    DrawReceiver receiver;

private:
    int m_documents = 0;
};

} // namespace markdrawhost
