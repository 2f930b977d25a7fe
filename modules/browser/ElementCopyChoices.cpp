/*
 * Fills an ElementCopyChoices from stored text, central settings and the variants at hand. The
 * scanners in element_copy_choices_scan work by position and hand npos on as the sign of a failed
 * step. ApplyCopyConfiguration loads a row, turns its bytes into text, applies the properties and
 * then appends the default delete fields; that order counts, because applying properties empties
 * the delete list first. ComputeDestinationVariants goes by copyMode, which has to be set before
 * it runs.
 */
#include "modules/browser/ElementCopyChoices.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/kavData.h"
#include "datamodel/katData.h"
#include "datamodel/xcgData.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientXcgMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <cstdlib>
#include <vector>

namespace element_copy_choices_scan {

constexpr size_t npos = std::u16string::npos;

// The first occurrence of what at or behind from that ends by end; npos when none.
size_t Find(const std::u16string &text, const std::u16string &what, size_t from, size_t end) {
    // A failed search can be passed straight in as the next start, so callers chain searches and
    // test only the last result.
    if (from == npos)
        return npos;
    const size_t at = text.find(what, from);
    // A match must lie wholly before end: with end 10, an eight-character mark found at 3 reaches
    // 11 and counts as missing.
    return at == npos || at + what.size() > end ? npos : at;
}

// The text between the CDATA marks inside [from, end); false when they are not both there.
bool CData(const std::u16string &text, size_t from, size_t end, std::u16string &out, size_t &after) {
    static const std::u16string open = u"<![CDATA[", close = u"]]>";
    const size_t start = Find(text, open, from, end);
    const size_t stop = start == npos ? npos : Find(text, close, start + open.size(), end);
    if (stop == npos)
        return false;
    // out and after are written only on success; after points just behind the closing mark, where
    // the caller goes on scanning.
    out = text.substr(start + open.size(), stop - start - open.size());
    after = stop + close.size();
    return true;
}

std::u16string Trimmed(const std::u16string &text) {
    size_t first = 0, last = text.size();
    while (first < last && (text[first] == u' ' || text[first] == u'\t'))
        ++first;
    while (last > first && (text[last - 1] == u' ' || text[last - 1] == u'\t'))
        --last;
    return text.substr(first, last - first);
}

// An optional sign and the digits after it; reading stops at the first other character.
long Number(const std::u16string &text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    long value = 0;
    // The bound is tested before each step, so 1234567891 stops at 123456789 and the result still
    // fits an int32_t.
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9' && value < 100000000; ++i)
        value = value * 10 + (text[i] - u'0');
    return negative ? -value : value;
}

void AddFields(const std::u16string &value, ZTKeyArr &fields) {
    size_t from = 0;
    while (from <= value.size()) {
        size_t comma = value.find(u',', from);
        if (comma == npos)
            comma = value.size();
        const long number = Number(Trimmed(value.substr(from, comma - from)));
        if (number >= 0 && fields.Find(static_cast<int32_t>(number)) < 0)
            ZTDiscard(fields.Add(static_cast<int32_t>(number)), "a field that cannot be kept is not cleared");
        from = comma + 1;
    }
}

// Unknown names are passed over. A named option is set to 0 by a value other than "true", while an
// option the text does not name keeps what the caller had in it.
void Apply(const std::u16string &name, const std::u16string &value, ElementCopyChoices &choices) {
    const int32_t on = value == u"true" ? 1 : 0;
    if (name == u"COPY_COMPONENTS")
        choices.copyComponents = on;
    else if (name == u"UNPLACE_COMPONENTS")
        choices.unplaceComponents = on;
    else if (name == u"COPY_AEZ")
        choices.copyArticleAssignments = on;
    else if (name == u"COPY_MISSING_ARTICLES")
        choices.createMissingArticleVariants = on;
    else if (name == u"COPY_PRICES")
        choices.copyPrices = on;
    else if (name == u"RESET_WP")
        choices.resetWorkingPages = on;
    else if (name == u"DEL_FIELDS" && !value.empty())
        AddFields(value, choices.deleteFields);
}

// Reading ends at the first zero byte or at the blob's size, whichever comes first; a blob without
// data gives an empty text.
std::u16string Text(const ZTBinary &blob) {
    std::u16string text;
    const uint8_t *bytes = blob.GetData();
    for (uint32_t i = 0; bytes && i < blob.GetSize() && bytes[i] != 0; ++i)
        text.push_back(ZTCodePageToUnit(bytes[i], ZTCodePageWestern));
    return text;
}

} // namespace element_copy_choices_scan

namespace eccs = element_copy_choices_scan;

