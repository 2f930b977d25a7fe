// The display names of the catalogue type's field families without a database document: the
// letters each family accepts and the sample names shown in a template.
#include "app/contracts/FieldContext.h"
#include "datamodel/vgbData.h"
#include "host/values/records/PlhMark.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/DocTemplate.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/fields/ModField.h"
#include "tests/modules/fields/FieldTestTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace mod_field_names_test {

std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text.GetText()[i]);
    return out;
}

using Getter = int32_t (ModField::*)(const PlhMark &, FieldContext &, FieldParam &);

class ModFieldNamesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(texts.loaded, 0); }

    // The getter's result and text for the mark with or without a template.
    int32_t Ask(Getter getter, char kind, char field, bool withTemplate, std::string &text) {
        FieldContext context;
        context.docTemplate = withTemplate ? &docTemplate : nullptr;
        FieldParam param;
        const int32_t rc = (fields.*getter)(PlhMark(kind, field), context, param);
        text = Narrow(param.text);
        return rc;
    }

    FieldTestTexts texts;
    vgbData row;
    DocTemplate docTemplate{nullptr, row, 0};
    ModField fields;
};

TEST_F(ModFieldNamesTest, ATemplateShowsTheFamilyLabelTheNumberAndTheSuffix) {
    const struct {
        Getter getter;
        char kind, field;
        const char *text;
    } cases[] = {
        {&ModField::GetDokFieldName, '@', 'a', "Document field 1 field name"},
        {&ModField::GetDokFieldName, '@', 'j', "Document field 10 field name"},
        {&ModField::GetDpgFieldName, 'e', 'O', "Page field 5 field name"},
        {&ModField::GetKatFieldName, 'd', 'K', "Project field 1 field name"},
        {&ModField::GetKavFieldName, 'c', 'M', "Project variant field 3 field name"},
        {&ModField::GetKvtFieldName, 'f', 'T', "Variant type field 10 field name"},
        {&ModField::GetProFieldName, ':', 'M', "Element field 3 field name"},
        {&ModField::GetArtFieldName, ';', 'K', "Article field 1 field name"},
        // Price field letters "0" to "9" are the fields 11 to 20.
        {&ModField::GetPrsFieldName, '<', '3', "Price field 14 field name"},
        {&ModField::GetPrsFieldName, '>', 'T', "Price field 10 field name"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((std::string{c.kind, c.field}));
        std::string text;
        EXPECT_EQ(Ask(c.getter, c.kind, c.field, true, text), 0);
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(ModFieldNamesTest, ALetterOutsideTheFamilyOrNoTemplateGivesNoText) {
    const struct {
        Getter getter;
        char kind, field;
        bool withTemplate;
        int32_t rc;
    } cases[] = {
        // Pages have five fields: "P" is outside although the other families take it.
        {&ModField::GetDpgFieldName, 'e', 'P', true, VESKNGERR_PZH_EMPTY},
        {&ModField::GetKatFieldName, 'd', 'P', true, 0},
        {&ModField::GetKavFieldName, 'c', 'U', true, VESKNGERR_PZH_EMPTY},
        {&ModField::GetDokFieldName, '@', 'k', true, VESKNGERR_PZH_EMPTY},
        {&ModField::GetDokFieldName, '@', 'K', true, VESKNGERR_PZH_EMPTY},
        {&ModField::GetKvtFieldName, 'f', 'J', true, VESKNGERR_PZH_EMPTY},
        // Neither a database document nor a template.
        {&ModField::GetKvtFieldName, 'f', 'K', false, VESKNGERR_PZH_EMPTY},
        {&ModField::GetDokFieldName, '@', 'a', false, VESKNGERR_PZH_EMPTY},
        {&ModField::GetProFieldName, ':', 'A', true, VESKNGERR_PZH_EMPTY},
        {&ModField::GetPrsFieldName, '<', 'a', true, VESKNGERR_PZH_EMPTY},
        {&ModField::GetArtFieldName, ';', 'K', false, VESKNGERR_PZH_EMPTY},
        // A property name needs the catalogue type of the template.
        {&ModField::GetProFieldName, ':', '_', true, VESKNGERR_PLH_STRUCT},
        {&ModField::GetPrsFieldName, '<', '_', true, VESKNGERR_PLH_STRUCT},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((std::string{c.kind, c.field}));
        std::string text;
        EXPECT_EQ(Ask(c.getter, c.kind, c.field, c.withTemplate, text), c.rc);
        if (c.rc != 0) {
            EXPECT_TRUE(text.empty());
        }
    }
}

} // namespace mod_field_names_test
