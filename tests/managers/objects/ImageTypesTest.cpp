// Image types and image property types made from the demo rows the real table managers read:
// the descriptions of the image columns a type defines, its free fields and their labels, the
// order of its property types, and what a property type describes for its value column.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bftData.h"
#include "datamodel/btyData.h"
#include "datamodel/bfzData.h"
#include "datamodel/fdfData.h"
#include "db/ClassKeyObj.h"
#include "managers/impl/IImageTypeMgr.h"
#include "managers/objects/ImagePropertyType.h"
#include "managers/proxies/ClientBtyMgr.h"
#include "managers/proxies/ClientFdfMgr.h"
#include "managers/objects/ImageType.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/managers/objects/TranslationDouble.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace image_types_test {

using demosession::S;
using demosession::W;

// The image type manager as far as an image type asks it: property types it holds, counting
// the questions.
class PropertyTypeSource : public domaindoubles::Double<IImageTypeMgr> {
public:
    using Double::Double;
    // Apart from GetPropertyType, the methods give neutral answers: success with nothing listed, a
    // null type or a flag of 0.
    int32_t LoadImageTypes() override { return 0; }
    int32_t ListImageTypeNamesIn(int32_t, LBArray2 &) override { return 0; }
    int32_t ListImageTypeNames(LBArray2 &) override { return 0; }
    int32_t GetImageType(int32_t, ImageType *&out) override {
        out = nullptr;
        return 0;
    }
    int32_t GetArcsFlag(int32_t) override { return 0; }
    int32_t GetPrtsFlag(int32_t) override { return 0; }
    int32_t ListPropertyTypeKeys(ZTKeyArr &) override { return 0; }
    int32_t GetPropertyType(int32_t key, ImagePropertyType *&out) override {
        // Counted before the lookup, so a question for a key that is not held counts too. The
        // tests use this to tell a miss in the manager from a question that was not asked.
        ++asked;
        auto found = held.find(key);
        out = found == held.end() ? nullptr : found->second;
        return out ? 0 : 0xE007C;
    }
    // Tests enter the addresses of their own local objects, which have to live as long as an image
    // type may ask for them.
    std::map<int32_t, ImagePropertyType *> held; // not owned
    int32_t asked = 0;
};

// A length of 0 stands for no length of its own, which the property type then describes as 2000.
// The values text is a definition such as "$(a) = 1;" that the property type compiles.
bftData Property(int32_t key, const char *name, int16_t type, int32_t flags, int16_t length, const char *values) {
    bftData row;
    row.bftkeyi = key;
    row.bftbezc = W(name);
    row.bfttyps = type;
    row.bftflgi = flags;
    row.bftlens = length;
    row.bftppdc = W(values);
    return row;
}

// The position decides the place in the type's list, lower numbers first. The property key has no
// part in it.
bfzData Assignment(int32_t type, int32_t property, int16_t position) {
    bfzData row;
    row.bfzbtykeyi = type;
    row.bfzbftkeyi = property;
    row.bfznums = position;
    return row;
}

// Builds the image types straight from database rows and feeds them their definitions by hand, so
// that each step of the assembly can be tested without the real image type manager.
class ImageTypesTest : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ILanguageMgr::kInterfaceId,
                                                new translationdouble::GermanTranslations(factory)),
                  0);
        // The image type manager of the login gives way to a stand-in that counts the questions.
        factory->GetRegistry()->Remove(ClassKeyObj(IImageTypeMgr::kInterfaceId));
        // Takes the interface id that was just freed, so the lookups an image type makes through
        // the factory end up here. The fixture keeps a plain pointer to reach held and asked and
        // does not delete the object.
        source = new PropertyTypeSource(factory);
        ASSERT_EQ(factory->RegisterManager(IImageTypeMgr::kInterfaceId, source), 0);
        ClientBtyMgr types(factory);
        ZTObjArr rows;
        ASSERT_EQ(types.LoadAll(rows), 0) << log.All();
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const auto *row = static_cast<const btyData *>(rows.GetAt(i));
            if (row->btykeyi == 7800800 || row->btykeyi == 7800801)
                imageTypes[row->btykeyi] = std::make_unique<ImageType>(factory, *row);
        }
        // Stops a test before its body when a demo row is missing. Without it, Photo() or
        // Drawing() would throw from at().
        ASSERT_EQ(imageTypes.size(), 2u);
        ClientFdfMgr definitions(factory);
        ZTObjArr fields;
        // Kind 3 is the kind of definition an image type accepts; a row with another fdfmtys is
        // passed over by AddFieldDefinition.
        ASSERT_EQ(definitions.LoadByKind(3, fields), 0) << log.All();
        // Every type is offered every definition; each takes only its own.
        for (auto &[key, type] : imageTypes)
            for (int32_t i = 0; i < fields.GetCount(); ++i)
                ASSERT_EQ(type->AddFieldDefinition(*static_cast<const fdfData *>(fields.GetAt(i))), 0);
    }

    ImageType &Photo() { return *imageTypes.at(7800800); }
    ImageType &Drawing() { return *imageTypes.at(7800801); }

    PropertyTypeSource *source = nullptr;
    std::map<int32_t, std::unique_ptr<ImageType>> imageTypes;
};

