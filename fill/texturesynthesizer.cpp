#include "texturesynthesizer.h"

#include "workerteam.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

// Rings of the spiral kept as a table; a walk that goes further continues with the walker.
constexpr int SpiralTableRings = 24;
// The most targets decided ahead at once: their positions in the batch fit a cell's batchMark.
constexpr int MaxBatch = 255;
// Targets a member of the team takes at once.
constexpr int Claim = 4;
// How many commits ahead the cells of a commit are fetched.
constexpr int CommitLookahead = 6;

} // namespace

TextureSynthesizer::TextureSynthesizer(const std::atomic_bool &cancelFlag)
    : cancelFlag(cancelFlag)
{
    for (int &cost : lumaCost)
        cost = 0;
}

TextureSynthesizer::~TextureSynthesizer() = default;

bool TextureSynthesizer::synthesize(PixelGrid &grid, const cv::Mat &level)
{
    levelWidth = level.cols;
    levelHeight = level.rows;
    stepX = PixelGrid::levelStep(grid.width, levelWidth);
    stepY = PixelGrid::levelStep(grid.height, levelHeight);
    this->grid = &grid;

    targets.clear();
    sources.clear();
    for (int r = 0; r < levelHeight; ++r) {
        for (int c = 0; c < levelWidth; ++c) {
            const QPoint pos(c * stepX, r * stepY);
            const CellState origin = grid.cellAt(pos.x(), pos.y())->origin;
            if (origin == Unfilled)
                targets.push_back(pos);
            else if (origin == Donor)
                sources.push_back(pos);
        }
    }
    if (sources.empty() || targets.empty())
        return false;

    for (int d = -256; d < 256; ++d)
        lumaCost[d + 256] = lumaCostOf(d, guideWeight);

    const int n = static_cast<int>(targets.size());
    cv::RNG shuffle;
    for (int j = 0; j < n; ++j)
        std::swap(targets[j], targets[shuffle.next() % unsigned(n)]);

    // Every target draws its random guesses from a fresh generator, so they are the same for all.
    cv::RNG random;
    for (QPoint &guess : randomGuesses)
        guess = sources[random.next() % unsigned(sources.size())];
    prepareSpiral();

    // Targets decided ahead per batch: enough to keep the team busy between two rounds of
    // commits, few enough that a target seldom reads the cell of an earlier one in its batch.
    const int batch = std::min(MaxBatch, std::max(16, n / 1024));
    const bool ahead = team && team->size() > 1 && prepareAhead(batch);
    if (!ahead && !prepareAhead(0))
        return false;
    TargetSearch::Level shared;
    shared.grid = &grid;
    shared.stepX = stepX;
    shared.stepY = stepY;
    shared.levelWidth = levelWidth;
    shared.levelHeight = levelHeight;
    shared.lumaCost = lumaCost;
    shared.spiral = spiral.data();
    shared.spiralSize = int(spiral.size());
    shared.spiralEnd = spiralEnd;
    shared.randomGuesses = randomGuesses;
    for (TargetSearch &search : searches)
        search.setLevel(shared);

    const Pass passes[] = {{0, TargetSearch::MaxNeighbours, 7}, {49, 16, 2}};
    for (const Pass &pass : passes) {
        if (!(ahead ? runPassAhead(pass, batch) : runPass(pass)))
            return false;
    }
    return !cancelFlag.load(std::memory_order_relaxed);
}

// The searches and the batch's decisions. Without the memory for working ahead the level runs on
// the calling thread, with the same result.
bool TextureSynthesizer::prepareAhead(int batch)
{
    try {
        searches.resize(batch > 0 ? size_t(team->size()) : 1);
        speculations.resize(size_t(batch));
        return true;
    } catch (const std::bad_alloc &) {
        speculations = std::vector<TargetSearch::Speculation>();
        searches.resize(std::min<size_t>(searches.size(), 1));
        return false;
    }
}