namespace element_copy_choices {

// The text number fills the low 16 bits below 278, so it has to stay under 65536: Caption(24) is
// 18219008 + 24 = 18219032.
constexpr int32_t Caption(int32_t text) {
    return (278 << 16) | text;
}

// Column names must stay lower case, since FieldIdFromName compares them exactly and
// AddDefaultDeleteFields lowers its input first. The ids are the numbers deleteFields holds.
const CopyField kCopyFields[20] = {
    {5, "prorafkeyi", Caption(24)},  {6, "proartkeyi", Caption(25)}, {7, "proprsnums", Caption(26)},
    {13, "proinfc", Caption(27)},    {15, "prosnei", Caption(28)},   {16, "prosnli", Caption(29)},
    {18, "propnrs", Caption(30)},    {19, "proptys", Caption(31)},   {20, "pronums", Caption(32)},
    {27, "provf1c", Caption(33)},    {28, "provf2c", Caption(34)},   {29, "provf3c", Caption(35)},
    {30, "provf4c", Caption(36)},    {31, "provf5c", Caption(37)},   {32, "provf6c", Caption(38)},
    {33, "provf7c", Caption(39)},    {34, "provf8c", Caption(40)},   {35, "provf9c", Caption(41)},
    {36, "provf10c", Caption(42)},   {37, "prorfns", Caption(43)},
};

} // namespace element_copy_choices

