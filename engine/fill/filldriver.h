#ifndef FILLDRIVER_H
#define FILLDRIVER_H

#include <atomic>
#include <functional>

class FillRequest;

enum class FillOutcome { NothingToFill, Cancelled, Written, OutOfMemory };

// The multi-scale fill of a prepared request: builds the pixel grid and the image pyramid,
// synthesizes every level from the coarsest to full resolution and, unless cancel was set by
// then, writes the result into the request's image. Only the full-resolution level reports
// progress, on the calling thread. The outcome says whether the image was written; when memory
// runs out anywhere in the fill it is OutOfMemory, and the image is as it was. The fill runs on
// the request's number of threads (the calling one among them) and gives the same pixels for
// any number.
FillOutcome runFill(FillRequest &request, const std::atomic_bool &cancel,
                    const std::function<void(int)> &progress = {});

// The number of halvings that bring a width x height image to at most 50000 pixels; the fill
// uses one level more than that.
int fillHalvings(int width, int height);

#endif // FILLDRIVER_H
