// Field definitions and attribute types built from the demo rows (keys 8500000 on) read through
// the real table managers: the name-copy switch, updates, defaults and flags of a definition, the
// slots of a definition list, and the value fields, names and copies of an attribute type.
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/fdfData.h"
#include "datamodel/ftyData.h"
#include "managers/impl/ILanguageMgr.h"
#include "managers/objects/AttributeType.h"
#include "managers/objects/FieldDefArr.h"
#include "managers/proxies/ClientFdfMgr.h"
#include "managers/proxies/ClientFtyMgr.h"
#include "managers/objects/FieldDef.h"
#include "managers/values/ValueObject.h"
#include "platform/sys/Memory.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace field_definition_objects_test {

using demosession::S;
using demosession::W;

constexpr int32_t kColour = 8500030, kSize = 8500031;

// Language 2 knows "<column>@<object>" for every name; other languages give the default text.
class Translations : public domaindoubles::Double<ILanguageMgr> {
public:
    using Double::Double;
    ZTWString GetRecordTranslationAlt(const ZTDataSet2 &record, int32_t column, int32_t language, int32_t) override {
        return language == 2 ? W((S(record.GetWText(column)) + " (de)").c_str()) : record.GetWText(column);
    }
    ZTWString GetTranslation(int32_t object, const ZTWString &field, int32_t language, ZTWString fallback,
                             int32_t alternative) override {
        return language == 2 ? W((S(field) + "@" + std::to_string(object) + (alternative ? "+alt" : "")).c_str())
                             : fallback;
    }
};

class FieldDefinitionObjects : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ILanguageMgr::kInterfaceId, new Translations(factory)), 0);
    }

    ftyData TypeRow(int32_t key) {
        ftyData row;
        EXPECT_EQ(ClientFtyMgr(factory).LoadByKey(ftyKeyObj(key), row), 0);
        return row;
    }
    // The stored definitions of an object of a kind.
    std::vector<fdfData> Definitions(int32_t object, int16_t kind) {
        ZTObjArr rows;
        EXPECT_EQ(ClientFdfMgr(factory).LoadByObject(object, kind, rows), 0);
        std::vector<fdfData> out;
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            out.push_back(*static_cast<const fdfData *>(rows.GetAt(i)));
        return out;
    }
    fdfData Definition(int32_t object, int16_t kind, const char *name) {
        fdfData row;
        EXPECT_EQ(ClientFdfMgr(factory).LoadByKey(fdfKeyObj(object, kind, W(name)), row), 0);
        EXPECT_EQ(S(row.fdffldc), name);
        return row;
    }
    // The attribute type with every stored definition of kind 4 and 3 handed to it.
    std::unique_ptr<AttributeType> LoadedType(int32_t key) {
        auto type = std::make_unique<AttributeType>(doubles->model, TypeRow(key));
        for (int16_t kind : {int16_t(4), int16_t(3)})
            for (const fdfData &row : Definitions(key, kind))
                EXPECT_EQ(type->AddFieldDef(row), 0) << S(row.fdffldc);
        return type;
    }
};

TEST_F(FieldDefinitionObjects, TheNameCopySwitchDecidesNamesAndLength) {
    const fdfData shade = Definition(kColour, 4, "aflvf1c");
    for (int32_t nameCopy : {0, 1}) {
        SCOPED_TRACE(nameCopy);
        FieldDef definition(doubles->model, fdfKeyObj(kColour, 4, W("aflvf1c")), nameCopy);
        EXPECT_TRUE(definition.IsDefault());
        EXPECT_EQ(definition.GetLength(), nameCopy ? 0 : 200) << "an unset length";
        definition.UpdateFrom(shade);
        EXPECT_EQ(S(definition.GetName()), nameCopy ? "Shade" : "");
        EXPECT_EQ(definition.GetMenuKey().mnukeys, nameCopy ? 2 : 0);
        EXPECT_EQ(definition.GetData().fdftyps, 1);
        EXPECT_EQ(definition.GetData().fdfflgi, 512);
        EXPECT_TRUE(definition.GetData().fdfinac.IsEmpty()) << "the comment is not taken";
        EXPECT_GT(definition.GetFormula().GetCount(), 0) << "the formula is compiled";
        EXPECT_FALSE(definition.IsDefault());
        EXPECT_EQ(definition.UsesMenuList(), nameCopy);

        // A row of type 0 resets the definition to its key.
        fdfData undefined = shade;
        undefined.fdftyps = 0;
        definition.UpdateFrom(undefined);
        EXPECT_TRUE(definition.IsDefault());
        EXPECT_EQ(definition.GetFormula().GetCount(), 0);
        EXPECT_EQ(S(definition.GetKey().fdffldc), "aflvf1c");
        EXPECT_EQ(definition.GetKey().fdfobjkeyi, kColour);
    }
}

