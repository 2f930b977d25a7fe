// Checking images out: each asset's original is copied into the checkout folder as
// "C<key>.<extension>" and the copies go to their editors. A copy checked out earlier may hold
// edits: it is replaced only when the user agrees. When any asset fails, no editor starts and
// the error names the assets that failed.
#pragma once

#include "modules/picturesui/CheckoutData.h"

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"

#include <cstdint>
#include <vector>

class ZTKeyArr;
class ZTPict2;

class ImageCheckout {
public:
    static constexpr int32_t kTextNotLayoutAsset = 0x1008C;
    static constexpr int32_t kTextReplaceCopy = 0x1005D;

    // The asset row's columns the checkout reads.
    struct AssetRow {
        int16_t editorClass = 0;  // bldcres
        ZTWString fileType;       // bldftyc
        ZTWString fileName;       // bldfnmc
        int16_t version = 0;      // bldvnrs, of the original
    };

    class Source {
    public:
        virtual ~Source() = default;
        // 0 when the user may check out the original, else the reason code.
        [[nodiscard]] virtual int32_t MayCheckoutImage(int32_t key) = 0;
        [[nodiscard]] virtual int32_t GetCheckoutFolder(ZTWPath &folder) = 0;
        // Without a checkout folder: the code shown, and the settings dialog on its images page;
        // true when the user confirmed it.
        virtual bool AskForCheckoutFolder(int32_t code) = 0;
        // The image reference of the key, owned by the caller afterwards.
        [[nodiscard]] virtual int32_t OpenImage(int32_t key, ZTPict2 *&image) = 0;
        virtual bool ReadRow(int32_t key, AssetRow &row) = 0;
        // Drops the locally cached original so that a fresh copy is fetched.
        virtual void DropCachedOriginal(int32_t key, const AssetRow &row) = 0;
        virtual ZTWString Text(int32_t id) = 0;
        virtual void Alert(const ZTWString &text) = 0;
        // A yes-or-no question; true for yes.
        virtual bool Ask(const ZTWString &question) = 0;
        // The names of the failed assets joined by ", " as the explanation of the code.
        virtual void SetErrorText(const ZTWString &text, int32_t code) = 0;
        [[nodiscard]] virtual int32_t OpenInEditors(const CheckoutDataArr &list) = 0;
    };

    explicit ImageCheckout(Source &source) : m_source(source) {}

    // Every asset's copy, then the editors; the last failure, named, without starting any.
    [[nodiscard]] int32_t CheckoutImages(const ZTKeyArr &keys);
    // One asset's copy; its path is added. 0 without a path for an asset that is no layout
    // asset or whose earlier copy the user keeps.
    [[nodiscard]] int32_t CheckoutImageFile(int32_t key, std::vector<ZTWPath> &paths);

private:
    Source &m_source;
};
