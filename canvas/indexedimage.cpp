#include "canvas/indexedimage.h"

#include <algorithm>
#include <cstring>

namespace {

// One entry stays free: a table of grey entries alone is written as a grey PNG, which loses
// alpha, so such a table gets an unused coloured entry.
const int maxWords = 255;

} // namespace

IndexedImage::IndexedImage(const QSize &size)
    : image(size, QImage::Format_Indexed8)
{
}

int IndexedImage::indexOf(QRgb word)
{
    if (word == last && lastIndex >= 0)
        return lastIndex;
    int found = table.indexOf(word);
    if (found < 0) {
        if (table.size() == maxWords) {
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
    for (int i = 0; i < n; ++i) {
        // Runs of one word are the rule: only a new word is looked up.
        if ((words[i] != last || lastIndex < 0) && indexOf(words[i]) < 0)
            return false;
        to[i] = uchar(lastIndex);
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
    if (std::all_of(table.cbegin(), table.cend(), [](QRgb c) { return qIsGray(c); }))
        table.append(qRgba(0, 0, 1, 0));
    image.setColorTable(table);
    table.clear();
    lastIndex = -1;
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
