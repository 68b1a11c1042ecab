// Umbrella header: the whole public interface of the library.
#ifndef PICTOREL_UMBRELLA_H
#define PICTOREL_UMBRELLA_H

#include <pictorel/Complex32f.h>
#include <pictorel/FFT2Wrapper.h>
#include <pictorel/FFTWrapper.h>
#include <pictorel/Image.h>
#include <pictorel/MKLWrapper.h>
#include <pictorel/MatrixWrapper.h>
#include <pictorel/Pictorel.h>
#include <pictorel/RandomNumberGenerator.h>
#include <pictorel/SignalProcessingWrapper.h>

#endif
