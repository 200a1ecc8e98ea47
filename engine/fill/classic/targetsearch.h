#ifndef TARGETSEARCH_H
#define TARGETSEARCH_H

#include "fill/classic/pixelgrid.h"
#include "fill/classic/spiralwalker.h"

#include <QPoint>
#include <QRect>

// The search for one target's source: gathers the target's known neighbours along the spiral,
// scores its own previous source, the coherence guesses and the random guesses against them, and
// picks the cheapest. One object per thread; it keeps the neighbour arrays of the target in hand.
//
// fill() is the sequential step: it reads and writes the grid. speculate() makes the same
// decision from the grid as it stands without writing anything, while the targets visited before
// it may still be committed by another thread, and notes what could make the decision differ from
// the one fill() would make later, after those targets: cells of those targets that it read before
// their commit, and the visit stamps it found set by this very target. commit() then applies the
// decision, provided nothing it depended on has changed.
//
// While targets are decided ahead, the cell of every target not yet committed within the window
// of targets that may be decided carries the target's mark. A commit writes the target's cell,
// then clears its mark; a decision that finds a cell without a mark therefore reads what the
// cell will hold at its own turn.
class TargetSearch {
public:
    enum { MaxNeighbours = 100, RandomGuesses = 100 };
    // The most targets that are decided ahead or wait for their commit at once.
    enum { Window = 128 };

    // The mark of the target with a visiting index: the index modulo 255, plus one. Two targets
    // of the window are less than Window apart, so the mark tells which of them it is.
    static quint8 markOf(int index) { return quint8(index % 255 + 1); }

    // A spiral offset in grid units and as a distance in cells.
    struct SpiralOffset {
        int x;
        int y;
        qptrdiff delta;
    };

    // What a level's targets share; everything here stays the same during the level.
    struct Level {
        PixelGrid *grid = nullptr;
        int stepX = 1;
        int stepY = 1;
        int levelWidth = 0;
        int levelHeight = 0;
        const int *lumaCost = nullptr;        // 512 entries, index difference + 256
        const SpiralOffset *spiral = nullptr; // the first rings of the spiral
        int spiralSize = 0;
        SpiralWalker spiralEnd;                // the walker at the first offset past the table
        const QPoint *randomGuesses = nullptr; // RandomGuesses Donor positions
    };

    // Targets of the window by their visiting index modulo Window, one bit each.
    struct WindowSet {
        quint64 words[2];
        void clear() { words[0] = words[1] = 0; }
        void insert(int index) { word(index) |= bit(index); }
        void assign(int index, bool in)
        {
            word(index) = (word(index) & ~bit(index)) | (in ? bit(index) : 0);
        }
        bool meets(const WindowSet &other) const
        {
            return ((words[0] & other.words[0]) | (words[1] & other.words[1])) != 0;
        }
        quint64 &word(int index) { return words[(unsigned(index) >> 6) & 1]; }
        static quint64 bit(int index) { return quint64(1) << (unsigned(index) & 63); }
    };

    // A decision made ahead of its turn.
    struct Speculation {
        QPoint bestPos;
        bool decided; // false when cancel came first
        // Earlier targets whose cells were read before their commit: their colour, source or
        // state may have changed by the time this target's turn comes.
        WindowSet readEarlier;
        // The coherence guesses tried; their stamps are set to the target's index on commit.
        int triedCount;
        GridCell *tried[MaxNeighbours];
        // Guesses skipped because their stamp already held the target's index. That holds at
        // commit time only if no target visited in between has tried the cell since.
        int skippedCount;
        GridCell *skipped[MaxNeighbours];
    };

    void setLevel(const Level &level) { this->level = level; }

    // Fills the target with visiting index `index`: chooses its source, stamps the coherence
    // guesses it tries and commits the choice to the target's cell.
    void fill(QPoint target, int index, int maxNeighbours);
    // Makes the decision fill() would make on the grid as it is, writing nothing. Every target
    // before this one is committed, or else its cell carries its mark; reading a marked cell of
    // an earlier target is noted in the result.
    void speculate(QPoint target, int index, int maxNeighbours, Speculation &result);
    // Applies a speculated decision when nothing it depended on has changed since: `changed`
    // holds the targets of the window before this one whose commits changed their cells. Returns
    // false, writing nothing, when the decision must be made afresh.
    bool commit(const Speculation &speculation, const WindowSet &changed, QPoint target,
                int index) const;

    // Asks the processor to fetch the cells that committing a speculated decision touches.
    void prefetchCommit(const Speculation &speculation, QPoint target) const;
    // Asks the processor to fetch the cells within `rings` level pixels of a target.
    void prefetchAround(QPoint target, int rings) const;

private:
    template <bool Speculative> QPoint search(QPoint target, int index, int maxNeighbours);
    template <bool Speculative> void gatherNeighbours(QPoint target, int maxNeighbours);
    template <bool Speculative> void prefetchGuesses(QPoint ownSource) const;
    template <bool Speculative>
    void tryCandidate(QPoint candidate, int first, int cost, int &bestCost, QPoint &bestPos);
    template <bool Speculative, bool BoundsChecked>
    int neighbourCost(QPoint candidate, const GridCell *base, int i);
    template <bool Speculative, bool BoundsChecked>
    void scoreCandidate(QPoint candidate, int first, int cost, int &bestCost, QPoint &bestPos);
    template <bool Speculative> void noteRead(const GridCell *cell);
    bool spanInside(QPoint candidate) const;
    void prefetchBox(const QRect &box) const;
    void commitChoice(GridCell *targetCell, QPoint bestPos) const;
    bool firstTry(GridCell *cell);

    Level level;
    QPoint neighbourOffsets[MaxNeighbours];
    GridCell *neighbourCells[MaxNeighbours];
    int neighbourCount = 0;
    // Working copies made per target so that scoring a candidate reads only its own cells.
    qptrdiff neighbourDelta[MaxNeighbours];
    quint32 neighbourColor[MaxNeighbours];
    int neighbourLuma[MaxNeighbours];
    QRect neighbourBounds; // the offsets' bounding box
    // While speculating: the index and the mark of the target, and where to note reads.
    int ownIndex = 0;
    unsigned ownMark = 0;
    Speculation *speculation = nullptr;
    // The coherence guesses the target in hand has tried, as a small hash set in place of the
    // stamps it may not write: a slot is in use when its round is the current one.
    enum { TriedSlots = 256 };
    GridCell *triedCell[TriedSlots] = {};
    unsigned triedRound[TriedSlots] = {};
    unsigned round = 0;
};

#endif // TARGETSEARCH_H
