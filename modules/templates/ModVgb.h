// The template documents module (module id 1008): the host documents in which a template and its
// component templates are laid out. It makes the module's receivers outside automation mode,
// keeps the open template documents and each template's next layout-instance number, and offers
// the workers on templates and their folders.
#pragma once

#include "app/contracts/IModVgb.h"
#include "app/core/ModVeskLayoutBase.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>
#include <unordered_map>

class CompTemplate;
class DocTemplate;
class LBArray2;
class vgbData;
class ConfigW;
class LimitTextDefinition;
class TemplateCopier;
class DataModelFactory;
class DocParam;
class IxUIDRef;
class ZTPtrArr;
class ZTRealPoint;
class ZTWString;
class hirKeyObj;
class thiKeyObj;
class ZTObjArr;
class kypData;
class kypKeyObj;
class ktyKeyObj;
class kvtKeyObj;
class cltKeyObj;
class vgbKeyObj;

class ModVgb : public ModVeskLayoutBase, public IModVgb {
public:
    static constexpr int32_t kModuleId = 1008;
    // Content kind of template-document folders (hirdtys) and of their links (ohztyps).
    static constexpr int16_t kTemplateContent = 17;
    // Owner kinds of a folder (hirmtys).
    static constexpr int16_t kOwnerCluster = 5;
    static constexpr int16_t kOwnerCatalogType = 3;
    // Object type of a template's file on the file server and in the local cache.
    static constexpr int32_t kTemplateFileType = 1;

    ModVgb();
    ~ModVgb() override;

    // Outside automation mode the message receiver and then the drop receiver; 0x70019 when one
    // cannot be made (the drop receiver is then not tried).
    [[nodiscard]] int32_t Init() override;
    // Nothing when nobody is logged in; the Dunka edition fills placeholders from the current
    // article selection.
    [[nodiscard]] int32_t ReadConfiguration() override;
    // Outside automation mode the component-template palette, once; 0x70019 without memory.
    [[nodiscard]] int32_t CreatePalettes() override;
    // While a user is logged in, the palette, when it exists, takes the configured thumbnail size
    // and loads its tree again for the current context; its result.
    [[nodiscard]] int32_t RefreshCompTemplatePalette();
    void ApplyPaletteLanguage(int32_t languageCode) override;
    // The flag under "ComponentTemplates" / "UseCurrentArticleSelectionForPlaceholders", 0 when
    // missing; also in automation mode.
    void LoadState(ConfigW &ini) override;
    void SaveState(ConfigW &ini) override;

    [[nodiscard]] int32_t GetPriceNumberNames(const ktyKeyObj &catalogType, LBArray2 &list) override;

    int32_t GetUseCurrentArticleSelection() const override { return m_useCurrentArticleSelection; }
    void SetUseCurrentArticleSelection(int32_t flag);

    const IxUIDRefList &GetOpenDocuments() const override { return m_documents; }
    // Appended in the order of opening; a document already listed is not listed twice.
    [[nodiscard]] int32_t AddOpenDocument(const IxUIDRef &document);
    void RemoveOpenDocument(const IxUIDRef &document);
    [[nodiscard]] int32_t FindOpenTemplateDocument(const vgbKeyObj &key, IxUIDRef *document) const override;

    int32_t GetNextInstance(const vgbKeyObj &key) const override;
    void SaveTemplatePaletteSettings() override;
    [[nodiscard]] int32_t SetNextInstance(const vgbKeyObj &key, int32_t number) override;

