/*
 * Turns sparse colour steps into a field without gaps, then adds it to the hole in place. The
 * field is computed in full before any pixel changes, and is indexed from the corner of the
 * level's box, while bgr, the hole and keep use level coordinates. With no trust anywhere the
 * field is zero and the colours stay as they were.
 */
#include "fill/structure/rimblender.h"

#include "fill/structure/patchlevel.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>
#include <vector>

void RimBlender::blend(cv::Mat &bgr, const PatchLevel &level, const cv::Mat &steps,
                       const cv::Mat &trust, const cv::Rect &keep)
{
    const cv::Mat field = spread(steps, trust);
    const cv::Rect &box = level.box;
    for (int by = 0; by < box.height; ++by) {
        const cv::Vec3f *step = field.ptr<cv::Vec3f>(by);
        for (int bx = 0; bx < box.width; ++bx) {
            const cv::Point p(bx + box.x, by + box.y);
            if (!level.isHole(p.x, p.y) || !keep.contains(p))
                continue;
            uchar *to = bgr.ptr<uchar>(p.y) + 3 * p.x;
            for (int k = 0; k < 3; ++k)
                to[k] = cv::saturate_cast<uchar>(to[k] + step[bx][k]);
        }
    }
}

cv::Mat RimBlender::spread(const cv::Mat &steps, const cv::Mat &trust)
{
    // Push: sums of the trusted steps and of their trust over grids of half the size each.
    cv::Mat trust3;
    cv::cvtColor(trust, trust3, cv::COLOR_GRAY2BGR);
    std::vector<cv::Mat> sums{steps.mul(trust3)};
    std::vector<cv::Mat> weights{trust};
    // Halving rounds up and ends once the shorter side is 1: 100 x 20 passes through 7 x 2 to 4 x
    // 1.
    while (std::min(sums.back().cols, sums.back().rows) >= 2) {
        cv::Mat sum, weight;
        cv::pyrDown(sums.back(), sum);
        cv::pyrDown(weights.back(), weight);
        // pyrDown averages, so the factor 4 restores sums: an even trust of 0.25 becomes 1 one
        // grid up.
        sums.push_back(4 * sum);
        weights.push_back(4 * weight);
    }
    // Pull: each grid keeps its own mean step as far as it has trust of a whole pixel, and takes
    // the rest from the coarser grid, interpolated.
    cv::Mat field = cv::Mat::zeros(sums.back().size(), CV_32FC3);
    for (int k = int(sums.size()) - 1; k >= 0; --k) {
        cv::Mat coarser;
        if (k + 1 < int(sums.size()))
            cv::resize(field, coarser, sums[size_t(k)].size(), 0, 0, cv::INTER_LINEAR);
        else
            coarser = field;
        // On the coarsest grid coarser shares this buffer, so each pixel must be read before it is
        // written.
        field.create(sums[size_t(k)].size(), CV_32FC3);
        for (int y = 0; y < field.rows; ++y) {
            const cv::Vec3f *sum = sums[size_t(k)].ptr<cv::Vec3f>(y);
            const float *weight = weights[size_t(k)].ptr<float>(y);
            const cv::Vec3f *from = coarser.ptr<cv::Vec3f>(y);
            cv::Vec3f *to = field.ptr<cv::Vec3f>(y);
            for (int x = 0; x < field.cols; ++x) {
                const float own = std::min(weight[x], 1.0f);
                // Trust 0.25 with sum 2 means a step of 8; over a coarser 4 it gives 2 + 3 = 5.
                // Zero trust must skip the division.
                to[x] = weight[x] > 0 ? own * sum[x] / weight[x] + (1 - own) * from[x] : from[x];
            }
        }
    }
    return field;
}
