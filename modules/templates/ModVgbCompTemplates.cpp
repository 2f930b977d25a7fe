// The component templates of an open template document: placing them, and deleting them, refused
// while an element layout uses them.
#include "modules/templates/ModVgb.h"
#include "base/core/value/ZTBinary.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "host/values/records/LimitTextDefinition.h"

#include "base/core/misc/ZTRealPoint.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/kypData.h"
#include "datamodel/rkpData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/CompTemplate.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/templates/TemplateErrors.h"
#include "managers/objects/CompTemplateSelector.h"
#include "host/values/records/VgbSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterComponentSelector.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "modules/templates/CmdDeleteTemplate.h"
#include "modules/templates/CmdPutTemplateIntoVgb.h"

#include <new>

namespace mod_vgb_comp_templates {

// A cell of the table reaches over more than one row.
bool SpansRows(const IxTabObj &table) {
    for (int32_t row = 0; row < table.GetRowCount(); ++row)
        for (int32_t column = 0; column < table.GetColumnCount(); ++column) {
            // The span starts out as the cell itself. Only the rows are compared: a cell reaching
            // from row 2 to row 3 counts, one that covers several columns within row 2 does not.
            int32_t firstColumn = column, firstRow = row, lastColumn = column, lastRow = row;
            if (table.GetCellSpan(column, row, firstColumn, firstRow, lastColumn, lastRow) && lastRow > firstRow)
                return true;
        }
    return false;
}

} // namespace mod_vgb_comp_templates

using namespace mod_vgb_comp_templates;

// Looks through the element layout components of the one document template and counts those that
// point to kypkeyi. The variant part of the key plays no role, so a use counts against every
// variant row of the template. The count is complete only when the result is 0.
int32_t ModVgb::CountElementLayoutUses(const vgbKeyObj &docTemplate, const kypKeyObj &key, int32_t &uses) {
    uses = 0;
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return ZTErr::SQL_NOSRV;
    RasterMgr rasters(factory);
    ZTObjArr components;
    if (const int32_t rc = rasters.SelectRasterComponents(RasterComponentSelector(docTemplate), components, 1))
        return rc;
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        // A key of another type or a component that is not found is passed over without an error.
        const auto *componentKey = dynamic_cast<const rkpKeyObj *>(components.GetAt(i));
        const RasterComponent *component = componentKey ? rasters.GetRasterComponent(*componentKey, 1) : nullptr;
        if (component && component->GetData().rkpkypkeyi == key.kypkeyi)
            ++uses;
    }
    return 0;
}

