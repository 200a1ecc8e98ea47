#include "files/jpegrecoder.h"

#include "mask/pixelregion.h"

#include <QImage>

#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// libjpeg reports errors through a callback that must not return: it jumps back to the setjmp
// of the function that called into the library, which therefore holds no object with a
// destructor. Warnings (damaged data that libjpeg gets over) count as errors too: blocks taken
// over from such a file would carry its damage into the result.
struct ErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jumpOnError(j_common_ptr info)
{
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Stray bytes between two segments, which some cameras write, are skipped without harm to the
// coefficients; any other warning means damaged data, and the file is not taken over.
void jumpOnWarning(j_common_ptr info, int level)
{
    if (level < 0 && info->err->msg_code != JWRN_EXTRANEOUS_DATA)
        jumpOnError(info);
}

// Collects the encoded bytes in a block of malloc's memory that the codec frees (libjpeg's own
// memory destination keeps its latest block out of reach when an error stops it).
struct Destination {
    jpeg_destination_mgr manager;
    unsigned char *data = nullptr;
    size_t capacity = 0;
};

boolean growDestination(j_compress_ptr info)
{
    auto *destination = reinterpret_cast<Destination *>(info->dest);
    const size_t capacity = destination->capacity * 2;
    auto *grown = static_cast<unsigned char *>(std::realloc(destination->data, capacity));
    if (!grown)
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 10);
    destination->data = grown;
    destination->manager.next_output_byte = grown + destination->capacity;
    destination->manager.free_in_buffer = capacity - destination->capacity;
    destination->capacity = capacity;
    return TRUE;
}

void keepDestination(j_compress_ptr) {}

struct Codec {
    Codec()
    {
        jpeg_std_error(&errors.manager);
        errors.manager.error_exit = jumpOnError;
        errors.manager.emit_message = jumpOnWarning;
        errors.message[0] = '\0';
        source.err = &errors.manager;
        target.err = &errors.manager;
        jpeg_create_decompress(&source);
        jpeg_create_compress(&target);
    }
    ~Codec()
    {
        jpeg_destroy_compress(&target);
        jpeg_destroy_decompress(&source);
        std::free(destination.data);
    }
    Codec(const Codec &) = delete;
    Codec &operator=(const Codec &) = delete;

    void fail(const char *text)
    {
        std::snprintf(errors.message, sizeof errors.message, "%s", text);
    }

    ErrorManager errors;
    jpeg_decompress_struct source;
    jpeg_compress_struct target;
    Destination destination;
};

// Starts the destination with room for about as many bytes as the original's.
void startDestination(Codec &codec, size_t expected)
{
    Destination &destination = codec.destination;
    destination.capacity = expected + 65536;
    destination.data = static_cast<unsigned char *>(std::malloc(destination.capacity));
    if (!destination.data)
        ERREXIT1(&codec.target, JERR_OUT_OF_MEMORY, 10);
    destination.manager.next_output_byte = destination.data;
    destination.manager.free_in_buffer = destination.capacity;
    destination.manager.init_destination = keepDestination;
    destination.manager.empty_output_buffer = growDestination;
    destination.manager.term_destination = keepDestination;
    codec.target.dest = &destination.manager;
}

size_t writtenBytes(const Codec &codec)
{
    return codec.destination.capacity - codec.destination.manager.free_in_buffer;
}

// The orthonormal 8-point DCT-II: basis[u][x] = a(u) cos((2x + 1) u pi / 16).
using Basis = std::array<std::array<float, DCTSIZE>, DCTSIZE>;
const Basis &dctBasis()
{
    static const Basis basis = [] {
        Basis b;
        for (int u = 0; u < DCTSIZE; ++u) {
            const double a = std::sqrt((u == 0 ? 1.0 : 2.0) / DCTSIZE);
            for (int x = 0; x < DCTSIZE; ++x)
                b[u][x] = float(a * std::cos((2 * x + 1) * u * M_PI / (2 * DCTSIZE)));
        }
        return b;
    }();
    return basis;
}

// Component c (0 luma, 1 blue, 2 red chroma: the JFIF transform) of a pixel.
float componentOf(QRgb pixel, int c)
{
    const float r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    switch (c) {
    case 0:
        return 0.299f * r + 0.587f * g + 0.114f * b;
    case 1:
        return -0.168735892f * r - 0.331264108f * g + 0.5f * b + 128.0f;
    default:
        return 0.5f * r - 0.418687589f * g - 0.081312411f * b + 128.0f;
    }
}

// Where a block of a component lies in the photo: each of its samples stands for a box of
// step.width() x step.height() pixels.
struct BlockPlace {
    int component;
    int column;
    int row;
    QSize step;

    QRect footprint() const
    {
        return QRect(column * DCTSIZE * step.width(), row * DCTSIZE * step.height(),
                     DCTSIZE * step.width(), DCTSIZE * step.height());
    }
};

