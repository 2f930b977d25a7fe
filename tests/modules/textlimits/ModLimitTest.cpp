// The text limits' switches as the central configuration gives them, the face and attribute
// letters as the mask of what a user may not apply, and the special fonts matched against the
// host's font families.
#include "app/core/FrontDocumentSeam.h"
#include "app/core/MessageIds.h"
#include "app/core/ModuleIds.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "ix/core/IxDocEventManager.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLimitEventManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventReceiver.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/textlimits/ModLimitLayoutEventReceiver.h"
#include "modules/textlimits/ModLimitMsgEventReceiver.h"
#include "modules/textlimits/ModLimitUI.h"
#include "modules/textlimits/ModOverflow.h"
#include "modules/textlimits/ModOverflowReceivers.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/objects/IxFontsFacadeHost.h"
#include "ix/objects/IxFontsFacadeSlot.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Document.h"
#include "modules/textlimits/ModLimit.h"
#include "tests/support/LimitModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mod_limit_test {

using testsupport::U;
using testsupport::W;

// A central configuration held in memory: section and key to value.
class MemoryConfig : public ZTWConfig {
public:
    // Takes the section explicitly, unlike SetString, which writes to the section in m_section.
    // Storing the same section and key twice keeps the later value.
    void Put(const std::u16string &section, const std::u16string &key, const std::u16string &value) {
        m_values[{section, key}] = value;
    }
    // The three listing calls return 0 and leave their arrays untouched, so code that enumerates
    // sees an empty configuration. Stored values are reachable only by key through GetString.
    int32_t GetSections(ZTWStrArr &) override { return 0; }
    int32_t GetEntries(const ZTWString &, ZTWStrArr &, ZTWStrArr &) override { return 0; }
    int32_t GetKeys(const ZTWString &, ZTWStrArr &) override { return 0; }
    using ZTWConfig::GetString;
    // Returns 1 only for a stored key; a miss returns 0 but still writes out, with the fallback
    // or, for a null fallback, an empty text. A key stored with an empty value therefore counts as
    // found.
    int32_t GetString(const ZTWString &key, ZTWString &out, const char16_t *fallback) override {
        // The lookup uses the current m_section, so the reader has to select the section first.
        // The comparison is exact, case included: a key put under "Images" is not found while
        // "LimitText" is selected.
        const auto found = m_values.find({U(m_section), U(key)});
        if (found == m_values.end()) {
            out = fallback ? ZTWString(fallback) : ZTWString();
            return 0;
        }
        out = W(found->second);
        return 1;
    }
    // Here 0 is the plain result of a write, whereas 0 from GetString means the key was not found.
    int32_t SetString(const ZTWString &key, const ZTWString &value) override {
        m_values[{U(m_section), U(key)}] = U(value);
        return 0;
    }

private:
    // Section and key together form the map key, so one key name can hold different values in two
    // sections.
    std::map<std::pair<std::u16string, std::u16string>, std::u16string> m_values;
};

// The mask starts from 0x3F1F7F and each recognised letter takes its bits out. In the last row the
// five letters clear 0x141204 together, which leaves 0x2B0D7B. The row that allows everything has
// 12 face letters and 6 attribute letters, as many as the mask has bits, and ends at 0.
TEST(ModLimitFaces, LettersAllowTheirBitsAndEveryOtherBitIsForbidden) {
    struct Case {
        const char *face, *attrib;
        int32_t forbidden;
    };
    const Case cases[] = {
        {"BI", "", 0x3F1F7F & ~0x3},
        {"bi", "", 0x3F1F7F},                     // face letters are upper case
        {"", "bi", 0x3F1F7F & ~0x200000},         // "i" is no attribute, "b" is
        {"IBUOS+V-/KHW", "fzchtb", 0},            // everything allowed
        {"IIBxyz", nullptr, 0x3F1F7F & ~0x3},     // repeats and unknown letters change nothing
        {"", "", 0x3F1F7F},
        {"U/W", "tc", 0x3F1F7F & ~(0x4 | 0x200 | 0x1000 | 0x100000 | 0x40000)},
    };
    // A null attribute text is a valid input for the mask, but a null char pointer must not be
    // streamed, so the failure message prints an empty text for it.
    for (const Case &c : cases)
        EXPECT_EQ(ModLimit::ForbiddenFaceMask(c.face, c.attrib), c.forbidden) << c.face << "/" << (c.attrib ? c.attrib : "");
    // Bit 0x80 is never among them.
    EXPECT_EQ(ModLimit::kAllFaceBits & 0x80, 0);
}

