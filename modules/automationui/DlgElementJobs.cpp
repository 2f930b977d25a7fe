#include "modules/automationui/DlgElementJobs.h"

#include "app/contracts/IModContext.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModuleApp.h"
#include "ix/objects/IxUIDRef.h"
#include "app/ui/AttachControls.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "data/views/ElementJobs.h"
#include "datamodel/aquData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRadioGroup.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <new>

namespace dlg_element_jobs {

constexpr int32_t ElementJobsText(int32_t id) {
    return (182 << 16) | id;
}
constexpr int32_t kTextAllEntry = (6 << 16) | 5;
constexpr int32_t kTextAllTextsEntry = (6 << 16) | 133;
constexpr int32_t kJobTextLimit = 20;
// Element kind 2 has no layout of its own; a component placed with komplas 1 makes one.
constexpr int16_t kKindWithoutLayout = 2;
constexpr int16_t kPlacedInLayout = 1;
constexpr int16_t kTextComponent = 1;

} // namespace dlg_element_jobs

using namespace dlg_element_jobs;

DlgElementJobs::DlgElementJobs(IModuleApp *app) : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_app(app) {}

DlgElementJobs::~DlgElementJobs() = default;

void DlgElementJobs::CreateControls() {
    auto *variantLabel = new (std::nothrow) IxStaticText(this, view_element_jobs::kProjectVariant, ElementJobsText(2));
    m_variants = new (std::nothrow) IxPopup(this, view_element_jobs::kVariants);
    m_kind = new (std::nothrow) IxRadioGroup(this, view_element_jobs::kTextBanner, -1);
    if (m_kind) {
        m_kind->AddButton(view_element_jobs::kTextBanner, ElementJobsText(4));
        m_kind->AddButton(view_element_jobs::kElementLayout, ElementJobsText(5));
    }
    m_textElements = new (std::nothrow) IxPopup(this, view_element_jobs::kTextElements);
    auto *textLabel = new (std::nothrow) IxStaticText(this, view_element_jobs::kText, ElementJobsText(6));
    m_texts = new (std::nothrow) IxPopup(this, view_element_jobs::kTexts);
    m_layoutElements = new (std::nothrow) IxPopup(this, view_element_jobs::kLayoutElements);
    m_removePrices = new (std::nothrow) IxCheckBox(this, view_element_jobs::kRemovePrices, ElementJobsText(7));
    auto *create = new (std::nothrow) IxButton(this, view_element_jobs::kCreateJob, ElementJobsText(8));
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    const int32_t rc = variantLabel && m_variants && m_kind && m_textElements && textLabel && m_texts &&
                               m_layoutElements && m_removePrices && create && ok && cancel
                           ? AttachControls({variantLabel, m_variants, m_kind, m_textElements, textLabel, m_texts,
                                             m_layoutElements, m_removePrices, create, ok, cancel})
                           : ZTErr::ALLOCERR;
    if (rc != 0) {
        m_variants = m_textElements = m_texts = m_layoutElements = nullptr;
        m_kind = nullptr;
        m_removePrices = nullptr;
        IxErrorAlert(rc);
    }
}

Document *DlgElementJobs::FrontDocument() const {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return nullptr;
    IxUIDRef front;
    // 1 with a front document.
    if (!IxDocUtils::GetFrontDocument(front))
        return nullptr;
    return GetDocDbContextByDokSlug(factory, front);
}

