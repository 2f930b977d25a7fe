// The picture connector: the asset store as a whole, one per login. It hands out image
// references by key, searches, imports, deletes and copies assets and fetches their files.
// Operations a connector does not override keep the neutral answers below; the reserved slots
// have no caller and keep the named operations at their places.
#pragma once

#include "app/core/PictureConnectorSeam.h"

#include <cstdint>

class LBArray2;
class ZTKeyArr;
class ZTPicIfc;
class ZTPict2;
class ZTWConfig;
class ZTWPath;
class ZTWStrArr;
class ZTWString;

class ZTPictCon2 : public CiPicConnector {
public:
    // Features of HasFeature with a fixed meaning.
    static constexpr int32_t kFeatureCollectForPrint = 0;
    static constexpr int32_t kFeatureExportKeepsMode = 8;

    explicit ZTPictCon2(ZTPicIfc *pictures) : m_pictures(pictures) {}
    ~ZTPictCon2() override = default;

    ZTPictCon2(const ZTPictCon2 &) = delete;
    ZTPictCon2 &operator=(const ZTPictCon2 &) = delete;

    // Reads the section "Image" ("PhotoshopPresent", "PhotoshopTimeout", "UsePhotoshopForPDF");
    // a null reader reads nothing. Derived connectors call it first.
    [[nodiscard]] int32_t Configure(ZTWConfig *central) override;
    void Start() override {}
    virtual bool HasFeature(int32_t feature);
    virtual bool IsCustomerConnector();
    // Loads the records of all given keys not yet cached, together.
    [[nodiscard]] virtual int32_t PreloadPictures(const ZTKeyArr &keys);
    // On 0 `image` is a new reference the caller deletes; on an error it is null.
    [[nodiscard]] virtual int32_t OpenPicture(int32_t key, ZTPict2 *&image) = 0;
    [[nodiscard]] virtual int32_t Reserved7(int32_t);
    // Fills the pending new-asset data from a file; the mode and the path may be null.
    [[nodiscard]] virtual int32_t SetNewPictureFile(int32_t *mode, const ZTWPath *file);
    // Stores a new asset, or a new version of `existingKey` (0: none); `newKey` is the job's key.
    [[nodiscard]] virtual int32_t InsertPicture(const ZTWPath &file, const ZTWString &name, int32_t &newKey,
                                                int32_t checkDoubles, int32_t existingKey);
    [[nodiscard]] virtual int32_t ResetNewPictureInfo();
    [[nodiscard]] virtual int32_t Reserved11(int32_t);
    [[nodiscard]] virtual int32_t Reserved12(int32_t, int32_t);
    [[nodiscard]] virtual int32_t Reserved13(int32_t, int32_t);
    [[nodiscard]] virtual int32_t ClearPicKeys(int32_t ignored, ZTKeyArr &keys);
    // A new variant of `key` from a file, through a server job that is waited for.
    [[nodiscard]] virtual int32_t ImportAsset(const ZTWPath &file, int32_t key, int32_t &newKey, int32_t checkDoubles);
    // A new file for `key`, through a server job that is waited for.
    [[nodiscard]] virtual int32_t UpdateAsset(int32_t key, const ZTWPath &file, int32_t deletePlaceholder,
                                              int32_t flag);
    [[nodiscard]] virtual int32_t Reserved17(int32_t);
    // Marks the asset deleted.
    [[nodiscard]] virtual int32_t DeletePicture(int32_t key);
    [[nodiscard]] virtual int32_t Reserved19(int32_t);
    [[nodiscard]] virtual int32_t Reserved20(int32_t);
    [[nodiscard]] virtual int32_t Reserved21(int32_t, int32_t);
    [[nodiscard]] virtual int32_t Reserved22(int32_t, int32_t);
    [[nodiscard]] virtual int32_t Reserved23(int32_t, int32_t, int32_t, int32_t);
    [[nodiscard]] virtual int32_t GetPendingCount(int32_t *count);
    [[nodiscard]] virtual int32_t Reserved25();
    // Whether the asset's type may be worked with.
    [[nodiscard]] virtual int32_t CheckPictureType(int32_t key);
    [[nodiscard]] virtual int32_t Reserved27(int32_t);
    [[nodiscard]] virtual int32_t Reserved28(int32_t);
    [[nodiscard]] virtual int32_t SetSearchCriteria(const ZTWString &criteria);
    virtual ZTWString &GetSearchCriteria(ZTWString &out);
    [[nodiscard]] virtual int32_t SetNewPictureData(const ZTWString &data);
    virtual ZTWString &GetNewPictureData(ZTWString &out);
    // True when the asset may no longer be used (callers report 0x80032).
    virtual bool IsPictureExpired(int32_t key);
    virtual bool IsPictureLocked(int32_t key);
    // False when clusters are in use and the asset lies only in clusters the user cannot reach.
    virtual bool IsPictureInUserClusters(int32_t key);
    // True when the user may change the asset as far as clusters are concerned.
    virtual bool CheckPictureClusters(int32_t key);
    // The palette asks with the keys whose thumbnails it is about to show; no connector acts.
    [[nodiscard]] virtual int32_t Reserved37(const ZTKeyArr &keys);
    // Fetches the file of a kind and version into the local cache and gives its path; kind 0
    // (thumbnail) has no file: 0x8000F.
    [[nodiscard]] virtual int32_t GetFile(int32_t key, int32_t kind, ZTWPath &path, int32_t version);
    [[nodiscard]] virtual int32_t GetFileTimes(int32_t, int32_t, int32_t *first, int32_t *second);
    // One yes/no property of the asset by number.
    virtual bool HasPictureFlag(int32_t key, int32_t flag);
    // The names of the search criteria the connector offers.
    virtual ZTWStrArr &GetCriteria(ZTWStrArr &out);
    virtual ZTWStrArr &GetCriterionValues(ZTWStrArr &out, const ZTWString &criterion);
    // The colour of the asset's workflow status; kNoState when the connector does not hold it.
    virtual int32_t GetPictureState(int32_t key);
    [[nodiscard]] virtual int32_t GetVariants(int32_t key, ZTKeyArr &variants);
    // The key of the asset this one is a variant of, 0 when none.
    virtual int32_t GetVariantSource(int32_t key);
    virtual bool IsPhotoshopPresent();
    virtual bool UsePhotoshopForPdf();
    virtual int32_t GetPhotoshopTimeout();
    [[nodiscard]] virtual int32_t GetTypeAttribute(int32_t key, int32_t attribute, int32_t valueKey, ZTWString &out);
    // Each asset's name with its key, sorted by text when `sort` is not 0.
    [[nodiscard]] virtual int32_t GetPictureNames(const ZTKeyArr &keys, LBArray2 &names, int32_t sort);

    // The state that means "none".
    static constexpr int32_t kNoState = static_cast<int32_t>(0x80000000u);

    ZTPicIfc *GetPicIfc() const { return m_pictures; }

private:
    ZTPicIfc *m_pictures; // not owned
    [[maybe_unused]] int32_t m_reserved = 0;
    bool m_photoshopPresent = false;
    bool m_usePhotoshopForPdf = false;
    int32_t m_photoshopTimeout = 4;
};

// The editor kind of an image editor's program name: 1 to 5 for the known editors, 0 for others.
int32_t GetEditorKind(const ZTWString &program);
