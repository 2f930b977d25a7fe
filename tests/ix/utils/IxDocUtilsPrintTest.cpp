// The printing facades: the PostScript settings become the last ones before the host runs, and
// without a host nothing claims to have printed.
#include "ix/core/IxExportUtils.h"
#include "ix/objects/IxPsExportSettings.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocHostRoutines.h"
#include "ix/utils/IxDocUtils.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace ix_doc_utils_print_test {

IxUIDRef g_seen;
// Starts at -1 so that a host writer that never ran cannot pass for one that saw the index 1.
int32_t g_firstSeenByHost = -1;

// The last index is always two past the first, so 6 gives 8 and 7 gives 9. bySpreads is 0 because
// the default is 1, which makes a copy that drops it visible.
IxPsExportSettings Settings(const char16_t *preset, int32_t first) {
    IxPsExportSettings settings;
    settings.presetName = ZTWString(preset);
    settings.bySpreads = 0;
    settings.firstIndex = first;
    settings.lastIndex = first + 2;
    return settings;
}

TEST(IxDocUtilsPrint, WithoutHostNothingPrintsAndTheSettingsAreStillKept) {
    // The two exports below overwrite the settings of the session, which other tests in the
    // process share, so the guard has to stand before them.
    testsupport::ScopedSetting last(IxSettings().lastPsExport);
    testsupport::ScopedSlot<IxDocHostRoutines> slot(IxDocHostRoutinesSlot);
    // A start value other than 0 shows that the out value is written even though the call fails.
    int16_t out = 5;
    EXPECT_EQ(IxDocUtils::PrintWithDocumentSettings(IxUIDRef(1, 2), &out), 0x90002);
    EXPECT_EQ(out, 0);
    // The out pointer may be null when there is no host; the answer is the same error.
    EXPECT_EQ(IxDocUtils::PrintWithDocumentSettings(IxUIDRef(1, 2), nullptr), 0x90002);
    EXPECT_EQ(IxDocUtils::PrintWithServiceSettings(IxUIDRef(1, 2)), 0x90002);
    EXPECT_EQ(IxDocUtils::IsPrinting(IxUIDRef(1, 2)), 0);
    // The export fails with 0xA0021, yet its settings must be kept. The second export, through
    // IxExportUtils, uses another name, so that the values of the first cannot satisfy its check.
    EXPECT_EQ(IxDocUtils::WritePostScriptFile(IxUIDRef(1, 2), Settings(u"Proof", 4)), 0xA0021);
    EXPECT_EQ(IxExportUtils::GetLastPsExportSettings().presetName, ZTWString(u"Proof"));
    EXPECT_EQ(IxExportUtils::GetLastPsExportSettings().firstIndex, 4);
    EXPECT_EQ(IxExportUtils::ExportPostScript(IxUIDRef(1, 2), Settings(u"Galley", 6)), 0xA0021);
    EXPECT_EQ(IxExportUtils::GetLastPsExportSettings().presetName, ZTWString(u"Galley"));
}

TEST(IxDocUtilsPrint, ForwardsToTheHostWithTheSettingsAlreadyStored) {
    testsupport::ScopedSetting last(IxSettings().lastPsExport);
    testsupport::ScopedSlot<IxDocHostRoutines> slot(IxDocHostRoutinesSlot);
    slot.Fill([] {
        IxDocHostRoutines routines{};
        // This routine writes through the pointer unconditionally, so calls made while it is
        // installed must pass a real one.
        routines.printWithDocumentSettings = [](const IxUIDRef &doc, int16_t *out) {
            g_seen = doc;
            *out = 1;
            return int32_t{0};
        };
        routines.isPrinting = [](const IxUIDRef &) { return int32_t{1}; };
        routines.writePostScriptFile = [](const IxUIDRef &doc, const IxPsExportSettings &) {
            g_seen = doc;
            // Reads the stored settings instead of its own parameter. Seeing 1 here proves that
            // they were stored before the host was called, not after it returned.
            g_firstSeenByHost = IxExportUtils::GetLastPsExportSettings().firstIndex;
            // Neither 0 nor the 0xA0021 that is given without a host, so the check can tell that
            // this value was passed through.
            return int32_t{0xA0020};
        };
        return routines;
    });
    int16_t out = 0;
    EXPECT_EQ(IxDocUtils::PrintWithDocumentSettings(IxUIDRef(0x40, 9), &out), 0);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(g_seen, IxUIDRef(0x40, 9));
    EXPECT_EQ(IxDocUtils::IsPrinting(IxUIDRef(0x40, 9)), 1);
    EXPECT_EQ(IxDocUtils::WritePostScriptFile(IxUIDRef(0x41, 3), Settings(u"Press", 1)), 0xA0020);
    EXPECT_EQ(g_seen, IxUIDRef(0x41, 3));
    EXPECT_EQ(g_firstSeenByHost, 1);
}

// The last settings are the session's: an export writes them there, and what the session holds is
// what the host's writer reads back; the scope puts back what the session held before.
TEST(IxDocUtilsPrint, TheLastPostScriptSettingsLiveInTheSession) {
    // A copy, not a reference: the block below changes the session's settings, and a reference
    // would compare them with themselves.
    const IxPsExportSettings before = IxSettings().lastPsExport;
    {
        testsupport::ScopedSetting last(IxSettings().lastPsExport);
        testsupport::ScopedSlot<IxDocHostRoutines> slot(IxDocHostRoutinesSlot);
        EXPECT_EQ(IxExportUtils::ExportPostScript(IxUIDRef(1, 2), Settings(u"Galley", 6)), 0xA0021);
        EXPECT_EQ(IxSettings().lastPsExport.presetName, ZTWString(u"Galley"));
        // Settings puts the last index two past the first: 6 + 2 = 8.
        EXPECT_EQ(IxSettings().lastPsExport.lastIndex, 8);
        // Now the other direction: a value put straight into the session, without an export, must
        // be what IxExportUtils returns.
        IxSettings().lastPsExport = Settings(u"Proof", 2);
        EXPECT_EQ(IxExportUtils::GetLastPsExportSettings().presetName, ZTWString(u"Proof"));
        EXPECT_EQ(IxExportUtils::GetLastPsExportSettings().firstIndex, 2);
    }
    // The guard's destructor ran at the end of the block, so the values from before the export are
    // back.
    EXPECT_EQ(IxSettings().lastPsExport.presetName, before.presetName);
    EXPECT_EQ(IxSettings().lastPsExport.firstIndex, before.firstIndex);
}

TEST(IxDocUtilsPrint, DefaultPostScriptSettingsSelectEverySpreadAndCopiesAreWhole) {
    const IxPsExportSettings defaults;
    EXPECT_EQ(defaults.bySpreads, 1);
    EXPECT_EQ(defaults.firstIndex, 0);
    EXPECT_EQ(defaults.lastIndex, 9999);
    IxPsExportSettings copy = Settings(u"Galley", 7);
    // Taken before the self-assignment, so the checks on it cover plain copying: the range 7 to 9
    // and bySpreads 0 must all arrive.
    const IxPsExportSettings other(copy);
    // Going through a reference keeps compilers from warning about a plain self-assignment.
    IxPsExportSettings &same = copy;
    copy = same; // assigning to itself changes nothing
    EXPECT_EQ(copy.presetName, ZTWString(u"Galley"));
    EXPECT_EQ(other.presetName, ZTWString(u"Galley"));
    EXPECT_EQ(other.bySpreads, 0);
    EXPECT_EQ(other.lastIndex, 9);
}

} // namespace ix_doc_utils_print_test
