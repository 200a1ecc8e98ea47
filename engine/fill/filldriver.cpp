#include "fill/filldriver.h"

#include "fill/classic/pixelgrid.h"
#include "fill/classic/texturesynthesizer.h"
#include "fill/fillrequest.h"
#include "fill/structure/structurefill.h"
#include "runtime/opencvthreads.h"
#include "runtime/workerteam.h"

#include <QDebug>
#include <QElapsedTimer>
#include <memory>
#include <new>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace {

// The pyramid's pixels, allocated without throwing so that a photo too large for the memory ends
// the fill with the image untouched; level k is half the size of level k - 1, rounded up.
class Pyramid {
public:
    bool allocate(int width, int height, int halvings)
    {
        for (int k = 0; k <= halvings; ++k) {
            const size_t bytes = size_t(width) * size_t(height) * 3;
            buffers.emplace_back(new (std::nothrow) uchar[bytes]);
            if (!buffers.back())
                return false;
            levels.emplace_back(height, width, CV_8UC3, buffers.back().get());
            width = (width + 1) / 2;
            height = (height + 1) / 2;
        }
        return true;
    }

    void release(int k)
    {
        levels[k] = cv::Mat();
        buffers[k].reset();
    }

    std::vector<cv::Mat> levels;

private:
    std::vector<std::unique_ptr<uchar[]>> buffers;
};

} // namespace

int fillHalvings(int width, int height)
{
    qint64 w = width;
    qint64 h = height;
    int halvings = 0;
    while (w * h > 50000) {
        w /= 2;
        h /= 2;
        ++halvings;
    }
    return halvings;
}

namespace {

// Steps from the pyramid to the write-back; the one decision about the write-back is made here
// and reported in the outcome, so the caller never disagrees with what happened.
FillOutcome fillLevels(FillRequest &request, const std::atomic_bool &cancel,
                       const std::function<void(int)> &progress)
{
    QImage &image = request.image;
    const int halvings = fillHalvings(image.width(), image.height());
    Pyramid pyramid;
    PixelGrid grid;
    if (!pyramid.allocate(image.width(), image.height(), halvings))
        return FillOutcome::OutOfMemory;
    WorkerTeam team(request.threads);
    imageToMat(image, pyramid.levels[0], &team);
    if (!grid.build(pyramid.levels[0], request.mask, request.donor, request.guidance, &team))
        return FillOutcome::OutOfMemory;
    for (int k = 1; k <= halvings && !cancel.load(); ++k)
        cv::pyrDown(pyramid.levels[k - 1], pyramid.levels[k]);

    // After a cancel the levels still to come have nothing to do: none of their work is kept.
    for (int k = halvings; k >= 0 && !cancel.load(); --k) {
        TextureSynthesizer synthesizer(cancel);
        synthesizer.team = &team;
        if (request.hasGuideLines)
            synthesizer.guideWeight = 256.0;
        // Only the full-resolution level reports progress.
        if (k == 0 && progress)
            QObject::connect(&synthesizer, &TextureSynthesizer::progress, progress);
        grid.prepareLevel(pyramid.levels[k], &team);
        synthesizer.synthesize(grid, pyramid.levels[k]);
        pyramid.release(k);
    }

    if (cancel.load())
        return FillOutcome::Cancelled;
    grid.writeTo(image, request.maskRect, &team);
    return FillOutcome::Written;
}

// The method the request names; a donor area too thin for the structure method's patches leaves
// the hole to the classic one.
FillOutcome fillWithMethod(FillRequest &request, const std::atomic_bool &cancel,
                           const std::function<void(int)> &progress)
{
    // The write-back must not have to copy an image shared with someone else.
    if (!request.image.isDetached()) {
        QImage own = request.image.copy();
        if (own.isNull())
            return FillOutcome::OutOfMemory;
        request.image = own;
    }
    if (request.method != FillMethod::Structure)
        return fillLevels(request, cancel, progress);
    int reached = 0;
    const std::function<void(int)> structureProgress = [&](int value) {
        reached = value;
        progress(value);
    };
    const FillOutcome outcome =
        StructureFill(request, cancel, progress ? structureProgress : nullptr).run(request.image);
    if (outcome != FillOutcome::NothingToFill)
        return outcome;
    // The bar goes on from where the structure method left it.
    const std::function<void(int)> rest = [&](int value) {
        progress(reached + value * (100 - reached) / 100);
    };
    return fillLevels(request, cancel, progress ? rest : nullptr);
}

} // namespace

FillOutcome runFill(FillRequest &request, const std::atomic_bool &cancel,
                    const std::function<void(int)> &progress)
{
    keepOpenCvOnCallingThreads();
    QElapsedTimer timer;
    timer.start();
    if (request.maskRect.isEmpty())
        return FillOutcome::NothingToFill;
    FillOutcome outcome;
    // Whatever the fill allocates (the grid, the pyramid, the synthesizers' lists, OpenCV's
    // buffers) may fail on a photo too large for the memory left. Nothing is written into the
    // image before the last step, so the fill then ends with the image as it was.
    try {
        outcome = fillWithMethod(request, cancel, progress);
    } catch (const std::bad_alloc &) {
        outcome = FillOutcome::OutOfMemory;
    } catch (const cv::Exception &error) {
        if (error.code != cv::Error::StsNoMem)
            throw;
        outcome = FillOutcome::OutOfMemory;
    }
    if (request.debug)
        qDebug().noquote() << "vantify took" << timer.elapsed() << "milliseconds";
    return outcome;
}