void DlgElementJobs::InitControls() {
    if (!m_variants)
        return;
    const Document *document = FrontDocument();
    if (!document)
        return;
    LanguageContext language;
    if (ModContextPtr context; context)
        context->GetLanguage(language);
    if (const int32_t rc = document->GetCatalogVariantTexts(language.m_contentLanguage.lankeyi, variants); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    m_variants->SetItems(variants, 0);
}

void DlgElementJobs::LoadSettings(ZTWConfig &config) {
    if (!m_variants)
        return;
    const Document *document = FrontDocument();
    const int32_t ownVariant = document ? document->GetVariantKavKeyValue() : 0;
    int32_t remembered = ownVariant;
    int32_t jobType = kJobElement;
    ZTDiscard(config.GetLong(ZTWString(u"CatVar"), remembered, ownVariant), "the fallback stands in");
    ZTDiscard(config.GetLong(ZTWString(u"JobType"), jobType, kJobElement), "the fallback stands in");
    int32_t at = variants.FindKey(remembered);
    if (at < 0)
        at = 0;
    variant = at < variants.GetCount() ? variants.GetKeyAt(at) : 0;
    if (variants.GetCount() > 0)
        m_variants->SetSelectedIndex(at);
    m_kind->SetSelected(jobType == kJobText ? view_element_jobs::kTextBanner : view_element_jobs::kElementLayout);
    if (const int32_t rc = FillLists(); rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

void DlgElementJobs::SaveSettings(ZTWConfig &config) {
    if (!m_kind)
        return;
    ZTDiscard(config.SetLong(ZTWString(u"CatVar"), variant), "a choice not kept is offered again");
    ZTDiscard(config.SetLong(ZTWString(u"JobType"), TextBannerChosen() ? kJobText : kJobElement),
              "a choice not kept is offered again");
}

int32_t DlgElementJobs::TextBannerChosen() const {
    return m_kind && m_kind->IsSelected(view_element_jobs::kTextBanner) ? 1 : 0;
}

int32_t DlgElementJobs::SelectedKey(const IxPopup *popup, const LBArray2 &list) const {
    const int32_t at = popup ? popup->GetSelectedIndex() : -1;
    return at >= 0 && at < list.GetCount() ? list.GetKeyAt(at) : -1;
}

int32_t DlgElementJobs::FillElementList(LBArray2 &list, int32_t forTexts) {
    list.Clear();
    const Document *document = FrontDocument();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!document || !factory)
        return 0;
    int32_t first = 0, last = 0;
    document->GetPageRange(first, last);
    ClientElementMgr elements(factory);
    ZTObjArr keys;
    if (const int32_t rc = elements.SelectVariantElements(kavKeyObj(variant), first, last, keys); rc != 0)
        return rc;
    ClientComponentMgr components(factory);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto &key = static_cast<const proKeyObj &>(*keys.GetAt(i));
        const Element *element = elements.FindElement(key, 0);
        if (!element || key.prokavkeyi != variant)
            continue;
        if (!forTexts && element->GetData().protyps == kKindWithoutLayout)
            continue;
        ZTObjArr parts;
        if (const int32_t rc = element->LoadComponents(parts); rc != 0)
            return rc;
        int32_t qualifies = forTexts;
        for (int32_t j = 0; !qualifies && j < parts.GetCount(); ++j) {
            const LComponent *part = components.FindComponent(static_cast<const komKeyObj &>(*parts.GetAt(j)), 0);
            qualifies = part && part->GetData().komplas == kPlacedInLayout ? 1 : 0;
        }
        if (qualifies)
            if (const int32_t rc = list.Add(element->GetData().probezc, key.prokeyi); rc != 0)
                return rc;
    }
    return list.GetCount() > 1 ? list.SortByText(1) : 0;
}

int32_t DlgElementJobs::FillComponentList() {
    texts.Clear();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const int32_t chosen = SelectedKey(m_textElements, textElements);
    if (factory && chosen >= 0) {
        ClientElementMgr elements(factory);
        if (const Element *element = elements.FindElement(proKeyObj(chosen, variant), 0)) {
            ZTObjArr parts;
            if (const int32_t rc = element->LoadComponents(parts); rc != 0)
                return rc;
            ClientComponentMgr components(factory);
            for (int32_t j = 0; j < parts.GetCount(); ++j) {
                const auto &key = static_cast<const komKeyObj &>(*parts.GetAt(j));
                const LComponent *part = components.FindComponent(key, 0);
                if (part && part->GetData().komtyps == kTextComponent && part->GetData().komlf1i != 0)
                    if (const int32_t rc = texts.Add(part->GetName(), key.komkeyi); rc != 0)
                        return rc;
            }
            if (texts.GetCount() > 1)
                if (const int32_t rc = texts.SortByText(1); rc != 0)
                    return rc;
        }
    }
    return texts.InsertAt(0, GetTextById(kTextAllEntry), 0);
}

int32_t DlgElementJobs::FillLists() {
    int32_t rc = FillElementList(layoutElements, 0);
    if (rc == 0 && m_layoutElements) {
        m_layoutElements->SetItems(layoutElements, 0);
        m_kind->EnableButton(view_element_jobs::kElementLayout, layoutElements.GetCount() > 0 ? 1 : 0);
    }
    if (rc == 0)
        rc = FillElementList(textElements, 1);
    if (rc == 0 && m_textElements) {
        m_textElements->SetItems(textElements, 0);
        m_kind->EnableButton(view_element_jobs::kTextBanner, textElements.GetCount() > 0 ? 1 : 0);
    }
    if (rc == 0)
        rc = FillComponentList();
    if (rc == 0 && m_texts)
        m_texts->SetItems(texts, 0);
    return rc;
}

ZTWString DlgElementJobs::MakeJobText(const ZTWString &name, int32_t key, const ZTWString &suffix) {
    ZTWString t = name;
    t += u"_";
    ZTWString k;
    k.Format(u"%ld", static_cast<long>(key));
    if (t.GetLength() + k.GetLength() > kJobTextLimit)
        t = t.Mid(0, kJobTextLimit - k.GetLength());
    t += k;
    t += u"_";
    t += suffix;
    return t;
}

int32_t DlgElementJobs::CreateJob() {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory || !m_kind)
        return 0;
    aquData row;
    row.aqukeyi = nextKey--;
    ZTWString user;
    DataBaseMgr(factory).GetUserName(user);
    row.aqutf1c = user;
    row.aquflgi = m_removePrices && m_removePrices->IsChecked() ? 1 : 0;
    ClientElementMgr elements(factory);
    int32_t filled = 0;
    if (!TextBannerChosen()) {
        const int32_t chosen = SelectedKey(m_layoutElements, layoutElements);
        const Element *element = chosen >= 0 ? elements.FindElement(proKeyObj(chosen, variant), 0) : nullptr;
        if (element) {
            const ZTWString suffix = element->GetFreeFieldCount() > 2 ? element->GetData().provf3c : ZTWString();
            row.aqujobs = kJobElement;
            row.aqulf1i = chosen;
            row.aqulf2i = variant;
            row.aqutf2c = MakeJobText(element->GetData().probezc, chosen, suffix);
            filled = 1;
        }
    } else {
        const int32_t chosen = SelectedKey(m_textElements, textElements);
        const Element *element = chosen >= 0 ? elements.FindElement(proKeyObj(chosen, variant), 0) : nullptr;
        const int32_t text = SelectedKey(m_texts, texts);
        if (element && text == 0) {
            row.aqujobs = kJobText;
            row.aqulf1i = 0;
            row.aqulf2i = variant;
            row.aqulf3i = chosen;
            row.aqulf4i = 0;
            row.aqutf2c = MakeJobText(element->GetData().probezc, chosen, GetTextById(kTextAllTextsEntry));
            filled = 1;
        } else if (element && text > 0) {
            // A text stored for every variant is found under variant 0.
            int32_t foundIn = variant;
            const LComponent *part = element->GetComponent(komKeyObj(text, variant));
            if (!part) {
                foundIn = 0;
                part = element->GetComponent(komKeyObj(text, 0));
            }
            if (part) {
                row.aqujobs = kJobText;
                row.aqulf1i = text;
                row.aqulf2i = foundIn;
                row.aqulf3i = variant;
                row.aqulf4i = 0;
                row.aqutf2c = MakeJobText(element->GetData().probezc, chosen, part->GetName());
                filled = 1;
            }
        }
    }
    return filled ? jobs.Add(row) : 0;
}

