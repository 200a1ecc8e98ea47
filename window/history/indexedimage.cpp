/*
 * Pixels become table indices run by run: capture() passes rows to put(), put() and fill() turn
 * words into indices through indexOf(), and take() attaches the table and hands the image over. A
 * null image is the shared sign of failure, so once a word finds no room all later calls return
 * early. withRegion() instead starts from a finished image and changes a copy of it.
 */
#include "history/indexedimage.h"

#include "mask/pixelregion.h"
#include "mask/wordruns.h"
#include "runtime/largepages.h"

#include <algorithm>
#include <cstring>

namespace {

// One entry stays free: a table of grey entries alone is written as a grey PNG, which loses
// alpha, so such a table gets an unused coloured entry.
const int maxWords = 255;

} // namespace

IndexedImage::IndexedImage(const QSize &size)
    : image(LargePages::image(size, QImage::Format_Indexed8))
{
}

int IndexedImage::indexOf(QRgb word)
{
    // The index test matters at the start: last begins as 0, which is also a valid word, and must
    // not match before it has an entry.
    if (word == last && lastIndex >= 0)
        return lastIndex;
    int found = table.indexOf(word);
    if (found < 0) {
        if (table.size() == maxWords) {
            // Dropping the image makes the failure permanent, since put(), fill() and take() test
            // it first.
            image = QImage();
            return -1;
        }
        found = table.size();
        table.append(word);
    }
    last = word;
    lastIndex = found;
    return found;
}

bool IndexedImage::put(int x, int y, const QRgb *words, int n)
{
    if (image.isNull())
        return false;
    uchar *to = image.scanLine(y) + x;
    // Runs of one word are the rule: only the word of a new run is looked up.
    for (int i = 0; i < n;) {
        // After this test last equals words[i], either from the run before or set by indexOf(), so
        // the run can be measured against it.
        if ((words[i] != last || lastIndex < 0) && indexOf(words[i]) < 0)
            return false;
        const int end = wordRunEnd(words, i, n, last);
        std::memset(to + i, lastIndex, size_t(end - i));
        i = end;
    }
    return true;
}

bool IndexedImage::fill(int x, int y, QRgb word, int n)
{
    if (image.isNull())
        return false;
    const int index = indexOf(word);
    if (index < 0)
        return false;
    std::memset(image.scanLine(y) + x, index, size_t(n));
    return true;
}

QImage IndexedImage::take()
{
    if (image.isNull())
        return QImage();
    // With at most 255 words so far, the extra entry is at most number 256, at index 255. An empty
    // table gets it too.
    if (std::all_of(table.cbegin(), table.cend(), [](QRgb c) { return qIsGray(c); }))
        table.append(qRgba(0, 0, 1, 0));
    image.setColorTable(table);
    table.clear();
    lastIndex = -1;
    // The move leaves the member null, so a later put() or fill() returns false.
    return std::move(image);
}

QImage IndexedImage::captureOrCopy(const QImage &source, const QRect &r)
{
    if (r.isEmpty())
        return QImage();
    const QImage indexed = capture(source, r);
    return indexed.isNull() ? source.copy(r) : indexed;
}

QImage IndexedImage::capture(const QImage &source, const QRect &r)
{
    // The rows are read as QRgb below, which only 32-bit pixels allow.
    if (source.depth() != 32)
        return QImage();
    IndexedImage indexed(r.size());
    for (int y = 0; y < r.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(source.constScanLine(r.top() + y));
        if (!indexed.put(0, y, row + r.left(), r.width()))
            return QImage();
    }
    return indexed.take();
}

QImage IndexedImage::withRegion(const QImage &indexed, const QRect &r, const PixelRegion &region,
                                QRgb word)
{
    if (indexed.format() != QImage::Format_Indexed8 || indexed.size() != r.size())
        return QImage();
    QVector<QRgb> table = indexed.colorTable();
    int index = table.indexOf(word);
    if (index < 0) {
        // A table of grey entries has its coloured entry already, whatever the word.
        if (table.size() == 256)
            return QImage();
        // At most 255 entries are present here, so the new index still fits a byte.
        index = table.size();
        table.append(word);
    }
    QImage after = LargePages::image(r.size(), QImage::Format_Indexed8);
    if (after.isNull())
        return QImage();
    std::memcpy(after.bits(), indexed.constBits(), size_t(indexed.sizeInBytes()));
    after.setColorTable(table);
    region.forEachRun([&after, &r, index](int y, int x1, int x2) {
        // Both ends of a run are inclusive. With r from column 10 to 19, a run from 5 to 12 is cut
        // to 10 to 12: 3 bytes at offset 0.
        const int left = std::max(x1, r.left());
        const int right = std::min(x2, r.right());
        if (r.top() <= y && y <= r.bottom() && left <= right)
            std::memset(after.scanLine(y - r.top()) + (left - r.left()), index,
                        size_t(right - left + 1));
    });
    return after;
}
