/*
 * Collects long texts of the given elements or articles into edits and undoes whatever is typed
 * there. Both palettes work alike: the keys on display are kept in m_shown and the text in a
 * member, from which OnControlEvent restores the edit. ShowElements and ShowArticles return at
 * once while hidden or when the keys match m_shown, so Refresh has to empty m_shown before calling
 * them. In the article palette a change of the popup also goes through Refresh, because
 * ShowArticles reads the chosen field from the popup.
 */
#include "modules/elementlists/PalInfoPalettes.h"

#include "modules/elementlists/ElementListViews.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/artData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/Element.h"
#include "managers/objects/FieldDef.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <new>

namespace pal_info_palettes {

constexpr int32_t kTextChanged = 1;
constexpr int32_t kHeaderLength = 60;
// "Info" (block 6), the popup's first item.
constexpr int32_t kInfoText = (6 << 16) | 36;
constexpr const char16_t kLineEnd[] = u"\r\n";

// Element keys are compared with element keys and article keys with article keys, on both key
// parts. A mixed pair, or a pair of some other class, counts as different.
bool SameKey(const ZTObject &a, const ZTObject &b) {
    if (const auto *x = dynamic_cast<const proKeyObj *>(&a))
        if (const auto *y = dynamic_cast<const proKeyObj *>(&b))
            return x->prokeyi == y->prokeyi && x->prokavkeyi == y->prokavkeyi;
    if (const auto *x = dynamic_cast<const artKeyObj *>(&a))
        if (const auto *y = dynamic_cast<const artKeyObj *>(&b))
            return x->artkeyi == y->artkeyi && x->artkavkeyi == y->artkavkeyi;
    return false;
}

// As many keys as shown, each among them.
bool SameKeys(const ZTObjArr &given, const ZTObjArr &shown) {
    // Order does not matter: A, B matches B, A, so a mere change of order does not rebuild the
    // text. Two empty lists match as well.
    if (given.GetCount() != shown.GetCount())
        return false;
    for (int32_t i = 0; i < given.GetCount(); ++i) {
        bool found = false;
        for (int32_t j = 0; j < shown.GetCount() && !found; ++j)
            found = SameKey(*given.GetAt(i), *shown.GetAt(j));
        if (!found)
            return false;
    }
    return true;
}

void AppendLine(ZTWString &text, const ZTWString &line) {
    text += line;
    // An empty text adds no line break either, so objects without a text leave no blank lines
    // between the others.
    if (line.GetLength() > 0)
        text += kLineEnd;
}

} // namespace pal_info_palettes

using namespace pal_info_palettes;

// The lead takes 6 characters and a name of 10 brings the line to 16; a space and 43 underscores
// then fill it to 60. A name of 54 characters or more leaves no room for the tail, and a longer
// one is cut itself.
ZTWString InfoHeaderLine(const ZTWString &name) {
    ZTWString line(u"_____ ");
    line += name;
    line += u" _______________________________________________________";
    return line.GetLength() > kHeaderLength ? line.Mid(0, kHeaderLength) : line;
}

PalElementInfo::PalElementInfo(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId) {}

PalElementInfo::~PalElementInfo() = default;

void PalElementInfo::CreateControls() {
    m_upper = new (std::nothrow) IxEdit(this, kDescriptionEdit, 1);
    m_lower = new (std::nothrow) IxEdit(this, kInformationEdit, 1);
    // One of the two may exist while the other is null, which is why later methods test each edit
    // by itself.
    if (!m_upper || !m_lower) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    if (const int32_t rc = AttachControls({m_upper, m_lower}))
        IxErrorAlert(rc);
}

void PalElementInfo::OnControlEvent(int32_t widgetId, int32_t event) {
    // The texts are for reading: a change puts the shown text back.
    if (event != kTextChanged)
        return;
    // The members, not the edits, hold the valid text, so they must be filled before an edit is
    // set from them.
    if (widgetId == kDescriptionEdit && m_upper)
        m_upper->SetText(m_description);
    else if (widgetId == kInformationEdit && m_lower)
        m_lower->SetText(m_information);
}

void PalElementInfo::OnResize(int32_t width, int32_t height) {
    if (m_upper) {
        // The upper edit gets two thirds and the lower one third, in whole pixels. At height 100
        // the upper takes 66, the lower starts at 66 and takes 33, and one pixel stays free at the
        // bottom.
        m_upper->MoveTo(0, 0);
        m_upper->SetSize(width, height * 2 / 3);
    }
    if (m_lower) {
        m_lower->MoveTo(0, height * 2 / 3);
        m_lower->SetSize(width, height / 3);
    }
}

void PalElementInfo::ShowElements(const ZTObjArr &elements) {
    // Tested before the texts go: emptied first, the next keystroke would put empty texts back.
    if (!IsShown() || SameKeys(elements, m_shown))
        return;
    m_description = ZTWString();
    m_information = ZTWString();
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    // Without a factory both texts stay empty and the edits are cleared below.
    if (factory) {
        ClientElementMgr manager(factory);
        for (int32_t i = 0; i < elements.GetCount(); ++i) {
            const auto *key = dynamic_cast<const proKeyObj *>(elements.GetAt(i));
            // Keys of another class and elements that cannot be found are passed over; the rest
            // are still shown.
            const Element *element = key ? manager.FindElement(*key, 0) : nullptr;
            if (!element)
                continue;
            // The number of keys given decides, not the number found: of two keys with one element
            // missing, the other still gets its header. The header goes into both texts so that
            // each can be read alone.
            if (elements.GetCount() > 1) {
                const ZTWString header = InfoHeaderLine(element->GetData().probezc);
                AppendLine(m_description, header);
                AppendLine(m_information, header);
            }
            AppendLine(m_description, element->GetLongText());
            AppendLine(m_information, element->GetData().proinfc);
        }
    }
    if (m_upper)
        m_upper->SetText(m_description);
    if (m_lower)
        m_lower->SetText(m_information);
    // Recorded last, once the edits hold the texts of these keys.
    if (const int32_t rc = m_shown.CopyFrom(elements))
        IxErrorAlert(rc);
}