namespace element_copy_choices_scan {

// Empty parts are kept: "a||b" gives three parts and an empty text gives one empty part, so
// callers must cope with empty words.
std::vector<std::u16string> Split(const std::u16string &text, char16_t separator) {
    std::vector<std::u16string> parts;
    size_t from = 0;
    while (from <= text.size()) {
        size_t at = text.find(separator, from);
        if (at == npos)
            at = text.size();
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    return parts;
}

// Only the unaccented letters A to Z change; other characters are compared as written.
std::u16string Cased(const std::u16string &text, bool upper) {
    std::u16string out = text;
    for (char16_t &c : out)
        if (upper && c >= u'a' && c <= u'z')
            c = static_cast<char16_t>(c - u'a' + u'A');
        else if (!upper && c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    return out;
}

} // namespace element_copy_choices_scan

std::vector<int32_t> OfferedCopyModes(const std::u16string &enforced) {
    using namespace element_copy_choices;
    bool duplicate = false, preferred = false, straight = false;
    for (const std::u16string &part : eccs::Split(enforced, u'|')) {
        // Whole words are compared, so STRAIGHT_PREFERRED does not also switch on STRAIGHT;
        // unknown and empty words change nothing.
        const std::u16string word = eccs::Cased(eccs::Trimmed(part), true);
        duplicate = duplicate || word == u"DUPLICATE";
        preferred = preferred || word == u"STRAIGHT_PREFERRED";
        straight = straight || word == u"STRAIGHT";
    }
    if (!duplicate && !preferred && !straight)
        duplicate = preferred = straight = true;
    // The order is fixed here and not by the setting: "straight | Duplicate" gives kDuplicate,
    // then kStraight, that is 2 and 1.
    std::vector<int32_t> modes;
    if (duplicate)
        modes.push_back(kDuplicate);
    if (preferred)
        modes.push_back(kStraightPreferred);
    if (straight)
        modes.push_back(kStraight);
    return modes;
}

int32_t FieldIdFromName(const std::u16string &column) {
    for (const element_copy_choices::CopyField &field : element_copy_choices::kCopyFields) {
        std::u16string name;
        for (const char *c = field.column; *c; ++c)
            name.push_back(static_cast<char16_t>(*c));
        if (name == column)
            return field.id;
    }
    return -1;
}

// Ids are added to what fields already holds. "PROSNEI; provf1c" has no comma, so it is split at
// the semicolon, trimmed and lowered, and adds 15 and 27.
void AddDefaultDeleteFields(const std::u16string &columns, ZTKeyArr &fields) {
    if (columns.empty())
        return;
    const char16_t separator = columns.find(u',') != eccs::npos ? u',' : u';';
    for (const std::u16string &part : eccs::Split(columns, separator)) {
        const int32_t id = FieldIdFromName(eccs::Cased(eccs::Trimmed(part), false));
        if (id >= 0 && fields.Find(id) < 0)
            ZTDiscard(fields.Add(id), "a field that cannot be kept is not cleared");
    }
}

void ApplyPropertyConfig(const std::u16string &text, ElementCopyChoices &choices) {
    // Emptied before the first return, so a text without a propertyConfig block leaves no delete
    // fields from an earlier configuration.
    choices.deleteFields.FreeBlock();
    const size_t open = eccs::Find(text, u"<propertyConfig>", 0, text.size());
    // If the opening tag is missing, open is npos and this search fails too, so one test covers
    // both tags.
    const size_t end = eccs::Find(text, u"</propertyConfig>", open, text.size());
    if (end == eccs::npos)
        return;
    size_t at = open;
    while (true) {
        const size_t property = eccs::Find(text, u"<property>", at, end);
        const size_t propertyEnd = eccs::Find(text, u"</property>", property, end);
        // This is also the normal way out after the last property, when no further one is found.
        if (propertyEnd == eccs::npos)
            return;
        const size_t name = eccs::Find(text, u"<name>", property, propertyEnd);
        const size_t nameEnd = eccs::Find(text, u"</name>", name, propertyEnd);
        std::u16string key, value;
        size_t behindName = 0;
        if (nameEnd == eccs::npos || !eccs::CData(text, name, nameEnd, key, behindName))
            return;
        size_t behindValue = behindName;
        const size_t valueOpen = eccs::Find(text, u"<value>", behindName, propertyEnd);
        if (valueOpen != eccs::npos) {
            const size_t valueEnd = eccs::Find(text, u"</value>", valueOpen, propertyEnd);
            if (valueEnd == eccs::npos || !eccs::CData(text, valueOpen, valueEnd, value, behindValue))
                return;
        } else {
            // An empty element counts as an empty value: it sets an option to 0 and adds no delete
            // fields.
            const size_t empty = eccs::Find(text, u"<value/>", behindName, propertyEnd);
            if (empty == eccs::npos)
                return;
            behindValue = empty + 8;
        }
        eccs::Apply(key, value, choices);
        // Going on behind the value moves the position forward in each round, which is what brings
        // the loop to its end.
        at = behindValue;
    }
}

int32_t ReadCopyConfiguration(DataModelFactory &factory, int32_t key, ElementCopyChoices &choices) {
    xcgData row;
    const int32_t rc = ClientXcgMgr(&factory).LoadByKey(xcgKeyObj(key), row);
    // A failed load is applied as an empty text, which leaves the options alone; the manager's
    // code is still returned.
    ApplyPropertyConfig(rc == 0 ? eccs::Text(row.xcgxmlb) : std::u16string(), choices);
    return rc;
}

void ApplyCopyConfiguration(DataModelFactory &factory, int32_t key, const ZTKeyArr &defaults,
                            ElementCopyChoices &choices) {
    ZTDiscard(ReadCopyConfiguration(factory, key, choices), "an unreadable configuration clears only the defaults");
    // The defaults come after the read because the read empties the list; a field the
    // configuration already named is not added twice.
    for (int32_t i = 0; i < defaults.GetCount(); ++i)
        if (choices.deleteFields.Find(defaults.GetAt(i)) < 0)
            ZTDiscard(choices.deleteFields.Add(defaults.GetAt(i)), "a field that cannot be kept is not cleared");
}

int32_t ComputeDestinationVariants(DataModelFactory &factory, const katKeyObj &target, const ZTKeyArr &sourceVariants,
                                   const ZTKeyArr &documentVariants, ElementCopyChoices &choices) {
    using namespace element_copy_choices;
    if (choices.copyMode == kDuplicate || choices.copyMode == kStraightPreferred)
        return choices.destinations.CopyFrom(documentVariants);
    if (choices.copyMode != kStraight)
        return 0;
    ClientKavMgr variants(&factory);
    ZTObjArr targetVariants;
    ZTDiscard(variants.LoadByKat(target, targetVariants), "a project without variants offers none");
    // Keys are gathered in a list of their own and copied at the end, so an error on the way
    // returns with destinations untouched.
    ZTKeyArr found;
    for (int32_t i = 0; i < sourceVariants.GetCount(); ++i) {
        kavData source;
        if (const int32_t rc = variants.LoadByKey(kavKeyObj(sourceVariants.GetAt(i)), source))
            return rc;
        for (int32_t v = 0; v < targetVariants.GetCount(); ++v) {
            const auto *candidate = static_cast<const kavData *>(targetVariants.GetAt(v));
            // A candidate fits when its kavkvtkeyi equals the source's; key 0 is passed over. The
            // break takes the first fit, so a source variant adds at most one destination.
            if (candidate->kavkvtkeyi == source.kavkvtkeyi && candidate->kavkeyi != 0) {
                if (const int32_t rc = found.Add(candidate->kavkeyi))
                    return rc;
                break;
            }
        }
    }
    return choices.destinations.CopyFrom(found);
}

int32_t GetCopyConfigList(DataModelFactory &factory, const ZTWString &user, LBArray2 &configs) {
    // Emptied before the load, so a failed one does not leave the former entries on offer.
    ZTDiscard(configs.Reset(0), "emptying a list frees only");
    ClientXcgMgr manager(&factory);
    LBArray2 names;
    if (const int32_t rc = manager.LoadNames(ZTWString(element_copy_choices::kConfigType),
                                             ZTWString(element_copy_choices::kConfigObject), user, names))
        return rc;
    // The manager lists the user's own, the shared ones and those of users that no longer exist,
    // the others marked as for all users.
    return configs.CopyFrom(names);
}