void TextureSynthesizer::prepareSpiral()
{
    spiral.clear();
    SpiralWalker walker;
    walker.advance();
    const int tableSize = (2 * SpiralTableRings + 1) * (2 * SpiralTableRings + 1) - 1;
    for (int i = 0; i < tableSize; ++i, walker.advance()) {
        const int x = walker.x * stepX;
        const int y = walker.y * stepY;
        spiral.push_back({x, y, qptrdiff(y) * grid->width + x});
    }
    spiralEnd = walker;
}

// Before the target with visiting index k: false when cancel was requested, else reports the
// progress due at k.
bool TextureSynthesizer::beginTarget(int k, const Pass &pass)
{
    if (cancelFlag.load(std::memory_order_relaxed))
        return false;
    const int n = int(targets.size());
    const int progressEvery = n / 50;
    if (n > 50 && k % progressEvery == 0)
        emit progress(k / progressEvery + pass.progressOffset);
    return true;
}

bool TextureSynthesizer::runPass(const Pass &pass)
{
    TargetSearch &search = searches.front();
    const int n = int(targets.size());
    for (int k = 0; k < n; ++k) {
        if (!beginTarget(k, pass))
            return false;
        // Targets are visited in random order: the cells around the next one, where its
        // neighbours usually lie, are fetched while this one is worked on.
        if (k + 1 < n)
            search.prefetchAround(targets[k + 1], pass.rings);
        search.fill(targets[k], k, pass.maxNeighbours);
    }
    return true;
}

// The pass in batches. While the team decides, nobody writes the grid; while the calling thread
// commits, the team waits. The cells of a batch's targets carry their position in the batch, so
// that a decision knows which of the cells it reads an earlier target of the batch will write.
bool TextureSynthesizer::runPassAhead(const Pass &pass, int batch)
{
    const int n = int(targets.size());
    for (int first = 0; first < n; first += batch) {
        const int end = std::min(n, first + batch);
        for (int k = first; k < end; ++k)
            grid->cellAt(targets[k].x(), targets[k].y())->batchMark = quint8(k - first + 1);
        // Members take the targets a few at a time, and fetch the cells around the next one of
        // theirs while they work on one.
        std::atomic_int next(first);
        auto speculateBatch = [&](int member) {
            TargetSearch &search = searches[size_t(member)];
            for (int taken; (taken = next.fetch_add(Claim, std::memory_order_relaxed)) < end;) {
                const int last = std::min(end, taken + Claim);
                for (int k = taken; k < last; ++k) {
                    TargetSearch::Speculation &speculation = speculations[size_t(k - first)];
                    if (cancelFlag.load(std::memory_order_relaxed)) {
                        speculation.decided = false;
                        continue;
                    }
                    if (k + 1 < last)
                        search.prefetchAround(targets[k + 1], pass.rings);
                    search.speculate(targets[k], k, pass.maxNeighbours, k - first, speculation);
                }
            }
        };
        team->run(speculateBatch);
        for (int k = first; k < end; ++k)
            grid->cellAt(targets[k].x(), targets[k].y())->batchMark = 0;

        // A commit that leaves a cell as it was changes nothing for the targets that read it;
        // that is frequent in the second pass, where many targets keep their source.
        TargetSearch &search = searches.front();
        TargetSearch::BatchSet changed;
        changed.clear();
        for (int k = first; k < end; ++k) {
            if (!beginTarget(k, pass))
                return false;
            // The cells a commit writes were last touched by another member, long ago.
            if (k + CommitLookahead < end)
                search.prefetchCommit(speculations[size_t(k + CommitLookahead - first)],
                                      targets[k + CommitLookahead]);
            GridCell *cell = grid->cellAt(targets[k].x(), targets[k].y());
            const GridCell before = *cell;
            if (!search.commit(speculations[size_t(k - first)], changed, targets[k], k))
                search.fill(targets[k], k, pass.maxNeighbours);
            if (cell->color != before.color || cell->sourceX != before.sourceX ||
                cell->sourceY != before.sourceY || cell->state != before.state)
                changed.insert(unsigned(k - first));
        }
    }
    return true;
}
