// The operations of the mobile export, carried by one object that keeps no state of its own:
// every operation asks the application for the data-model factory and builds the managers it
// needs for the call. The export writes no log line and shows no dialog; the automation's job
// step reports the code.
#pragma once

#include <cstdint>

class Catalog;
class Document;
class IxUIDRef;
class MobileExportContext;
class IModuleApp;
class VeskMobileAsset;
class VeskMobileDescriptor;
class VeskMobileElement;
class VeskMobileMedia;
class VeskMobileMediaList;
class VeskMobileNews;
class VeskMobilePage;
class VeskMobileSection;
class VeskMobileShop;
class VeskMobileShopLevel;
class ZTDatum;
class ZTKeyArr;
class ZTObjArr;
class ZTRealPoint;
class ZTRealRect;
class ZTWString;
class dokData;
class katData;
class dvfData;
class shoData;
class ZTWConfig;
class ZTWPath;
class artKeyObj;
class jseKeyObj;
class lanKeyObj;
class lovKeyObj;
class proKeyObj;
class shoKeyObj;
class strKeyObj;

class MobileExporter {
public:
    explicit MobileExporter(IModuleApp *application) : m_app(application) {}
    MobileExporter(const MobileExporter &) = delete;
    MobileExporter &operator=(const MobileExporter &) = delete;
    ~MobileExporter() = default;

    // Resets the context and fills it from the group "VeskMobile" of the central configuration
    // "VESK"; without that section the reset state stays. Always 0.
    [[nodiscard]] int32_t ReadSettings(MobileExportContext &context);

    // A new descriptor of the catalogue: its header, the free fields and property values marked
    // for the mobile export, and one variant per catalogue variant with its stores and fields.
    // 0 or the first failing manager's code; the descriptor is then incomplete.
    [[nodiscard]] int32_t BuildDescriptor(const Catalog &catalog, const lanKeyObj &language, const ZTDatum &runDate,
                                          VeskMobileDescriptor &descriptor);

    // One element overlay link (type 170) of the element at the position (left, top) in points of
    // its page, the page given as the offset from the element's page: named "Element overlay",
    // made unique among the element's overlay links. Nothing is inserted, and 0 returned, for
    // element key 0 or an extent that is not above 0. The manager's code.
    [[nodiscard]] int32_t InsertOverlayLink(const proKeyObj &element, const ZTRealPoint &position, double width,
                                            double height, int16_t pageOffset, lovKeyObj &key);

    // The node of one element: keys, title and subtitle from the configured element columns (else
    // the element name), its own article price, departments, marked free fields, the articles of
    // its assignments and its main and gallery media (links made where the element has none of a
    // kind). The images go once each to the parallel lists of keys and media kinds. Element key 0
    // leaves the node empty. 0 or the failing code with the element or asset stage's text.
    [[nodiscard]] int32_t BuildElement(const proKeyObj &element, const MobileExportContext &context,
                                       const lanKeyObj &language, VeskMobileElement &node, ZTKeyArr &imageKeys,
                                       ZTKeyArr &kinds);
    // The nodes (VeskMobileElement) of a list of proKeyObj in the data language, appended in
    // order. The first failing element's code.
    [[nodiscard]] int32_t BuildShopElements(const ZTObjArr &elements, const MobileExportContext &context,
                                            ZTObjArr &nodes, ZTKeyArr &imageKeys, ZTKeyArr &kinds);

    // The article nodes of one article, one per price row, appended to the element node's
    // articles; the node's article reference is set from the first of them when still empty.
    // Article key 0 does nothing. 0 or the first failing load's code (nodes appended stay).
    [[nodiscard]] int32_t BuildArticles(const artKeyObj &article, int32_t variantType,
                                        const MobileExportContext &context, const lanKeyObj &language,
                                        VeskMobileElement &node);

    // The path of a shop entry as the apps name it: the keys from the root entry down to the entry,
    // joined by "-". A parent is looked up in variant 0 and then in the given catalogue variant;
    // one found under neither gives 0xE0070. 0 or the load's code.
    [[nodiscard]] int32_t GetShopPath(const shoData &entry, int32_t variant, ZTWString &path);

    // The catalogue variants (kavKeyObj) a shop entry covers: none without a variant; for master
    // type 100 every variant of the catalogue type whose variant type is the entry's; for master
    // type 130 the entry's variant itself; none for any other master. 0 or the load's code.
    [[nodiscard]] int32_t GetShopVariants(const shoData &entry, ZTObjArr &variants);

    // The missing multimedia links of an element for one media type (0 gallery, 1 main asset,
    // 2 to 6 the pinboard device formats), chosen from the images the element uses by their image
    // types and, for pinboards, the device format named in the configured image column. Every
    // chosen image's link key goes to `keys`; a link already there is not inserted again. Nothing
    // is done for the customer edition 4, without the pictures module's standard connector, for
    // element key 0 or a media type outside 0 to 6. 0 or the first failing call's code.
    [[nodiscard]] int32_t CreateMultimediaLinks(const proKeyObj &element, const MobileExportContext &context,
                                                int32_t mediaType, ZTObjArr &keys);

