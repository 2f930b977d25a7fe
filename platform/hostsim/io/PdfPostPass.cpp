// Compiled as C++17 on its own: clang 14 cannot compile qpdf's headers as C++20.
#include "platform/hostsim/io/PdfPostPass.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <sstream>

#include "platform/hostsim/io/CompleteFile.h"
#include "platform/hostsim/io/PdfmarkReader.h"

namespace hostsim {

namespace pdf_post_pass {

using Kind = PdfmarkValue::Kind;

// The standard fonts behind the resource names form fields' appearances use.
const std::map<std::string, std::string> &StandardFonts() {
    // Built on the first call and shared by later ones. The keys carry no slash, so AddField
    // strips it from a word before the lookup.
    static const std::map<std::string, std::string> fonts = {{"TiRo", "Times-Roman"},
                                                             {"TiBo", "Times-Bold"},
                                                             {"TiIt", "Times-Italic"},
                                                             {"TiBI", "Times-BoldItalic"},
                                                             {"Helv", "Helvetica"},
                                                             {"HeBo", "Helvetica-Bold"},
                                                             {"HeOb", "Helvetica-Oblique"},
                                                             {"HeBO", "Helvetica-BoldOblique"},
                                                             {"Cour", "Courier"},
                                                             {"CoBo", "Courier-Bold"},
                                                             {"CoOb", "Courier-Oblique"},
                                                             {"CoBO", "Courier-BoldOblique"},
                                                             {"Symb", "Symbol"},
                                                             {"ZaDb", "ZapfDingbats"}};
    return fonts;
}

// Gives the order PDF wants in a rectangle: left, bottom, right, top, with up to four decimals.
// SetBoxes sends the sheet's boxes through it, Annotation the moved /Rect.
QPDFObjectHandle BoxArray(const PdfBox &box) {
    return QPDFObjectHandle::newArray(
        std::vector<QPDFObjectHandle>{QPDFObjectHandle::newReal(box.left, 4), QPDFObjectHandle::newReal(box.bottom, 4),
                                      QPDFObjectHandle::newReal(box.right, 4), QPDFObjectHandle::newReal(box.top, 4)});
}

// Applies marks one at a time to a loaded document, changing it in memory; writing is left to
// PdfPostPass::Apply. Handles from qpdf refer to shared objects, so a change made through fPages,
// fNamed or a local handle is a change of the document. Marks depend on earlier ones: an own name
// has to be defined by an ANN or OBJ mark before another mark can use it. After a false return the
// document may hold part of a mark, so the caller must not write it.
class Applier {
public:
    // Keeps references, so the document, the boxes and the error string must outlive the object.
    Applier(QPDF &pdf, const std::vector<PdfPageBoxes> &boxes, std::string &error)
        : fPdf(pdf), fBoxes(boxes), fError(error) {
        // Page handles are collected once, in page order, so that index i here is index i in
        // fBoxes.
        for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(pdf).getAllPages())
            fPages.push_back(page.getObjectHandle());
    }

    size_t PageCount() const { return fPages.size(); }

    // Needs as many boxes as pages, which the caller checks through PageCount first, since fBoxes
    // is indexed without a check. Boxes a page already has are replaced.
    void SetBoxes() {
        for (size_t i = 0; i < fPages.size(); ++i) {
            fPages[i].replaceKey("/MediaBox", BoxArray(fBoxes[i].media));
            fPages[i].replaceKey("/CropBox", BoxArray(fBoxes[i].crop));
            fPages[i].replaceKey("/BleedBox", BoxArray(fBoxes[i].bleed));
            fPages[i].replaceKey("/TrimBox", BoxArray(fBoxes[i].trim));
        }
    }

    // Chooses by the kind, which the reader stores without its slash. False means that fError
    // holds the reason.
    bool Apply(const Pdfmark &mark) {
        if (mark.kind == "ANN")
            return Annotation(mark.operands);
        if (mark.kind == "OBJ")
            return Object(mark.operands);
        if (mark.kind == "PUT")
            return Put(mark.operands);
        if (mark.kind == "APPEND")
            return Append(mark.operands);
        // True and not a failure: an unknown kind must not keep the file from being written.
        return true;
    }

private:
    bool Fail(const std::string &why) {
        fError = why;
        return false;
    }

