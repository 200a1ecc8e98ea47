#ifndef TEXTURESYNTHESIZER_H
#define TEXTURESYNTHESIZER_H

#include "pixelgrid.h"
#include "spiralwalker.h"
#include "targetsearch.h"

#include <QObject>
#include <QPoint>
#include <atomic>
#include <opencv2/core.hpp>
#include <vector>

class WorkerTeam;

// Fills the targets of one pyramid level of the grid by copying, for every target, the Donor
// cell whose known surroundings look most like the target's.
//
// The targets are visited one after the other in a fixed order, and each one's choice is made
// on the grid as the targets before it left it. With a team of threads, the members decide the
// targets of a batch ahead of their turn on the grid as the batch found it, and the calling
// thread then commits the decisions in visiting order. A decision that read something a target
// earlier in the batch has changed since is made afresh at its turn, so every target takes
// exactly the source it would take on one thread. Nothing else changes during a level: Donor
// and Known cells keep their contents, and only the targets' cells and the stamps are written.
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
    // The threads that decide targets ahead; without a team everything runs on the caller.
    WorkerTeam *team = nullptr;

signals:
    void progress(int val);

private:
    struct Pass {
        int progressOffset;
        int maxNeighbours;
        int rings; // the reach of the neighbours where every cell is known
    };

    bool runPass(const Pass &pass);
    bool runPassAhead(const Pass &pass, int batch);
    bool beginTarget(int k, const Pass &pass);
    bool prepareAhead(int batch);
    void prepareSpiral();

    const std::atomic_bool &cancelFlag;
    PixelGrid *grid = nullptr;
    std::vector<QPoint> targets;
    std::vector<QPoint> sources;
    int lumaCost[512];
    int stepX = 1;
    int stepY = 1;
    int levelWidth = 0;
    int levelHeight = 0;

    // Made once per level and shared by every target.
    std::vector<TargetSearch::SpiralOffset> spiral; // the first rings of the spiral, scaled
    SpiralWalker spiralEnd;                         // the walker at the first offset past the table
    QPoint randomGuesses[TargetSearch::RandomGuesses]; // fresh-generator draws: the same for all
    // One search per member of the team, and the decisions of one batch.
    std::vector<TargetSearch> searches;
    std::vector<TargetSearch::Speculation> speculations;
};

#endif // TEXTURESYNTHESIZER_H
