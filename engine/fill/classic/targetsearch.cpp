#include "fill/classic/targetsearch.h"

#include <algorithm>

namespace {

// A candidate neighbour that is off the grid or not yet known costs just above the largest
// colour difference, 3 * 255^2.
constexpr int MissingNeighbourCost = 0x30000;
constexpr int CostBound = 0x40000000;

// A field that a commit may write: read as an atomic while targets are decided ahead.
template <bool Shared, class T> inline T read(const T &field)
{
    return Shared ? relaxedLoad(field) : field;
}

inline int channelDistance(quint32 a, quint32 b)
{
    const int dr = int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF);
    const int dg = int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF);
    const int db = int(a & 0xFF) - int(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}

} // namespace

void TargetSearch::fill(QPoint target, int index, int maxNeighbours)
{
    commitChoice(level.grid->cellAt(target.x(), target.y()),
                 search<false>(target, index, maxNeighbours));
}

void TargetSearch::speculate(QPoint target, int index, int maxNeighbours, Speculation &result)
{
    ownIndex = index;
    ownMark = markOf(index);
    speculation = &result;
    result.decided = true;
    result.readEarlier.clear();
    result.triedCount = 0;
    result.skippedCount = 0;
    if (++round == 0) { // after 2^32 targets: forget the slots' old rounds
        std::fill(triedRound, triedRound + TriedSlots, 0u);
        round = 1;
    }
    result.bestPos = search<true>(target, index, maxNeighbours);
    speculation = nullptr;
}

bool TargetSearch::commit(const Speculation &speculation, const WindowSet &changed, QPoint target,
                          int index) const
{
    if (!speculation.decided || speculation.readEarlier.meets(changed))
        return false;
    // Only this target writes its own index into a stamp, so a stamp that still holds it has not
    // been written since the decision was made.
    for (int i = 0; i < speculation.skippedCount; ++i) {
        if (speculation.skipped[i]->visitStamp != index)
            return false;
    }
    for (int i = 0; i < speculation.triedCount; ++i)
        relaxedStore(speculation.tried[i]->visitStamp, qint32(index));
    commitChoice(level.grid->cellAt(target.x(), target.y()), speculation.bestPos);
    return true;
}

void TargetSearch::commitChoice(GridCell *targetCell, QPoint bestPos) const
{
    relaxedStore(targetCell->color, level.grid->cellAt(bestPos.x(), bestPos.y())->color);
    relaxedStore(targetCell->sourceX, qint32(bestPos.x()));
    relaxedStore(targetCell->sourceY, qint32(bestPos.y()));
    relaxedStore(targetCell->state, Known);
}

// A cell without a mark holds what it will hold at this target's turn: it belongs to a target
// already committed (the mark is cleared after the commit's writes, whose values the acquiring load
// makes visible), to a later target or to no target. A marked cell of an earlier target is noted.
template <bool Speculative> inline void TargetSearch::noteRead(const GridCell *cell)
{
    if (!Speculative)
        return;
    const unsigned mark = __atomic_load_n(&cell->mark, __ATOMIC_ACQUIRE);
    if (mark == 0)
        return;
    // How far the cell's target comes before this one, modulo 255.
    unsigned before = ownMark + 255 - mark;
    if (before >= 255)
        before -= 255;
    if (before - 1 < unsigned(Window - 1))
        speculation->readEarlier.insert(ownIndex - int(before));
}

template <bool Speculative> void TargetSearch::gatherNeighbours(QPoint target, int maxNeighbours)
{
    PixelGrid &grid = *level.grid;
    GridCell *targetCell = grid.cellAt(target.x(), target.y());

    // Gather the neighbours along the spiral; positions off the grid do not count as visited.
    int count = 0;
    int visited = 1;
    const int limit = level.levelWidth * level.levelHeight;
    auto gather = [&](int x, int y, qptrdiff delta) {
        const int px = target.x() + x;
        const int py = target.y() + y;
        if (px < 0 || px >= grid.width || py < 0 || py >= grid.height)
            return false;
        ++visited;
        GridCell *cell = targetCell + delta;
        noteRead<Speculative>(cell);
        if (read<Speculative>(cell->state) == Unfilled)
            return false;
        neighbourOffsets[count] = QPoint(x, y);
        neighbourCells[count] = cell;
        return ++count == maxNeighbours;
    };
    bool full = false;
    for (int i = 0; !full && visited < limit && i < level.spiralSize; ++i)
        full = gather(level.spiral[i].x, level.spiral[i].y, level.spiral[i].delta);
    for (SpiralWalker walker = level.spiralEnd; !full && visited < limit; walker.advance()) {
        const int x = walker.x * level.stepX;
        const int y = walker.y * level.stepY;
        full = gather(x, y, qptrdiff(y) * grid.width + x);
    }
    neighbourCount = count;

    int left = 0, right = 0, top = 0, bottom = 0;
    for (int i = 0; i < neighbourCount; ++i) {
        const QPoint offset = neighbourOffsets[i];
        left = qMin(left, offset.x());
        right = qMax(right, offset.x());
        top = qMin(top, offset.y());
        bottom = qMax(bottom, offset.y());
        neighbourDelta[i] = qptrdiff(offset.y()) * grid.width + offset.x();
        neighbourColor[i] = read<Speculative>(neighbourCells[i]->color);
        neighbourLuma[i] = neighbourCells[i]->guideLuma;
    }
    neighbourBounds = QRect(QPoint(left, top), QPoint(right, bottom));
}

