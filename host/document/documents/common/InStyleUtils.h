// Object styles on the host, as the interchange names them.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/string/ZTWString.h"
#include "host/values/layout/InObjectStyle.h"
#include "host/values/layout/InObjectStyleArr.h"
#include "host/values/layout/InStyleGroup.h"
#include "host/values/layout/InStyleGroupArr.h"
#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/UIDRef.h"

class IDataBase;
class IStyleTablesHolder;
class InAttributeList;
class IxLayObjErrHandler;
class IxUIDRef;
class IxUIDRefList;
class LBArray2;
class ZTPtrArr;
class InStoryThread;
class InTextStyle;
class InCellStyle;
class InTableStyle;
class ZTKeyArr;

class InStyleUtils {
public:
    // Maps one of the three built-in object style names between English and the current
    // interface language (toInterfaceLanguage set: English to local, clear: back). The result
    // starts as the name; 1 when a row of the language matched (case-insensitive), else 0.
    static int32_t MapBuiltInObjectStyleName(const ZTWString &name, int32_t toInterfaceLanguage, ZTWString &result);
    // The style's name in host form (groups joined by U+E00B); empty when it cannot be had.
    static void GetObjectStyleName(ZTWString &name, const UIDRef &style);
    // The object style of the escaped name in the document of any of its objects; kInvalidUID when none.
    static UID FindObjectStyle(const UIDRef &document, const ZTWString &name);
    // Not empty, begins with "[" and ends with "]".
    static bool IsBracketedName(const ZTWString &name);
    // Brings the style's enabled categories to the value's: host ids the value lacks are
    // disabled, the value's ids the host lacks enabled, the rest left as they are. Nothing
    // without the style's category list.
    static void WriteObjectStyleCategories(IPMUnknown *style, const InObjectStyle &value);
    // Appends the style's enabled categories, in the host's order, to the value's; 0x90002
    // without the style's category list, so that a read stopped here does not look complete.
    [[nodiscard]] static int32_t ReadObjectStyleCategories(IPMUnknown *style, InObjectStyle &value);
    // The story options, only when the value's categories enable them and the style has them;
    // options that are all defaults are not written.
    static void WriteObjectStyleStoryOptions(IPMUnknown *style, const InObjectStyle &value);
    static void ReadObjectStyleStoryOptions(IPMUnknown *style, InObjectStyle &value);
    // The anchored object and contour options, on the same terms as the story options.
    static void WriteObjectStyleAnchoredOptions(IPMUnknown *style, const InObjectStyle &value);
    static void ReadObjectStyleAnchoredOptions(IPMUnknown *style, InObjectStyle &value);
    static void WriteObjectStyleTextWrap(IPMUnknown *style, const InObjectStyle &value);
    static void ReadObjectStyleTextWrap(IPMUnknown *style, InObjectStyle &value);
    static void WriteObjectStyleContourOptions(IPMUnknown *style, const InObjectStyle &value);
    static void ReadObjectStyleContourOptions(IPMUnknown *style, InObjectStyle &value);
    // The text frame options: each member through the setter its state query chooses; the
    // baseline grid only when it holds more than defaults, its colour by name among the
    // interface colours of the document's database.
    static void WriteObjectStyleTextFrame(IPMUnknown *style, IDataBase *db, const InObjectStyle &value);
    static void ReadObjectStyleTextFrame(IPMUnknown *style, IDataBase *db, InObjectStyle &value);

    // The paragraph style: found or created in the document, and set on the style when it differs.
    // 0x90002 without the document's paragraph style table, so a skipped style does not look written.
    [[nodiscard]] static int32_t WriteObjectStyleParagraphStyle(IPMUnknown *style, IDataBase *db,
                                                                const InObjectStyle &value,
                                                                IxLayObjErrHandler *colourOptions);
    // 0x90002 when the style names a paragraph style that cannot be read.
    [[nodiscard]] static int32_t ReadObjectStyleParagraphStyle(IPMUnknown *style, IDataBase *db, InObjectStyle &value);

    // One attribute list of the style (0x1B90D, 0x1B90E or 0x1B923) from the value's list: the
    // host's attributes removed, then one attribute object per short, long, real, point, dash
    // and colour attribute (a colour only when the document has its swatch). Nothing without
    // the list.
    static void WriteObjectStyleAttributes(IPMUnknown *style, PMIID list, const InAttributeList &value, IDataBase *db,
                                           IStyleTablesHolder *workspace, IxLayObjErrHandler *colourOptions);
    // Adds the host's attributes to the value's list; 0x90002 without the list.
    // Swatches are named in the database's document.
    [[nodiscard]] static int32_t ReadObjectStyleAttributes(IPMUnknown *style, PMIID list, InAttributeList &value,
                                                           IDataBase *db);
    // Writes the whole value into a style object: categories, the three attribute lists, the option
    // groups. Nothing when the database holds no document.
    [[nodiscard]] static int32_t ApplyObjectStyleSettings(IPMUnknown *style, IDataBase *db,
                                                          IStyleTablesHolder *workspace, const InObjectStyle &value,
                                                          IxLayObjErrHandler *colourOptions);

