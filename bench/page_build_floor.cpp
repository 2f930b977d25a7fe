// The floor of the page build: only the steps the placement and the save of one component must
// take, with the libraries the system uses for them, on a copy of a page build's database.
//
//   page_build_floor DATABASE FIRST_COMPONENT COUNT PROJECT_VARIANT DOCUMENT
//
// The layouts of all COUNT components read with one query; for each component its thumbnail drawn
// with cairo at 200 x 30 pixels (its text on white), the picture written as JPEG and read back with
// libjpeg, packed as PNG with libpng as the system packs a picture of text; then every
// component's five rows (component, element, layout, thumbnail, stacking order) written in one
// transaction with prepared statements. Prints "floor <milliseconds>" for the whole of it.
#include <cairo.h>
#include <png.h>
#include <sqlite3.h>
#include <zlib.h>

// The JPEG library's header takes size_t and FILE from before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 200, kHeight = 30;

// JPEG at the snapshot's quality with the standard tables, into memory.
std::vector<unsigned char> EncodeJpeg(const unsigned char *pixels, int stride) {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char *out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(kWidth * 3);
    while (info.next_scanline < info.image_height) {
        const auto *in = reinterpret_cast<const uint32_t *>(pixels + info.next_scanline * stride);
        for (int x = 0; x < kWidth; ++x) {
            row[x * 3] = static_cast<unsigned char>(in[x] >> 16);
            row[x * 3 + 1] = static_cast<unsigned char>(in[x] >> 8);
            row[x * 3 + 2] = static_cast<unsigned char>(in[x]);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<unsigned char> encoded(out, out + size);
    std::free(out);
    return encoded;
}

std::vector<unsigned char> DecodeJpeg(const std::vector<unsigned char> &jpeg) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    std::vector<unsigned char> rgb(static_cast<size_t>(info.output_width) * info.output_height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {&rgb[static_cast<size_t>(info.output_scanline) * info.output_width * 3]};
        jpeg_read_scanlines(&info, rows, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return rgb;
}

std::vector<unsigned char> EncodePng(const std::vector<unsigned char> &rgb) {
    std::vector<unsigned char> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t length) {
            auto *sink = static_cast<std::vector<unsigned char> *>(png_get_io_ptr(p));
            sink->insert(sink->end(), data, data + length);
        },
        nullptr);
    // The system's packing of a picture of text: run-length matching, unfiltered rows.
    png_set_compression_strategy(png, Z_RLE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_mem_level(png, 7);
    png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < kHeight; ++y)
        png_write_row(png, const_cast<png_bytep>(&rgb[static_cast<size_t>(y) * kWidth * 3]));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

bool Step(sqlite3_stmt *st) {
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: page_build_floor DATABASE FIRST_COMPONENT COUNT PROJECT_VARIANT DOCUMENT\n");
        return 2;
    }
    const int64_t first = std::atoll(argv[2]), variant = std::atoll(argv[4]), document = std::atoll(argv[5]);
    const int count = std::atoi(argv[3]);
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return 1;
    const auto start = std::chrono::steady_clock::now();

    // The layouts of all the components, one query.
    std::vector<std::vector<unsigned char>> layouts;
    sqlite3_stmt *read = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT bloblob FROM blo WHERE bloobjkeyi >= ? AND bloobjkeyi < ? AND blotyps = 2 "
                       "AND blokavkeyi = ? ORDER BY bloobjkeyi",
                       -1, &read, nullptr);
    sqlite3_bind_int64(read, 1, first);
    sqlite3_bind_int64(read, 2, first + count);
    sqlite3_bind_int64(read, 3, variant);
    while (sqlite3_step(read) == SQLITE_ROW) {
        const auto *bytes = static_cast<const unsigned char *>(sqlite3_column_blob(read, 0));
        layouts.emplace_back(bytes, bytes + sqlite3_column_bytes(read, 0));
    }
    sqlite3_finalize(read);

    // Each component's thumbnail: drawn, through JPEG and back, packed as PNG.
    std::vector<std::vector<unsigned char>> thumbnails;
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t *cr = cairo_create(surface);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    for (int i = 0; i < count; ++i) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, 2, 20);
        const std::string text = "Stall text " + std::to_string(i);
        cairo_show_text(cr, text.c_str());
        cairo_surface_flush(surface);
        const std::vector<unsigned char> jpeg =
            EncodeJpeg(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface));
        thumbnails.push_back(EncodePng(DecodeJpeg(jpeg)));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);

    // The five rows of every component, one transaction.
    bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    const char *texts[] = {
        "UPDATE kom SET komplas = 1, komdokkeyi = ?, kompoxi = ?, kompoyi = ?, komwidi = ?, komheii = ?, "
        "komvnrs = komvnrs + 1 WHERE komkeyi = ? AND komkavkeyi = ?",
        "UPDATE pro SET provnrs = provnrs + 1 WHERE prokeyi = (SELECT komprokeyi FROM kom WHERE komkeyi = ? AND "
        "komkavkeyi = ?) AND prokavkeyi = ?",
        "UPDATE blo SET bloblob = ? WHERE bloobjkeyi = ? AND blotyps = 2 AND blokavkeyi = ?",
        "INSERT OR REPLACE INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) VALUES (?, 5, ?, ?)",
        "INSERT OR REPLACE INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (?, ?, ?)",
    };
    sqlite3_stmt *st[5] = {};
    for (int s = 0; s < 5 && ok; ++s)
        ok = sqlite3_prepare_v2(db, texts[s], -1, &st[s], nullptr) == SQLITE_OK;
    for (int i = 0; ok && i < count; ++i) {
        const int64_t key = first + i;
        sqlite3_bind_int64(st[0], 1, document);
        for (int c = 2; c <= 5; ++c)
            sqlite3_bind_int64(st[0], c, int64_t(36 + i) << 16);
        sqlite3_bind_int64(st[0], 6, key);
        sqlite3_bind_int64(st[0], 7, variant);
        sqlite3_bind_int64(st[1], 1, key);
        sqlite3_bind_int64(st[1], 2, variant);
        sqlite3_bind_int64(st[1], 3, variant);
        const std::vector<unsigned char> &layout = layouts[static_cast<size_t>(i) % layouts.size()];
        sqlite3_bind_blob(st[2], 1, layout.data(), static_cast<int>(layout.size()), SQLITE_STATIC);
        sqlite3_bind_int64(st[2], 2, key);
        sqlite3_bind_int64(st[2], 3, variant);
        sqlite3_bind_int64(st[3], 1, key);
        sqlite3_bind_int64(st[3], 2, variant);
        sqlite3_bind_blob(st[3], 3, thumbnails[i].data(), static_cast<int>(thumbnails[i].size()), SQLITE_STATIC);
        sqlite3_bind_int64(st[4], 1, key);
        sqlite3_bind_int64(st[4], 2, variant);
        sqlite3_bind_int64(st[4], 3, i);
        for (int s = 0; s < 5 && ok; ++s)
            ok = Step(st[s]);
    }
    for (sqlite3_stmt *s : st)
        sqlite3_finalize(s);
    ok = sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    sqlite3_close(db);
    if (!ok || layouts.empty()) {
        std::fprintf(stderr, "the floor's steps failed\n");
        return 1;
    }
    std::printf("floor %.3f\n", ms);
    return 0;
}
