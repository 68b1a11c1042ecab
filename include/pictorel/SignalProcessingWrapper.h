// SignalProcessingWrapper: the one-dimensional vector primitives.
//
// Every member is static; the class only scopes them and cannot be
// instantiated.
#ifndef PICTOREL_SIGNALPROCESSINGWRAPPER_H
#define PICTOREL_SIGNALPROCESSINGWRAPPER_H

#include <pictorel/Complex32f.h>
#include <pictorel/Export.h>

class PICTOREL_API SignalProcessingWrapper {
public:
    SignalProcessingWrapper& operator=(const SignalProcessingWrapper&);

protected:
    SignalProcessingWrapper(const SignalProcessingWrapper&);
    ~SignalProcessingWrapper();
};

#endif