// Each row is a whole configuration with the switches it must give. The image scale limits do not
// depend on the text limits: two rows have useLimitText 0 and still report limited as 1.
TEST(ModLimitSwitches, TheCentralConfigurationSetsTheSwitchesAndScales) {
    struct Case {
        const char *what;
        std::vector<std::pair<std::u16string, std::u16string>> limitText;
        // Raw texts as an administrator would enter them. The scales are percentages, so "25" and
        // "400" are expected back as the factors 0.25 and 4.0.
        std::u16string minScale, maxScale, equal;
        int32_t useLimitText, allowEdit, forbidden;
        double minimum, maximum;
        // The expected return value of GetImageScaleLimits. It is 1 as soon as one limit is set:
        // with MinScale "50" alone the minimum is 0.5 and the absent maximum is reported as 0.0.
        int32_t limited;
    };
    // The flags are given in several spellings on purpose: "Yes", "1", "j" and "Y" switch on, "N"
    // switches off, and "maybe" and "x" are not understood. In the second row the attribute letter
    // "f" alone clears 0x10000, so 0x3E1F7F stays forbidden. With limits off the mask is 0
    // although AllowFace is stored.
    const Case cases[] = {
        {"limits on with faces BI", {{u"UseLimitText", u"Yes"}, {u"AllowFace", u"BI"}}, u"", u"", u"", 1, 0,
         0x3F1F7F & ~0x3, 0.0, 0.0, 0},
        {"limits on, editing without definition allowed",
         {{u"UseLimitText", u"1"}, {u"AllowEditWithoutLimitDef", u"j"}, {u"AllowAttrib", u"f"}}, u"", u"", u"", 1, 1,
         0x3F1F7F & ~0x10000, 0.0, 0.0, 0},
        {"limits off: editing allowed whatever the key says, faces not read",
         {{u"UseLimitText", u"N"}, {u"AllowEditWithoutLimitDef", u"n"}, {u"AllowFace", u"BI"}}, u"50", u"", u"", 0, 1,
         0, 0.5, 0.0, 1},
        {"scales and equal scaling", {}, u"25", u"400", u"Y", 0, 1, 0, 0.25, 4.0, 1},
        {"an unreadable flag keeps the default", {{u"UseLimitText", u"maybe"}}, u"", u"", u"x", 0, 1, 0, 0.0, 0.0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MemoryConfig central;
        for (const auto &entry : c.limitText)
            central.Put(u"LimitText", entry.first, entry.second);
        // An empty column means the key is not stored at all, so ReadSwitches meets a missing key
        // here and not a key with an empty value.
        if (!c.minScale.empty())
            central.Put(u"Images", u"MinScale", c.minScale);
        if (!c.maxScale.empty())
            central.Put(u"Images", u"MaxScale", c.maxScale);
        if (!c.equal.empty())
            central.Put(u"LimitComp", u"RestrictImagesToEqualScaling", c.equal);
        ModLimit limits;
        // The ini may be null. No row stores UseLimitLanguage, the switch that makes the language
        // mapping in the ini matter.
        ASSERT_EQ(limits.ReadSwitches(central, nullptr), 0);
        EXPECT_EQ(limits.GetUseLimitText(), c.useLimitText);
        EXPECT_EQ(limits.allowEditWithoutLimitDef, c.allowEdit);
        EXPECT_EQ(limits.forbiddenFaceMask, c.forbidden);
        // The start values of -1 lie outside the expected results, so an output left alone can be
        // told from a limit written as 0.0.
        double minimum = -1.0, maximum = -1.0;
        int32_t equal = -1;
        EXPECT_EQ(limits.GetImageScaleLimits(minimum, maximum, equal), c.limited);
        if (c.limited) {
            EXPECT_DOUBLE_EQ(minimum, c.minimum);
            EXPECT_DOUBLE_EQ(maximum, c.maximum);
            // The equal column is both the input and the source of the expectation. The row with
            // "x" does not get here, because it has no limit and takes the other branch.
            EXPECT_EQ(equal, c.equal == u"Y" ? 1 : 0);
        } else {
            EXPECT_EQ(minimum, -1.0) << "outputs are left alone";
        }
        // Logging out switches the limits off until the next login.
        limits.Logout();
        // Only the first two rows had the switch on before, so they are the ones that show Logout
        // changing it.
        EXPECT_EQ(limits.GetUseLimitText(), 0);
    }
}

// The ini holds the mapping as 1 in both rounds. With "n" the result must still be 0, which can
// then only come from the language switch in the central configuration.
TEST(ModLimitSwitches, TheLanguageMappingIsReadFromTheIniOnlyWithLanguageLimits) {
    for (const char16_t *use : {u"y", u"n"}) {
        MemoryConfig central;
        central.Put(u"LimitLanguageSettings", u"UseLimitLanguage", use);
        testsupport::TempFolder folder{"vesk-limit-ini"};
        ASSERT_TRUE(folder.Ok());
        // A new folder in each round gives the ini a file of its own. The folder is declared
        // before the ini, so the ini object is destroyed first.
        ConfigW ini((folder.Path() + "/ZI6.ini").c_str());
        ini.m_section = "LimitLanguageSettings";
        // ConfigW setters return nonzero on success, the reverse of the 0 that ReadSwitches
        // returns. The value goes to the section selected in m_section.
        ASSERT_NE(ini.SetBool("MapAllToCurrentVariant", 1), 0);
        // Another section is left selected before the call, so that the last check of the round
        // can show that ReadSwitches gives the caller's section back after reading its own.
        ini.m_section = "General";
        ModLimit limits;
        ASSERT_EQ(limits.ReadSwitches(central, &ini), 0);
        // The literal is wrapped in a string because comparing two char16_t pointers would compare
        // addresses, not texts.
        const int32_t on = std::u16string(use) == u"y" ? 1 : 0;
        EXPECT_EQ(limits.useLimitLanguage, on);
        EXPECT_EQ(limits.mapAllToCurrentVariant, on);
        EXPECT_EQ(std::string(ini.m_section.GetText()), "General");
    }
}

TEST(ModLimitFonts, SpecialFontsAreTheHostFamiliesFoundByWindowsOrPostScriptName) {
    // The host's list pairs a family name with its host font index; the index is what
    // IsSpecialFontAllowed is asked with later.
    LBArray2 host;
    for (const auto &family : {std::make_pair(u"Helvetica Condensed", 3), std::make_pair(u"ZapfDingbats", 7),
                               std::make_pair(u"Symbol", 9)})
        ASSERT_EQ(host.Add(ZTWString(family.first), family.second), 0);
    // The two arrays run in parallel: the same position in both describes one font, so they must
    // be filled together, with an empty text where a font has no name of that kind.
    ZTWStrArr windows, postscript;
    // Four fonts give three results. The first matches by its Windows name and appears once, "Zapf
    // Dingbats" is found only as "ZapfDingbats" with index 7, Wingdings is not among the host's
    // families and drops out, and Symbol is found by its PostScript name with index 9.
    for (const auto &font : {std::make_pair(u"Helvetica Condensed", u"Helvetica-Condensed"),
                             std::make_pair(u"Zapf Dingbats", u"ZapfDingbats"), std::make_pair(u"Wingdings", u""),
                             std::make_pair(u"", u"Symbol")}) {
        ASSERT_EQ(windows.Add(ZTWString(font.first)), 0);
        ASSERT_EQ(postscript.Add(ZTWString(font.second)), 0);
    }
    ModLimit limits;
    ASSERT_EQ(limits.LoadSpecialFonts(host, windows, postscript), 0);
    // The results carry the text and index of the host's entry, in the order in which the fonts
    // were named.
    const LBArray2 &fonts = limits.GetSpecialFonts();
    ASSERT_EQ(fonts.GetCount(), 3);
    EXPECT_EQ(U(*fonts.GetTextAt(0)), u"Helvetica Condensed");
    EXPECT_EQ(fonts.GetKeyAt(0), 3);
    EXPECT_EQ(U(*fonts.GetTextAt(1)), u"ZapfDingbats"); // under its PostScript name
    EXPECT_EQ(fonts.GetKeyAt(1), 7);
    EXPECT_EQ(fonts.GetKeyAt(2), 9);

    // With limits off every font is allowed; on, only the special ones.
    EXPECT_EQ(limits.IsSpecialFontAllowed(5), 1);
    // The list was loaded while the switch was off and is used unchanged once it is on. The switch
    // decides only whether the list is consulted: index 5, which is in no list, was allowed before
    // and is refused now.
    limits.useLimitText = 1;
    EXPECT_EQ(limits.IsSpecialFontAllowed(7), 1);
    EXPECT_EQ(limits.IsSpecialFontAllowed(5), 0);
}

// The host's families asked at login only with text limits on; a list the host refuses leaves no
// special font and is the login's error.
TEST(ModLimitFonts, TheHostsFamiliesAreAskedOnlyWithLimitsOnAndARefusedListLeavesNone) {
    // Static storage lets the lambdas below use both variables without a capture. They outlive a
    // round, so the loop sets them again before each call.
    static int32_t asked = 0, answer = 0;
    const auto families = [] {
        IxFontsFacadeHost host;
        // The family is added before the answer is returned, so in the refused case the module
        // gets a filled list together with an error.
        host.IxFontUtils_GetFontFamilies = [](LBArray2 &list) {
            ++asked;
            ZTDiscard(list.Add(ZTWString(u"Symbol"), 9), "read back by the module");
            return answer;
        };
        return host;
    };
    testsupport::ScopedSlot<IxFontsFacadeHost> fonts{IxFontsFacadeSlot, families};
    // With limits off the call returns 0 without asking and the one font loaded beforehand stays,
    // hence left is 1. With limits on that font is gone whether the host agrees or refuses, and
    // the host's error 0x70019 comes back unchanged.
    const struct {
        const char *what;
        int32_t useLimitText, answer, result, asked, left;
    } cases[] = {
        {"limits off", 0, 0, 0, 0, 1},
        {"limits on", 1, 0, 0, 1, 0},
        {"the host refuses", 1, 0x70019, 0x70019, 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ModLimit limits;
        LBArray2 host;
        ASSERT_EQ(host.Add(ZTWString(u"Symbol"), 9), 0);
        ZTWStrArr windows, postscript;
        ASSERT_EQ(windows.Add(ZTWString(u"Symbol")), 0);
        ASSERT_EQ(postscript.Add(ZTWString(u"")), 0);
        // One special font is loaded first, so that a count of 0 afterwards shows that the old
        // list was dropped and was not simply empty from the start.
        ASSERT_EQ(limits.LoadSpecialFonts(host, windows, postscript), 0);
        limits.useLimitText = c.useLimitText;
        asked = 0;
        answer = c.answer;
        EXPECT_EQ(limits.LoadHostSpecialFonts(), c.result);
        EXPECT_EQ(asked, c.asked);
        // Without a login the special fonts named in the database are none.
        EXPECT_EQ(limits.GetSpecialFonts().GetCount(), c.left);
    }
}

// Limits are active only when on and for a database document.
TEST(ModLimitSwitches, LimitsAreActiveOnlyWhenOnForADatabaseDocument) {
    // Static so that the routine below can read it without a capture. The routine looks at it on
    // each call, so changing it switches the front document without filling the slot again.
    static Document *front = nullptr;
    Document database(nullptr, dvfKeyObj(600), kavKeyObj(11), kavKeyObj(11));
    const auto routines = [] {
        FrontDocumentRoutines out{};
        out.getDocDbContext = [](DataModelFactory *, const IxUIDRef &) { return front; };
        return out;
    };
    testsupport::ScopedSlot<FrontDocumentRoutines> documents{FrontDocumentRoutinesSlot, routines};
    // The first row has a database document and the second has the switch on, so each condition is
    // shown to be insufficient alone.
    const struct {
        const char *what;
        int32_t on;
        Document *document;
        int32_t active;
    } cases[] = {
        {"off", 0, &database, 0},
        {"on, no database document", 1, nullptr, 0},
        {"on, a database document", 1, &database, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ModLimit limits;
        limits.useLimitText = c.on;
        front = c.document;
        // The substituted routine ignores the reference, so its numbers have no influence on the
        // result.
        EXPECT_EQ(limits.IsLimitActive(IxUIDRef(1, 2)), c.active);
    }
    // The static pointer would otherwise still point at the local document after the test has
    // ended.
    front = nullptr;
}

// Borrowed pointers to the managers of the running test. A test sets those it needs and puts them
// back to null when the managers go; one left null looks to the modules like a session without
// that manager.
IxMsgEventManager *g_messages = nullptr;
IxLayoutEventManager *g_layout = nullptr;
IxLimitEventManager *g_limits = nullptr;
IxDocEventManager *g_documents = nullptr;
IxModuleManager *g_modules = nullptr;

// The functions read the globals when they are called, not when the table is built. A test can
// therefore fill the slot once and create its managers afterwards, or new ones in each round.
IxSessionData Managers() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    data.layoutEventManager = [] { return g_layout; };
    data.limitEventManager = [] { return g_limits; };
    data.docEventManager = [] { return g_documents; };
    return data;
}

// The start makes the layout receiver with the application, which lets every frame selection
// through, and the message receiver of the template documents' opened and closed messages; the
// managers own them. Without a layout manager no layout receiver is made.
TEST(ModLimitStart, TheStartRegistersTheLayoutAndMessageReceivers) {
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Managers};
    for (const bool withLayout : {true, false}) {
        SCOPED_TRACE(withLayout);
        auto messages = std::make_unique<IxMsgEventManager>();
        // A null manager is passed on as it is and stands for the session without layout support.
        auto layout = withLayout ? std::make_unique<IxLayoutEventManager>() : nullptr;
        g_messages = messages.get();
        g_layout = layout.get();
        VeskLayoutAppImpl app;
        ModLimit limits;
        // The application has to be set before Init, because Init hands it to the layout receiver,
        // as the GetApp check below confirms.
        limits.SetApp(&app);
        // A missing layout manager is no error: Init still returns 0 and registers the message
        // receiver.
        ASSERT_EQ(limits.Init(), 0);
        ASSERT_EQ(messages->GetCount(), 1);
        const auto *message = dynamic_cast<const ModLimitMsgEventReceiver *>(messages->GetAt(0));
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(message->IsSubscribed(1011));
        EXPECT_TRUE(message->IsSubscribed(1012));
        EXPECT_FALSE(message->IsSubscribed(1010)) << "the template's creation is not its";
        if (withLayout) {
            ASSERT_EQ(layout->GetCount(), 1);
            auto *receiver = dynamic_cast<ModLimitLayoutEventReceiver *>(layout->GetAt(0));
            ASSERT_NE(receiver, nullptr);
            EXPECT_EQ(receiver->GetApp(), &app);
            EXPECT_EQ(receiver->CanSelectFrames(IxUIDRef(1, 2), IxUIDRefList(), IxUIDRefList()), 1);
        }
        // The managers are ended by hand while the application and the module still exist. Left to
        // scope exit, the application, declared later, would go first and the layout receiver
        // would briefly hold a pointer to a destroyed object.
        layout.reset();
        messages.reset();
        g_layout = nullptr;
        g_messages = nullptr;
    }
}

// The answers module's start, in automation mode too: the limit receiver and the message receiver
// of the document, selection and text selection messages; in automation mode no palette is made.
TEST(ModLimitStart, TheAnswersModuleRegistersBothReceiversAndMakesNoPaletteInAutomation) {
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Managers};
    auto messages = std::make_unique<IxMsgEventManager>();
    auto limits = std::make_unique<IxLimitEventManager>();
    g_messages = messages.get();
    g_limits = limits.get();
    VeskLayoutAppImpl app;
    // The mode is set before Init, so that both the start and CreatePalettes run under automation.
    ASSERT_EQ(app.SetAutomationMode(1), 0);
    ModLimitUI answers;
    answers.SetApp(&app);
    ASSERT_EQ(answers.Init(), 0);
    // Unlike the overflow module, this one registers its receivers although automation mode is on.
    ASSERT_EQ(limits->GetCount(), 1);
    EXPECT_NE(dynamic_cast<ModLimitUILimitEventReceiver *>(limits->GetAt(0)), nullptr);
    ASSERT_EQ(messages->GetCount(), 1);
    for (const int32_t id :
         {MessageIds::kFrontDocumentChanged, MessageIds::kLayoutSelectionChanged, MessageIds::kTextSelectionChanged})
        EXPECT_TRUE(messages->GetAt(0)->IsSubscribed(id)) << id;
    // Making no palette counts as success, so callers have to expect a null palette after a result
    // of 0.
    ASSERT_EQ(answers.CreatePalettes(), 0);
    EXPECT_EQ(answers.GetPalette(), nullptr);
    // As in the test above, the receivers end with their managers before the module and the
    // application leave scope.
    limits.reset();
    messages.reset();
    g_limits = nullptr;
    g_messages = nullptr;
}