TEST_F(FieldDefinitionObjects, CopiesResetsAndComparisons) {
    FieldDef stored(doubles->model, Definition(kColour, 4, "aflvf1c"), 1);
    EXPECT_EQ(S(stored.GetName()), "Shade");
    EXPECT_EQ(S(stored.GetData().fdfinac), "kept");
    ASSERT_GT(stored.GetFormula().GetCount(), 0);

    std::unique_ptr<FieldDef> copy(static_cast<FieldDef *>(stored.Clone()));
    EXPECT_TRUE(copy->IsSame(stored));
    EXPECT_EQ(copy->GetFormula().GetCount(), stored.GetFormula().GetCount());
    EXPECT_EQ(copy->HashValue(), kColour);

    FieldDef otherSwitch(doubles->model, stored.GetData(), 0);
    EXPECT_FALSE(otherSwitch.IsSame(stored)) << "the switch is compared too";
    otherSwitch.Assign(stored);
    EXPECT_TRUE(otherSwitch.IsSame(stored));

    copy->ResetToDefault();
    EXPECT_TRUE(copy->IsDefault());
    EXPECT_EQ(copy->GetNameCopy(), 1);
    EXPECT_TRUE(copy->GetName().IsEmpty());
    EXPECT_EQ(copy->GetData().fdfmnukeys, 0);
    EXPECT_EQ(copy->GetFormula().GetCount(), 0);
    EXPECT_EQ(S(copy->GetData().fdffldc), "aflvf1c");

    // Any non-key column set makes it more than a default.
    fdfData row = copy->GetData();
    row.fdfscos = 1;
    FieldDef scoped(doubles->model, row, 1);
    EXPECT_FALSE(scoped.IsDefault());

    // A formula that does not compile leaves the definition usable without one.
    row.fdfppdc = W("$(a) = (1 + ;");
    FieldDef broken(doubles->model, row, 1);
    EXPECT_EQ(broken.GetFormula().GetCount(), 0);
}

TEST_F(FieldDefinitionObjects, FlagTests) {
    struct Case {
        int32_t flags;
        int16_t menu;
        int32_t enabled, flag2, flag3Clear, flag4, flag7, menuList, flag10;
    };
    const Case cases[] = {
        {0, 0, 1, 0, 1, 0, 0, 0, 0},     {1, 0, 0, 0, 1, 0, 0, 0, 0},   {4, 0, 1, 1, 1, 0, 0, 0, 0},
        {8, 0, 1, 0, 0, 0, 0, 0, 0},     {16, 0, 1, 0, 1, 1, 0, 0, 0},  {128, 0, 1, 0, 1, 0, 1, 0, 0},
        {512, 0, 1, 0, 1, 0, 0, 0, 0},   {512, 3, 1, 0, 1, 0, 0, 1, 0}, {1024, 3, 1, 0, 1, 0, 0, 0, 1},
        {0x7FF, 3, 0, 1, 0, 1, 1, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flags);
        fdfData row;
        row.fdfflgi = c.flags;
        row.fdfmnukeys = c.menu;
        FieldDef definition(doubles->model, row, 1);
        EXPECT_EQ(definition.IsEnabled(), c.enabled);
        EXPECT_EQ(definition.IsFlag2Set(), c.flag2);
        EXPECT_EQ(definition.IsFlag3Clear(), c.flag3Clear);
        EXPECT_EQ(definition.IsFlag4Set(), c.flag4);
        EXPECT_EQ(definition.IsFlag7Set(), c.flag7);
        EXPECT_EQ(definition.UsesMenuList(), c.menuList);
        EXPECT_EQ(definition.IsFlag10Set(), c.flag10);
    }
}