void PalElementInfo::Refresh() {
    // A copy is needed because m_shown is emptied next; passed on directly, it would arrive empty.
    // If the copy fails, the display stays as it is.
    ZTObjArr elements;
    if (elements.CopyFrom(m_shown) != 0)
        return;
    // Without this, SameKeys would find the same keys and nothing would be read. While the palette
    // is hidden m_shown then stays empty, so the next non-empty list given to ShowElements is read
    // even if its keys are the old ones.
    m_shown.Reset(0);
    ShowElements(elements);
}

PalArticleInfo::PalArticleInfo(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId) {}

PalArticleInfo::~PalArticleInfo() = default;

void PalArticleInfo::CreateControls() {
    m_popup = new (std::nothrow) IxPopup(this, kFieldPopup);
    m_edit = new (std::nothrow) IxEdit(this, kTextEdit, 1);
    if (!m_popup || !m_edit) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    if (const int32_t rc = AttachControls({m_popup, m_edit}))
        IxErrorAlert(rc);
}

void PalArticleInfo::InitControls() {
    // Before any article is known the popup offers only the information text. ShowArticles builds
    // the full list later.
    m_items.Reset(0);
    if (const int32_t rc = m_items.Add(GetTextById(kInfoText), -1)) {
        IxErrorAlert(rc);
        return;
    }
    if (m_popup)
        m_popup->SetItems(m_items, 0);
}

void PalArticleInfo::OnControlEvent(int32_t widgetId, int32_t event) {
    // The new choice is not passed along: Refresh shows the same articles again, and ShowArticles
    // asks the popup for its position.
    if (widgetId == kFieldPopup) {
        Refresh();
        return;
    }
    if (widgetId == kTextEdit && event == kTextChanged && m_edit)
        m_edit->SetText(m_text);
}

void PalArticleInfo::OnResize(int32_t width, int32_t height) {
    // The popup is 16 high and the edit begins at 21. At height 200 the edit is 164 high and ends
    // at 185, leaving 15 free below.
    if (m_popup)
        m_popup->SetSize(width - 2, 16);
    if (m_edit) {
        m_edit->MoveTo(0, 21);
        m_edit->SetSize(width, height - 36);
    }
}

int32_t PalArticleInfo::FillItems(const ZTObjArr &articles) {
    if (const int32_t rc = m_items.Add(GetTextById(kInfoText), -1))
        return rc;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    // The first article's type alone names the fields in the popup. Further articles are read by
    // the same field number, whatever their own type calls it.
    const auto *first = articles.GetCount() > 0 ? dynamic_cast<const artKeyObj *>(articles.GetAt(0)) : nullptr;
    const Article *article = factory && first ? ClientArticleMgr(factory).FindArticle(*first, 0) : nullptr;
    const ArticleType *type = article ? article->GetArticleType() : nullptr;
    // Without a factory, article or type the count is 0, and the popup keeps just the information
    // item.
    const int32_t count = type ? type->GetArticleFieldUsedCount() : 0;
    for (int32_t j = 0; j < count; ++j)
        if (const FieldDef *field = type->GetArticleField(j))
            if (const int32_t rc = m_items.Add(field->GetName(), j))
                return rc;
    return 0;
}

void PalArticleInfo::ShowArticles(const ZTObjArr &articles) {
    if (!IsShown() || SameKeys(articles, m_shown))
        return;
    // Has to be read before SetItems puts in the new items, so that the user's choice carries over
    // to the next articles.
    int32_t position = m_popup ? m_popup->GetSelectedIndex() : 0;
    m_text = ZTWString();
    m_items.Reset(0);
    if (const int32_t rc = FillItems(articles)) {
        IxErrorAlert(rc);
        return;
    }
    // The new type may have fewer fields: position 4 with only 3 items falls back to 0, the
    // information text.
    if (position < 0 || position >= m_items.GetCount())
        position = 0;
    if (m_popup)
        m_popup->SetItems(m_items, position);
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (factory) {
        ClientArticleMgr manager(factory);
        for (int32_t i = 0; i < articles.GetCount(); ++i) {
            const auto *key = dynamic_cast<const artKeyObj *>(articles.GetAt(i));
            const Article *article = key ? manager.FindArticle(*key, 0) : nullptr;
            if (!article)
                continue;
            if (articles.GetCount() > 1)
                AppendLine(m_text, InfoHeaderLine(article->GetData().artbezc));
            // The popup's position less one is the user field; the first item is the information.
            AppendLine(m_text, position > 0 ? article->GetFieldText(position - 1, 1) : article->GetData().artinfc);
        }
    }
    // Set even when no article was found, so that the text of the previous ones does not stay on
    // display.
    if (m_edit)
        m_edit->SetText(m_text);
    if (const int32_t rc = m_shown.CopyFrom(articles))
        IxErrorAlert(rc);
}

void PalArticleInfo::Refresh() {
    ZTObjArr articles;
    // Works on a copy, as PalElementInfo::Refresh does, since m_shown must be empty for
    // ShowArticles to read the same articles again.
    if (articles.CopyFrom(m_shown) != 0)
        return;
    m_shown.Reset(0);
    ShowArticles(articles);
}
