#ifndef TEXTURESYNTHESIZER_H
#define TEXTURESYNTHESIZER_H

#include "pixelgrid.h"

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

    double guideWeight = 0.01;

signals:
    void progress(int val);

private:
    enum { MaxNeighbours = 100, RandomGuesses = 100 };

    void fillTarget(QPoint target, int index, int maxNeighbours);
    void tryCandidate(QPoint candidate, int &bestCost, QPoint &bestPos);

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
};

#endif // TEXTURESYNTHESIZER_H
