#ifndef FILLDRIVER_H
#define FILLDRIVER_H

#include <QImage>
#include <QRect>
#include <atomic>
#include <functional>

enum class FillOutcome { NothingToFill, Cancelled, Written, OutOfMemory };

// The multi-scale fill: builds the pixel grid and the image pyramid, synthesizes every level from
// the coarsest to full resolution and, unless cancel was set by then, writes the result into
// image. Only the full-resolution level reports progress, on the calling thread. The outcome
// says whether the image was written; with OutOfMemory the image is as it was. The fill runs on
// `threads` threads (the calling one among them) and gives the same pixels for any number.
FillOutcome runFill(QImage &image, const QImage &mask, const QImage &donor, const QImage &guidance,
                    bool hasGuideLines, const QRect &maskRect, const std::atomic_bool &cancel,
                    const std::function<void(int)> &progress, bool debug, int threads = 1);

// The number of halvings that bring a width x height image to at most 50000 pixels; the fill
// uses one level more than that.
int fillHalvings(int width, int height);

#endif // FILLDRIVER_H
