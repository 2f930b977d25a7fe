/*
 * Reads the names of the character and the paragraph style at one position of a story. The story
 * may be given directly or be found through the frame that shows it. Both names come from the same
 * text store, each from its own strand, and are empty whenever they cannot be read.
 */
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_text_utils_style_names {

constexpr ClassID kCharacterStrand = 0x235;
constexpr ClassID kParagraphStrand = 0x236;

// Takes the style UID from the strand's run at the position and turns it into a name in the same
// database. A story without that strand gives an empty name. The text must not be null.
ZTWString StyleAt(IStoryTextStore *text, IDataBase *db, ClassID strand, int32_t position) {
    InterfacePtr<IStoryStyleRuns> reader(
        static_cast<IStoryStyleRuns *>(text->QueryStrand(strand, IStoryStyleRuns::kDefaultIID)));
    if (!reader)
        return ZTWString();
    // GetStyleAt also reports a length, which is not needed here.
    int32_t length = 0;
    return InStyleUtils::GetStyleName(UIDRef(db, reader->GetStyleAt(position, length)), 0);
}

} // namespace in_text_utils_style_names

int32_t InTextDocUtils::GetStyleNamesAt(const IxUIDRef &object, const IxUIDRef &story, int32_t position,
                                        ZTWString &characterStyle, ZTWString &paragraphStyle) {
    using namespace in_text_utils_style_names;
    // Both outputs are cleared before anything can fail, so a caller never sees names from an
    // earlier call.
    characterStyle = ZTWString();
    paragraphStyle = ZTWString();
    IxUIDRef shown = story;
    // A valid story wins and object is then not looked at; the frame is asked only when no story
    // was given.
    if (!shown.IsValid()) {
        int32_t start = 0, end = 0, length = 0;
        ZTDiscard(GetStoryOfFrame(object, shown, start, end, length),
                  "it always answers 0; a frame without a story leaves it null");
    }
    const UIDRef ref = IxUIDRefToUIDRef(shown);
    IDataBase *db = ref.GetDataBase();
    InterfacePtr<IStoryTextStore> text(
        db && ref.GetUID() != kInvalidUID
            ? static_cast<IStoryTextStore *>(db->Instantiate(ref.GetUID(), IStoryTextStore::kDefaultIID))
            : nullptr);
    // A frame without a story ends here too: its null reference gives no text store, and the
    // caller gets an error with two empty names.
    if (!text)
        return ZTErr::ALLOCERR;
    characterStyle = StyleAt(text.get(), db, kCharacterStrand, position);
    paragraphStyle = StyleAt(text.get(), db, kParagraphStrand, position);
    return 0;
}
