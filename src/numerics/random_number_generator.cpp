// RandomNumberGenerator: the platform's R250 stream in a shared cell.
#include <pictorel/RandomNumberGenerator.h>

#include "frame/shared_block.h"
#include "platform/rng.h"

// The cell, shared by the objects copied from one another; its last owner
// deletes the open stream.
struct RandomNumberGeneratorCell : pictorel::frame::SharedBlock {
    // Null means that no stream is open; the deletions below test for it.
    VSLStreamStatePtr stream = nullptr;

    RandomNumberGeneratorCell() = default;
    // A copied cell would hold the same stream pointer, and both destructors would delete it.
    RandomNumberGeneratorCell(const RandomNumberGeneratorCell&) = delete;
    RandomNumberGeneratorCell& operator=(const RandomNumberGeneratorCell&) = delete;
    ~RandomNumberGeneratorCell()
    {
        if (stream != nullptr) vslDeleteStream(&stream);
    }
};

// Opens no stream yet, so Init has to come before GenerateGaussian.
RandomNumberGenerator::RandomNumberGenerator() : streamCell(new RandomNumberGeneratorCell) {}

// The copy draws from the same stream: numbers taken through one object advance the sequence for
// the other.
RandomNumberGenerator::RandomNumberGenerator(const RandomNumberGenerator& other)
    : streamCell(pictorel::frame::shareBlock(other.streamCell))
{
}

RandomNumberGenerator::~RandomNumberGenerator() { pictorel::frame::releaseBlock(streamCell); }

RandomNumberGenerator& RandomNumberGenerator::operator=(const RandomNumberGenerator& other)
{
    pictorel::frame::assignBlock(streamCell, other.streamCell);
    return *this;
}

bool RandomNumberGenerator::Init(int seed)
{
    // The old stream goes first, because the next call overwrites the only pointer to it. Objects
    // sharing the cell switch to the new stream too.
    if (streamCell->stream != nullptr) vslDeleteStream(&streamCell->stream);
    vslNewStream(&streamCell->stream, VSL_BRNG_R250, static_cast<unsigned int>(seed));
    return true;
}

// Closes the stream for every object sharing the cell, but keeps the cell, so Init can open
// another.
void RandomNumberGenerator::Cleanup()
{
    if (streamCell->stream != nullptr) vslDeleteStream(&streamCell->stream);
}

bool RandomNumberGenerator::GenerateGaussian(int n, double* r, double mean, double sigma)
{
    return vdRngGaussian(VSL_RNG_METHOD_GAUSSIAN_BOXMULLER, streamCell->stream, n, r, mean, sigma) ==
           VSL_STATUS_OK;
}
