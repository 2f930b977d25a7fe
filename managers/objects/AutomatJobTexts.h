// The texts of the automation's job list, job log and settings dump: single columns of a job
// row (aqu), the type and object texts of a job, and the labels and option lists of the values
// of a job setting (jse). Nothing here changes data; every lookup goes through the proxies.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class LBArray2;
class ZTDataSet2;
class ZTObjArr;
class ZTUnknown;
class aquData;
class jseData;
class katKeyObj;

// Job row readers.
ZTWString GetAutomatJobText1(const aquData &job);
ZTWString GetAutomatJobWorker(const aquData &job);
ZTWString GetAutomatJobError(const aquData &job);
int32_t IsAutomatJobSpesSet(const aquData &job);
int32_t IsAutomatJobRemovePrices(const aquData &job);
// The next run as "%x %X".
ZTWString GetAutomatJobNextRunText(const aquData &job);

// " - " or the type's text, then " (<type>)", then " - Setting: <name> (<type>)" when the
// job's setting is held by the automation's store.
void GetAutomatJobTypeText(ZTWString &out, ZTUnknown *factory, const aquData &job);
// What the job works on, followed by " - " and the flag text when a flag calls for one.
void GetAutomatJobObjectText(ZTWString &out, ZTUnknown *factory, const aquData &job);
// The project's name; empty when its row cannot be loaded.
void GetCatalogName(ZTWString &out, ZTUnknown *factory, const katKeyObj &key);

// Job-setting values. The option lists are emptied and filled in display order; index is the
// position of the current value's key, -1 when the value is none of them. The label is always
// written where it is a reference, and only when given where it is a pointer.
[[nodiscard]] int32_t GetJobSettingImageLoading(const jseData &setting, ZTWString &label, LBArray2 &options,
                                                int32_t &index);
[[nodiscard]] int32_t GetJobSettingPdfPages(const jseData &setting, ZTWString &label, LBArray2 &options,
                                            int32_t &index);
[[nodiscard]] int32_t GetJobSettingPostscriptPages(const jseData &setting, ZTWString &label, LBArray2 &options,
                                                   int32_t &index);
[[nodiscard]] int32_t GetJobSettingPlaceholderHighlight(const jseData &setting, ZTWString &label, LBArray2 &options,
                                                        int32_t &index);
ZTWString GetJobSettingPdfSetting(const jseData &setting, ZTWString *label);
ZTWString GetJobSettingPostscriptSetting(const jseData &setting, ZTWString *label);
ZTWString GetJobSettingPdfPath(const jseData &setting, ZTWString *label);
ZTWString GetJobSettingPostscriptPath(const jseData &setting, ZTWString *label);
ZTWString GetJobSettingLayerNames(const jseData &setting, ZTWString *label);
[[nodiscard]] int32_t GetJobSettingVariantsInOneFolder(const jseData &setting, ZTWString *label);
[[nodiscard]] int32_t GetJobSettingProjectsInOneFolder(const jseData &setting, ZTWString *label);
void GetJobSettingFileName(const jseData &setting, ZTWString &label, ZTWString &value);
[[nodiscard]] int32_t GetJobSettingRemovePrices(const jseData &setting, ZTWString *label);
[[nodiscard]] int32_t GetJobSettingMaximalSize(const jseData &setting, ZTWString *label);
int16_t GetJobSettingJpegQuality(const jseData &setting, ZTWString *label);
[[nodiscard]] int32_t GetJobSettingBleedAmount(const jseData &setting, ZTWString *label);
ZTWString GetJobSettingPacText(const jseData &setting);
ZTWString GetJobSettingPasText(const jseData &setting);

// The first field of jseplhc as a number (0 for an empty text).
int16_t GetJobSettingPlaceholderMode(const jseData &setting);
// Fields 2 to 4 of a jseplhc of exactly four fields, else 0, 0, 0.
void GetJobSettingPlaceholderColour(const jseData &setting, int16_t &red, int16_t &green, int16_t &blue);

// The jobs (aquData) of the clusters the user works in, when the configuration uses clusters,
// else all of them. 0 or the first error of the configuration, cluster or row loads, with the
// output empty.
[[nodiscard]] int32_t FilterAutomatJobsByCluster(ZTUnknown *factory, const ZTObjArr &jobs, const ZTWString &user,
                                                 ZTObjArr &out);

// Appends the first source key that the target lacks (by key columns) to the target and copies
// it into key; 1 when one was added, else 0.
[[nodiscard]] int32_t AddFirstNewKey(const ZTObjArr &source, ZTObjArr &target, ZTDataSet2 &key);
