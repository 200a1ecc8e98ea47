/*
 * Encodes pictures with libjpeg under chosen settings and reads a JPEG's quantised DCT
 * coefficients without decoding it to pixels. A test can make a picture with texture, encode it,
 * and compare the coefficients of two files block by block, using footprint to tell which pixels a
 * block covers. libjpeg's standard error manager is used, so a fatal error prints a message and
 * ends the program instead of returning.
 */
#include "jpegfixture.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

QImage JpegFixture::texture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed makes the noise repeatable; the generator relies on unsigned arithmetic
    // wrapping at 32 bits.
    quint32 state = 12345u;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            // The top five bits give 0 to 31, so the noise runs from -16 to 15. Halfway across the
            // picture red is 120 before noise and 104 to 135 with it.
            const int noise = int(state >> 27) - 16;
            line[x] = qRgb(qBound(0, 40 + x * 160 / width + noise, 255),
                           qBound(0, 60 + y * 140 / height + noise, 255),
                           qBound(0, 200 - (x + y) * 120 / (width + height) + noise / 2, 255));
        }
    }
    return image;
}

QByteArray JpegFixture::encode(const QImage &image, const Coding &coding)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *output = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer itself and may replace it as it grows; output and size are
    // final after jpeg_finish_compress, and the buffer is freed here with free.
    jpeg_mem_dest(&info, &output, &size);
    const bool grey = coding.lumaWidth == 0;
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // Needs in_color_space, and resets quality, sampling and scan settings, so it comes before
    // those. It leaves the chroma at 1 x 1, and just the luma's factors are set below.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, coding.quality, TRUE);
    if (!grey) {
        info.comp_info[0].h_samp_factor = coding.lumaWidth;
        info.comp_info[0].v_samp_factor = coding.lumaHeight;
    }
    if (coding.progressive)
        jpeg_simple_progression(&info);
    info.optimize_coding = coding.optimized;
    info.restart_in_rows = coding.restartRows;
    jpeg_start_compress(&info, TRUE);
    // Extra markers have to be written after jpeg_start_compress and before the first scanline.
    for (const QByteArray &comment : coding.comments)
        jpeg_write_marker(&info, JPEG_COM, reinterpret_cast<const JOCTET *>(comment.constData()),
                          unsigned(comment.size()));
    const QImage source = grey ? image.convertToFormat(QImage::Format_Grayscale8)
                               : image.convertToFormat(QImage::Format_RGB888);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(source.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char *>(output), int(size));
    std::free(output);
    // Goes in front of the first start-of-scan marker; the later scans of a progressive file get
    // no padding.
    if (coding.strayBytes)
        bytes.insert(bytes.indexOf("\xFF\xDA"), QByteArray(4, '\0'));
    return bytes;
}

JpegFixture::Coefficients JpegFixture::coefficientsOf(const QByteArray &jpeg)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    // Also fills in the components' quant_table pointers used below, which are not set yet after
    // the header alone.
    jvirt_barray_ptr *arrays = jpeg_read_coefficients(&info);
    Coefficients file;
    file.width = int(info.image_width);
    file.height = int(info.image_height);
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info &source = info.comp_info[c];
        Component component;
        component.samplingWidth = source.h_samp_factor;
        component.samplingHeight = source.v_samp_factor;
        // Counts the blocks that hold picture: at 100 pixels across with 2 x 2 luma, 13 for the
        // luma and 7 for the chroma. Blocks that merely pad the last MCU are left out.
        component.blocksAcross = int(source.width_in_blocks);
        component.blocksDown = int(source.height_in_blocks);
        // The table and the coefficients are both in natural order, not zigzag, so entry k belongs
        // to coefficient k.
        for (int k = 0; k < DCTSIZE2; ++k)
            component.quantisation.append(source.quant_table->quantval[k]);
        for (int row = 0; row < component.blocksDown; ++row) {
            // Gives one row of blocks for reading; the pointer holds until the next access, so the
            // row is copied at once.
            JBLOCKARRAY blocks = (*info.mem->access_virt_barray)(
                reinterpret_cast<j_common_ptr>(&info), arrays[c], JDIMENSION(row), 1, FALSE);
            for (int column = 0; column < component.blocksAcross; ++column)
                component.coefficients.insert(component.coefficients.end(), blocks[0][column],
                                              blocks[0][column] + DCTSIZE2);
        }
        file.components.push_back(std::move(component));
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return file;
}

QRect JpegFixture::footprint(const Coefficients &file, int c, int column, int row)
{
    int widest = 1;
    int tallest = 1;
    for (const Component &component : file.components) {
        widest = qMax(widest, component.samplingWidth);
        tallest = qMax(tallest, component.samplingHeight);
    }
    const Component &component = file.components[size_t(c)];
    // A component sampled at half the highest rate covers twice the pixels: with 2 x 2 luma a
    // chroma block spans 16 x 16 and a luma block 8 x 8. In a 20 x 20 photo chroma block (1, 0)
    // starts at x = 16 and is cropped to 4 x 16.
    const int width = 8 * widest / component.samplingWidth;
    const int height = 8 * tallest / component.samplingHeight;
    return QRect(column * width, row * height, width, height) &
           QRect(0, 0, file.width, file.height);
}
