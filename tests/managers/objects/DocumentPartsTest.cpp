// The variant file and the document variant of a document: marks, the resequenced word, and
// the change state of their setters.
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/komData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/DocVarFileSelector.h"
#include "managers/objects/DocumentVariant.h"

#include <gtest/gtest.h>

namespace document_parts_test {

TEST(DocumentPartsTest, VariantFileMarksAndVersions) {
    dvfData row;
    row.dvfkeyi = 600;
    row.dvfdvakeyi = 60;
    row.dvfkavkeyi = 101;
    row.dvfvnrs = 3;
    DocVarFile file(nullptr, row);
    EXPECT_EQ(file.GetClassId(), 4515);
    EXPECT_EQ(file.HashValue(), 600);
    EXPECT_EQ(file.GetState().GetState(), 0);
    EXPECT_EQ(file.GetLoadedVersion(), 3);

    EXPECT_EQ(file.SetComponentMark(komKeyObj(3000, 100), 1), 0);
    EXPECT_EQ(file.SetComponentMark(komKeyObj(3000, 100), 1), 0);
    EXPECT_EQ(file.GetComponentMarks().GetCount(), 1);
    EXPECT_EQ(file.HasComponentMark(komKeyObj(3000, 100)), 1);
    EXPECT_EQ(file.HasComponentMark(komKeyObj(3000, 101)), 0);
    EXPECT_EQ(file.SetComponentMark(komKeyObj(3000, 101), 0), 0);
    EXPECT_EQ(file.GetComponentMarks().GetCount(), 1);

    for (const char16_t *word : {u"RESEQUENCED", u"resequenced", u"RESEQUENCED ", u""}) {
        row.dvfnlbc = word;
        DocVarFile marked(nullptr, row);
        EXPECT_EQ(marked.IsResequenced(), ZTWString(word) == ZTWString(u"RESEQUENCED") ? 1 : 0);
    }

    // A changed row keeps the file's key; tracked it marks the file, untracked it is the
    // version as loaded.
    dvfData changed = row;
    changed.dvfkeyi = 999;
    changed.dvfvnrs = 4;
    file.SetData(changed);
    EXPECT_EQ(file.GetData().dvfkeyi, 600);
    EXPECT_EQ(file.GetState().GetState(), 0); // a change from state 0 is not recorded
    file.GetState().SetState(1);
    changed.dvfvnrs = 5;
    file.SetData(changed);
    EXPECT_EQ(file.GetState().GetState(), 2);
    EXPECT_EQ(file.GetLoadedVersion(), 3);
    file.SetTracking(0);
    changed.dvfvnrs = 6;
    file.SetData(changed);
    EXPECT_EQ(file.GetLoadedVersion(), 6);

    // A copy keeps the marks as clones and starts in state 0.
    ZTObject *clone = file.Clone();
    ASSERT_NE(clone, nullptr);
    auto *copy = static_cast<DocVarFile *>(clone);
    EXPECT_EQ(copy->HasComponentMark(komKeyObj(3000, 100)), 1);
    EXPECT_NE(copy->GetComponentMarks().GetAt(0), file.GetComponentMarks().GetAt(0));
    EXPECT_EQ(copy->GetState().GetState(), 0);
    // The copy's marks are its own: unmarked there, the mark stays on the file, and back.
    EXPECT_EQ(copy->SetComponentMark(komKeyObj(3000, 100), 0), 0);
    EXPECT_EQ(copy->HasComponentMark(komKeyObj(3000, 100)), 0);
    EXPECT_EQ(copy->GetComponentMarks().GetCount(), 0);
    EXPECT_EQ(file.HasComponentMark(komKeyObj(3000, 100)), 1);
    EXPECT_EQ(copy->SetComponentMark(komKeyObj(3000, 100), 1), 0);
    EXPECT_EQ(copy->HasComponentMark(komKeyObj(3000, 100)), 1);
    copy->Assign(DocVarFile(nullptr, row));
    EXPECT_EQ(copy->HasComponentMark(komKeyObj(3000, 100)), 0) << "an assigned file has the other's marks";
    delete clone;

    DocVarFileSelector ofVariant(60, 0), ofFile(60, 102);
    EXPECT_EQ(ofVariant.Match(&file), 1);
    EXPECT_EQ(ofFile.Match(&file), 0);
}

TEST(DocumentPartsTest, VariantSettersMarkRealChangesOnly) {
    dvaData row;
    row.dvakeyi = 60;
    row.dvavgbkeyi = 5;
    row.dvabezc = u"North cover";
    DocumentVariant variant(nullptr, row);
    EXPECT_EQ(variant.GetClassId(), 4519);
    EXPECT_EQ(variant.HashValue(), 60);
    EXPECT_EQ(variant.GetTemplateKey().vgbkeyi, 5);
    variant.SetName(ZTWString(u"North cover"));
    variant.SetTemplate(vgbKeyObj(5));
    variant.SetData(row);
    EXPECT_EQ(variant.GetState().GetState(), 1);
    variant.SetName(ZTWString(u"North"));
    EXPECT_EQ(variant.GetState().GetState(), 2);
    variant.SetRaster(4);
    EXPECT_EQ(variant.GetState().GetState(), 2);
    EXPECT_EQ(variant.GetData().dvaraskeyi, 4);
}

} // namespace document_parts_test
