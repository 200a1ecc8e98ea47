#include "texturesynthesizer.h"

#include "spiralwalker.h"

#include <utility>

namespace {

// A candidate neighbour that is off the grid or not yet known costs just above the largest
// colour difference, 3 * 255^2.
constexpr int MissingNeighbourCost = 0x30000;
constexpr int CostBound = 0x40000000;

inline int channelDistance(quint32 a, quint32 b) {
    const int dr = int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF);
    const int dg = int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF);
    const int db = int(a & 0xFF) - int(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}

} // namespace

TextureSynthesizer::TextureSynthesizer(const std::atomic_bool &cancelFlag)
    : cancelFlag(cancelFlag) {
    for (QPoint &offset : neighbourOffsets)
        offset = QPoint(-1, -1);
    for (GridCell *&cell : neighbourCells)
        cell = nullptr;
    for (int &cost : lumaCost)
        cost = 0;
}

TextureSynthesizer::~TextureSynthesizer() = default;

bool TextureSynthesizer::synthesize(PixelGrid &grid, const cv::Mat &level) {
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
        lumaCost[d + 256] = static_cast<int>(static_cast<double>(d) * d * guideWeight * 4.0);

    const int n = static_cast<int>(targets.size());
    cv::RNG shuffle;
    for (int j = 0; j < n; ++j)
        std::swap(targets[j], targets[shuffle.next() % unsigned(n)]);

    const struct {
        int progressOffset;
        int maxNeighbours;
    } passes[] = {{0, MaxNeighbours}, {49, 16}};
    const int progressEvery = n / 50;
    for (const auto &pass : passes) {
        for (int k = 0; k < n; ++k) {
            if (cancelFlag.load(std::memory_order_relaxed))
                return false;
            if (n > 50 && k % progressEvery == 0)
                emit progress(k / progressEvery + pass.progressOffset);
            fillTarget(targets[k], k, pass.maxNeighbours);
        }
    }
    return !cancelFlag.load(std::memory_order_relaxed);
}

void TextureSynthesizer::fillTarget(QPoint target, int index, int maxNeighbours) {
    neighbourCount = 0;
    SpiralWalker walker;
    walker.advance();
    const int limit = levelWidth * levelHeight;
    for (int visited = 1; visited < limit; walker.advance()) {
        const QPoint offset(walker.x * stepX, walker.y * stepY);
        GridCell *cell = grid->cellAt(target.x() + offset.x(), target.y() + offset.y());
        if (!cell)
            continue;
        ++visited;
        if (cell->state != Unfilled) {
            neighbourOffsets[neighbourCount] = offset;
            neighbourCells[neighbourCount] = cell;
            if (++neighbourCount == maxNeighbours)
                break;
        }
    }

    int bestCost = CostBound;
    QPoint bestPos(-1, -1);
    GridCell *targetCell = grid->cellAt(target.x(), target.y());
    if (targetCell->sourceX != -1)
        tryCandidate(QPoint(targetCell->sourceX, targetCell->sourceY), bestCost, bestPos);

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

    cv::RNG random;
    const unsigned sourceCount = unsigned(sources.size());
    for (int i = 0; i < RandomGuesses && bestCost != 0; ++i)
        tryCandidate(sources[random.next() % sourceCount], bestCost, bestPos);

    // When at weight 256 the guide term alone priced every candidate out of the bound, the target
    // falls back as a target without neighbours does: to its own previous source, or else to the
    // first random guess. Either is a Donor cell, so the target still ends known with a source.
    if (bestPos.x() == -1) {
        bestPos = targetCell->sourceX != -1 ? QPoint(targetCell->sourceX, targetCell->sourceY)
                                            : sources[cv::RNG().next() % sourceCount];
    }
    targetCell->color = grid->cellAt(bestPos.x(), bestPos.y())->color;
    targetCell->sourceX = bestPos.x();
    targetCell->sourceY = bestPos.y();
    targetCell->state = Known;
}

void TextureSynthesizer::tryCandidate(QPoint candidate, int &bestCost, QPoint &bestPos) {
    int cost = 0;
    for (int i = 0; i < neighbourCount; ++i) {
        const QPoint p = candidate + neighbourOffsets[i];
        const GridCell *q = grid->cellAt(p.x(), p.y());
        if (q && q->state != Unfilled) {
            const GridCell *t = neighbourCells[i];
            cost +=
                channelDistance(t->color, q->color) + lumaCost[256 + t->guideLuma - q->guideLuma];
        } else {
            cost += MissingNeighbourCost;
        }
        if (cost >= bestCost)
            return;
    }
    bestCost = cost;
    bestPos = candidate;
}
