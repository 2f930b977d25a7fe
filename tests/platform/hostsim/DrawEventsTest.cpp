// The draw-event service: handlers called by priority and registration order until one answers
// true, registered by the host through the service providers of their classes; and the port's
// colour and compositing operations, recorded and on cairo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hostsim/runtime/DrawEvents.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CResponder.h"
#include "platform/hostsim/sdk/FactoryRecord.h"
#include "platform/hostsim/ui/CairoPort.h"
#include "platform/hostsim/ui/RecordingPort.h"
#include "tests/support/HostDriver.h"

namespace DrawEventsTest {

// 10520 in decimal, which is how the number appears in the log lines of Plain.
constexpr ClassID kEvent = 0x2918;

// The log is shared by the handlers and outlives a test, so the tests that read it clear it first.
std::vector<std::string> &Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A handler that is no host object.
class Plain final : public IDrwEvtHandler {
public:
    Plain(std::string name, bool answer) : fName(std::move(name)), fAnswer(answer) {}
    // Reference counting does nothing in this class, so the tests can keep handlers as local
    // variables without a release ever deleting them.
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
    void Register(IDrwEvtDispatcher *) override {}
    void UnRegister(IDrwEvtDispatcher *) override {}
    // Notes the call before answering, so the log shows who was asked, including the handler that
    // ends the round. The data pointer is tested for null before its graphics data is looked at.
    bool16 HandleDrawEvent(ClassID eventID, void *data) override {
        auto *event = static_cast<DrawEventData *>(data);
        Calls().push_back(fName + " " + std::to_string(eventID) + (event && event->gd ? " gd" : ""));
        return fAnswer;
    }

private:
    std::string fName;
    bool fAnswer;
};

// Registration order and priority order differ on purpose: the handler registered first has the
// highest number and must come last.
TEST(DrawEventsTest, HandlersRunByPriorityThenOrderUntilOneAnswersTrue) {
    testsupport::HostDriver driver;
    Calls().clear();
    Plain late("late", false), early("early", false), second("second", true), never("never", false);
    IDrwEvtDispatcher *d = hostsim::DrawEvents::Dispatcher();
    d->RegisterHandler(kEvent, &late, 5);
    d->RegisterHandler(kEvent, &early, 1);
    d->RegisterHandler(kEvent, &second, 2);
    // Shares priority 2 with the handler registered just before it, so it comes after that one,
    // whose true answer ends the round. The registration for the next event number is a list of
    // its own and adds no call here.
    d->RegisterHandler(kEvent, &never, 2);
    d->RegisterHandler(kEvent + 1, &never, 0);
    GraphicsData gd;
    DrawEventData data{nullptr, &gd, 0};
    EXPECT_TRUE(hostsim::DrawEvents::Send(kEvent, data));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"early 10520 gd", "second 10520 gd"}));
    // Taken out, and moved by registering again.
    Calls().clear();
    d->UnRegisterHandler(kEvent, &second);
    // A second registration moves the handler from 1 to 9 and does not enter it twice. The order
    // becomes 2, 5, 9, and as none of the three answers true, the send returns false.
    d->RegisterHandler(kEvent, &early, 9);
    EXPECT_FALSE(hostsim::DrawEvents::Send(kEvent, data));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"never 10520 gd", "late 10520 gd", "early 10520 gd"}));
    // Four registrations less the one taken out; the repeated one added nothing.
    EXPECT_EQ(hostsim::DrawEvents::CountHandlers(kEvent), 3);
    EXPECT_EQ(hostsim::DrawEvents::CountHandlers(kEvent + 1), 1);
}

// A handler and its provider on one class, as a plug-in declares them.
class Handler final : public CPMUnknown<IDrwEvtHandler> {
public:
    using CPMUnknown::CPMUnknown;
    // Called with the dispatcher when the host takes up the class. The handler enters itself, and
    // so picks its own event and priority.
    void Register(IDrwEvtDispatcher *d) override {
        Calls().push_back("register");
        d->RegisterHandler(kEvent, this, 2);
    }
    void UnRegister(IDrwEvtDispatcher *d) override {
        Calls().push_back("unregister");
        d->UnRegisterHandler(kEvent, this);
    }
    // Reads the event data without a null test, so it depends on being sent with data. Answering 0
    // leaves the event open for further handlers.
    bool16 HandleDrawEvent(ClassID, void *data) override {
        auto *event = static_cast<DrawEventData *>(data);
        Calls().push_back(event->changedByItem ? "drawn item" : "no item");
        return 0;
    }
};

// The service number is a template argument, so two providers that differ in nothing else can be
// registered as separate implementations.
template <uint32_t Service> class Provider final : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;
    uint32_t GetServiceID() override { return Service; }
};