// The use count comes first, so nothing is collected or deleted for a template still in use. A
// refusal is shown to the user and returned as 0, which means a caller cannot tell it from a
// deletion by the result.
int32_t ModVgb::DeleteCompTemplates(const IxUIDRef &document, const vgbKeyObj &docTemplate, const kypKeyObj &key) {
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return ZTErr::SQL_NOSRV;
    int32_t uses = 0;
    if (const int32_t rc = CountElementLayoutUses(docTemplate, key, uses))
        return rc;
    if (uses > 0) {
        ZTDiscard(IxModalAlert(ZTWString(u"The component template cannot be deleted because it is used by at least "
                                         u"one element layout."),
                               IxAlertOk, 2, IxAlertOk),
                  "OK alone");
        return 0;
    }
    ZTObjArr keys;
    // A variant type of 0 marks a template with a single row, so the given key is the whole list.
    if (key.kypkvtkeyi != 0) {
        // Every variant row of the template goes with it.
        if (const int32_t rc = ClientCompTemplateMgr(factory).SelectCompTemplates(
                CompTemplateSelector(docTemplate.vgbkeyi, 0, key.kypkeyi, 0), keys, 1, 0))
            return rc;
    } else if (const int32_t rc = keys.Add(key)) {
        return rc;
    }
    // The command is deleted here only if it never gets to ProcessCommand; after that call this
    // method no longer touches it. The nothrow form makes a failed allocation arrive as null and
    // so as an error code.
    auto *command = new (std::nothrow) CmdDeleteTemplate(factory);
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocTemplate(docTemplate);
    command->SetUnplaceByCommand(0);
    if (const int32_t rc = command->SetTemplates(keys)) {
        delete command;
        return rc;
    }
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

// The null point makes Place leave the position unset; the page number 0 is then not used.
int32_t ModVgb::PlaceCompTemplate(const IxUIDRef &document, const vgbKeyObj &docTemplate, const kypKeyObj &key) {
    return Place(document, docTemplate, key, nullptr, 0);
}

int32_t ModVgb::PlaceCompTemplateAt(const IxUIDRef &document, const vgbKeyObj &docTemplate, const kypKeyObj &key,
                                    int32_t pageNumber, const ZTRealPoint &point) {
    return Place(document, docTemplate, key, &point, pageNumber);
}

// Shared by both ways of placing. A missing factory or document template ends it with 0 and
// without a message, before an instance number is taken.
int32_t ModVgb::Place(const IxUIDRef &document, const vgbKeyObj &docTemplate, const kypKeyObj &key,
                      const ZTRealPoint *point, int32_t pageNumber) {
    DataModelFactory *factory = GetFactory();
    if (!factory || !DocTemplateMgr(factory).FindTemplate(docTemplate, 1))
        return 0;
    // Read before the command runs and stored raised by one after it: with 12 as the next number
    // the placed items get 12 and 13 is stored.
    const int32_t instance = GetNextInstance(docTemplate);
    auto *command = new (std::nothrow) CmdPutTemplateIntoVgb(factory);
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocTemplate(docTemplate);
    command->SetTemplate(key);
    command->SetInstance(instance);
    command->SetRefresh(1);
    if (point)
        command->SetPosition(pageNumber, *point);
    // An error of the placement wins over one from storing the number; the latter is returned only
    // when the placement itself succeeded.
    const int32_t rc = IxCmdUtils::ProcessCommand(document, command, 1);
    // The number is used up whatever the placement's outcome.
    if (const int32_t stored = SetNextInstance(docTemplate, instance + 1); rc == 0)
        return stored;
    return rc;
}

int32_t ModVgb::ReadTextLimits(CompTemplate &row, LimitTextDefinition &limits) {
    // Clearing first keeps entries of an earlier use of the object from mixing with those read
    // now.
    ZTDiscard(limits.Clear(), "an emptied definition is what a template without limits has");
    return row.ReadSecondContent(limits);
}

int32_t ModVgb::StoreTextLimits(DataModelFactory *factory, CompTemplate &row, const LimitTextDefinition &limits) {
    ZTBinary bytes;
    // The serialiser works on a copy, so the caller's const definition is left alone and can be
    // stored on row after row. An empty definition is written as well and replaces the limits
    // stored before.
    LimitTextDefinition copy(limits);
    if (const int32_t rc = ClientBlobMgr(factory).WriteObject(copy, bytes))
        return rc;
    return row.WriteSecondContent(bytes);
}

// Copies the fields shared by all variants from the edited row to each row of the template. It
// does nothing and returns 0 when the row has no variants or the document carries no slug with a
// template key, so 0 does not prove that rows were changed.
int32_t ModVgb::UpdateCompTemplateVariants(const IxUIDRef &document, const kypData &edited,
                                           const LimitTextDefinition *limits) {
    DataModelFactory *factory = GetFactory();
    VgbSlug slug;
    if (!factory || edited.kypkvtkeyi == 0 || IxSlugUtils::GetSlugUnchecked(document, slug) != 1 || slug.vgbkey == 0)
        return 0;
    ClientCompTemplateMgr templates(factory);
    ZTObjArr keys;
    if (const int32_t rc = templates.SelectCompTemplates(
            CompTemplateSelector(edited.kypvgbkeyi, edited.kypthikeyi, edited.kypkeyi, 0), keys, 1, 0))
        return rc;
    // The flags are tested in order of rank. kypbfls set gives 3 whatever the others hold;
    // otherwise kypifls 0 gives 0; with kypifls set, kyppfls decides between 1 when set and 2 when
    // not.
    const int32_t mode = edited.kypbfls != 0 ? 3 : edited.kypifls == 0 ? 0 : edited.kyppfls != 0 ? 1 : 2;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const kypKeyObj *>(keys.GetAt(i));
        // A row that cannot be loaded is skipped and the others are still updated, while
        // ReplaceCompTemplateLayout stops with an error in the same case.
        CompTemplate *row = key ? templates.GetCompTemplate(*key, 1, 0) : nullptr;
        if (!row)
            continue;
        // The fields are set one by one instead of writing the whole row, because edited holds the
        // key, variant type and size of only one variant.
        row->SetName(edited.kypbezc);
        row->SetRasterCategoryKey(edited.kyprakkeyi);
        row->SetFlags(edited.kypflgi);
        row->SetSwitchMode(mode);
        // Type 1 has only the first link value, type 3 both; for other types the stored link
        // values stay untouched.
        if (edited.kyptyps == 1 || edited.kyptyps == 3)
            row->SetLinkValue(0, edited.kyplf1i);
        if (edited.kyptyps == 3)
            row->SetLinkValue(1, edited.kyplf2i);
        // Null means the stored limits are to stay, which differs from an empty definition, which
        // overwrites them.
        if (limits)
            if (const int32_t rc = StoreTextLimits(factory, *row, *limits))
                return rc;
    }
    return 0;
}

