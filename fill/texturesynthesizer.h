#ifndef TEXTURESYNTHESIZER_H
#define TEXTURESYNTHESIZER_H

#include "pixelgrid.h"
#include "spiralwalker.h"

#include <QObject>
#include <QPoint>
#include <atomic>
#include <opencv2/core.hpp>
#include <vector>

// Fills the targets of one pyramid level of the grid by copying, for every target, the Donor
// cell whose known surroundings look most like the target's.
class TextureSynthesizer : public QObject {
    Q_OBJECT

public:
    explicit TextureSynthesizer(const std::atomic_bool &cancelFlag);
    ~TextureSynthesizer() override;

    // Fills the targets of the level (only its size is read). Returns false when the level has no
    // target or no source, or when the cancel flag was set.
    bool synthesize(PixelGrid &grid, const cv::Mat &level);

    // The cost of a guide-luma difference at a weight, truncated toward zero.
    static int lumaCostOf(int difference, double weight)
    {
        return static_cast<int>(static_cast<double>(difference) * difference * weight * 4.0);
    }

    double guideWeight = 0.01;

signals:
    void progress(int val);

private:
    enum { MaxNeighbours = 100, RandomGuesses = 100 };

    // A spiral offset in grid units and as a distance in cells.
    struct SpiralOffset {
        int x;
        int y;
        qptrdiff delta;
    };

    void fillTarget(QPoint target, int index, int maxNeighbours);
    void tryCandidate(QPoint candidate, int &bestCost, QPoint &bestPos);
    void continueCandidate(QPoint candidate, int first, int cost, int &bestCost, QPoint &bestPos);
    template <bool BoundsChecked>
    int neighbourCost(QPoint candidate, const GridCell *base, int i) const;
    template <bool BoundsChecked>
    void scoreCandidate(QPoint candidate, int first, int cost, int &bestCost, QPoint &bestPos);
    bool spanInside(QPoint candidate) const;
    void prefetchBox(const QRect &box) const;
    void prepareSpiral();

    const std::atomic_bool &cancelFlag;
    PixelGrid *grid = nullptr;
    std::vector<QPoint> targets;
    std::vector<QPoint> sources;
    int lumaCost[512];
    QPoint neighbourOffsets[MaxNeighbours];
    GridCell *neighbourCells[MaxNeighbours];
    int neighbourCount = 0;
    int stepX = 1;
    int stepY = 1;
    int levelWidth = 0;
    int levelHeight = 0;

    // Working copies made once per level or per target so that scoring a candidate reads only
    // the candidate's own cells.
    std::vector<SpiralOffset> spiral;    // the first rings of the spiral, scaled by the steps
    SpiralWalker spiralEnd;              // the walker at the first offset past the table
    QPoint randomGuesses[RandomGuesses]; // fresh-generator draws: the same for every target
    qptrdiff neighbourDelta[MaxNeighbours];
    quint32 neighbourColor[MaxNeighbours];
    int neighbourLuma[MaxNeighbours];
    QRect neighbourBounds; // the offsets' bounding box
};

#endif // TEXTURESYNTHESIZER_H
