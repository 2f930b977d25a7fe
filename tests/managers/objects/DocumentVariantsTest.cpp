// Document variants made from the demo's dva rows (keys 8700600 on): setters that mark only a
// real change, a stored row handed back unchanged, and copies that keep the tracking switch.
#include "datamodel/dvaData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/objects/DocumentVariant.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace document_variants_test {

// Builds DocumentVariant objects from stored dva rows and compares the state number before and
// after setter calls, where 1 stands for unchanged and 2 for changed. Row() supplies the starting
// data through a ClientDvaMgr on the session's factory, so the expected names and keys depend on
// the demo database. No test writes a row back; the changes stay in the objects.
class DocumentVariantsTest : public demosession::EditorSession {
protected:
    // Uses EXPECT because gtest's ASSERT macros need a void function. A failed load is therefore
    // reported, but the test goes on with whatever the row holds.
    dvaData Row(int32_t key) {
        ClientDvaMgr rows(factory);
        dvaData row;
        EXPECT_EQ(rows.LoadByKey(dvaKeyObj(key), row), 0);
        EXPECT_EQ(row.dvakeyi, key);
        return row;
    }
};

TEST_F(DocumentVariantsTest, SettersMarkOnlyRealChanges) {
    const dvaData row = Row(8700600);
    struct Case {
        const char *name;
        std::function<void(DocumentVariant &)> same;
        std::function<void(DocumentVariant &)> other;
        // Checks the stored value itself, since state 2 alone would not show that the setter wrote
        // the right field.
        std::function<bool(const dvaData &)> changed;
    } cases[] = {
        {"name", [](DocumentVariant &v) { v.SetName(ZTWString(u"Spring cover")); },
         [](DocumentVariant &v) { v.SetName(ZTWString(u"Spring Cover")); },
         [](const dvaData &r) { return r.dvabezc == ZTWString(u"Spring Cover"); }},
        {"template", [](DocumentVariant &v) { v.SetTemplate(vgbKeyObj(8700910)); },
         [](DocumentVariant &v) { v.SetTemplate(vgbKeyObj(8700911)); },
         [](const dvaData &r) { return r.dvavgbkeyi == 8700911; }},
        {"raster", [](DocumentVariant &v) { v.SetRaster(8700920); }, [](DocumentVariant &v) { v.SetRaster(0); },
         [](const dvaData &r) { return r.dvaraskeyi == 0; }},
    };
    for (const Case &c : cases) {
        // A new variant per case brings the state back to 1, so one setter's change cannot hide a
        // fault in the next.
        DocumentVariant variant(factory, row);
        EXPECT_EQ(variant.GetState().GetState(), 1) << c.name;
        c.same(variant);
        EXPECT_EQ(variant.GetState().GetState(), 1) << c.name;
        c.other(variant);
        EXPECT_EQ(variant.GetState().GetState(), 2) << c.name;
        EXPECT_TRUE(c.changed(variant.GetData())) << c.name;
        // After other() the original value is itself a real change. For the template the key goes
        // 8700910, 8700911, 8700910, and the state stays 2 although the data matches the stored
        // row again.
        c.same(variant); // a second change keeps 2
        EXPECT_EQ(variant.GetState().GetState(), 2) << c.name;
        EXPECT_EQ(variant.GetKey().dvakeyi, 8700600) << c.name;
    }
}

TEST_F(DocumentVariantsTest, TheStoredRowHandedBackChangesNothing) {
    DocumentVariant variant(factory, Row(8700600));
    EXPECT_EQ(variant.GetTemplateKey().vgbkeyi, 8700910);
    // This is a second read of the row, so equality has to be found by content, not by object
    // identity.
    variant.SetData(Row(8700600));
    EXPECT_EQ(variant.GetState().GetState(), 1);
    // Another row is taken whole, the key stays.
    variant.SetData(Row(8700601));
    EXPECT_EQ(variant.GetState().GetState(), 2);
    EXPECT_EQ(variant.GetData().dvakavkeyi, 8700032);
    EXPECT_EQ(variant.GetKey().dvakeyi, 8700600);
    EXPECT_EQ(variant.GetTemplateKey().vgbkeyi, 0);
}

TEST_F(DocumentVariantsTest, ACopyWithTrackingOffNeverChangesItsState) {
    DocumentVariant variant(factory, Row(8700601));
    // Raises the original's count so that the 0 expected of the clone shows that references are
    // not copied.
    variant.AddRef();
    variant.SetTracking(0);
    std::unique_ptr<ZTObject> clone(variant.Clone());
    auto *copy = dynamic_cast<DocumentVariant *>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetCount(), 0);
    EXPECT_EQ(copy->GetTracking(), 0);
    copy->SetName(ZTWString(u"Renamed"));
    copy->SetTemplate(vgbKeyObj(5));
    copy->SetRaster(6);
    copy->SetData(Row(8700600));
    EXPECT_EQ(copy->GetState().GetState(), 1);
    // The data still follows the setters with tracking off: SetData has replaced "Renamed", and
    // just the state stands still.
    EXPECT_EQ(copy->GetData().dvabezc, ZTWString(u"Spring cover"));
}

} // namespace document_variants_test
