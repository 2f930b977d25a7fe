// The entries of the debug palette's three lists.
#include "modules/debug/PalDebug.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxPlugin.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bnuData.h"
#include "managers/proxies/ClientBnuMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/settings/DebugUiSwitches.h"

#include <initializer_list>

namespace pal_debug_entries {

struct Entry {
    int32_t key;
    const char16_t *text;
};

constexpr Entry kCategories[] = {
    {0, u"<None>"},
    {1, u"Set font to story"},
    {2, u"Convert document placeholders"},
    {3, u"Table Delete Dialog"},
    {4, u"Table geometry"},
    {5, u"Web services"},
    {6, u"Geometry"},
    {7, u"-"},
    {8, u"Execute RuRar utility function"},
    {9, u"Execute command"},
    {10, u"Execute script"},
    {12, u"Execute SQL"},
    {13, u"Execute unit test"},
    {14, u"Send e-mail"},
    {15, u"Export doc as"},
    {16, u"LimitLayout"},
    {17, u"Convert layout object blobs"},
    {18, u"Convert layout object blobs (SQL)"},
    {19, u"Change font size in styles(Harnwold)"},
    {20, u"Change Language"},
    {21, u"-"},
    {22, u"Slug information"},
    {23, u"Mark information"},
    {24, u"Guide information"},
    {25, u"Data model information"},
    {26, u"User rights"},
    {27, u"Object information"},
    {28, u"Module information"},
    {29, u"Supress UI"},
    {30, u"Component z-order"},
    {31, u"-"},
    {32, u"SolvaneVeskDLL"},
    {33, u"OpenDocument"},
};

constexpr Entry kUtilityClasses[] = {
    {5, u"IxLayoutUtils"},     {6, u"IxPageUtils"},       {7, u"IxTextUtils"},        {8, u"IxSlugUtils"},
    {9, u"IxMarkTextUtils"},   {10, u"IxDocUtils"},       {11, u"IxSpreadUtils"},     {13, u"IxStyleUtils"},
    {12, u"IxLayObjUtils"},    {14, u"IxStoryUtils"},     {15, u"IxXMLStoryUtils"},   {16, u"IxXMLLayObjUtils"},
    {17, u"IxXMLTabObjUtils"}, {18, u"IxSnapShotUtils"},
};

constexpr Entry kCommands[] = {
    {19, u"SavePrepDocCmd"},      {20, u"SaveComponent"},        {21, u"PutCompIntoDocCmd"},
    {22, u"PutLogoIntoDocCmd"},   {23, u"PutTemplateIntoDocCmd"}, {24, u"PutLayObjIntoDocCmd"},
    {25, u"IxRepareObjectsCmd"},  {26, u"IxRemoveObjectsCmd"},   {27, u"UpdateCompCmd"},
    {28, u"UpdateCopyTextCompsCmd"}, {29, u"UpdateCompsOrderCmd"}, {30, u"UpdateFieldsCmd"},
    {31, u"UpdateAllFieldsCmd"},  {32, u"LoadImagesCmd"},        {33, u"LoadImageCmd"},
    {34, u"LinkTextBoxes"},       {35, u"UnlinkTextBoxes"},      {36, u"FitPictureBox"},
    {37, u"CloseDocument"},       {38, u"SetColor2White"},       {39, u"SaveColorFields"},
    {40, u"ShowHideLayres"},      {41, u"EnlargeOversetBoxes"},  {42, u"ImportPlaceholders"},
    {43, u"ClearUndoHistory"},
};

constexpr Entry kScript[] = {{58, u"Script input"}, {59, u"Script output"}};
constexpr Entry kSql[] = {{65, u"Single statement."}, {66, u"Batch statement list."}};
constexpr Entry kExport[] = {{60, u"PDF"}, {61, u"Postscript"}};
constexpr Entry kLimit[] = {{72, u"Suppress text/image formatting"}};
constexpr Entry kBlobs[] = {{67, u"Update datamodel."}, {68, u"Update database."}, {69, u"Update datamodel and database."}};
constexpr Entry kBlobsSql[] = {{70, u"Check layout object blob."}, {71, u"Update layout object blob."}};

// The slug kinds; the utility list leaves out the three marked.
struct SlugKind {
    int32_t key;
    const char16_t *text;
    bool utility;
};
constexpr SlugKind kSlugs[] = {
    {36, u"Boxes", false},
    {33, u"Document", true},
    {35, u"Document template", true},
    {34, u"Temporary document", true},
    {37, u"Image", true},
    {38, u"Component", true},
    {39, u"Component template", true},
    {40, u"Logo variant", true},
    {41, u"Correction", true},
    {42, u"Raster", true},
    {43, u"Layout instance", false},
    {44, u"Raster instance", false},
    {45, u"Image key", true},
    {46, u"Placeholder format", true},
    {47, u"Text overflow", true},
    {48, u"Box name", true},
    {49, u"Breifing", true},
    {50, u"Overlay", true},
    {51, u"Section document", true},
    {52, u"Section instance", true},
};

constexpr Entry kMarks[] = {{53, u"Component"}, {54, u"Placeholder"}, {55, u"Correction"},
                            {56, u"Table"},     {57, u"Strike"},      {58, u"Internet"},
                            {59, u"Html"},      {60, u"Overset"},     {61, u"Spell"}};
constexpr Entry kModels[] = {{1, u"User rights"}, {2, u"Document template model"}, {3, u"Document model"},
                             {4, u"Raster model"}};
constexpr Entry kRights[] = {{44, u"Components"}, {45, u"Corrections"}, {46, u"Documents"},
                             {47, u"Elements"},   {48, u"Jobs"},        {49, u"General"}};
constexpr Entry kObjects[] = {{50, u"Article"}, {51, u"Article asignment"}, {52, u"Blob"},
                              {53, u"Component"}, {54, u"Correction"}, {55, u"Document variant file"},
                              {56, u"Document"}, {57, u"Element"}};
constexpr Entry kSolvane[] = {{62, u"Login"}, {63, u"Logout"}, {64, u"Import RKV-Graphik"}};

constexpr Entry kLayoutFunctions[] = {{19, u"GetBoxLayer"}, {20, u"GetImagePath"}, {21, u"SetImagePath"},
                                      {22, u"InstallImage"}, {23, u"SetVisible"},  {24, u"LockBoxes"},
                                      {25, u"RemoveBoxes"}, {26, u"GroupBoxes"},   {27, u"GetStoryBoxes"},
                                      {28, u"GetBoundRect"}, {29, u"Has overflow?"}};
constexpr Entry kPageFunctions[] = {{13, u"GetPageRange"}, {14, u"SetPageRange"}, {15, u"AddPageRange"},
                                    {16, u"GetPageData"},  {17, u"SetPageData"},  {18, u"AddPage"}};
constexpr Entry kTextFunctions[] = {{30, u"InsertText"}, {31, u"DeleteText"}, {32, u"GetTextRect"}};
constexpr Entry kDocFunctions[] = {{8, u"Read doc. template blob"}, {9, u"Reduce doc. file size"},
                                   {10, u"Set dirty"}, {11, u"Save document"}};
constexpr Entry kSpreadFunctions[] = {{12, u"Delete unused master spreads"}};
constexpr Entry kReadModes[] = {
    {1, u"Read text and attributes"},
    {2, u"Read text, attributes and styles"},
    {3, u"Read text, attributes and style attributes as overrrrides"},
    {4, u"Read text, attributes, styles and style attributes as overrrrides"},
    {5, u"Read text, attributes and styles (slugs/marks as attributes)"},
    {6, u"Read text, attributes and style attributes as overrrrides (slugs/marks as attributes)"},
    {7, u"Read text, attributes, styles and style attributes as overrrrides (slugs/marks as attributes)"},
};
constexpr Entry kImageLoads[] = {{0, u"<None>"}, {62, u"FPO"}, {63, u"Original"}};
constexpr Entry kFittings[] = {{-1, u"<None>"},
                               {0, u"Adjust box to image size"},
                               {1, u"Scale image that the entire image is visible"},
                               {2, u"Scale image that the whole frame is filled up"},
                               {3, u"Adjust unscaled image centered"},
                               {4, u"Adjust unscaled image at top left corner"},
                               {5, u"Scale and center image that the entire image is visible"}};

template <std::size_t N> int32_t AddAll(LBArray2 &out, const Entry (&entries)[N]) {
    int32_t rc = 0;
    for (const Entry &entry : entries)
        if (rc == 0)
            rc = out.Add(ZTWString(entry.text), entry.key);
    return rc;
}

// "<All>" with key 0 in front of a list that has no "<None>".
int32_t PutAllInFront(LBArray2 &out) {
    return out.InsertAt(0, ZTWString(u"<All>"), 0);
}

} // namespace pal_debug_entries

