#include "texturesynthesizer.h"

#include <algorithm>
#include <utility>

namespace {

// A candidate neighbour that is off the grid or not yet known costs just above the largest
// colour difference, 3 * 255^2.
constexpr int MissingNeighbourCost = 0x30000;
constexpr int CostBound = 0x40000000;
// Rings of the spiral kept as a table; a walk that goes further continues with the walker.
constexpr int SpiralTableRings = 24;

inline int channelDistance(quint32 a, quint32 b)
{
    const int dr = int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF);
    const int dg = int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF);
    const int db = int(a & 0xFF) - int(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}

} // namespace

TextureSynthesizer::TextureSynthesizer(const std::atomic_bool &cancelFlag)
    : cancelFlag(cancelFlag)
{
    for (QPoint &offset : neighbourOffsets)
        offset = QPoint(-1, -1);
    for (GridCell *&cell : neighbourCells)
        cell = nullptr;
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

    const struct {
        int progressOffset;
        int maxNeighbours;
        int rings;
    } passes[] = {{0, MaxNeighbours, 7}, {49, 16, 2}};
    const int progressEvery = n / 50;
    for (const auto &pass : passes) {
        for (int k = 0; k < n; ++k) {
            if (cancelFlag.load(std::memory_order_relaxed))
                return false;
            if (n > 50 && k % progressEvery == 0)
                emit progress(k / progressEvery + pass.progressOffset);
            // Targets are visited in random order: the cells around the next one, where its
            // neighbours usually lie, are fetched while this one is worked on.
            if (k + 1 < n)
                prefetchBox(QRect(targets[k + 1] - QPoint(pass.rings * stepX, pass.rings * stepY),
                                  targets[k + 1] + QPoint(pass.rings * stepX, pass.rings * stepY)));
            fillTarget(targets[k], k, pass.maxNeighbours);
        }
    }
    return !cancelFlag.load(std::memory_order_relaxed);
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

void TextureSynthesizer::fillTarget(QPoint target, int index, int maxNeighbours)
{
    GridCell *targetCell = grid->cellAt(target.x(), target.y());

    // Gather the neighbours along the spiral; positions off the grid do not count as visited.
    int count = 0;
    int visited = 1;
    const int limit = levelWidth * levelHeight;
    auto gather = [&](int x, int y, qptrdiff delta) {
        const int px = target.x() + x;
        const int py = target.y() + y;
        if (px < 0 || px >= grid->width || py < 0 || py >= grid->height)
            return false;
        ++visited;
        GridCell *cell = targetCell + delta;
        if (cell->state == Unfilled)
            return false;
        neighbourOffsets[count] = QPoint(x, y);
        neighbourCells[count] = cell;
        return ++count == maxNeighbours;
    };
    bool full = false;
    for (auto it = spiral.cbegin(); !full && visited < limit && it != spiral.cend(); ++it)
        full = gather(it->x, it->y, it->delta);
    for (SpiralWalker walker = spiralEnd; !full && visited < limit; walker.advance()) {
        const int x = walker.x * stepX;
        const int y = walker.y * stepY;
        full = gather(x, y, qptrdiff(y) * grid->width + x);
    }
    neighbourCount = count;

    int left = 0, right = 0, top = 0, bottom = 0;
    for (int i = 0; i < neighbourCount; ++i) {
        const QPoint offset = neighbourOffsets[i];
        left = qMin(left, offset.x());
        right = qMax(right, offset.x());
        top = qMin(top, offset.y());
        bottom = qMax(bottom, offset.y());
        neighbourDelta[i] = qptrdiff(offset.y()) * grid->width + offset.x();
        neighbourColor[i] = neighbourCells[i]->color;
        neighbourLuma[i] = neighbourCells[i]->guideLuma;
    }
    neighbourBounds = QRect(QPoint(left, top), QPoint(right, bottom));

    int bestCost = CostBound;
    QPoint bestPos(-1, -1);
    if (targetCell->sourceX != -1)
        tryCandidate(QPoint(targetCell->sourceX, targetCell->sourceY), bestCost, bestPos);

    // The cells of the own and the coherence guesses are fetched from memory all at once ahead
    // of their turn. Neighbours copied from one patch give the same guess; it is fetched once.
    QPoint fetched[16];
    int fetchedCount = 0;
    auto prefetchGuess = [&](QPoint guess) {
        if (std::find(fetched, fetched + fetchedCount, guess) != fetched + fetchedCount ||
            fetchedCount == 16)
            return;
        fetched[fetchedCount++] = guess;
        prefetchBox(neighbourBounds.translated(guess));
    };
    if (targetCell->sourceX != -1)
        prefetchGuess(QPoint(targetCell->sourceX, targetCell->sourceY));
    for (int i = 0; i < neighbourCount; ++i) {
        const GridCell *neighbour = neighbourCells[i];
        if (neighbour->sourceX != -1)
            prefetchGuess(QPoint(neighbour->sourceX, neighbour->sourceY) - neighbourOffsets[i]);
    }
    for (int i = 0; i < neighbourCount && bestCost != 0; ++i) {
        const GridCell *neighbour = neighbourCells[i];
        if (neighbour->sourceX == -1)
            continue;
        const QPoint candidate =
            QPoint(neighbour->sourceX, neighbour->sourceY) - neighbourOffsets[i];
        GridCell *cell = grid->cellAt(candidate.x(), candidate.y());
        if (!cell || cell->state != Donor || cell->visitStamp == index)
            continue;
        tryCandidate(candidate, bestCost, bestPos);
        cell->visitStamp = index;
    }

    // Most random guesses fail on their first neighbour. Its term is computed for all of them in
    // one sweep whose memory reads do not wait on each other; since every term is non-negative,
    // a guess whose first term reaches the bound is rejected exactly as tryCandidate would.
    if (neighbourCount > 0) {
        int firstCost[RandomGuesses];
        for (int i = 0; i < RandomGuesses; ++i) {
            const QPoint guess = randomGuesses[i];
            const GridCell *base = grid->cells + qptrdiff(guess.y()) * grid->width + guess.x();
            firstCost[i] = neighbourCost<true>(guess, base, 0);
        }
        for (int i = 0; i < RandomGuesses && bestCost != 0; ++i) {
            if (firstCost[i] < bestCost)
                continueCandidate(randomGuesses[i], 1, firstCost[i], bestCost, bestPos);
        }
    } else if (bestCost != 0) {
        tryCandidate(randomGuesses[0], bestCost, bestPos);
    }

    // When at weight 256 the guide term alone priced every candidate out of the bound, the target
    // falls back as a target without neighbours does: to its own previous source, or else to the
    // first random guess. Either is a Donor cell, so the target still ends known with a source.
    if (bestPos.x() == -1) {
        bestPos = targetCell->sourceX != -1 ? QPoint(targetCell->sourceX, targetCell->sourceY)
                                            : randomGuesses[0];
    }
    targetCell->color = grid->cellAt(bestPos.x(), bestPos.y())->color;
    targetCell->sourceX = bestPos.x();
    targetCell->sourceY = bestPos.y();
    targetCell->state = Known;
}

// Whether every neighbour position of the candidate lies inside the grid.
inline bool TextureSynthesizer::spanInside(QPoint candidate) const
{
    const QRect span = neighbourBounds.translated(candidate);
    return span.left() >= 0 && span.top() >= 0 && span.right() < grid->width &&
           span.bottom() < grid->height;
}

// Asks the processor to fetch the cells of a box of grid positions, clipped to the grid, on the
// rows of this level's lattice.
void TextureSynthesizer::prefetchBox(const QRect &box) const
{
    const int left = qMax(box.left(), 0);
    const int right = qMin(box.right(), grid->width - 1);
    const int top = qMax(box.top(), 0);
    const int bottom = qMin(box.bottom(), grid->height - 1);
    constexpr int CellsPerLine = 64 / sizeof(GridCell);
    for (int y = top; y <= bottom; y += stepY) {
        const GridCell *row = grid->cells + qptrdiff(y) * grid->width;
        for (int x = left; x < right + CellsPerLine; x += CellsPerLine)
            __builtin_prefetch(row + qMin(x, right));
    }
}

void TextureSynthesizer::tryCandidate(QPoint candidate, int &bestCost, QPoint &bestPos)
{
    continueCandidate(candidate, 0, 0, bestCost, bestPos);
}

// Scores the candidate from neighbour `first` on, with cost holding the terms before it.
inline void TextureSynthesizer::continueCandidate(QPoint candidate, int first, int cost,
                                                  int &bestCost, QPoint &bestPos)
{
    // Only a candidate near the grid's edge needs the bounds test for each neighbour.
    if (spanInside(candidate))
        scoreCandidate<false>(candidate, first, cost, bestCost, bestPos);
    else
        scoreCandidate<true>(candidate, first, cost, bestCost, bestPos);
}

// The cost of neighbour i for a candidate: colour and guide difference when the candidate's cell
// at the neighbour's offset is known, the fixed penalty when it is not or lies off the grid.
template <bool BoundsChecked>
inline int TextureSynthesizer::neighbourCost(QPoint candidate, const GridCell *base, int i) const
{
    if (BoundsChecked) {
        const QPoint p = candidate + neighbourOffsets[i];
        if (p.x() < 0 || p.x() >= grid->width || p.y() < 0 || p.y() >= grid->height)
            return MissingNeighbourCost;
    }
    const GridCell *q = base + neighbourDelta[i];
    if (q->state == Unfilled)
        return MissingNeighbourCost;
    return channelDistance(neighbourColor[i], q->color) +
           lumaCost[256 + neighbourLuma[i] - q->guideLuma];
}

template <bool BoundsChecked>
void TextureSynthesizer::scoreCandidate(QPoint candidate, int first, int cost, int &bestCost,
                                        QPoint &bestPos)
{
    const GridCell *base = grid->cells + qptrdiff(candidate.y()) * grid->width + candidate.x();
    for (int i = first; i < neighbourCount; ++i) {
        cost += neighbourCost<BoundsChecked>(candidate, base, i);
        if (cost >= bestCost)
            return;
    }
    bestCost = cost;
    bestPos = candidate;
}