    // Resolves the text between braces to a handle: first the built-in names, then what Define
    // stored. A put into the handle therefore reaches the document itself.
    bool Named(const std::string &name, QPDFObjectHandle &out) {
        if (name == "Catalog") {
            out = fPdf.getRoot();
            return true;
        }
        if (name == "DocInfo") {
            QPDFObjectHandle trailer = fPdf.getTrailer();
            // The trailer may have no info dictionary yet, so one is made on demand. It is
            // indirect because the PDF format wants /Info to be a reference.
            if (!trailer.getKey("/Info").isDictionary())
                trailer.replaceKey("/Info", fPdf.makeIndirectObject(QPDFObjectHandle::newDictionary()));
            out = trailer.getKey("/Info");
            return true;
        }
        if (name == "ThisPage" && !fPages.empty()) {
            out = fPages.front(); // the marks come before the first page
            return true;
        }
        // Page numbers count from one: {Page12} is fPages[11]. {Page0}, or a number past the last
        // page, goes on to the lookup among the defined names and fails there unless a mark
        // defined it.
        if (name.rfind("Page", 0) == 0 && name.size() > 4 &&
            name.find_first_not_of("0123456789", 4) == std::string::npos) {
            const size_t n = std::strtoul(name.c_str() + 4, nullptr, 10);
            if (n >= 1 && n <= fPages.size()) {
                out = fPages[n - 1];
                return true;
            }
        }
        auto it = fNamed.find(name);
        if (it == fNamed.end())
            return Fail("the pdfmarks name an object that does not exist: {" + name + "}");
        out = it->second;
        return true;
    }