// The overflow frames serve the user alone: in automation mode the start makes no receiver;
// otherwise the document receiver and the message receiver of the settings, save and selection
// messages, each only while its manager is there.
TEST(ModLimitStart, TheOverflowModuleRegistersItsReceiversOutsideAutomationOnly) {
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Managers};
    struct Case {
        int32_t automation;
        bool withDocuments;
        int32_t documents;
        int32_t messages;
    };
    // The second case lacks the document manager and still gets its message receiver, so the two
    // registrations are independent. The third has both managers, so its zeros come from
    // automation mode alone.
    for (const Case c : {Case{0, true, 1, 1}, Case{0, false, 0, 1}, Case{1, true, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.automation << c.withDocuments);
        auto messages = std::make_unique<IxMsgEventManager>();
        auto documents = c.withDocuments ? std::make_unique<IxDocEventManager>() : nullptr;
        g_messages = messages.get();
        g_documents = documents.get();
        VeskLayoutAppImpl app;
        ASSERT_EQ(app.SetAutomationMode(c.automation), 0);
        ModOverflow overflow;
        overflow.SetApp(&app);
        ASSERT_EQ(overflow.Init(), 0);
        // Without a document manager there is nothing to count, and the expected number is then 0
        // as well.
        EXPECT_EQ(documents ? documents->GetCount() : 0, c.documents);
        if (c.documents)
            EXPECT_NE(dynamic_cast<ModOverflowDocEventReceiver *>(documents->GetAt(0)), nullptr);
        ASSERT_EQ(messages->GetCount(), c.messages);
        if (c.messages) {
            EXPECT_NE(dynamic_cast<ModOverflowMsgEventReceiver *>(messages->GetAt(0)), nullptr);
            // The ids come from the receiver's own list, so an id added there is checked here
            // without a change to the test.
            for (const int32_t id : ModOverflowMsgEventReceiver::kIds)
                EXPECT_TRUE(messages->GetAt(0)->IsSubscribed(id)) << id;
        }
        documents.reset();
        messages.reset();
        g_documents = nullptr;
        g_messages = nullptr;
    }
}