    // Reading styles into values; 0x90002 when a host object the read needs is missing.
    [[nodiscard]] static int32_t ReadObjectStyle(const UIDRef &style, InObjectStyle &value);
    [[nodiscard]] static int32_t ReadObjectStyles(const IxUIDRefList &styles, InObjectStyleArr &values);
    // Every style of the workspace's document but the none style, in the host's order.
    [[nodiscard]] static int32_t ReadDocumentObjectStyles(const UIDRef &workspace, InObjectStyleArr &values);
    // The groups below the root group into the root value's sub-groups.
    [[nodiscard]] static int32_t ReadObjectStyleGroups(const UIDRef &workspace, InStyleGroup &root);

    // Makes the document's styles match the values: missing styles are created on their based-on
    // styles (those first), existing ones replaced only with overwrite set. 0x90002 when a host
    // object is missing, so a skipped style does not look written.
    [[nodiscard]] static int32_t PutObjectStylesIntoDoc(const UIDRef &workspace, const InObjectStyleArr &styles,
                                                        int32_t overwrite, IxLayObjErrHandler *colourOptions);
    [[nodiscard]] static int32_t PutObjectStyleWithBase(const UIDRef &workspace, const InObjectStyleArr &styles,
                                                        int32_t index, ZTKeyArr &done, int32_t overwrite,
                                                        IxLayObjErrHandler *colourOptions);
    // The first value of that name (same units), -1 when none.
    static int32_t FindObjectStyleIndex(const InObjectStyleArr &styles, const ZTWString &name);
    [[nodiscard]] static int32_t PutObjectStyleIntoDoc(const UIDRef &workspace, const InObjectStyle &style,
                                                       int32_t overwrite, IxLayObjErrHandler *colourOptions);
    // Each group, with its sub-groups, below the root object style group.
    [[nodiscard]] static int32_t PutStyleGroupArr(const UIDRef &workspace, const InStyleGroupArr &groups);
    [[nodiscard]] static int32_t PutObjectStyleGroups(const UIDRef &workspace, const InStyleGroup &root);

    // Text styles by name. A row of a special-name table: the interchange name of a special style,
    // the name the host shows for it in one interface language.
    // A null interchange name ends a table.
    struct SpecialStyleName {
        const char16_t *interchangeName;
        const char16_t *localName;
        int32_t language;
    };
    // Direction 1: the local name of the first row of the current interface language whose
    // interchange name is the name; 0: the other way round. The out name starts as the name;
    // false when no row matched.
    static bool TranslateSpecialName(const ZTWString &name, int32_t direction, const SpecialStyleName *table,
                                     ZTWString &out);
    // The style's name as stored (display 0) or as the host shows it (display 1); empty without one.
    static ZTWString GetStyleName(const UIDRef &style, int32_t display);
    // The style of the escaped name in the style table; kInvalidUID when none (the root style with
    // rootFallback). table may be null.
    static UID FindStyleByName(IDataBase *db, const ZTWString &name, PMIID styleTable, int32_t rootFallback,
                               const SpecialStyleName *table);
    static UID FindTextStyle(IDataBase *db, const ZTWString &name, int32_t paragraph, int32_t rootFallback);
    // Finds the style the value names or creates it with its groups; with update an existing style
    // that differs takes the value's references, shortcut and attributes. Its UID into out
    // (kInvalidUID on an error or when there is nothing to create).
    [[nodiscard]] static int32_t PutTextStyle(const UIDRef &document, const InTextStyle &style, int32_t paragraph,
                                              int32_t update, IxLayObjErrHandler *context, UIDRef &out);
    // Each group, with its sub-groups, below the root of the paragraph or character style tree.
    [[nodiscard]] static int32_t PutTextStyleGroupArr(const UIDRef &workspace, int32_t paragraph,
                                                      const InStyleGroupArr &groups);
    // Name, UID, kind and shortcut; with details also the based-on, next and linked styles down the
    // based-on chain. The value is not cleared first.
    [[nodiscard]] static int32_t ReadTextStyle(const UIDRef &style, InTextStyle &value, int32_t details);