    // Builds the qpdf object for a parsed value, calling itself for the items of arrays and
    // dictionaries; the reader's limit on open marks bounds that recursion. On false the reason is
    // already set and out may be half built.
    bool Convert(const PdfmarkValue &v, QPDFObjectHandle &out) {
        switch (v.kind) {
        case Kind::kNull:
            out = QPDFObjectHandle::newNull();
            return true;
        case Kind::kBool:
            out = QPDFObjectHandle::newBool(v.boolean);
            return true;
        case Kind::kInteger:
            out = QPDFObjectHandle::newInteger(v.integer);
            return true;
        case Kind::kReal:
            out = QPDFObjectHandle::newReal(v.real, 4);
            return true;
        case Kind::kName:
            // The reader drops the slash of a name and qpdf wants it, hence the prefix here and at
            // the dictionary keys.
            out = QPDFObjectHandle::newName("/" + v.text);
            return true;
        case Kind::kString: {
            // Text beyond ASCII is the receivers' Unicode (UTF-8 here): a PDF text string.
            const bool ascii =
                std::all_of(v.text.begin(), v.text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
            out = ascii ? QPDFObjectHandle::newString(v.text) : QPDFObjectHandle::newUnicodeString(v.text);
            return true;
        }
        case Kind::kNamedObject:
            // Objects that marks define are indirect, so such a value is written as a reference
            // and not as a copy; this is how marks link to each other.
            return Named(v.text, out);
        case Kind::kArray: {
            out = QPDFObjectHandle::newArray();
            for (const PdfmarkValue &item : v.items) {
                QPDFObjectHandle h;
                if (!Convert(item, h))
                    return false;
                out.appendItem(h);
            }
            return true;
        }
        case Kind::kDict: {
            out = QPDFObjectHandle::newDictionary();
            // Items lie as key, value, key, value; the reader has checked that the keys are names
            // and the count is even. In << /A 1 /A 2 >> the later key replaces the earlier,
            // leaving 2.
            for (size_t i = 0; i + 1 < v.items.size(); i += 2) {
                QPDFObjectHandle h;
                if (!Convert(v.items[i + 1], h))
                    return false;
                out.replaceKey("/" + v.items[i].text, h);
            }
            return true;
        }
        }
        return Fail("a pdfmark value of no known kind");
    }

    // The operands as keys and values; false unless they are name, value, name, value...
    bool Pairs(const std::vector<PdfmarkValue> &operands, const char *kind) {
        // Checked before the callers' loops, which read operands[i + 1] and would otherwise run
        // past the end.
        if (operands.size() % 2 != 0)
            return Fail(std::string("a /") + kind + " pdfmark with a key and no value");
        for (size_t i = 0; i < operands.size(); i += 2)
            if (operands[i].kind != Kind::kName)
                return Fail(std::string("a /") + kind + " pdfmark key that is no name");
        return true;
    }

    // Turns the pairs into an annotation dictionary, moves its rectangle, links it to its page
    // and, where asked, names it and adds it to the form. /SrcPg and /_objdef steer this and do
    // not land in the dictionary.
    bool Annotation(const std::vector<PdfmarkValue> &operands) {
        if (!Pairs(operands, "ANN"))
            return false;
        size_t page = 0;
        std::string objdef;
        QPDFObjectHandle annot = QPDFObjectHandle::newDictionary();
        for (size_t i = 0; i < operands.size(); i += 2) {
            const std::string &key = operands[i].text;
            const PdfmarkValue &value = operands[i + 1];
            if (key == "SrcPg") {
                // Zero and negative numbers are refused before the cast to the unsigned size_t.
                // /SrcPg 3 becomes index 2.
                if (value.kind != Kind::kInteger || value.integer < 1 ||
                    static_cast<size_t>(value.integer) > fPages.size())
                    return Fail("an annotation on a page the output does not have: /SrcPg " +
                                std::to_string(value.integer));
                page = static_cast<size_t>(value.integer - 1);
                continue;
            }
            if (key == "_objdef") {
                if (value.kind != Kind::kNamedObject)
                    return Fail("an annotation's /_objdef that names no object");
                // Kept for later: the name is defined once the annotation has become an indirect
                // object.
                objdef = value.text;
                continue;
            }
            QPDFObjectHandle h;
            if (!Convert(value, h))
                return false;
            annot.replaceKey("/" + key, h);
        }
        // The rectangle comes in the page's coordinates; the sheet's origin lies beyond the bleed and marks.
        QPDFObjectHandle rect = annot.getKey("/Rect");
        // getKey gives a null object for an absent key, so a missing /Rect ends here too.
        if (!rect.isArray() || rect.getArrayNItems() != 4)
            return Fail("an annotation without its /Rect of four numbers");
        double r[4];
        for (int k = 0; k < 4; ++k) {
            QPDFObjectHandle n = rect.getArrayItem(k);
            if (!n.isNumber())
                return Fail("an annotation without its /Rect of four numbers");
            r[k] = n.getNumericValue();
        }
        const PdfBox &trim = fBoxes[page].trim;
        // The corners may come in either order. With a trim box at left 20 and bottom 30, a /Rect
        // of [100 50 10 20] gives left 10 + 20 = 30, bottom 20 + 30 = 50, right 120 and top 80.
        const PdfBox placed{std::min(r[0], r[2]) + trim.left, std::min(r[1], r[3]) + trim.bottom,
                            std::max(r[0], r[2]) + trim.left, std::max(r[1], r[3]) + trim.bottom};
        annot.replaceKey("/Rect", BoxArray(placed));
        // Set after the operands were copied, so /Type and /P win over values the mark gave under
        // these keys, while /Subtype is a default and yields to the mark.
        annot.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
        if (!annot.hasKey("/Subtype"))
            annot.replaceKey("/Subtype", QPDFObjectHandle::newName("/Text"));
        annot.replaceKey("/P", fPages[page]);
        // Must come before the annotation is listed on the page, named or added to the form, so
        // that all three refer to one object.
        annot = fPdf.makeIndirectObject(annot);
        QPDFObjectHandle pageObject = fPages[page];
        QPDFObjectHandle annots = pageObject.getKey("/Annots");
        // A page without annotations has no array yet. The handle stays joined to the page after
        // replaceKey, so the append below reaches the document.
        if (!annots.isArray()) {
            annots = QPDFObjectHandle::newArray();
            pageObject.replaceKey("/Annots", annots);
        }
        annots.appendItem(annot);
        if (!objdef.empty() && !Define(objdef, annot))
            return false;
        // /FT or /T tells a form field from a bare widget, which stays an annotation of its page
        // and nothing more.
        const bool field =
            annot.getKey("/Subtype").isNameAndEquals("/Widget") && (annot.hasKey("/FT") || annot.hasKey("/T"));
        return !field || AddField(annot);
    }

    // A widget with field keys is a field of the document's form.
    bool AddField(QPDFObjectHandle field) {
        // Parts of the form that are missing are created and those already there are kept, so the
        // fields of several marks gather in one /Fields array.
        QPDFObjectHandle root = fPdf.getRoot();
        QPDFObjectHandle form = root.getKey("/AcroForm");
        if (!form.isDictionary()) {
            form = fPdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            root.replaceKey("/AcroForm", form);
        }
        QPDFObjectHandle fields = form.getKey("/Fields");
        if (!fields.isArray()) {
            fields = QPDFObjectHandle::newArray();
            form.replaceKey("/Fields", fields);
        }
        fields.appendItem(field);
        // The font the field's appearance names, so that a viewer can draw its value.
        QPDFObjectHandle da = field.getKey("/DA");
        // Without a default appearance there is no font to provide; the field is already listed.
        if (!da.isString())
            return true;
        // Takes the appearance string apart at white space: "/Helv 12 Tf" yields /Helv, 12 and Tf,
        // and Helv is looked up as Helvetica.
        std::istringstream words(da.getStringValue());
        std::string word;
        while (words >> word) {
            if (word.size() < 2 || word[0] != '/')
                continue;
            auto font = StandardFonts().find(word.substr(1));
            // A name outside the table is passed over without an error, and the form gets no
            // resource for it.
            if (font == StandardFonts().end())
                continue;
            QPDFObjectHandle dr = form.getKey("/DR");
            if (!dr.isDictionary()) {
                dr = QPDFObjectHandle::newDictionary();
                form.replaceKey("/DR", dr);
            }
            QPDFObjectHandle fonts = dr.getKey("/Font");
            if (!fonts.isDictionary()) {
                fonts = QPDFObjectHandle::newDictionary();
                dr.replaceKey("/Font", fonts);
            }
            // The key keeps its slash, as qpdf wants. A second field with the same font finds the
            // entry and shares it.
            if (!fonts.hasKey(word)) {
                QPDFObjectHandle f = QPDFObjectHandle::newDictionary();
                f.replaceKey("/Type", QPDFObjectHandle::newName("/Font"));
                f.replaceKey("/Subtype", QPDFObjectHandle::newName("/Type1"));
                f.replaceKey("/BaseFont", QPDFObjectHandle::newName("/" + font->second));
                f.replaceKey("/Encoding", QPDFObjectHandle::newName("/WinAnsiEncoding"));
                fonts.replaceKey(word, fPdf.makeIndirectObject(f));
            }
        }
        return true;
    }

    bool Define(const std::string &name, QPDFObjectHandle object) {
        // Named tests the built-in names first, so an own object called Catalog could not be
        // reached; it is refused like a second definition.
        if (fNamed.count(name) || name == "Catalog" || name == "DocInfo" || name == "ThisPage")
            return Fail("the pdfmarks define {" + name + "} twice");
        fNamed[name] = object;
        return true;
    }

    // Makes an empty container under a name, for later /PUT and /APPEND marks to fill.
    bool Object(const std::vector<PdfmarkValue> &operands) {
        if (!Pairs(operands, "OBJ"))
            return false;
        std::string name, type;
        for (size_t i = 0; i < operands.size(); i += 2) {
            // The two keys may come in either order and other keys are ignored. A value of the
            // wrong kind counts as absent, which the checks after the loop report.
            if (operands[i].text == "_objdef" && operands[i + 1].kind == Kind::kNamedObject)
                name = operands[i + 1].text;
            else if (operands[i].text == "type" && operands[i + 1].kind == Kind::kName)
                type = operands[i + 1].text;
        }
        if (name.empty())
            return Fail("an /OBJ pdfmark without its /_objdef");
        if (type == "dict")
            return Define(name, fPdf.makeIndirectObject(QPDFObjectHandle::newDictionary()));
        if (type == "array")
            return Define(name, fPdf.makeIndirectObject(QPDFObjectHandle::newArray()));
        return Fail("an /OBJ pdfmark of a type the host does not make: /" + type);
    }

    // Takes two shapes: {name} << keys >> for a dictionary, and {name} index value for an array. A
    // target that does not fit its operands is refused at the end.
    bool Put(const std::vector<PdfmarkValue> &operands) {
        QPDFObjectHandle target;
        // Named writes its own reason when it fails; the general one is for the tests before it,
        // which write none.
        if (operands.empty() || operands[0].kind != Kind::kNamedObject || !Named(operands[0].text, target))
            return fError.empty() ? Fail("a /PUT pdfmark without the object it puts into") : false;
        if (target.isDictionary() && operands.size() == 2 && operands[1].kind == Kind::kDict) {
            QPDFObjectHandle keys;
            if (!Convert(operands[1], keys))
                return false;
            // getKeys returns the keys with their slash, so no prefix is added. Keys of the target
            // that the mark does not mention stay as they are.
            for (const std::string &key : keys.getKeys())
                target.replaceKey(key, keys.getKey(key));
            return true;
        }
        if (target.isArray() && operands.size() == 3 && operands[1].kind == Kind::kInteger) {
            const int64_t index = operands[1].integer;
            QPDFObjectHandle item;
            if (!Convert(operands[2], item))
                return false;
            // Fills the gap with nulls, since setArrayItem needs an existing slot: an array of two
            // items grows by four nulls for index 5, then slot 5 takes the item. From 100000 on
            // nothing is filled, which bounds the memory one index can claim. A negative index
            // skips the loop and fails below.
            while (target.getArrayNItems() <= index && index < 100000)
                target.appendItem(QPDFObjectHandle::newNull());
            if (index < 0 || index >= target.getArrayNItems())
                return Fail("a /PUT pdfmark at an index the array cannot have");
            target.setArrayItem(static_cast<int>(index), item);
            return true;
        }
        return Fail("a /PUT pdfmark whose value does not fit {" + operands[0].text + "}");
    }

    bool Append(const std::vector<PdfmarkValue> &operands) {
        QPDFObjectHandle target;
        if (operands.size() != 2 || operands[0].kind != Kind::kNamedObject || !Named(operands[0].text, target))
            return fError.empty() ? Fail("an /APPEND pdfmark without the array and one item") : false;
        if (!target.isArray())
            return Fail("an /APPEND pdfmark to {" + operands[0].text + "}, which is no array");
        QPDFObjectHandle item;
        if (!Convert(operands[1], item))
            return false;
        // An array given as the item goes in as one nested element; its own items are not spread
        // out.
        target.appendItem(item);
        return true;
    }

    QPDF &fPdf;
    const std::vector<PdfPageBoxes> &fBoxes;
    std::string &fError;
    std::vector<QPDFObjectHandle> fPages;
    // Objects under the names marks gave them, filled by Define; Catalog, DocInfo and ThisPage are
    // kept out.
    std::map<std::string, QPDFObjectHandle> fNamed;
};

} // namespace pdf_post_pass

// Changes the document in memory, writes it to a temporary file and renames that over path. The
// original stays in place until a whole replacement exists.
bool PdfPostPass::Apply(const std::string &path, const std::vector<PdfPageBoxes> &pages, const std::string &pdfmarks,
                        std::string &error) {
    std::vector<Pdfmark> marks;
    // Parsed before the PDF is opened, so unreadable mark text ends the pass without touching a
    // file.
    if (!PdfmarkReader::Read(pdfmarks, marks, error))
        return false;
    // Beside the file under a name that fits wherever the file's own does.
    const std::string written = CompleteFile::TemporaryFor(path);
    try {
        {
            // The block ends the life of document and writer before the rename, so neither still
            // holds a file open. The returns inside it come before the writer exists and leave no
            // temporary file behind.
            QPDF pdf;
            pdf.setSuppressWarnings(true);
            pdf.processFile(path.c_str());
            pdf_post_pass::Applier applier(pdf, pages, error);
            // SetBoxes and Annotation index the boxes by page, so unequal counts must stop here.
            if (applier.PageCount() != pages.size()) {
                error = "the file has " + std::to_string(applier.PageCount()) + " pages, the boxes are for " +
                        std::to_string(pages.size());
                return false;
            }
            applier.SetBoxes();
            // Kept in text order, because a mark may use names from the marks before it.
            for (const Pdfmark &mark : marks)
                if (!applier.Apply(mark))
                    return false;
            // qpdf reads objects from the input while it writes, so the output has to be a
            // different file from path.
            QPDFWriter writer(pdf, written.c_str());
            writer.write();
        }
        if (std::rename(written.c_str(), path.c_str()) != 0) {
            std::remove(written.c_str());
            error = "the finished file could not take the place of cairo's";
            return false;
        }
        return true;
    } catch (const std::exception &e) {
        // qpdf reports failures in reading and writing by exceptions. The temporary file may not
        // exist yet at that point, and a remove that fails is ignored.
        std::remove(written.c_str());
        error = e.what();
        return false;
    }
}

} // namespace hostsim