    // The pinboards of a document's catalogue: its pinboard elements in the document's catalogue
    // variant, built into the news and their pictures written into the folder (that of
    // news.xml). 0 or the failing code; a failing load carries the news stage's text.
    [[nodiscard]] int32_t ExportCatalogPinboards(const dokData &document, const MobileExportContext &context,
                                                 const ZTWPath &folder, VeskMobileNews &news);
    // The pinboards of a shop entry: its pinboard elements in the variants the entry covers. A
    // failing load gives 0x100042 itself.
    [[nodiscard]] int32_t ExportShopPinboards(const shoData &shop, const MobileExportContext &context,
                                              const ZTWPath &folder, VeskMobileNews &news);

    // The pinboard pages of pinboard elements (a list of proKeyObj) in the news: one page per image
    // linked for a device format (links made where missing; pad-all suppresses the pad
    // orientations), with the area that links the whole picture to the element named by an element
    // overlay, or for a shop entry (key not 0) to the entry's first element; then the pictures'
    // files in the folder. An image without extent gives no page. 0 or the failing code with the
    // pinboard stage's text.
    [[nodiscard]] int32_t BuildPinboards(const ZTObjArr &elements, const MobileExportContext &context,
                                         const ZTWPath &folder, const shoData &shop, VeskMobileNews &news);

    // The level of a shop entry: its child entries (in the variants it covers) as sub-levels
    // built the same way, then one leaf per assigned element that is no pinboard element, keyed
    // above the highest child key; every assigned element's node goes to the shop's element list
    // with its images. 0 or the failing code with the shop stage's text (once per level).
    [[nodiscard]] int32_t BuildShopLevel(const shoData &entry, const MobileExportContext &context,
                                         const ZTWPath &folder, ZTObjArr &elements, ZTKeyArr &imageKeys,
                                         ZTKeyArr &kinds, VeskMobileShopLevel &level);
    // The content export of one database document into the job setting's root folder: the news
    // and the media list rewritten with this run's entries, then the catalogue's media file with
    // the document's section, page and elements merged into what earlier runs stored, then the
    // product images. A host document without its database context, and one without spreads
    // after the news and media list, end with 0. 0 or the first failing step's code (files
    // written before stay).
    [[nodiscard]] int32_t ExportMobileContent(const IxUIDRef &document, const jseKeyObj &setting);

    // The news and shop export of one shop entry into the job setting's root folder: the shop's
    // pinboards into news.xml with the shop date, its level merged into Shop/shop.xml, then the
    // product images below Shop/Elements. 0x100009 without the setting; else 0 or the first
    // failing step's code (files written before stay).
    [[nodiscard]] int32_t ExportMobileNewsAndShop(const shoKeyObj &shop, const jseKeyObj &setting);

    // The section of the exported host document: without its database context (or file version)
    // 0 and an empty section; else as BuildSectionOfDocument.
    [[nodiscard]] int32_t BuildSection(const IxUIDRef &document, const MobileExportContext &context,
                                       const strKeyObj &structure, const ZTObjArr &stored,
                                       const VeskMobileDescriptor &descriptor, const dokData &dok, const dvfData &dvf,
                                       const ZTWPath &folder, VeskMobileSection &section);
    // The section of a document's structure entry (key 0: of its catalogue, number 1). A section
    // stored for the catalogue gives its first background and first thumbnail asset; without a
    // stored thumbnail one is named after the first stored page before the document (else the
    // document's own file version), with the document's version number. 0 or the failing code
    // with the section stage's text.
    [[nodiscard]] int32_t BuildSectionOfDocument(const MobileExportContext &context, const strKeyObj &structure,
                                                 const ZTObjArr &stored, const VeskMobileDescriptor &descriptor,
                                                 const dokData &dok, const dvfData &dvf, const ZTWPath &folder,
                                                 VeskMobileSection &section);

    // The page node of a database document: its file version, first page, variant type, the title
    // from the configured document column, the folio, the variant types it serves (ascending,
    // those of the other variants also listed in `variantTypes`), the marked free fields of the
    // document and of each of its pages ("<label>_page<n>"), and the names of its page image,
    // PDF and thumbnail files. 0 or the failing code (the file names with the page stage's text).
    [[nodiscard]] int32_t BuildPageOfDocument(const Document &document, const MobileExportContext &context,
                                              const dokData &dok, const dvfData &dvf, const lanKeyObj &language,
                                              VeskMobilePage &page, ZTKeyArr &variantTypes);