using namespace pal_debug_entries;

int32_t PalDebug::CategoryEntries(LBArray2 &out) {
    out.Clear();
    return AddAll(out, kCategories);
}

int32_t PalDebug::OptionEntries(int32_t category, LBArray2 &out) const {
    out.Clear();
    switch (category) {
    case kCatSql:
        return AddAll(out, kSql);
    case kCatModules: {
        if (IxPlugin *plugin = IxPlugin::Get())
            plugin->GetImplementations(out);
        return PutAllInFront(out);
    }
    case kCatSwitches: {
        const int32_t rc = DebugUiSwitches::FillList(out);
        return rc != 0 ? rc : PutAllInFront(out);
    }
    default:
        break;
    }
    int32_t rc = out.Add(ZTWString(u"<None>"), 0);
    if (rc != 0)
        return rc;
    switch (category) {
    case kCatUtility:
        return AddAll(out, kUtilityClasses);
    case kCatCommand:
        return AddAll(out, kCommands);
    case kCatScript:
        return AddAll(out, kScript);
    case 14: {
        // Every user with an address, keyed by place in the list.
        DataModelFactory *factory = m_app.GetDataModelFactory();
        if (!factory)
            return 0;
        ZTObjArr users;
        if ((rc = ClientBnuMgr(factory).LoadAll(users)) != 0)
            return rc;
        int32_t place = 0;
        for (int32_t i = 0; i < users.GetCount() && rc == 0; ++i) {
            const auto *user = dynamic_cast<const bnuData *>(users.GetAt(i));
            if (!user || user->bnuemac.IsEmpty())
                continue;
            ZTWString text = user->bnunamc;
            text += u" [";
            text += user->bnuemac;
            text += u"]";
            rc = out.Add(text, ++place);
        }
        return rc;
    }
    case 15:
        return AddAll(out, kExport);
    case kCatLimitLayout:
        return AddAll(out, kLimit);
    case 17:
        return AddAll(out, kBlobs);
    case 18:
        return AddAll(out, kBlobsSql);
    case 22:
        for (const SlugKind &slug : kSlugs)
            if (rc == 0)
                rc = out.Add(ZTWString(slug.text), slug.key);
        return rc;
    case 23:
        return AddAll(out, kMarks);
    case 25:
        return AddAll(out, kModels);
    case 26:
        return AddAll(out, kRights);
    case 27:
        return AddAll(out, kObjects);
    case kCatSolvane:
        return AddAll(out, kSolvane);
    default:
        return 0;
    }
}

int32_t PalDebug::ItemEntries(int32_t category, int32_t option, LBArray2 &out) {
    out.Clear();
    if (category == kCatCommand) {
        if (option == 32 || option == 33)
            return AddAll(out, kImageLoads);
        if (option == 36)
            return AddAll(out, kFittings);
        return 0;
    }
    if (category != kCatUtility)
        return 0;
    switch (option) {
    case 5:
        return AddAll(out, kLayoutFunctions);
    case 6:
        return AddAll(out, kPageFunctions);
    case 7:
        return AddAll(out, kTextFunctions);
    case 8: {
        int32_t rc = 0;
        for (const SlugKind &slug : kSlugs)
            if (slug.utility && rc == 0)
                rc = out.Add(ZTWString(slug.text), slug.key);
        return rc;
    }
    case 9:
        return AddAll(out, kMarks);
    case 10:
        return AddAll(out, kDocFunctions);
    case 11:
        return AddAll(out, kSpreadFunctions);
    case 12:
    case 14:
    case 15:
    case 16:
    case 17:
        return AddAll(out, kReadModes);
    default:
        return 0;
    }
}