void DlgElementJobs::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    int32_t rc = 0;
    if (widgetId == view_element_jobs::kVariants) {
        const int32_t chosen = SelectedKey(m_variants, variants);
        if (chosen >= 0 && chosen != variant) {
            variant = chosen;
            rc = FillLists();
        }
    } else if (widgetId == view_element_jobs::kTextElements) {
        rc = FillComponentList();
        if (m_texts)
            m_texts->SetItems(texts, 0);
    } else if (widgetId == view_element_jobs::kCreateJob) {
        rc = CreateJob();
    }
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

void DlgElementJobs::OnOk() {
    ZTDiscard(CreateJob(), "a last job that cannot be made adds no row; the OK still closes");
    IxDialog::OnOk();
}

void DlgElementJobs::OnCancel() {
    jobs.Reset(0);
    IxDialog::OnCancel();
}

void DlgElementJobs::UpdateControls() {
    if (!m_kind)
        return;
    const int32_t banner = TextBannerChosen();
    const int32_t layout = m_kind->IsSelected(view_element_jobs::kElementLayout);
    const int32_t ready =
        (banner && textElements.GetCount() > 0) || (layout && layoutElements.GetCount() > 0) ? 1 : 0;
    EnableControl(view_element_jobs::kCreateJob, ready);
    m_textElements->Enable(banner);
    m_texts->Enable(banner);
    m_layoutElements->Enable(layout ? 1 : 0);
    EnableControl(GetOkButtonId(), jobs.GetCount() > 0 || ready ? 1 : 0);
}