// The cells of the own and the coherence guesses are fetched from memory all at once ahead of
// their turn. Neighbours copied from one patch give the same guess; it is fetched once.
template <bool Speculative> void TargetSearch::prefetchGuesses(QPoint ownSource) const
{
    QPoint fetched[16];
    int fetchedCount = 0;
    auto prefetchGuess = [&](QPoint guess) {
        if (std::find(fetched, fetched + fetchedCount, guess) != fetched + fetchedCount ||
            fetchedCount == 16)
            return;
        fetched[fetchedCount++] = guess;
        prefetchBox(neighbourBounds.translated(guess));
    };
    if (ownSource.x() != -1)
        prefetchGuess(ownSource);
    for (int i = 0; i < neighbourCount; ++i) {
        const GridCell *neighbour = neighbourCells[i];
        const int sourceX = read<Speculative>(neighbour->sourceX);
        if (sourceX != -1)
            prefetchGuess(QPoint(sourceX, read<Speculative>(neighbour->sourceY)) -
                          neighbourOffsets[i]);
    }
}

template <bool Speculative> QPoint TargetSearch::search(QPoint target, int index, int maxNeighbours)
{
    PixelGrid &grid = *level.grid;
    const GridCell *targetCell = grid.cellAt(target.x(), target.y());
    // A decision made ahead by a member that the machine held up can meet its target's commit:
    // a source half written counts as none.
    QPoint ownSource(read<Speculative>(targetCell->sourceX),
                     read<Speculative>(targetCell->sourceY));
    if (ownSource.y() == -1)
        ownSource.setX(-1);
    gatherNeighbours<Speculative>(target, maxNeighbours);

    int bestCost = CostBound;
    QPoint bestPos(-1, -1);
    if (ownSource.x() != -1)
        tryCandidate<Speculative>(ownSource, 0, 0, bestCost, bestPos);
    prefetchGuesses<Speculative>(ownSource);

    for (int i = 0; i < neighbourCount && bestCost != 0; ++i) {
        const GridCell *neighbour = neighbourCells[i];
        const int sourceX = read<Speculative>(neighbour->sourceX);
        if (sourceX == -1)
            continue;
        const QPoint candidate =
            QPoint(sourceX, read<Speculative>(neighbour->sourceY)) - neighbourOffsets[i];
        GridCell *cell = grid.cellAt(candidate.x(), candidate.y());
        if (!cell || read<Speculative>(cell->state) != Donor)
            continue;
        if (Speculative) {
            // The stamps this target would have set itself are in its own set.
            Speculation &s = *speculation;
            if (!firstTry(cell))
                continue;
            if (relaxedLoad(cell->visitStamp) == index) {
                s.skipped[s.skippedCount++] = cell;
                continue;
            }
            tryCandidate<Speculative>(candidate, 0, 0, bestCost, bestPos);
            s.tried[s.triedCount++] = cell;
        } else {
            if (cell->visitStamp == index)
                continue;
            tryCandidate<Speculative>(candidate, 0, 0, bestCost, bestPos);
            relaxedStore(cell->visitStamp, qint32(index));
        }
    }

    // Most random guesses fail on their first neighbour. Its term is computed for all of them in
    // one sweep whose memory reads do not wait on each other; since every term is non-negative,
    // a guess whose first term reaches the bound is rejected exactly as a full scoring would.
    if (neighbourCount > 0) {
        int firstCost[RandomGuesses];
        for (int i = 0; i < RandomGuesses; ++i) {
            const QPoint guess = level.randomGuesses[i];
            const GridCell *base = grid.cells + qptrdiff(guess.y()) * grid.width + guess.x();
            firstCost[i] = neighbourCost<Speculative, true>(guess, base, 0);
        }
        for (int i = 0; i < RandomGuesses && bestCost != 0; ++i) {
            if (firstCost[i] < bestCost)
                tryCandidate<Speculative>(level.randomGuesses[i], 1, firstCost[i], bestCost,
                                          bestPos);
        }
    } else if (bestCost != 0) {
        tryCandidate<Speculative>(level.randomGuesses[0], 0, 0, bestCost, bestPos);
    }

    // When at weight 256 the guide term alone priced every candidate out of the bound, the target
    // falls back as a target without neighbours does: to its own previous source, or else to the
    // first random guess. Either is a Donor cell, so the target still ends known with a source.
    if (bestPos.x() == -1) {
        bestPos = ownSource.x() != -1 ? ownSource : level.randomGuesses[0];
    }
    return bestPos;
}

