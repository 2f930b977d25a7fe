// Attribute values shown through their attribute type, their field cache per language, and the
// edit states of generic property values read from the demo database.
#include "datamodel/aflData.h"
#include "datamodel/pflData.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/AttributeType.h"
#include "managers/proxies/ClientPflMgr.h"
#include "managers/objects/FieldEvaluation.h"
#include "managers/objects/GenericProperty.h"
#include "tests/managers/objects/ArticleObjectsSupport.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace attributes_test {

using namespace articleobjects;
using demosession::S;
using demosession::W;

int g_evaluations = 0;

int32_t CountingAttributeEvaluator(ZTWString &text, ZTObject *, const int32_t *language, int32_t option,
                                   const ZTObject &object, const aflKeyObj &key, int32_t field) {
    ++g_evaluations;
    const std::string out = std::to_string(key.aflftykeyi) + "/" + std::to_string(object.HashValue()) + "/" +
                            (language ? std::to_string(*language) : std::string("any")) + "/" + std::to_string(option) +
                            "/" + std::to_string(field);
    text = W(out.c_str());
    return 0;
}

int32_t TypedValue(ZTWString &out, const ZTWString &stored, int16_t type, int32_t, int32_t notRaw) {
    const std::string text = "<" + S(stored) + "|" + std::to_string(type) + "|" + std::to_string(notRaw) + ">";
    out = W(text.c_str());
    return 0;
}

aflData ColourRow() {
    aflData row;
    row.aflartkeyi = kApples;
    row.aflkavkeyi = kVariant;
    row.aflftykeyi = kColour;
    row.aflfldc = W("red");
    row.aflnums = 5;
    row.aflvf1c = W("glossy");
    row.aflvf2c = W("dark");
    row.aflvf3c = W("striped");
    return row;
}

using Attributes = ArticleSession;

TEST_F(Attributes, ValueAndFieldsThroughTheAttributeType) {
    testsupport::ScopedSlot formatter(FieldValueFormatterSlot, TypedValue);
    Attribute colour(doubles->model, ColourRow());
    EXPECT_EQ(S(colour.GetTypeName()), "Colour");
    EXPECT_EQ(colour.GetFieldCount(), 2);
    EXPECT_EQ(S(colour.GetValueText(0)), "<red|1|1>");
    EXPECT_EQ(S(colour.GetValueText(1)), "<red|1|0>");
    EXPECT_EQ(S(colour.GetFieldText(1, 0)), "[dark|Shade|1|1|2]");
    EXPECT_EQ(S(colour.GetFieldText(2, 1)), "[striped||0|0|2]");
    for (int32_t index : {-1, 5, 7})
        EXPECT_TRUE(colour.GetFieldText(index, 0).IsEmpty()) << index;

    aflData row = ColourRow();
    row.aflftykeyi = kWeight; // no attribute type cached
    Attribute weight(doubles->model, row);
    EXPECT_EQ(weight.GetAttributeType(), nullptr);
    EXPECT_EQ(S(weight.GetFieldText(2, 1)), "striped");
    EXPECT_EQ(weight.GetFieldCount(), 0);
    EXPECT_TRUE(weight.GetTypeName().IsEmpty());
    EXPECT_EQ(S(weight.GetValueText(0)), "<red|0|1>");
}

TEST_F(Attributes, FieldCacheByLanguage) {
    testsupport::ScopedSlot evaluation(FieldEvaluationSlot,
                                       FieldEvaluation{nullptr, nullptr, CountingAttributeEvaluator});
    g_evaluations = 0;
    Attribute colour(doubles->model, ColourRow());
    const artKeyObj object(kApples, kVariant);
    ZTWString text;
    colour.EvaluateField(text, nullptr, object, 1, 0, 4);
    colour.EvaluateField(text, nullptr, object, 1, 0, 4);
    EXPECT_EQ(S(text), "7700030/7700100/1/0/4");
    EXPECT_EQ(g_evaluations, 1);
    colour.EvaluateField(text, nullptr, object, 2, 0, 4);
    EXPECT_EQ(S(text), "7700030/7700100/2/0/4");
    EXPECT_EQ(g_evaluations, 2);
    colour.EvaluateFieldAnyLanguage(text, nullptr, object, 3, 4);
    EXPECT_EQ(S(text), "7700030/7700100/2/0/4") << "any language takes the kept text";
    colour.EvaluateFieldAnyLanguage(text, nullptr, object, 3, 9);
    EXPECT_EQ(S(text), "7700030/7700100/any/3/9");
    colour.EvaluateField(text, nullptr, object, 0, 0, 9);
    EXPECT_EQ(g_evaluations, 3) << "kept with language 0";

    std::unique_ptr<Attribute> copy(static_cast<Attribute *>(colour.Clone()));
    copy->EvaluateField(text, nullptr, object, 2, 0, 4);
    EXPECT_EQ(g_evaluations, 3) << "a copy keeps texts and languages";

    colour.SetNumber(2);
    EXPECT_EQ(colour.GetData().aflnums, 2);
    colour.EvaluateField(text, nullptr, object, 0, 0, 9);
    EXPECT_EQ(g_evaluations, 3) << "the number drops only field 4";
    colour.EvaluateField(text, nullptr, object, 2, 0, 4);
    EXPECT_EQ(g_evaluations, 4);
    colour.SetData(ColourRow());
    colour.EvaluateField(text, nullptr, object, 0, 0, 9);
    EXPECT_EQ(g_evaluations, 5) << "a new row drops every text";
}

