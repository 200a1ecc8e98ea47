#include "runtime/opencvthreads.h"

#include <opencv2/core/utility.hpp>

void keepOpenCvOnCallingThreads()
{
    // OpenCV's setting must not change while one of its functions runs: it is made once, and
    // every later caller waits here until it is.
    static const bool kept = [] {
        cv::setNumThreads(0);
        return true;
    }();
    (void)kept;
}