// A text limits module as the answers see it through its contract: limits and language limits
// on, bold and italic forbidden, one special font, one document with active limits whose user is
// restricted, items that may be edited but whose images may not change, and "Body" as the only
// paragraph style.
class ContractLimits : public ModVeskLayoutBase, public testsupport::LimitModuleDouble {
public:
    // The one document that the class treats as limited. The answers compare the reference by
    // value, so another IxUIDRef with the same two numbers counts as the same document.
    static inline const IxUIDRef kLimited{1, 2};

    // The id given to the base is the one under which the answers find the module. Constructing
    // the object is enough to register it with the module manager; the test keeps no pointer to
    // it.
    ContractLimits() : ModVeskLayoutBase(ModuleIds::kModLimit) {}
    int32_t GetUseLimitText() const override { return 1; }
    int32_t GetUseLimitLanguage() const override { return 1; }
    int32_t GetForbiddenFaceMask() const override { return 6; }
    int32_t IsSpecialFontAllowed(int16_t hostFontIndex) const override { return hostFontIndex == 3; }
    int32_t IsLimitActive(const IxUIDRef &document) const override { return document == kLimited; }
    int32_t IsUserRestricted(const IxUIDRef &document) const override { return document == kLimited; }
    // Looks at the item only and ignores the document, so the item (1, 7) is editable in any
    // document and (1, 8) in none.
    int32_t MayEditItems(const IxUIDRef &, const IxUIDRef &item) override { return item == IxUIDRef(1, 7); }
    // Refuses throughout, the opposite of what the answers assume without a module, so a result of
    // 0 can only have come from here.
    int32_t MayModifyImageItem(const IxUIDRef &, const IxUIDRef &) override { return 0; }
    int32_t IsParagraphStyleAllowed(const IxUIDRef &, const IxUIDRef &, const ZTWString &name) override {
        return name == ZTWString(u"Body");
    }
    // Overwrites whatever the caller's text held and returns 0 for success.
    int32_t GetDefaultParagraphStyle(const IxUIDRef &, const IxUIDRef &, ZTWString &name) override {
        name = ZTWString(u"Body");
        return 0;
    }
};