// The stored value is read again through the attribute manager; a failed read keeps the held one.
TEST_F(Attributes, ReloadTakesTheStoredRowOrLeavesTheHeldOne) {
    aflData drifted = ColourRow();
    drifted.aflfldc = W("green");
    Attribute colour(doubles->model, drifted);
    aflData out;
    ASSERT_EQ(colour.GetData(out, 0), 0);
    EXPECT_EQ(S(out.aflfldc), "green");
    ASSERT_EQ(colour.GetData(out, 1), 0);
    EXPECT_EQ(S(out.aflfldc), "red");
    EXPECT_EQ(S(colour.GetData().aflvf3c), "striped");

    aflData missing = ColourRow();
    missing.aflftykeyi = kWeight;
    missing.aflfldc = W("250");
    Attribute weight(doubles->model, missing);
    out = aflData();
    EXPECT_NE(weight.GetData(out, 1), 0);
    EXPECT_TRUE(out.aflfldc.IsEmpty()) << "nothing copied after a failed read";
    EXPECT_EQ(S(weight.GetData().aflfldc), "250");

    Attribute detached(nullptr, missing);
    ASSERT_EQ(detached.GetData(out, 1), 0) << "without a table manager nothing is read";
    EXPECT_EQ(S(out.aflfldc), "250");
}

// The five value fields are all there is: an index past them has no definition.
TEST_F(Attributes, TypeHasFiveValueFields) {
    const AttributeType *colour = types->FindAttributeType(ftyKeyObj(kColour));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->GetFieldDefCount(), 2);
    EXPECT_EQ(S(colour->GetFieldDef(0)->GetData().fdffldc), "aflvf1c");
    EXPECT_EQ(colour->GetFieldDef(0)->IsDefined(), false);
    EXPECT_EQ(S(colour->GetFieldDef(1)->GetData().fdfbezc), "Shade");
    EXPECT_EQ(colour->GetFieldDef(1)->GetData().fdfscos, 2) << "the type's scope";
    for (int32_t index : {-1, 5, 100})
        EXPECT_EQ(colour->GetFieldDef(index), nullptr) << index;
    EXPECT_EQ(colour->GetGroup(0), 1);
    EXPECT_EQ(colour->GetGroup(5), 0);
}

class GenericProperties : public ArticleSession {
protected:
    pflData Stored() {
        ClientPflMgr rows(factory);
        pflData row;
        EXPECT_EQ(rows.LoadByKey(pflKeyObj(kApples, 211, kVariant, 2, 7700040), row), 0);
        return row;
    }
};

TEST_F(GenericProperties, EditStatesOfStoredAndNewValues) {
    GenericProperty stored(doubles->model, Stored(), 0);
    EXPECT_EQ(stored.GetState(), 1);
    stored.SetValue(W("organic"));
    EXPECT_EQ(stored.GetState(), 1) << "an equal value changes nothing";
    stored.SetValue(W("bio"));
    EXPECT_EQ(stored.GetState(), 2);
    stored.SetDeleted(1);
    EXPECT_EQ(stored.GetState(), 5);
    stored.SetDeleted(0);
    EXPECT_EQ(stored.GetState(), 2);
    stored.MarkStored(ZTDatum());
    EXPECT_EQ(stored.GetState(), 1);

    GenericProperty added(doubles->model, Stored(), 1);
    EXPECT_EQ(added.GetState(), 3);
    added.SetValue(W("other"));
    EXPECT_EQ(added.GetState(), 3);
    added.SetDeleted(1);
    EXPECT_EQ(added.GetState(), 0) << "a new value deleted again vanishes";
    added.SetDeleted(0);
    EXPECT_EQ(added.GetState(), 6);
    added.SetValue(W("again"));
    EXPECT_EQ(added.GetState(), 6) << "invalid stays invalid";

    std::unique_ptr<GenericProperty> copy(static_cast<GenericProperty *>(added.Clone()));
    EXPECT_EQ(copy->GetState(), 1) << "a copy is always unchanged";
    EXPECT_EQ(S(copy->GetValue()), "again");
    EXPECT_EQ(copy->GetPropertyTypeKey().ptykeyi, 7700040);
    EXPECT_EQ(copy->GetKey().pflosckeyi, 2);
}

TEST_F(GenericProperties, StoredDateAndReload) {
    GenericProperty value(doubles->model, Stored(), 0);
    const ZTDatum before = value.GetData().pfldlad;
    value.MarkStored(ZTDatum());
    EXPECT_EQ(value.GetData().pfldlad.Compare(before), 0) << "the null date keeps the stored one";
    ZTDatum stamp;
    ASSERT_EQ(stamp.SetFromTm(126, 11, 17, 10, 30, 0), 0);
    value.SetDeleted(1);
    value.MarkStored(stamp);
    EXPECT_EQ(value.GetState(), 0) << "a stored deletion is done";
    EXPECT_EQ(value.GetData().pfldlad.Compare(stamp), 0);

    // The table manager keeps what it read; a held value that drifted from it is read again.
    pflData drifted = Stored();
    drifted.pflfldc = W("stale");
    GenericProperty reloaded(doubles->model, drifted, 0);
    pflData out;
    ASSERT_EQ(reloaded.GetData(out, 0), 0);
    EXPECT_EQ(S(out.pflfldc), "stale");
    ASSERT_EQ(reloaded.GetData(out, 1), 0);
    EXPECT_EQ(S(out.pflfldc), "organic");
    EXPECT_EQ(S(reloaded.GetValue()), "organic");

    pflData missing = Stored();
    missing.pflosckeyi = 9;
    GenericProperty gone(doubles->model, missing, 0);
    out = pflData();
    EXPECT_NE(gone.GetData(out, 1), 0);
    EXPECT_TRUE(out.pflfldc.IsEmpty()) << "nothing copied after a failed read";
    EXPECT_EQ(S(gone.GetValue()), "organic") << "the held row stays";
}

} // namespace attributes_test
