#ifndef SPIRALWALKER_H
#define SPIRALWALKER_H

// Walks the offsets around a start position ring by ring: ring r begins at (r, 1 - r) and runs
// down, left, up and right round the start. y grows downward like image rows.
struct SpiralWalker {
    void advance()
    {
        switch (direction) {
        case 0:
            ++x;
            break;
        case 1:
            ++y;
            break;
        case 2:
            --x;
            break;
        default:
            --y;
            break;
        }
        if (++runCounter[direction] == runLength[direction]) {
            runCounter[direction] = 0;
            runLength[direction] += 2;
            direction = (direction + 1) & 3;
        }
    }

    int direction = 0;
    int x = 0;
    int y = 0;
    int runLength[4] = {1, 1, 2, 2};
    int runCounter[4] = {0, 0, 0, 0};
};

#endif // SPIRALWALKER_H