// The framework's limit questions are answered by whatever module answers the text limits'
// contract under its id, never by the answers' own fallback for a missing module.
TEST(ModLimitAnswers, TheAnswersAreThoseOfTheModuleUnderTheLimitsId) {
    // Declared first so that it is destroyed last, after the receiver and the slot. The global and
    // the slot are in place before the module is created, since the module is not told its manager
    // in any other way.
    IxModuleManager modules;
    g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Managers};
    new ContractLimits; // the manager owns it
    // The receiver is given a null pointer here and still answers everything below, because the
    // questions go to the module.
    ModLimitUILimitEventReceiver answers(nullptr);
    // The second document differs from the limited one in one number only and has no active limits
    // and no restricted user.
    const IxUIDRef limited = ContractLimits::kLimited, other(1, 3);
    EXPECT_EQ(answers.IsLimitTextOn(), 1);
    EXPECT_EQ(answers.IsLimitLanguageOn(), 1);
    EXPECT_EQ(answers.GetForbiddenFaceMask(), 6);
    EXPECT_EQ(answers.IsSpecialFontAllowed(3), 1);
    EXPECT_EQ(answers.IsSpecialFontAllowed(4), 0);
    EXPECT_EQ(answers.IsLimitActive(limited), 1);
    EXPECT_EQ(answers.IsLimitActive(other), 0);
    EXPECT_EQ(answers.IsUserRestricted(limited), 1);
    EXPECT_EQ(answers.MayEditItem(limited, IxUIDRef(1, 7)), 1);
    EXPECT_EQ(answers.MayEditItem(limited, IxUIDRef(1, 8)), 0);
    // Without an item the document's restriction decides; no free-edit right without a database.
    EXPECT_EQ(answers.MayEditItem(limited, IxUIDRef()), 0);
    // MayEditItems would answer 0 for an empty reference in both documents. The 1 here therefore
    // shows that the answer was taken from IsUserRestricted, which is 1 for the limited document
    // and 0 for this one.
    EXPECT_EQ(answers.MayEditItem(other, IxUIDRef()), 1);
    EXPECT_EQ(answers.MayModifyImage(limited, IxUIDRef(1, 7)), 0) << "a missing module would allow it";
    EXPECT_EQ(answers.IsParagraphStyleAllowed(limited, IxUIDRef(1, 7), ZTWString(u"Body")), 1);
    EXPECT_EQ(answers.IsParagraphStyleAllowed(limited, IxUIDRef(1, 7), ZTWString(u"Head")), 0);
    // Starts with a text of its own, so that the check after the call shows it was replaced by the
    // module's style.
    ZTWString name(u"kept");
    EXPECT_EQ(answers.GetDefaultParagraphStyle(limited, IxUIDRef(1, 7), name), 0);
    EXPECT_EQ(U(name), u"Body");
    // Cleared before the local manager is destroyed, so that the global does not outlive what it
    // points to.
    g_modules = nullptr;
}

} // namespace mod_limit_test