// The block's samples from the photo, level-shifted: the mean of each sample's box, as the
// encoder's downsampling makes it. Boxes beyond the photo's edge repeat its last pixels, as the
// encoder pads.
void sampleBlock(const QImage &image, const BlockPlace &place, float samples[DCTSIZE2])
{
    const QRect area = place.footprint();
    const int boxPixels = place.step.width() * place.step.height();
    for (int j = 0; j < DCTSIZE; ++j) {
        for (int i = 0; i < DCTSIZE; ++i) {
            float sum = 0.0f;
            for (int dy = 0; dy < place.step.height(); ++dy) {
                const int y = qMin(area.top() + j * place.step.height() + dy, image.height() - 1);
                const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                for (int dx = 0; dx < place.step.width(); ++dx) {
                    const int x =
                        qMin(area.left() + i * place.step.width() + dx, image.width() - 1);
                    sum += componentOf(line[x], place.component);
                }
            }
            samples[j * DCTSIZE + i] = sum / boxPixels - CENTERJSAMPLE;
        }
    }
}

// The block's quantised DCT coefficients in libjpeg's order (row by row of the frequencies).
void encodeBlock(const float samples[DCTSIZE2], const JQUANT_TBL &table, JCOEF *block)
{
    const Basis &basis = dctBasis();
    float rows[DCTSIZE2];
    for (int j = 0; j < DCTSIZE; ++j) {
        for (int u = 0; u < DCTSIZE; ++u) {
            float sum = 0.0f;
            for (int i = 0; i < DCTSIZE; ++i)
                sum += basis[u][i] * samples[j * DCTSIZE + i];
            rows[j * DCTSIZE + u] = sum;
        }
    }
    for (int v = 0; v < DCTSIZE; ++v) {
        for (int u = 0; u < DCTSIZE; ++u) {
            float sum = 0.0f;
            for (int j = 0; j < DCTSIZE; ++j)
                sum += basis[v][j] * rows[j * DCTSIZE + u];
            const int k = v * DCTSIZE + u;
            block[k] = JCOEF(std::lround(sum / table.quantval[k]));
        }
    }
}

bool touches(const PixelRegion &changed, const QRect &footprint)
{
    const QRect overlap = footprint & changed.bounds();
    for (int y = overlap.top(); y <= overlap.bottom(); ++y) {
        if (changed.nextSet(changed.row(y), overlap.left()) <= overlap.right())
            return true;
    }
    return false;
}

// Makes anew every block of component c that holds a changed pixel.
void recodeComponent(Codec &codec, jvirt_barray_ptr coefficients, int c, const QImage &image,
                     const PixelRegion &changed)
{
    const jpeg_component_info &component = codec.source.comp_info[c];
    const QSize step(codec.source.max_h_samp_factor / component.h_samp_factor,
                     codec.source.max_v_samp_factor / component.v_samp_factor);
    const QRect bounds = changed.bounds();
    const int blockWidth = DCTSIZE * step.width();
    const int blockHeight = DCTSIZE * step.height();
    const int lastRow = qMin(bounds.bottom() / blockHeight, int(component.height_in_blocks) - 1);
    const int lastColumn = qMin(bounds.right() / blockWidth, int(component.width_in_blocks) - 1);
    for (int row = bounds.top() / blockHeight; row <= lastRow; ++row) {
        JBLOCKARRAY blocks = (*codec.source.mem->access_virt_barray)(
            reinterpret_cast<j_common_ptr>(&codec.source), coefficients, JDIMENSION(row), 1, TRUE);
        for (int column = bounds.left() / blockWidth; column <= lastColumn; ++column) {
            const BlockPlace place{c, column, row, step};
            if (!touches(changed, place.footprint()))
                continue;
            float samples[DCTSIZE2];
            sampleBlock(image, place, samples);
            encodeBlock(samples, *component.quant_table, blocks[0][column]);
        }
    }
}

// Whether every Huffman table the file defines is the standard one that the encoder starts with.
bool standardHuffmanTables(const jpeg_decompress_struct &source, const jpeg_compress_struct &target)
{
    const auto same = [](const JHUFF_TBL *file, const JHUFF_TBL *standard) {
        if (!file)
            return true;
        if (!standard || std::memcmp(file->bits, standard->bits, sizeof file->bits) != 0)
            return false;
        int codes = 0;
        for (int length = 1; length <= 16; ++length)
            codes += file->bits[length];
        return std::memcmp(file->huffval, standard->huffval, size_t(codes)) == 0;
    };
    for (int i = 0; i < NUM_HUFF_TBLS; ++i) {
        if (!same(source.dc_huff_tbl_ptrs[i], target.dc_huff_tbl_ptrs[i]) ||
            !same(source.ac_huff_tbl_ptrs[i], target.ac_huff_tbl_ptrs[i]))
            return false;
    }
    return true;
}

