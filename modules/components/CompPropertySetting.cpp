/*
 * Remembers the answers of the component dialog by packing them into one configuration text and
 * unpacking them again. SetKey must run before Load or Save, since both return at once on an empty
 * key; LoadForComponent derives the key from the row's kind. After a load with a key, valid tells
 * whether all six numbers were stored, and ApplyTo carries the values into a row without checking
 * valid itself.
 */
#include "modules/components/CompPropertySetting.h"

#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTConfigSection.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/komData.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace comp_property_setting {

constexpr const char *kSection = "PalEditCompGeneralProp";
// The kinds of komtyps that have remembered properties: text, then layout to logo.
constexpr int32_t kText = 1, kLayout = 2, kLogo = 5;

// Text owns slots 0 and 1, so the kinds 2 to 5 serve directly as indices.
constexpr const char *kPropertyNames[] = {"Property_Text", "Property_TextWithBox", "Property_Layout",
                                          "Property_Pict", "Property_FTextBox",    "Property_Logo"};

// Starts with one field, so even an empty text yields fields[0]; "A::5" yields three, the middle
// one empty.
std::vector<std::string> SplitAtColons(const char *text) {
    std::vector<std::string> fields(1);
    for (const char *p = text; *p; ++p) {
        if (*p == ':')
            fields.emplace_back();
        else
            fields.back().push_back(*p);
    }
    return fields;
}

int32_t FieldNumber(const std::vector<std::string> &fields, std::size_t index) {
    return index < fields.size() ? static_cast<int32_t>(std::atol(fields[index].c_str())) : 0;
}

} // namespace comp_property_setting

void CompPropertySetting::SetKey(int32_t kindIndex) {
    using comp_property_setting::kPropertyNames;
    // The prefix replaces any earlier key, so repeated calls do not pile up; ModeNew with index 5
    // gives "Create_Property_Logo".
    if (mode == ModeNew)
        key = "Create_";
    else if (mode == ModeNewFromTemplate)
        key = "Temp";
    else
        key = "Ele_LT_";
    if (kindIndex >= 0 && kindIndex < static_cast<int32_t>(std::size(kPropertyNames)))
        key += kPropertyNames[kindIndex];
}

void CompPropertySetting::Load(ZTConfig &config) {
    using comp_property_setting::FieldNumber;
    if (key.IsEmpty())
        return;
    ZTConfigSection scope(config, comp_property_setting::kSection);
    ZTString stored;
    config.GetString(key.GetText(), stored, "");
    const std::vector<std::string> fields = comp_property_setting::SplitAtColons(stored.GetText());
    name.AssignFromString(ZTString(fields[0].c_str()), 0);
    // From "Logo:12:-1:2:1:0:0" come category 12, template -1, channel 2 and local 1.
    category = FieldNumber(fields, 1);
    docTemplate = FieldNumber(fields, 2);
    channel = FieldNumber(fields, 3);
    local = FieldNumber(fields, 4);
    createInAllVariants = FieldNumber(fields, 5);
    placeInAllVariants = FieldNumber(fields, 6);
    // A record short of a number, or with an empty one, was never confirmed whole: it is no
    // remembered answer.
    valid = 1;
    // FieldNumber gives 0 for an absent or empty field too, so this test is what tells those from
    // a stored 0.
    for (size_t i = 1; i < 7; ++i)
        if (i >= fields.size() || fields[i].empty())
            valid = 0;
}

void CompPropertySetting::Save(ZTConfig &config) const {
    if (key.IsEmpty())
        return;
    ZTConfigSection scope(config, comp_property_setting::kSection);
    // The merged page keeps the letters of every supported language.
    const ZTString narrowName = ZTWideToString(name, ZTCodePageMerged);
    std::string text = narrowName.GetText();
    // Six 32-bit values with signs and colons need at most 72 characters; the name stays outside
    // the buffer, so its length is not limited here.
    char numbers[128];
    std::snprintf(numbers, sizeof numbers, ":%ld:%ld:%ld:%d:%d:%d", static_cast<long>(category),
                  static_cast<long>(docTemplate), static_cast<long>(channel), static_cast<int>(local),
                  static_cast<int>(createInAllVariants), static_cast<int>(placeInAllVariants));
    text += numbers;
    config.SetString(key.GetText(), text.c_str());
}

int32_t CompPropertySetting::LoadForComponent(ZTConfig &config, const komData &component) {
    const int32_t kind = component.komtyps;
    if (kind == comp_property_setting::kText)
        SetKey(component.komlf1i != 0 ? 1 : 0);
    else if (kind >= comp_property_setting::kLayout && kind <= comp_property_setting::kLogo)
        SetKey(kind);
    Load(config);
    return valid;
}

void CompPropertySetting::ApplyTo(komData &row, int32_t documentVariant) const {
    // Channels: 0 print, 1 internet only, 2 print and internet.
    row.kompfls = static_cast<int16_t>(channel == 1 ? 1 : 0);
    // kompfls is set for channel 1 alone, so it marks a component kept out of print; channel 2
    // gives kompfls 0 and komifls 1.
    row.komifls = static_cast<int16_t>(channel == 1 || channel == 2 ? 1 : 0);
    // -1 is remembered for "none"; a row never names key -1.
    row.komrakkeyi = category > 0 ? category : 0;
    row.komkypkeyi = docTemplate > 0 ? docTemplate : 0;
    row.komkavkeyi = local ? documentVariant : 0;
}