    // Style paths: the own name (unescaped) of an escaped path, its group path escaped again into
    // groupPath (empty without a group).
    static ZTWString SplitStylePath(const ZTWString &path, ZTWString &groupPath);
    // Appends a chain of groups for the group parts of an unescaped path (the last part names the
    // style and makes none); on an error the array is emptied.
    [[nodiscard]] static int32_t ParseStyleGroupPath(const ZTWString &path, InStyleGroupArr &groups);
    // The host group's name and, recursively, its child groups (styles skipped).
    [[nodiscard]] static int32_t ReadStyleGroups(const UIDRef &group, InStyleGroup &value);
    // Makes the group and its sub-groups exist below the parent group, creating what is missing.
    [[nodiscard]] static int32_t PutStyleGroups(const UIDRef &owner, const UIDRef &parent, PMIID kind,
                                                const InStyleGroup &group);

    // Text styles: the root names, comparing and reading a style, the lists of a document's styles.
    static const char16_t *GetNoParagraphStyleName();
    static const char16_t *GetNoCharacterStyleName();
    // True when the host style already holds what the value says (key character and UIDs aside).
    static bool IsTextStyleUnchanged(const InTextStyle &style, const UIDRef &host);
    // Clears the value, then fills names, UIDs, kind and shortcut from the host style.
    [[nodiscard]] static int32_t ReadTextStyleHeader(const UIDRef &style, InTextStyle &value);
    // Replaces the value's attribute lists by the style's own attributes.
    [[nodiscard]] static int32_t ReadTextStyleAttributes(const UIDRef &style, InTextStyle &value);
    // Every style of the kind, the root style included, as displayed and escaped; the key is the
    // entry's position.
    [[nodiscard]] static int32_t GetTextStyleNames(const IxUIDRef &document, int32_t paragraph, LBArray2 &names);
    // Deletes the array's styles, then appends a new host style handle (the caller's) for every
    // style of the kind but the root styles, each with its own references and attributes.
    [[nodiscard]] static int32_t ReadTextStyles(const IxUIDRef &document, int32_t paragraph, ZTPtrArr &styles);
    // Adds the attributes of the style and its based-on chain to the thread's attribute runs over
    // [start, end], the root-most first, so that each nearer style replaces them.
    [[nodiscard]] static int32_t AddStyleAttributeRuns(const UIDRef &style, int32_t start, int32_t end,
                                                       InStoryThread &runs);
    // The same for the character styles linked along the paragraph style's based-on chain, then the
    // character style with its chain on top. Every reference is taken in the character style's database.
    [[nodiscard]] static int32_t AddLinkedStyleAttributeRuns(const UIDRef &paragraphStyle, const UIDRef &characterStyle,
                                                             int32_t start, int32_t end, InStoryThread &runs);

    // Font families: true when a font family the value holds is one whose document font the host
    // reports to be renewed (status bits 0x12) while the session's font of that name is usable (0x1).
    static bool HasFontToRefresh(const InTextStyle &style, const UIDRef &host);