bool takesOver(Codec &codec, const QImage &image)
{
    const jpeg_decompress_struct &source = codec.source;
    if (int(source.image_width) != image.width() || int(source.image_height) != image.height()) {
        codec.fail("the photo's size differs from the file's");
        return false;
    }
    const bool colour = source.num_components == 3 && source.jpeg_color_space == JCS_YCbCr;
    const bool grey = source.num_components == 1 && source.jpeg_color_space == JCS_GRAYSCALE;
    if (!colour && !grey) {
        codec.fail("the file is neither YCbCr nor greyscale");
        return false;
    }
    for (int c = 0; c < source.num_components; ++c) {
        const jpeg_component_info &component = source.comp_info[c];
        if (!component.quant_table || source.max_h_samp_factor % component.h_samp_factor != 0 ||
            source.max_v_samp_factor % component.v_samp_factor != 0) {
            codec.fail("the file's chroma sampling is not supported");
            return false;
        }
    }
    return true;
}

// The whole work between the library's calls; false with the reason in codec's message.
bool transcode(Codec &codec, const QByteArray &original, const QImage &image,
               const PixelRegion &changed)
{
    if (setjmp(codec.errors.jump))
        return false;
    jpeg_mem_src(&codec.source, reinterpret_cast<const unsigned char *>(original.constData()),
                 static_cast<unsigned long>(original.size()));
    // The comments are the one kind of segment that the pixels' coding does not write and the
    // metadata written afterwards does not bring back.
    jpeg_save_markers(&codec.source, JPEG_COM, 0xFFFF);
    jpeg_read_header(&codec.source, TRUE);
    jvirt_barray_ptr *coefficients = jpeg_read_coefficients(&codec.source);
    if (!takesOver(codec, image))
        return false;
    if (!changed.bounds().isEmpty()) {
        for (int c = 0; c < codec.source.num_components; ++c)
            recodeComponent(codec, coefficients[c], c, image, changed);
    }

    jpeg_compress_struct &target = codec.target;
    jpeg_copy_critical_parameters(&codec.source, &target);
    target.restart_interval = codec.source.restart_interval;
    target.arith_code = codec.source.arith_code;
    // Standard tables stay standard; a file whose tables were made for its own data gets tables
    // made for the new data, as a progressive one does.
    target.optimize_coding = !target.arith_code && !standardHuffmanTables(codec.source, target);
    if (codec.source.progressive_mode)
        jpeg_simple_progression(&target);
    startDestination(codec, size_t(original.size()));
    jpeg_write_coefficients(&target, coefficients);
    for (jpeg_saved_marker_ptr m = codec.source.marker_list; m; m = m->next)
        jpeg_write_marker(&target, m->marker, m->data, m->data_length);
    jpeg_finish_compress(&target);
    jpeg_finish_decompress(&codec.source);
    return true;
}

// The luminance table of the usual quality scale at quality 50 (natural order).
constexpr int standardLuminance[DCTSIZE2] = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};

int nearestQuality(const JQUANT_TBL &table)
{
    int best = -1;
    long bestDistance = 0;
    for (int quality = 1; quality <= 100; ++quality) {
        const long scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
        long distance = 0;
        for (int k = 0; k < DCTSIZE2; ++k) {
            const long entry = qBound(1L, (standardLuminance[k] * scale + 50) / 100, 255L);
            distance += std::labs(entry - long(table.quantval[k]));
        }
        if (best < 0 || distance <= bestDistance) {
            best = quality;
            bestDistance = distance;
        }
    }
    return best;
}

int readQuality(Codec &codec, const QByteArray &jpeg)
{
    if (setjmp(codec.errors.jump))
        return -1;
    jpeg_mem_src(&codec.source, reinterpret_cast<const unsigned char *>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&codec.source, TRUE);
    const JQUANT_TBL *luminance = codec.source.quant_tbl_ptrs[0];
    return luminance ? nearestQuality(*luminance) : -1;
}

} // namespace

QByteArray JpegRecoder::recode(const QByteArray &original, const QImage &image,
                               const PixelRegion &changed, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return QByteArray();
    };
    if (original.isEmpty())
        return fail(QStringLiteral("no JPEG data"));
    if (!changed.bounds().isEmpty() &&
        (changed.width() != image.width() || changed.height() != image.height()))
        return fail(QStringLiteral("the changed pixels do not match the photo's size"));
    const QImage pixels = image.depth() == 32 ? image : image.convertToFormat(QImage::Format_RGB32);
    if (pixels.isNull())
        return fail(QStringLiteral("not enough memory"));
    Codec codec;
    if (!transcode(codec, original, pixels, changed))
        return fail(QString::fromLocal8Bit(codec.errors.message));
    try {
        return QByteArray(reinterpret_cast<const char *>(codec.destination.data),
                          int(writtenBytes(codec)));
    } catch (const std::bad_alloc &) {
        return fail(QStringLiteral("not enough memory"));
    }
}

int JpegRecoder::estimateQuality(const QByteArray &jpeg)
{
    Codec codec;
    return jpeg.isEmpty() ? -1 : readQuality(codec, jpeg);
}