    // The page node of the exported host document (without its database context or file version
    // 0 and an empty page), as BuildPageOfDocument, then its files in the folder: the page picture
    // of the first object listed under the document when JPEG is wanted (previewScale × 1024
    // pixels, or with PDF the object's longer side in points), the PDF of that object's spread when
    // PDF is wanted, and always the thumbnail of 200 pixels. 0 or the failing code, the files'
    // with the page stage's text.
    [[nodiscard]] int32_t BuildPage(const IxUIDRef &document, const MobileExportContext &context, const dokData &dok,
                                    const dvfData &dvf, const IxUIDRef &object, const ZTWPath &folder,
                                    const lanKeyObj &language, VeskMobilePage &page, ZTKeyArr &variantTypes);

    // The nodes of the exported document's elements (kind 2 left out; one the session cannot give
    // as an object skipped), appended in load order, and for each element overlay link on the
    // first spread its area in pixels of the page picture whose bounds are given. An element
    // without overlay links gets them first (CreateOverlayLinks). Without the document's database
    // context 0 and nothing appended. 0 or the first failing code (nodes appended stay).
    [[nodiscard]] int32_t BuildElements(const IxUIDRef &document, const MobileExportContext &context,
                                        const ZTRealRect &bounds, VeskMobilePage &page, ZTObjArr &elements,
                                        ZTKeyArr &imageKeys, ZTKeyArr &kinds);
    // The element overlay links of an element that has none: one per placed component of the
    // overlay category (its place and size, on its page counted from the element's), or with
    // category 0 one around the element's placed components; then their frames placed in the
    // document through the command path. `keys` gets the new links. Nothing for element key 0 or
    // without the document's database context or the element's object. 0 or the first failing
    // code (no frame is placed then).
    [[nodiscard]] int32_t CreateOverlayLinks(const IxUIDRef &document, const proKeyObj &element,
                                             int32_t overlayCategory, ZTObjArr &keys);

    // The media entry of the exported host document's catalogue: without its database context
    // (or file version) 0 and an empty entry; else as BuildMediaOfCatalog, with the title page's
    // thumbnail first when the settings ask for it (an older one of the catalogue then deleted).
    [[nodiscard]] int32_t BuildMedia(const IxUIDRef &document, const MobileExportContext &context,
                                     const katData &catalog, const ZTDatum &runDate, const VeskMobileMediaList &list,
                                     const ZTWPath &folder, VeskMobileMedia &media);
    // The thumbnail of the catalogue's title page (the configured page, else the first one, of the
    // first document of the exported variant covering it): named after the title document's
    // variant file and version, drawn from the exported document or from that file opened for it,
    // unless the media list names it already; the other thumbnail named there goes to `old`. An
    // empty asset when no document or variant file is there. 0 or the failing code with its stage.
    [[nodiscard]] int32_t BuildTitleThumbnail(const IxUIDRef &document, const Document &exported,
                                              const MobileExportContext &context, const katData &catalog,
                                              const VeskMobileMediaList &list, const ZTWPath &folder,
                                              VeskMobileAsset &thumbnail, ZTWString &old);
    // The catalogue's header with the run's date, its text from the configured catalogue column
    // (else its info text), and the detail picture: the image named in the configured column,
    // written into the folder at 400 pixels as "media-<catalogue>-<image>-<version>-details.jpg".
    // 0 or the failing code with the project assets' stage text.
    [[nodiscard]] int32_t BuildMediaOfCatalog(const MobileExportContext &context, const katData &catalog,
                                              const ZTDatum &runDate, const VeskMobileMediaList &list,
                                              const ZTWPath &folder, VeskMobileMedia &media);

    // The ids of the new section's, page's and elements' assets, above the highest id stored
    // for the catalogue (the stored copy of the new page not counted).
    void NumberAssets(const ZTObjArr &stored, VeskMobileDescriptor &descriptor, VeskMobileSection &section,
                      VeskMobilePage &page);
    // The assets of the shop's elements numbered 1, 2, 3 ... in list order.
    void NumberShopAssets(VeskMobileShop &shop);

    // The image step: for each image of the parallel lists the file that the pictures module
    // places, converted to JPEG with its longer side `size` pixels (pictures and unknown kinds)
    // or copied (video, sound), under the pattern filled with the image key and file version. A
    // file that exists is left alone. Lists of different lengths do nothing. 0 or the first
    // failing image's code.
    [[nodiscard]] int32_t WriteImageFiles(const ZTKeyArr &keys, const ZTKeyArr &kinds, const char *pattern,
                                          int32_t size, const ZTWPath &folder);

    IModuleApp *GetApp() const { return m_app; }

private:
    IModuleApp *m_app;
};

// The item drawn without bleed at 72 pixels per inch with its longer side `size` pixels, written
// as a JPEG of the best quality. 0 or the snapshot's or the file's code.
[[nodiscard]] int32_t MobileWritePicture(const IxUIDRef &item, int32_t size, const ZTWPath &file);

// The data language of the settings module (0 without it): the language of the exported texts.
lanKeyObj MobileDataLanguage();

// The keys of the group "VeskMobile" of the selected configuration into the context (steps after
// the reset, when the section exists).
void ReadMobileExportSettings(ZTWConfig &central, MobileExportContext &context);