TEST_F(ImageTypesTest, FreeFieldsAndGeneralColumnsOfAType) {
    // The count is the index of the last defined entry plus one. bldvf4c fills entry 3, so it is 4
    // although entry 1 is undefined.
    EXPECT_EQ(Photo().GetUsedFreeFieldCount(), 4);
    EXPECT_EQ(S(Photo().GetFreeField(0)->label), "Photographer");
    EXPECT_EQ(S(Photo().GetFreeField(3)->name), "bldvf4c");
    EXPECT_EQ(Photo().GetFreeField(1)->type, 0) << "bldvf2c is not defined";
    // The entries run from 0 to 9, with bldvf10c as the last. An index outside them gives null,
    // whereas an undefined entry inside them gives an object of type 0.
    EXPECT_EQ(Photo().GetFreeField(10), nullptr);
    EXPECT_EQ(Photo().GetFreeField(-1), nullptr);
    ASSERT_EQ(Photo().GetGeneralFields().GetCount(), 1);
    // A definition for an image column outside the numbered bldvf series goes to the general
    // fields and does not add to the free field count.
    EXPECT_EQ(S(Photo().GetGeneralFields().GetAt(0).name), "blddels");

    // bldvf3c fills entry 2; a name that is no image column is left out.
    EXPECT_EQ(Drawing().GetUsedFreeFieldCount(), 3);
    EXPECT_EQ(Drawing().GetFreeField(2)->type, 2);
    EXPECT_EQ(Drawing().GetGeneralFields().GetCount(), 0);

    // A later definition recounts the used free fields.
    fdfData last;
    last.fdfobjkeyi = 7800801;
    last.fdfmtys = 3;
    last.fdffldc = W("bldvf10c");
    last.fdftyps = 1;
    ASSERT_EQ(Drawing().AddFieldDefinition(last), 0);
    // From 3 to 10 with a single definition: bldvf10c fills entry 9, and the undefined entries in
    // between are counted.
    EXPECT_EQ(Drawing().GetUsedFreeFieldCount(), 10);
    // Rows of another kind or type change nothing.
    last.fdffldc = W("bldvf2c");
    // Both calls return 0, because a row that is not meant for the type is skipped and not treated
    // as an error. fdfobjkeyi still holds 7800801, while the photo type is 7800800.
    last.fdfmtys = 2;
    ASSERT_EQ(Photo().AddFieldDefinition(last), 0);
    last.fdfmtys = 3;
    ASSERT_EQ(Photo().AddFieldDefinition(last), 0);
    EXPECT_EQ(Photo().GetFreeField(1)->type, 0);
}

TEST_F(ImageTypesTest, NamesAndLabelsInALanguage) {
    struct Case {
        int32_t index, language;
        const char *expected;
    };
    const Case cases[] = {
        {0, 2, "bldvf1c@7800800"}, // translated
        {3, 1, "Licence"},         // the definition's own label
        {1, 1, ""},                // used, but without a label
        {4, 2, ""},                // beyond the used fields
        {-1, 2, ""},
    };
    // Language 1 gives the label stored with the definition, language 2 the translation, which the
    // double makes up from column name and type key. Index 4 equals the used count and is
    // therefore the first one beyond it.
    for (const Case &c : cases)
        EXPECT_EQ(S(Photo().GetFreeFieldLabel(c.index, c.language)), c.expected) << c.index << "/" << c.language;
    EXPECT_EQ(S(Photo().GetName(2)), "Photo (de)");
    EXPECT_EQ(Photo().IsArcsOn(), 1);
    EXPECT_EQ(Photo().IsPrtsOn(), 0);
    EXPECT_EQ(Drawing().IsArcsOn(), 0);
    EXPECT_EQ(Drawing().IsPrtsOn(), 1);
    EXPECT_EQ(Photo().Clone(), nullptr);
    // The hash is the type's own key.
    EXPECT_EQ(Photo().Hash(), 7800800);
}