// Returns 0 for items that fit and otherwise the code of the first rule broken, going from the
// cheap tests to those that walk the tables. The layout object is read only for these tests and
// dropped, so the items in the document are not changed.
int32_t ModVgb::CheckBriefingTemplate(const IxUIDRefList &items) {
    if (items.GetCount() == 0)
        return 0;
    // Tested before the layout is read, as the checks on the box below look at index 0 alone.
    if (items.GetCount() > 1)
        return templateerrors::BRIEFING_TEMPLATE_GROUPED;
    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = IxLayObjUtils::GetLayObj(items, layout, 1, 0, nullptr, nullptr))
        return rc;
    IxBox box;
    if (const int32_t rc = layout.GetPageItemAt(0, box))
        return rc;
    // Compared with exactly 0.0, so even a tiny angle is refused.
    if (box.GetRotation() != 0.0 || box.GetSkew() != 0.0)
        return templateerrors::BRIEFING_TEMPLATE_ROTATED;
    if (!box.IsRectangle())
        return templateerrors::BRIEFING_TEMPLATE_NOT_RECTANGLE;
    // Tables turn up in two places, as frames of their own and inline in the text of a story, so
    // both loops are needed to find every row span.
    for (int32_t i = 0; i < layout.CountTableFrames(); ++i) {
        IxTabObj table;
        if (const int32_t rc = layout.GetTableOfFrame(i, table))
            return rc;
        if (SpansRows(table))
            return templateerrors::BRIEFING_TEMPLATE_ROW_SPANS;
    }
    for (int32_t i = 0; i < layout.GetStoryCount(); ++i) {
        // A new story object for each round; one that cannot be read ends the check with its error
        // instead of passing as fitting.
        IxStory story;
        if (const int32_t rc = layout.GetStory(i, story))
            return rc;
        for (int32_t t = 0; t < story.CountInlineTables(); ++t) {
            IxTabObj table;
            if (const int32_t rc = story.GetInlineTable(t, table))
                return rc;
            if (SpansRows(table))
                return templateerrors::BRIEFING_TEMPLATE_ROW_SPANS;
        }
    }
    return 0;
}
