#include "fill/classic/texturesynthesizer.h"

#include "runtime/workerteam.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

// Rings of the spiral kept as a table; a walk that goes further continues with the walker.
constexpr int SpiralTableRings = 24;
// Targets a member of the team takes at once.
constexpr int Claim = 4;
// How many commits ahead the cells of a commit are fetched.
constexpr int CommitLookahead = 6;
constexpr int Window = TargetSearch::Window;

// How long the calling thread waits for a decision that a member is making before it fills the
// target itself, and how long a helper waits on the processor before it sleeps (a few and about
// ten microseconds). Sleeping helpers are woken every WakeEvery commits.
constexpr int StealAfter = 256;
constexpr int SleepAfter = 512;
constexpr int WakeEvery = 32;

// A moment of waiting for another thread on the processor.
inline void relax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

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

    const bool ahead = team && team->size() > 1 && prepareAhead(true);
    if (!ahead && !prepareAhead(false))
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
        if (!(ahead ? runPassAhead(pass) : runPass(pass)))
            return false;
    }
    return !cancelFlag.load(std::memory_order_relaxed);
}

// The searches and the window's decisions. Without the memory for working ahead the level runs
// on the calling thread, with the same result.
bool TextureSynthesizer::prepareAhead(bool ahead)
{
    try {
        searches.resize(ahead ? size_t(team->size()) : 1);
        if (ahead && !decisions)
            decisions.reset(new Slot[Window]);
        return true;
    } catch (const std::bad_alloc &) {
        decisions.reset();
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

// The pass on the team. The members take targets a few at a time and decide them ahead, as far
// as the window reaches: the window holds the first target not yet committed and the Window - 1
// after it, and their cells carry their marks. The calling thread commits in visiting order;
// every commit clears the target's mark and moves the window on by one target.
bool TextureSynthesizer::runPassAhead(const Pass &pass)
{
    const int n = int(targets.size());
    for (int k = 0; k < std::min(n, Window); ++k)
        mark(k, TargetSearch::markOf(k));
    for (int slot = 0; slot < Window; ++slot)
        decisions[slot].holds.store(-1, std::memory_order_relaxed);
    nextTarget.store(0, std::memory_order_relaxed);
    committed.store(0, std::memory_order_relaxed);
    stopping.store(false, std::memory_order_relaxed);
    auto work = [&](int member) {
        if (member == 0) {
            commitAhead(pass);
            stopping.store(true);
            std::lock_guard<std::mutex> lock(sleepMutex);
            wakeUp.notify_all();
        } else {
            decideAhead(member, pass);
        }
    };
    team->run(work);
    // After a cancel the targets left in the window lose their marks.
    const int done = committed.load(std::memory_order_relaxed);
    for (int k = done; k < std::min(n, done + Window); ++k)
        mark(k, 0);
    return done == n;
}

void TextureSynthesizer::mark(int k, quint8 mark)
{
    relaxedStore(grid->cellAt(targets[k].x(), targets[k].y())->mark, mark);
}

// The calling thread's part: commits the targets in visiting order, up to a cancel. While the
// next target's decision is not in, it takes that target itself when no member has (and fills it
// and the few after it at their turn, without deciding ahead), or decides targets further on, or
// else waits a moment. A member that is still not done then is held up by the machine: the target
// is filled here, and that decision goes unused.
void TextureSynthesizer::commitAhead(const Pass &pass)
{
    TargetSearch &search = searches.front();
    const int n = int(targets.size());
    TargetSearch::WindowSet changed;
    changed.clear();
    int ownEnd = 0; // the targets before it that the calling thread took at their turn
    for (int k = 0; k < n; ++k) {
        if (!beginTarget(k, pass))
            return;
        Slot &slot = decisions[size_t(k % Window)];
        bool fillHere = k < ownEnd;
        for (int spins = 0; !fillHere && slot.holds.load(std::memory_order_acquire) != k;) {
            int untaken = k;
            if (nextTarget.compare_exchange_strong(untaken, k + Claim, std::memory_order_relaxed)) {
                ownEnd = k + Claim;
                fillHere = true;
            } else if (decidePiece(search, pass, std::min(n, k + Window))) {
                spins = 0;
            } else if (++spins == StealAfter) {
                fillHere = true;
            } else {
                relax();
            }
        }
        // The cells a commit writes were last touched by another member, long ago.
        const int ahead = k + CommitLookahead;
        if (ahead < n && ahead >= ownEnd &&
            decisions[size_t(ahead % Window)].holds.load(std::memory_order_acquire) == ahead)
            search.prefetchCommit(decisions[size_t(ahead % Window)].speculation, targets[ahead]);
        // The calling thread's own claim may reach past the last target.
        if (k + 1 < std::min(ownEnd, n))
            search.prefetchAround(targets[k + 1], pass.rings);

        // A commit that leaves a cell as it was changes nothing for the targets that read it;
        // that is frequent in the second pass, where many targets keep their source.
        GridCell *cell = grid->cellAt(targets[k].x(), targets[k].y());
        const GridCell before = *cell;
        if (fillHere || !search.commit(slot.speculation, changed, targets[k], k))
            search.fill(targets[k], k, pass.maxNeighbours);
        changed.assign(k, cell->color != before.color || cell->sourceX != before.sourceX ||
                              cell->sourceY != before.sourceY || cell->state != before.state);
        // The cell is final for the targets after it; the window takes in one more target.
        __atomic_store_n(&cell->mark, quint8(0), __ATOMIC_RELEASE);
        if (k + Window < n)
            mark(k + Window, TargetSearch::markOf(k + Window));
        // A helper that found nothing to do for a while sleeps until a few more commits are done.
        committed.store(k + 1);
        if ((k + 1) % WakeEvery == 0 && sleepers.load() > 0) {
            std::lock_guard<std::mutex> lock(sleepMutex);
            wakeUp.notify_all();
        }
    }
}

// A helper's part: takes targets a few at a time, the next few already while it works on these so
// that the cells around the first of them are fetched in time, and decides each once the window
// reaches it, until the pass ends.
void TextureSynthesizer::decideAhead(int member, const Pass &pass)
{
    TargetSearch &search = searches[size_t(member)];
    const int n = int(targets.size());
    for (int taken = nextTarget.fetch_add(Claim, std::memory_order_relaxed); taken < n;) {
        const int last = std::min(n, taken + Claim);
        const int following = nextTarget.fetch_add(Claim, std::memory_order_relaxed);
        for (int k = taken; k < last; ++k) {
            // A target the calling thread has filled already needs no decision.
            for (int spins = 0;;) {
                if (stopping.load(std::memory_order_relaxed))
                    return;
                const int done = committed.load(std::memory_order_acquire);
                if (k < done || (k < done + Window &&
                                 decide(search, pass, k, k + 1 < last ? k + 1 : following)))
                    break;
                if (++spins < SleepAfter) {
                    relax();
                    continue;
                }
                // The calling thread is held up by the machine: free the processor for it.
                std::unique_lock<std::mutex> lock(sleepMutex);
                sleepers.fetch_add(1);
                wakeUp.wait(lock, [&] { return stopping.load() || committed.load() != done; });
                sleepers.fetch_sub(1);
                spins = 0;
            }
        }
        taken = following;
    }
}

// Takes and decides the next few targets when no member has taken them and they all lie before
// `end`; false when there are none such.
bool TextureSynthesizer::decidePiece(TargetSearch &search, const Pass &pass, int end)
{
    int taken = nextTarget.load(std::memory_order_relaxed);
    const int last = std::min(int(targets.size()), taken + Claim);
    if (taken >= last || last > end ||
        !nextTarget.compare_exchange_strong(taken, taken + Claim, std::memory_order_relaxed))
        return false;
    for (int k = taken; k < last; ++k)
        decide(search, pass, k, k + 1);
    return true;
}

// Decides target k ahead into its slot, fetching the cells around the target `following` (when
// there is one) meanwhile. False when the slot is still in use by the decision of a target a
// window earlier, which was filled without it. A member held up long enough finds its target
// filled and the slot holding a later decision: it leaves that alone.
bool TextureSynthesizer::decide(TargetSearch &search, const Pass &pass, int k, int following)
{
    Slot &slot = decisions[size_t(k % Window)];
    bool idle = false;
    if (!slot.busy.compare_exchange_strong(idle, true, std::memory_order_acquire))
        return false;
    if (slot.holds.load(std::memory_order_relaxed) > k) {
        slot.busy.store(false, std::memory_order_release);
        return true;
    }
    if (following < int(targets.size()))
        search.prefetchAround(targets[following], pass.rings);
    if (cancelFlag.load(std::memory_order_relaxed))
        slot.speculation.decided = false;
    else
        search.speculate(targets[k], k, pass.maxNeighbours, slot.speculation);
    slot.holds.store(k, std::memory_order_release);
    slot.busy.store(false, std::memory_order_release);
    return true;
}