// A definition replaced at its index stays the same object, so that borrowed pointers stay good.
TEST_F(FieldDefinitionObjects, ListSlotsAppendsAndUsedCount) {
    FieldDefArr list;
    fdfData row = Definition(kColour, 4, "ftyvf3c");
    EXPECT_EQ(list.SetAt(row, 1, -1, nullptr), 0);
    EXPECT_EQ(list.SetAt(row, 0, 7, nullptr), 0) << "beyond the end appends";
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetUsedCount(), 2);
    EXPECT_EQ(list.GetDef(1)->GetNameCopy(), 0);

    const FieldDef *first = list.GetDef(0);
    fdfData renamed = row;
    renamed.fdfbezc = W("Lacquer");
    EXPECT_EQ(list.SetAt(renamed, 1, 0, doubles->model), 0);
    EXPECT_EQ(list.GetDef(0), first);
    EXPECT_EQ(S(first->GetName()), "Lacquer");

    // A null slot gets a new definition at the same place.
    ASSERT_EQ(list.InsertAt(1, nullptr), 0);
    EXPECT_EQ(list.GetDef(1), nullptr);
    EXPECT_EQ(list.SetAt(row, 1, 1, nullptr), 0);
    ASSERT_EQ(list.GetCount(), 3);
    ASSERT_NE(list.GetDef(1), nullptr);
    EXPECT_EQ(S(list.GetDef(1)->GetName()), "Finish");
    EXPECT_EQ(list.GetUsedCount(), 3);

    // An undefined last field lowers the used count to the defined one before it.
    fdfData undefined = row;
    undefined.fdftyps = 0;
    EXPECT_EQ(list.SetAt(undefined, 1, 2, nullptr), 0);
    EXPECT_EQ(list.GetUsedCount(), 2);
    EXPECT_EQ(list.SetAt(undefined, 1, 0, nullptr), 0);
    EXPECT_EQ(list.GetUsedCount(), 2);
    EXPECT_EQ(list.GetDef(-1), nullptr);
    EXPECT_EQ(list.GetDef(3), nullptr);

    // Without memory for a new definition the list stays as it was.
    ASSERT_EQ(list.InsertAt(3, nullptr), 0);
    {
        psys::ScopedAllocFailure fail(0);
        EXPECT_EQ(list.SetAt(row, 1, -1, nullptr), 0x70019);
        EXPECT_EQ(list.SetAt(row, 1, 3, nullptr), 0x70019);
    }
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetDef(3), nullptr);
    EXPECT_EQ(list.GetUsedCount(), 2);
}

TEST_F(FieldDefinitionObjects, AttributeTypeDefaultsAndStoredValueFields) {
    AttributeType fresh(doubles->model, TypeRow(kColour));
    EXPECT_EQ(fresh.GetFieldDefCount(), 0);
    for (int32_t i = 0; i < AttributeType::kValueFields; ++i) {
        SCOPED_TRACE(i);
        const FieldDef *definition = fresh.GetFieldDef(i);
        ASSERT_NE(definition, nullptr);
        EXPECT_EQ(S(definition->GetData().fdffldc), "aflvf" + std::to_string(i + 1) + "c");
        EXPECT_EQ(definition->GetData().fdfobjkeyi, kColour);
        EXPECT_EQ(definition->GetData().fdfmtys, 4);
        EXPECT_EQ(definition->GetData().fdftyps, 0);
        EXPECT_EQ(definition->GetData().fdflens, 200);
        EXPECT_EQ(definition->GetNameCopy(), 1);
    }

    // aflvf1c and ftyvf3c fill indexes 0 and 2; aflvf6c, the huge number, xyzvf2c and the row of
    // kind 3 change nothing.
    std::unique_ptr<AttributeType> colour = LoadedType(kColour);
    EXPECT_EQ(colour->GetFieldDefCount(), 3);
    EXPECT_EQ(S(colour->GetFieldDef(0)->GetName()), "Shade");
    EXPECT_EQ(S(colour->GetFieldDef(2)->GetName()), "Finish");
    EXPECT_EQ(S(colour->GetFieldDef(2)->GetData().fdffldc), "ftyvf3c");
    EXPECT_EQ(colour->GetFieldDef(2)->GetData().fdfscos, 3) << "the type's scope";
    for (int32_t index : {1, 3, 4})
        EXPECT_FALSE(colour->GetFieldDef(index)->IsDefined()) << index;
    // The index of a stored field code may be anything: outside the five there is nothing.
    for (int32_t index : {-1, 5, 1000})
        EXPECT_EQ(colour->GetFieldDef(index), nullptr) << index;

    // Rows of another type are ignored.
    fdfData foreign = Definition(kColour, 4, "ftyvf3c");
    foreign.fdfobjkeyi = kSize;
    EXPECT_EQ(colour->AddFieldDef(foreign), 0);
    EXPECT_EQ(S(colour->GetFieldDef(2)->GetName()), "Finish");

    // Undefining the last field lowers the count to the one before.
    fdfData undefined = Definition(kColour, 4, "ftyvf3c");
    undefined.fdftyps = 0;
    EXPECT_EQ(colour->AddFieldDef(undefined), 0);
    EXPECT_EQ(colour->GetFieldDefCount(), 1);

    ZTDiscard(colour->ResetFieldDefs(), "the test resets the fields; the answer is not what it checks");
    EXPECT_EQ(colour->GetFieldDefCount(), 0);
    EXPECT_TRUE(colour->GetFieldDef(0)->GetName().IsEmpty());
}