    // Table and cell styles of a workspace (InStyleUtilsTableStyles.cpp), one body for both kinds.
    // Every style of the kind but its root style, read in full into new values of the array (its
    // old values deleted first).
    [[nodiscard]] static int32_t ReadCellStyles(const UIDRef &workspace, ZTPtrArr &styles);
    [[nodiscard]] static int32_t ReadTableStyles(const UIDRef &workspace, ZTPtrArr &styles);
    // Names (escaped), UIDs and shortcut, then the style's own attributes appended; the value is
    // left alone when the host style cannot be had.
    [[nodiscard]] static int32_t ReadCellStyle(const UIDRef &style, InCellStyle &value);
    [[nodiscard]] static int32_t ReadTableStyle(const UIDRef &style, InTableStyle &value);
    // The style of the escaped full name, also under a built-in style's local names; kInvalidUID
    // when none (the root style with rootFallback).
    static UID FindCellStyleInDatabase(IDataBase *db, const ZTWString &name, int32_t rootFallback);
    static UID FindTableStyleInDatabase(IDataBase *db, const ZTWString &name, int32_t rootFallback);
    static UID FindCellStyle(const UIDRef &ref, const ZTWString &name, int32_t rootFallback);
    static UID FindTableStyle(const UIDRef &ref, const ZTWString &name, int32_t rootFallback);
    // True when the host style reads back equal to the value (UIDs and shortcut character aside).
    static bool IsCellStyleUnchanged(const InCellStyle &style, const UIDRef &host);
    static bool IsTableStyleUnchanged(const InTableStyle &style, const UIDRef &host);
    // Puts every style of the array, each after the style it is based on when that is in the array.
    [[nodiscard]] static int32_t PutCellStyles(const UIDRef &workspace, const ZTPtrArr &styles, int32_t update,
                                               IxLayObjErrHandler *context);
    [[nodiscard]] static int32_t PutTableStyles(const UIDRef &workspace, const ZTPtrArr &styles, int32_t update,
                                                IxLayObjErrHandler *context);
    // The style's based-on style first when the array holds it and it is not yet put, then the style.
    [[nodiscard]] static int32_t PutCellStyleInOrder(const UIDRef &workspace, const ZTPtrArr &styles,
                                                     const InCellStyle &style, int32_t index,
                                                     std::vector<int32_t> &done, int32_t update,
                                                     IxLayObjErrHandler *context, UIDRef &out);
    [[nodiscard]] static int32_t PutTableStyleInOrder(const UIDRef &workspace, const ZTPtrArr &styles,
                                                      const InTableStyle &style, int32_t index,
                                                      std::vector<int32_t> &done, int32_t update,
                                                      IxLayObjErrHandler *context, UIDRef &out);
    // Finds, creates (with its groups) or, with update, brings up to date one style; its UID into
    // out (kInvalidUID on an error and when nothing was found or made). A refused update gives
    // 0x90011 for cell styles, 0x90010 for table styles; so does a missing create command.
    [[nodiscard]] static int32_t PutCellStyle(const UIDRef &workspace, const InCellStyle &style, int32_t update,
                                              IxLayObjErrHandler *context, UIDRef &out);
    [[nodiscard]] static int32_t PutTableStyle(const UIDRef &workspace, const InTableStyle &style, int32_t update,
                                               IxLayObjErrHandler *context, UIDRef &out);
    // The index of the first style (cell or table) of that name, unit for unit; -1 when none.
    static int32_t FindStyleIndex(const ZTPtrArr &styles, const ZTWString &name);
    // The kind's top-level groups, read in full, appended to the root's sub-groups.
    [[nodiscard]] static int32_t ReadCellStyleGroups(const UIDRef &workspace, InStyleGroup &root);
    [[nodiscard]] static int32_t ReadTableStyleGroups(const UIDRef &workspace, InStyleGroup &root);
    // Makes each group, with its sub-groups, exist below the root of the kind's style tree.
    [[nodiscard]] static int32_t PutCellStyleGroupArr(const UIDRef &workspace, const InStyleGroupArr &groups);
    [[nodiscard]] static int32_t PutTableStyleGroupArr(const UIDRef &workspace, const InStyleGroupArr &groups);
    [[nodiscard]] static int32_t PutCellStyleGroups(const UIDRef &workspace, const InStyleGroup &root);
    [[nodiscard]] static int32_t PutTableStyleGroups(const UIDRef &workspace, const InStyleGroup &root);

    // Font refresh of the text styles (InStyleUtilsRefreshFonts.cpp). Every style of the paragraph
    // (0xCA0C) or character (0xCA0D) table but its root style that holds a family to be renewed is
    // put anew, so that its font attributes are applied again. 0, or the first error.
    [[nodiscard]] static int32_t RefreshFontStyles(const UIDRef &document, PMIID table);

    // Sets of text styles (InStyleUtilsTextStyleSets.cpp). The styles (IxStyle handles) of the
    // array whose paragraph flag is the given one go into the document, each after the based-on and
    // next styles it needs from the array; the selection tool is active meanwhile. 0, or the first
    // error of PutTextStyle.
    [[nodiscard]] static int32_t PutTextStyles(const IxUIDRef &document, int32_t paragraph, const ZTPtrArr &styles,
                                               IxLayObjErrHandler *context);
    [[nodiscard]] static int32_t PutTextStyleInOrder(const IxUIDRef &document, const ZTPtrArr &styles, int32_t index,
                                                     IxLayObjErrHandler *context, ZTKeyArr &done);
    // The first style of the array of that escaped name and paragraph flag; -1 for none.
    static int32_t FindTextStyleIndex(const ZTWString &name, const ZTPtrArr &styles, int32_t paragraph);
    // The top-level groups of the paragraph or character style tree, with their sub-groups, appended
    // to root's sub-groups; styles are skipped.
    [[nodiscard]] static int32_t ReadTextStyleGroups(const UIDRef &workspace, int32_t paragraph, InStyleGroup &root);
    [[nodiscard]] static int32_t PutTextStyleGroups(const UIDRef &workspace, int32_t paragraph,
                                                    const InStyleGroup &root);
};