// Adds a coherence guess to the set of those the target in hand has tried; false when it was
// there already. The set holds at most MaxNeighbours cells, so a free slot is always found.
bool TargetSearch::firstTry(GridCell *cell)
{
    const quintptr key = quintptr(cell) / sizeof(GridCell);
    for (unsigned slot = unsigned(key * 0x9E3779B1u) >> 24;; slot = (slot + 1) % TriedSlots) {
        if (triedRound[slot] != round) {
            triedRound[slot] = round;
            triedCell[slot] = cell;
            return true;
        }
        if (triedCell[slot] == cell)
            return false;
    }
}

// Whether every neighbour position of the candidate lies inside the grid.
inline bool TargetSearch::spanInside(QPoint candidate) const
{
    const QRect span = neighbourBounds.translated(candidate);
    return span.left() >= 0 && span.top() >= 0 && span.right() < level.grid->width &&
           span.bottom() < level.grid->height;
}

void TargetSearch::prefetchCommit(const Speculation &speculation, QPoint target) const
{
    const PixelGrid &grid = *level.grid;
    __builtin_prefetch(grid.cells + qptrdiff(target.y()) * grid.width + target.x(), 1);
    const QPoint source = speculation.bestPos;
    __builtin_prefetch(grid.cells + qptrdiff(source.y()) * grid.width + source.x());
    for (int i = 0; i < speculation.triedCount; ++i)
        __builtin_prefetch(speculation.tried[i], 1);
    for (int i = 0; i < speculation.skippedCount; ++i)
        __builtin_prefetch(speculation.skipped[i]);
}

void TargetSearch::prefetchAround(QPoint target, int rings) const
{
    const QPoint reach(rings * level.stepX, rings * level.stepY);
    prefetchBox(QRect(target - reach, target + reach));
}

// Asks the processor to fetch the cells of a box of grid positions, clipped to the grid, on the
// rows of this level's lattice.
void TargetSearch::prefetchBox(const QRect &box) const
{
    const PixelGrid &grid = *level.grid;
    const int left = qMax(box.left(), 0);
    const int right = qMin(box.right(), grid.width - 1);
    const int top = qMax(box.top(), 0);
    const int bottom = qMin(box.bottom(), grid.height - 1);
    constexpr int CellsPerLine = 64 / sizeof(GridCell);
    for (int y = top; y <= bottom; y += level.stepY) {
        const GridCell *row = grid.cells + qptrdiff(y) * grid.width;
        for (int x = left; x < right + CellsPerLine; x += CellsPerLine)
            __builtin_prefetch(row + qMin(x, right));
    }
}

// Scores the candidate from neighbour `first` on, with cost holding the terms before it.
template <bool Speculative>
inline void TargetSearch::tryCandidate(QPoint candidate, int first, int cost, int &bestCost,
                                       QPoint &bestPos)
{
    // Only a candidate near the grid's edge needs the bounds test for each neighbour.
    if (spanInside(candidate))
        scoreCandidate<Speculative, false>(candidate, first, cost, bestCost, bestPos);
    else
        scoreCandidate<Speculative, true>(candidate, first, cost, bestCost, bestPos);
}

// The cost of neighbour i for a candidate: colour and guide difference when the candidate's cell
// at the neighbour's offset is known, the fixed penalty when it is not or lies off the grid.
template <bool Speculative, bool BoundsChecked>
inline int TargetSearch::neighbourCost(QPoint candidate, const GridCell *base, int i)
{
    if (BoundsChecked) {
        const QPoint p = candidate + neighbourOffsets[i];
        if (p.x() < 0 || p.x() >= level.grid->width || p.y() < 0 || p.y() >= level.grid->height)
            return MissingNeighbourCost;
    }
    const GridCell *q = base + neighbourDelta[i];
    noteRead<Speculative>(q);
    if (read<Speculative>(q->state) == Unfilled)
        return MissingNeighbourCost;
    return channelDistance(neighbourColor[i], read<Speculative>(q->color)) +
           level.lumaCost[256 + neighbourLuma[i] - q->guideLuma];
}

template <bool Speculative, bool BoundsChecked>
void TargetSearch::scoreCandidate(QPoint candidate, int first, int cost, int &bestCost,
                                  QPoint &bestPos)
{
    const GridCell *base =
        level.grid->cells + qptrdiff(candidate.y()) * level.grid->width + candidate.x();
    for (int i = first; i < neighbourCount; ++i) {
        cost += neighbourCost<Speculative, BoundsChecked>(candidate, base, i);
        if (cost >= bestCost)
            return;
    }
    bestCost = cost;
    bestPos = candidate;
}