    // Locks the job's template for the user, fetches its file into the local cache and opens
    // it; a General Template of version 0 or 1 that has no file yet opens as a new letter-size
    // document saved under its cache path. The document carries the template's slug and no
    // document slug. A failure after the lock closes the half-made document and releases the
    // template again. Errors are shown; 0.
    [[nodiscard]] int32_t OpenTemplateDocument(const DocParam &job) override;
    // The same with the error returned and the opened document given back.
    [[nodiscard]] int32_t OpenTemplate(const DocParam &job, IxUIDRef &document);
    // A new template of the job's catalogue type, cluster and name, filed into the job's folder,
    // from the job's file or a new letter-size document; a document that cannot be made deletes
    // the template again. Errors are shown; 0. Nothing without catalogue type or name.
    [[nodiscard]] int32_t CreateTemplateDocument(const DocParam &job) override;
    // The newest cached file of the template, copied over the current version after the user's
    // yes, then opened. 0x70001 when the user declines or the cache holds no version.
    [[nodiscard]] int32_t RecoverTemplateDocument(const DocParam &job) override;
    // The job's template copied under the job's name (into the job's cluster, asking whether
    // global component templates are to be localised when the copy gets a cluster the source
    // lacks), its file copied under the new key and version, opened, re-pointed to the copied
    // component templates and stored. On failure the copy's document, files and rows go again.
    // Errors are shown; 0. Nothing without template key or name.
    [[nodiscard]] int32_t DuplicateTemplateDocument(const DocParam &job) override;
    // The variant type a template of the catalogue type is shown with: the configured one, for
    // the Dunka edition the one named "#default", else the first; empty for an empty key.
    void GetDefaultVariantType(const ktyKeyObj &catalogType, kvtKeyObj &variantType);
    // The template settings dialog for the document's template; after OK (settings stored) the
    // localisation switches convert the style sheets, the chosen styles go to their variant types,
    // the front document is marked, named after the template and its fields updated, and it is
    // refreshed. Cancel gives 0 with nothing done.
    [[nodiscard]] int32_t EditTemplateSettings(const IxUIDRef &document) override;
    // The copy dialog over the candidates of ListCopySources, then the copier; Cancel gives 0.
    [[nodiscard]] int32_t CopyFromOtherTemplate(const IxUIDRef &document) override;
    // The templates a template document may copy from: without clusters all of its catalogue
    // type's, else its own cluster's, the user's other clusters' and (for a template with a
    // cluster) those without one; sorted, the destination left out, the General Template on top
    // under its label, inactive ones in square brackets.
    [[nodiscard]] static int32_t ListCopySources(DataModelFactory *factory, const vgbData &destination, LBArray2 &list);
    // The General Template's objects offered for copying into a new document, or when the General
    // Template changed since the slug's generation version; the copier runs also after Cancel.
    // The slug takes the General Template's version only when everything ran without error.
    [[nodiscard]] int32_t SyncWithGeneralTemplate(DocTemplate &destination, const IxUIDRef &document, int32_t isNew);
    // Posts 1042; with a switch set the open document of the template takes the template's
    // settings again through the documents module.
    [[nodiscard]] int32_t UpdateTemplateSettings(const vgbKeyObj &key, int32_t defaultsChanged, int32_t stylesCopied);
    // The copier run with the application's progress, then, when it changed anything, the
    // template's settings updated.
    [[nodiscard]] int32_t RunCopier(TemplateCopier &copier, const vgbKeyObj &destination);

    // Deletes the template of the job with all its rows, then its stored file. Refused with
    // 0xE00F6 while another user holds the template; the lock is taken in one conditional
    // update, so nobody can start editing in between. A file that could not be deleted is
    // reported after the rows are gone. Errors are shown; the first one is also returned.
    [[nodiscard]] int32_t DeleteTemplateDocument(const DocParam &job) override;

