/*
 * Converts pictures to another pixel format and shrinks them by area averaging, taking the source
 * a few rows at a time so that Qt does each conversion on the calling thread. Either way a band of
 * the source is converted by Qt and its rows go into a result allocated beforehand. Shrinking
 * first works out how source columns and rows spread over the target ones, then adds up weighted
 * channels, and divides only once all bands are in. A result or band that cannot be allocated
 * gives a null image, which callers have to check for.
 */
#include "files/imagebands.h"

#include <QColorSpace>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Qt converts a piece of fewer than 64 KiB, or of a single row, without its thread pool.
constexpr int BandBytes = 32 * 1024;

int rowsPerBand(int bytesPerLine)
{
    // At least one row, or the loops over bands would never advance: a line of 40000 bytes gives
    // 32768 / 40000 = 0. A line of 4000 bytes gives 8 rows.
    return std::max(1, BandBytes / std::max(1, bytesPerLine));
}

// Rows top ... top + rows - 1 of the image, sharing its pixels (read only) and its palette.
QImage band(const QImage &image, int top, int rows)
{
    // The constructor takes no ownership of the pixels, so the image must outlive the piece. Its
    // own line length is passed because rows may end in padding.
    QImage piece(image.constScanLine(top), image.width(), rows, image.bytesPerLine(),
                 image.format());
    piece.setColorTable(image.colorTable());
    return piece;
}

// A QImage made from a size and a format has none of this, and the converted bands hand over only
// their pixels.
void copyMetadata(const QImage &from, QImage &to)
{
    to.setDotsPerMeterX(from.dotsPerMeterX());
    to.setDotsPerMeterY(from.dotsPerMeterY());
    to.setDevicePixelRatio(from.devicePixelRatio());
    to.setOffset(from.offset());
    to.setColorSpace(from.colorSpace());
    for (const QString &key : from.textKeys())
        to.setText(key, from.text(key));
}

// Where each source pixel of a row (or column) of `from` pixels goes in one of `to` pixels:
// the first target pixel it covers and how much of it, in units of which a source pixel has
// `to` and a target pixel `from`; the rest of it covers the next target pixel.
struct Share {
    int target;
    int weight;
};

// Needs to <= from, so that a source pixel touches at most two target pixels. For 5 to 3, the
// pixels give {0, 3}, {0, 2}, {1, 3}, {1, 1}, {2, 3}; the second leaves 1 unit for target 1 and
// the fourth 2 for target 2, so each target collects 5. The last pixel never has a rest.
std::vector<Share> shares(int from, int to)
{
    std::vector<Share> result(static_cast<size_t>(from));
    for (int i = 0; i < from; ++i) {
        const qint64 begin = qint64(i) * to;
        const int target = int(begin / from);
        const qint64 targetEnd = qint64(target + 1) * from;
        result[size_t(i)] = {target, int(std::min<qint64>(begin + to, targetEnd) - begin)};
    }
    return result;
}

} // namespace

QImage ImageBands::converted(const QImage &image, QImage::Format format)
{
    if (image.isNull() || image.format() == format)
        return image;
    QImage result(image.size(), format);
    if (result.isNull())
        return result;
    copyMetadata(image, result);
    // The wider of the two lines counts, so that neither side of the conversion outgrows a band.
    const int rows = rowsPerBand(std::max(image.bytesPerLine(), result.bytesPerLine()));
    for (int top = 0; top < image.height(); top += rows) {
        const int count = std::min(rows, image.height() - top);
        const QImage piece = band(image, top, count).convertToFormat(format);
        if (piece.isNull())
            return QImage();
        for (int y = 0; y < count; ++y)
            std::memcpy(result.scanLine(top + y), piece.constScanLine(y),
                        size_t(std::min(piece.bytesPerLine(), result.bytesPerLine())));
    }
    return result;
}

QImage ImageBands::shrunk(const QImage &image, QSize size)
{
    // Each side is limited on its own, which keeps the condition that shares() relies on.
    size = size.boundedTo(image.size());
    if (image.isNull() || size.isEmpty())
        return QImage();
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return result;
    const int width = size.width();
    try {
        const std::vector<Share> across = shares(image.width(), width);
        const std::vector<Share> down = shares(image.height(), size.height());
        // Sums of the target rows' channels, each weighted by the share of its source pixel.
        std::vector<quint64> sums(size_t(width) * size.height() * 4, 0);
        std::vector<quint64> row(size_t(width) * 4);
        const int rows = rowsPerBand(image.width() * 4);
        for (int top = 0; top < image.height(); top += rows) {
            const int count = std::min(rows, image.height() - top);
            // Premultiplied colours count by their alpha: opaque red averaged with transparent
            // white gives half-transparent red, not pink.
            const QImage piece =
                band(image, top, count).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            if (piece.isNull())
                return QImage();
            for (int y = 0; y < count; ++y) {
                std::fill(row.begin(), row.end(), 0);
                const auto *pixel = reinterpret_cast<const QRgb *>(piece.constScanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    const Share share = across[size_t(x)];
                    const int rest = width - share.weight;
                    const quint32 channels[4] = {quint32(qAlpha(pixel[x])), quint32(qRed(pixel[x])),
                                                 quint32(qGreen(pixel[x])),
                                                 quint32(qBlue(pixel[x]))};
                    quint64 *first = &row[size_t(share.target) * 4];
                    for (int c = 0; c < 4; ++c) {
                        first[c] += quint64(channels[c]) * share.weight;
                        // Without this test the last column would write past the end of the row,
                        // as it has no next target pixel; the rows below need the same.
                        if (rest > 0)
                            first[4 + c] += quint64(channels[c]) * rest;
                    }
                }
                const Share share = down[size_t(top + y)];
                const int rest = size.height() - share.weight;
                quint64 *first = &sums[size_t(share.target) * width * 4];
                for (size_t i = 0; i < row.size(); ++i) {
                    first[i] += row[i] * quint64(share.weight);
                    if (rest > 0)
                        first[row.size() + i] += row[i] * quint64(rest);
                }
            }
        }
        // The weights of every target pixel add up to this, whatever the target size; adding half
        // of it rounds to the nearest value.
        const quint64 whole = quint64(image.width()) * quint64(image.height());
        for (int y = 0; y < size.height(); ++y) {
            auto *pixel = reinterpret_cast<QRgb *>(result.scanLine(y));
            const quint64 *sum = &sums[size_t(y) * width * 4];
            for (int x = 0; x < width; ++x, sum += 4) {
                const auto mean = [&](int c) { return int((sum[c] + whole / 2) / whole); };
                pixel[x] = qRgba(mean(1), mean(2), mean(3), mean(0));
            }
        }
    } catch (const std::bad_alloc &) {
        return QImage();
    }
    return result;
}
