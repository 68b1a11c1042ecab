// RandomNumberGenerator: normally distributed doubles from a seeded stream.
#ifndef PICTOREL_RANDOMNUMBERGENERATOR_H
#define PICTOREL_RANDOMNUMBERGENERATOR_H

#include <pictorel/Export.h>

// The object's private cell (the handle of its stream).
struct RandomNumberGeneratorCell;

// A stream of the R250 generator, seeded by Init, from which
// GenerateGaussian draws normal values by the Box-Muller method. A seed
// gives the same values on every processor and in every build.
//
// Copies share one cell: after `b = a` (or `RandomNumberGenerator b(a)`)
// both objects draw from one stream, a generation through either advances
// it for both, Init and Cleanup through either replace or delete it for
// both, and the last of them to be destroyed deletes the stream. The object
// is not synchronised: one thread at a time may use it (and the objects it
// shares its cell with).
class PICTOREL_API RandomNumberGenerator {
public:
    // Opens no stream.
    RandomNumberGenerator();
    // Shares other's cell.
    RandomNumberGenerator(const RandomNumberGenerator& other);
    ~RandomNumberGenerator();

    // Deletes the open stream, if any, and opens a new one seeded with the
    // 32 bits of seed (a negative seed counts modulo 2^32). Returns true,
    // also when no stream could be opened (GenerateGaussian is then false).
    bool Init(int seed);
    // Deletes the open stream, if any.
    void Cleanup();
    // Writes n values of mean + sigma z, z standard normal, to r[0..n-1],
    // each from the next two words of the stream. False, with nothing
    // written and the stream not advanced, when no stream is open, n < 0,
    // r is null (n > 0) or sigma is not above 0; n = 0 is true and writes
    // nothing.
    bool GenerateGaussian(int n, double* r, double mean, double sigma);

    // Shares other's cell (self-assignment changes nothing).
    RandomNumberGenerator& operator=(const RandomNumberGenerator& other);

private:
    RandomNumberGeneratorCell* streamCell;
};

#endif