    // The component template deleted from the open template document: its variant rows too when
    // it has a variant type; its placed items stay without their template slug. Refused with a
    // message, and 0, while an element layout of the template uses it.
    [[nodiscard]] int32_t DeleteCompTemplates(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                              const kypKeyObj &key);
    // The component template placed into its open template document, on the page and at the
    // place it was drawn; its items carry the template's slug and the template's next instance
    // number, which is used up whatever the outcome. Nothing while the template is not open.
    [[nodiscard]] int32_t PlaceCompTemplate(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                            const kypKeyObj &key);
    [[nodiscard]] int32_t PutTemplateIntoDoc(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                             const kypKeyObj &key) override {
        return PlaceCompTemplate(document, docTemplate, key);
    }
    // The same on the page (number, 1 the first) at the point, where it was dropped.
    [[nodiscard]] int32_t PlaceCompTemplateAt(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                              const kypKeyObj &key, int32_t pageNumber, const ZTRealPoint &point);
    // Name, raster category, flags, switch mode and (for text and asset templates) the link
    // values of the edited row copied to every variant row of its component template; only in a
    // template document and for a row of a variant type. The template object keeps no text-limit
    // definition yet, so none is copied.
    [[nodiscard]] int32_t UpdateCompTemplateVariants(const IxUIDRef &document, const kypData &edited,
                                                     const LimitTextDefinition *limits = nullptr);
    // A component template's text limits, kept as its second blob: an empty definition when it has
    // none; stored serialised (an empty definition too).
    // The template document of the key becomes the current one: the context's component-template
    // context names it (edit mode 1, the variant type), its host document is named after the
    // template and variant type, and its styles are stored (nothing deleted) and then brought in
    // line with the stored ones of the variant type. Without the context module, or without an
    // open document of the template: 0.
    [[nodiscard]] int32_t ActivateTemplateDocument(const vgbKeyObj &docTemplate, const kvtKeyObj &variantType);
    // The styles of the open template document kept in step with the template's stored ones:
    // changed definitions (by checksum) written again, new ones inserted for the template's
    // variant types where its styles of that kind are localized; with deleteMissing, stored
    // styles the document no longer has (and a second row of one name) deleted. A document
    // without template slug or whose template is not open: 0 and nothing written.
    [[nodiscard]] int32_t StoreTemplateStyles(const IxUIDRef &document, int32_t deleteMissing);
    // The template's image usages (bvw type 3) follow the images of the document's page items:
    // an image placed anywhere gets one row, rows of images no item shows any more go. A
    // document without template slug: 0 and nothing written.
    [[nodiscard]] int32_t StoreTemplateImageUsages(const IxUIDRef &document);
    // The stored styles of the template and variant type of a kind (-1 all, 0 paragraph, 1
    // character) as host styles appended to the emptied array, which owns them (IxStyle made
    // with psys::New). A key 0 or another kind reads nothing.
    [[nodiscard]] int32_t LoadTemplateStyles(const vgbKeyObj &docTemplate, const kvtKeyObj &variantType, int32_t kind,
                                             ZTPtrArr &styles);
    [[nodiscard]] static int32_t ReadTextLimits(CompTemplate &row, LimitTextDefinition &limits);
    [[nodiscard]] static int32_t StoreTextLimits(DataModelFactory *factory, CompTemplate &row,
                                                 const LimitTextDefinition &limits);
    // A new component template from page items of the open template document: the editor in
    // its new mode over a copy of the prototype row; on OK the rows (one per variant type of the
    // template, or one), layout, thumbnail and image usages are stored, the items carry the
    // template's and a new instance's slugs and the new keys are given back. Cancel, and a
    // template that is not open, give 0 with nothing written.
    [[nodiscard]] int32_t CreateCompTemplate(const IxUIDRef &document, const IxUIDRefList &items,
                                             const vgbKeyObj &docTemplate, const thiKeyObj &folder,
                                             const kypData &prototype, ZTObjArr &keys);
    // The stored layout of the template's variant rows (keys; the first gives name and settings)
    // read again from the page items, after the editor in its read mode. 0xE004B when the
    // template cannot be found; other failures keep their own code; Cancel gives 0.
    [[nodiscard]] int32_t ReplaceCompTemplateLayout(const IxUIDRef &document, const IxUIDRefList &items,
                                                    const vgbKeyObj &docTemplate, const ZTObjArr &keys);
    // The shape rules of a briefing template's page items: one item, neither rotated nor skewed,
    // rectangular; 0 without items.
    [[nodiscard]] static int32_t CheckBriefingTemplate(const IxUIDRefList &items);
    // The element layouts' components of the template that use the component template.
    [[nodiscard]] int32_t CountElementLayoutUses(const vgbKeyObj &docTemplate, const kypKeyObj &key, int32_t &uses);

    // The template folders (hir rows of content kind 17) and the templates' links to them (ohz).
    // Each worker runs in one database transaction: a failure leaves the rows as they were. The
    // refusals of a folder move are shown and are no errors; a loop in the stored hierarchy ends
    // the walk with 0xE00FF.
    [[nodiscard]] int32_t MoveTemplateToFolder(const vgbKeyObj &templ, const hirKeyObj &folder,
                                               const hirKeyObj &previous) override;
    [[nodiscard]] int32_t MoveTemplateFolder(const hirKeyObj &folder, const hirKeyObj &parent) override;
    // Asks for the name; Cancel gives 0 and writes nothing.
    [[nodiscard]] int32_t NewTemplateFolder(const ktyKeyObj &catalogType, const cltKeyObj &cluster,
                                            const hirKeyObj &parent) override;
    [[nodiscard]] int32_t RenameTemplateFolder(const hirKeyObj &folder) override;
    // Asks first; the sub-folders and the templates move up to the folder's parent (the
    // templates to no folder at the top level).
    [[nodiscard]] int32_t DeleteTemplateFolder(const hirKeyObj &folder) override;

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    DataModelFactory *GetFactory() const;
    // The placement at the point (null: where it was drawn).
    [[nodiscard]] int32_t Place(const IxUIDRef &document, const vgbKeyObj &docTemplate, const kypKeyObj &key,
                                const ZTRealPoint *point, int32_t pageNumber);
    int32_t IsAutomation() const;
    // The move without its own transaction, for the folder delete.
    [[nodiscard]] int32_t MoveFolderRow(const hirKeyObj &folder, const hirKeyObj &parent, int32_t &refused);

    int32_t m_useCurrentArticleSelection = 0;
    IxUIDRefList m_documents;
    std::unordered_map<int32_t, int32_t> m_instances;
};

ModVeskLayoutBase *MakeModVgb();