TEST(DrawEventsTest, TheHostRegistersTheHandlersOfClassesWhoseProviderNamesTheService) {
    testsupport::HostDriver driver;
    Calls().clear();
    hostsim::HostRuntime &rt = hostsim::HostRuntime::Get();
    rt.Implementations().Add(MakeFactoryRecord<Handler, IDrwEvtHandler>(0x7F1190, "Handler"), 0);
    rt.Implementations().Add(MakeFactoryRecord<Provider<0x1602>, IK2ServiceProvider>(0x7F1191, "Drawing"), 0);
    rt.Implementations().Add(MakeFactoryRecord<Provider<0x1603>, IK2ServiceProvider>(0x7F1192, "Other"), 0);
    // Both classes carry the same handler implementation and differ only in their provider. The
    // single registration found below must therefore come from the provider that names 0x1602.
    for (auto [cls, provider] : {std::pair<ClassID, ImplementationID>{0x7F118E, 0x7F1191}, {0x7F118F, 0x7F1192}}) {
        hostsim::ClassEdit edit;
        edit.cls = cls;
        edit.name = "DrawingBoss";
        edit.interfaces = {{IK2ServiceProvider::kDefaultIID, provider}, {IDrwEvtHandler::kDefaultIID, 0x7F1190}};
        rt.Classes().Apply(edit, 0xAD999);
    }
    EXPECT_EQ(hostsim::DrawEvents::CountHandlers(kEvent), 1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"register"}));

    IDataBase *db = driver.NewDocument("drawn");
    const UID frame = driver.Frame(db, driver.LayerOf(db), PMRect(0, 0, 10, 10));
    hostsim::ui::RecordingPort port;
    EXPECT_FALSE(hostsim::DrawEvents::DrawItem(db, frame, &port));
    // An invalid UID sends no event at all: the log below has one line for the valid frame and
    // none for this call.
    EXPECT_FALSE(hostsim::DrawEvents::DrawItem(db, kInvalidUID, &port));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"register", "drawn item"}));
}

// The first half compares text, the second half compares pixels after the same kinds of call.
TEST(DrawEventsTest, ThePortRecordsColoursAndCompositingAndCairoPaintsThem) {
    hostsim::ui::RecordingPort rec;
    IGraphicsPort &p = rec;
    p.setopacity(0.5, 0);
    p.setoverprintmode(1);
    p.setoverprint(1);
    p.setcmykcolor(0, 1, 1, 0);
    p.setlabcolor(53.24, 80.09, 67.2);
    EXPECT_EQ(rec.ToText(), "setopacity 0.5 0\nsetoverprintmode 1\nsetoverprint 1\nsetcmykcolor 0 1 1 0\n"
                            "setlabcolor 53.24 80.09 67.2\n");

    hostsim::ui::CairoPort pixels(30, 10);
    IGraphicsPort &c = pixels;
    // A pixel is one 32-bit number with alpha in the top byte, then red, green and blue;
    // 0xFFFF0000 is opaque red.
    auto red = [](uint32_t px) { return (px >> 16) & 0xFF; };
    auto green = [](uint32_t px) { return (px >> 8) & 0xFF; };
    // Four-colour red, then Lab red, then half opacity inside a saved state.
    c.setcmykcolor(0, 1, 1, 0);
    c.rectfill(PMRect(0, 0, 10, 10));
    // These Lab values lie at the red of sRGB. The conversion may round, so the checks below allow
    // 5 steps where the four-colour red must match exactly.
    c.setlabcolor(53.24, 80.09, 67.2);
    c.rectfill(PMRect(10, 0, 20, 10));
    c.gsave();
    c.setopacity(0.5, 0);
    c.setrgbcolor(1, 0, 0);
    c.rectfill(PMRect(20, 0, 25, 10));
    // Brings back the opacity and also the colour that was current at gsave, so the last rectangle
    // is painted in the Lab red at full strength.
    c.grestore();
    c.rectfill(PMRect(25, 0, 30, 10));
    EXPECT_EQ(pixels.GetPixel(5, 5), 0xFFFF0000u);
    EXPECT_GE(red(pixels.GetPixel(15, 5)), 250u);
    EXPECT_LE(green(pixels.GetPixel(15, 5)), 5u);
    // Red has no green and white has 255, so half of each gives 127.5.
    EXPECT_NEAR(double(green(pixels.GetPixel(22, 5))), 128, 2) << "half red over white";
    EXPECT_LE(green(pixels.GetPixel(27, 5)), 5u) << "opacity restored with the state";
}

} // namespace DrawEventsTest
