/*
 * Reads and writes the palette's sizes, visibility and expanded groups in one settings section,
 * which each method selects first. Expanded groups are stored as a comma-separated key list
 * together with the template document they belong to. Restoring walks the provider's tree, so the
 * tree must already be built for its context.
 */
#include "modules/templates/CompTemplatePaletteState.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTString.h"
#include "modules/templates/CompTemplateDataProvider.h"

#include <algorithm>
#include <string>

namespace comp_template_palette_state {

int32_t AtLeastMinimum(int32_t height) {
    return height < CompTemplatePaletteState::kMinimumHeight ? CompTemplatePaletteState::kMinimumHeight : height;
}

// The decimal fields of the text; a field with anything but digits (or none) is skipped, one
// beyond the 32-bit range too.
void ParseKeys(const std::string &text, ZTKeyArr &keys) {
    // The text "12,,x7,2147483648,5" gives 12 and 5: the empty field, the one with a letter and
    // the one above 2147483647 are dropped. Without a further comma the field runs to the end of
    // the text.
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(',', start), text.size());
        const std::string field = text.substr(start, end - start);
        // Ten digits at most always fit a long long, so stoll below cannot throw.
        bool digits = !field.empty() && field.size() <= 10;
        for (char c : field)
            digits = digits && c >= '0' && c <= '9';
        if (digits) {
            const long long value = std::stoll(field);
            if (value <= 0x7FFFFFFF)
                ZTDiscard(keys.Add(static_cast<int32_t>(value)), "out of memory fewer groups open");
        }
        start = end + 1;
    }
}

} // namespace comp_template_palette_state

using namespace comp_template_palette_state;

void CompTemplatePaletteState::Load(ZTConfig &ini) {
    ini.m_section = kSection;
    // The default 0 lies below the minimum, so a missing height is raised to it in the same way as
    // one stored too small.
    ZTDiscard(ini.GetLong("TreeHeight", treeHeight, 0), "missing: the minimum");
    ZTDiscard(ini.GetLong("ThumbsHeight", thumbsHeight, 0), "missing: the minimum");
    treeHeight = AtLeastMinimum(treeHeight);
    thumbsHeight = AtLeastMinimum(thumbsHeight);
    ZTDiscard(ini.GetBool("ShowTree", showTree, 1), "missing: shown");
    ZTDiscard(ini.GetBool("ShowThumbs", showThumbs, 1), "missing: shown");
}

void CompTemplatePaletteState::Save(ZTConfig &ini) const {
    ini.m_section = kSection;
    ZTDiscard(ini.SetLong("TreeHeight", treeHeight), "the palette's settings have no one to report to");
    ZTDiscard(ini.SetLong("ThumbsHeight", thumbsHeight), "the palette's settings have no one to report to");
    ZTDiscard(ini.SetBool("ShowTree", showTree), "the palette's settings have no one to report to");
    ZTDiscard(ini.SetBool("ShowThumbs", showThumbs), "the palette's settings have no one to report to");
}

void CompTemplatePaletteState::SaveExpandedGroups(ZTConfig &ini, CompTemplateDataProvider *provider) {
    ini.m_section = kSection;
    // Without a provider, key 0 and an empty list are written, which RestoreExpandedGroups reads
    // as nothing stored.
    const int32_t document = provider ? provider->GetContext().vgbKey.vgbkeyi : 0;
    std::string joined;
    if (provider) {
        ZTKeyArr keys;
        provider->GetExpandedGroups(keys);
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            joined += (i ? "," : "") + std::to_string(keys.GetAt(i));
    }
    ZTDiscard(ini.SetLong("VgbKey", document), "the palette's settings have no one to report to");
    ZTDiscard(ini.SetString("ExpandedTHIs", joined.c_str()), "the palette's settings have no one to report to");
}

void CompTemplatePaletteState::RestoreExpandedGroups(ZTConfig &ini, CompTemplateDataProvider *provider) {
    ini.m_section = kSection;
    int32_t stored = 0;
    ZTDiscard(ini.GetLong("VgbKey", stored, 0), "missing: none stored");
    const int32_t document = provider ? provider->GetContext().vgbKey.vgbkeyi : 0;
    // The list is used only for the document it was saved for; with 8 stored and 9 shown, the
    // groups stay as they are.
    if (stored != 0 && document != 0 && stored == document) {
        ZTString text;
        ZTDiscard(ini.GetString("ExpandedTHIs", text, ""), "missing: nothing expanded");
        ZTKeyArr keys;
        ParseKeys(std::string(text.GetText() ? text.GetText() : "", text.GetLength()), keys);
        provider->SetExpandedGroups(keys);
    }
    // Written again from the tree, so groups that no longer exist drop out and another document's
    // list is replaced. With no document shown, the stored list is left alone.
    if (document != 0)
        SaveExpandedGroups(ini, provider);
}