TEST_F(ImageTypesTest, PropertyTypesInTheirPositions) {
    // The rows are added out of order, with positions 20, 10, 30 and 20 for this type. The fourth
    // row belongs to 7800801 and is passed over with result 0.
    for (const bfzData &row :
         {Assignment(7800800, 7800900, 20), Assignment(7800800, 7800901, 10), Assignment(7800800, 7800902, 30),
          Assignment(7800801, 7800900, 1), Assignment(7800800, 7800903, 20)})
        ASSERT_EQ(Photo().AddPropertyType(row), 0);
    ZTKeyArr keys;
    // A leftover entry. The size of 4 checked below would be 5 if the call appended.
    keys.Add(1);
    ASSERT_EQ(Photo().GetPropertyTypeKeys(keys), 0);
    std::vector<int32_t> order;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        order.push_back(keys.GetAt(i));
    // Equal positions stay side by side; the other type's row is not taken.
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0], 7800901);
    // Both have position 20, and their order among themselves is not promised, hence the set.
    EXPECT_EQ((std::set<int32_t>{order[1], order[2]}), (std::set<int32_t>{7800900, 7800903}));
    EXPECT_EQ(order[3], 7800902);

    ImagePropertyType credit(factory, Property(7800900, "Credit", 1, 0, 0, ""));
    source->held[7800900] = &credit;
    EXPECT_EQ(Photo().GetPropertyType(7800900), &credit);
    EXPECT_EQ(source->asked, 1);
    // The type's own list lets the question through, and the manager's error comes back to the
    // caller as a plain null.
    EXPECT_EQ(Photo().GetPropertyType(7800903), nullptr) << "assigned, but the manager has none";
    EXPECT_EQ(source->asked, 2);
    // The type looks at its own assignments first. This one has none for 7800901, so it answers
    // null by itself and the counter stays at 2.
    EXPECT_EQ(Drawing().GetPropertyType(7800901), nullptr) << "not the type's";
    EXPECT_EQ(source->asked, 2) << "the manager is not asked";
}

TEST_F(ImageTypesTest, WhatAPropertyTypeDescribes) {
    // The fields after the row are what is expected of it. length is the described length, which
    // can differ from the stored one.
    struct Case {
        const char *what;
        bftData row;
        int16_t length, type;
        int32_t placeholderText;
        bool values;
        const char *label;
    };
    // Flags 0 leave the placeholder text on, while 1 | 16 and 7 turn it off. A definition that
    // does not compile costs only the values; type, length and label are still described. Data
    // type 0 drops length and label, 12 and "Hidden" here, but the values are compiled all the
    // same.
    const Case cases[] = {
        {"plain", Property(1, "Credit", 1, 0, 0, ""), 2000, 1, 1, false, "Credit"},
        {"no placeholder text", Property(2, "Usage", 1, 1 | 16, 40, "$(a) = 1;"), 40, 1, 0, true, "Usage"},
        {"definition that does not compile", Property(3, "Broken", 3, 0, 12, "$(a) = ;"), 12, 3, 1, false, "Broken"},
        {"no data type", Property(4, "Hidden", 0, 7, 12, "$(a) = 1;"), 0, 0, 0, true, ""},
    };
    for (const Case &c : cases) {
        const ImagePropertyType property(factory, c.row);
        EXPECT_EQ(property.GetValues().GetCount() > 0, c.values) << c.what;
        EXPECT_EQ(property.GivesPlaceholderText(), c.placeholderText) << c.what;
        EXPECT_EQ(property.GetDataType(), c.type) << c.what;
        UserFld2 description;
        // The caller's description may hold old contents. For data type 0 the label has to be
        // emptied, not just left alone.
        description.label = W("stale");
        property.GetFieldDescription(description);
        EXPECT_EQ(S(description.name), "bflfldc") << c.what;
        EXPECT_EQ(description.type, c.type) << c.what;
        EXPECT_EQ(description.length, c.length) << c.what;
        EXPECT_EQ(S(description.label), c.label) << c.what;
        if (c.type != 0) {
            EXPECT_EQ(description.flags, c.row.bftflgi) << c.what;
            EXPECT_EQ(S(description.text), S(c.row.bftppdc)) << c.what;
        }
        EXPECT_EQ(property.Clone(), nullptr);
    }
    // These objects are temporaries that end with their statement, so S has to turn the name into
    // a std::string within the same expression.
    EXPECT_EQ(ImagePropertyType(factory, Property(1, "Credit", 1, 0, 0, "")).GetLength(), 2000);
    EXPECT_EQ(S(ImagePropertyType(factory, Property(1, "Credit", 1, 0, 0, "")).GetName(2)), "Credit (de)");
    EXPECT_EQ(S(ImagePropertyType(factory, Property(1, "Credit", 1, 0, 0, "")).GetName(1)), "Credit");
}

} // namespace image_types_test
