#ifndef TEXTURESYNTHESIZER_H
#define TEXTURESYNTHESIZER_H

#include "fill/classic/pixelgrid.h"
#include "fill/classic/spiralwalker.h"
#include "fill/classic/targetsearch.h"

#include <QObject>
#include <QPoint>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <opencv2/core.hpp>
#include <vector>

class WorkerTeam;

// Fills the targets of one pyramid level of the grid by copying, for every target, the Donor
// cell whose known surroundings look most like the target's.
//
// The targets are visited one after the other in a fixed order, and each one's choice is made
// on the grid as the targets before it left it. With a team of threads, the members decide
// targets ahead of their turn, up to a window beyond the first target not yet committed, while
// the calling thread commits the decisions in visiting order (and decides targets too when it
// waits for one). A decision that read something an earlier target has changed since is made
// afresh at its turn, so every target takes exactly the source it would take on one thread.
// Nothing else changes during a level: Donor and Known cells keep their contents, and only the
// targets' cells and the stamps are written.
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
    bool runPassAhead(const Pass &pass);
    void commitAhead(const Pass &pass);
    void decideAhead(int member, const Pass &pass);
    bool decidePiece(TargetSearch &search, const Pass &pass, int end);
    bool decide(TargetSearch &search, const Pass &pass, int k, int following);
    void mark(int k, quint8 mark);
    bool beginTarget(int k, const Pass &pass);
    bool prepareAhead(bool ahead);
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
    // One search per member of the team, and the decisions of the window: target k's in slot
    // k % Window, whose `holds` is k once that decision is complete. A decision goes on in a
    // slot while it is `busy`.
    struct Slot {
        TargetSearch::Speculation speculation;
        std::atomic_int holds;
        std::atomic_bool busy{false};
    };
    std::vector<TargetSearch> searches;
    std::unique_ptr<Slot[]> decisions;
    std::atomic_int nextTarget{0};    // the first target no member has taken
    std::atomic_int committed{0};     // the targets committed; the Window after them are marked
    std::atomic_bool stopping{false}; // the pass ends, completed or cancelled
    // Helpers that wait for a commit sleep here; a commit wakes them (the counter and the commit
    // count are sequentially consistent, so that no wake-up is lost).
    std::mutex sleepMutex;
    std::condition_variable wakeUp;
    std::atomic_int sleepers{0};
};

#endif // TEXTURESYNTHESIZER_H
