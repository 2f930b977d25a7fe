// The placeholder palette's decisions that need no window: which control is enabled for the
// document, selection and tree selection; where the controls go for a palette size; which keys
// each kind of placeholder is put with; which placed placeholders show the same value as the
// selected one; and what a drag of a tree entry carries.
#pragma once

#include "data/views/PalPlace.h"

#include <cstdint>
#include <functional>

class LBArray2;
class PlhMark;

namespace placeholder_palette {

// The controls: eleven picture buttons, five label and popup pairs, the tree (kButtonIds has the
// buttons in creation order).
using view_pal_place::kArticleTypeLabel;
using view_pal_place::kArticleTypePopup;
using view_pal_place::kAssetTypeLabel;
using view_pal_place::kAssetTypePopup;
using view_pal_place::kCoreTextButton;
using view_pal_place::kElementTypeLabel;
using view_pal_place::kElementTypePopup;
using view_pal_place::kFeaturePointsButton;
using view_pal_place::kInsertAllButton;
using view_pal_place::kInsertTablePartButton;
using view_pal_place::kPlainTextButton;
using view_pal_place::kPriceAssignmentLabel;
using view_pal_place::kPriceAssignmentPopup;
using view_pal_place::kPutButton;
using view_pal_place::kReadPlaceholdersButton;
using view_pal_place::kReadTablePartButton;
using view_pal_place::kShowButton;
using view_pal_place::kTableWithSelectionButton;
using view_pal_place::kTree;
using view_pal_place::kUpdateButton;
using view_pal_place::kVariantLabel;
using view_pal_place::kVariantPopup;
constexpr int32_t kButtonIds[] = {kPutButton,      kShowButton,       kPlainTextButton,        kReadTablePartButton,
                                  kInsertTablePartButton, kFeaturePointsButton, kUpdateButton, kInsertAllButton,
                                  kReadPlaceholdersButton, kCoreTextButton, kTableWithSelectionButton};
constexpr int32_t kButtonCount = 11;

// Where a text selection stands against the first placeholder mark at or after its start.
struct MarkContact {
    bool touch = false; // the start in [mark start, mark end), or the end strictly inside
    bool cut = false;   // the start or the end strictly inside
};
[[nodiscard]] MarkContact ContactWithMark(int32_t start, int32_t end, int32_t markStart, int32_t markEnd);

// What the enabling looks at (the palette gathers it from the host, the context and the modules).
struct EnablingInputs {
    bool database = false;     // D
    bool templateDoc = false;  // T
    bool mayModify = false;    // R: the text-content right (always in a template document)
    bool textSelection = false; // S: text tool and a text selection
    MarkContact contact;
    bool insertable = false;
    int32_t selectedCount = 0; // identities selected in the tree
    bool insertAllAllowed = false; // A
    bool coreTextState = false;    // either value of the context's internet-text record
    bool selectionCutsPlaceholder = false;
    bool canReadTablePart = false;
    bool canInsertTablePart = false;
    bool featurePointFrame = false;
    bool dunka = false;
    bool priceAssignmentShown = false;
    // Whether each list has an entry: variant, element type, article type, asset type, price assignment.
    bool variantList = false, elementTypeList = false, articleTypeList = false, assetTypeList = false,
         priceAssignmentList = false;
};
// Whether the control is enabled; labels and the tree always are.
[[nodiscard]] bool IsEnabled(int32_t widgetId, const EnablingInputs &in);

// Whether the tree's selection may be put: every fixed-article ("3", "B") identity needs the
// selection's element to be the context's one current element and one current article, every
// fixed-price ("4") one that element and one current price with article and number; in a
// template document no page-number ("6" "A") entry.
struct InsertContext {
    bool database = false;
    bool selectionElementIsCurrent = false;
    bool oneCurrentArticle = false;
    bool oneCurrentPrice = false; // with article key and price number both set
};
[[nodiscard]] bool IsInsertable(const uint64_t *identities, int32_t count, const InsertContext &context);

// The rectangle of one control.
struct Frame {
    int32_t x = 0, y = 0, width = 0, height = 0;
};
// The palette's layout: the label/popup pairs below the button bar (each label and popup keep
// their x, the popup reaches 5 before the right edge, the rows 5 apart; the price-assignment pair
// only while shown), then 5 more and the tree to the bottom right corner. In: the pairs' current
// frames (variant, element type, article type, asset type, price assignment) and the tree's.
struct PaletteLayout {
    Frame labels[5];
    Frame popups[5];
    Frame tree;
};
void LayoutPalette(int32_t width, int32_t height, int32_t barBottom, bool priceAssignmentShown, PaletteLayout &layout);
constexpr int32_t kMinWidth = 207, kMinHeight = 200, kMaxWidth = 2500, kMaxHeight = 1000;
// The room the price-assignment pair takes when shown.
constexpr int32_t kPriceAssignmentRoom = 21;

// The keys an entry of the kind letter and field letter is put with; skip when the palette puts
// nothing for it (a kind "6" other than the page entry, a context kind without article, a page
// entry without a page).
struct PutKeys {
    bool skip = false;
    bool asksPage = false; // the page comes from the working-page dialog
    int32_t key = 0, secondValue = 0, page = 0;
};
struct PutContext {
    bool database = false;
    int32_t groupMemberIndex = -1;
    // The main article of the one current element, resolved, and its price number (0: none).
    int32_t contextArticle = 0, contextPriceNumber = 0;
    int32_t currentArticle = 0, currentPriceNumber = 0;
    int32_t priceAssignment = 0;
};
[[nodiscard]] PutKeys KeysForEntry(char kind, char field, const PutContext &context);

// Whether a placed mark shows the same value as the selected one, so that renewing the selected
// one renews it too. sameElement: the element of the mark's text range is the selection's;
// samePage: the mark's frame is on the selected frame's page.
[[nodiscard]] bool ShowsSameValue(const PlhMark &selected, const PlhMark &candidate, bool sameElement, bool samePage);

// The tree identity a placed mark shows: 40000 + its table-format key for a table placeholder,
// else the field identity of its kind, field and extra key ("Show selected placeholder").
[[nodiscard]] uint64_t IdentityOfMark(const PlhMark &mark);

// What a drag of one tree entry carries: a table format as the table placeholder of its format;
// in the Dunka edition a kind "8" entry the palette's price assignment as second value; kinds "3",
// "4" and "B" the current article and price number; nothing else for the others.
struct DragData {
    uint64_t identity = 0;
    int32_t key = 0, secondValue = 0;
};
[[nodiscard]] DragData DragDataForEntry(uint64_t treeIdentity, bool tableFormat, bool dunka, const PutContext &context);

// A drag of the tree: only one selected identity, "Put into doc." enabled, no "<all>" entry.
[[nodiscard]] bool MayStartDrag(int32_t selectedCount, bool putEnabled, uint64_t identity);

// The palette's popups: "<none>" (key 0) goes first when a list is empty or, outside the Dunka
// edition, has more than one entry; the entry selected is that of the stored key, else the first
// (-1 for an empty list).
[[nodiscard]] bool WantsNoneEntry(int32_t count, bool dunka);
[[nodiscard]] int32_t EntryToSelect(const LBArray2 &list, int32_t storedKey);
// The article-type hierarchy below parent: each child, then its own children one level deeper,
// each name after two blanks per level. children lists one parent's types (name, key).
using ArticleTypeChildren = std::function<int32_t(int32_t parent, LBArray2 &children)>;
[[nodiscard]] int32_t AddArticleTypes(const ArticleTypeChildren &children, int32_t parent, int32_t level,
                                      LBArray2 &out);

// The front document as the palette last saw it, and what changed when another comes to the front.
struct PaletteDocument {
    int32_t file = 0;     // document-variant-file key of a database document
    int32_t templ = 0;    // template key of a template document
    int32_t catalogType = 0;
    int32_t variantType = 0;
};
struct DocumentChange {
    bool document = false;
    bool catalogType = false;
};
// kind: 0 none, 1 database document (key = its file), 2 template document (key = the template).
// Updates stored for a new document; a document of the same identity changes nothing.
[[nodiscard]] DocumentChange NoteFrontDocument(PaletteDocument &stored, int32_t kind, int32_t key, int32_t catalogType,
                                               int32_t variantType);

} // namespace placeholder_palette
