// The media jobs that make scaled copies of the front document's images: every image box placed
// far from 100 % gets a job with the instructions for its scale; a job of an older image
// version is set back to new. The new and the existing jobs are listed afterwards by image name
// and scale in per mille.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTPict2;

class ScalingJobs {
public:
    static constexpr int32_t kTextNothingToAdjust = 0x60374;
    static constexpr int32_t kTextNewJobs = 0x60375;
    static constexpr int32_t kTextExistingJobs = 0x60376;
    static constexpr int32_t kTextAssetName = 0x604DC;

    class Source {
    public:
        virtual ~Source() = default;
        virtual bool ScaleUsingVfs() = 0;
        [[nodiscard]] virtual int32_t BoxCount() = 0;
        // The image key of the box's slug; false for a box without one.
        virtual bool BoxImageKey(int32_t box, int32_t &key) = 0;
        [[nodiscard]] virtual int32_t OpenImage(int32_t key, ZTPict2 *&image) = 0;
        // Whether the box needs a scaled copy, and its scale factor.
        virtual bool NeedsScaledImage(int32_t box, ZTPict2 &image, double &factor) = 0;
        [[nodiscard]] virtual int32_t Instructions(ZTPict2 &image, double factor, ZTWString &text) = 0;
        // The job of the image with these instructions; 0 when there is none.
        [[nodiscard]] virtual int32_t FindJob(int32_t key, const ZTWString &instructions, int32_t &job) = 0;
        [[nodiscard]] virtual int32_t ReadJobVersion(int32_t job, int16_t &version) = 0;
        // Status 1 again: the job is done anew.
        [[nodiscard]] virtual int32_t RenewJob(int32_t job) = 0;
        [[nodiscard]] virtual int32_t CreateJob(int32_t key, const ZTWString &instructions, int32_t &job) = 0;
        [[nodiscard]] virtual int32_t SetJobVersion(int32_t job, int16_t version) = 0;
        virtual void Alert(int32_t textId) = 0;
        virtual void ShowJobs(int32_t titleId, const LBArray2 &entries) = 0;
    };

    // "flower_s250": the image name and the scale in per mille.
    static ZTWString EntryText(const ZTWString &name, double factor);
    // The jobs of all boxes, then the messages; the first failure ends the walk and is returned.
    [[nodiscard]] static int32_t Run(Source &source, LBArray2 &newJobs, LBArray2 &existingJobs);
};
