#ifndef WORDRUNS_H
#define WORDRUNS_H

#include <QImage>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Runs of one 32-bit word, which make up nearly all of a layer's rows.

// Runs of words written past the caches: the layers of a large photo are many times their size,
// and an ordinary store first reads each line it writes, which makes a whole-layer fill take about
// twice as long. A run shorter than LongRun is stored as usual: it may well be in the caches,
// which a store past them would evict. Such stores are ordered only by a fence, which costs
// about as much as storing a few thousand words.
constexpr qsizetype LongRun = 2048;

// Sets n words to one word, a long run past the caches, and leaves the fence to the caller
// (fenceStreams): the many runs of one painting wait for it once.
inline void streamWords(quint32 *words, qsizetype n, quint32 word)
{
#ifdef __SSE2__
    if (n >= LongRun) {
        // Up to the first 16-byte boundary one by one, then four words a store.
        qsizetype i = 0;
        for (; (reinterpret_cast<std::uintptr_t>(words + i) & 15) != 0; ++i)
            words[i] = word;
        const __m128i four = _mm_set1_epi32(int(word));
        for (; i + 4 <= n; i += 4)
            _mm_stream_si128(reinterpret_cast<__m128i *>(words + i), four);
        std::fill(words + i, words + n, word);
        return;
    }
#endif
    std::fill(words, words + n, word);
}

// Makes every store past the caches so far visible before the stores that follow.
inline void fenceStreams()
{
#ifdef __SSE2__
    _mm_sfence();
#endif
}

// Sets n words to one word, a long run past the caches, with its own fence.
inline void fillWords(quint32 *words, qsizetype n, quint32 word)
{
    streamWords(words, n, word);
    fenceStreams();
}

// Sets every word of a 32-bit layer inside r (cut to the layer) to 0.
inline void clearLayerRect(QImage &layer, const QRect &r)
{
    const QRect inside = r & layer.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        quint32 *row = reinterpret_cast<quint32 *>(layer.scanLine(y));
        fillWords(row + inside.left(), inside.width(), 0);
    }
}

// The end of the run of word that starts at words[i] (i itself when words[i] differs), sixteen
// words compared at a time.
inline int wordRunEnd(const quint32 *words, int i, int n, quint32 word)
{
#ifdef __SSE2__
    const __m128i four = _mm_set1_epi32(int(word));
    auto same = [&four](const quint32 *at) {
        return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(at)), four);
    };
    for (; i + 16 <= n; i += 16) {
        const __m128i all = _mm_and_si128(_mm_and_si128(same(words + i), same(words + i + 4)),
                                          _mm_and_si128(same(words + i + 8), same(words + i + 12)));
        if (_mm_movemask_epi8(all) != 0xFFFF)
            break;
    }
#endif
    while (i < n && words[i] == word)
        ++i;
    return i;
}

// The end of the run of byte value that starts at bytes[i], sixteen bytes compared at a time: the
// indices of a layer's rectangle kept as an 8-bit image.
inline int byteRunEnd(const uchar *bytes, int i, int n, uchar value)
{
#ifdef __SSE2__
    const __m128i sixteen = _mm_set1_epi8(char(value));
    for (; i + 16 <= n; i += 16) {
        const __m128i at = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(at, sixteen)) != 0xFFFF)
            break;
    }
#endif
    while (i < n && bytes[i] == value)
        ++i;
    return i;
}

#endif // WORDRUNS_H
