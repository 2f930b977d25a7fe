// A stand-in source of assigned images and a stand-in list view, shared by the model's and
// the palette's tests.
#pragma once

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTImageList.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "modules/picturesui/models/AssignImagesImageListData.h"

#include <map>
#include <set>
#include <string>

namespace assigned_images_fakes {

using namespace vesk::modPict;

// Answers an assigned-images model from public fields that a test fills in, and keeps a list
// view's selection in a set. FillDemo loads one fixed collection: Collect hands out its
// assignments, ReadImage and GetMediaTypeName look up the images behind them, and
// GetAssignmentNumber answers from the numbers map. Answers are read from the fields on each call,
// so a test can change a field between two calls to change the next answer.
constexpr int32_t kElement = 10;
constexpr int32_t kVariant = 1;
constexpr int32_t kArticle = 501;
constexpr int32_t kSubElement = 11;

struct Image {
    std::u16string name;
    std::u16string type = u"TIFF";
    int32_t hidden = 0;
    int32_t day = 1;
    int32_t failure = 0;
};

class Source : public AssignedImagesSource {
public:
    bool IsLoggedIn() override { return loggedIn; }
    bool IsCustomerEdition() override { return customer; }
    int32_t ReadVisibleMediaTypes(ZTWString &text) override {
        text = ZTWString(visibleTypes.c_str());
        return 0;
    }
    bool HasConnector() override { return true; }
    // A non-zero article key selects the article's list; key 0 selects the element's list and adds
    // the one sub-element. The call is counted before anything can fail, and collectAnswer is
    // returned only after out is filled, so a configured failure arrives together with a filled
    // collection.
    int32_t Collect(const proKeyObj &, const artKeyObj &article, AssignmentCollection &out) override {
        ++collects;
        const ZTObjArr &from = article.artkeyi != 0 ? articleAssignments : elementAssignments;
        int32_t rc = out.assignments.CopyFrom(from);
        if (rc == 0 && article.artkeyi == 0)
            rc = out.subElements.Add(proKeyObj(kSubElement, kVariant));
        return rc == 0 ? collectAnswer : rc;
    }
    bool GetMediaTypeName(int32_t image, ZTWString &name) override {
        // operator[] adds a default Image for an unknown key, so such a key answers the default
        // type "TIFF" and true.
        name = ZTWString(images[image].type.c_str());
        return true;
    }
    // Appends to permitted without clearing it, keeping the order and duplicates of keys. An empty
    // forbidden set lets every key through.
    int32_t FilterVisible(const ZTKeyArr &keys, ZTKeyArr &permitted) override {
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (forbidden.count(keys.GetAt(i)) == 0)
                ZTDiscard(permitted.Add(keys.GetAt(i)), "a test list");
        return 0;
    }
    int32_t LoadRows(const ZTKeyArr &) override { return 0; }
    bool MaySeeAllImages() override { return maySeeAll; }
    int32_t ReadImage(int32_t image, AssignedImageFacts &facts) override {
        const Image &found = images[image];
        // A failing image returns before facts is touched, so the caller's facts keep what they
        // held.
        if (found.failure)
            return found.failure;
        facts.name = ZTWString(found.name.c_str());
        facts.hidden = found.hidden;
        // Handed out counted, as an opened image hands out its thumbnail.
        facts.thumbnail.Attach(thumbnail);
        // Only the day varies between images, so date order follows Image::day: in the demo data
        // 105 (day 1) is earliest and 102 (day 9) latest.
        ZTDiscard(facts.date.SetFromTm(126, 0, found.day, 12, 0, 0), "a valid date");
        return 0;
    }
    int16_t GetAssignmentNumber(const bozKeyObj &assignment) override {
        // A pair without an entry answers 0. In the demo data image 101 has number 2 at article
        // 501, but 0 at element 10.
        const auto found = numbers.find({assignment.bozbldkeyi, assignment.bozobjkeyi});
        return found == numbers.end() ? 0 : found->second;
    }

    bool loggedIn = true;
    bool customer = false;
    bool maySeeAll = true;
    // Every image's thumbnail; none when null.
    ZTBitMap *thumbnail = nullptr;
    std::u16string visibleTypes;
    ZTObjArr elementAssignments;
    ZTObjArr articleAssignments;
    std::map<int32_t, Image> images;
    std::map<std::pair<int32_t, int32_t>, int16_t> numbers;
    std::set<int32_t> forbidden;
    int32_t collects = 0;
    int32_t collectAnswer = 0;
};

// The set keeps indices unique and ascending, so GetSelection returns them sorted, whatever order
// they were selected in. No index is checked against a row count.
class FakeView : public ZTImageList {
public:
    int32_t IsSelected(int32_t index) override { return selected.count(index) ? 1 : 0; }
    void GetSelection(ZTKeyArr &keys) override {
        for (int32_t index : selected)
            ZTDiscard(keys.Add(index), "a test list");
    }
    void SelectOnly(int32_t index) override { selected = {index}; }
    void SetSelection(const ZTKeyArr &keys) override {
        selected.clear();
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            selected.insert(keys.GetAt(i));
    }
    void Reserved1(int32_t) override {}
    void Reserved2(int32_t) override {}
    void Reserved3(int32_t) override {}
    void Reserved4(int32_t) override {}
    void ClearSelection(int32_t) override { selected.clear(); }
    void Refresh() override {}
    std::set<int32_t> selected;
};

// The element's collection as the managers give it: an article's image, a tag's image, a
// sub-element's image, the element's own numbered and unnumbered images, the article's image
// again among the element's own, and a hidden one.
inline void FillDemo(Source &source) {
    const auto add = [](ZTObjArr &to, const ZTObject &key) { ZTDiscard(to.Add(key), "a test list"); };
    // The type of 102 ends in a blank and that of 103 does not, so an exact comparison sees two
    // different types.
    source.images = {{101, {u"kettle", u"TIFF", 0, 3}}, {102, {u"teapot", u"JPEG ", 0, 9}},
                     {103, {u"cup", u"JPEG", 0, 5}},    {104, {u"saucer", u"TIFF", 0, 7}},
                     {105, {u"spoon", u"PNG", 0, 1}},   {106, {u"hidden", u"TIFF", 1, 2}}};
    add(source.elementAssignments, bozKeyObj(101, kArticle, 2));
    add(source.elementAssignments, gozKeyObj(7, 102, 140, kVariant));
    add(source.elementAssignments, bozKeyObj(103, kSubElement, 1));
    add(source.elementAssignments, bozKeyObj(104, kElement, 1));
    add(source.elementAssignments, bozKeyObj(101, kElement, 1));
    add(source.elementAssignments, bozKeyObj(105, kElement, 1));
    add(source.elementAssignments, bozKeyObj(106, kElement, 1));
    add(source.articleAssignments, bozKeyObj(101, kArticle, 2));
    add(source.articleAssignments, bozKeyObj(105, kArticle, 2));
    // Replaces the whole map. The element's own 101, 105 and 106 have no entry and so count as
    // unnumbered.
    source.numbers = {{{101, kArticle}, 2}, {{104, kElement}, 3}};
}

} // namespace assigned_images_fakes