TEST_F(FieldDefinitionObjects, AttributeTypeValuesNamesAndCopies) {
    std::unique_ptr<AttributeType> colour = LoadedType(kColour);
    std::unique_ptr<AttributeType> size = LoadedType(kSize);
    EXPECT_EQ(colour->GetLength(), 2000) << "unset length";
    EXPECT_EQ(size->GetLength(), 60);
    EXPECT_EQ(colour->GetScope(), 3);
    EXPECT_EQ(colour->GetMenuKey().mnukeys, 6);
    EXPECT_EQ(colour->GetKey().ftykeyi, kColour);
    ftyData out;
    colour->GetData(out);
    EXPECT_EQ(S(out.ftybezc), "Colour");
    struct Group {
        int32_t index;
        int16_t group;
    };
    for (const Group &g : {Group{0, 4}, Group{1, 0}, Group{4, 9}, Group{5, 0}, Group{-1, 0}})
        EXPECT_EQ(colour->GetGroup(g.index), g.group) << g.index;

    // 514 = bits 1 and 9 with a value list; Size is disabled (bit 0).
    EXPECT_EQ(colour->IsEnabled(), 1);
    EXPECT_EQ(colour->IsFlag1Set(), 1);
    EXPECT_EQ(colour->UsesMenuList(), 1);
    EXPECT_EQ(colour->IsFlag2Set() + colour->IsFlag4Set() + colour->IsFlag5Set() + colour->IsFlag10Set(), 0);
    EXPECT_EQ(size->IsEnabled(), 0);
    EXPECT_EQ(size->UsesMenuList(), 0);

    EXPECT_GT(colour->GetFormula().GetCount(), 0);
    EXPECT_EQ(size->GetFormula().GetCount(), 0) << "a formula that does not compile";

    // Names through the language manager: the stored name, or the column's translation.
    EXPECT_EQ(S(colour->GetName(3, 0)), "Colour");
    EXPECT_EQ(S(colour->GetName(2, 1)), "ftybezc@8500030+alt");
    EXPECT_EQ(S(colour->GetFieldName(0, 3, 0)), "Shade");
    EXPECT_EQ(S(colour->GetFieldName(1, 3, 0)), "") << "an undefined field has no name";
    const char *columns[] = {"ftytyps", "ftyflgi", "ftylens", "ftyscos", "ftypatc"};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(S(colour->GetFieldName(i, 2, 0)), std::string(columns[i]) + "@8500030") << i;
    EXPECT_TRUE(colour->GetFieldName(5, 2, 0).IsEmpty());
    EXPECT_TRUE(colour->GetFieldName(-1, 2, 0).IsEmpty());

    // A copy keeps row, formula and the defined fields at their indexes.
    std::unique_ptr<AttributeType> copy(static_cast<AttributeType *>(colour->Clone()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetFieldDefCount(), 3);
    EXPECT_EQ(S(copy->GetFieldDef(2)->GetName()), "Finish");
    EXPECT_NE(copy->GetFieldDef(2), colour->GetFieldDef(2));
    EXPECT_EQ(copy->GetFormula().GetCount(), colour->GetFormula().GetCount());
    EXPECT_EQ(S(copy->GetData().ftybezc), "Colour");
}

} // namespace field_definition_objects_test
