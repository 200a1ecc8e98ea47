#ifndef OPENCVTHREADS_H
#define OPENCVTHREADS_H

// The engine spreads its work over teams of its own and calls OpenCV's functions (pyramids,
// colour conversions, distance transforms, filters) on pieces of it. OpenCV's own thread pool
// would only add threads that compete with the team's for the cores, so OpenCV runs every
// function on the thread that calls it. Every entry of the engine that calls OpenCV calls this
// first; the first call switches OpenCV's pool off, before any OpenCV function has run.
void keepOpenCvOnCallingThreads();

#endif // OPENCVTHREADS_H
